#pragma once
// The data-file read window as the user drives it: F6 in its name field, answered by the file
// choice with the given file, then Ok.

#include "core/palautus.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "transfers/TietojenLukuValitiedostosta.h"

#include <QTest>

namespace zelvo::test {

// The window must be open; it closes itself after Ok.
inline void VälitiedostoIkkunassaValitseJaLue(const QString& polku)
{
    const auto valintaEnnen = FileValitse;
    FileValitse = [polku](const QString&, const QString&, const QString&, const QString&) { return polku; };
    auto& ikkuna = ui::forms().instance<TietojenLukuVälitiedostosta>();
    QWidget* kenttä = ikkuna.control(QStringLiteral("KysyTiedosto"))->widget();
    kenttä->setFocus();
    QTest::keyClick(kenttä, Qt::Key_F6);
    ikkuna.control(QStringLiteral("Ok"))->Click();
    FileValitse = valintaEnnen;
}

}  // namespace zelvo::test
