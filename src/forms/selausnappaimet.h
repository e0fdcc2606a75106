#pragma once
// The browse and search keys in the fields of maintenance windows: F6 opens a browse window of the
// field's table (the dispatcher's own, else the generic browse window), F8 asks the dispatcher for
// a tree browse of it, and F7 searches the table in the quick lookup or by a typed text (Ctrl+F7
// goes on after the last hit). The group-name maintenance window is opened here for the dispatcher.

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace ui {
class Form;
class Control;
}  // namespace ui

// Opens the quick lookup window with its parameter text, the calling window and the control that
// receives the choice; installed by the lookup window.
inline std::function<void(const QString& parametrit, ui::Form& form, ui::Control& paluukontrolli)> PikaselausKoukku;

// The definition of the browse window being opened: the generic browse window reads it when it loads.
inline QString SelausParametrit;
// The request of the group-name maintenance window being opened: the window reads it when it loads.
inline QString RyhmänimienYlläpitoPyyntö;

// The openers of the two windows in the registry of window openers; each gets its definition or
// request text as its one argument (also left in the variable above).
inline const QString SelausruudunAvaaja = QStringLiteral("SelausForm2.FormNäytä");
inline const QString RyhmänimienYlläpidonAvaaja = QStringLiteral("RyhmänimienYlläpitoForm.FormNäytä");

// The public method of an open generic browse window: it runs itself again with a new definition.
class SelausruudunAktivointi {
public:
    virtual ~SelausruudunAktivointi() = default;
    virtual void AktivoiUusillaMäärityksillä(QString& määritys) = 0;
};

// F6 (117) and F8 (119) on a field of the table of the recordset; other keys pass untouched.
// -117 forces the generic browse window. F6 clears the key code; F8 leaves it. A non-zero modal
// flag asks for a modal browse window.
void SelausNäppäin(int16_t& näppäin, jet::Recordset& tietue, int16_t modaali = 0);
// Opens the generic browse window of a ready definition text, or re-activates the open one of the
// same identity (Selruutu/Yksilöintinimi).
void SelausruutuAvaa(const QString& määritys);
// Builds the definition of a table browse of the recordset into the request text, lets the
// dispatcher complete it and opens the window as above; a missing recordset shows a stop box.
void SelausruutuAvaa(jet::Recordset* tietue, QString pyyntö);
// Shows the open group-name maintenance window of the request's Ryhmänimet/Nimitys, or opens it.
void RyhmänimienYlläpitoAvaa(QString& pyyntö);

// -1 when it searched (found or not) or opened the quick lookup, else 0. On a hit the table stays
// on the record and the return control gets its return field's value.
int16_t TauluEtsi(ui::Form& form, int16_t& näppäin, int16_t vaihto, int16_t& paikka, QString& etsittävä,
                  const QString& paluukenttä, ui::Control& paluukontrolli, const QString& etsintäkentät,
                  ui::Control* valinnainenPaluukontrolli = nullptr, const QString& parametrit = QString());

}  // namespace zelvo
