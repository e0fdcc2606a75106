#pragma once
// The program's windows seen by the script language, and the hooks through which the formula
// evaluator reads script variables and controls of open windows.

#include "browse/omat/skripti_ikkuna.h"

namespace zelvo {

namespace jet {
class Recordset;
}
namespace ui {
class Form;
}

// A user form as the script language sees it: the caption its description gave, and its data
// controls by name for the statements that move them and read them.
class SkriptinLomake {
public:
    virtual ~SkriptinLomake() = default;
    virtual QString kuvauksenOtsikko() const = 0;
    virtual jet::Recordset* skriptinData(const QString& nimi) = 0;
};

// The script language's view of a window of the program.
SkriptiIkkuna& OhjelmaIkkuna(ui::Form& form);

// Installs the program's windows as the script language's windows and the script variables and
// window queries into the formula evaluator.
void OhjelmaikkunatAsenna();

}  // namespace zelvo
