/*
 * Gives each form test the same starting point and clears up after it. SetUp puts back
 * process-wide variables and hooks, which outlive a single test, and the tests then reach the form
 * through form(), whose controls build creates. A test that needs company parameters calls
 * yritysAvaa first: it makes a database in a temporary folder and puts its one record into the
 * table slot, which parametriAseta edits later. TearDown empties that slot, lets go of the
 * database and the forms, and takes the hooks away.
 */
#include "Kehys.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollikoukut.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QApplication>
#include <QTest>

namespace zelvo::test {

void KehysForm::build()
{
    ++lataukset;
    addControl(ui::ControlKind::TextBox, "Teksti").Move(150, 150, 1500, 300);
    addControl(ui::ControlKind::MultiLineTextBox, "Moni").Move(150, 600, 1500, 900);
    addControl(ui::ControlKind::ListBox, "Lista").Move(150, 1600, 1500, 900);
    addControl(ui::ControlKind::ComboBox, "Yhdistelmä").Move(1800, 150, 1500, 300);
    addControl(ui::ControlKind::CommandButton, "Nappi").Move(1800, 600, 1000, 375);
    ui::Control& peruutus = addControl(ui::ControlKind::CommandButton, "Peruutus");
    peruutus.Move(1800, 1050, 1000, 375);
    peruutus.Tag = "/ESC";
    addControl(ui::ControlKind::CommandButton, "Talleta").Move(1800, 1500, 1000, 375);
    addControl(ui::ControlKind::Label, "Huomautusteksti").Move(150, 2600, 3000, 255);
    ui::Control& spin = addControl(ui::ControlKind::VScrollBar, "ScrollausBar", 0);
    spin.Move(3400, 150, 255, 300);
    // The value starts in the middle of the range, so a test can step it both ways.
    spin.setRange(0, 20);
    spin.setValue(10);
}

void Kehys::SetUp()
{
    // Old hooks go before LomakeKehysAsenna installs the framework's; in the other order this line
    // would wipe them.
    runkoKoukut() = RunkoKoukut();
    LomakeKehysAsenna();
    KenttäTyyppi = 0;
    KenttäPituus = 0;
    KenttäMinimi = 0;
    KenttäMaksimi = 0;
    NäppäinSuodatinPois = 0;
    NäppäinOhitaKerran = 0;
    NäppäinLähetysKäynnissä = 0;
    EiNäppäinstatuksenTarkastusta = 0;
    ViimeisinPvmTeksti.clear();
    KenttäTekstiTullessa.clear();
    KenttäKontrolli = ui::ControlRef();
    VirheTeksti.clear();
    VirheLippu = 0;
    DialogiAuki = 0;
    KysymysPeruttu = 0;
    FokusHistoria.clear();
    PopupKomentolista.clear();
    PopupValittu = 0;
    PopupKomento.clear();
    PopupAlakomento.clear();
    KytketytKentät = {};
    CapsLockLue = nullptr;
    CapsLockAseta = nullptr;
    PopupIsäntäAseta(nullptr);
    // No notice shown yet, so none is fresh enough to keep the next one off the notice line.
    HuomautusAika = 0;
    ViivehuomautusNäytössä = 0;
    RunkoTila::HuomautusPitoAlku = 0;
    RunkoTila::HuomautusPitoSek = 0;
    // Options are read as written until a test opens a company that installs the evaluator.
    OptioKaavaLaske = nullptr;
    // No window is being opened, so the pointer goes back to normal when a job ends.
    RuutuAvautumassa = 0;
    KursoriTila = 0;
}

void Kehys::TearDown()
{
    // The slot's recordset comes from yritys_, so it goes before the database does.
    Taulupaikat[ParametritNro].tyhjennä();
    TietokantaAuki = 0;
    yritys_.reset();
    ui::forms().reset();
    // The hooks go after the forms, which may still call them while closing.
    runkoKoukut() = RunkoKoukut();
    ui::formEventHooks() = ui::FormEventHooks();
}

// A failed ASSERT here leaves only this method: the test itself goes on, and TietokantaAuki, set
// last, stays unset.
void Kehys::yritysAvaa()
{
    ASSERT_TRUE(yrityskansio_.isValid());
    yritys_ = jet::Database::create(yrityskansio_.filePath(QStringLiteral("Zelvo.mdb")));
    ASSERT_TRUE(yritys_);
    jet::TableDef taulu(QStringLiteral("Parametrit"));
    taulu.appendField({QStringLiteral("Yrityksen_nimi"), jet::DataType::Text, 60});
    taulu.appendField({QStringLiteral("ParFormFontSizemuutos"), jet::DataType::Byte});
    taulu.appendField({QStringLiteral("ParPäivRuudutAutom"), jet::DataType::Boolean});
    ASSERT_TRUE(yritys_->appendTableDef(taulu)) << jet::lastError().description.toStdString();
    auto tietue = yritys_->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
    ASSERT_TRUE(tietue && tietue->addNew());
    tietue->setValue(QStringLiteral("Yrityksen_nimi"), QStringLiteral("Oy Testi"));
    tietue->setValue(QStringLiteral("ParFormFontSizemuutos"), 2);
    tietue->setValue(QStringLiteral("ParPäivRuudutAutom"), true);
    ASSERT_TRUE(tietue->update()) << jet::lastError().description.toStdString();
    // Makes the record just added the current one, as readers of the slot and parametriAseta's
    // edit work on the current record.
    tietue->moveFirst();
    Taulupaikat[ParametritNro].aseta(std::move(tietue));
    TietokantaAuki = -1;
}

void Kehys::parametriAseta(const QString& kenttä, const QVariant& arvo)
{
    jet::Recordset* tietue = Taulupaikat[ParametritNro].tietue();
    ASSERT_TRUE(tietue && tietue->edit());
    ASSERT_TRUE(tietue->setValue(kenttä, arvo)) << kenttä.toStdString();
    ASSERT_TRUE(tietue->update()) << jet::lastError().description.toStdString();
}

// c() comes here for every control, so this counts on the registry handing back the same form each
// time.
KehysForm& Kehys::form()
{
    KehysForm& lomake = ui::forms().instance<KehysForm>();
    lomake.Load();
    return lomake;
}

void Kehys::näytäJaKohdista(ui::Form& lomake, const QString& kontrolli)
{
    lomake.Show();
    // Focus holds only in the active window, so activation and its events come before SetFocus.
    // The wait ends after a second at the latest and its result is dropped: a desktop that never
    // activates the window does not fail here.
    QApplication::setActiveWindow(lomake.window());
    (void)QTest::qWaitForWindowActive(lomake.window(), 1000);
    QCoreApplication::processEvents();
    // A name the form does not have leaves the focus as it was.
    if (ui::Control* kohde = lomake.control(kontrolli))
        kohde->SetFocus();
    QCoreApplication::processEvents();
}

}  // namespace zelvo::test
