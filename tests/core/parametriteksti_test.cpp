/*
 * Exercises ParametriKäsittele, which keeps settings in one string of the form
 * {Section=[key="value"][key="value"]}{Section=...}. A command word picks the action: {Arvo}
 * reads, {Aseta} sets, {Poista} deletes, {AsetaTaiPoista} chooses between the last two by the
 * value, and {Päätaulut} lists the sections. Value and store are both passed by reference and may
 * be rewritten, so the two helpers below work on copies and hand back one of them. Characters that
 * belong to the format are escaped inside values, and a damaged store is reported and left as it
 * was.
 */
#include "core/parametriteksti.h"
#include "core/virhe.h"

#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// These are stored forms: in a value #1 stands for an opening square bracket and #2 for a closing
// one, so that a bracket in the text cannot end the entry.
const QString Toiminto = QStringLiteral("{Toiminto=[Perustoiminto=\"TableUpdate\"]}");
const QString Etsintä = QStringLiteral("{Etsintä=[WhereEhto=\"#1Tilinro#2 >= '3000'\"][EiTalletaTarkastusta=\"-1\"]}");

// The value starts as "ennen", so a test can tell a call that wrote an empty text from one that
// wrote nothing. The store is a copy, and changes to it are dropped.
QString Arvo(const QString& osio, const QString& avain, QString varasto, const QString& komento = "{Arvo}")
{
    QString arvo = QStringLiteral("ennen");
    ParametriKäsittele(osio, avain, arvo, varasto, komento);
    return arvo;
}

// Returns the changed copy of the store, which lets one constant store serve several independent
// changes.
QString Muutettu(QString varasto, const QString& osio, const QString& avain, QString arvo,
                 const QString& komento = "{Aseta}")
{
    ParametriKäsittele(osio, avain, arvo, varasto, komento);
    return varasto;
}

TEST(Parametriteksti, BuildsAStoreEntryByEntry)
{
    QString varasto;
    EXPECT_EQ(Arvo("Toiminto", "Perustoiminto", varasto), QString());

    QString arvo = QStringLiteral("TableUpdate");
    ParametriKäsittele("Toiminto", "Perustoiminto", arvo, varasto, "{Aseta}");
    EXPECT_EQ(varasto, Toiminto);

    arvo = QStringLiteral("[Tilinro] >= '3000'");
    ParametriKäsittele("Etsintä", "WhereEhto", arvo, varasto, "{Aseta}");
    EXPECT_EQ(arvo, QStringLiteral("#1Tilinro#2 >= '3000'"));  // the caller's variable holds the stored form
    EXPECT_EQ(varasto, Toiminto + QStringLiteral("{Etsintä=[WhereEhto=\"#1Tilinro#2 >= '3000'\"]}"));

    arvo = QStringLiteral("-1");
    ParametriKäsittele("Etsintä", "EiTalletaTarkastusta", arvo, varasto, "{Aseta}");
    EXPECT_EQ(varasto, Toiminto + Etsintä);

    // Section, key and command are matched without regard to case, also for letters such as Ä, and
    // the escapes are turned back into brackets on reading.
    EXPECT_EQ(Arvo("ETSINTÄ", "whereehto", varasto), QStringLiteral("[Tilinro] >= '3000'"));
    EXPECT_EQ(Arvo("Etsintä", "WhereEhto", varasto, "{arvo}"), QStringLiteral("[Tilinro] >= '3000'"));
}

TEST(Parametriteksti, ChangingAValueKeepsItsPlaceAndTakesTheCallersKey)
{
    const QString varasto = QStringLiteral("{A=[x=\"1\"][y=\"2\"][z=\"3\"]}{B=[y=\"9\"]}");
    // The section keeps its stored name "A" although the caller wrote "a", while the key becomes
    // the caller's "Y". The y of section B is not touched.
    EXPECT_EQ(Muutettu(varasto, "a", "Y", "uusi"), QStringLiteral("{A=[x=\"1\"][Y=\"uusi\"][z=\"3\"]}{B=[y=\"9\"]}"));
}

TEST(Parametriteksti, DeletingEntriesAndSections)
{
    const QString varasto = Toiminto + Etsintä;
    // When the last entry goes, its section goes too, so no empty "{Toiminto=}" is left behind.
    EXPECT_EQ(Muutettu(varasto, "Toiminto", "Perustoiminto", "", "{Poista}"), Etsintä);
    EXPECT_EQ(Muutettu(varasto, "Etsintä", "WhereEhto", "", "{Poista}"),
              Toiminto + QStringLiteral("{Etsintä=[EiTalletaTarkastusta=\"-1\"]}"));
    EXPECT_EQ(Muutettu(varasto, "Etsintä", "EiTalletaTarkastusta", "", "{Poista}"),
              Toiminto + QStringLiteral("{Etsintä=[WhereEhto=\"#1Tilinro#2 >= '3000'\"]}"));
    EXPECT_EQ(Muutettu(varasto, "Etsintä", "Puuttuu", "", "{Poista}"), varasto);
    // An empty value deletes; on a missing key it changes nothing.
    EXPECT_EQ(Muutettu(varasto, "Toiminto", "Perustoiminto", ""), Etsintä);
    EXPECT_EQ(Muutettu(varasto, "Toiminto", "Puuttuu", ""), varasto);
}

TEST(Parametriteksti, AsetaTaiPoistaDeletesZeroAndBlanks)
{
    const QString varasto = QStringLiteral("{A=[x=\"1\"][n=\"7\"]}");
    // Zero and blanks count as no value here and delete the entry. Other values are stored
    // untrimmed, as " 5 " shows.
    EXPECT_EQ(Muutettu(varasto, "A", "n", "0", "{AsetaTaiPoista}"), QStringLiteral("{A=[x=\"1\"]}"));
    EXPECT_EQ(Muutettu(varasto, "A", "n", "   ", "{AsetaTaiPoista}"), QStringLiteral("{A=[x=\"1\"]}"));
    EXPECT_EQ(Muutettu(varasto, "A", "n", " 5 ", "{AsetaTaiPoista}"), QStringLiteral("{A=[x=\"1\"][n=\" 5 \"]}"));
}

TEST(Parametriteksti, SpecialCharactersRoundTrip)
{
    // These values hold the format's own quotes, brackets, braces and hash signs. An entry before
    // and a section after each one show that the value neither ends early nor swallows what
    // follows.
    for (const QString& arvo : {QStringLiteral("sanoi \"]x"), QStringLiteral("#1"), QStringLiteral("]alku"),
                                QStringLiteral("{a}[b]#c"), QStringLiteral("##"), QStringLiteral("\"")}) {
        const QString varasto = Muutettu(QStringLiteral("{A=[x=\"1\"]}"), "A", "k", arvo) + QStringLiteral("{B=[z=\"2\"]}");
        EXPECT_EQ(Arvo("A", "k", varasto), arvo) << arvo.toStdString();
        EXPECT_EQ(Arvo("A", "x", varasto), QStringLiteral("1"));
        EXPECT_EQ(Arvo("B", "z", varasto), QStringLiteral("2"));
    }
    // A plain #1 would read back as a bracket, so the hash itself is stored as #0 and "#1" becomes
    // "#01".
    EXPECT_EQ(Muutettu(QString(), "A", "k", "#1"), QStringLiteral("{A=[k=\"#01\"]}"));
    // Each #0 reads as one hash, while the unknown #5 and the lone hash at the end stay as they
    // are: # and # and #5 and # make "###5#".
    EXPECT_EQ(Arvo("A", "k", QStringLiteral("{A=[k=\"#0#0#5#\"]}")), QStringLiteral("###5#"));
}

TEST(Parametriteksti, KeysOfALaterSectionBelongToIt)
{
    const QString varasto = QStringLiteral("{A=[x=\"1\"]}{B=[y=\"2\"]}");
    // The search for y stops at the end of section A and does not run on into B, so setting it
    // adds a new entry at the end of A and leaves B's value at 2.
    EXPECT_EQ(Arvo("A", "y", varasto), QString());
    EXPECT_EQ(Muutettu(varasto, "A", "y", "3"), QStringLiteral("{A=[x=\"1\"][y=\"3\"]}{B=[y=\"2\"]}"));
}

TEST(Parametriteksti, SectionList)
{
    // Every name is followed by a tab, the last one too. The list is empty unless the store starts
    // with a brace, so one leading blank is enough to lose it, but a last section without its
    // closing brace is still listed.
    EXPECT_EQ(Arvo("", "", QStringLiteral("{A=[x=\"1\"]}{B=[y=\"2\"]}"), "{Päätaulut}"), QStringLiteral("A\tB\t"));
    EXPECT_EQ(Arvo("", "", QString(), "{PÄÄTAULUT}"), QString());
    EXPECT_EQ(Arvo("", "", QStringLiteral(" {A=[x=\"1\"]}"), "{Päätaulut}"), QString());
    EXPECT_EQ(Arvo("", "", QStringLiteral("{A=[x=\"1\"]}{B=[y=\"2\""), "{Päätaulut}"), QStringLiteral("A\tB\t"));
}

TEST(Parametriteksti, UnknownCommandShowsABoxThenLooksUp)
{
    test::ScriptedUiServices ui;
    const QString varasto = QStringLiteral("{A=[x=\"1\"]}");
    // After the box the unknown command goes on as a read. It differs from {Arvo} on a missing
    // key: the caller's value stays "ennen" instead of becoming empty.
    EXPECT_EQ(Arvo("A", "x", varasto, "{Lue}"), QStringLiteral("1"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen parametrikäsittely:{Lue}"));
    EXPECT_EQ(Arvo("A", "puuttuu", varasto, "{Lue}"), QStringLiteral("ennen"));
    EXPECT_EQ(ui.shown.size(), 2);
}

TEST(Parametriteksti, DamagedStoresAreNeverChanged)
{
    struct Tapaus {
        QString varasto;
        QString avain;
    };
    const QString muut = QStringLiteral("{B=[y=\"2\"]}");
    // In the rows with a section B, its braces and brackets could be mistaken for the missing ones
    // of A, and a change would then cut into B.
    const Tapaus tapaukset[] = {
        {QStringLiteral("{A=[x=\"1\"][k=\"2\"") + muut, "k"},   // the section has no "}" of its own
        {QStringLiteral("{A=[x=\"1\"][k=\"2\"}") + muut, "k"},  // the entry has no "]"
        {QStringLiteral("{A=[x=\"1\"][k=\"2\"") + muut, "uusi"},
        {QStringLiteral("{A=[x=\"1\"]"), "uusi"},                // a new key in a section without "}"
    };
    for (const Tapaus& t : tapaukset) {
        // The error is cleared on each round, so a number left by the row before cannot satisfy
        // the check.
        VirheNollaa();
        EXPECT_EQ(Muutettu(t.varasto, "A", t.avain, "9", "{Aseta}"), t.varasto) << t.varasto.toStdString();
        EXPECT_EQ(NykyinenVirhe().numero, VirheNroVirheellinenArgumentti) << t.varasto.toStdString();
        // Deleting must leave the damaged text alone as well, even where the key can be seen in
        // it.
        EXPECT_EQ(Muutettu(t.varasto, "A", t.avain, "", "{Poista}"), t.varasto) << t.varasto.toStdString();
    }
    // Reading an entry that has no "]", or that is too short to hold its quotes, gives empty and
    // reports it; the entries around it still read.
    for (const QString& varasto : {QStringLiteral("{A=[x=\"1\"][k=\"2\"}") + muut, QStringLiteral("{A=[x=\"1\"][k=]}") + muut}) {
        VirheNollaa();
        EXPECT_EQ(Arvo("A", "k", varasto), QString());
        EXPECT_EQ(NykyinenVirhe().numero, VirheNroVirheellinenArgumentti);
        EXPECT_EQ(Arvo("A", "x", varasto), QStringLiteral("1"));
        EXPECT_EQ(Arvo("B", "y", varasto), QStringLiteral("2"));
    }
    // A section without "}" holds no entries.
    EXPECT_EQ(Arvo("A", "x", QStringLiteral("{A=[x=\"1\"]")), QString());
}

}  // namespace
}  // namespace zelvo
