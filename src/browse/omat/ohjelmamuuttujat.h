#pragma once
// The variables of the script language and the look-up of windows and controls by name. A
// variable is a name (kept as first written) and a value; names match without regard to case and
// the table only grows while the program runs. A name holding "." is a field of the current
// record of an open table.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace zelvo {

class SkriptiIkkuna;

inline constexpr int OhjelmaMuuttujatMax = 100;

namespace RunkoTila {
// The window found by the last successful "formnro" query.
inline SkriptiIkkuna* KysyttyFormi = nullptr;
}  // namespace RunkoTila

// 1 when an existing variable or a field got the value, 2 when a new variable was added, -1 when
// nothing was stored (after its message).
int16_t MuuttujaAseta(const QString& nimi, const QVariant& arvo);
// The variable's value, when there is a variable of that name.
std::optional<QString> OhjelmaMuuttuja(const QString& nimi);
int16_t OhjelmaMuuttujaLkm();
// Forgets every variable (the start of a test).
void OhjelmaMuuttujatTyhjennä();

// "formnro": the position of the first open window of that Name, else of the first of that
// Caption (lower case); it becomes KysyttyFormi. "kentännro": the position of KysyttyFormi's first
// control of that Name, else of the first whose Tag + ";" begins with the name and ";". -1 when
// none, or after the message for another query word.
int16_t FormTietoKysy(const QString& ikkuna, const QString& kontrolli, const QString& kysely,
                      const QString& lisä = QString());
// The window at a position of the open windows; nullptr when there is none.
SkriptiIkkuna* SkriptiIkkunaPaikassa(int paikka);

}  // namespace zelvo
