// Every maintenance window that the main window's menus open, with the whole program installed: a
// text typed into it as a user types it is unsaved, and the program's quit asks before it drops it.

#include "Kaikkiikkunat.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "core/huomautus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "forms/ruutunappain.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace zelvo::test {
namespace {

// The buttons by which a window tells that it holds unsaved changes.
const QStringList Talletusnapit = {QStringLiteral("Talleta"), QStringLiteral("Ok"), QStringLiteral("Tallenna"),
                                   QStringLiteral("TallennaTositepohjat")};

bool muutettu(const ui::Form& lomake)
{
    for (const QString& nimi : Talletusnapit)
        if (const ui::Control* nappi = lomake.control(nimi); nappi && nappi->Enabled())
            return true;
    return false;
}

// Types "1" into the window's text fields one after another, as a user does, until the window
// holds an unsaved change; false when no field gives one.
bool kirjoitaMuutos(ui::Form& lomake)
{
    QList<QPointer<QWidget>> kentät;
    for (const ui::Control* kontrolli : lomake.controls())
        if (kirjoitettava(*kontrolli))
            kentät << kontrolli->widget();
    for (const QPointer<QWidget>& kenttä : kentät) {
        if (!kenttä || !lomake.isLoaded())
            return false;
        kenttä->setFocus();
        QApplication::processEvents();
        QTest::keyClick(kenttä, Qt::Key_1);
        if (muutettu(lomake))
            return true;
    }
    return false;
}

class Lopetuskysymys : public Kaikkiikkunat {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        yritysKaikinKentin();
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
        // An account, without which the opening balances open no window.
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) "
                                                       "values ('1910', 'Pankki', -1, 1910)")));
        ui.programsStart = false;
    }

    ui::Form& pääikkuna() { return *ui::forms().loadedForm(PääikkunaNimi); }
    void valitse(const QString& nimi, int indeksi)
    {
        ui::MenuItem* kohta = pääikkuna().menu(nimi, indeksi);
        ASSERT_TRUE(kohta);
        ViimeisinVaihtotila = 0;
        kohta->trigger();
        QApplication::processEvents();
    }
    // The windows opened since the given ones, visible.
    QList<ui::Form*> uudet(const QSet<ui::Form*>& ennen) const
    {
        QList<ui::Form*> avatut;
        for (ui::Form* lomake : ui::forms().loaded())
            if (!ennen.contains(lomake) && lomake->Visible())
                avatut << lomake;
        return avatut;
    }
};

TEST_F(Lopetuskysymys, EveryMaintenanceWindowAsksAtQuitBeforeDroppingATypedChange)
{
    const QList<std::pair<QString, int>> kohdat = {
        {QStringLiteral("MenuYllapito"), 0},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 0},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 1},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 2},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 3},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 4},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 5},
        {QStringLiteral("RyhmänimienYlläpitovalikko"), 6},
        {QStringLiteral("MenuYllapito"), 2},
        {QStringLiteral("MenuYllapito"), 4},
        {QStringLiteral("ParametrienValikko"), 6},
        {QStringLiteral("ParametrienValikko"), 7},
        {QStringLiteral("MenuListatLomakkeet"), 1},
        {QStringLiteral("MenuListatLomakkeet"), 3},
    };
    QStringList muutetut;
    for (const auto& [nimi, indeksi] : kohdat) {
        const QString kohta = nimi + u' ' + QString::number(indeksi);
        SCOPED_TRACE(kohta.toStdString());
        const QList<ui::Form*> avoinna = ui::forms().loaded();
        valitse(nimi, indeksi);
        const QList<ui::Form*> avatut = uudet(QSet<ui::Form*>(avoinna.begin(), avoinna.end()));
        ASSERT_FALSE(avatut.isEmpty()) << ui.lastText().toStdString();
        ui::Form& ikkuna = *avatut.last();
        if (!kirjoitaMuutos(ikkuna))
            continue;
        muutetut << ikkuna.Name();

        // The quit is refused: the window asks and the answer No keeps it open with its change.
        ui.shown.clear();
        ui.answers = {ui::MessageResult::No};
        valitse(QStringLiteral("MenuTiedosto"), 9);
        ASSERT_FALSE(päättyi()) << ikkuna.Name().toStdString() << " dropped its change without a question";
        ASSERT_FALSE(ui.shown.isEmpty());
        EXPECT_EQ(ui.shown.last().buttons, ui::MessageButtons::YesNo) << ui.shown.last().text.toStdString();
        EXPECT_TRUE(ikkuna.isLoaded());
        EXPECT_TRUE(muutettu(ikkuna));

        // The answer Yes drops the change and lets the window go.
        ui.answers = {ui::MessageResult::Yes};
        ikkuna.Unload();
        for (ui::Form* lomake : uudet(QSet<ui::Form*>(avoinna.begin(), avoinna.end())))
            lomake->Unload();
        ui.answers.clear();
    }
    // The windows that took a change from the keys: every one was asked about.
    const QString ryhmät = QStringLiteral("RyhmänimienYlläpitoForm");
    EXPECT_EQ(muutetut, QStringList({QStringLiteral("TiliForm"), ryhmät, ryhmät, ryhmät, ryhmät, ryhmät, ryhmät, ryhmät,
                                     QStringLiteral("VertailukaudetFormi"), QStringLiteral("ParametritVerolomake2010"),
                                     QStringLiteral("ParametritVerolomake2011"), QStringLiteral("TarraMaaritysForm")}));
}

}  // namespace
}  // namespace zelvo::test
