#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/KeySender.h"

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

TEST_F(Questions, ATextRowWithoutADescriptionIsAThirtyCharacterField)
{
    YleisruutuAlusta();
    int16_t line = 1;
    int16_t width = 0;
    QString value = "  arvo";
    QString description;
    YleisruutuRiviLisää(RiviTekstisyöttö, line, 20, width, 0, value, description, "Nimi");
    EXPECT_EQ(description, QString(QChar(7)) + QChar(30));
    EXPECT_EQ(width, 30);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(KysymysKenttäTag[1], description);
    EXPECT_EQ(value, "arvo");  // a typed field loses its leading blanks
    ui::Form* dialog = ui::forms().loadedForm(YleisFormNimi);
    ui::Control* field = dialog->control("Syottokentta", 0);
    EXPECT_EQ(field->Width(), int32_t(31 * YleisruutuMerkinLeveys[0]));
    EXPECT_EQ(field->Tag, " 1");
    EXPECT_EQ(field->Text(), "arvo");
    EXPECT_EQ(dialog->control("TekstiKentta", 1)->Caption(), "Nimi");
    EXPECT_EQ(YleisruutuKenttäTyypit[1], RiviTekstisyöttö);
}

TEST_F(Questions, ARowWiderThanTheScreenMakesTheDialogScreenWide)
{
    YleisruutuAlusta();
    int16_t line = 1;
    int16_t width = 250;
    QString value;
    QString description = QString(QChar(0)) + QChar(250);
    YleisruutuRiviLisää(RiviSyöttö, line, 5, width, 0, value, description, "");
    EXPECT_EQ(ui::forms().loadedForm(YleisFormNimi)->Width(), 1024 * 15);
}

TEST_F(Questions, OneOfNChoice)
{
    bool secondPreselected = false;
    scripted.modalActions.push_back([&](QWidget& window) {
        secondPreselected = named(window, "ValintaNappi", 1)->Value() != 0 && named(window, "ValintaNappi", 0)->Value() == 0;
        EXPECT_EQ(named(window, "ValintaNappi", 2)->Caption(), "Kolmas");
        named(window, "ValintaNappi", 2)->setValue(-1);
        named(window, "Ok")->Click();
    });
    int16_t choice = 2;
    ValintaKysy("Valitse:", 3, choice, {"Eka", "Toka", "Kolmas"});
    EXPECT_TRUE(secondPreselected);
    EXPECT_EQ(choice, 3);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(ui::forms().loadedForm(YleisFormNimi), nullptr);  // unloaded afterwards
}

TEST_F(Questions, CancellingTheGeneralDialogAsksOnlyAfterChanges)
{
    scripted.modalActions.push_back([](QWidget& window) { named(window, "Peruutus")->Click(); });
    int16_t choice = 1;
    ValintaKysy("Valitse:", 2, choice, {"A", "B"});
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_TRUE(scripted.shown.isEmpty());  // nothing changed: no question
    EXPECT_EQ(KylläEiVastaus, 1);

    YleisruutuKäynnissä = 1;
    PalataankoKysy();
    ASSERT_EQ(scripted.shown.size(), 1);
    EXPECT_EQ(scripted.shown[0].defaultButton, 1);  // No is the default
    EXPECT_EQ(KylläEiVastaus, 0);
}

TEST_F(Questions, ChoiceListReturnsTheRowFromOne)
{
    scripted.modalActions.push_back([](QWidget& window) {
        ui::Control* rows = named(window, "Rivit");
        EXPECT_EQ(rows->ListIndex(), 0);  // the preselected row
        rows->setListIndex(2);
        named(window, "Ok")->Click();
    });
    int32_t choice = 1;
    EXPECT_EQ(ValintalistaKysy(choice, "Mikä?", "a\r\nb\r\nc"), 3);
    EXPECT_EQ(choice, 3);
    scripted.modalActions.push_back([](QWidget& window) { named(window, "Peruutus")->Click(); });
    EXPECT_EQ(ValintalistaKysy(choice, "Mikä?", "a\r\nb"), 0);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(KysymysPeruttu, 1);
}

}  // namespace
