// The print-selection dialog driven as the list engine drives it: the rows filled, the dialog
// shown modeless, the user's actions, and the answers read back.

#include "TulostusTesti.h"

#include "core/fokus.h"
#include "core/kysymykset.h"
#include "core/optiolista.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRajausform.h"
#include "printing/rajausmuisti.h"
#include "printing/rajauspikavalinnat.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace zelvo::test {

namespace {

// One question row as a test describes it. avaa spreads its fields over the parallel Rajaus arrays
// at the row's index.
struct Rivi {
    QString kysymys;
    // In these tests 0 is text, 1 a number and 3 a date, and the type decides how a value is
    // checked and stored.
    int16_t tyyppi = 0;
    // A list of options such as "Pakollinen=1", with a semicolon between them.
    QString määritys;
    QString sallitut;
    // A number format such as "0.00". It goes to RajausArvo3, and the box then shows 12,5 as
    // 12,50.
    QString maski;
};

void kirjoita(const QString& polku, const QByteArray& sisältö)
{
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write(sisältö);
}

QByteArray lue(const QString& polku)
{
    QFile tiedosto(polku);
    // The marker keeps a missing file apart from an empty one in a comparison.
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray("(puuttuu)");
}

// A right-click menu that records its items and chooses the one of a text.
class ValikkoValitsee : public PopupIsäntä {
public:
    QString valittava;
    QStringList näytetyt;
    // The choice is the item's place counted from one, and hidden items count too although they
    // are neither recorded nor chosen. If no visible text matches, valittu keeps the value it came
    // with.
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t&) override
    {
        for (size_t i = 0; i < valikko.size(); ++i) {
            if (valikko[i].näkyvä) {
                näytetyt << valikko[i].teksti;
                if (valikko[i].teksti == valittava) {
                    valittu = int16_t(i + 1);
                }
            }
        }
        return true;
    }
};

}  // namespace

class SelectionDialogTest : public TulostusTesti {
protected:
    // Much of the dialog's state is in globals that outlive a test, so each test starts by setting
    // or clearing those it depends on. The current folder moves to the temporary one because list
    // definitions and value files are named without a path.
    void SetUp() override
    {
        TulostusTesti::SetUp();
        LomakeKehysAsenna();
        KysymysruutuAsenna();
        ui.printers = {QStringLiteral("Laser"), QStringLiteral("Tarrat")};
        ui.defaultPrinter = QStringLiteral("Laser");
        edellinen = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        // Today is fixed at 31 January 2011, so the date commands give known answers and a step of
        // one day crosses a month.
        RajausTänään = [] { return QDate(2011, 1, 31); };
        // The focus guard refuses a burst of moves within two seconds: the clock moves on.
        ui.clock = 36000;
        ui.clockStepPerEvents = 3;
        // Focus times left by an earlier test could make the guard count its moves together with
        // those of this test.
        RunkoTila::FokusAjat.fill(0);
        PopupKomento.clear();
        TulostustiedostoNimi.clear();
        TarraArkkiTiedosto.clear();
        TarraKirjoitin.clear();
    }
    // The function pointers and event hooks set during a test are put back here, since the next
    // test would otherwise call into lambdas and forms that are gone.
    void TearDown() override
    {
        ui::forms().reset();
        ui::formEventHooks() = ui::FormEventHooks();
        RajausTänään = [] { return QDate::currentDate(); };
        FileValitse = nullptr;
        TarraArkkiLue = nullptr;
        TulostusTiedostoParametrit.clear();
        RajausruudunTila = 0;
        // Remembered answers would otherwise fill the rows of a later test that asks the same
        // question.
        RajausMuistiTyhjennä();
        QDir::setCurrent(edellinen);
        TulostusTesti::TearDown();
    }

    // Loads and fills the rows as the engine does, and shows the dialog modeless and active.
    TulRajausform& avaa(const QList<Rivi>& rivit)
    {
        // The registry gives the same form for the same type, so d() and c() later reach the
        // dialog that is opened here.
        TulRajausform& d = ui::forms().instance<TulRajausform>();
        d.Load();
        // While this is -1, the texts set below don't count as the user's input. It must be 0
        // again before the test starts typing, or nothing would be marked or stored.
        MuutoksetOhitetaan = -1;
        for (int k = 0; k < rivit.size(); ++k) {
            for (const char* nimi : {"Kysymysteksti", "TulMista", "TulMihin", "Rajausarvovalinta"}) {
                ui::Control* kontrolli = d.LoadElement(QString::fromLatin1(nimi), k);
                // Rows are 360 apart from 60 on, so the third is at 780.
                kontrolli->setTop(60 + k * 360);
                kontrolli->setVisible(true);
            }
            d.control(QStringLiteral("Kysymysteksti"), k)->setCaption(rivit[k].kysymys);
            d.control(QStringLiteral("TulMista"), k)->setText(QString());
            d.control(QStringLiteral("TulMihin"), k)->setText(QString());
            const size_t i = size_t(k);
            RajausTyyppi[i] = rivit[k].tyyppi;
            RajausPituus[i] = 20;
            RajausSallitutMerkit[i] = rivit[k].sallitut;
            RajausArvo1[i].clear();
            RajausArvo2[i].clear();
            RajausArvo3[i] = rivit[k].maski;
            // A flag of 0 means that the box is untouched, and it turns to -1 when a value is
            // given or taken away again.
            RajausLippu1[i] = 0;
            RajausLippu2[i] = 0;
            RajausMääritys[i] = rivit[k].määritys;
        }
        MuutoksetOhitetaan = 0;
        d.control(QStringLiteral("Tulostusvalinta"), 0)->setValue(-1);
        // This is the answer that the engine reads: 1 while the dialog is open, 2 after Ok and 3
        // after a cancel.
        RajausruudunTila = 1;
        d.Show();
        // Qt moves the keyboard focus only within an active window, and the dialog checks and
        // stores its values on focus changes.
        ui.activateWindowOf(*d.window());
        return d;
    }

    TulRajausform& d() { return ui::forms().instance<TulRajausform>(); }
    // The pointer is used unchecked, so the name and index must be those of an existing control.
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *d().control(nimi, indeksi); }
    // Types a value into a box as the user would: focus on the box, the text, focus away.
    void syötä(ui::Control& kenttä, const QString& teksti, const QString& seuraava = QStringLiteral("TulostusOtsikko"))
    {
        // Setting the text alone is not enough, because the value is checked and stored when the
        // box loses the focus. The next control can be chosen, since leaving for Peruutus skips
        // the check.
        kenttä.SetFocus();
        kenttä.setText(teksti);
        c(seuraava).SetFocus();
        QApplication::processEvents();
    }
    // PopupToimintoSuorita takes no arguments: it finds the command in PopupKomento and the row
    // from the box that has the focus.
    void komento(const QString& teksti, int rivi)
    {
        c(QStringLiteral("TulMista"), rivi).SetFocus();
        PopupKomento = teksti;
        d().PopupToimintoSuorita();
    }
    // The next question box is answered with the text in its multi-line box (nothing cancels it).
    void vastaa(std::optional<QString> vastaus)
    {
        // The answer must be queued before the command that opens the question, since that call
        // doesn't return until the box is closed. The text is captured by value because the action
        // runs after this function has ended.
        ui.modalActions.push_back([vastaus](QWidget&) {
            ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
            if (!vastaus) {
                ruutu->control(QStringLiteral("Peruutus"))->Click();
                return;
            }
            ruutu->control(QStringLiteral("KysymysRuutuMultiline"))->setText(*vastaus);
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
    }
    QString huomautus() { return c(QStringLiteral("Huomautusteksti")).Caption(); }

    QString edellinen;
};

TEST_F(SelectionDialogTest, MandatoryRowNeedsAValueOrATouchedBox)
{
    // The first row must be answered and the second need not be, so the complaint has to name
    // Tilinumero.
    avaa({{QStringLiteral("Tilinumero"), 1, QStringLiteral("Pakollinen=1")}, {QStringLiteral("Nimi"), 0, QString()}});
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kenttään Tilinumero\r\non arvo syötettävä"));
    EXPECT_EQ(RajausruudunTila, 1);
    EXPECT_TRUE(d().Visible());
    // The refused Ok also takes the user to the box that lacks the value.
    EXPECT_EQ(d().ActiveControl(), &c(QStringLiteral("TulMista"), 0));

    // Typing and then emptying leaves the flag at -1. Ok takes that as a deliberate choice of no
    // limit and accepts the empty mandatory row.
    syötä(c(QStringLiteral("TulMista"), 0), QStringLiteral("1"));
    syötä(c(QStringLiteral("TulMista"), 0), QString());
    EXPECT_EQ(RajausLippu1[0], -1);
    ui.shown.clear();
    c(QStringLiteral("Ok")).Click();
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_EQ(RajausruudunTila, 2);
    EXPECT_FALSE(d().Visible());
    // Ok only hides the dialog, so its controls can still be read. The unloading is left to the
    // caller.
    EXPECT_TRUE(d().isLoaded());
    d().Unload();
    EXPECT_EQ(RajausruudunTila, 2) << "the engine's unload after Ok keeps the answer";
}

TEST_F(SelectionDialogTest, TheNextPrintStartsFromTheAnswersGivenToTheSameQuestion)
{
    avaa({{QStringLiteral("Tilinumero"), 1, QString()},
          {QStringLiteral("Nimi"), 0, QString()},
          {QStringLiteral("Summa"), 1, QString(), QString(), QStringLiteral("0.00")},
          {QStringLiteral("Laji"), 0, QString()}});
    syötä(c(QStringLiteral("TulMista"), 0), QStringLiteral("1910"));
    syötä(c(QStringLiteral("TulMihin"), 0), QStringLiteral("1990"));
    syötä(c(QStringLiteral("TulMista"), 1), QStringLiteral("O'Brien"));
    // The row now shows a single box, as for a question with one answer, and its value counts for
    // both ends.
    c(QStringLiteral("TulMihin"), 1).setVisible(false);
    syötä(c(QStringLiteral("TulMista"), 2), QStringLiteral("12,5"));
    c(QStringLiteral("Ok")).Click();
    ASSERT_EQ(RajausruudunTila, 2);
    // The dialog is unloaded as after a real print, so the next opening can't get its texts from
    // controls that were left in place.
    d().Unload();

    // The next print asks in another order, one question in other letters, and the engine fills a box.
    avaa({{QStringLiteral("Uusi kysymys"), 0, QString()},
          {QStringLiteral(" NIMI"), 0, QString()},
          {QStringLiteral("Tilinumero"), 1, QString()},
          {QStringLiteral("Summa"), 1, QString(), QString(), QStringLiteral("0.00")},
          {QStringLiteral("Laji"), 0, QString()}});
    // A new question comes first and moves the others down by one, so the answers have to be found
    // by question and not by row.
    EXPECT_EQ(c(QStringLiteral("TulMista"), 0).Text(), QString());
    EXPECT_EQ(RajausLippu1[0], 0);
    // " NIMI" finds the answer to "Nimi": the space in front and the letter case don't count.
    EXPECT_EQ(c(QStringLiteral("TulMista"), 1).Text(), QStringLiteral("O'Brien"));
    // The stored form is filled along with the box, with the apostrophe doubled inside the quotes.
    // An Ok without touching the row therefore limits the print as before.
    EXPECT_EQ(RajausArvo1[1], QStringLiteral("'O''Brien'"));
    EXPECT_EQ(c(QStringLiteral("TulMihin"), 1).Text(), QStringLiteral("O'Brien")) << "a hidden to-box remembers the from-value";
    EXPECT_EQ(RajausArvo2[1], QStringLiteral("'O''Brien'"));
    EXPECT_EQ(c(QStringLiteral("TulMista"), 2).Text(), QStringLiteral("1910"));
    EXPECT_EQ(c(QStringLiteral("TulMihin"), 2).Text(), QStringLiteral("1990"));
    EXPECT_EQ(RajausArvo1[2], QStringLiteral("1910"));
    EXPECT_EQ(RajausArvo2[2], QStringLiteral("1990"));
    // A restored value also sets the flags, as if the user had typed it.
    EXPECT_EQ(RajausLippu1[2], -1);
    EXPECT_EQ(RajausLippu2[2], -1);
    EXPECT_EQ(c(QStringLiteral("TulMista"), 3).Text(), QStringLiteral("12,50"));
    // What is remembered is the text in the box after formatting, 12,50, so the stored number has
    // two decimals here although 12,5 was typed.
    EXPECT_EQ(RajausArvo1[3], QStringLiteral("12.50"));
    EXPECT_EQ(c(QStringLiteral("TulMista"), 4).Text(), QString()) << "a question left empty is not remembered";
    EXPECT_EQ(RajausLippu1[4], 0);
    EXPECT_TRUE(c(QStringLiteral("TyhjennäValinnat")).Visible());

    // Emptied answers are remembered too.
    d().onClick(c(QStringLiteral("TyhjennäValinnat")));
    c(QStringLiteral("Ok")).Click();
    d().Unload();
    avaa({{QStringLiteral("Tilinumero"), 1, QString()}});
    EXPECT_EQ(c(QStringLiteral("TulMista"), 0).Text(), QString());
    // With no restored value there is nothing to clear, and the button stays hidden.
    EXPECT_FALSE(c(QStringLiteral("TyhjennäValinnat")).Visible());
}

TEST_F(SelectionDialogTest, OkChecksTheValueDateOnlyWhileItIsShown)
{
    avaa({{QStringLiteral("Tili"), 1, QString()}});
    // The text reads as day 32 of month 13, which no calendar has.
    c(QStringLiteral("ArvopvmKenttä")).setText(QStringLiteral("321311"));
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"));
    EXPECT_EQ(RajausruudunTila, 1);
    // The wrong date is still in the box, but a hidden frame takes it out of the check.
    c(QStringLiteral("ArvopvmFrame")).setVisible(false);
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(RajausruudunTila, 2);
}

TEST_F(SelectionDialogTest, CloseBoxCancels)
{
    avaa({{QStringLiteral("Tilinumero"), 1, QString()}});
    // The close goes through the window as from its title bar, and the events are then run so that
    // the dialog has handled it. Unlike Ok, this also unloads the form.
    d().window()->close();
    QApplication::processEvents();
    EXPECT_EQ(RajausruudunTila, 3);
    EXPECT_FALSE(d().isLoaded());
}

TEST_F(SelectionDialogTest, DoubleClickStepsThroughTheAllowedCharacters)
{
    avaa({{QStringLiteral("Laji"), 0, QString(), QStringLiteral("abc")}});
    ui::Control& kenttä = c(QStringLiteral("TulMista"), 0);
    // From b the steps are c and then, past the end of "abc", a again. A character outside the
    // list, such as x, also leads to the first one.
    kenttä.setText(QStringLiteral("b"));
    d().onDblClick(kenttä);
    EXPECT_EQ(kenttä.Text(), QStringLiteral("c"));
    d().onDblClick(kenttä);
    EXPECT_EQ(kenttä.Text(), QStringLiteral("a"));
    kenttä.setText(QStringLiteral("x"));
    d().onDblClick(kenttä);
    EXPECT_EQ(kenttä.Text(), QStringLiteral("a"));
}

TEST_F(SelectionDialogTest, RowValuesAreStoredInTheirQueryForm)
{
    avaa({{QStringLiteral("Nimi"), 0, QString()},
          {QStringLiteral("Summa"), 1, QString(), QString(), QStringLiteral("0.00")},
          {QStringLiteral("Pvm"), 3, QString()}});
    ui::Control& nimi = c(QStringLiteral("TulMista"), 0);
    syötä(nimi, QStringLiteral("Smith"));
    EXPECT_EQ(RajausArvo1[0], QStringLiteral("'Smith'"));
    // Coming back to the box must show the plain text and not the quoted form that is stored.
    nimi.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(nimi.Text(), QStringLiteral("Smith"));
    syötä(c(QStringLiteral("TulMihin"), 0), QStringLiteral("O'Brien"));
    EXPECT_EQ(RajausArvo2[0], QStringLiteral("'O''Brien'"));
    EXPECT_EQ(RajausLippu2[0], -1);

    ui::Control& summa = c(QStringLiteral("TulMista"), 1);
    // The box and the stored value part here: the box gets the decimals of the format and keeps
    // the comma, while the stored number is the typed one with a point.
    syötä(summa, QStringLiteral("12,5"));
    EXPECT_EQ(summa.Text(), QStringLiteral("12,50"));
    EXPECT_EQ(RajausArvo1[1], QStringLiteral("12.5"));
    // Text that isn't a number empties both the box and the stored value, so the 12.5 from before
    // isn't left in force behind an empty box.
    syötä(summa, QStringLiteral("1) or (1=1"));
    EXPECT_EQ(summa.Text(), QString());
    EXPECT_EQ(RajausArvo1[1], QString());
    EXPECT_EQ(huomautus(), QStringLiteral("Kentän arvo ei ole luku"));

    ui::Control& pvm = c(QStringLiteral("TulMista"), 2);
    syötä(pvm, QStringLiteral("150311"));
    EXPECT_EQ(RajausArvo1[2], QStringLiteral("150311"));
    // Day 32 is refused, and the earlier good date goes with it.
    syötä(pvm, QStringLiteral("321311"));
    EXPECT_EQ(pvm.Text(), QString());
    EXPECT_EQ(RajausArvo1[2], QString());
    EXPECT_EQ(huomautus(), QStringLiteral("VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"));
    QApplication::processEvents();
    EXPECT_EQ(d().ActiveControl(), &pvm) << "the focus returns to the box";
}

TEST_F(SelectionDialogTest, LeavingADateRowForCancelStoresNothing)
{
    avaa({{QStringLiteral("Pvm"), 3, QString()}});
    ui.shown.clear();
    // 99 is no date, but the check is skipped when the focus goes to Peruutus. Otherwise a user
    // who wants to cancel would be stopped by a complaint and sent back to the box.
    syötä(c(QStringLiteral("TulMista"), 0), QStringLiteral("99"), QStringLiteral("Peruutus"));
    EXPECT_EQ(RajausArvo1[0], QString());
    EXPECT_EQ(huomautus(), QString());
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(SelectionDialogTest, ClearEmptiesEveryRowAndHidesItself)
{
    avaa({{QStringLiteral("Tili"), 1, QString()}, {QStringLiteral("Nimi"), 0, QString()}});
    syötä(c(QStringLiteral("TulMista"), 0), QStringLiteral("100"));
    // One row has only a from-value and the other only a to-value, so the clearing has to go
    // through both boxes of each row.
    syötä(c(QStringLiteral("TulMihin"), 1), QStringLiteral("Ö"));
    EXPECT_TRUE(c(QStringLiteral("TyhjennäValinnat")).Visible());
    d().onClick(c(QStringLiteral("TyhjennäValinnat")));
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(RajausArvo1[k], QString());
        EXPECT_EQ(RajausArvo2[k], QString());
        // The flags return to 0 as well, so a mandatory row would again need an answer.
        EXPECT_EQ(RajausLippu1[k], 0);
        EXPECT_EQ(RajausLippu2[k], 0);
    }
    EXPECT_EQ(c(QStringLiteral("TulMista"), 0).Text(), QString());
    EXPECT_FALSE(c(QStringLiteral("TyhjennäValinnat")).Visible());
    EXPECT_EQ(huomautus(), QStringLiteral("Tyhjennetty valinnat"));
}

TEST_F(SelectionDialogTest, OkToAFileAsksForTheFileAndACancelKeepsTheDialogOpen)
{
    avaa({{QStringLiteral("Tili"), 1, QString()}});
    // The third output choice prints to a file.
    c(QStringLiteral("Tulostusvalinta"), 2).setValue(-1);
    c(QStringLiteral("Ok")).Click();
    // No file answer has been queued, so the request ends as a cancel. The state stays at 1 and
    // the user can choose again.
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].mode, ui::FileDialogMode::Save);
    EXPECT_EQ(ui.fileRequests[0].fileName, QStringLiteral("Tulostus.pdf"));
    EXPECT_TRUE(ui.fileRequests[0].filter.startsWith(QStringLiteral("PDF-tiedostot (*.pdf)|*.pdf|HTML-tiedostot")));
    EXPECT_EQ(RajausruudunTila, 1);
    EXPECT_TRUE(d().Visible());

    // A file that exists is written over only on Kyllä; Enter on the question keeps it.
    const QString tiedosto = kansio.filePath(QStringLiteral("Tilit.pdf"));
    QFile vanha(tiedosto);
    ASSERT_TRUE(vanha.open(QIODevice::WriteOnly) && vanha.write("vanha") == 5);
    // Closing writes the old content out, so the file exists in full when the dialog looks for it.
    vanha.close();
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    // A file has been chosen but no answer to the question is queued, so the default one applies.
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tiedosto ") + tiedosto + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(RajausruudunTila, 1);
    EXPECT_TRUE(d().Visible());

    // Each Ok asks for the file anew, so the same choice is queued once more before the question
    // gets its Yes.
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    ui.answers = {ui::MessageResult::Yes};
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(RajausruudunTila, 2);
    EXPECT_EQ(TulostustiedostoNimi, tiedosto);
}

TEST_F(SelectionDialogTest, DefaultPrinterCaptionReadsAsTheDefaultPrinter)
{
    avaa({{QStringLiteral("Tili"), 1, QString()}});
    // This caption is not a printer's name. It is resolved to the system's default printer, while
    // other captions are taken as they are.
    c(QStringLiteral("Kirjoitin")).setCaption(QStringLiteral("Oletuskirjoitin"));
    EXPECT_EQ(d().ValittuKirjoitin(), QStringLiteral("Laser"));
    c(QStringLiteral("Kirjoitin")).setCaption(QStringLiteral("Tarrat"));
    EXPECT_EQ(d().ValittuKirjoitin(), QStringLiteral("Tarrat"));
    // With the first output choice the printer doesn't matter and its button is off. The second
    // choice turns it on.
    d().onClick(c(QStringLiteral("Tulostusvalinta"), 0));
    EXPECT_FALSE(c(QStringLiteral("Kirjoitin")).Enabled());
    d().onClick(c(QStringLiteral("Tulostusvalinta"), 1));
    EXPECT_TRUE(c(QStringLiteral("Kirjoitin")).Enabled());
}

TEST_F(SelectionDialogTest, SteppersOrderAndScrollingOfTheRows)
{
    avaa({{QStringLiteral("Tili"), 1, QString()}});
    // As the bar rests at 10, a value of 9 is a step up: one copy becomes two.
    c(QStringLiteral("ScrollausBar"), 0).setValue(9);
    EXPECT_EQ(c(QStringLiteral("Tarralkm")).Text(), QStringLiteral("2"));
    c(QStringLiteral("ArvopvmKenttä")).setText(QStringLiteral("310111"));
    // A day after 31 January is 1 February, so the step has to count in the calendar and not in
    // the digits.
    c(QStringLiteral("PvmScroll"), 0).setValue(9);
    EXPECT_EQ(c(QStringLiteral("ArvopvmKenttä")).Text(), QStringLiteral("010211"));

    ui::Control& järjestys = c(QStringLiteral("Tulostusjärjestys"));
    järjestys.AddItem(QStringLiteral("Oletus"));
    järjestys.AddItem(QStringLiteral("Nimi,Tilinumero"));
    järjestys.setListIndex(1);
    EXPECT_EQ(c(QStringLiteral("TuljärjestysKenttä")).Caption(), QStringLiteral("Nimi,Tilinumero"));

    c(QStringLiteral("VScroll1")).setRange(0, 3000);
    c(QStringLiteral("VScroll1")).setValue(450);
    // The rows sit on a picture that moves up by the scrolled amount, hence the negative top.
    EXPECT_EQ(c(QStringLiteral("Picture1")).Top(), -450);
}

TEST_F(SelectionDialogTest, ACancelledSheetChoiceTakesTheDefaultSheet)
{
    avaa({{QStringLiteral("Nimi"), 0, QString()}});
    QStringList kysytyt;
    // The empty result stands for a cancelled choice. The lambda holds a reference to a local
    // list, so it must not be called after the test; TearDown clears the pointer.
    FileValitse = [&kysytyt](const QString& kuvio, const QString& otsikko, const QString& esivalinta, const QString&) {
        kysytyt << kuvio + u'|' + otsikko + u'|' + esivalinta;
        return QString();
    };
    // Stands in for reading a sheet file, which can name the printer that the labels go to.
    TarraArkkiLue = [] { TarraKirjoitin = QStringLiteral("Tarrat"); };
    TarraArkkiTiedosto = QStringLiteral("OMA.TRA");
    d().onClick(c(QStringLiteral("TarraArkki")));
    EXPECT_EQ(kysytyt, QStringList{QStringLiteral("*.TRA|Mille tarra-arkille tulostetaan|OMA.TRA")});
    // The cancel doesn't keep the earlier OMA.TRA: the default sheet takes its place and is read,
    // so the printer caption changes too.
    EXPECT_EQ(TarraArkkiTiedosto, QStringLiteral("TARARKKI.TRA"));
    EXPECT_EQ(c(QStringLiteral("TarraArkki")).Caption(), QStringLiteral("TARARKKI.TRA"));
    EXPECT_EQ(c(QStringLiteral("Kirjoitin")).Caption(), QStringLiteral("Tarrat"));
}

TEST_F(SelectionDialogTest, DateShortcutsFillBothBoxesAndMarkTheRow)
{
    avaa({{QStringLiteral("Pvm"), 3, QString()}});
    // January runs from the 1st to the 31st. The command writes the boxes, the stored values and
    // the flags of both ends, so Ok can follow at once.
    komento(QStringLiteral("Tämä kk"), 0);
    EXPECT_EQ(c(QStringLiteral("TulMista"), 0).Text(), QStringLiteral("010111"));
    EXPECT_EQ(c(QStringLiteral("TulMihin"), 0).Text(), QStringLiteral("310111"));
    EXPECT_EQ(RajausArvo1[0], QStringLiteral("010111"));
    EXPECT_EQ(RajausArvo2[0], QStringLiteral("310111"));
    EXPECT_EQ(RajausLippu1[0], -1);
    EXPECT_EQ(RajausLippu2[0], -1);
    EXPECT_EQ(PopupValittu, 0);

    // The month before 15 March 2012 is a February in a leap year, so its last day is the 29th.
    RajausTänään = [] { return QDate(2012, 3, 15); };
    komento(QStringLiteral("Viime kk"), 0);
    EXPECT_EQ(RajausArvo1[0], QStringLiteral("010212"));
    EXPECT_EQ(RajausArvo2[0], QStringLiteral("290212"));

    ui::Control& kenttä = c(QStringLiteral("TulMista"), 0);
    // The box is emptied first because this command types into it, and the old digits would
    // otherwise mix with the new ones.
    kenttä.setText(QString());
    komento(QStringLiteral("Kuukauden vika pvm"), 0);
    // The characters arrive as key events, so the loop runs the event queue until all six are
    // there. The limit of 20 rounds keeps a failure from hanging the test.
    for (int i = 0; i < 20 && kenttä.Text().size() < 6; ++i) {
        QApplication::processEvents();
    }
    EXPECT_EQ(kenttä.Text(), QStringLiteral("310312")) << "typed through the key pipeline";
}

TEST_F(SelectionDialogTest, RightClickOffersTheRowCommandsAndF8EditsTheValueList)
{
    avaa({{QStringLiteral("Tili"), 1, QString()}, {QStringLiteral("Pvm"), 3, QString()}});
    ValikkoValitsee valikko;
    // The menu picks this item by its text, and the row's date command then runs from the mouse
    // event itself.
    valikko.valittava = QStringLiteral("Tämä vuosi");
    PopupIsäntäAseta(&valikko);
    HiiriTapahtumaOhita = -1;  // no company is open in this test
    d().onMouseDown(c(QStringLiteral("TulMista"), 1), 2, 0, 0, 0);
    // The menu object is a local one, so it is taken out of use before it can go out of scope.
    PopupIsäntäAseta(nullptr);
    EXPECT_TRUE(valikko.näytetyt.contains(QStringLiteral("Kuukauden vika pvm")));
    // The year of the fixed date gives 1 January to 31 December 2011.
    EXPECT_EQ(RajausArvo1[1], QStringLiteral("010111"));
    EXPECT_EQ(RajausArvo2[1], QStringLiteral("311211"));

    c(QStringLiteral("TulMista"), 0).SetFocus();
    // The answer has to be waiting before the key is pressed, since F8 opens the question inside
    // the key handler.
    vastaa(QStringLiteral("7,8"));
    // 119 is the Windows key code of F8.
    int16_t näppäin = 119;
    int16_t vaihto = 0;
    d().onKeyDown(c(QStringLiteral("TulMista"), 0), näppäin, vaihto);
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[0]), QStringLiteral("7,8"));
}

TEST_F(SelectionDialogTest, RowCommandsDependOnTheRowAndItsValueList)
{
    // The file is named after the field without its table: Tilit.Tilinumero leads to
    // Tilinumero.Arv. The empty line at its end must not become a value.
    kirjoita(kansio.filePath(QStringLiteral("Tilinumero.Arv")), "101\r\n102\r\n\r\n");
    avaa({{QStringLiteral("Tili"), 1, QStringLiteral("Tietokantakenttä=\"Tilit.Tilinumero\"")},
          {QStringLiteral("Pvm"), 3, QStringLiteral("Tietokantakenttä=\"Vienti.Pvm\"")},
          {QStringLiteral("Nimi"), 0, QStringLiteral("Rajauskenttä=1;Tietokantakenttä=\"Tilit.Tilinumero\"")},
          {QStringLiteral("Kysymys"), 2, QString()}});
    // Reading is offered because the row's field has a value file in the current folder.
    EXPECT_EQ(TulRajausform::RivinKomennot(0),
              QStringLiteral("/Lue tulostusrajausarvot tiedostosta Tilinumero.Arv/Muuta rajausarvolistaa"));
    EXPECT_EQ(TulRajausform::RivinKomennot(1),
              QStringLiteral("Tämä pvm/Tämä kk/Tämä vuosi/Viime kk/Viime vuosi/Kuukauden eka pvm/Kuukauden vika pvm"));
    // The same field as in the first row, but Rajauskenttä=1 leaves this row without commands.
    EXPECT_EQ(TulRajausform::RivinKomennot(2), QString());
    EXPECT_EQ(TulRajausform::RivinKomennot(3), QStringLiteral("/Muuta rajausarvolistaa"));

    komento(QStringLiteral("Lue tulostusrajausarvot tiedostosta Tilinumero.Arv"), 0);
    // The values are joined with commas into one quoted option that is added after a semicolon.
    // The option that was there stays as it was.
    EXPECT_EQ(RajausMääritys[0], QStringLiteral("Tietokantakenttä=\"Tilit.Tilinumero\";Rajausarvot=\"101,102\""));
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[0]), QStringLiteral("101,102"));
    // Once the row has a list, showing and removing it take the place of reading it from the file.
    EXPECT_EQ(TulRajausform::RivinKomennot(0), QStringLiteral("/Näytä rajausarvot/Poista rajausarvot/Muuta rajausarvolistaa"));
    komento(QStringLiteral("Näytä rajausarvot"), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Rajausarvot= 101,102"));

    // Line breaks and commas both separate values, and spaces around them are dropped.
    vastaa(QStringLiteral("201\r\n202, 203"));
    komento(QStringLiteral("Muuta rajausarvolistaa"), 0);
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[0]), QStringLiteral("201,202,203"));
    // The text splits at the comma into 204, which would do, and a second part that is no number.
    // One bad value refuses the whole edit, so 204 isn't taken either and the old list stays.
    vastaa(QStringLiteral("204,0) or (1=1"));
    komento(QStringLiteral("Muuta rajausarvolistaa"), 0);
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[0]), QStringLiteral("201,202,203"));
    EXPECT_EQ(huomautus(), QStringLiteral("Rajausarvo ei kelpaa: 0) or (1=1"));
    vastaa(std::nullopt);
    komento(QStringLiteral("Muuta rajausarvolistaa"), 0);
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[0]), QStringLiteral("201,202,203"));
    // An empty text accepted with Ok keeps the option with an empty value, whereas Peruutus above
    // left the list alone.
    vastaa(QString());
    komento(QStringLiteral("Muuta rajausarvolistaa"), 0);
    EXPECT_TRUE(RajausMääritys[0].endsWith(QStringLiteral(";Rajausarvot=\"\"")));
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[0]), QString());

    // Removing takes away the option together with its semicolon, so the definition is again what
    // the row started with.
    komento(QStringLiteral("Poista rajausarvot"), 0);
    EXPECT_EQ(RajausMääritys[0], QStringLiteral("Tietokantakenttä=\"Tilit.Tilinumero\""));
}

TEST_F(SelectionDialogTest, TheListDefinitionIsShownAndEditedWithCopiesKept)
{
    kirjoita(kansio.filePath(QStringLiteral("Tilit.Lis")), "OTSIKKO=Tilit\r\n");
    QString nimi = QStringLiteral("Tilit.Lis");
    // With "{Aseta}" the call puts the name into the parameter text, which is where the dialog
    // later finds the list definition it should show.
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Nimi"), nimi, TulostusTiedostoParametrit,
                       QStringLiteral("{Aseta}"));
    avaa({{QStringLiteral("Tili"), 1, QString()}});
    PopupKomento = QStringLiteral("Näytä listamääritys");
    d().PopupToimintoSuorita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Listamääritystiedosto: Tilit.Lis\r\nOTSIKKO=Tilit\r\n"));

    vastaa(QStringLiteral("OTSIKKO=Uusi\r\n"));
    PopupKomento = QStringLiteral("Muuta listamääritystä");
    d().PopupToimintoSuorita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettiin listamääritystiedosto: Tilit.Lis\r\n"
                                            "Uutta määritystä käytetään seuraavalla tulostuskerralla"));
    // One save leaves three files: the new text under the old name, the text just replaced as
    // .Bak, and a copy of the first one in PerusLom.
    EXPECT_EQ(lue(kansio.filePath(QStringLiteral("Tilit.Lis"))), QByteArray("OTSIKKO=Uusi\r\n"));
    EXPECT_EQ(lue(kansio.filePath(QStringLiteral("Tilit.Bak"))), QByteArray("OTSIKKO=Tilit\r\n"));
    EXPECT_EQ(lue(kansio.filePath(QStringLiteral("PerusLom/Tilit.Lis"))), QByteArray("OTSIKKO=Tilit\r\n"));

    vastaa(QStringLiteral("OTSIKKO=Kolmas\r\n"));
    // The repeated calls here rely on PopupKomento still holding the edit command.
    d().PopupToimintoSuorita();
    EXPECT_EQ(lue(kansio.filePath(QStringLiteral("PerusLom/Tilit.Lis"))), QByteArray("OTSIKKO=Tilit\r\n"))
        << "the first copy stays";
    // Read just before the cancelled edit, so the comparison doesn't depend on what the saves
    // before it wrote.
    const QByteArray ennen = lue(kansio.filePath(QStringLiteral("Tilit.Lis")));
    vastaa(std::nullopt);
    d().PopupToimintoSuorita();
    EXPECT_EQ(lue(kansio.filePath(QStringLiteral("Tilit.Lis"))), ennen);
}

TEST_F(SelectionDialogTest, AFailedSaveOfTheListDefinitionShowsTheEditsAgain)
{
    const QString polku = kansio.filePath(QStringLiteral("Tilit.Lis"));
    kirjoita(polku, "OTSIKKO=Tilit\r\n");
    // Without write permission the definition can be read and edited, but saving it fails.
    ASSERT_TRUE(QFile::setPermissions(polku, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QString nimi = QStringLiteral("Tilit.Lis");
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Nimi"), nimi, TulostusTiedostoParametrit,
                       QStringLiteral("{Aseta}"));
    avaa({{QStringLiteral("Tili"), 1, QString()}});
    vastaa(QStringLiteral("OTSIKKO=Uusi\r\n"));
    QString uudelleen;
    // A second action is queued for the box that comes back after the failed save. It takes down
    // the text in it and then cancels, which ends the round of asking.
    ui.modalActions.push_back([&uudelleen](QWidget&) {
        ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
        uudelleen = ruutu->control(QStringLiteral("KysymysRuutuMultiline"))->Text();
        ruutu->control(QStringLiteral("Peruutus"))->Click();
    });
    PopupKomento = QStringLiteral("Muuta listamääritystä");
    d().PopupToimintoSuorita();

    // A text box may change the line ends, so they are made alike before the comparison.
    EXPECT_EQ(uudelleen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("OTSIKKO=Uusi\n"))
        << "the edits come back in the box";
    EXPECT_EQ(lue(polku), QByteArray("OTSIKKO=Tilit\r\n"));
    bool virheKerrottu = false;
    // Other messages may be shown as well, so the whole list is searched: no box may claim that
    // the file was saved, and at least one must tell of the error.
    for (const auto& näytetty : ui.shown) {
        EXPECT_FALSE(näytetty.text.startsWith(QStringLiteral("Tallennettiin"))) << näytetty.text.toStdString();
        virheKerrottu |= näytetty.text.contains(QStringLiteral("Virhe tiedostoon tallennuksessa"));
    }
    EXPECT_TRUE(virheKerrottu);
}

TEST_F(SelectionDialogTest, ViewOpensTheBrowseWindowOnTheQueryWithTheSelections)
{
    QStringList avatut;
    // The opener only records its first argument, so no browse window appears and the query can be
    // read from the text.
    IkkunanAvaajaRekisteröi(SelausruudunAvaaja, [&avatut](const QStringList& argumentit) { avatut << argumentit.value(0); });
    TulostusKentät = QStringLiteral("Tilinumero, Nimi");
    TulostusKenttäLkm = 2;
    TulostusTaulu = QStringLiteral("Tilit");
    avaa({{QStringLiteral("Tili"), 1, QStringLiteral("Tietokantakenttä=\"Tilinumero\"")},
          {QStringLiteral("Nimi"), 0, QStringLiteral("Tietokantakenttä=\"Nimi\"")}});
    // Only the second row gets a value, so the filter must name Nimi and leave Tilinumero out.
    syötä(c(QStringLiteral("TulMista"), 1), QStringLiteral("O'Brien"));
    c(QStringLiteral("Nakyma")).Click();
    ASSERT_EQ(avatut.size(), 1);
    QString suodatin;
    QString varasto = avatut[0];
    // With "{Arvo}" the same call works the other way and reads the named value from the text into
    // suodatin.
    ParametriKäsittele(QStringLiteral("Selruutu"), QStringLiteral("Filtteri"), suodatin, varasto, QStringLiteral("{Arvo}"));
    // A from-value alone gives a lower limit, and the apostrophe stays doubled inside the quotes.
    EXPECT_EQ(suodatin, QStringLiteral("Nimi>='O''Brien'"));
    EXPECT_EQ(RajausruudunTila, 1);
    EXPECT_TRUE(d().Visible());
    // The opener refers to the local list avatut, so it is removed before that list goes out of
    // scope. The print fields below are cleared here because TearDown doesn't touch them.
    IkkunanAvaajaRekisteröi(SelausruudunAvaaja, nullptr);
    TulostusKentät.clear();
    TulostusTaulu.clear();
    TulostusKenttäLkm = 0;
}

}  // namespace zelvo::test
