// F7 in a maintenance window's field: the typed search through a table slot and the quick lookup.

#include "database/taulut.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/KeyCodes.h"
#include "ruudukot_tilit.h"

namespace zelvo::test {
namespace {

// The fixture puts five accounts in table slot 8 and calls TauluEtsi as a key press in a field
// would, with vastaa giving the answer to the search prompt. A search compares the typed text with
// the fields of each record and writes the found account number into the Teksti control. The
// return value is -1 when the call went through and 0 when it was refused, cancelled or not meant
// for it. The key code goes in by reference and shows afterwards whether the key was used up.
constexpr int16_t Paikka = 8;

class TauluEtsintä : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        lisää({{"1000", "Kassa", 1}, {"1910", "Pankki", 2}, {"1920", "Toinen pankki", 3}, {"3001", "Myynti", 4},
               {"31", "Lyhyt", 5}});
        Taulupaikat[Paikka].aseta(tilit());
        // An enabled Talleta button means unsaved changes, which would refuse every search, so it
        // starts disabled.
        c(QStringLiteral("Talleta")).setEnabled(false);
    }
    void TearDown() override
    {
        Taulupaikat[Paikka].tyhjennä();
        PikaselausKoukku = nullptr;
        RuudukkoKehys::TearDown();
    }
    int16_t etsi(int16_t vaihto = 0, const QString& kentät = QString(), const QString& parametrit = QString())
    {
        // Set again on each call, because a finished search leaves the code at 0.
        näppäin = ui::KeyF7;
        int16_t paikka = Paikka;
        return TauluEtsi(form(), näppäin, vaihto, paikka, etsittävä, QStringLiteral("Tilinro"), c(QStringLiteral("Teksti")),
                         kentät, nullptr, parametrit);
    }
    QString palautettu() { return c(QStringLiteral("Teksti")).Text(); }

    // A member and not a local, so the text of one search is still there for a Ctrl search that
    // continues from it.
    QString etsittävä;
    int16_t näppäin = 0;
};

TEST_F(TauluEtsintä, TypedTextsAndPatternsThroughTheRecords)
{
    struct Tapaus {
        const char* teksti;
        const char* tili;
    };
    // "#" finds the balance 1 of the first account: a number's digits alone make its value.
    for (const Tapaus& t : {Tapaus{"an", "1910"}, Tapaus{"TO*", "1920"}, Tapaus{"#", "1000"}, Tapaus{"#1", "31"}}) {
        vastaa(QString::fromUtf8(t.teksti));
        EXPECT_EQ(etsi(), -1) << t.teksti;
        EXPECT_EQ(palautettu(), QString::fromUtf8(t.tili)) << t.teksti;
        EXPECT_EQ(näppäin, 0);
    }
    EXPECT_EQ(huomautus(), QStringLiteral("Löytyi etsittävä tieto: '#1'"));

    vastaa(QStringLiteral("pankki"));
    etsi();
    EXPECT_EQ(palautettu(), QStringLiteral("1910"));
    // Ctrl asks for no new text and goes on from the record found, from 1910 to 1920.
    EXPECT_EQ(etsi(ui::CtrlMask), -1);
    EXPECT_EQ(palautettu(), QStringLiteral("1920"));
    // A search that runs out of records still returns -1; the message tells the outcome and shows
    // the text in capitals.
    EXPECT_EQ(etsi(ui::CtrlMask), -1);
    EXPECT_EQ(huomautus(), QStringLiteral("Ei löytynyt etsittävää tietoa: 'PANKKI'"));
}

TEST_F(TauluEtsintä, UnsavedChangesRefuseTheSearchUnlessTheSettingSaysSo)
{
    c(QStringLiteral("Talleta")).setEnabled(true);
    EXPECT_EQ(etsi(), 0);
    // The key is used up even though the search was refused.
    EXPECT_EQ(näppäin, 0);
    EXPECT_EQ(huomautus(), QStringLiteral("Ei voida etsiä, kun ylläpito on kesken"));

    vastaa(QStringLiteral("kassa"));
    // The button is still enabled here; the setting alone lets the search through.
    EXPECT_EQ(etsi(0, QString(), QStringLiteral("{Etsintä=[EiTalletaTarkastusta=\"1\"]}")), -1);
    EXPECT_EQ(palautettu(), QStringLiteral("1000"));
}

TEST_F(TauluEtsintä, SearchFieldOpensTheQuickLookupWithItsDefinition)
{
    QString määritys;
    ui::Control* kohde = nullptr;
    PikaselausKoukku = [&](const QString& p, ui::Form&, ui::Control& k) {
        määritys = p;
        kohde = &k;
    };
    // A list of search fields leads to the quick lookup instead of the prompt. The key field is
    // put first and not repeated, so "Tilin_nimi/Tilinro" becomes "Tilinro,Tilin_nimi".
    EXPECT_EQ(etsi(0, QStringLiteral("Tilin_nimi/Tilinro"), QStringLiteral("{Etsintä=[WhereEhto=\"Tilinro>'1'\"]}")), -1);
    EXPECT_EQ(näppäin, ui::KeyF7);
    EXPECT_EQ(kohde, &c(QStringLiteral("Teksti")));
    EXPECT_TRUE(määritys.contains(QStringLiteral("Taulu=\"Tilit\"")));
    EXPECT_TRUE(määritys.contains(QStringLiteral("Kentät=\"Tilinro,Tilin_nimi\"")));
    EXPECT_TRUE(määritys.contains(QStringLiteral("WhereEhto=\"Tilinro>'1'\"")));
}

TEST_F(TauluEtsintä, CancelAndOtherKeysSearchNothing)
{
    // An empty optional is the user cancelling the prompt.
    vastaa(std::nullopt);
    EXPECT_EQ(etsi(), 0);
    näppäin = ui::KeyF9;
    int16_t paikka = Paikka;
    EXPECT_EQ(TauluEtsi(form(), näppäin, 0, paikka, etsittävä, QStringLiteral("Tilinro"), c(QStringLiteral("Teksti")), QString()), 0);
    // A key other than F7 must stay as it was, so that others can still handle it.
    EXPECT_EQ(näppäin, ui::KeyF9);
}

}  // namespace
}  // namespace zelvo::test
