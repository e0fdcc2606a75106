// Progress and start of the statement runs.

#include "reports/laskelmanajo.h"

#include "core/luvut_perusmuoto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "reports/raporttikehys.h"

namespace zelvo {

namespace {

// Maps a statement's own percentages onto the progress gauge and starts the run in the report
// frame. LaskelmaSuorita picks the texts and the first percentage, and the body it runs can report
// later stages through Laskelmanetenemä, which uses the same start and divisor.
const QString Tulostusmääritys = QStringLiteral("Tulostusmääritys");

}  // namespace

Laskelmanetenemä::Laskelmanetenemä(const Raporttiajo& ajo, int palautustapa) : ajo_(ajo)
{
    if (palautustapa == 3) {
        alkuarvo_ = ajo.kokonaisluku(Tulostusmääritys, QStringLiteral("OdotusProsentinAlkuarvo"));
        jakaja_ = ajo.kokonaisluku(Tulostusmääritys, QStringLiteral("Prosenttijakaja"));
    } else {
        jakaja_ = palautustapa == 0 ? 1 : 2;
    }
    // A missing or zero divisor would otherwise divide by zero in the gauge.
    if (jakaja_ == 0)
        jakaja_ = 1;
}

bool Laskelmanetenemä::operator()(double prosentti) const
{
    // With start 20 and divisor 4, stage 50 shows as 32.5.
    ajo_.eteneminen(alkuarvo_ + prosentti / jakaja_);
    return !ajo_.keskeytetty();
}

void LaskelmaSuorita(QString& pyyntö, const QString& nimi, int16_t palautustapa,
                     const std::function<void(Raporttiajo&)>& runko)
{
    QString odotusteksti;
    double alku = 10;
    if (palautustapa == 0) {
        odotusteksti = nimi + QStringLiteral(" tulostus");
    } else if (palautustapa == 1 || palautustapa == 2) {
        odotusteksti = nimi + QStringLiteral(" laskenta");
        alku = 5;
    } else {
        const double jakaja = LukuAlusta(ToimintopyyntöArvo(pyyntö, Tulostusmääritys, QStringLiteral("Prosenttijakaja")));
        // This equals stage 10 on the gauge above: 20 + 10 / 4 = 22.5, just as 10 and 5 are for
        // divisors 1 and 2.
        alku = LukuAlusta(ToimintopyyntöArvo(pyyntö, Tulostusmääritys, QStringLiteral("OdotusProsentinAlkuarvo"))) +
               10 / (jakaja == 0 ? 1 : jakaja);
    }
    const Raportinkuvaus kuvaus{odotusteksti, nimi.toLower() + QStringLiteral(" tulostuksessa"),
                                QStringLiteral("Virhe ") + nimi + QStringLiteral(" tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, runko, alku);
}

}  // namespace zelvo
