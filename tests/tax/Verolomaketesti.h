#pragma once
// Set-up of the tax-form tests: the company with its identification, the forms' page images in the
// start folder, the tax-form settings written through the settings store, and one form (or a run
// of forms) printed into a preview job with its filing lines, error lines and printed texts read
// back.

#include "Raporttitesti.h"

#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace zelvo::print {
class PrintDocument;
}

namespace zelvo::test {

class Verolomaketesti : public Raporttitesti {
protected:
    // A printed text: its page, left and right edge and top in whole mm of the page.
    struct Sivuteksti {
        QString teksti;
        int sivu = 0;
        long vasen = 0;
        long oikea = 0;
        long ylä = 0;
    };

    void aineisto() override;
    void TearDown() override;

    // Settings of the form sections, written through the store when a form runs.
    void aseta(const QString& osio, const QString& avain, const QString& arvo) { parametrit.aseta(osio, avain, arvo); }
    void asetaYleinen(const QString& avain, const QString& arvo) { aseta(VerolomakkeetOsio, avain, arvo); }
    // A company with every page-1 value filled and valid.
    void täysiYritys();

    // Runs the form body on a run state of its own in a print run (or a filing run): the settings
    // stored and read back, the fiscal period of the tax year, the time of making from the
    // scripted clock.
    void aja(const std::function<void(Verolomakeajo&)>& lomake, bool tyvi = false);
    // The form's lines of the run, and the error lines.
    QStringList rivit;
    QStringList virheet;
    QString lomakekohtaLopuksi;
    QString tehty;  // line 198's value

    // The lines with the code, in order, without the code.
    QStringList arvot(const QString& koodi) const;
    bool onRivi(const QString& rivi) const { return rivit.contains(rivi); }
    bool onVirhe(const QString& alku) const;

    // The texts the forms printed (the job's page heading left out).
    QList<Sivuteksti> tekstit;
    std::shared_ptr<const print::PrintDocument> dokumentti;
    bool onTeksti(int sivu, const QString& teksti, int x, int y, bool oikeaReuna = false) const;
    int sivuJollaOn(const QString& teksti) const;
    int tekstejäSivulla(int sivu) const;
    // The page on which the image is drawn at its place (x, y, width, height in mm); 0 when none.
    int kuvanSivu(double x, double y, double leveys, double korkeus) const;
    // An amount as the forms print it: "1 234   50".
    static QString lomakesumma(double euroa);

    QTemporaryDir ohjelma;
    // The tax year of the forms run; a test class of another year sets it in its constructor.
    int vuosi = 2011;
    Verolomakeparametrit parametrit{QString(), 2011};
    // The run state a test may set before the body (the fiscal end year, the recording state).
    std::function<void(Verolomakeajo&)> ennen;
};

}  // namespace zelvo::test
