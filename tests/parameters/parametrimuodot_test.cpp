// The stored forms of the parameters and the amount-rule check, without a database.

#include "ScriptedUiServices.h"

#include "parameters/parametrimuodot.h"
#include "parameters/parametritaulu.h"
#include "parameters/parametritarkistus.h"

#include <gtest/gtest.h>
#include <set>

namespace zelvo {
namespace {

using M = ParametriMuoto;

TEST(Parametrimuodot, FlagsAreWrittenInTheirFormAndAllFormsReadBackTicked)
{
    // The form decides the width of the text: Lippu is one character, and the other two keep two,
    // with a space or a minus before the digit.
    EXPECT_EQ(MuistiolippuTeksti(M::Lippu, true), QStringLiteral("1"));
    EXPECT_EQ(MuistiolippuTeksti(M::Lippu, false), QStringLiteral("0"));
    EXPECT_EQ(MuistiolippuTeksti(M::LippuEtumerkillä, true), QStringLiteral(" 1"));
    EXPECT_EQ(MuistiolippuTeksti(M::LippuEtumerkillä, false), QStringLiteral(" 0"));
    EXPECT_EQ(MuistiolippuTeksti(M::LippuMiinus, true), QStringLiteral("-1"));
    EXPECT_EQ(MuistiolippuTeksti(M::LippuMiinus, false), QStringLiteral(" 0"));
    // Reading is not told the form, so one function must take all three. "2" is ticked too, while
    // an empty text and "x", which hold no number, read as not ticked.
    for (const char* päällä : {"1", " 1", "-1", "2"})
        EXPECT_TRUE(MuistiolippuPäällä(QString::fromUtf8(päällä))) << päällä;
    for (const char* pois : {"0", " 0", "", "x"})
        EXPECT_FALSE(MuistiolippuPäällä(QString::fromUtf8(pois))) << pois;
}

TEST(Parametrimuodot, VatDefinitionsKeepRowsUpToTheLastTabAndStoreDecimalsWithAPoint)
{
    // A tab ends a row, so the two tabs give two rows and "loppu" after the last one gives none.
    const grid::GridArray rivit = AlvMäärityksetRiveiksi(QStringLiteral("24,2939\t14,1763,x\tloppu"));
    ASSERT_EQ(rivit.size(), 2u);
    EXPECT_EQ(rivit[0][0], QStringLiteral("24"));
    EXPECT_EQ(rivit[0][1], QStringLiteral("2939"));
    EXPECT_EQ(rivit[1][1], QStringLiteral("1763"));  // anything after a second "," is dropped
    EXPECT_TRUE(AlvMäärityksetRiveiksi(QString()).empty());

    // The rows are a full one, a blank one and one with a single cell. The third column is not
    // stored, and a cell that is absent is written as empty.
    const grid::GridArray uudet{{QStringLiteral(" 25,5 "), QStringLiteral(" 2939 "), QStringLiteral("Alv-velka")},
                                {QString(), QString(), QString()},
                                {QStringLiteral("10")}};
    // The decimal comma has to become a point, because the comma parts the fields: "25,5,2939"
    // would read back as 25 and 5, with 2939 dropped. The blank row still leaves its "," and tab.
    EXPECT_EQ(AlvMäärityksetTekstiksi(uudet), QStringLiteral("25.5,2939\t,\t10,\t"));
    // What was written reads back as it was typed, the point kept.
    EXPECT_EQ(AlvMäärityksetRiveiksi(AlvMäärityksetTekstiksi(uudet))[0][0], QStringLiteral("25.5"));
}

TEST(Parametrimuodot, LastAccountsAlwaysHaveSixParts)
{
    const QStringList osat = ViimeisetTilitOsiin(QStringLiteral("1999/2999"));
    ASSERT_EQ(osat.size(), 6);
    EXPECT_EQ(osat[1], QStringLiteral("2999"));
    EXPECT_TRUE(osat[2].isEmpty());
    // Six parts take five slashes, so the four empty parts after 2999 end the text with four.
    EXPECT_EQ(ViimeisetTilitTekstiksi(osat), QStringLiteral("1999/2999////"));
    EXPECT_EQ(ViimeisetTilitTekstiksi({QStringLiteral(" 1 "), QString(), QString(), QString(), QString(), QStringLiteral("6")}),
              QStringLiteral("1/////6"));
}

TEST(Parametrimuodot, StatementsBookDefaultsOnlyForVersionsBeforeIt)
{
    // The letter counts as well as the number: 8.0h still lacks the defaults and 8.0i has them.
    // "14d" would sort before "8" as text, so the number has to be compared as a number. An empty
    // version counts as old.
    const std::pair<const char*, bool> tapaukset[] = {
        {"", true}, {"8.0h", true}, {"7.5", true}, {"8.0i", false}, {"9.0a", false}, {"14d", false}};
    for (const auto& [versio, puuttuvat] : tapaukset)
        EXPECT_EQ(TasekirjanOletuksetPuuttuvat(QString::fromUtf8(versio)), puuttuvat) << versio;
}

TEST(Parametrimuodot, PreviousYearClosingDateFromTheTableSuffix)
{
    // The suffix is year, month, day and the result day, month and two-digit year: 2010 12 31
    // becomes 31 12 10. A suffix that is no date gives an empty text.
    EXPECT_EQ(EdellisenVuodenLoppupvm(QStringLiteral("20101231")), QStringLiteral("311210"));
    EXPECT_TRUE(EdellisenVuodenLoppupvm(QStringLiteral("Ed2010")).isEmpty());
}

TEST(Parametritaulu, EveryControlIsStoredOnceAndEveryStorageOnce)
{
    std::set<std::pair<QString, int>> kontrollit;
    std::set<QString> paikat;
    for (const ParametriRivi& r : ParametriRivit()) {
        // insert reports false in second when the key is already there. The index is part of the
        // key, so a control name may recur with another index.
        EXPECT_TRUE(kontrollit.insert({r.kontrolli, r.indeksi}).second) << r.kontrolli.toStdString() << r.indeksi;
        // A row without a field name is stored under section and key. Lower case makes two places
        // that differ only in case count as the same one.
        const QString paikka = r.kenttä.isEmpty() ? r.osio + u'/' + r.avain : r.kenttä;
        EXPECT_TRUE(paikat.insert(paikka.toLower()).second) << paikka.toStdString();
    }
    // Rows 1 to 111 of the stored items; the version stamp is written by the save itself.
    EXPECT_EQ(ParametriRivit().size(), 111u);
}

TEST(Summakenttä, PrefixIsCheckedAndTheSelectorOnlyWarned)
{
    test::ScriptedUiServices ui;
    struct Tapaus {
        const char* sääntö;
        int16_t tulos;
        const char* viesti;  // the start of the box shown, empty for none
    };
    // Only a bad prefix gives -1. A selector that is not known shows its box but still gives 0, so
    // the return value alone does not tell that the rule was faultless. Case and spaces inside the
    // brackets do not matter.
    const Tapaus tapaukset[] = {
        {"", 0, ""},
        {"S:123,45", 0, ""},
        {"T:1215[Viennit]", 0, ""},
        {"t:1215[debetviennit]", 0, ""},
        {"VL:205-207[KREDITVIENNIT]", 0, ""},
        {"T:1215[ viennit ]", 0, ""},
        {"T:1200-1290*", 0, "Virheellinen määritys: []\r\n"},
        {"RA1:12[muut]", 0, "Virheellinen määritys: [muut]"},
        {"RA2:100[viennit]", 0, ""},
        {"ra4100[kreditviennit]", 0, ""},
        {"RA:100", -1, "Summakenttä täytyy olla muotoa S:"},
        {"X:12", -1, "Summakenttä täytyy olla muotoa S:"},
    };
    for (const Tapaus& t : tapaukset) {
        // The boxes pile up in shown, so one left from an earlier rule would be taken for this
        // rule's.
        ui.shown.clear();
        EXPECT_EQ(SummakenttäTarkasta(QString::fromUtf8(t.sääntö)), t.tulos) << t.sääntö;
        const QString odotettu = QString::fromUtf8(t.viesti);
        // The empty case needs its own branch, as every text starts with an empty one.
        if (odotettu.isEmpty())
            EXPECT_TRUE(ui.shown.isEmpty()) << t.sääntö;
        else
            EXPECT_TRUE(!ui.shown.isEmpty() && ui.shown.last().text.startsWith(odotettu)) << t.sääntö;
    }
}

}  // namespace
}  // namespace zelvo
