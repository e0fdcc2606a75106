// The general dialog on its own window: the rows the builder places, the size the dialog takes,
// what Ok and Peruuta mean, and the checks and helpers of its input fields.

#include "Kehys.h"

#include "core/fokus.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"
#include "forms/tiedostonimidialogi.h"
#include "forms/yleisdialogi.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeySender.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zelvo;

namespace {

// Places in twips land on whole pixels of 15 twips.
constexpr int Pikseli = 15;

// Fixture for the dialog tests. A test builds rows with YleisruutuAlusta and rivi, then shows the
// dialog through näytä, or lets ValintaKysy build and show it. The dialog and its row tables are
// global state, so SetUp clears what an earlier test may have left behind.
class Yleisdialogi : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        // The dialog keeps its place in the program folder: a folder of the test's own.
        aiempi = QDir::currentPath();
        // The current directory is process-wide. It is changed before the dialogs are installed,
        // and the old one is kept for TearDown.
        QDir::setCurrent(kansio.path());
        YleisdialogiAsenna();
        TiedostonimiDialogiAsenna();
        YleisruutuKäynnissä = 0;
        KylläEiVastaus = 0;
        YleisruutuOtsikko = "Yleinen";
        ui.clock = 40000;  // the focus guard measures on the clock
        RunkoTila::FokusAjat.fill(0);
        ViestiToistoEsto = 0;
        SelausKäynnissä = 0;
    }
    // The window places are closed while the test folder is still current. The current directory
    // then moves out of the folder before `kansio`, destroyed with the fixture, removes it.
    void TearDown() override
    {
        Kehys::TearDown();
        IkkunapaikatSulje();
        QDir::setCurrent(aiempi);
    }

    // Looked up by name at each call, so no reference outlives an Unload. Tests that unload and
    // rebuild the dialog rely on this.
    static ui::Form& dialogi() { return *ui::forms().instance(YleisFormNimi); }
    // The pointer is dereferenced unchecked, so the name must exist, and for a control array the
    // index too. Array indexes start at 0.
    static ui::Control& osa(const QString& nimi, int indeksi = ui::NoIndex) { return *dialogi().control(nimi, indeksi); }

    // A row added with its arguments; the next line comes back.
    static int16_t rivi(int16_t laji, int16_t line, int16_t sarake, int16_t leveys, QString arvo, QString kuvaus,
                        const QString& kehote = QString())
    {
        // The builder moves `line` on past the row. `line` is a copy here, so callers can pass
        // plain numbers and chain rows through the return value.
        YleisruutuRiviLisää(laji, line, sarake, leveys, 0, arvo, kuvaus, kehote);
        return line;
    }

    // Shows the built dialog modally; `toimi` is what the user does in it, with the dialog active.
    void näytä(std::function<void()> toimi)
    {
        // The action must be queued before Show, which does not return until the dialog has
        // closed. That also keeps locals captured by reference in `toimi` alive while it runs.
        ui.modalActions.push_back([toimi](QWidget& ikkuna) {
            QApplication::setActiveWindow(&ikkuna);
            (void)QTest::qWaitForWindowActive(&ikkuna, 1000);
            // Pending activation and focus events are handled first, so that `toimi` starts with
            // the focus settled. The result of the wait above is ignored: without activation the
            // action still runs.
            QApplication::processEvents();
            toimi();
        });
        // YleisruutuAlusta leaves this flag at 1, as the first test checks, so it is cleared
        // before the dialog is shown.
        DialogiAuki = 0;
        dialogi().Show(true);
    }

    static bool näkyvissä() { return dialogi().Visible(); }

    QTemporaryDir kansio;
    QString aiempi;
};

TEST_F(Yleisdialogi, IsTheRegisteredWindow)
{
    YleisruutuAlusta();
    EXPECT_NE(dynamic_cast<YleisForm*>(&dialogi()), nullptr);
    EXPECT_EQ(osa("Peruutus").Caption(), "&Peruuta");
    EXPECT_EQ(DialogiAuki, 1);
    // A dialog without rows is 50 characters wide, rounded down to whole twips.
    EXPECT_EQ(dialogi().Width(), int32_t(std::floor(50 * YleisruutuMerkinLeveys[0])));
}

TEST_F(Yleisdialogi, RowKindsTheirControlsAndTheLinesTheyTake)
{
    YleisruutuAlusta();
    const double merkki = YleisruutuMerkinLeveys[0];
    const auto riviltä = [](int line) { return int32_t(std::floor(1.3 * line * YleisruutuRivinKorkeus)); };

    // Kind 3 without a description: a file-name field of type 7, 30 characters.
    int16_t line = rivi(RiviTekstisyöttö, 1, 20, 0, "  C:\\X.TXT", QString(), "Tiedosto");
    EXPECT_EQ(line, 2);
    // The tag packs the field type and the length as one character each. The row tables count from
    // 1 while control arrays count from 0, so entry 1 here belongs to Syottokentta 0.
    EXPECT_EQ(KysymysKenttäTag[1], QString(QChar(7)) + QChar(30));
    ui::Control& tiedosto = osa("Syottokentta", 0);
    EXPECT_EQ(tiedosto.Text(), "C:\\X.TXT");  // a typed field loses its leading blanks
    // The box is one character wider than the 30 characters it takes.
    EXPECT_NEAR(tiedosto.Width(), int32_t(std::floor(31 * merkki)), Pikseli);
    EXPECT_NEAR(tiedosto.Left(), int32_t(std::floor(20 * merkki)), Pikseli);
    EXPECT_NEAR(tiedosto.Top(), riviltä(1), Pikseli);
    // The control's Tag holds the 1-based row number as text with a leading blank, so a tag
    // compared without the blank would not match.
    EXPECT_EQ(tiedosto.Tag, " 1");
    EXPECT_EQ(osa("TekstiKentta", 1).Caption(), "Tiedosto");
    EXPECT_FALSE(osa("ScrollausBar", 0).Visible());

    // Kind 6 without a description: a date field with its spin button.
    line = rivi(RiviPäivämäärä, line, 20, 0, "010125", QString());
    EXPECT_EQ(KysymysKenttäTag[2], QString(QChar(3)) + QChar(6));
    EXPECT_TRUE(osa("ScrollausBar", 1).Visible());
    // The spin button touches the right edge of its field, with no gap.
    EXPECT_EQ(osa("ScrollausBar", 1).Left(), osa("Syottokentta", 1).Left() + osa("Syottokentta", 1).Width());
    EXPECT_EQ(osa("ScrollausBar", 1).Tag, " 2");

    // Kind 2: the number of options, the preselected one, the captions.
    line = rivi(RiviValintaryhmä, line, 1, 0, QString(), QString(QChar(2)) + QChar(2) + "Eka\r\nToka", "Kumpi?");
    EXPECT_EQ(line, 5);
    EXPECT_EQ(osa("ValintaRaamitTeksti", 0).Caption(), "Kumpi?");
    EXPECT_EQ(osa("ValintaNappi", 1).Caption(), "Toka");
    EXPECT_NE(osa("ValintaNappi", 1).Value(), 0);
    EXPECT_EQ(osa("ValintaNappi", 0).Value(), 0);
    // The options stand side by side, 300 twips apart.
    EXPECT_EQ(osa("ValintaNappi", 1).Left(), osa("ValintaNappi", 0).Left() + osa("ValintaNappi", 0).Width() + 300);

    // Kind 4: "Kyllä" for the value 1; three lines.
    line = rivi(RiviKylläEi, line, 2, 0, "1", "ei tyhjä", "Tulostetaanko?");
    EXPECT_EQ(line, 8);
    EXPECT_NE(osa("RaamiKylla", 0).Value(), 0);
    EXPECT_EQ(osa("Raamiteksti", 0).Caption(), "Tulostetaanko?");
    EXPECT_NEAR(osa("Raamit", 0).Top(), riviltä(5), Pikseli);
    // The frame begins one character left of the column given: column 2 puts it at one character
    // width, unlike an input field, which starts at its column.
    EXPECT_NEAR(osa("Raamit", 0).Left(), int32_t(std::floor(1 * merkki)), Pikseli);

    // Kind 5: the description's lines, the first selected.
    line = rivi(RiviYhdistelmä, line, 2, 10, QString(), "A\r\nB\r\nC");
    EXPECT_EQ(line, 11);
    EXPECT_EQ(osa("YleisFormComboBox", 0).ListCount(), 3);
    EXPECT_EQ(osa("YleisFormComboBox", 0).ListIndex(), 0);

    // Kind 7: the value's lines, KylläEiVastaus selected; six lines.
    KylläEiVastaus = 1;
    line = rivi(RiviLista, line, 2, 0, "yksi\r\nkaksi", QString());
    EXPECT_EQ(line, 17);
    EXPECT_EQ(osa("ListaBox", 0).ListIndex(), 1);

    // Kind 8 takes no line; kind 9 two.
    line = rivi(RiviTeksti, line, 2, 10, "Huom", QString());
    EXPECT_EQ(line, 17);
    EXPECT_EQ(osa("TekstiKentta", 1).Caption(), "Huom");
    line = rivi(RiviKomento, line, 2, 8, "Nappi", QString());
    EXPECT_EQ(line, 19);
    EXPECT_EQ(osa("Komentonappain", 0).Caption(), "Nappi");
    EXPECT_EQ(osa("Komentonappain", 0).Height(), 2 * YleisruutuRivinKorkeus);

    // The line count equals the last line returned.
    EXPECT_EQ(YleisruutuRivejä, 19);
    EXPECT_EQ(YleisruutuKenttäTyypit[1], RiviTekstisyöttö);
    EXPECT_EQ(YleisruutuKenttäTyypit[2], RiviPäivämäärä);
    EXPECT_EQ(YleisruutuKenttäTyypit[3], RiviValintaryhmä);
    // Rows are numbered in the order they were added, whatever lines they take. The text row took
    // no line but is still row 7, which makes the command button row 8.
    EXPECT_EQ(YleisruutuKenttäTyypit[8], RiviKomento);
}

TEST_F(Yleisdialogi, TheDialogTakesTheHeightOfItsRowsWithTheButtonsAboveTheNoticeLine)
{
    YleisruutuAlusta();
    rivi(RiviSyöttö, 1, 10, 5, QString(), QString(QChar(0)) + QChar(5));
    int32_t korkeus = 0;
    int32_t huomautus = 0;
    int32_t peruutus = 0;
    int32_t ok = 0;
    int32_t okKorkeus = 0;
    // The places are read while the dialog is open and kept in locals, and the checks run after Ok
    // has closed it.
    näytä([&] {
        korkeus = dialogi().Height();
        huomautus = osa("HuomautusTeksti").Top();
        peruutus = osa("Peruutus").Top() + osa("Peruutus").Height();
        ok = osa("Ok").Top();
        okKorkeus = osa("Ok").Height();
        osa("Ok").Click();
    });
    // The height comes to 8 lines of 1.3 row heights, 10.4 row heights, for a dialog with a single
    // row.
    EXPECT_NEAR(korkeus, int32_t(std::floor((2 + 6) * YleisruutuRivinKorkeus * 1.3)), Pikseli);
    // The bottom is stacked upwards: the notice line starts 700 twips above the dialog's lower
    // edge, the buttons end 100 above the notice, and Ok and Peruutus share the same bottom edge.
    EXPECT_NEAR(huomautus, korkeus - 700, Pikseli);
    EXPECT_NEAR(peruutus, huomautus - 100, Pikseli);
    EXPECT_NEAR(ok + okKorkeus, peruutus, Pikseli);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(dialogi().Caption(), "Yleinen");
}

TEST_F(Yleisdialogi, ADialogPastTheScreenMovesInAndARowWiderThanTheScreenMakesItScreenWide)
{
    YleisruutuAlusta();
    rivi(RiviSyöttö, 1, 5, 250, QString(), QString(QChar(0)) + QChar(250));
    // The scripted screen is 1024 pixels wide, 15360 twips. A field of 250 characters needs more
    // than that, so the width stops at the screen's.
    EXPECT_EQ(dialogi().Width(), 1024 * 15);
    QPoint paikka;
    näytä([&] {
        // At 2000 twips from the left a dialog 15360 wide runs past the right edge. The handler is
        // called directly, so the correction does not depend on a real activation event.
        dialogi().Move(2000, 11000);
        dialogi().onActivate();
        paikka = QPoint(dialogi().Left(), dialogi().Top());
        osa("Ok").Click();
    });
    EXPECT_NEAR(paikka.x(), 500, Pikseli);
    EXPECT_NEAR(paikka.y(), 500, Pikseli);
}

TEST_F(Yleisdialogi, OneOfNChoice)
{
    bool toinenEsivalittu = false;
    // ValintaKysy builds and shows the dialog itself, so the action is queued directly instead of
    // through näytä.
    ui.modalActions.push_back([&](QWidget&) {
        toinenEsivalittu = osa("ValintaNappi", 1).Value() != 0 && osa("ValintaNappi", 0).Value() == 0;
        EXPECT_EQ(osa("ValintaNappi", 2).Caption(), "Kolmas");
        osa("ValintaNappi", 2).setValue(-1);
        osa("Ok").Click();
    });
    int16_t valinta = 2;
    // `valinta` goes in as the preselected option and comes back as the chosen one, both counted
    // from 1: 2 turns on button 1, and choosing button 2 returns 3.
    ValintaKysy("Valitse:", 3, valinta, {"Eka", "Toka", "Kolmas"});
    EXPECT_TRUE(toinenEsivalittu);
    EXPECT_EQ(valinta, 3);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(ui::forms().loadedForm(YleisFormNimi), nullptr);  // unloaded afterwards
}

TEST_F(Yleisdialogi, PeruutaClosesAtOnceUntilSomethingIsTypedThenAsksFirst)
{
    int16_t valinta = 1;
    ui.modalActions.push_back([](QWidget&) { osa("Peruutus").Click(); });
    ValintaKysy("Valitse:", 2, valinta, {"A", "B"});
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_TRUE(ui.shown.isEmpty());

    YleisruutuAlusta();
    rivi(RiviSyöttö, 1, 10, 8, QString(), QString(QChar(0)) + QChar(8));
    bool aukiEnsimmäisenJälkeen = false;
    // Two scripted replies, used in order: No must leave the dialog open after the first Peruutus,
    // and Yes must let the second one close it.
    ui.answers = {ui::MessageResult::No, ui::MessageResult::Yes};
    näytä([&] {
        osa("Syottokentta", 0).SetFocus();
        ui::sendKeys("abc");
        QApplication::processEvents();
        osa("Peruutus").Click();  // No: stays
        aukiEnsimmäisenJälkeen = näkyvissä();
        osa("Peruutus").Click();  // Yes: closes
    });
    EXPECT_TRUE(aukiEnsimmäisenJälkeen);
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(ui.shown[0].text, "Jos palataan taaksepäin, niin tietoja\r\nei tallenneta. Palataanko?");
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    EXPECT_EQ(KysymysPeruttu, 1);
    // The cancelled dialog is closed but still loaded, so the typed text can be read until the
    // Unload below.
    EXPECT_EQ(osa("Syottokentta", 0).Text(), "abc");
    dialogi().Unload();

    // With one choice only, Peruuta closes without asking; a frame close is a cancel too.
    YleisruutuAlusta();
    rivi(RiviSyöttö, 1, 10, 8, QString(), QString(QChar(0)) + QChar(8));
    YleisruutuYksiValinta = -1;
    YleisruutuKäynnissä = 1;
    näytä([] { osa("Peruutus").Click(); });
    // The list of shown messages has not been emptied since the two questions above, so a further
    // question would make it 3.
    EXPECT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(KysymysPeruttu, 1);
    dialogi().Unload();

    YleisruutuAlusta();
    // The flag is still 1 from the part above. Without this reset the last check would pass even
    // if closing from the frame left it untouched.
    KysymysPeruttu = 0;
    // The action clicks nothing, so the dialog is closed from its frame.
    näytä([] {});
    EXPECT_EQ(KysymysPeruttu, 1);
}

TEST_F(Yleisdialogi, ACancelledFileChoiceLeavesTheDialogOpen)
{
    YleisruutuAlusta();
    rivi(RiviTekstisyöttö, 1, 10, 0, "vanha.txt", QString());
    bool auki = false;
    näytä([&] {
        // Queued inside the outer action, just before the double click, because the file dialog
        // opens modally on top and the click does not return until it has been answered.
        ui.modalActions.push_back([](QWidget&) {
            ui::forms().instance(TiedostonimiDialogiNimi)->control("Peruutus")->Click();
        });
        QWidget* kenttä = osa("Syottokentta", 0).widget();
        QTest::mouseDClick(kenttä, Qt::LeftButton, Qt::NoModifier, kenttä->rect().center());
        QApplication::processEvents();
        auki = näkyvissä();
        // Peruutus was pressed in the inner dialog only, so its cancel must not show up as a
        // cancel of the general dialog.
        EXPECT_EQ(KysymysPeruttu, 0);
        osa("Ok").Click();
    });
    EXPECT_TRUE(ui.modalsRun.contains(TiedostonimiDialogiNimi));
    EXPECT_TRUE(auki);
    EXPECT_EQ(KysymysPeruttu, 0);
    // Only the end is compared, without regard to case, so a folder in front of the name is
    // accepted.
    EXPECT_TRUE(osa("Syottokentta", 0).Text().endsWith("vanha.txt", Qt::CaseInsensitive));
}

TEST_F(Yleisdialogi, ADateFieldWithoutTheZeroDateKeepsTheFocusAndTypedKeysAreFiltered)
{
    YleisruutuAlusta();
    // The third character of the description, 1, forbids the zero date. The third row leaves it
    // out and so accepts an empty date.
    rivi(RiviPäivämäärä, 1, 10, 0, QString(), QString(QChar(3)) + QChar(6) + QChar(1), "Pvm");
    rivi(RiviSyöttö, 2, 10, 5, QString(), QString(QChar(0)) + QChar(5));
    rivi(RiviPäivämäärä, 3, 10, 0, QString(), QString(QChar(3)) + QChar(6), "Sallii nollan");
    bool pidetty = false;
    bool nollaPäästetty = false;
    QString kirjoitettu;
    QString huomautus;
    näytä([&] {
        ui::Control& pvm = osa("Syottokentta", 0);
        pvm.SetFocus();
        ui::sendKeys("ab12");
        QApplication::processEvents();
        kirjoitettu = pvm.Text();
        // The field is emptied directly rather than by keys, and the move to the next field must
        // then bring the focus back with a notice.
        pvm.setText(QString());
        osa("Syottokentta", 1).SetFocus();
        QApplication::processEvents();
        pidetty = pvm.widget()->hasFocus();
        huomautus = osa("HuomautusTeksti").Caption();
        // The same empty date where the zero date is allowed lets the focus go.
        pvm.setText("010125");
        // The first field now holds a valid date and can release the focus. The clock is moved on
        // by hand before the next focus changes, so they do not share a time with the refused one.
        ui.clock += 5;
        osa("Syottokentta", 2).SetFocus();
        QApplication::processEvents();
        osa("Syottokentta", 1).SetFocus();
        QApplication::processEvents();
        nollaPäästetty = osa("Syottokentta", 1).widget()->hasFocus();
        osa("Ok").Click();
    });
    EXPECT_EQ(kirjoitettu, "12");  // a date takes digits only
    EXPECT_TRUE(pidetty);
    EXPECT_FALSE(huomautus.isEmpty());
    EXPECT_TRUE(nollaPäästetty);
}

TEST_F(Yleisdialogi, SpinButtonsStepADateByADayAndANumberWithinItsRange)
{
    YleisruutuAlusta();
    rivi(RiviPäivämäärä, 1, 10, 0, "310125", QString());
    // After the type 2 and the length 3 come the limits of the range, 1 and 12, packed with MKD.
    rivi(RiviSyöttö, 2, 10, 3, "12", QString(QChar(2)) + QChar(3) + MKD(1) + MKD(12));
    QString päivä;
    QString ylös;
    QString alas;
    näytä([&] {
        // The bar rests at 10, so 9 is a step up and 11 a step down. One day up from 310125
        // crosses the month end and gives 010225.
        osa("ScrollausBar", 0).setValue(9);
        päivä = osa("Syottokentta", 0).Text();
        osa("ScrollausBar", 1).setValue(9);  // at the maximum: stays
        ylös = osa("Syottokentta", 1).Text();
        osa("ScrollausBar", 1).setValue(11);
        alas = osa("Syottokentta", 1).Text();
        osa("Ok").Click();
    });
    EXPECT_EQ(päivä, "010225");
    EXPECT_EQ(ylös, "12");
    EXPECT_EQ(alas, "11");
    // The bar goes back to 10 after a step, which lets the next step in either direction register
    // as a change.
    EXPECT_EQ(osa("ScrollausBar", 0).Value(), 10);
}

}  // namespace

namespace {

TEST_F(Yleisdialogi, TheOneOfNChoiceAnsweredWithKeys)
{
    struct Tapaus {
        QList<int> näppäimet;
        int16_t valinta;
        int16_t peruttu;
    };
    // Each case starts from option 2 of 3. Down and Right go forward, Up and Left back, and the
    // ends are joined: two Ups go from 2 to 1 and round to 3. Escape cancels and must leave the
    // caller's 2 as it was.
    const Tapaus tapaukset[] = {
        {{Qt::Key_Return}, 2, 0},
        {{Qt::Key_Down, Qt::Key_Return}, 3, 0},
        {{Qt::Key_Right, Qt::Key_Return}, 3, 0},
        {{Qt::Key_Left, Qt::Key_Return}, 1, 0},
        {{Qt::Key_Up, Qt::Key_Return}, 1, 0},
        {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, 3, 0},
        {{Qt::Key_Escape}, 2, 1},
    };
    for (const Tapaus& t : tapaukset) {
        bool kysytty = false;
        ui.modalActions.push_back([&](QWidget& ikkuna) {
            // Keys need an active window with a focused control, so this repeats what näytä does
            // for dialogs the test shows itself.
            QApplication::setActiveWindow(&ikkuna);
            (void)QTest::qWaitForWindowActive(&ikkuna, 1000);
            QApplication::processEvents();
            for (int näppäin : t.näppäimet) {
                // The focus is asked for again before each key, because an arrow key can move it
                // to another button. The window itself takes the key if nothing has the focus.
                QWidget* kohde = QApplication::focusWidget() ? QApplication::focusWidget() : &ikkuna;
                QTest::keyClick(kohde, Qt::Key(näppäin));
                QApplication::processEvents();
            }
            kysytty = !ui.shown.isEmpty();
        });
        int16_t valinta = 2;
        ValintaKysy(QString::fromUtf8("Mistä maksetaan?"), 3, valinta,
                    {"Kassa", "Pankki", QString::fromUtf8("Säästötili")});
        EXPECT_EQ(valinta, t.valinta) << t.näppäimet.size();
        EXPECT_EQ(KysymysPeruttu, t.peruttu) << t.näppäimet.size();
        EXPECT_FALSE(kysytty) << "nothing was typed: no return question";
    }
}

}  // namespace

namespace {

// Real key events for every character, Finnish letters included.
void kirjoita(QWidget* kohde, const QString& teksti)
{
    // Qt's key codes for Latin letters equal their upper-case character codes, so "ä" is sent with
    // the key of "Ä". The character itself goes along as the text and keeps its case.
    for (QChar merkki : teksti)
        QTest::sendKeyEvent(QTest::Click, kohde, Qt::Key(merkki.toUpper().unicode()), merkki, Qt::NoModifier);
    QApplication::processEvents();
}

// The focused widget's object name, such as "Syottokentta(0)" with the array index in it, or an
// empty string when nothing has the focus.
QString kohdistettu()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

TEST_F(Yleisdialogi, TypedRowsTabOrderAndTheValuesReadBack)
{
    YleisruutuAlusta();
    rivi(RiviSyöttö, 1, 10, 8, QString(), QString(QChar(1)) + QChar(8), "Summa");
    rivi(RiviSyöttö, 2, 10, 5, QString(), QString(QChar(0)) + QChar(5) + QChar(0), "Nimi");
    rivi(RiviKylläEi, 3, 2, 0, "0", "x", "Tulostetaanko?");
    rivi(RiviYhdistelmä, 6, 2, 10, QString(), "A\r\nB");
    QStringList polku;
    näytä([&] {
        polku << kohdistettu();
        kirjoita(QApplication::focusWidget(), "-12.5");
        // Five Tab presses. The first lands on the second input field and types into it, and the
        // empty strings only move on, which with the starting field gives the six names in
        // `polku`.
        for (const QString& teksti : {QString::fromUtf8("äöÄÖxy"), QString(), QString(), QString(), QString()}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            polku << kohdistettu();
            if (!teksti.isEmpty())
                kirjoita(QApplication::focusWidget(), teksti);
            // The value "0" selected "Ei", so Tab enters the group there. Three Ups, an odd number
            // in a group of two, end on "Kyllä", and the focus is looked up each time because it
            // follows the selection.
            if (polku.last() == "RaamiEi(0)") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // to "Kyllä"
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // round to "Ei"
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // and "Kyllä" again
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    });
    EXPECT_EQ(polku, QStringList({"Syottokentta(0)", "Syottokentta(1)", "RaamiEi(0)", "YleisFormComboBox(0)",
                                  "Peruutus", "Ok"}));
    EXPECT_FALSE(näkyvissä());
    EXPECT_EQ(KysymysPeruttu, 0);
    // The point typed in the number field has become a decimal comma.
    EXPECT_EQ(osa("Syottokentta", 0).Text(), "-12,5");
    // Six characters were typed into a field of five, so the "y" is dropped.
    EXPECT_EQ(osa("Syottokentta", 1).Text(), QString::fromUtf8("äöÄÖx"));
    EXPECT_NE(osa("RaamiKylla", 0).Value(), 0);
    EXPECT_EQ(osa("RaamiEi", 0).Value(), 0);
    EXPECT_EQ(YleisruutuKäynnissä, 1);
}

}  // namespace
