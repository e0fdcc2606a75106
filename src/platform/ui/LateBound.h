#pragma once
// Public methods that shared code calls on a form by name. A form offers one by implementing its
// interface; a form without it is skipped silently.

#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>

namespace zelvo::ui {

// Runs the right-click command the user chose (read from the popup report variables).
class PopupToiminnot {
public:
    virtual ~PopupToiminnot() = default;
    virtual void PopupToimintoSuorita() = 0;
};

// The data of an unbound grid: the text of a cell by row and column, both from 0.
class SidomatonData {
public:
    virtual ~SidomatonData() = default;
    virtual QString GetUserData(int32_t rivi, int32_t sarake) = 0;
};

// The choice list: shows rows (CR LF separated) with row `valinta` (from 1) preselected; returns
// the row chosen (from 1) and stores it in `valinta`, or returns 0 after a cancel. The list comes
// back as the window showed it (sorted when it sorted it), and the options text holds the
// window's result entries.
class ValintalistaSuoritus {
public:
    virtual ~ValintalistaSuoritus() = default;
    virtual int32_t ValintalistaSuorita(const QString& kysymys, QString& otsikko, int32_t& valinta, QString& lista,
                                        QString& optiot) = 0;
};

// Calls `call` with the form's implementation of Interface; false when the form has none.
template <typename Interface, typename Call>
bool callByName(Form* form, Call&& call)
{
    if (auto* target = dynamic_cast<Interface*>(form)) {
        call(*target);
        return true;
    }
    return false;
}

}  // namespace zelvo::ui
