#pragma once
// The program's message boxes: OK boxes with and without an icon, the two Yes/No questions and the
// common error box. Every box is modal and captioned with the application title.

#include "platform/ui/UiServices.h"

#include <QString>
#include <cstdint>

namespace zelvo {

inline const QString SovelluksenOtsikko = QStringLiteral("ZelvoKp");

namespace RunkoTila {
// Time of day in seconds at which the last plain OK box was closed.
inline double ViestiSuljettuAika = 0;
// Plain OK boxes in a row, each shown less than 0.3 s after the previous one closed.
inline int16_t ViestiPikaLkm = 0;
}  // namespace RunkoTila

// Shows one box captioned with the application title, exactly as given.
ui::MessageResult ViestiruutuNäytä(const QString& teksti, ui::MessageButtons painikkeet,
                                    ui::MessageIcon kuvake, int oletuspainike = 0);

// OK box. The caller's text is replaced by its converted form; the overloads for a text that
// cannot change show the converted form all the same.
void VIESTI(QString& teksti);
void VIESTI(const QString& teksti = QString());
void ViestiHuutomerkki(QString& teksti);
void ViestiHuutomerkki(const QString& teksti);
void ViestiStop(QString& teksti);
void ViestiStop(const QString& teksti);
void ViestiStop2(const QString& teksti);
// OK box of the text exactly as passed: no conversion, the pointer untouched, not counted.
void ViestiSuoraan(const QString& teksti);

// Yes/No question; -1 on Yes, 0 on No. A non-zero flag makes Yes the default button.
int16_t KysymysKylläEi(const QString& kysymys, int16_t oletusKyllä);
// Asks KysymysTeksti; Yes is the default exactly when KylläEiVastaus is 1. KylläEiVastaus becomes
// 1 on Yes and 0 on No.
void Kysymys();
void KysymysKutsu();

// Shows the current error with the place where it happened.
void ErrorShow(const QString& kohta);
// The text ErrorShow shows for an error number, message and place.
QString VirheruudunTeksti(int32_t numero, const QString& virheteksti, const QString& kohta);

}  // namespace zelvo
