// The carry-over at the opening of a year not yet saved: the warning, the single-year items
// cleared in the window with the notice when the year before was saved, the default rules when it
// was not, and the stored memo untouched until the user saves.

#include "Parametri_ikkunatesti.h"

#include "platform/ui/Control.h"

namespace zelvo::test {
namespace {

// Opens the 2011 window on three stored states and checks the messages, the boxes and the rules it
// shows: only 2010 saved, 2011 saved, and neither. The state is set by which year's version key
// the test adds to the same set of values. Where the year is not yet saved, the stored memo is
// read before the opening and compared afterwards, since what is cleared or filled in may change
// the window alone.
const QString Varoitus = QStringLiteral("Ennen kuin tallennat verolomakemäärityksiä vuoden 2011 verolomakkeille");
const QString Kopioitu = QStringLiteral("Verolomakkeiden tiedoiksi kopioitu pohjiksi ed. vuoden vastaavat tiedot");

class Parametri_siirto : public ParametriIkkunatesti {
protected:
    QStringList näytetyt() const
    {
        // Each text is cut to the length of the warning, so a whole list can be compared without
        // the rest of the messages. The copying notice has to be cut the same way wherever it is
        // compared.
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit << r.text.left(Varoitus.size());
        return tekstit;
    }
    static QString tallennettuMemo()
    {
        // Read through the table's open record, which must exist; a missing or null memo gives an
        // empty string.
        return Taulupaikat[ParametritNro].tietue()->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    }
    // Single-year items with values, one carried item, and year-bound items of the year before.
    static QList<Memoavain> vuodenArvot()
    {
        // No version key is included, so this list alone stands for neither year saved.
        return {{V, QStringLiteral("Osingonjako_Osinko"), QStringLiteral("1000")},
                {V, QStringLiteral("OsakepääomanMuutos_UudenOsMerkHinta"), QStringLiteral("5")},
                {V, QStringLiteral("TilinpäätösOnVahvistettuYhtiökokouksessa"), QStringLiteral("1")},
                {V, QStringLiteral("OsakepääomanMuutos_POnKorotus"), QStringLiteral("2")},
                {V, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ"), QStringLiteral("1")},
                {V, QStringLiteral("YhtiönHallussaOlevatOmatOsakkeet"), QStringLiteral("12")},
                {QStringLiteral("Verolomakkeet2010"), QStringLiteral("Liitteet101"), QStringLiteral("1")},
                {QStringLiteral("Verolomakkeet2010"), QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("1")},
                lomake62Sääntö()};
    }
};

TEST_F(Parametri_siirto, ThePreviousYearSavedClearsTheSingleYearItemsEveryOpeningUntilSaved)
{
    // The version key under 2010 marks the year before as saved, while 2011 still has none.
    memo(vuodenArvot() + QList<Memoavain>{{QStringLiteral("Verolomakkeet2010"), QStringLiteral("ParametriVersio"), QStringLiteral(" 1")}});
    const QString ennen = tallennettuMemo();
    // Closing without saving leaves 2011 unsaved, so the second opening must warn and clear again
    // exactly as the first.
    for (int avaus = 0; avaus < 2; ++avaus) {
        SCOPED_TRACE(avaus);
        // Shown messages accumulate, and the comparison below is for this opening alone.
        ui.shown.clear();
        ParametritVerolomake& ikkuna = avaa();
        EXPECT_EQ(näytetyt(), (QStringList{Varoitus, Kopioitu.left(Varoitus.size())}));
        EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
        for (int indeksi : {47, 59, 3})
            EXPECT_EQ(ikkuna.c(Syöttö, indeksi).Text(), QString()) << indeksi;
        for (int indeksi : {31, 8, 9, 6})
            EXPECT_EQ(ikkuna.c(Valinta, indeksi).Value(), 0) << indeksi;
        // The company's own shares are not a single-year item: the stored 12 is carried over.
        EXPECT_EQ(ikkuna.c(Syöttö, 16).Text(), QStringLiteral("12"));
        // The year-bound items read the window's year only.
        EXPECT_EQ(ikkuna.c(Valinta, 18).Value(), 0);
        EXPECT_EQ(ikkuna.c(Syöttö, 4).Text(), QString());
        // The stored rule is still there, as default rules are put in only when the year before
        // was not saved either.
        EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("802")), QStringLiteral("T:1209"));
        sulje(ikkuna);
        EXPECT_EQ(tallennettuMemo(), ennen);
    }
}

TEST_F(Parametri_siirto, ASavedYearShowsItsValuesWithoutAMessage)
{
    // The same values as in the test above, but with 2011 marked as saved, so nothing is cleared.
    memo(vuodenArvot() + QList<Memoavain>{tallennettu2011()});
    ParametritVerolomake& ikkuna = avaa();
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    EXPECT_EQ(ikkuna.c(Syöttö, 47).Text(), QStringLiteral("1000"));
    EXPECT_EQ(ikkuna.c(Valinta, 31).Value(), 1);
    // The stored OsakepääomanMuutos_POnKorotus of "2" shows as this box ticked.
    EXPECT_EQ(ikkuna.c(Valinta, 8).Value(), 1);
}

TEST_F(Parametri_siirto, NeitherYearSavedPutsTheDefaultRulesOverStoredOnesInTheWindowOnly)
{
    // 370 gets a stored rule that differs from the default, so that the check below can tell an
    // overwritten rule from one left alone.
    memo(vuodenArvot() + QList<Memoavain>{{QStringLiteral("Tuloverolaskelma"), QStringLiteral("370"), QStringLiteral("T:9999")}});
    const QString ennen = tallennettuMemo();
    ParametritVerolomake& ikkuna = avaa();
    // Asserted, since first() below needs a message in the list.
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.shown.first().text.startsWith(Varoitus));
    EXPECT_FALSE(näytetyt().contains(Kopioitu.left(Varoitus.size())));
    // Nothing cleared.
    EXPECT_EQ(ikkuna.c(Syöttö, 47).Text(), QStringLiteral("1000"));
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")), QStringLiteral("T:1201[Debetviennit]"));
    // The stored T:9999 has given way to the default in the window, while the memo compared at the
    // end still holds it.
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("370")), QStringLiteral("VL:584"));
    EXPECT_EQ(sääntö(ikkuna.VarallisuuslaskelmaTaulukko, QStringLiteral("400")), QStringLiteral("VL:414"));
    EXPECT_EQ(tallennettuMemo(), ennen);
}

}  // namespace
}  // namespace zelvo::test
