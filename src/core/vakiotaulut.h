#pragma once
// The character sets and number tables that the text, number and date routines use. The month
// names (core/paivamaarat.h) and the money pattern RahaMuoto (core/luvut.h) live with their routines.

#include <QString>

#include <array>

namespace zelvo {

inline const QString IsotKirjaimet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ");
inline const QString PienetKirjaimet = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäö");
inline const QString Numerot = QStringLiteral("0123456789");
inline const QString KirjaimetNumerot = IsotKirjaimet + Numerot;
// The characters allowed in a file name.
inline const QString TiedostonimiMerkit = KirjaimetNumerot + QStringLiteral(":.\\_- ()");
// Element i is 10 to the power i.
inline constexpr std::array<double, 16> Kymmenpotenssit = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Filled at start-up, once the settings are read.
// The characters allowed in a number: the digits, "-" and the decimal separator.
inline QString NumerotMiinus;
// The packed form of the empty date, which a field that refuses a zero date is compared with.
inline QString KenttäOletusArvo;
// The device name of the default printer.
inline QString KirjoitinNimi;

// Fills NumerotMiinus from the decimal separator now in use.
void NumeromerkitTäytä();
// Sets KenttäOletusArvo.
void KenttäOletusArvoAseta();

}  // namespace zelvo
