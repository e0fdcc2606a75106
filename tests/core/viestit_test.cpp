/*
 * Checks the message boxes, the yes/no questions and the error texts against a scripted user
 * interface, so no real window opens and no test waits for time to pass. The message functions
 * keep their state in globals: when the last box closed, how many quick boxes followed each other,
 * and whether a question was cancelled. Each test sets the clock, the queued answers or the flags,
 * calls a function, and reads the outcome from the recorded boxes, the pointer and those same
 * globals. The globals outlive a single test, so the fixture resets most of them before each one.
 */
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"

#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::ScriptedUiServices;
using ui::MessageButtons;
using ui::MessageIcon;
using ui::MessageResult;

// "ö" as a DOS program wrote it, after Windows-1252 decoding (byte 148).
const QString DosÖ = QString(QChar(0x201D));

class ViestitTest : public ::testing::Test {
protected:
    // KursoriTila, KylläEiVastaus and KysymysTeksti are not reset here, so a test that depends on
    // their starting value must set it. The recorded boxes and queued answers need no reset, as
    // each test gets a new fixture object.
    void SetUp() override
    {
        RunkoTila::ViestiSuljettuAika = 0;
        RunkoTila::ViestiPikaLkm = 0;
        ViestiToistoEsto = 0;
        RuutuAvautumassa = 0;
        KysymysPeruttu = 0;
        VirheNollaa();
        // Seconds since midnight. With the last closing time at 0, the first box comes 36000 s
        // after it and cannot count as a quick repeat.
        ui.clock = 36000;
    }
    ScriptedUiServices ui;
};

TEST_F(ViestitTest, OkBoxesConvertTheCallersTextAndDropTheHourglass)
{
    struct Tapaus {
        // The non-const reference picks the overloads that write the converted text back to the
        // caller's variable. A temporary, as the other tests pass, cannot bind to them.
        void (*näytä)(QString&);
        MessageIcon kuvake;
    };
    for (const Tapaus& t : {Tapaus{&VIESTI, MessageIcon::None}, Tapaus{&ViestiHuutomerkki, MessageIcon::Exclamation},
                            Tapaus{&ViestiStop, MessageIcon::Stop}}) {
        // Repeated in each round, because the box of the round before has already put the pointer
        // back to normal.
        Odota();
        QString teksti = QStringLiteral("Ty") + DosÖ;
        t.näytä(teksti);
        EXPECT_EQ(teksti, QStringLiteral("Työ"));
        ASSERT_FALSE(ui.shown.isEmpty());
        EXPECT_EQ(ui.shown.last().text, QStringLiteral("Työ"));
        EXPECT_EQ(ui.shown.last().caption, QStringLiteral("ZelvoKp"));
        EXPECT_EQ(ui.shown.last().buttons, MessageButtons::Ok);
        EXPECT_EQ(ui.shown.last().icon, t.kuvake);
        EXPECT_EQ(ui.pointer, ui::MousePointer::Normal);
        EXPECT_EQ(KursoriTila, 0);
    }
}

TEST_F(ViestitTest, HourglassStaysWhileAWindowIsOpening)
{
    Odota();
    // With this flag set the box must leave the hourglass alone: the pointer and KursoriTila stay
    // as Odota left them.
    RuutuAvautumassa = -1;
    VIESTI(QStringLiteral("x"));
    EXPECT_EQ(ui.pointer, ui::MousePointer::Hourglass);
    EXPECT_EQ(KursoriTila, 11);
}

TEST_F(ViestitTest, ViestiSuoraanShowsTheTextAsPassed)
{
    Odota();
    // The direct box skips all that the ordinary one does around the text: no character
    // conversion, no pointer change and no closing time stored, so it takes no part in the
    // quick-repeat count.
    ViestiSuoraan(QStringLiteral("Ty") + DosÖ);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ty") + DosÖ);
    EXPECT_EQ(ui.pointer, ui::MousePointer::Hourglass);
    EXPECT_EQ(RunkoTila::ViestiSuljettuAika, 0);
}

TEST_F(ViestitTest, FifthQuickBoxInARowSetsTheRepeatGuard)
{
    ui.clockStepPerBox = 0.1;  // each box is open 0.1 s
    VIESTI(QStringLiteral("1"));  // a long time after the start: not quick
    EXPECT_EQ(RunkoTila::ViestiPikaLkm, 0);
    // The first box is not counted, so boxes 2 to 4 bring the count to 3 and the guard stays off.
    // The fifth box is the fourth quick one, and that sets it.
    for (int i = 2; i <= 4; ++i) {
        ui.clock += 0.2;
        VIESTI(QStringLiteral("x"));
    }
    EXPECT_EQ(RunkoTila::ViestiPikaLkm, 3);
    EXPECT_EQ(ViestiToistoEsto, 0);
    // The gap runs from the closing of one box to the opening of the next: 0.29 s is still under
    // the 0.3 s limit, although the box itself then stays open another 0.1 s.
    ui.clock += 0.29;
    VIESTI(QStringLiteral("5"));
    EXPECT_EQ(ViestiToistoEsto, -1);

    // Cleared by hand, so that the last check shows the slow box does not set the guard again.
    ViestiToistoEsto = 0;
    ui.clock += 0.3;  // 0.3 s is no longer quick
    VIESTI(QStringLiteral("6"));
    EXPECT_EQ(RunkoTila::ViestiPikaLkm, 0);
    EXPECT_EQ(ViestiToistoEsto, 0);
}

TEST_F(ViestitTest, QuickRepeatIsMeasuredAcrossMidnight)
{
    ui.clock = 86399.95;
    VIESTI(QStringLiteral("ennen"));
    // The plain difference would be 0.05 - 86399.95 = -86399.9 s. Over midnight the gap is 0.1 s,
    // which is quick; the next box, 4.95 s later, is not.
    ui.clock = 0.05;
    VIESTI(QStringLiteral("jälkeen"));
    EXPECT_EQ(RunkoTila::ViestiPikaLkm, 1);
    ui.clock = 5;
    VIESTI(QStringLiteral("myöhemmin"));
    EXPECT_EQ(RunkoTila::ViestiPikaLkm, 0);
}

TEST_F(ViestitTest, KysymysKylläEiKeepsTheCallersTextAndChoosesTheDefault)
{
    QString kysymys = QStringLiteral("Poistetaanko ty") + DosÖ + QStringLiteral("?");
    const QString alkuperäinen = kysymys;
    // A value left from an earlier question, to show that a new question clears it.
    KysymysPeruttu = 1;
    ui.answers = {MessageResult::Yes};
    // The second argument picks the default button: -1 gives button 0 (yes), 0 gives button 1
    // (no). The answer comes back in the same form, -1 or 0.
    EXPECT_EQ(KysymysKylläEi(kysymys, -1), -1);
    EXPECT_EQ(kysymys, alkuperäinen);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Poistetaanko työ?"));
    EXPECT_EQ(ui.shown.last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(ui.shown.last().defaultButton, 0);
    EXPECT_EQ(KysymysPeruttu, 0);

    ui.answers = {MessageResult::No};
    EXPECT_EQ(KysymysKylläEi(kysymys, 0), 0);
    EXPECT_EQ(ui.shown.last().defaultButton, 1);
}

TEST_F(ViestitTest, KysymysDefaultIsYesOnlyWhenTheAnswerWasExactlyOne)
{
    KysymysTeksti = QStringLiteral("Jatketaanko?");
    struct Tapaus {
        int16_t ennen;
        int oletus;
    };
    for (const Tapaus& t : {Tapaus{1, 0}, Tapaus{-1, 1}, Tapaus{0, 1}}) {
        // Kysymys takes its text and its default from globals. The previous answer is compared
        // with 1 exactly, so -1, which means yes elsewhere, still makes no the default.
        KylläEiVastaus = t.ennen;
        Kysymys();  // no queued answer: the default button is taken
        EXPECT_EQ(ui.shown.last().defaultButton, t.oletus) << t.ennen;
        // The answer is written back as 1 or 0, so a yes here becomes the default of the next
        // question.
        EXPECT_EQ(KylläEiVastaus, t.oletus == 0 ? 1 : 0) << t.ennen;
    }
    EXPECT_EQ(KysymysTeksti, QStringLiteral("Jatketaanko?"));
}

TEST_F(ViestitTest, ErrorBoxTexts)
{
    struct Tapaus {
        int32_t numero;
        QString viesti;
        QString kohta;
        QString odotettu;
    };
    const QString moottorinViesti = QStringLiteral("Engine message");
    // Number 0 leaves out the number line. Errors 3021, 9 and 3191 have a text of their own that
    // replaces the engine's message; 484 keeps the engine's message and adds a hint about printers
    // after the place.
    const Tapaus tapaukset[] = {
        {0, QString(), QString(), QStringLiteral("VIRHE\r\n\r\n\r\n")},
        {0, QString(), QStringLiteral("Odotusruudussa"), QStringLiteral("VIRHE\r\n\r\n\r\n\r\nVirhekohta:Odotusruudussa")},
        {3021, moottorinViesti, QString(),
         QStringLiteral("VIRHE\r\n\r\nTietuetta ei ole (tauluun ei ole avattu tietoa)\r\nVirhenro:  3021")},
        {9, moottorinViesti, QStringLiteral("X"), QStringLiteral("VIRHE\r\n\r\nTaulukko ylittyi\r\nVirhenro:  9\r\nVirhekohta:X")},
        {3191, moottorinViesti, QString(),
         QStringLiteral("VIRHE\r\n\r\nKenttä on jo tietokannassa, ei voi lisätä uudestaan\r\nVirhenro:  3191")},
        {484, moottorinViesti, QStringLiteral("Tulostus"),
         QStringLiteral("VIRHE\r\n\r\nEngine message\r\nVirhenro:  484\r\nVirhekohta:Tulostus\r\n"
                        "Ohjelma edellyttää että ainakin yksi kirjoitin on asennettu windowsiin.")},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(VirheruudunTeksti(t.numero, t.viesti, t.kohta), t.odotettu) << t.numero;
}

TEST_F(ViestitTest, ErrorShowBeepsAndShowsTheCurrentErrorAsAPlainBox)
{
    VirheAseta(3021, QStringLiteral("No current record."));
    ErrorShow(QStringLiteral("Taulun luku"));
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_EQ(ui.shown.size(), 1);
    // The message is left empty here and still matches, because 3021 is shown with its own text
    // whatever the engine said.
    EXPECT_EQ(ui.lastText(), VirheruudunTeksti(3021, QString(), QStringLiteral("Taulun luku")));
    EXPECT_EQ(ui.shown.last().icon, MessageIcon::None);
    EXPECT_EQ(RunkoTila::ViestiSuljettuAika, ui.clock);
}

}  // namespace
}  // namespace zelvo
