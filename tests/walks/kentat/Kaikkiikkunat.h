#pragma once
// What the tests that walk every window of the menus share: the company with every switch that
// adds fields to the windows, the fields a user can type into, and the walk over the menu items
// with the whole program installed.

#include "aloitus_kehys.h"

#include "Fokusvahti.h"
#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "app/paavalikot_puu.h"
#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "database/tietokanta.h"
#include "forms/ruutunappain.h"
#include "forms/tekstikontrolli.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zelvo::test {

// A text control shown and usable as the user sees it: inside a hidden or disabled frame it is
// neither.
inline bool kirjoitettava(const ui::Control& kontrolli)
{
    const QWidget* kenttä = kontrolli.widget();
    return OnkoTekstikontrolli(&kontrolli) && kenttä->isVisibleTo(kontrolli.form().window()) && kenttä->isEnabled()
           && !kenttä->property("readOnly").toBool();
}

// "Window.Control(index)", for the reports of the walks.
inline QString kentänNimi(const ui::Form& lomake, const ui::Control& kontrolli)
{
    QString nimi = lomake.Name() + u'.' + kontrolli.Name();
    if (kontrolli.Index() != ui::NoIndex)
        nimi += QStringLiteral("(%1)").arg(kontrolli.Index());
    return nimi;
}

class Kaikkiikkunat : public Ohjelmakansio {
protected:
    // The company file, written without the program's defaults: the account-number length is the
    // one a company gets when the program creates it (without it no account field takes a key), and
    // every switch that adds fields to the windows is on; further settings as given.
    void yritysKaikinKentin(const QVariantMap& asetukset = {})
    {
        QVariantMap kentät = {{QStringLiteral("Tilinron_pituus"), 4},
                              {QStringLiteral("Tositelajit_käytössä"), true},
                              {QStringLiteral("Saldoreskontra_käytössä"), true},
                              {QStringLiteral("Kustannuspaikat_käytössä"), true},
                              {QStringLiteral("Laskentakohteet_käytössä"), true},
                              {QStringLiteral("Projektit_käytössä"), true},
                              {QStringLiteral("Euro_käytössä"), true}};
        kentät.insert(asetukset);
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Testi Oy"), kentät);
    }
    // The delivered list definitions in the program folder, for the prints and their selection windows.
    void toimitetutListat()
    {
        const QDir listat(QStringLiteral(ZELVO_LISTAT_KANSIO));
        for (const QString& nimi : listat.entryList({QStringLiteral("*.Lis"), QStringLiteral("*.Tr"), QStringLiteral("*.TRA")},
                                                    QDir::Files))
            ASSERT_TRUE(QFile::copy(listat.filePath(nimi), polku(nimi)));
    }
    // The whole program started on that company, its main window up; the accounts, as the values
    // of a row of Tilit ("('1910', 'Pankki', -1, 1910)"), are in the books from the start.
    void ohjelmaKäyntiin(const QStringList& tilit = {}, const QVariantMap& asetukset = {})
    {
        yritysKaikinKentin(asetukset);
        if (!tilit.isEmpty()) {
            auto kanta = jet::Database::open(polku(QStringLiteral("Zelvo.mdb")));
            ASSERT_TRUE(kanta);
            for (const QString& tili : tilit)
                ASSERT_TRUE(kanta->execute(
                    QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ") + tili));
            kanta->close();
        }
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
    }
};

// The whole program started on that company, with the delivered list definitions, an account and
// an entry; and the walk over every item of the main window's menus.
class Valikkokävely : public Kaikkiikkunat {
protected:
    using Käynti = std::function<void(ui::Form&)>;

    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        yritysKaikinKentin();
        toimitetutListat();
        // The program's entry, as main() runs it.
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
        ASSERT_TRUE(Tietokanta);
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) "
                                                       "values ('1910', 'Pankki', -1, 1910)")));
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Vienti (Tilinro, Tositenumero) values ('1910', 1)")));
        ui.programsStart = false;
    }
    void TearDown() override
    {
        vartija_.stop();
        Ohjelmakansio::TearDown();
    }

    ui::Form& pääikkuna() { return *ui::forms().loadedForm(PääikkunaNimi); }

    // Items that end the company's session or the program are left out: the restart to the company
    // list, the database repair, the time log's clearing and the quit.
    static bool ohitetaan(const Päävalikkokohta& kohta)
    {
        static const QSet<QString> ohitettavat = {QStringLiteral("MenuTiedosto 1"), QStringLiteral("MenuTiedosto 9"),
                                                  QStringLiteral("Apuohjelmat 0"),
                                                  QStringLiteral("TyhjennyksetJaNollaukset 1")};
        return kohta.ikkunanOma || !kohta.toiminto || !kohta.näkyvä
               || ohitettavat.contains(kohta.nimi + u' ' + QString::number(kohta.indeksi));
    }

    // Runs every item of the menus in turn; `käy` is given each window the item opened (a window
    // that the item waits on, modal or held by a loop of its own, once it has settled, and is then
    // closed or cancelled so that the item returns), and the windows left open are closed after
    // it, the main window kept.
    void jokainenKohta(const Käynti& käy)
    {
        vartioiOdottavat(käy);
        for (const Päävalikkokohta& määritys : Päävalikkopuu()) {
            if (ohitetaan(määritys))
                continue;
            ui::MenuItem* kohta = pääikkuna().menu(määritys.nimi, määritys.indeksi);
            if (!kohta || !kohta->Visible())
                continue;
            SCOPED_TRACE((määritys.nimi + u' ' + QString::number(määritys.indeksi)).toStdString());
            nykyinenKohta_ = &määritys;
            ViimeisinVaihtotila = 0;
            FokusvahtiAlkutilaan();  // the scripted clock stands still between the items
            kohtaAlkaa();
            kohtaOdottaa_ = true;
            kohta->trigger();
            kohtaOdottaa_ = false;
            QApplication::processEvents();
            avoimetKäyJaSulje(käy);
            ASSERT_FALSE(päättyi());
        }
        nykyinenKohta_ = nullptr;
    }
    // The item being run by jokainenKohta.
    const Päävalikkokohta* nykyinenKohta() const { return nykyinenKohta_; }
    // Whether the item has not returned yet: the window given to `käy` is one the item waits on.
    bool kohtaOdottaa() const { return kohtaOdottaa_; }

private:
    void vartioiOdottavat(const Käynti& käy)
    {
        vartija_.setInterval(20);
        QObject::connect(&vartija_, &QTimer::timeout, [this, käy] {
            for (ui::Form* lomake : ui::forms().loaded()) {
                if (!lomake->Visible() || ennenKohtaa_.contains(lomake))
                    continue;
                ui::Control* peruutus = lomake->control(QStringLiteral("Peruutus"));
                if (!peruutus)
                    peruutus = lomake->control(QStringLiteral("Peruuta"));
                // A window with a cancel button is waited on only while its item has not
                // returned; once it has, the window is the walk's to close.
                if (!lomake->isModal() && (!peruutus || !kohtaOdottaa_))
                    continue;
                // Once the window has settled on the screen.
                if (++näkymiä_[lomake] < 3)
                    continue;
                näkymiä_.remove(lomake);
                käy(*lomake);
                if (!ui::forms().loaded().contains(lomake))
                    return;
                if (peruutus && peruutus->Enabled())
                    peruutus->Click();
                else
                    lomake->Hide();
                return;
            }
            if (auto* dialogi = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialogi->reject();
        });
        vartija_.start();
    }
    // The windows open before an item: the guard leaves them alone.
    void kohtaAlkaa()
    {
        const QList<ui::Form*> avoimet = ui::forms().loaded();
        ennenKohtaa_ = QSet<ui::Form*>(avoimet.begin(), avoimet.end());
        näkymiä_.clear();
    }
    void avoimetKäyJaSulje(const Käynti& käy)
    {
        const QList<ui::Form*> avoimet = ui::forms().loaded();
        for (ui::Form* lomake : avoimet)
            if (ui::forms().loaded().contains(lomake))
                käy(*lomake);
        for (ui::Form* lomake : avoimet)
            if (lomake->Name() != PääikkunaNimi && ui::forms().loaded().contains(lomake))
                lomake->Unload();
    }

    QTimer vartija_;
    QSet<ui::Form*> ennenKohtaa_;
    QHash<ui::Form*, int> näkymiä_;
    const Päävalikkokohta* nykyinenKohta_ = nullptr;
    bool kohtaOdottaa_ = false;
};

}  // namespace zelvo::test
