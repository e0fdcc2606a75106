// The checks of the tax-form parameter window: the rule form, the boxes checked as they are left
// (postal code, IBAN and account number, date, rules), the rule cells of the grids, the closing
// question and the right-click default-rule command.

#include "Parametri_ikkunatesti.h"

#include "tax/parametrit_tarkistukset.h"

#include "session/postinumerot.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Control.h"

#include <QFile>
#include <QTest>

namespace zelvo::test {
namespace {


// Checks first the rule-text parser on its own, then the same rules and the other box checks
// through an open parameter window. The window tests set a control's text, call its leave handler
// or click a button directly, and then read the control back. Messages do not wait for a user:
// each one lands in ui.shown, and a question takes its reply from ui.answers, so a reply has to be
// queued before the step that asks. A refused value may still enable Ok, so warnings and the edit
// mark are checked separately.
TEST(Sääntömuoto, PrefixesAndTheFirstBracketedWord)
{
    // The cases fix the limits of the form. The prefix may be in either case, a bracketed word is
    // checked after T: but not after S:, and RA takes a digit such as 1 or 4 but not 5. A T list
    // may use ".." or "-" but not both, so T:1900..1999,3000-3999 fails on its second part, while
    // VL:205..207,210-212 passes.
    const struct {
        const char* teksti;
        Sääntömuoto muoto;
        // The part of the rule that was refused, in upper case for an account selection (19a0
        // comes back as 19A0). It is empty for an accepted rule and for a wrong prefix, which has
        // no single part to name.
        const char* sana;
    } tapaukset[] = {
        {"", Sääntömuoto::Kelpaa, ""},
        {"s:1000", Sääntömuoto::Kelpaa, ""},
        {"S:1000[mikä tahansa]", Sääntömuoto::Kelpaa, ""},
        {"1000", Sääntömuoto::VääräAlku, ""},
        {"X:1000", Sääntömuoto::VääräAlku, ""},
        {"T:1900[vienti]", Sääntömuoto::TuntematonSana, "vienti"},
        {"T:1900[Debetviennit]", Sääntömuoto::Kelpaa, ""},
        {"t:1900[ saldo ]*", Sääntömuoto::Kelpaa, ""},
        {"VL:101", Sääntömuoto::Kelpaa, ""},
        {"RA:10", Sääntömuoto::Kelpaa, ""},
        {"RA1:100", Sääntömuoto::Kelpaa, ""},
        {"RA4100", Sääntömuoto::Kelpaa, ""},
        {"RA5:100", Sääntömuoto::VääräAlku, ""},
        {"S:1.234.567,89", Sääntömuoto::Kelpaa, ""},
        {"S:1.234", Sääntömuoto::Kelpaa, ""},
        {"S:12.34.5", Sääntömuoto::VääräSumma, "12.34.5"},
        {"s: 1,2,3", Sääntömuoto::VääräSumma, "1,2,3"},
        {"T:1900..1999,3000..3999", Sääntömuoto::Kelpaa, ""},
        {"T:1900-1999,3000-", Sääntömuoto::Kelpaa, ""},
        {"T:1900..1999,3000-3999", Sääntömuoto::VääräTilivalinta, "3000-3999"},
        {"T:19a0", Sääntömuoto::VääräTilivalinta, "19A0"},
        {"VL:205..207,210-212", Sääntömuoto::Kelpaa, ""},
    };
    // The rule text is streamed into each expectation, since a failure in the loop would otherwise
    // not tell which case it came from.
    for (const auto& t : tapaukset) {
        const Sääntötarkistus tulos = SääntömuotoTarkista(QString::fromUtf8(t.teksti));
        EXPECT_EQ(tulos.muoto, t.muoto) << t.teksti;
        EXPECT_EQ(tulos.sana, QString::fromUtf8(t.sana)) << t.teksti;
    }
}

// Opens the window in a quiet state, so that each message a test sees comes from its own steps.
class Parametri_tarkistukset : public ParametriIkkunatesti {
protected:
    ParametritVerolomake& avaaTallennettu()
    {
        // With the year's stamp and one form-62 rule in the memo, opening puts in no default
        // rules. Grid codes such as 801 therefore start out empty.
        memo({tallennettu2011(), lomake62Sääntö()});
        ParametritVerolomake& ikkuna = avaa();
        // Drops whatever the opening showed, because the tests below check for an empty list or
        // read its last entry.
        ui.shown.clear();
        return ikkuna;
    }
    // Types the text into the box and leaves it.
    static void jätä(ParametritVerolomake& ikkuna, int indeksi, const QString& teksti)
    {
        ikkuna.c(Syöttö, indeksi).setText(teksti);
        // The handler is called directly, so the check runs without moving the focus to another
        // control.
        ikkuna.KenttäPoistuttu(indeksi);
    }
    // Gives an empty string when no message has come, so a missing message fails the comparison
    // instead of reading the last item of an empty list.
    QString viimeisin() const { return ui.shown.isEmpty() ? QString() : ui.shown.last().text; }
};

TEST_F(Parametri_tarkistukset, LeavingABoxChecksItsValue)
{
    {
        // The inner block ends before the window is opened, so the destructor of QFile has written
        // out and closed the file by the first lookup.
        QFile f(QStringLiteral("PnroPak.Dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One record of 218 blanks. The code takes 5 bytes from offset 13, with blanks for its
        // leading zeros, so 00100 is stored as "  100"; the town takes the next 30 bytes from
        // offset 18.
        QByteArray t(218, ' ');
        t.replace(13, 5, "  100");
        t.replace(18, 30, QByteArray("HELSINKI").leftJustified(30, ' '));
        f.write(t);
    }
    PostinumerotSulje();
    ParametritVerolomake& ikkuna = avaaTallennettu();
    ui::Control& huomautus = ikkuna.c(QStringLiteral("Huomautusteksti"));

    // A bare code gets its town from the file, but a text that already goes on after the code is
    // left as typed.
    jätä(ikkuna, 2, QStringLiteral("00100"));
    EXPECT_EQ(ikkuna.c(Syöttö, 2).Text(), QStringLiteral("00100 HELSINKI"));
    jätä(ikkuna, 2, QStringLiteral("00100 Helsinki 10"));
    EXPECT_EQ(ikkuna.c(Syöttö, 2).Text(), QStringLiteral("00100 Helsinki 10"));
    // Four digits are refused in the note label only. The text stays, and no message box opens,
    // which the empty list after the first date confirms.
    jätä(ikkuna, 2, QStringLiteral("0010"));
    EXPECT_EQ(ikkuna.c(Syöttö, 2).Text(), QStringLiteral("0010"));
    EXPECT_EQ(huomautus.Caption(), QStringLiteral("Virheellinen postinumero"));

    // The date: a real day passes, a day that does not exist is refused and emptied.
    jätä(ikkuna, 75, QStringLiteral("311211"));
    EXPECT_EQ(ikkuna.c(Syöttö, 75).Text(), QStringLiteral("311211"));
    EXPECT_TRUE(ui.shown.isEmpty());
    // Read as day, month and year: 31 February 2011.
    jätä(ikkuna, 75, QStringLiteral("310211"));
    EXPECT_EQ(viimeisin(), QStringLiteral("Virheellinen pvm: 310211"));
    EXPECT_EQ(ikkuna.c(Syöttö, 75).Text(), QString());

    // Rules: a refused one stays in the box with the warning; an unknown word only warns.
    jätä(ikkuna, 3, QStringLiteral("1000"));
    EXPECT_EQ(viimeisin(), SääntömuotoVaroitus);
    EXPECT_EQ(ikkuna.c(Syöttö, 3).Text(), QStringLiteral("1000"));
    jätä(ikkuna, 210, QStringLiteral("T:1900[vienti]"));
    EXPECT_EQ(viimeisin(), QStringLiteral("Virheellinen määritys: [vienti]"));
    EXPECT_EQ(ui.shown.last().icon, ui::MessageIcon::Stop);
    // Cleared so that the empty list below speaks for the two accepted rules alone.
    ui.shown.clear();
    jätä(ikkuna, 47, QStringLiteral("RA1:100"));
    jätä(ikkuna, 3, QStringLiteral("s:1000"));
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    sulje(ikkuna);
}

TEST_F(Parametri_tarkistukset, TheBankAccountBoxesFillEachOther)
{
    ParametritVerolomake& ikkuna = avaaTallennettu();
    // The Finnish IBAN is FI, two check digits and the 14-digit account number. In 12345600000785
    // the first six digits and the last three, without the zeros between, give 123456-785.
    jätä(ikkuna, 9, QStringLiteral("FI2112345600000785"));
    EXPECT_EQ(ikkuna.c(Syöttö, 12).Text(), QStringLiteral("123456-785"));
    // A foreign IBAN has no Finnish account number, so the other box is emptied rather than left
    // with the old one.
    jätä(ikkuna, 9, QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(ikkuna.c(Syöttö, 12).Text(), QString());
    jätä(ikkuna, 12, QStringLiteral("123456-785"));
    EXPECT_EQ(ikkuna.c(Syöttö, 9).Text(), QStringLiteral("FI2112345600000785"));
    EXPECT_TRUE(ui.shown.isEmpty());
    // An IBAN typed key by key in groups of four, as the bank prints it, is taken whole and kept
    // without its blanks.
    ikkuna.c(Syöttö, 12).setText(QString());
    // Both boxes are emptied without being left, so no warning comes and the values checked below
    // can only stem from the typing.
    ikkuna.c(Syöttö, 9).setText(QString());
    ikkuna.c(Syöttö, 9).SetFocus();
    // The text is 22 characters, 18 of the IBAN and 4 blanks. The box has to take them all, since
    // the blanks go only when it is left.
    QTest::keyClicks(ikkuna.c(Syöttö, 9).widget(), QStringLiteral("FI21 1234 5600 0007 85"));
    EXPECT_EQ(ikkuna.c(Syöttö, 9).Text(), QStringLiteral("FI21 1234 5600 0007 85"));
    ikkuna.KenttäPoistuttu(9);
    EXPECT_EQ(ikkuna.c(Syöttö, 9).Text(), QStringLiteral("FI2112345600000785"));
    EXPECT_EQ(ikkuna.c(Syöttö, 12).Text(), QStringLiteral("123456-785"));
    EXPECT_TRUE(ui.shown.isEmpty()) << viimeisin().toStdString();

    // Empty boxes: the warnings with the reasons, and the other box is left alone.
    jätä(ikkuna, 9, QString());
    EXPECT_TRUE(viimeisin().startsWith(QStringLiteral("Virheellinen iban-muotoinen pankkitilinumero: \r\n")));
    EXPECT_EQ(ikkuna.c(Syöttö, 12).Text(), QStringLiteral("123456-785"));
    jätä(ikkuna, 12, QString());
    EXPECT_EQ(viimeisin(), QStringLiteral("Virheellinen pankkitilinumero (suomalainen muoto): \r\nTilinumeroa ei ole"));
    sulje(ikkuna);
}

TEST_F(Parametri_tarkistukset, ARefusedRuleCellKeepsItsText)
{
    ParametritVerolomake& ikkuna = avaaTallennettu();
    grid::DataGrid& g = ikkuna.ruudukko(QStringLiteral("Lomake62Grid"));
    int rivi = 0;
    // Column 1 holds the form code and column 2 the rule. Rows without a code are passed over, and
    // the loop relies on the table having at least one coded row.
    while (ikkuna.Lomake62Taulukko[size_t(rivi)][1].isEmpty())
        ++rivi;
    g.setBookmark(rivi);
    // Writing through the model with the edit role changes the cell as a finished edit would, so
    // the check and the window's own table are both exercised.
    g.model()->setData(g.model()->index(rivi, 2), QStringLiteral("1000"), Qt::EditRole);
    EXPECT_EQ(viimeisin(), SääntömuotoVaroitus);
    EXPECT_EQ(ikkuna.Lomake62Taulukko[size_t(rivi)][2], QStringLiteral("1000"));
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());

    // The closing asks while Ok is enabled; No keeps the window with its edit.
    ui.answers.push_back(ui::MessageResult::No);
    ikkuna.c(QStringLiteral("Peruuta")).Click();
    EXPECT_TRUE(ikkuna.isLoaded());
    EXPECT_TRUE(viimeisin().contains(QStringLiteral("ruudussa olevaa tietoa on muutettu")));
    sulje(ikkuna);
}

TEST_F(Parametri_tarkistukset, ThePopupCommandAsksAndFillsAllThreeGrids)
{
    ParametritVerolomake& ikkuna = avaaTallennettu();
    // The command is handed over by its menu text in this global. It is set once and serves both
    // runs below, so a declined question must leave it in place.
    PopupKomento = QStringLiteral("Laita kenttiin oletuslaskentamääritykset");
    ui.answers.push_back(ui::MessageResult::No);
    ikkuna.PopupToimintoSuorita();
    EXPECT_EQ(viimeisin(), QStringLiteral("Laitetaanko verolomakkeen kentille oletusarvoiset laskentamääritykset pohjaksi"));
    // After No the rule is still empty, which also shows that the value found after Yes came from
    // the command.
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")), QString());

    ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna.PopupToimintoSuorita();
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")), QStringLiteral("T:1201[Debetviennit]"));
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("370")), QStringLiteral("VL:584"));
    EXPECT_EQ(sääntö(ikkuna.VarallisuuslaskelmaTaulukko, QStringLiteral("400")), QStringLiteral("VL:414"));
    EXPECT_EQ(PopupValittu, 0);
    sulje(ikkuna);
}

}  // namespace
}  // namespace zelvo::test
