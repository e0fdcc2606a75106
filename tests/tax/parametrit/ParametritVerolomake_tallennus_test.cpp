// Saving the tax-form parameter window: every key written again with the stamps, the value forms
// of rules, pairs, form-73 boxes and the lists, the closing without a question, and a failed
// record update that keeps the stored memo and the window with its edits.

#include "Parametri_ikkunatesti.h"

#include "database/tietokanta.h"
#include "forms/ruuduntaytto.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"

#include <sqlite3.h>

namespace zelvo::test {
namespace {

const QString V2011 = QStringLiteral("Verolomakkeet2011");

class Parametri_tallennus : public ParametriIkkunatesti {
protected:
    // The memo as the file holds it.
    static QString tallennettuMemo()
    {
        const auto r = Tietokanta->openRecordset(QStringLiteral("SELECT ParametriMemo FROM Parametrit"));
        r->moveFirst();
        return r->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    }
    Verolomakeparametrit tallennetut() const { return Verolomakeparametrit(tallennettuMemo(), 2011); }
    // The stored memo of a company whose 2011 settings were saved once, with a section of another window.
    void tallennettuYritys(const QList<Memoavain>& lisää = {})
    {
        QList<Memoavain> avaimet{tallennettu2011(),
                                 lomake62Sääntö(),
                                 {QStringLiteral("Muu"), QStringLiteral("Avain"), QStringLiteral(" pysyy ")},
                                 {V, QStringLiteral("VerohallinnonYksikönNimi"), QStringLiteral("Verotoimisto")},
                                 {V, QStringLiteral("OsakkeenomistajiaYli10"), QStringLiteral(" 1")},
                                 {V2011, QStringLiteral("TalletettuVersiolla"), QStringLiteral("13a")}};
        memo(avaimet + lisää);
    }
};

TEST_F(Parametri_tallennus, AnUnchangedWindowWritesEveryKeyAgainWithTheStampsAndClosesWithoutAQuestion)
{
    tallennettuYritys();
    ParametritVerolomake& ikkuna = avaa();
    ASSERT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    ikkuna.c(QStringLiteral("Ok")).setEnabled(true);  // Ok enabled by an edit that changed nothing
    ikkuna.c(QStringLiteral("Ok")).Click();

    EXPECT_FALSE(ikkuna.isLoaded());
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_EQ(RuutuaTäytetään, 0);  // other windows count their edits again
    const Verolomakeparametrit p = tallennetut();
    EXPECT_EQ(p.teksti(V2011, QStringLiteral("ParametriVersio")), QStringLiteral(" 1"));
    EXPECT_EQ(p.teksti(V2011, QStringLiteral("TalletettuVersiolla")), QStringLiteral("14d"));
    EXPECT_EQ(p.teksti(QStringLiteral("Muu"), QStringLiteral("Avain")), QStringLiteral(" pysyy "));
    EXPECT_EQ(p.teksti(V, QStringLiteral("VerohallinnonYksikönNimi")), QStringLiteral("Verotoimisto"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake62"), QStringLiteral("802")), QStringLiteral("T:1209"));
    // Boxes are always written, the two of the shareholders with their blank.
    EXPECT_EQ(p.teksti(V, QStringLiteral("OsakkeenomistajiaYli10")), QStringLiteral(" 1"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("KaikkienOsakkaidenOmistusosuusAlle10")), QStringLiteral(" 0"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("ToimialaOnMuuttunut")), QStringLiteral("0"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake73"), QStringLiteral("301")), QStringLiteral("0"));
    EXPECT_EQ(p.osaketaulukko(KäyttöomaisuusAvain).size(), 8);
}

TEST_F(Parametri_tallennus, RulesPairsFormSeventyThreeAndListsTakeTheirValueForms)
{
    tallennettuYritys({{QStringLiteral("Verolomake73"), QStringLiteral("330"), QStringLiteral("T:3000")},
                       {QStringLiteral("Verolomake73"), QStringLiteral("944"), QStringLiteral("T:3001")}});
    ParametritVerolomake& ikkuna = avaa();

    // A code with an empty rule removes its key; a row without a code is skipped whatever it holds.
    for (std::vector<QString>& rivi : ikkuna.Lomake62Taulukko) {
        if (rivi[1] == u"802")
            rivi[2].clear();
        else if (rivi[1].isEmpty())
            rivi[2] = QStringLiteral("T:1");
    }
    // Both increase boxes ticked (as an older store could leave them) store the paid kind.
    RuutuaTäytetään = -1;
    ikkuna.c(Valinta, 8).setValue(1);
    ikkuna.c(Valinta, 9).setValue(1);
    RuutuaTäytetään = 0;
    // Form 73: blanks only are kept as they stand, an empty box removes its key.
    ikkuna.c(Syöttö, 210).setText(QStringLiteral("  "));
    ikkuna.c(Syöttö, 220).setText(QString());
    // A shareholder row with amounts only in its last cells is kept; an empty row is left out.
    ikkuna.OsakkeenomistajatTaulukko = {{QStringLiteral(" Matti "), QStringLiteral("010170-123F"), QStringLiteral("60")},
                                        {QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                         QStringLiteral("1000"), QStringLiteral("200")},
                                        {QStringLiteral(" ")}};
    ASSERT_TRUE(ikkuna.TiedotRuudustaTauluun());

    const Verolomakeparametrit p = tallennetut();
    EXPECT_FALSE(p.memo().contains(QStringLiteral("802=")));
    EXPECT_FALSE(p.memo().contains(QStringLiteral("=\"T:1\"")));
    EXPECT_EQ(p.teksti(V, QStringLiteral("OsakepääomanMuutos_POnKorotus")), QStringLiteral("2"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake73"), QStringLiteral("330")), QStringLiteral("  "));
    EXPECT_FALSE(p.memo().contains(QStringLiteral("944=")));
    const QList<QStringList> osakkaat = p.osakasluettelo();
    ASSERT_EQ(osakkaat.size(), 2);
    EXPECT_EQ(osakkaat[0][0], u"Matti");
    EXPECT_EQ(osakkaat[1][8], u"1000");
    EXPECT_EQ(ikkuna.OsakkeenomistajienLukumäärä, 3);
}

TEST_F(Parametri_tallennus, ThePaperAttachmentListKeepsItsCrLfLineEndsInEitherWindow)
{
    const QString liitteet = QStringLiteral("Tase-erittely\r\nToimintakertomus\r\nHallituksen esitys");
    for (const int vuosi : {2011, 2010}) {
        const auto ikkunaAuki = [&]() -> ParametritVerolomake& { return vuosi == 2011 ? avaa() : avaa2010(); };
        memo({tallennettu(vuosi), {TyviOsio, QStringLiteral("LuetteloPaperiliitteistä"), liitteet}});
        // Saved with nothing edited, the list is stored as it stood.
        ParametritVerolomake& ikkuna = ikkunaAuki();
        ikkuna.c(QStringLiteral("Ok")).setEnabled(true);
        ikkuna.c(QStringLiteral("Ok")).Click();
        ASSERT_FALSE(ikkuna.isLoaded()) << vuosi;
        EXPECT_EQ(Verolomakeparametrit(tallennettuMemo(), vuosi).teksti(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä")),
                  liitteet)
            << vuosi;
        // Lines typed into the box are stored ended by CR LF too.
        ParametritVerolomake& toinen = ikkunaAuki();
        toinen.c(Syöttö, 70).setText(QStringLiteral("Tase-erittely\nToimintakertomus"));
        toinen.c(QStringLiteral("Ok")).setEnabled(true);
        toinen.c(QStringLiteral("Ok")).Click();
        EXPECT_EQ(Verolomakeparametrit(tallennettuMemo(), vuosi).teksti(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä")),
                  QStringLiteral("Tase-erittely\r\nToimintakertomus"))
            << vuosi;
    }
}

TEST_F(Parametri_tallennus, AFailedUpdateKeepsTheStoredMemoAndTheWindowWithItsEdits)
{
    tallennettuYritys();
    const QString ennen = tallennettuMemo();
    ParametritVerolomake& ikkuna = avaa();
    ikkuna.c(Syöttö, 0).setText(QStringLiteral("Uusi toimisto"));
    ASSERT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "CREATE TRIGGER Lukitus BEFORE UPDATE ON Parametrit BEGIN SELECT RAISE(ABORT, 'lukittu'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ikkuna.c(QStringLiteral("Ok")).Click();
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TRIGGER Lukitus", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_TRUE(ikkuna.isLoaded());
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    EXPECT_EQ(ikkuna.c(Syöttö, 0).Text(), QStringLiteral("Uusi toimisto"));
    EXPECT_EQ(RuutuaTäytetään, 0);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.shown.last().text.contains(QStringLiteral("Virhekohta= 500"))) << ui.shown.last().text.toStdString();
    EXPECT_EQ(tallennettuMemo(), ennen);

    // The closing now asks, and No keeps the window.
    ui.answers.push_back(ui::MessageResult::No);
    EXPECT_FALSE(ikkuna.Unload(ui::UnloadMode::FromFrame));
    EXPECT_TRUE(ikkuna.isLoaded());
    ikkuna.c(QStringLiteral("Ok")).setEnabled(false);
    ikkuna.Unload();
}

}  // namespace
}  // namespace zelvo::test
