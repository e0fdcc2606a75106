// Form-level keys, field entry with its focus-loop guard, the list routines and key sending.

#include "Kehys.h"

#include "core/valitysmuuttujat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollikoukut.h"
#include "forms/listat.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/KeySender.h"

#include "core/asetustiedosto.h"
#include "platform/ui/KehysTila.h"

#include <QCoreApplication>

using namespace zelvo;

namespace {

// Drives the key and focus routines directly, with no real key presses; most results are read from
// the controls or from the globals the routines set.
class Näppäimet : public test::Kehys {
protected:
    // A key-down on the control, as the KeyDown hook hands it on.
    int16_t alas(ui::Control& kontrolli, int16_t näppäin, int16_t vaihto)
    {
        // The handler changes this local copy of the key code. A result of 0 means the key was
        // consumed, and an unchanged code means it was left for the control.
        KontrolliKeyDown(form(), &kontrolli, näppäin, vaihto);
        return näppäin;
    }
};

TEST_F(Näppäimet, CaseCycleAndLetterSpacing)
{
    // The cycle is capitalised, upper, lower and back to capitalised. A text that starts with a
    // small letter, such as "hELSINKI", goes to the capitalised form.
    EXPECT_EQ(KirjainkokoVaihda("Helsinki"), "HELSINKI");
    EXPECT_EQ(KirjainkokoVaihda("HELSINKI"), "helsinki");
    EXPECT_EQ(KirjainkokoVaihda("helsinki"), "Helsinki");
    EXPECT_EQ(KirjainkokoVaihda("hELSINKI"), "Helsinki");
    EXPECT_EQ(HarvennusVaihda("ABC"), "A B C");
    EXPECT_EQ(HarvennusVaihda("A B C"), "ABC");
    EXPECT_EQ(HarvennusVaihda("AB  CD"), "AB CD") << "a double blank is always closed up";

    c("Teksti").setText("Helsinki");
    // U with mask 2 changes the case and with mask 3 the letter spacing.
    alas(c("Teksti"), 'U', 2);
    EXPECT_EQ(c("Teksti").Text(), "HELSINKI");
    // The caret is put after the last of the eight letters.
    EXPECT_EQ(c("Teksti").SelStart(), 8);
    alas(c("Teksti"), 'U', 3);
    EXPECT_EQ(c("Teksti").Text(), "H E L S I N K I");
}

TEST_F(Näppäimet, FunctionKeysAndCopyingRefusedForMaskedFields)
{
    c("Teksti").setText("salaisuus");
    EXPECT_EQ(alas(c("Teksti"), 122, 0), 0);
    EXPECT_EQ(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text), "salaisuus");

    // Emptied first, or the text copied above would still be there and hide what the masked field
    // does.
    ui.clipboard.clear();
    c("Teksti").setPasswordChar("*");
    EXPECT_EQ(alas(c("Teksti"), 122, 0), 0);
    EXPECT_TRUE(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text).isEmpty());

    EXPECT_EQ(alas(c("Lista"), 122, 0), 0) << "F11 outside a text box consumes the key, copies nothing";
    EXPECT_TRUE(ui.clipboard.value(zelvo::ui::ClipboardFormat::Text).isEmpty());
}

TEST_F(Näppäimet, ShiftInsertAndF12TypeTheClipboardThroughTheFilter)
{
    // The filter takes its rules from globals, which this hook fills in for the field. With these
    // values it drops the "x" of "12x3".
    form().kuvausAseta = [] {
        KenttäTyyppi = 1;
        KenttäPituus = 10;
    };
    ui.clipboard[zelvo::ui::ClipboardFormat::Text] = "12x3";
    EXPECT_EQ(alas(c("Teksti"), 45, 1), 0);
    EXPECT_EQ(c("Teksti").Text(), "123");
    EXPECT_EQ(NäppäinSuodatinPois, -1) << "the character after the handled key-down is swallowed";
    // Emptied so that the second paste is seen alone and not added to the first.
    c("Teksti").setText("");
    EXPECT_EQ(alas(c("Teksti"), 123, 0), 0);
    EXPECT_EQ(c("Teksti").Text(), "123");
    // Unlike Shift+Insert, F12 leaves no character to be swallowed after it.
    EXPECT_EQ(NäppäinSuodatinPois, 0);
}

TEST_F(Näppäimet, ShortcutsLayoutResetAndTheSkippedKeyDown)
{
    QList<int16_t> koodit;
    runkoKoukut().pikavalinta = [&](int16_t& koodi) { koodit << koodi; };
    alas(c("Teksti"), 'K', 6);
    // K is 75 and its control code is 75 - 64 = 11.
    EXPECT_EQ(koodit, QList<int16_t>({11})) << "Ctrl+Alt+K reaches the dispatcher as Ctrl+K";

    // Queued before the key, because the question is asked while the key-down is being handled.
    ui.answers.push_back(zelvo::ui::MessageResult::No);
    EXPECT_EQ(alas(c("Teksti"), 'W', 3), 0);
    EXPECT_EQ(ui.lastText(), "Palautetaanko ruudun oletusarvot");
    EXPECT_EQ(PerusasetusPalautetaan, 0);

    alas(c("Teksti"), 32, 6);
    EXPECT_EQ(RuutuNäppäinOhita, -1);
    // The flag covers a single key-down: the first F3 comes back unchanged and the second is
    // handled.
    EXPECT_EQ(alas(c("Teksti"), 114, 0), 114) << "the key-down after Ctrl+Alt+Space is ignored";
    EXPECT_EQ(alas(c("Teksti"), 114, 0), 0) << "F3 types a minus";
}

TEST_F(Näppäimet, ComboArrowsAlwaysMoveButTextBoxesFollowTheOption)
{
    // With the option at 0 the text box leaves the down arrow alone, while the combo box takes it
    // regardless.
    MerkkiKoodi1 = 0;
    EXPECT_EQ(alas(c("Teksti"), 40, 0), 40);
    EXPECT_EQ(alas(c("Yhdistelmä"), 40, 0), 0);
    MerkkiKoodi1 = 1;
    EXPECT_EQ(alas(c("Teksti"), 38, 0), 0);
    // Moni is left its arrow even with the option on.
    EXPECT_EQ(alas(c("Moni"), 38, 0), 38);
    // Lets events left by the moves run while the form still exists.
    QCoreApplication::processEvents();
}

TEST_F(Näppäimet, FieldEntrySelectsTheWholeTextOnce)
{
    c("Teksti").setText("abc");
    KontrolliGotFocus(form(), &c("Teksti"));
    EXPECT_EQ(c("Teksti").SelLength(), 3);
    EXPECT_EQ(KenttäTekstiTullessa, "abc");
    EXPECT_EQ(KenttäKontrolli.get(), &c("Teksti"));

    c("Teksti").setText("def");
    c("Teksti").setSelStart(1);
    c("Teksti").setSelLength(1);
    // The same field is entered again. Its text is now "def", but the remembered entry text stays
    // "abc", so a repeated focus event does not replace it.
    KontrolliGotFocus(form(), &c("Teksti"));
    EXPECT_EQ(c("Teksti").SelLength(), 1) << "a selection is left alone";
    EXPECT_EQ(KenttäTekstiTullessa, "abc");
}

TEST_F(Näppäimet, FocusGuardFiresAtTheFortySixthEntryWithinFiveSeconds)
{
    // 45 entries 0.01 seconds apart span 0.44 seconds, which is still one short of the limit.
    for (int i = 0; i < 45; ++i) {
        ui.clock = 100 + i * 0.01;
        KenttäänTulo();
    }
    EXPECT_EQ(DialogiAuki, 0);
    KenttäänTulo();
    EXPECT_EQ(DialogiAuki, 99);
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_EQ(ViestiToistoEsto, -1);
    // The history is emptied when the guard fires, so counting starts afresh.
    EXPECT_TRUE(FokusHistoria.empty());
    // Put back by hand, so that the suppression does not stay on for later code.
    ViestiToistoEsto = 0;

    // Slow entries never fire, however many.
    DialogiAuki = 0;
    // At 0.2 seconds apart, 46 entries span 9 seconds, beyond the five-second window. The history
    // stays bounded too: 120 entries leave 51.
    for (int i = 0; i < 120; ++i) {
        ui.clock = 200 + i * 0.2;
        KenttäänTulo();
    }
    EXPECT_EQ(DialogiAuki, 0);
    EXPECT_EQ(FokusHistoria.size(), 51u);
}

TEST_F(Näppäimet, FocusGuardInsideAModalDialogHidesIt)
{
    näytäJaKohdista(form());
    DialogiAuki = 1;
    // The clock is not moved between the entries, so all 46 fall within the window.
    for (int i = 0; i < 46; ++i)
        KenttäänTulo();
    EXPECT_FALSE(form().Visible());
}

TEST_F(Näppäimet, ListRoutines)
{
    int32_t indeksi = -1;
    // An empty item in the middle counts, but the trailing comma adds none: 10, 20, an empty one
    // and 30. Index -1 selects the last, number 3.
    ComboTäytä(c("Lista"), "10,20,,30,", indeksi);
    EXPECT_EQ(c("Lista").ListCount(), 4);
    EXPECT_EQ(c("Lista").List(2), "");
    EXPECT_EQ(c("Lista").ListIndex(), 3);
    indeksi = 1;
    ComboTäytä(c("Lista"), "a;b", indeksi, ";");
    EXPECT_EQ(c("Lista").ListIndex(), 1);

    ComboTäytä(c("Lista"), "5 viisi,7 seitsemän", indeksi);
    // "7" finds the longer item "7 seitsemän". A miss returns -1 and moves the selection to the
    // first item.
    EXPECT_EQ(ListaValitseTeksti(c("Lista"), "7"), 0);
    EXPECT_EQ(c("Lista").ListIndex(), 1);
    EXPECT_EQ(ListaValitseTeksti(c("Lista"), "8"), -1);
    EXPECT_EQ(c("Lista").ListIndex(), 0);
}

TEST_F(Näppäimet, SendingEscapesAndKeepsCapsLock)
{
    QString teksti = "1+2 (50%)";
    uint8_t caps = 1;
    // Both hooks work on a local byte, so the test does not depend on the real Caps Lock.
    CapsLockLue = [&] { return caps; };
    CapsLockAseta = [&](uint8_t tavu) { caps = tavu; };
    // The text is escaped in place: the signs with a meaning in key notation are wrapped in
    // braces, so that they are typed as themselves.
    NäppäimetLähetä(teksti);
    EXPECT_EQ(teksti, "1{+}2 ({(})50{%}({)})");
    EXPECT_EQ(zelvo::ui::parseKeyNotation(teksti), zelvo::ui::literalKeyStrokes("1+2 (50%)"));
    EXPECT_EQ(caps, 1);
    näytäJaKohdista(form(), "Moni");
    QString lähetä = "+{TAB}";
    // With -1 the text is taken as ready key notation and is not escaped, so +{TAB} stays a key
    // press.
    NäppäimetLähetä(lähetä, -1);
    EXPECT_EQ(lähetä, "+{TAB}");
    // The focus moves only when the queued strokes are processed, so this must come before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(form().ActiveControl(), &c("Teksti")) << "Shift+Tab moves back to the previous field";

    // While this is set the state reads 0, although the byte behind it is still 1.
    EiNäppäinstatuksenTarkastusta = 1;
    EXPECT_EQ(CapsLockTila(), 0);
    EiNäppäinstatuksenTarkastusta = 0;
    EXPECT_EQ(CapsLockTila(), 1);
    ui.keyboard = {true, true, false};
    // The first two keys are down and count 1 and 2, together 3.
    EXPECT_EQ(VaihtonäppäimetTila(), 3);
    QCoreApplication::processEvents();
}

}  // namespace
