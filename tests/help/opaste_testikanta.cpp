/*
 * Puts the guide service into a known state around each test and builds the small window that the
 * guide rows refer to. SetUp moves the process into the temporary folder and sets the globals the
 * service depends on; TearDown clears up after it, because the globals and the form registry
 * outlive a test. A test calls kantaLuo before rivi, since rows are written through the open
 * OpasteTietokanta. The window is loaded by asiakas without being shown, and näytä then makes it
 * active, as the service ignores events of an inactive window.
 */
#include "opaste_testikanta.h"

#include "core/huomautus.h"
#include "core/tiedostot.h"
#include "database/lopetus.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "help/opasteform.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace zelvo::test {

void AsiakasForm::build()
{
    window()->resize(400, 300);
    addControl(ui::ControlKind::TextBox, QStringLiteral("Nimi")).Move(150, 150, 1500, 300);
    addControl(ui::ControlKind::TextBox, QStringLiteral("Rivi"), 0).Move(150, 600, 1500, 300);
    addControl(ui::ControlKind::TextBox, QStringLiteral("Rivi"), 1).Move(150, 1000, 1500, 300);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 2600, 3000, 255);
}

void OpasteTesti::SetUp()
{
    edellinen_ = QDir::currentPath();
    QDir::setCurrent(kansio_.path());
    Käynnistyshakemisto = kansio_.path();
    TietokantaAuki = -1;
    HuomautusAika = -100;
    asetukset(0, 0);
    OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen&) { ++päättymiset; };
}

void OpasteTesti::TearDown()
{
    // The forms go first: the guide form can still hold a recordset of the database released next.
    zelvo::ui::forms().reset();
    OpasteTietokanta.reset();
    TietokantaAuki = 0;
    asetukset(0, 0);
    // The hook captures this fixture, so it must not stay behind after the test.
    OhjelmanPäättymisKoukku = nullptr;
    QDir::setCurrent(edellinen_);
}

void OpasteTesti::asetukset(int16_t ohjerivi, int16_t rtfOhje)
{
    OhjeNäytäOhjerivi = ohjerivi;
    OhjeNäytäRtfOhje = rtfOhje;
}

void OpasteTesti::kantaLuo()
{
    ui.answers.push_back(zelvo::ui::MessageResult::Yes);
    OpasteFormi().DbOpasteTietokantaAvaa();
    ASSERT_EQ(OpasteFormi().OpasteAuki, -1);
}

void OpasteTesti::rivi(const QVariantMap& kentät)
{
    auto taulu = OpasteTietokanta->openRecordset(QStringLiteral("Opaste"), jet::RecordsetType::Table);
    ASSERT_TRUE(taulu && taulu->addNew());
    for (auto it = kentät.begin(); it != kentät.end(); ++it)
        ASSERT_TRUE(taulu->setValue(it.key(), it.value())) << it.key().toStdString();
    ASSERT_TRUE(taulu->update());
}

void OpasteTesti::näytä(ui::Form& form)
{
    form.Show();
    QApplication::setActiveWindow(form.window());
    (void)QTest::qWaitForWindowActive(form.window(), 1000);
    QCoreApplication::processEvents();
}

AsiakasForm& OpasteTesti::asiakas()
{
    AsiakasForm& form = zelvo::ui::forms().instance<AsiakasForm>();
    form.Load();
    return form;
}

QString OpasteTesti::huomautus(ui::Form& form) { return form.control(QStringLiteral("Huomautusteksti"))->Caption(); }

}  // namespace zelvo::test
