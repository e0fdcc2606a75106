/*
 * Checks the notice line of a form: where a notice is shown, how long it holds off others and what
 * removes it. The routines keep their times and flags in globals, which the fixture zeroes before
 * each test, and they read the scripted clock, which the tests move by hand from 1000. The forms
 * come from the shared registry and are dropped after each test, so no label is left for the next
 * one to find.
 */
#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/KehysTila.h"

#include <QEvent>
#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class NoticeLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        HuomautusAika = 0;
        ViivehuomautusNäytössä = 0;
        RunkoTila::HuomautusPitoAlku = 0;
        RunkoTila::HuomautusPitoSek = 0;
        VirheLippu = 0;
        VirheTeksti.clear();
        scripted.clock = 1000;
    }
    void TearDown() override { ui::forms().reset(); }

    test::NoticeForm& makeForm(const QString& name, bool withLabel = true)
    {
        return ui::forms().create<test::NoticeForm>(name, withLabel);
    }

    test::ScriptedUiServices scripted;
};

TEST_F(NoticeLine, ALabelBelowTheVisibleAreaIsMovedUp)
{
    test::NoticeForm& form = makeForm("Lomake");
    test::activate(form);
    // The label starts 500 twips under the bottom edge. With 3000 twips inside the form and a
    // label 255 high, its top has to end at 2745.
    form.notice()->setTop(form.ScaleHeight() + 500);
    HuomautusNäytä(&form, "Haku valmis");
    EXPECT_EQ(form.notice()->Caption(), "Haku valmis");
    EXPECT_EQ(form.notice()->Top() + form.notice()->Height(), form.ScaleHeight());
    EXPECT_EQ(VirheLippu, 1);
    EXPECT_FLOAT_EQ(HuomautusAika, 1000);
}

// The notice is painted before the routine goes on, with no event run in between.
TEST_F(NoticeLine, TheNoticeIsPaintedAtOnce)
{
    test::NoticeForm& form = makeForm("Lomake");
    test::activate(form);
    struct PaintCounter : QObject {
        int paints = 0;
        // Counts paint events and returns false, so that each event still reaches the label. With
        // no event loop run after the call, a paint that was merely queued would leave the count
        // at 0.
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    form.notice()->widget()->installEventFilter(&counter);
    HuomautusNäytä(&form, "Tallennetaan tosite");
    EXPECT_EQ(counter.paints, 1);
    form.notice()->widget()->removeEventFilter(&counter);
}

TEST_F(NoticeLine, WithoutALabelTheMainWindowHoldsTheNotice)
{
    test::NoticeForm& main = makeForm(PääikkunaNimi);
    main.Load();
    test::NoticeForm& bare = makeForm("IlmanRiviä", false);
    bare.Load();
    test::NoticeForm& other = makeForm("Toinen");
    other.Load();
    // The form given has no label, so the text goes to the main window's label, and the third
    // argument sets a hold of 5 seconds.
    HuomautusNäytä(&bare, "Pidetty", 5);
    EXPECT_EQ(main.notice()->Caption(), "Pidetty");
    EXPECT_EQ(RunkoTila::HuomautusPitoSek, 5);
    // While the hold lasts, every notice is dropped, even one for another form.
    scripted.clock += 4.9;
    // The hold began at 1000 and lasts until 1005: at 1004.9 the notice is dropped, not queued,
    // and at 1005.1 the next one is shown and the hold is set back to 0.
    HuomautusNäytä(&other, "Pudotettu");
    EXPECT_EQ(other.notice()->Caption(), "");
    scripted.clock += 0.2;
    HuomautusNäytä(&other, "Näytetty");
    EXPECT_EQ(other.notice()->Caption(), "Näytetty");
    EXPECT_EQ(RunkoTila::HuomautusPitoSek, 0);
    EXPECT_TRUE(scripted.shown.isEmpty());
}

TEST_F(NoticeLine, WithNoLabelAnywhereAPlainBoxShowsIt)
{
    // No form is given and none exists, so the text falls through to a message box without an
    // icon.
    HuomautusNäytä(nullptr, "Ei riviä");
    ASSERT_EQ(scripted.shown.size(), 1);
    EXPECT_EQ(scripted.lastText(), "Ei riviä");
    EXPECT_EQ(scripted.shown[0].icon, ui::MessageIcon::None);
}

TEST_F(NoticeLine, AFreshNoticeStaysThreeSeconds)
{
    test::NoticeForm& form = makeForm("Lomake");
    form.Load();
    PopupKomentolista = "komento";
    HuomautusNäytä(&form, "Tuore");
    scripted.clock += 2;
    // At 1002 the notice is two seconds old and stays, with VirheLippu still 1. The forced call
    // below clears it at that same age, and the second notice goes without force once it is four
    // seconds old.
    HuomautusPoistaViiveellä(&form);
    EXPECT_EQ(form.notice()->Caption(), "Tuore");
    EXPECT_EQ(VirheLippu, 1);
    EXPECT_TRUE(PopupKomentolista.isEmpty());  // emptied even when nothing is cleared
    HuomautusPoistaViiveellä(&form, 1);  // forced
    EXPECT_EQ(form.notice()->Caption(), "");
    HuomautusNäytä(&form, "Toinen");
    scripted.clock += 4;
    HuomautusPoistaViiveellä(&form);
    EXPECT_EQ(form.notice()->Caption(), "");
    EXPECT_EQ(VirheLippu, 0);
}

TEST_F(NoticeLine, DelayedNoticesReplaceEachOtherButNotAFreshOne)
{
    test::NoticeForm& form = makeForm("Lomake");
    form.Load();
    HuomautusNäytä(&form, "Tavallinen");
    scripted.clock += 1;
    // A delayed notice gives way to an ordinary one that is still fresh: at 1001 "Ohje 1" is
    // dropped, at 1004 "Ohje 2" gets through.
    HuomautusNäytäViiveellä(&form, "Ohje 1");
    EXPECT_EQ(form.notice()->Caption(), "Tavallinen");
    scripted.clock += 3;
    HuomautusNäytäViiveellä(&form, "Ohje 2");
    EXPECT_EQ(form.notice()->Caption(), "Ohje 2");
    scripted.clock += 1;
    // "Ohje 2" is only one second old here, but it was itself a delayed notice, so it may be
    // replaced at once. ViivehuomautusNäytössä tells the two kinds apart.
    HuomautusNäytäViiveellä(&form, "Ohje 3");
    EXPECT_EQ(form.notice()->Caption(), "Ohje 3");
    EXPECT_EQ(ViivehuomautusNäytössä, 1);
}

TEST_F(NoticeLine, OlderRoutinesWorkOnTheActiveForm)
{
    test::NoticeForm& form = makeForm("Lomake");
    test::activate(form);
    VirheTeksti = QString::fromUtf8("P\u201Eiv\u201E");  // "ä" as a DOS byte read as Windows-1252
    // Takes its text from VirheTeksti and corrects the letters in that variable itself, not just
    // in the label.
    Huomautus();
    EXPECT_EQ(VirheTeksti, "Päivä");
    EXPECT_EQ(form.notice()->Caption(), "Päivä");
    EXPECT_EQ(VirheLippu, 1);
    HuomautusAseta("Suoraan");
    EXPECT_EQ(form.notice()->Caption(), "Suoraan");
    // Empties the label, the flag and VirheTeksti together.
    HuomautusPoista();
    EXPECT_EQ(form.notice()->Caption(), "");
    EXPECT_EQ(VirheLippu, 0);
    EXPECT_TRUE(VirheTeksti.isEmpty());
}

}  // namespace
