// Building the tables of a schema text: one line per table, one item per field or named index.

#include "database/rakenne.h"

#include "core/luvut.h"
#include "core/tekstit_jako.h"
#include "core/viestit.h"
#include "platform/jet/Database.h"

#include <cmath>

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");

// The state of one field item while its tokens are read.
struct Kenttämääritys {
    QString nimi;
    int tyyppi = 0;
    int pituus = 0;
    bool indeksi = false;
    bool ensisijainen = false;
    bool yksilöivä = false;
    bool automaattinen = false;
};

void OkRuutu(const QString& teksti)
{
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

// The type keywords and their engine codes; 0 when the token is none of them.
int Tyyppikoodi(const QString& avainsana)
{
    static const QList<std::pair<QString, int>> tyypit{
        {QStringLiteral("BOOLEAN"), 1}, {QStringLiteral("BYTE"), 2},     {QStringLiteral("INT"), 3},
        {QStringLiteral("LONG"), 4},    {QStringLiteral("CURRENCY"), 5}, {QStringLiteral("SINGLE"), 6},
        {QStringLiteral("DOUBLE"), 7},  {QStringLiteral("DATE"), 8},     {QStringLiteral("TXT"), 10},
        {QStringLiteral("LONGBINARY"), 11}, {QStringLiteral("MEMO"), 12},
    };
    for (const auto& [sana, koodi] : tyypit)
        if (sana == avainsana)
            return koodi;
    return 0;
}

class TaulunRakentaja {
public:
    TaulunRakentaja(const QString& taulu, QString& ominaisuudet) : taulu_(taulu), ominaisuudet_(ominaisuudet) {}

    // Reads one item; false when the engine refused a field or an index.
    bool Kohta(QString kohta)
    {
        Kenttämääritys kenttä;
        bool markkalista = false;
        while (!kohta.isEmpty()) {
            QString merkki;
            PalautaAlkuosa(merkki, kohta, QStringLiteral(","));
            if (kenttä.nimi.isEmpty()) {
                const QString iso = merkki.trimmed().toUpper();
                if (iso == u"MK" && !markkalista) {
                    markkalista = true;
                    continue;
                }
                if (iso == u"INDEKSI")
                    return NimettyIndeksi(kohta);
                kenttä.nimi = merkki.trimmed();
                kenttä.automaattinen = false;
                continue;
            }
            if (markkalista) {
                // Every further token of a currency list names the next currency field.
                if (!Luo(kenttä, true))
                    return false;
                kenttä = Kenttämääritys{};
                kenttä.nimi = merkki.trimmed();
                continue;
            }
            Avainsana(kenttä, merkki);
        }
        if (kenttä.nimi.isEmpty())
            return true;
        return Luo(kenttä, markkalista);
    }

    jet::TableDef& Määritys() { return määritys_; }

private:
    void Avainsana(Kenttämääritys& kenttä, const QString& merkki)
    {
        if (merkki.left(6).compare(QStringLiteral("MUOTO="), Qt::CaseInsensitive) == 0) {
            Ominaisuus(kenttä.nimi, QStringLiteral("Muoto"), merkki.mid(6));
            return;
        }
        if (merkki.left(9).compare(QStringLiteral("VALINNAT="), Qt::CaseInsensitive) == 0) {
            Ominaisuus(kenttä.nimi, QStringLiteral("Valinnat"), merkki.mid(9));
            return;
        }
        const QString sana = merkki.toUpper().trimmed();
        if (const int tyyppi = Tyyppikoodi(sana)) {
            kenttä.tyyppi = tyyppi;
            if (tyyppi == 10 || tyyppi == 12)
                nollapituus_ = true;
        } else if (sana == u"IDX") {
            kenttä.indeksi = true;
        } else if (sana == u"PRIM") {
            kenttä.ensisijainen = kenttä.indeksi = true;
            nollapituus_ = false;
        } else if (sana == u"UNIQUE") {
            kenttä.yksilöivä = true;
            nollapituus_ = false;
        } else if (sana == u"AUTOINC") {
            kenttä.automaattinen = true;
        } else if (const double pituus = LukuTekstistä(sana); pituus > 0) {
            kenttä.pituus = int(std::lround(pituus));
        } else {
            OkRuutu(QStringLiteral("Virheellinen tietokannan luontimääritys:") + sana);
        }
    }

    void Ominaisuus(const QString& kenttä, const QString& nimi, const QString& arvo)
    {
        ominaisuudet_ += taulu_ + u',' + kenttä + u',' + nimi + u',' + arvo + Rivinvaihto;
    }

    bool Luo(const Kenttämääritys& määritys, bool markkalista)
    {
        jet::FieldDef kenttä;
        kenttä.name = määritys.nimi;
        int tyyppi = määritys.tyyppi;
        int pituus = määritys.pituus;
        if (markkalista) {
            tyyppi = 5;
            pituus = 15;
        }
        if (tyyppi == 0) {
            // Nothing can be appended without a type: the field is left out.
            OkRuutu(QStringLiteral("Kentän tyyppiä ei määritelty. Kenttä='") + määritys.nimi + u'\'');
            return true;
        }
        kenttä.type = jet::DataType(tyyppi);
        if (pituus != 0 && tyyppi == 10)
            kenttä.size = pituus;
        if (tyyppi == 10 || tyyppi == 12)
            kenttä.allowZeroLength = nollapituus_;
        if (määritys.automaattinen)
            kenttä.attributes = jet::AutoIncrField;
        if (!määritys_.appendField(kenttä))
            return false;
        if (!määritys.indeksi)
            return true;
        jet::IndexDef indeksi;
        indeksi.name = määritys.nimi;
        indeksi.fields = {jet::IndexField{määritys.nimi, false}};
        indeksi.primary = määritys.ensisijainen;
        indeksi.unique = määritys.yksilöivä;
        return määritys_.appendIndex(indeksi);
    }

    bool NimettyIndeksi(QString& kohta)
    {
        QString nimi, kentät, ensisijainen;
        PalautaAlkuosa(nimi, kohta, QStringLiteral(","));
        PalautaAlkuosa(kentät, kohta, QStringLiteral(","));
        PalautaAlkuosa(ensisijainen, kohta, QStringLiteral(","));
        jet::IndexDef indeksi;
        indeksi.name = nimi.trimmed();
        indeksi.fields = jet::IndexDef::parseFields(kentät.trimmed());
        indeksi.primary = ensisijainen.trimmed().compare(QStringLiteral("PRIM"), Qt::CaseInsensitive) == 0;
        return määritys_.appendIndex(indeksi);
    }

    QString taulu_;
    QString& ominaisuudet_;
    jet::TableDef määritys_{taulu_};
    bool nollapituus_ = false;  // kept from item to item, set anew by every TXT or MEMO
};

}  // namespace

bool TietokantarakenneRakenna(jet::Database& tietokanta, const QString& rakenne, QString& ominaisuudet,
                              const std::function<void(int, int)>& edistyminen)
{
    QString teksti = rakenne;
    const int kaikki = teksti.count(Rivinvaihto);
    int valmiit = 0;
    while (!teksti.isEmpty()) {
        QString taulu, kohdat;
        PalautaAlkuosa(taulu, teksti, QStringLiteral("="));
        PalautaAlkuosa(kohdat, teksti, Rivinvaihto);
        kohdat = kohdat.mid(1) + QStringLiteral(" /Luontipvm,DATE /Muutospvm,DATE ");
        TaulunRakentaja rakentaja(taulu.trimmed(), ominaisuudet);
        while (!kohdat.isEmpty()) {
            QString kohta;
            PalautaAlkuosa(kohta, kohdat, QStringLiteral("/"));
            if (!rakentaja.Kohta(kohta.trimmed()))
                return false;
            kohdat = kohdat.trimmed();
        }
        if (!tietokanta.appendTableDef(rakentaja.Määritys()))
            return false;
        ++valmiit;
        if (edistyminen)
            edistyminen(valmiit, kaikki);
    }
    return HakuindeksitLuo(tietokanta);
}

}  // namespace zelvo
