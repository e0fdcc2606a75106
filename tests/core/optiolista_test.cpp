/*
 * Checks the small text parsers: option lists of the form "key=value;key=value", bracketed
 * "[key=value]" lists, separated lines and single XML elements. OptioArvo does two jobs: a plain
 * name reads a value and passes it through the evaluator hook, while a name written "\value\key"
 * returns a changed list instead. Malformed input gives an empty or unchanged result, and some of
 * it also sets the current error, which the fixture clears before each of its tests.
 */
#include "core/optiolista.h"
#include "core/virhe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Records what the evaluator was asked and gives the formula back.
QStringList laskutoimitukset;
// Joins formula and format with a bar, so "10|" in the record means formula 10 with an empty
// format.
QString TunnistavaLaskin(const QString& kaava, const QString& muoto)
{
    laskutoimitukset.append(kaava + u'|' + muoto);
    return kaava;
}

class OptiolistaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        laskutoimitukset.clear();
        OptioKaavaLaske = &TunnistavaLaskin;
        VirheNollaa();
    }
    // The hook is a global pointer, so it is cleared here to keep later tests from calling this
    // evaluator.
    void TearDown() override { OptioKaavaLaske = nullptr; }
};

TEST_F(OptiolistaTest, ReadsAnOptionThroughTheEvaluator)
{
    const QString lista = QStringLiteral("Otsikko=Tili;Fonttikoko=10");
    EXPECT_EQ(OptioArvo("Fonttikoko", lista), QStringLiteral("10"));
    EXPECT_EQ(OptioArvo("fonttikoko", lista), QStringLiteral("10"));
    EXPECT_EQ(laskutoimitukset, (QStringList{"10|", "10|"}));  // evaluated each time, with no format
    EXPECT_EQ(OptioArvo("Otsikko", lista), QStringLiteral("Tili"));
    EXPECT_EQ(OptioArvo("Puuttuu", lista), QString());
    EXPECT_EQ(OptioArvo("Otsikko", QString()), QString());
    EXPECT_EQ(OptioArvo(QString(), lista), QString());
}

TEST_F(OptiolistaTest, QuotedPartsAreReadWholeAndHideKeys)
{
    // The semicolon inside the quotes does not end the value, and the "Muoto=1" there is no key.
    // Otsikko therefore comes back whole with its quotes, and Muoto finds the 2 after them.
    const QString lista = QStringLiteral("Otsikko=\"a;Muoto=1\";Muoto=2");
    EXPECT_EQ(OptioArvo("Otsikko", lista), QStringLiteral("\"a;Muoto=1\""));
    EXPECT_EQ(OptioArvo("Muoto", lista), QStringLiteral("2"));
    EXPECT_EQ(OptioArvo("Muoto", QStringLiteral("Otsikko=\"a;Muoto=1")), QString());  // unclosed quote
    // A blank after the semicolon counts as part of the key, so " Muoto" does not match "Muoto".
    EXPECT_EQ(OptioArvo("Muoto", QStringLiteral("Otsikko=a; Muoto=1")), QString());
}

TEST_F(OptiolistaTest, EmptyValuesAndDefaults)
{
    const QString lista = QStringLiteral("Muoto=;Reunat=1");
    EXPECT_EQ(OptioArvo("Muoto", lista), QString());
    // In the set form the old entry is taken out first, then the key is added at the end in upper
    // case: "Muoto=;Reunat=1" becomes "Reunat=1", then "Reunat=1;MUOTO=x".
    EXPECT_EQ(OptioArvo("\\x\\Muoto", lista), QStringLiteral("Reunat=1;MUOTO=x"));
    // The default stands in for a value that is present but empty, as well as for a missing key.
    EXPECT_EQ(OptioArvoOletus("Muoto", lista, "0"), QStringLiteral("0"));
    EXPECT_EQ(OptioArvoOletus("Puuttuu", lista, "0"), QStringLiteral("0"));
    EXPECT_EQ(OptioArvoOletus("Reunat", lista, "0"), QStringLiteral("1"));
}

TEST_F(OptiolistaTest, WithoutAnEvaluatorValuesReadAsTheyStand)
{
    OptioKaavaLaske = nullptr;
    EXPECT_EQ(OptioArvo("Laskettava", QStringLiteral("Laskettava=tosi")), QStringLiteral("tosi"));
}

TEST_F(OptiolistaTest, SetFormMovesTheOptionToTheEnd)
{
    struct Tapaus {
        QString avain, lista, tulos;
    };
    // An empty value between the backslashes just removes the option. No separator is written when
    // the list is empty beforehand or becomes so, as "MUOTO=2" shows.
    const Tapaus tapaukset[] = {
        {"\\1\\Reunat", "Muoto=0;Reunat=0;Kursiivi=-1", "Muoto=0;Kursiivi=-1;REUNAT=1"},
        {"\\\\Reunat", "Muoto=0;Reunat=0;Kursiivi=-1", "Muoto=0;Kursiivi=-1"},
        {"\\1\\Reunat", "", "REUNAT=1"},
        {"\\\\Kursiivi", "Muoto=0;Kursiivi=-1", "Muoto=0"},
        {"\\2\\Muoto", "Muoto=1", "MUOTO=2"},
        {"\\5\\Koko", "Muoto=1;", "Muoto=1;;KOKO=5"},  // the empty entry stays, as empty entries may
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(OptioArvo(t.avain, t.lista), t.tulos) << t.avain.toStdString() << " " << t.lista.toStdString();
}

TEST_F(OptiolistaTest, SetFormWithoutSecondBackslashKeepsTheList)
{
    // Without the second backslash the value cannot be told from the key, so the list comes back
    // as it was and an error is set.
    EXPECT_EQ(OptioArvo("\\1Reunat", "Muoto=0"), QStringLiteral("Muoto=0"));
    EXPECT_EQ(NykyinenVirhe().numero, VirheNroVirheellinenArgumentti);
}

TEST_F(OptiolistaTest, HakasulkuArvoMatchesKeyPrefixes)
{
    // The first key that begins with the name wins, even when an exact match follows: "Nro" takes
    // 5 from NROMIN# and never gets to [Nro=3].
    EXPECT_EQ(HakasulkuArvo("Nro", "[NROMIN#=5][Nro=3]"), QStringLiteral("5"));
    EXPECT_EQ(HakasulkuArvo("Nro", "[Nro=3]"), QStringLiteral("3"));
    EXPECT_EQ(HakasulkuArvo("Nro", "[Nro3]"), QString());
    // Case is ignored and the value starts after the first equals sign, so later ones belong to
    // it.
    EXPECT_EQ(HakasulkuArvo("MITA$", "[MAX=10][mita$=a=b]"), QStringLiteral("a=b"));
    EXPECT_EQ(HakasulkuArvo("Puuttuu", "[MAX=10]"), QString());
    EXPECT_EQ(NykyinenVirhe().numero, 0);
    // An entry without its closing bracket is an error, unlike a missing key or an entry without
    // an equals sign, which give empty quietly.
    EXPECT_EQ(HakasulkuArvo("MAX", "[MAX=10"), QString());
    EXPECT_EQ(NykyinenVirhe().numero, VirheNroVirheellinenArgumentti);
}

TEST(MrkSeuraavaAlkio, TakesQuotedAndPlainItems)
{
    QString rivi = QStringLiteral("  \"Oy Ab, Helsinki\" ,12,x");
    QString alkio;
    const QString erotin = QStringLiteral(",");
    // Each call cuts one item off the front of rivi, so repeated calls walk the line until it is
    // empty. Blanks before the opening quote and between the closing quote and the separator are
    // dropped, and the comma inside the quotes does not split.
    MrkSeuraavaAlkio(rivi, alkio, erotin);
    EXPECT_EQ(alkio, QStringLiteral("Oy Ab, Helsinki"));
    EXPECT_EQ(rivi, QStringLiteral("12,x"));
    MrkSeuraavaAlkio(rivi, alkio, erotin);
    EXPECT_EQ(alkio, QStringLiteral("12"));
    EXPECT_EQ(rivi, QStringLiteral("x"));
    MrkSeuraavaAlkio(rivi, alkio, erotin);
    EXPECT_EQ(alkio, QStringLiteral("x"));
    EXPECT_TRUE(rivi.isEmpty());

    rivi = QStringLiteral("a ;b");
    MrkSeuraavaAlkio(rivi, alkio, QStringLiteral(";"));
    EXPECT_EQ(alkio, QStringLiteral("a "));  // blanks before the separator stay
    // With no closing quote the item runs to the end of the line, separators included.
    rivi = QStringLiteral("\"auki, loppuun");
    MrkSeuraavaAlkio(rivi, alkio, erotin);
    EXPECT_EQ(alkio, QStringLiteral("auki, loppuun"));
    EXPECT_TRUE(rivi.isEmpty());
    rivi = QStringLiteral("\"a\"");
    MrkSeuraavaAlkio(rivi, alkio, erotin);
    EXPECT_EQ(alkio, QStringLiteral("a"));
    EXPECT_TRUE(rivi.isEmpty());
}

TEST(XmlElementinArvo, ContentOfOneElement)
{
    struct Tapaus {
        QString tagi, xml, tulos;
    };
    // Tag names match without regard to case and attributes are skipped. The result is empty when
    // the closing tag is missing or stands before the opening one.
    const Tapaus tapaukset[] = {
        {"Pvm", "<Tosite><PVM>1.1.2010</PVM></Tosite>", "1.1.2010"},
        {"Pvm", "<Tosite><Pvm tyyppi=a>Ab</Pvm></Tosite>", "Ab"},
        {"Pvm", "<Tosite><Pvm>1.1.2010</Tosite>", ""},
        {"Pvm", "</Pvm><Pvm>x</Pvm>", ""},
        {"Summa", "<Pvm>x</Pvm>", ""},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(XmlElementinArvo(t.tagi, t.xml), t.tulos) << t.xml.toStdString();
}

}  // namespace
}  // namespace zelvo
