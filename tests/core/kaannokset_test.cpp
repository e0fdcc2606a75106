// Translating print texts: the word table on whole words, longest first, and the company's own
// translations of whole pieces.

#include "core/kaannokset.h"
#include "core/pvmkentat.h"

#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// The word table, the switch, the company's texts and the field hook are globals that outlive a
// test. The destructor resets them, so the tests can run in any order.
class Käännökset : public ::testing::Test {
protected:
    ~Käännökset() override
    {
        TekstiKäännä("TOIMINTOTYHJENNÄ");
        TulostusToisellaKielellä = 0;
        KielikäännösTiedosto.clear();
        ParametritKenttäKoukku = nullptr;
    }
    // Writes a word table and loads it through TekstiKäännä itself: a text that starts with a
    // command word is carried out, not translated, and gives an empty result.
    void taulu(const QByteArray& sisältö)
    {
        kansio.kirjoita("Pääkirja.txt", sisältö);
        ASSERT_EQ(TekstiKäännä("ToimintoLueFile:Pääkirja.txt"), "");
    }
    test::Testikansio kansio;
};

}  // namespace

TEST_F(Käännökset, KokonaisetSanatPisinEnsin)
{
    taulu("Tili|Konto\r\nTilikausi|R\xe4kenskapsperiod\r\n");
    ASSERT_EQ(Käännöstaulu.size(), 2u);
    // The longer source word comes first although the file lists it last.
    EXPECT_EQ(Käännöstaulu[0].lähde, "Tilikausi");

    // A hit counts only as a whole word, in any letter case: "Tilin" stays, "(tili)" changes, and
    // the replacement keeps the table's own capitals. In "Tilitys ja tili" the first hit lies
    // inside a longer word, and the last word then stays untranslated too.
    const struct {
        const char* teksti;
        const char* tulos;
    } tapaukset[] = {
        {"Tilikausi 2024", "Räkenskapsperiod 2024"},
        {"Tilin saldo", "Tilin saldo"},
        {"Tili: 100", "Konto: 100"},
        {"Tili", "Konto"},
        {"TILI 1", "Konto 1"},
        {"Tilitys ja tili", "Tilitys ja tili"},
        {"(tili)", "(Konto)"},
        {"Äiti", "Äiti"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(TekstiKäännä(QString::fromUtf8(t.teksti)), QString::fromUtf8(t.tulos)) << t.teksti;

    // Command words are also accepted in any letter case. With the table emptied, texts come back
    // as they are.
    EXPECT_EQ(TekstiKäännä("toimintotyhjennä"), "");
    EXPECT_TRUE(Käännöstaulu.empty());
    EXPECT_EQ(TekstiKäännä("Tili"), "Tili");
}

TEST_F(Käännökset, TaulunRivienLuku)
{
    // Tabs around "|", comments, lines without "|", DOS letters (ä as 0x84).
    taulu("Saldo|Saldo 'sama\r\n"
          "\tVienti\t|\tPosting\t\r\n"
          "' kommentti|ei\r\n"
          "ilman erotinta\r\n"
          "\r\n"
          "P\x84iv\x84|Dag\r\n");
    // Three of the six lines count. An apostrophe starts a comment, so the first line translates
    // "Saldo" to itself and the third is skipped whole.
    ASSERT_EQ(Käännöstaulu.size(), 3u);
    EXPECT_EQ(TekstiKäännä("Vienti ja Päivä"), "Posting ja Dag");
    EXPECT_EQ(TekstiKäännä("Saldo"), "Saldo");
    EXPECT_TRUE(kansio.ui.shown.isEmpty());

    // A missing file empties the table without a message, whereas the empty file below brings up
    // an error box.
    EXPECT_EQ(TekstiKäännä("ToimintoLueFile:Puuttuu.txt"), "");
    EXPECT_TRUE(Käännöstaulu.empty());
    EXPECT_TRUE(kansio.ui.shown.isEmpty());

    kansio.kirjoita("Tyhjä.txt", "");
    EXPECT_EQ(TekstiKäännä("TOIMINTOLUEFILE:Tyhjä.txt"), "");
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_TRUE(kansio.ui.lastText().contains("Virhe tekstin kääntämisessä"));
    EXPECT_EQ(TekstiKäännä("Tili"), "Tili");
}

TEST_F(Käännökset, YliTäysiTauluIlmoittaaKerranJaPysyyKäytössä)
{
    QByteArray rivit;
    // One row more than the table holds: the first 300 stay in use, and the message comes at
    // loading, not again at each translation.
    for (int i = 1; i <= 301; ++i)
        rivit += "Sana" + QByteArray::number(i) + "|Word" + QByteArray::number(i) + "\r\n";
    taulu(rivit);
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_TRUE(kansio.ui.lastText().contains("Virhe tekstin kääntämisessä"));
    EXPECT_EQ(Käännöstaulu.size(), 300u);
    EXPECT_EQ(TekstiKäännä("Sana12 on"), "Word12 on");
    EXPECT_EQ(kansio.ui.shown.size(), 1);
}

TEST_F(Käännökset, YrityksenTulostekstit)
{
    int luettu = 0;
    ParametritKenttäKoukku = [&](const QString&) {
        ++luettu;
        return QVariant(QStringLiteral("Tase|Balance\r\nTili|Account\r\nTyhjä|"));
    };
    EXPECT_EQ(TulosteTekstiKäännä("Tase"), "Tase");  // the switch is off
    TulostusToisellaKielellä = -1;
    // The text is cut at "|" and ";", each piece is looked up whole, and the separators and the
    // leading "<B>" are kept.
    EXPECT_EQ(TulosteTekstiKäännä("<B>Tase|Tili;Summa"), "<B>Balance|Account;Summa");
    EXPECT_EQ(TulosteTekstiKäännä("tase"), "Balance");
    // Letter case does not matter to a piece, but a trailing space does.
    EXPECT_EQ(TulosteTekstiKäännä("Tase "), "Tase ");
    // A translation may be empty: the piece disappears and its separator stays.
    EXPECT_EQ(TulosteTekstiKäännä("Tyhjä;x"), ";x");
    EXPECT_EQ(TulosteTekstiKäännä(""), "");
    // The field is read once and kept, however many texts are translated after that.
    EXPECT_EQ(luettu, 1);
}

TEST_F(Käännökset, TyhjäMuistioKatkaiseeKytkimen)
{
    ParametritKenttäKoukku = [](const QString&) { return QVariant(); };
    TulostusToisellaKielellä = -1;
    EXPECT_EQ(TulosteTekstiKäännä("Tase"), "Tase");
    // An empty field turns the switch off. The hook set next does offer a translation, but with
    // the switch off the text still comes back unchanged.
    EXPECT_EQ(TulostusToisellaKielellä, 0);
    ParametritKenttäKoukku = [](const QString&) { return QVariant(QStringLiteral("Tase|Balance")); };
    EXPECT_EQ(TulosteTekstiKäännä("Tase"), "Tase");
}

// The translations come from the company's parameter record, through the hook that the program
// installs at start-up for reading its fields.
TEST_F(Käännökset, YrityksenKäännöksetLuetaanParametritietueesta)
{
    QStringList luetut;
    ParametritKenttäKoukku = [&](const QString& kenttä) {
        luetut << kenttä;
        // Any other field name gets an empty value, so asking for the wrong one would turn the
        // switch off and fail the checks below.
        return kenttä == QStringLiteral("Kielenkäännös") ? QVariant(QStringLiteral("Tase|Balance\r\nTilit|Accounts"))
                                                        : QVariant();
    };
    TulostusToisellaKielellä = -1;
    EXPECT_EQ(TulosteTekstiKäännä("Tilit;Tase"), "Accounts;Balance");
    EXPECT_EQ(TulostusToisellaKielellä, -1);
    EXPECT_EQ(luetut, QStringList{"Kielenkäännös"});
}
