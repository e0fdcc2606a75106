// The question box on its own window: echo, the two modes, the ways it ends, and the field
// description that the key filter works with.

#include "Kehys.h"

#include "core/kysymykset.h"
#include "core/tekstit_pakatut.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kysymysruutu.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeySender.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace zelvo;

namespace {

class Kysymysruutu : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        KysymysruutuAsenna();
        KysymysOtsikko = "Otsikko";
        KysymysTeksti = "Anna arvo:";
        KysymysOletus.clear();
        KysymysSalasana = 0;
        KenttäIsotKirjaimet = 0;
        KenttäSallitutMerkit.clear();
    }

    static ui::Control& osa(const QString& nimi) { return *ui::forms().instance(KysymysruutuNimi)->control(nimi); }
    // Queues what the user does in the next question, in the box made the active window.
    void sitten(std::function<void()> toimi)
    {
        ui.modalActions.push_back([toimi](QWidget& ikkuna) {
            QApplication::setActiveWindow(&ikkuna);
            QApplication::processEvents();
            toimi();
        });
    }
};

TEST_F(Kysymysruutu, IsTheRegisteredWindow)
{
    sitten([] {});
    KysymysruutuNäytä();
    EXPECT_NE(dynamic_cast<KysymysruutuForm*>(ui::forms().instance(KysymysruutuNimi)), nullptr);
}

TEST_F(Kysymysruutu, PasswordEchoLastsOneQuestion)
{
    bool peitetty = false;
    KysymysSalasana = 1;
    sitten([&] {
        peitetty = osa("KysymysruutuTieto").widgetAs<QLineEdit>()->echoMode() == QLineEdit::Password;
        osa("KysymysruutuTieto").setText("salainen");
        osa("Ok").Click();
    });
    KysymysruutuNäytä();
    EXPECT_TRUE(peitetty);
    EXPECT_EQ(KysymysVastaus, "salainen");
    EXPECT_EQ(KysymysPeruttu, 0);

    sitten([&] {
        peitetty = osa("KysymysruutuTieto").widgetAs<QLineEdit>()->echoMode() == QLineEdit::Password;
        osa("Ok").Click();
    });
    KysymysruutuNäytä();
    EXPECT_FALSE(peitetty);
}

TEST_F(Kysymysruutu, EnterMakesANewLineInTheMultiLineBoxCtrlEnterAcceptsAndEnterAcceptsAgainOnOneLine)
{
    KysymysOletus = "eka";
    sitten([] {
        ui::Control& moni = osa("KysymysRuutuMultiline");
        EXPECT_TRUE(moni.Visible());
        EXPECT_FALSE(osa("KysymysruutuTieto").Visible());
        moni.SetFocus();
        moni.setSelStart(3);
        ui::sendKeys("~toka");
        QApplication::processEvents();
        EXPECT_TRUE(ui::forms().instance(KysymysruutuNimi)->Visible());  // Enter did not accept
        ui::sendKeys("^~");  // Ctrl+Enter presses Ok
        QApplication::processEvents();
    });
    KysymysruutuNäytä(1);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(KysymysVastaus.remove('\r'), "eka\ntoka");

    KysymysOletus.clear();
    KenttäTyyppi = 0;
    KenttäPituus = 20;
    sitten([] {
        osa("KysymysruutuTieto").SetFocus();
        ui::sendKeys("abc~");
        QApplication::processEvents();
    });
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 0);  // Enter pressed Ok before the frame close
    EXPECT_EQ(KysymysVastaus, "abc");
}

TEST_F(Kysymysruutu, AfterTheQuestionCtrlEnterBelongsToTheWindowInUseAgain)
{
    sitten([] { osa("Ok").Click(); });
    KysymysruutuNäytä();
    EXPECT_FALSE(LaskinKohde) << "the hidden box's Ok is no Ctrl+Enter target any more";

    // Ctrl+Enter in a window of its own then goes to that window as Alt+O (its Ok's accelerator)
    // and types nothing into its field.
    form().kuvausAseta = [] { KenttäPituus = 20; };
    näytäJaKohdista(form());
    c("Teksti").setText("abc");
    ui::sendKeys("^~");
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(c("Teksti").Text(), "abc");
}

TEST_F(Kysymysruutu, PeruutusAndTheFrameCancel)
{
    sitten([] { osa("Peruutus").Click(); });
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 1);

    // A frame close right after an answered question still cancels the new one.
    sitten([] {
        osa("KysymysruutuTieto").setText("x");
        osa("Ok").Click();
    });
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 0);
    KysymysOletus = "kirjoitettu";
    sitten([] {});  // nothing done: closed from its frame
    KysymysruutuNäytä();
    EXPECT_EQ(KysymysPeruttu, 1);
    EXPECT_EQ(KysymysVastaus, "");
}

TEST_F(Kysymysruutu, PackedDescriptionsRead)
{
    KenttäTyyppi = 9;
    KenttäPituus = 9;
    KysymysruutuKuvausPura(QString());
    EXPECT_EQ(KenttäTyyppi, 0);
    EXPECT_EQ(KenttäPituus, 0);

    KysymysruutuKuvausPura(QString(QChar(2)) + QChar(8) + MKD(-5.5) + MKD(1e6));
    EXPECT_EQ(KenttäTyyppi, 2);
    EXPECT_EQ(KenttäPituus, 8);
    EXPECT_DOUBLE_EQ(KenttäMinimi, -5.5);
    EXPECT_DOUBLE_EQ(KenttäMaksimi, 1e6);

    KysymysruutuKuvausPura(QString(QChar(3)) + QChar(6));
    EXPECT_EQ(KenttäSallitutMerkit, Numerot);

    KenttäIsotKirjaimet = 0;
    KysymysruutuKuvausPura(QString(QChar(7)) + QChar(12));
    EXPECT_EQ(KenttäSallitutMerkit, TiedostonimiMerkit);
    EXPECT_EQ(KenttäIsotKirjaimet, 1);

    KysymysruutuKuvausPura(QString(QChar(0)) + QChar(10) + QChar(0) + "ABC");
    EXPECT_EQ(KenttäIsotKirjaimet, 0);
    EXPECT_EQ(KenttäSallitutMerkit, "ABC");
    KenttäIsotKirjaimet = 1;
    KysymysruutuKuvausPura(QString(QChar(0)) + QChar(10));
    EXPECT_EQ(KenttäIsotKirjaimet, 1);  // no flag given: left as it was
    EXPECT_EQ(KenttäSallitutMerkit, "");
}

TEST_F(Kysymysruutu, TheAnswerLineKeepsToItsDescription)
{
    struct Tapaus {
        int16_t tyyppi;
        QString näppäimet;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {3, "1a2b3", "123"},
        {7, "ab?c.txt", "ABC.TXT"},
    };
    for (const Tapaus& t : tapaukset) {
        KenttäTyyppi = t.tyyppi;
        KenttäPituus = 20;
        QString nähty;
        sitten([&] {
            osa("KysymysruutuTieto").SetFocus();
            ui::sendKeys(t.näppäimet);
            QApplication::processEvents();
            nähty = osa("KysymysruutuTieto").Text();
            osa("Ok").Click();
        });
        KysymysruutuNäytä();
        EXPECT_EQ(nähty, t.odotettu) << t.tyyppi;
    }
}

}  // namespace

namespace {

// Real key events for every character, Finnish letters included.
void kirjoita(QWidget* kohde, const QString& teksti)
{
    for (QChar merkki : teksti)
        QTest::sendKeyEvent(QTest::Click, kohde, Qt::Key(merkki.toUpper().unicode()), merkki, Qt::NoModifier);
}

TEST_F(Kysymysruutu, TypedNumbersComeBackAsTheNumberTheUserMeant)
{
    struct Tapaus {
        int16_t tyyppi;
        int16_t pituus;
        QString näppäimet;
        QString teksti;
        double luku;
    };
    const Tapaus tapaukset[] = {
        {1, 10, "-12,50", "-12,50", -12.5},
        {1, 10, "12.50", "12,50", 12.5},
        {1, 10, "1234,05", "1234,05", 1234.05},
        {1, 4, "123456", "1234", 1234},
        {1, 10, "", "", 0},
        {1, 10, "1,2,3", "1,23", 1.23},
        {2, 10, "-5", "-5", -5},
        {0, 3, QString::fromUtf8("äöåx"), QString::fromUtf8("äöå"), 0},
    };
    for (const Tapaus& t : tapaukset) {
        KenttäTyyppi = t.tyyppi;
        KenttäPituus = t.pituus;
        KenttäMinimi = -100;
        KenttäMaksimi = 100;
        KenttäSallitutMerkit.clear();
        ApuLuku = 99;
        sitten([&] {
            ui::Control& tieto = osa("KysymysruutuTieto");
            tieto.SetFocus();
            kirjoita(tieto.widget(), t.näppäimet);
            QApplication::processEvents();
            QTest::keyClick(tieto.widget(), Qt::Key_Return);
            QApplication::processEvents();
        });
        KysymysruutuNäytä();
        EXPECT_EQ(KysymysPeruttu, 0) << t.näppäimet.toStdString();
        EXPECT_EQ(KysymysVastaus, t.teksti) << t.näppäimet.toStdString();
        if (t.tyyppi != 0)
            EXPECT_DOUBLE_EQ(ApuLuku, t.luku) << t.näppäimet.toStdString();
    }
}

}  // namespace
