// Window places under a real window manager, which draws the frames: run by the test
// "test_app_wm" on a virtual X display; skipped on every other platform.

#include "aloitus_kehys.h"

#include "app/MuvikForm.h"
#include "app/aloitus.h"
#include "session/yksikaytto.h"
#include "core/ikkunapaikat.h"
#include "database/avaus.h"
#include "forms/valintalista.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace zelvo::test {

namespace {

// Lets events run until the window manager has put its frame round the window and the window
// has kept still for a moment; false when no frame came within two seconds.
bool kehystetty(QWidget& ikkuna)
{
    QElapsedTimer aika;
    aika.start();
    QRect edellinen;
    int vakaana = 0;
    while (aika.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
        const QRect nyt = ikkuna.frameGeometry();
        const bool kehys = ikkuna.isVisible() && nyt != ikkuna.geometry();
        vakaana = kehys && nyt == edellinen ? vakaana + 1 : 0;
        edellinen = nyt;
        if (vakaana >= 5)
            return true;
    }
    return false;
}

class Ikkunointiohjelma : public XNäytöllä<Ohjelmakansio> {
protected:
    // A new start of the program as a new process would make it: no forms, no open files.
    void uusiKäynnistys()
    {
        ui::forms().reset();
        päättymiset.clear();
        lopetukset.clear();
        TietokantaObjektiSulje();
        OhjelmaLukkoVapauta();
        IkkunapaikatSulje();
    }
};

TEST_F(Ikkunointiohjelma, TwentyStartsKeepTheMainWindowsSize)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    QList<QSize> sisäkoot;
    QList<QSize> ulkokoot;
    for (int käynnistys = 0; käynnistys < 20; ++käynnistys) {
        Main();
        MuvikForm& ikkuna = ui::forms().instance<MuvikForm>();
        ASSERT_TRUE(ikkuna.Aloitettu());
        ASSERT_TRUE(kehystetty(*ikkuna.window())) << "start " << käynnistys;
        sisäkoot << ikkuna.window()->size();
        ulkokoot << ikkuna.window()->frameGeometry().size();
        ui.answers = {ui::MessageResult::Yes};  // "Lopetetaanko ohjelma?"
        ikkuna.window()->close();  // the frame's close runs the quit, which saves the place
        ASSERT_TRUE(päättyi());
        uusiKäynnistys();
    }
    EXPECT_EQ(sisäkoot.first(), QSize(900, 600));
    for (int i = 1; i < sisäkoot.size(); ++i) {
        EXPECT_EQ(sisäkoot[i], sisäkoot.first()) << "start " << i;
        EXPECT_EQ(ulkokoot[i], ulkokoot.first()) << "start " << i;
    }
}

// A window of the voucher window's size that keeps its place in the window-position file.
class Tositeikkuna : public ui::Form {
public:
    Tositeikkuna() : Form(QStringLiteral("Tositeikkuna")) {}

protected:
    void build() override
    {
        setWidth(12800);
        setHeight(9500);
    }
    void onLoad() override { IkkunanPaikka(*this, IkkunanPaikkaPalauta, 155); }
    void onUnload(int16_t&) override { IkkunanPaikka(*this, IkkunanPaikkaTalleta, 155); }
};

// Every window opens wholly on the screen's free area, title bar included, beside the main window;
// also one whose stored place had its title bar above the screen.
TEST_F(Ikkunointiohjelma, WindowsOpenWhollyOnTheScreenBesideTheMainWindow)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    Main();
    MuvikForm& pää = ui::forms().instance<MuvikForm>();
    ASSERT_TRUE(pää.Aloitettu());
    ASSERT_TRUE(kehystetty(*pää.window()));
    const QRect alue = pää.window()->screen()->availableGeometry();
    EXPECT_TRUE(alue.contains(pää.window()->frameGeometry()));
    Tositeikkuna ikkuna;
    const auto avaa = [&]() -> QWidget* {
        pää.window()->activateWindow();
        QCoreApplication::processEvents();
        ikkuna.Show(false);
        return kehystetty(*ikkuna.window()) ? ikkuna.window() : nullptr;
    };
    QWidget* avattu = avaa();
    ASSERT_NE(avattu, nullptr);
    EXPECT_TRUE(alue.contains(avattu->frameGeometry())) << avattu->frameGeometry().y() << "+" << avattu->frameGeometry().height();
    const QPoint siirtymä = avattu->frameGeometry().topLeft() - pää.window()->frameGeometry().topLeft();
    EXPECT_LE(siirtymä.manhattanLength(), 200) << "beside the main window";

    // A place stored with the title bar above the screen and the lower edge below it.
    ikkuna.setPlace(QRect(ikkuna.Place().x(), 0, ikkuna.Place().width(), ui::pixelsToTwips(alue.height())));
    QCoreApplication::processEvents();
    ikkuna.Unload();
    avattu = avaa();
    ASSERT_NE(avattu, nullptr);
    EXPECT_TRUE(alue.contains(avattu->frameGeometry())) << avattu->frameGeometry().y() << "+" << avattu->frameGeometry().height();
    ikkuna.Unload();
}

TEST_F(Ikkunointiohjelma, TheChoiceListOpenedTenTimesKeepsItsSize)
{
    ValintalistaForm& lista = ui::forms().create<ValintalistaForm>();
    QList<QSize> koot;
    for (int avaus = 0; avaus < 10; ++avaus) {
        ui.modalActions.push_back([&koot](QWidget& ikkuna) {
            if (kehystetty(ikkuna))
                koot << ikkuna.frameGeometry().size();
            if (auto* ok = ikkuna.findChild<QPushButton*>(QStringLiteral("Ok")))
                ok->click();
        });
        QString otsikko;
        QString rivit = QStringLiteral("Yksi\r\nKaksi\r\n");
        QString parametrit;
        int32_t valinta = 1;
        EXPECT_EQ(lista.ValintalistaSuorita(QStringLiteral("Valitse"), otsikko, valinta, rivit, parametrit), 2);
    }
    ASSERT_EQ(koot.size(), 10);
    for (int i = 1; i < koot.size(); ++i)
        EXPECT_EQ(koot[i], koot.first()) << "opening " << i;
}

TEST_F(Ikkunointiohjelma, WithTipsOffAnAltLetterOpensItsMenu)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"), {{QStringLiteral("NäytäVinkkiteksti"), false}});
    Main();
    MuvikForm& ikkuna = ui::forms().instance<MuvikForm>();
    ASSERT_TRUE(ikkuna.Aloitettu());
    ASSERT_TRUE(kehystetty(*ikkuna.window()));
    QTest::keyClick(ikkuna.window()->windowHandle(), Qt::Key_O, Qt::AltModifier);
    QCoreApplication::processEvents();
    auto* avoin = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(avoin, nullptr);
    EXPECT_EQ(avoin->title(), QStringLiteral("&Ohje"));
    avoin->close();
    // "T&iedosto" and "&Ikkuna" share their letter: Alt+I opens each in turn.
    QStringList avatut;
    for (int kerta = 0; kerta < 2; ++kerta) {
        QTest::keyClick(ikkuna.window()->windowHandle(), Qt::Key_I, Qt::AltModifier);
        QCoreApplication::processEvents();
        if (auto* valikko = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            avatut << valikko->title();
            valikko->close();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(avatut, QStringList({QStringLiteral("T&iedosto"), QStringLiteral("&Ikkuna")}));
}

}  // namespace

}  // namespace zelvo::test
