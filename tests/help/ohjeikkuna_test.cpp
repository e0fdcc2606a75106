// Help by number: what a request shows by its mouse button, shift state and flags, the guide text
// before the help file, the tips of the day, and the errors that end a request.

#include "ohjeikkuna_kehys.h"

#include "core/tiedostot_numerot.h"
#include "core/valitysmuuttujat.h"
#include "forms/popupvalikko.h"
#include "help/ohjeform.h"
#include "help/ohjeikkuna.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "help/ohjemuutosform.h"
#include "help/ohjeperusform.h"
#include "help/ohjetiedostot.h"
#include "platform/ui/FormRegistry.h"

#include <QFile>
#include <QTextEdit>

namespace zelvo::test {

namespace {

// A right-click menu that chooses a position, or is dismissed (0).
class ValikkoValitsee : public PopupIsäntä {
public:
    int16_t kohta = 0;
    int näytetty = 0;
    bool näytä(const PopupValikko&, int16_t& valittu, int16_t&) override
    {
        ++näytetty;
        // With kohta at 0 the caller's value in valittu is left alone, which is how a dismissed
        // menu looks to the caller. The return value is true in both cases.
        if (kohta != 0)
            valittu = kohta;
        return true;
    }
};

// Number 10 has a different text in each of three files, so a test can tell from the wording which
// file a text came from. Numbers that a test leaves unwritten serve as the cases without help.
class OhjeNäyttö : public OhjeKehys {
protected:
    void SetUp() override
    {
        OhjeKehys::SetUp();
        // Every right click that opens a menu now reaches valikko, which counts it and answers at
        // once.
        PopupIsäntäAseta(&valikko);
        avaa();
        OhjetekstiKirjoita(OhjeikkunanTiedosto, 10, QStringLiteral("Tilin numero on #Bnelinumeroinen#b."));
        OhjetekstiKirjoita(OhjerivinTiedosto, 10, QStringLiteral("Kirjoita tilin numero"));
        OhjetekstiKirjoita(KeltaisenOhjeenTiedosto, 10, QStringLiteral("Tilinumero"));
    }
    // Goes through ikkuna(), which fetches the window from the registry and shows it again. A call
    // such as OhjeNäytä(ikkuna(), kenttä(), ...) therefore works in whichever order its arguments
    // are evaluated.
    ui::Control* kenttä() { return ikkuna().control(QStringLiteral("Teksti")); }
    QString huomautus() { return ikkuna().control(QStringLiteral("Huomautusteksti"))->Caption(); }
    // The count runs over the whole test, so a later request that opens no window is expected to
    // leave the earlier number.
    int ohjeikkunoita() const { return int(ui.modalsRun.count(OhjePerusFormNimi)); }
    // Records what the help window shows when it opens, then closes it.
    void ohjeikkunaKatsotaan()
    {
        // The action runs while the window is open, so it must be queued before the request that
        // opens it. The values are copied into the fixture because the checks come after the
        // window has closed.
        ui.modalActions.push_back([this](QWidget&) {
            OhjePerusForm& ikkuna = ui::forms().instance<OhjePerusForm>();
            näytettyRtf = ikkuna.näyttääRtf();
            rtfTeksti = ikkuna.control(QStringLiteral("RichTextBox1"))->widgetAs<QTextEdit>()->toPlainText();
            ikkuna.Hide();
        });
    }

    ValikkoValitsee valikko;
    bool näytettyRtf = false;
    QString rtfTeksti;
};

}  // namespace

TEST_F(OhjeNäyttö, AMouseMoveShowsTheNoticeAndTheLabelButNeverTheWindow)
{
    int16_t liput = 0;
    OhjeNäytä(ikkuna(), kenttä(), liput, 10, 0, 0);
    // The flags are passed in and out: 0 comes back as 7, and the click below is made with that 7.
    EXPECT_EQ(liput, 7);
    EXPECT_EQ(huomautus(), QStringLiteral("Kirjoita tilin numero"));
    EXPECT_EQ(ohjeForm().ohjeteksti(), QStringLiteral("Tilinumero"));
    EXPECT_GT(ohjeForm().ikkunanKorkeus(), 0);
    EXPECT_EQ(ohjeikkunoita(), 0);
    EXPECT_EQ(valikko.näytetty, 0);
    // Both marks must be back at zero, or the next request would be refused as one made while
    // another runs.
    EXPECT_EQ(OhjeNäytäKäynnissä, 0);
    EXPECT_EQ(OhjeNäytössä, 0);

    // A left click hides the label and shows nothing else.
    OhjeNäytä(ikkuna(), kenttä(), liput, 10, 1, 0);
    EXPECT_EQ(ohjeForm().ikkunanKorkeus(), 0);
    EXPECT_EQ(ohjeForm().Timer1Interval(), 0);
    EXPECT_EQ(ohjeikkunoita(), 0);
}

TEST_F(OhjeNäyttö, ARightClickWithCtrlShowsTheHelpWindowAndWithShiftTheEditor)
{
    // The last two arguments are the mouse button and the shift state: button 2 is the right one,
    // state 2 is Ctrl and 1 is Shift. Both states go past the menu.
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 10, 2, 2);
    EXPECT_EQ(ohjeikkunoita(), 1);
    EXPECT_EQ(valikko.näytetty, 0);
    EXPECT_EQ(OhjeNäytäTapa, 2);
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 10, 2, 1);
    EXPECT_EQ(ui.modalsRun.last(), OhjeMuutosFormNimi);
    // Still 1 from the first click: the editor opened instead of the help window, not after it.
    EXPECT_EQ(ohjeikkunoita(), 1);
}

TEST_F(OhjeNäyttö, TheGuideTextComesBeforeTheHelpFile)
{
    // Number 10 also has a text in the help file, so seeing this one proves the order of the two
    // sources.
    OpasteOhjeRtfKoukku = [](ui::Form&, ui::Control*) {
        return QStringLiteral("{\\rtf1\\ansi Opasteen teksti}");
    };
    ohjeikkunaKatsotaan();
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 10, 2, 2);
    EXPECT_TRUE(näytettyRtf);
    EXPECT_EQ(rtfTeksti.trimmed(), QStringLiteral("Opasteen teksti"));

    // Neither a guide text nor a help text: the notice, and no window.
    OpasteOhjeRtfKoukku = nullptr;
    // Number 11 has no text in the help files. The count stays at the 1 left by the first half.
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 11, 2, 2);
    EXPECT_EQ(ohjeikkunoita(), 1);
    EXPECT_EQ(huomautus(), QStringLiteral("Ohjetta ei ole määritelty"));
}

TEST_F(OhjeNäyttö, HelpNumberZeroRunsOnlyTheMenu)
{
    int16_t liput = 0;
    OhjeNäytä(ikkuna(), kenttä(), liput, 0, 2, 0);
    EXPECT_EQ(valikko.näytetty, 1);
    // With number 10 the same flags came back as 7. Here they stay 0, since the request ends with
    // the menu.
    EXPECT_EQ(liput, 0);
    EXPECT_EQ(ohjeikkunoita(), 0);
    OhjeNäytä(ikkuna(), kenttä(), liput, 0, 0, 0);
    EXPECT_TRUE(huomautus().isEmpty());
}

TEST_F(OhjeNäyttö, ARequestWhileAnotherRunsDoesNothing)
{
    // Stands for a request still in progress. The new one has to return before it touches the
    // flags or the notice line; SetUp clears the mark for the next test.
    OhjeNäytäKäynnissä = -1;
    int16_t liput = 0;
    OhjeNäytä(ikkuna(), kenttä(), liput, 10, 0, 0);
    EXPECT_EQ(liput, 0);
    EXPECT_TRUE(huomautus().isEmpty());
}

TEST_F(OhjeNäyttö, TheMenusFieldHelpShowsTheGuideTextOnce)
{
    valikko.kohta = 1;  // "Kentän ohje"
    OpasteOhjeRtfKoukku = [](ui::Form&, ui::Control*) { return QStringLiteral("{\\rtf1 Opaste}"); };
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 10, 2, 0);
    EXPECT_EQ(valikko.näytetty, 1);
    // The flags ask for the window as well, but the guide text shown from the menu ends the
    // request, so there is one window and not two.
    EXPECT_EQ(ohjeikkunoita(), 1);

    // Without a guide text the menu shows nothing, and the help file's text is shown instead.
    OpasteOhjeRtfKoukku = nullptr;
    ohjeikkunaKatsotaan();
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 10, 2, 0);
    // näytettyRtf starts out false, so it is this count that proves a second window opened.
    EXPECT_EQ(ohjeikkunoita(), 2);
    EXPECT_FALSE(näytettyRtf);
}

TEST_F(OhjeNäyttö, TipsComeWithTheirNumberAndTheLastTipNumber)
{
    OhjetekstiKirjoita(VinkkienTiedosto, 1, QStringLiteral("ensimmäinen"));
    OhjetekstiKirjoita(VinkkienTiedosto, 2, QStringLiteral("toinen"));
    OhjetekstiKirjoita(VinkkienTiedosto, 3, QStringLiteral("kolmas"));
    ui::Control* ruutu = ikkuna().control(QStringLiteral("Vinkkiteksti"));
    ui::Control* numero = ikkuna().control(QStringLiteral("VinkkiKäsNro"));
    // Number -2 asks for the highest tip number instead of a tip. The answer " 3" comes through
    // KysymysTeksti with its leading space, and the label shows the requested number, not the
    // answer.
    OhjeNäytä(ikkuna(), ruutu, OhjeLippuVinkki, -2, 0, 0);
    EXPECT_EQ(KysymysTeksti, QStringLiteral(" 3"));
    EXPECT_EQ(numero->Caption(), QStringLiteral("-2"));
    OhjeNäytä(ikkuna(), ruutu, OhjeLippuVinkki, 2, 0, 0);
    EXPECT_EQ(KysymysTeksti.trimmed(), QStringLiteral("toinen"));
    EXPECT_EQ(numero->Caption(), QStringLiteral("2"));
    // The count is the highest number in use, here 3, and number 4 past it gives an empty text.
    EXPECT_EQ(VinkkienLukumäärä(), 3);
    EXPECT_EQ(VinkkiTeksti(3), QStringLiteral("kolmas"));
    EXPECT_TRUE(VinkkiTeksti(4).isEmpty());
}

TEST_F(OhjeNäyttö, ATipForAWindowWithoutItsNumberLabelIsAnError)
{
    // A bare form has no VinkkiKäsNro control, and the control argument is null too; the request
    // must answer with a message.
    ui::Form ilman(QStringLiteral("IlmanNumeroa"));
    ilman.Load();
    OhjeNäytä(ilman, nullptr, OhjeLippuVinkki, 2, 0, 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kentän ohjetietoa ei ole saatavilla"));
}

TEST_F(OhjeNäyttö, AStoredTextTooLongToReadEndsTheRequestWithAMessage)
{
    // Written through the lower-level function because OhjetekstiKirjoita refuses anything over
    // 1540 characters. The 1600 here can be stored but not read back.
    ASSERT_EQ(OhjetiedostoTekstiKirjoita(OhjetiedostoNumero[0], 12, QString(1600, QLatin1Char('x'))), 0);
    OhjeNäytä(ikkuna(), kenttä(), OhjeLippuIkkuna, 12, 2, 2);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virhe 9 ohjetekstin käsittelyssä"));
    EXPECT_EQ(ohjeikkunoita(), 0);
    // The mark is cleared on the error path too; otherwise one bad text would block help for the
    // rest of the run.
    EXPECT_EQ(OhjeNäytäKäynnissä, 0);
}

TEST_F(OhjeNäyttö, WithoutTheHelpWindowFileNothingIsShown)
{
    TiedostotSuljeKaikki();
    QFile::remove(polku(OhjeikkunanTiedosto));
    // With the opened mark and the file numbers cleared, the request goes through opening again
    // and finds the file gone.
    OhjetiedostotAvattu = 0;
    OhjetiedostoNumero = {};
    int16_t liput = 0;
    OhjeNäytä(ikkuna(), kenttä(), liput, 10, 0, 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ohjetiedostoa 'Ohje.Ohj' ei löydy"));
    // The line file and the label file still hold texts for number 10, but without the help window
    // file the request ends before either is shown.
    EXPECT_TRUE(huomautus().isEmpty());
    EXPECT_EQ(ohjeForm().ikkunanKorkeus(), 0);
}

namespace {

// A window whose field and window have help numbers of their own, as the account window's.
class NumeroidutOhjeet : public OhjeTestiForm, public KentänOhjenumerot {
public:
    int16_t kentänNumero = 0;
    int16_t ikkunanNumero = 0;
    // The control is ignored: every field of this window reports the same number.
    int16_t KentänOhjenumero(const ui::Control*) const override { return kentänNumero; }
    int16_t IkkunanOhjenumero() const override { return ikkunanNumero; }
};

struct KentänOhjeTapaus {
    int16_t kenttä;
    int16_t ikkuna;
    const char* näytetty;  // the help window's text; empty: no window
    // The one box shown (empty: none); the window's notice line stays empty in every case.
    const char* laatikko;
};

class KentänOhje : public OhjeNäyttö, public ::testing::WithParamInterface<KentänOhjeTapaus> {};

}  // namespace

// Each case gives the field and the window a number and checks which text the help window shows.
// Number 10 has a text from SetUp and 20 gets one here, while 15 and 16 have none.
TEST_P(KentänOhje, TheFieldsNumberThenTheWindowsAndOneMessageWithoutEither)
{
    const KentänOhjeTapaus& tapaus = GetParam();
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 20, QStringLiteral("Koko ikkunan ohje"));
    // This window is a local object and does not come from the registry's instance call, so the
    // test shows and activates it itself as ikkuna() does.
    NumeroidutOhjeet lomake;
    lomake.kentänNumero = tapaus.kenttä;
    lomake.ikkunanNumero = tapaus.ikkuna;
    lomake.Show();
    ui::forms().formActivated(lomake);
    QString näytetty;
    QString huomautusAvoinna;
    // In the case without a window this action never runs, and näytetty stays empty as that case
    // expects.
    ui.modalActions.push_back([&](QWidget&) {
        OhjePerusForm& ikkuna = ui::forms().instance<OhjePerusForm>();
        // Reads the source text and not the drawn one, which is why the expected string still
        // holds its #B codes.
        näytetty = OhjeTeksti.trimmed();
        huomautusAvoinna = lomake.control(QStringLiteral("Huomautusteksti"))->Caption();
        ikkuna.Hide();
    });
    KentänOhjeNäytä(lomake, lomake.control(QStringLiteral("Teksti")));
    EXPECT_EQ(näytetty, QString::fromUtf8(tapaus.näytetty));
    EXPECT_EQ(ohjeikkunoita(), *tapaus.näytetty ? 1 : 0);
    // Checked while the window is open and again afterwards, because the search through number 15
    // must not leave the notice about a missing help text behind.
    EXPECT_EQ(huomautusAvoinna, QString());
    EXPECT_EQ(lomake.control(QStringLiteral("Huomautusteksti"))->Caption(), QString());
    QStringList laatikot;
    for (const ui::MessageRequest& viesti : ui.shown)
        laatikot << viesti.text;
    // Comparing the whole list also catches a second message, such as one for each number tried.
    EXPECT_EQ(laatikot, *tapaus.laatikko ? QStringList{QString::fromUtf8(tapaus.laatikko)} : QStringList{});
}

// In order: the field's own text, a field number without a text, a field without a number, and
// neither number with a text. The second and third fall back to the window's 20; the last gives
// the one message.
INSTANTIATE_TEST_SUITE_P(
    Numerot, KentänOhje,
    ::testing::Values(KentänOhjeTapaus{10, 20, "Tilin numero on #Bnelinumeroinen#b.", ""},
                      KentänOhjeTapaus{15, 20, "Koko ikkunan ohje", ""},
                      KentänOhjeTapaus{0, 20, "Koko ikkunan ohje", ""},
                      KentänOhjeTapaus{15, 16, "", "Kentän ohjetietoa ei ole saatavilla"}));

}  // namespace zelvo::test
