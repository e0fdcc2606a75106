#pragma once
// The shared test company opened into the table slots as the program opens it, with the account
// window's services installed; boxes are answered by script.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <QString>
#include <functional>

namespace zelvo {
class TiliForm;
}

namespace zelvo::test {

class Tilikanta {
public:
    struct Asetukset {
        bool vanhaYksilöivä = false;  // the sort key's index unique, as an earlier version made it
        bool saldotNäkyvät = false;   // the balance fields shown and editable, marks in use too
        std::function<void(Yritysaineisto&)> aineisto;  // adds vouchers before the program opens the company
    };
    Tilikanta() : Tilikanta(Asetukset{}) {}
    explicit Tilikanta(const Asetukset& asetukset);
    ~Tilikanta();

    // Opens the account window on the account (the window's own opening, then the lookup).
    TiliForm& avaa(const QString& tilinro);
    // A field of an account row, straight from the file.
    QVariant arvo(const QString& tilinro, const QString& kenttä);
    // Runs an action statement through the program's database.
    void sql(const QString& lause);
    // The texts of the boxes shown since the last call.
    QStringList viestit();

    ScriptedUiServices ui;
    Yritysaineisto yritys;
};

}  // namespace zelvo::test
