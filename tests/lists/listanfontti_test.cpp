// The list's own print font lasts only for the file's printing: whatever the file prints (rows,
// a chart alone, a request per record), the user's print font and size are back afterwards, also
// when the user had none.

#include "ListanRivitTesti.h"

#include "core/asetustiedosto.h"
#include "forms/ikkunaavaajat.h"
#include "printing/grafiikkatulostus.h"

namespace zelvo::test {

namespace {

struct Fonttitapaus {
    const char* kuvaus;
    const char* tulostustapa;  // the line that decides what the file prints
    const char* käyttäjänFontti;
    double käyttäjänKoko;
    double listanAikanaKoko;  // the size in force while the file printed
};

// The size of the font of the first printed text that reads so.
class ListanFonttiTesti : public ListanRivitTesti {
protected:
    double rivinKoko(const QString& teksti) const
    {
        if (esikatsellut.isEmpty())
            return 0;
        const print::PrintDocument& dokumentti = *esikatsellut.back();
        for (const print::Page& sivu : dokumentti.pages())
            for (const print::PageItem& osa : sivu.items)
                if (const auto* t = std::get_if<print::TextItem>(&osa); t && t->text.trimmed() == teksti)
                    return dokumentti.font(t->font).size;
        return 0;
    }
};

}  // namespace

TEST_F(ListanFonttiTesti, ListsOwnFontGivesWayToTheUsersAfterEveryKindOfPrint)
{
    const QList<Fonttitapaus> tapaukset{
        {"rows, the user without a font or size of his own", "TULOSTUSLAJI=1", "", 0, 8},
        {"a chart alone", "TULOSTUSLAJI=2", "Arial", 10, 8},
        {"a request per record", "TULERIKOISKÄSITTELY=\"Omat\"", "Arial", 10, 8},
    };
    double kokoTulostettaessa = 0;
    IkkunanAvaajaRekisteröi(GrafFormNimi, [&](const QStringList&) { kokoTulostettaessa = TulostusFonttikoko; });
    vastaa = [&](QString&) -> int16_t {
        kokoTulostettaessa = TulostusFonttikoko;
        return -1;
    };
    for (const Fonttitapaus& t : tapaukset) {
        SCOPED_TRACE(t.kuvaus);
        TulostusFontti = QString::fromUtf8(t.käyttäjänFontti);
        TulostusFonttikoko = t.käyttäjänKoko;
        kokoTulostettaessa = 0;
        viennit(QStringLiteral("Fontti.Lis"),
                {QStringLiteral("FONTTI=\"Courier New\""), QStringLiteral("FONTTIKOKO=8"), QString::fromUtf8(t.tulostustapa),
                 QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vienti_euro")});
        EXPECT_EQ(aja(QStringLiteral("Fontti.Lis")), 0) << näytetyt().join(u'\n').toStdString();
        if (QLatin1String(t.tulostustapa) == QLatin1String("TULOSTUSLAJI=1"))
            kokoTulostettaessa = rivinKoko(QStringLiteral("1910"));
        EXPECT_EQ(kokoTulostettaessa, t.listanAikanaKoko) << "the list's size was not in force";
        EXPECT_EQ(TulostusFontti, QString::fromUtf8(t.käyttäjänFontti));
        EXPECT_EQ(TulostusFonttikoko, t.käyttäjänKoko);
    }
    IkkunanAvaajaRekisteröi(GrafFormNimi, {});
}

}  // namespace zelvo::test
