// Every window that the main window's menus open, and the dialogs those open in turn, walked field
// by field with the whole program installed: a character typed into a text field must meet a length
// of that field's own, never the length 0 of a field that was given no description (which refuses
// every key with "max 0 merkkiä").

#include "Kaikkiikkunat.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "app/paavalikot_puu.h"
#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "database/tietokanta.h"
#include "forms/ruutunappain.h"
#include "forms/tekstikontrolli.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace zelvo::test {
namespace {

// The key filter's notice for a field that was given no length.
const QString EiMerkkejä = QStringLiteral("(max 0 merkkiä)");

QString kentänNimi(const ui::Form& lomake, const ui::Control& kontrolli)
{
    QString nimi = lomake.Name() + u'.' + kontrolli.Name();
    if (kontrolli.Index() != ui::NoIndex)
        nimi += QStringLiteral("(%1)").arg(kontrolli.Index());
    return nimi;
}

class Kenttäkävely {
public:
    // Types "1" into every field that takes text, emptied first, as a user does, and notes the fields
    // that refused it for the length 0. The text is put back after the key.
    void käy(ui::Form& lomake)
    {
        if (!lomake.isLoaded() || !lomake.Visible())
            return;
        // A window has unsaved changes while its save button is enabled: the walk leaves them as
        // it found them, so that the window closes without asking.
        QList<std::pair<ui::Control*, bool>> napit;
        for (const QString& nappi : {QStringLiteral("Talleta"), QStringLiteral("Ok")})
            if (ui::Control* kontrolli = lomake.control(nappi))
                napit << std::pair{kontrolli, kontrolli->Enabled()};
        QList<std::pair<QString, int>> kentät;
        for (const ui::Control* kontrolli : lomake.controls())
            if (kirjoitettava(*kontrolli))
                kentät << std::pair{kontrolli->Name(), kontrolli->Index()};
        for (const auto& [nimi, indeksi] : kentät) {
            ui::Control* kontrolli = lomake.isLoaded() ? lomake.control(nimi, indeksi) : nullptr;
            if (!kontrolli || !kirjoitettava(*kontrolli))
                continue;
            const QString kokonimi = kentänNimi(lomake, *kontrolli);
            if (käydyt_.contains(kokonimi))
                continue;
            käydyt_.insert(kokonimi);
            const QString teksti = kontrolli->Text();
            QPointer<QWidget> kenttä = kontrolli->widget();
            kontrolli->setText(QString());
            VirheTeksti.clear();
            QTest::keyClick(kenttä, Qt::Key_1);
            if (VirheTeksti.contains(EiMerkkejä))
                nollapituiset << kokonimi;
            if (kenttä && lomake.isLoaded() && lomake.control(nimi, indeksi))
                lomake.control(nimi, indeksi)->setText(teksti);
        }
        if (lomake.isLoaded())
            for (const auto& [nappi, käytössä] : napit)
                nappi->setEnabled(käytössä);
    }

    QStringList nollapituiset;
    int käytyjä() const { return int(käydyt_.size()); }

private:
    QSet<QString> käydyt_;
};

class Kenttäpituudet : public Kaikkiikkunat {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        yritysKaikinKentin();
        // The delivered list definitions, for the prints and their selection windows.
        const QDir listat(QStringLiteral(ZELVO_LISTAT_KANSIO));
        for (const QString& nimi : listat.entryList({QStringLiteral("*.Lis"), QStringLiteral("*.Tr"), QStringLiteral("*.TRA")},
                                                    QDir::Files))
            ASSERT_TRUE(QFile::copy(listat.filePath(nimi), polku(nimi)));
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

    // A window that an item waits on, modal or held by a loop of its own until it is answered, is
    // walked and then closed or cancelled, so that the item returns.
    void vartioiOdottavat(Kenttäkävely& kävely)
    {
        vartija_.setInterval(20);
        QObject::connect(&vartija_, &QTimer::timeout, [this, &kävely] {
            for (ui::Form* lomake : ui::forms().loaded()) {
                if (!lomake->Visible() || ennenKohtaa_.contains(lomake))
                    continue;
                ui::Control* peruutus = lomake->control(QStringLiteral("Peruutus"));
                if (!peruutus)
                    peruutus = lomake->control(QStringLiteral("Peruuta"));
                if (!lomake->isModal() && !peruutus)
                    continue;
                // Once the window has settled on the screen.
                if (++näkymiä_[lomake] < 3)
                    continue;
                näkymiä_.remove(lomake);
                kävely.käy(*lomake);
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

    // The windows that the item left open are walked and closed, the main window kept.
    void avoimetKäyJaSulje(Kenttäkävely& kävely)
    {
        const QList<ui::Form*> avoimet = ui::forms().loaded();
        for (ui::Form* lomake : avoimet)
            if (ui::forms().loaded().contains(lomake))
                kävely.käy(*lomake);
        for (ui::Form* lomake : avoimet)
            if (lomake->Name() != PääikkunaNimi && ui::forms().loaded().contains(lomake))
                lomake->Unload();
    }

private:
    QTimer vartija_;
    QSet<ui::Form*> ennenKohtaa_;
    QHash<ui::Form*, int> näkymiä_;
};

// Items that end the company's session or the program are left out: the restart to the company
// list, the database repair, the time log's clearing and the quit.
bool ohitetaan(const Päävalikkokohta& kohta)
{
    static const QSet<QString> ohitettavat = {QStringLiteral("MenuTiedosto 1"), QStringLiteral("MenuTiedosto 9"),
                                              QStringLiteral("Apuohjelmat 0"), QStringLiteral("TyhjennyksetJaNollaukset 1")};
    return kohta.ikkunanOma || !kohta.toiminto || !kohta.näkyvä
           || ohitettavat.contains(kohta.nimi + u' ' + QString::number(kohta.indeksi));
}

TEST_F(Kenttäpituudet, EveryFieldOfEveryWindowTakesTypedText)
{
    Kenttäkävely kävely;
    vartioiOdottavat(kävely);
    kävely.käy(pääikkuna());
    for (const Päävalikkokohta& määritys : Päävalikkopuu()) {
        if (ohitetaan(määritys))
            continue;
        ui::MenuItem* kohta = pääikkuna().menu(määritys.nimi, määritys.indeksi);
        if (!kohta || !kohta->Visible())
            continue;
        SCOPED_TRACE((määritys.nimi + u' ' + QString::number(määritys.indeksi)).toStdString());
        ViimeisinVaihtotila = 0;
        kohtaAlkaa();
        kohta->trigger();
        QApplication::processEvents();
        avoimetKäyJaSulje(kävely);
        ASSERT_FALSE(päättyi());
    }
    EXPECT_GT(kävely.käytyjä(), 20);
    EXPECT_TRUE(kävely.nollapituiset.isEmpty()) << kävely.nollapituiset.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zelvo::test
