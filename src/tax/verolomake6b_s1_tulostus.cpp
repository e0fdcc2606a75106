/*
 * Turns field constants into print calls. Texts, codes and boxes all pass through KenttäTulosta,
 * where the field's kind picks the print options; amounts instead go through the run object, which
 * is given the sum and position before its own print method is called.
 */
#include "tax/verolomake6b_s1_tulostus.h"

#include "tax/verolomake6b_s1_kentat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomaketarkistukset.h"

#include "core/loki.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"

#include <cmath>

namespace zelvo {

using namespace verolomakekentat;

namespace {

const QString Oikealle = QStringLiteral("Kohdistus=\">\"");
const QString Rastina = QStringLiteral("BooleanXksi;");

// Rounds to whole millimetres; in the default rounding mode a half goes to the even number, so
// 22.5 gives 22.
int16_t mm(double arvo) { return int16_t(std::nearbyint(arvo)); }

// Tracing stays off while a personal code is printed.
class LokiTauolla {
public:
    // The handle is saved and zeroed here and put back by the destructor, so tracing resumes even
    // if the print throws. Copying is deleted because a copy would restore it a second time.
    LokiTauolla() : tiedosto_(LokiTiedosto) { LokiTiedosto = 0; }
    ~LokiTauolla() { LokiTiedosto = tiedosto_; }
    LokiTauolla(const LokiTauolla&) = delete;
    LokiTauolla& operator=(const LokiTauolla&) = delete;

private:
    int16_t tiedosto_;
};

}  // namespace

void KenttäTulosta(const Kenttä& kenttä, const QString& teksti, double dy)
{
    QString optiot;
    if (kenttä.laji == Luku || kenttä.laji == Summa)
        optiot = Oikealle;
    else if (kenttä.laji == Ruutu)
        optiot = Rastina;
    VsPrinterTeksti(mm(kenttä.x), mm(kenttä.y + dy), 0, 0, teksti, optiot);
}

void TunnusTulosta(const Kenttä& kenttä, const QString& tunnus, double dy)
{
    const LokiTauolla tauko;
    KenttäTulosta(kenttä, tunnus, dy);
}

void RuutuTulosta(const Kenttä& kenttä, bool rastitettu)
{
    KenttäTulosta(kenttä, rastitettu ? QStringLiteral("1") : QStringLiteral("0"));
}

void SummaKenttäänTulosta(Verolomakeajo& ajo, const Kenttä& kenttä, double summa, double dy)
{
    ajo.summa = summa;
    ajo.x = mm(kenttä.x);
    // Unlike x, y keeps its fraction.
    ajo.y = float(kenttä.y + dy);
    ajo.summaTulosta();
}

QString SääntökenttäTulosta(Verolomakeajo& ajo, const Kenttä& kenttä, const QString& sääntö, const QString& kuvaus,
                            double dy)
{
    const double summa = LaskentasääntöLaske(sääntö, ajo).toDouble();
    SummaKenttäänTulosta(ajo, kenttä, summa, dy);
    // The caption must be in place before the conversion that checks the sign, and it stays set
    // after the return.
    ajo.kenttäkuvaus = kuvaus;
    return SummaTyviarvoksi(ajo, summa);
}

void LomakesivuAloita(Verolomakeajo& ajo, const Lomakesivu& sivu, bool sivunvaihto)
{
    if (TulostusOhitetaan != 0)
        return;
    if (sivunvaihto)
        VsPrinterSivunsiirto();
    ajo.sivukuva(QString::fromUtf8(sivu.kuva), sivu.vasen, sivu.ylä, sivu.leveys, sivu.korkeus);
}

QString TilikausiTulostettavaksi(const QString& tilikausi, int välejä)
{
    // With three blanks, "01012011-31122011" becomes "01012011   31122011".
    return QString(tilikausi).replace(u'-', QString(välejä, u' '));
}

}  // namespace zelvo
