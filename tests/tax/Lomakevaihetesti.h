#pragma once
// Set-up of the tests of the tax forms' pages: the company with saved tax-form settings, a business
// ID and a municipality number, and a run of one form's step whose record and error list are
// taken before the run's closing steps.

#include "Raporttitesti.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace zelvo {
struct Verolomakeajo;
namespace print {
class PrintDocument;
}
class Verolomakeparametrit;
}  // namespace zelvo

namespace zelvo::test {

class Lomakevaihetesti : public Raporttitesti {
protected:
    // The tax year whose settings store and run the tests use.
    int vuosi = 2011;

    void aineisto() override;
    void TearDown() override;
    // Changes the stored settings and saves them.
    void asetukset(const std::function<void(Verolomakeparametrit&)>& muutos);
    // Stores rules of one section: code and rule in turn.
    void säännöt(const QString& osio, const QStringList& koodiJaSääntö);
    // The page images drawn by the build, copied into the start folder.
    static void sivukuvat(const QStringList& nimet);

    struct Ajo {
        QString tietue;     // the record's lines, each ended by CR LF
        QString virheet;    // the error list
        QList<QStringList> sivut;  // the texts of each printed page
        QString käytetytTilit;
        QStringList viitteet;      // "account|field|kind|amount" of each checking-list reference
        QString moninkertaisetTilit;
        std::shared_ptr<const print::PrintDocument> dokumentti;
    };
    // Runs the form step (its record framed by the run) in the print run (tila 2) or the filing run
    // (tila 9).
    Ajo aja(const QString& tunniste, const std::function<void(Verolomakeajo&)>& runko, int16_t tila);
};

}  // namespace zelvo::test
