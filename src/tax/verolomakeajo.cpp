/*
 * Carries out the output steps that the forms share: an amount, a page image and the municipality
 * number. The caller leaves amount, position and format in the run object, and printing the amount
 * uses up the format.
 */
#include "tax/verolomakeajo.h"

#include "tax/verolomakearvot.h"

#include "core/luvut_perusmuoto.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/virhe.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <QDir>
#include <QImage>

#include <cmath>

namespace zelvo {

namespace {

// Twips per centimetre: 1440 / 2.54, rounded.
constexpr double TwipsCentissä = 567;
constexpr int32_t TiedostoaEiLöydy = 53;

}  // namespace

Verolomakeajo::Verolomakeajo(int vuosi, int16_t tila, Verolomakeparametrit parametrit, Raporttiajo& raportti)
    : vuosi(vuosi), tila(tila), parametrit(std::move(parametrit)), raportti(raportti)
{
}

void Verolomakeajo::summaTulosta()
{
    // The column is recognised by its exact x, so the page's total column must use the same whole
    // number as its fields. An amount of 0 prints as empty text.
    if (x == summasarake)
        sarakesumma += summa;
    VsPrinterTeksti(int16_t(x), int16_t(std::nearbyint(y)), 0, 0, SummaTulostettavaksi(summa, tulostusmuoto),
                    QStringLiteral("Kohdistus=\">\""));
    tulostusmuoto.clear();
}

void Verolomakeajo::sivukuva(const QString& tiedosto, double vasen, double ylä, double leveys, double korkeus)
{
    const QString polku = PolkuLevyllä(QDir(Käynnistyshakemisto).filePath(tiedosto));
    const QImage kuva(polku);
    if (kuva.isNull())
        Raporttiajo::virhe(TiedostoaEiLöydy, QStringLiteral("Tiedostoa ei löydy: ") + polku);
    TulostusPinta().drawPicture(kuva, QRectF(vasen * TwipsCentissä, ylä * TwipsCentissä, leveys * TwipsCentissä,
                                             korkeus * TwipsCentissä));
}

void Verolomakeajo::kuntanumeroRivi(bool tarkistetaan)
{
    // Unchecked, the line is written whatever the setting holds, even empty or 0. Checked, "091"
    // reads as 91 and is filed unchanged as "091", while "0" adds the error.
    const QString numero = asetus(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"));
    if (!tarkistetaan || LukuAlusta(numero) != 0)
        rivi(QStringLiteral("985"), numero);
    else
        virheLisää(QStringLiteral(":985: Parametreissa ei ole määritelty kuntanumeroa"));
}

bool Verolomakeajo::keskeytetty() const { return raportti.keskeytetty(); }

}  // namespace zelvo
