#pragma once
// The shared test company opened into the table slots as the program opens it, with the
// parameters dialog's services installed; boxes are answered by script. The dialog is opened
// through its own opening, and what the "user" does in it runs while it is shown.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace zelvo {
class ParamForm;
namespace ui {
class Form;
}
}

namespace zelvo::test {

class Parametrikanta {
public:
    Parametrikanta();
    ~Parametrikanta();

    // Opens the dialog and runs the action while it is shown; the dialog closes from its frame
    // afterwards when the action left it open.
    void avaa(const std::function<void(ParamForm&)>& toiminta);
    // Opens the dialog, runs the action and presses Ok.
    void talleta(const std::function<void(ParamForm&)>& toiminta);
    // Answers the next text question of the program (a password prompt) with the text.
    void vastaa(const QString& vastaus);

    // A field of the Parametrit record and one key of its settings memo, straight from the file.
    QVariant kenttä(const QString& nimi);
    QString memo();
    void sql(const QString& lause);
    // The texts of the boxes shown since the last call.
    QStringList viestit();
    // The closing of every window (the program's quit and restart) while the window holds a typed
    // change: the question comes, No keeps the window, Yes closes it without saving.
    void sulkeminenKysyyEnnenHylkäystä(zelvo::ui::Form& ikkuna);

    ScriptedUiServices ui;
    Yritysaineisto yritys;
};

// One record of the postal-code file "PnroPak.Dat": the code and its post office.
QByteArray PnroTietue(const QByteArray& koodi, const QByteArray& toimipaikka);
// Types into a field as a user would: focus in, the text, focus out.
void Kirjoita(ParamForm& f, int kenttä, const QString& teksti);
// Clicks a check box or option button as a user would.
void Napsauta(ParamForm& f, const QString& nimi, int indeksi);

}  // namespace zelvo::test
