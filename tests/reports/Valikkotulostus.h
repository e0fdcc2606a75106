#pragma once
// Set-up of the tests that print the statements from the main menu as a user does: the statement
// chart with a year of vouchers, the program installed, the delivered list definitions in the
// company folder and a window with the main menus; the selection window answered by choosing the
// device and pressing OK, a file printed to read back with pdftotext.

#include "Pdfteksti.h"
#include "Raporttitesti.h"

#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace zelvo {
namespace ui {
class Form;
}

namespace test {

class Valikkotulostus : public Raporttitesti {
protected:
    void aineisto() override;
    void TearDown() override;
    // The vouchers of the company, after the statement chart: the report year unless a test
    // brings its own.
    virtual void kirjaukset();

    // Runs the menu item; in the selection window, once it shows, the first period is chosen
    // (when given), the period row's text `aikavalinta` and the accounts of `tilivalinta` typed
    // (when given), then the device (0 the screen, 2 a file), and OK pressed.
    void valikostaTulosta(const QString& valikko, int kohta, int laite, const QString& kausi = QString());
    // The menu item printed into a PDF file named in the file dialog; the text of the file by
    // pdftotext, or nothing when the tool is missing.
    std::optional<QString> tulostaPdf(const QString& valikko, int kohta, const QString& kausi = QString());
    // The amounts of the text's line that begins with the start, without the markers of the sums.
    static QStringList summat(const QString& teksti, const QString& alku);
    // The text's line that begins (after blanks) with the start, its words split at two or more
    // blanks; empty when there is none.
    static QStringList rivi(const QString& teksti, const QString& alku);

    // The accounts typed in the selection window's "Mitkä tilit" before OK; none when empty.
    QString tilivalinta;
    // The text typed into the first period row after its list choice; none when empty.
    QString aikavalinta;
    // What else the user does in the selection window before choosing the device; none when unset.
    std::function<void(ui::Form& rajaus)> valinnat;
    // A choice for `valinnat`: the selection window's check box ticked, once it is shown.
    static std::function<void(ui::Form& rajaus)> rasti(const QString& ruutu);
    std::unique_ptr<ui::Form> ikkuna;
    QTimer valitsija;
};

}  // namespace test
}  // namespace zelvo
