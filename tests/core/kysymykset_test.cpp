#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/LateBound.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class Questions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The general dialog keeps its place in the program folder: a folder of the test's own.
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        KysymysOtsikko = "Otsikko";
        KysymysTeksti = "Anna arvo:";
        KysymysOletus.clear();
        KysymysSalasana = 0;
        KenttäTyyppi = 0;
        KenttäPituus = 20;
        KenttäIsotKirjaimet = 0;
        KenttäSallitutMerkit.clear();
        YleisruutuKäynnissä = 0;
        scripted.clock = 5000;
    }
    void TearDown() override
    {
        KysymysPeruttu = 0;  // a cancel answered here is not the next test's
        ui::forms().reset();
        IkkunapaikatSulje();
        QDir::setCurrent(previous);
    }

    static ui::Control* named(QWidget& window, const char* name, int index = ui::NoIndex)
    {
        ui::Form* form = ui::forms().loadedForm(window.objectName());
        return form ? form->control(name, index) : nullptr;
    }

    QTemporaryDir folder;
    QString previous;
    test::ScriptedUiServices scripted;
};

TEST_F(Questions, TheAnswerComesFromTheBoxAndAMaskLastsOneQuestion)
{
    KysymysSalasana = 1;
    KysymysOletus = "vanha";
    bool masked = false;
    scripted.modalActions.push_back([&](QWidget& window) {
        ui::Control* box = named(window, "KysymysruutuTieto");
        masked = box->widgetAs<QLineEdit>()->echoMode() == QLineEdit::Password;
        EXPECT_EQ(box->Text(), "vanha");
        box->setText("salainen");
        named(window, "Ok")->Click();
    });
    KysymysruutuNäytä();
    EXPECT_TRUE(masked);
    EXPECT_EQ(KysymysVastaus, "salainen");
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(KysymysSalasana, 0);
    EXPECT_EQ(DialogiAuki, 0);

    scripted.modalActions.push_back([&](QWidget& window) {
        masked = named(window, "KysymysruutuTieto")->widgetAs<QLineEdit>()->echoMode() == QLineEdit::Password;
        named(window, "Ok")->Click();
    });
    KysymysruutuNäytä();
    EXPECT_FALSE(masked);
}

TEST_F(Questions, ACloseOtherThanOkIsACancel)
{
    scripted.modalActions.push_back([](QWidget& window) { named(window, "Peruutus")->Click(); });
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 1);
    // Closed from its frame (nothing scripted), after an answer with Ok the previous time.
    scripted.modalActions.push_back([](QWidget& window) { named(window, "Ok")->Click(); });
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 0);
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_EQ(KysymysVastaus, "");
}

TEST_F(Questions, MultiLineAnswerWhileANumberComesFromTheSingleLineBox)
{
    KenttäTyyppi = 2;
    KysymysOletus = "12,5";
    scripted.modalActions.push_back([](QWidget& window) {
        ui::Control* multi = named(window, "KysymysRuutuMultiline");
        EXPECT_TRUE(multi->Visible());
        EXPECT_FALSE(named(window, "KysymysruutuTieto")->Visible());
        EXPECT_FALSE(named(window, "Ok")->Default);
        named(window, "KysymysruutuTieto")->setText("7,25");
        multi->SetFocus();
        multi->setSelStart(4);  // after the default answer
        ui::sendKeys("a~b");  // Enter makes a new line
        QCoreApplication::processEvents();
        named(window, "Ok")->Click();
    });
    KysymysruutuNäytä(1);
    EXPECT_EQ(KysymysVastaus, "12,5a\nb");
    EXPECT_DOUBLE_EQ(ApuLuku, 7.25);
}

TEST_F(Questions, PackedFieldDescriptions)
{
    KenttäTyyppi = 2;
    KenttäPituus = 5;
    KenttäMinimi = 1;
    KenttäMaksimi = 12;
    const QString number = KenttäkuvausPakattuna();
    ASSERT_EQ(number.size(), 18);
    EXPECT_EQ(number.at(0).unicode(), 2);
    EXPECT_EQ(number.at(1).unicode(), 5);
    EXPECT_DOUBLE_EQ(CVD(number.mid(2, 8)), 1);
    EXPECT_DOUBLE_EQ(CVD(number.mid(10, 8)), 12);

    KenttäTyyppi = 0;
    KenttäIsotKirjaimet = 1;
    KenttäSallitutMerkit = "ABC";
    EXPECT_EQ(KenttäkuvausPakattuna(), QString(QChar(0)) + QChar(5) + QChar(1) + "ABC");
    KenttäTyyppi = 3;
    EXPECT_EQ(KenttäkuvausPakattuna().size(), 2);
}

TEST_F(Questions, TheBackOutQuestionAsksOnlyAfterChanges)
{
    YleisruutuKäynnissä = 0;
    PalataankoKysy();
    EXPECT_TRUE(scripted.shown.isEmpty());  // nothing changed: no question
    EXPECT_EQ(KylläEiVastaus, 1);

    YleisruutuKäynnissä = 1;
    PalataankoKysy();
    ASSERT_EQ(scripted.shown.size(), 1);
    EXPECT_EQ(scripted.shown[0].text, "Jos palataan taaksepäin, niin tietoja\r\nei tallenneta. Palataanko?");
    EXPECT_EQ(scripted.shown[0].defaultButton, 1);  // No is the default
    EXPECT_EQ(KylläEiVastaus, 0);
}

TEST_F(Questions, WithoutTheirWindowsTheChoicesAreCancelled)
{
    int16_t choice = 2;
    ValintaKysy("Valitse:", 2, choice, {"A", "B"});
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(KysymysPeruttu, 1);

    KysymysPeruttu = 0;
    int32_t row = 1;
    EXPECT_EQ(ValintalistaKysyAnnetustaListasta(row, "Mikä?", "a\r\nb"), 0);
    EXPECT_EQ(row, 0);
    EXPECT_NE(KysymysPeruttu, 0);
}

// A choice list window that records how the question routine calls it and answers with the
// list it "showed" and a row of it.
class RecordingChoiceList : public ui::Form, public ui::ValintalistaSuoritus {
public:
    RecordingChoiceList() : Form(ValintalistaFormNimi) {}
    int32_t ValintalistaSuorita(const QString& question, QString& caption, int32_t& choice, QString& list,
                                QString& options) override
    {
        askedQuestion = question;
        askedCaption = caption;
        askedChoice = choice;
        askedOptions = options;
        list = shownList;
        options = "[ValitutArvot=b]";
        return answer;
    }
    inline static QString askedQuestion, askedCaption, askedOptions, shownList;
    inline static int32_t askedChoice = 0, answer = 0;
};

TEST_F(Questions, TheChoiceListGetsAnEmptyCaptionAndGivesBackTheRowAndTheListButNotItsEntries)
{
    ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<RecordingChoiceList>(); });
    RecordingChoiceList::shownList = "a\r\nb\r\n";
    RecordingChoiceList::answer = 2;
    int32_t row = 1;
    QString list = "b\r\na";
    const QString options = "[EiLajitella=0]";
    EXPECT_EQ(ValintalistaKysy(row, "Mikä?", list, options), 2);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(list, "a\r\nb\r\n");  // as the window showed it
    EXPECT_EQ(options, "[EiLajitella=0]");
    EXPECT_EQ(RecordingChoiceList::askedQuestion, "Mikä?");
    EXPECT_EQ(RecordingChoiceList::askedCaption, "");
    EXPECT_EQ(RecordingChoiceList::askedChoice, 1);
    EXPECT_EQ(RecordingChoiceList::askedOptions, "[EiLajitella=0]");
    EXPECT_GT(scripted.eventPasses, 0);  // pending events ran first

    // A list the caller keeps: the number counts its own rows, equal copies in their order.
    struct Case {
        QString given, shown;
        int32_t answer, row;
    };
    for (const Case& c : {Case{"b\r\na", "a\r\nb\r\n", 2, 1}, Case{"x\r\nB\r\nx", "B\r\nx\r\nx\r\n", 3, 3},
                          Case{"x\r\nB\r\nx", "B\r\nx\r\nx\r\n", 1, 2}, Case{"b\r\na", "a\r\nb\r\n", 0, 0}}) {
        RecordingChoiceList::shownList = c.shown;
        RecordingChoiceList::answer = c.answer;
        row = 1;
        EXPECT_EQ(ValintalistaKysyAnnetustaListasta(row, "Mikä?", c.given), c.row) << c.answer;
        EXPECT_EQ(row, c.row);
    }
    // Later tests find a window without the choice list's method again.
    ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<ui::Form>(ValintalistaFormNimi); });
}

}  // namespace
