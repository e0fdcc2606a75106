#pragma once
// What the bank statement window's source files share: control names, the colours of the grids
// and the account look-up of the chart.

#include "bank/titoruudukko.h"

#include <QColor>
#include <QString>
#include <optional>

namespace zelvo {

inline const QString TitoEhdotusruudukko = QStringLiteral("TiliöintiehdotuksetFlex");
inline const QString TitoTeeEhdotukset = QStringLiteral("TeeTiliöintiehdotukset");
inline const QString TitoMyösTiliöidyt = QStringLiteral("KäsitteleMyösJoTiliöidyt");
inline const QString TitoValitunEhdonTäyttävät = QStringLiteral("NäytäValitunEhdonTäyttävät");
inline const QString TitoAutoTilinro = QStringLiteral("AutoTilinro");
inline const QString TitoKpTilinnimi = QStringLiteral("KpTilinnimiLabel");
inline const QString TitoTositelajinNimi = QStringLiteral("TositelajinNimiLabel");
inline const QString TitoYrityksenNimi = QStringLiteral("TiliotteenYrityksenNimiLabel");
inline const QString TitoKpTilinroKenttä = QStringLiteral("PankkitilinKpTilinro");
inline const QString TitoTositelajiKenttä = QStringLiteral("TositelajiTextBox");
inline const QString TitoTallennusnappi = QStringLiteral("Ok");
inline const QString TitoTiedostokenttä = QStringLiteral("TitoTiedosto");
inline constexpr int TitoSarakeEnintään = 5000;

QColor TitoVäriRgb(TitoVäri väri);
// An account of the company's chart by number or by the search code of a posting account.
std::optional<TitoKirjanpidonTili> TitoKirjanpidonTiliHae(const QString& tili);
// A flag cell is set when its text reads as a number other than 0.
bool LukuTekstistäEiNolla(const QString& teksti);

}  // namespace zelvo
