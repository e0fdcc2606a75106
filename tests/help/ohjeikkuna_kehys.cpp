/*
 * Gives each help test a fresh start and undoes it afterwards. SetUp makes four help files in a
 * temporary folder, resets the global help state and installs the hooks, in that order. The
 * helpers then open those files, read their raw bytes, or show the test window from the form
 * registry. TearDown drops the forms, hooks and open files before the working folder is switched
 * back.
 */
#include "ohjeikkuna_kehys.h"

#include "core/huomautus.h"
#include "core/tiedostot_numerot.h"
#include "core/valitysmuuttujat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "help/ohjeikkuna.h"
#include "help/ohjeperusform.h"
#include "help/ohjetiedostot.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QCoreApplication>
#include <QFile>

namespace zelvo::test {

void OhjeTestiForm::build()
{
    addControl(ui::ControlKind::TextBox, QStringLiteral("Teksti")).Move(300, 450, 1500, 300);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 2600, 3000, 255);
    addControl(ui::ControlKind::Label, QStringLiteral("VinkkiKäsNro")).Move(150, 2000, 600, 255);
    addControl(ui::ControlKind::PictureBox, QStringLiteral("Vinkkiteksti")).Move(2000, 150, 3000, 1500);
}

void OhjeKehys::SetUp()
{
    ASSERT_TRUE(kansio.isValid());
    entinenKansio = QDir::currentPath();
    QDir::setCurrent(kansio.path());
    const QString nimet[] = {"Ohje.Ohj", "OhjeM.Ohj", "OhjeK.Ohj", "OhjeV.Ohj"};
    for (int i = 0; i < OhjetiedostojenLkm; ++i) {
        OhjeTiedostot[size_t(i)] = nimet[i];
        QFile tiedosto(polku(i));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        // A zero-filled header and index is a valid empty file: the first text written lands right
        // after these 410 records of 10 bytes.
        tiedosto.write(QByteArray(OhjeIndeksinLoppu * OhjetietueenPituus, '\0'));
    }
    OhjetiedostotAvattu = 0;
    OhjetiedostoPuuttuu = {};
    OhjetiedostoAvattu = {};
    OhjetiedostoNumero = {};
    OhjetiedostoVirhe = 0;
    OhjeNäytössä = 0;
    OhjeNäytäKäynnissä = 0;
    Virhe52Ilmoitettu = 0;
    OhjeKohdeForm = nullptr;
    KysymysTeksti.clear();
    KysymysPeruttu = 0;
    VirheTeksti.clear();
    HuomautusAika = 0;
    PopupKomentolista.clear();
    runkoKoukut() = RunkoKoukut();
    LomakeKehysAsenna();
    OhjeAsenna();
    // No guide texts unless a test gives them.
    OpasteOhjeRtfKoukku = nullptr;
    OpasteOhjeNimelläRtfKoukku = nullptr;
    ui.clock = 1000;
}

void OhjeKehys::TearDown()
{
    ui::forms().reset();
    runkoKoukut() = RunkoKoukut();
    ui::formEventHooks() = ui::FormEventHooks();
    // The menu host is a member of the derived fixture and dies after TearDown, so the pointer to
    // it must go first.
    PopupIsäntäAseta(nullptr);
    // The files have to be closed before the temporary folder is removed with the fixture.
    TiedostotSuljeKaikki();
    QDir::setCurrent(entinenKansio);
}

QString OhjeKehys::polku(int tiedosto) const { return kansio.filePath(OhjeTiedostot[size_t(tiedosto)]); }

QByteArray OhjeKehys::tavut(int tiedosto) const
{
    QFile f(polku(tiedosto));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray OhjeKehys::tietue(int tiedosto, int numero) const
{
    // Records count from 1, so record 3 starts at byte 20.
    return tavut(tiedosto).mid((numero - 1) * OhjetietueenPituus, OhjetietueenPituus);
}

void OhjeKehys::avaa() { OhjetiedostotAvaa(); }

OhjeTestiForm& OhjeKehys::ikkuna()
{
    OhjeTestiForm& lomake = ui::forms().instance<OhjeTestiForm>();
    lomake.Show();
    QCoreApplication::processEvents();
    ui::forms().formActivated(lomake);
    return lomake;
}

}  // namespace zelvo::test
