#pragma once
// Set-up of the tests that print from the main menu: the statement chart with a year of vouchers,
// the program installed, the delivered list definitions in the company folder and a window with
// the main menus; a menu item printed into a PDF file and read back with pdftotext.

#include "Raporttitesti.h"

#include <QStringList>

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

    // Prints the menu item without the selection window into a PDF file, with the selection
    // values given as field, from and to; the text of the file by pdftotext, or nothing when the
    // tool is missing.
    std::optional<QString> tulostaPdf(const QString& valikko, int kohta, const QString& kriteerit);
    // The PDF file's text by pdftotext, or nothing when the tool is missing.
    static std::optional<QString> pdfTeksti(const QString& pdf);
    // The text's line that begins (after blanks) with the start, its words split at two or more
    // blanks; empty when there is none.
    static QStringList rivi(const QString& teksti, const QString& alku);

    std::unique_ptr<ui::Form> ikkuna;
};

}  // namespace test
}  // namespace zelvo
