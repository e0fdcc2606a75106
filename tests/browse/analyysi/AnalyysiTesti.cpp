/*
 * Puts the process-wide state of the analysis tests in place and takes it back afterwards. SetUp
 * enters the temporary folder before it installs the hooks, and then replaces the paper and print
 * services with recording ones. TearDown drops the forms first, while the hooks and services they
 * may use still stand.
 */
#include "AnalyysiTesti.h"

#include "browse/analyysi/analyysiasennus.h"
#include "core/ikkunapaikat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "printing/kirjoittimet.h"

#include <QDir>

namespace zelvo::test {

void AnalyysiTesti::SetUp()
{
    ASSERT_TRUE(kansio.isValid());
    edellinenKansio = QDir::currentPath();
    QDir::setCurrent(kansio.path());
    LomakeKehysAsenna();
    AnalyysiAsenna();
    ui.printers = {QStringLiteral("Laser")};
    ui.defaultPrinter = QStringLiteral("Laser");
    Kirjoitinpalvelut& palvelut = kirjoitinpalvelut();
    palvelut.paperi = [](const QString&) { return print::PageGeometry::a4(); };
    // The document is copied, so it can be examined after the print call. An unknown printer is
    // recorded too, but reports failure.
    palvelut.tulosta = [this](const QString& kirjoitin, const print::PrintDocument& dokumentti, int, int,
                              std::optional<print::Orientation>) {
        kirjoittimet << kirjoitin;
        tulosteet.push_back(std::make_shared<print::PrintDocument>(dokumentti));
        return ui.printers.contains(kirjoitin);
    };
}

void AnalyysiTesti::TearDown()
{
    ui::forms().reset();
    ui::formEventHooks() = ui::FormEventHooks();
    KirjoitinpalvelutOletuksiin();
    IkkunapaikatSulje();
    // The folder is left before its QTemporaryDir member removes it.
    QDir::setCurrent(edellinenKansio);
}

}  // namespace zelvo::test
