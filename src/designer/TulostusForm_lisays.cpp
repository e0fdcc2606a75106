// Adding a field: by the button (its kind asked), at the popup point, or at a point the dispatcher
// gives; the window's defaults for new fields apply to data fields, row fields and constant texts.

#include "designer/TulostusForm.h"

#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "designer/lomakemaaritys.h"

#include <cmath>

namespace zelvo {

namespace {

// A new field's first place (sheet units) when the button adds it.
constexpr double UudenYlälaita = 500;
constexpr double UudenVasen = 100;
// Fields this near the default left are aligned to it.
constexpr double Kohdistusväli = 5 * PisteMm;

struct UusiLaji {
    int16_t laji;
    QSizeF koko;  // sheet units, width by height
    const char16_t* teksti;
};

UusiLaji uusiLaji(int16_t laji)
{
    switch (laji) {
    case LajiKenttä:
        return {laji, QSizeF(1200, 500), u"Uusi tietuekenttä"};
    case LajiKuva:
        return {laji, QSizeF(2500, 1000), u""};
    case LajiRivikenttä:
        return {laji, QSizeF(1200, 500), u"Uusi rivikenttä"};
    case LajiVakioteksti:
        return {laji, QSizeF(1200, 500), u"Uusi tekstikenttä"};
    case LajiRivialue:
        return {laji, QSizeF(3000, 2000), u""};
    default:
        return {laji, QSizeF(), u""};
    }
}

// A default format as the format editor stores it, in double quotes: the option reader evaluates
// what it reads, and a bare format such as 0.00 would read back as 0.
QString muotoOptioksi(const QString& muoto)
{
    if (muoto.size() >= 2 && muoto.startsWith(u'"') && muoto.endsWith(u'"'))
        return muoto;
    return u'"' + muoto + u'"';
}

bool onJo(int16_t laji)
{
    for (const LomakeKenttä& kenttä : LomakeKentät)
        if (kenttä.laji == laji)
            return true;
    return false;
}

}  // namespace

int TulostusForm::uusiKohde(int16_t laji, QPointF paikka, QSizeF koko, const QString& teksti)
{
    LomakeKenttä rivi;
    rivi.laji = laji;
    rivi.teksti = teksti;
    if (laji == LajiRivikenttä)
        rivi.ykoord = -1;
    LomakeKentät.append(rivi);
    const int n = LomakeKenttäLkm();
    c(QStringLiteral("KenttaCombo")).AddItem(QStringLiteral("%1 ").arg(n, 3) + teksti);
    if (laji == LajiTaustakuva) {
        taustakuvaKenttä_ = n;
        return ArkkiKohde;
    }
    ArkinKohde kohde;
    kohde.kenttä = n;
    kohde.laji = laji;
    kohde.paikka = QRectF(paikka, koko);
    kohde.teksti = teksti;
    kohde.fontti.setFamily(QStringLiteral("Arial"));
    kohde.fontti.setPointSizeF(10);
    arkki_->kohteet.append(kohde);
    const int indeksi = int(arkki_->kohteet.size()) - 1;
    if (laji == LajiRivialue)
        arkki_->rivialue = indeksi;
    return indeksi;
}

void TulostusForm::UusiKenttäLisää(int16_t tapa)
{
    int16_t laji = oletukset_.laji;
    QPointF paikka;
    if (tapa == 0) {
        paikka = QPointF(UudenVasen, UudenYlälaita);
        QStringList valinnat{QStringLiteral("Tietuekenttä"), QStringLiteral("Kuvakenttä"), QStringLiteral("Taustakuva"),
                             QStringLiteral("Rivikenttä"), QStringLiteral("Vakioteksti")};
        if (LomakeTyyppiKoodi == 0 || LomakeTyyppiKoodi == 1)
            valinnat.append(QStringLiteral("Rivialue"));
        int16_t valinta = 1;
        KysymysPeruttu = 0;
        ValintaKysy(QStringLiteral("Mikä kenttä lisätään?"), int16_t(valinnat.size()), valinta, valinnat);
        if (KysymysPeruttu != 0) {
            KysymysPeruttu = 0;
            OdotaPois();
            return;
        }
        laji = valinta;
    } else if (tapa == 1) {
        paikka = QPointF(popupX_, popupY_);
    } else {
        paikka = QPointF(std::nearbyint(double(oletukset_.xkoord)), std::nearbyint(double(oletukset_.ykoord)));
    }
    if (laji < LajiKenttä || laji > LajiRivialue) {
        // Nothing to add: only the place editors are applied to the current field.
        Ykoord_LostFocus();
        Xkoord_LostFocus();
        OdotaPois();
        return;
    }
    if ((laji == LajiTaustakuva || laji == LajiRivialue) && onJo(laji)) {
        VIESTI(laji == LajiTaustakuva
                   ? QStringLiteral("Lomakkeelle on jo määritelty taustakuva,\r\nei voi määritellä toista taustakuvaa")
                   : QStringLiteral("Lomakkeelle on jo määritelty rivialue,\r\nei voi määritellä toista rivialuetta"));
        OdotaPois();
        return;
    }
    const UusiLaji uusi = uusiLaji(laji);
    const bool label = laji == LajiKenttä || laji == LajiRivikenttä || laji == LajiVakioteksti;
    QString teksti = QString::fromUtf16(uusi.teksti);
    if (label && !oletukset_.arvo.isEmpty())
        teksti = oletukset_.arvo;
    const int kohde = uusiKohde(laji, paikka, uusi.koko, teksti);
    näytettyKohde_ = EiKohdetta;
    if (kohde == ArkkiKohde) {
        KenttäValitse(ArkkiKohde);
        OdotaPois();
        return;
    }
    if (label) {
        ArkinKohde& k = arkki_->kohteet[kohde];
        if (oletukset_.xkoord > 0 && std::abs(k.paikka.left() - oletukset_.xkoord) < Kohdistusväli)
            k.paikka.moveLeft(oletukset_.xkoord);
        if (!oletukset_.muoto.isEmpty())
            optioAseta(LomakeKenttäLkm(), QStringLiteral("Muoto"), muotoOptioksi(oletukset_.muoto));
        if (oletukset_.korkeus > 0)
            k.paikka.setHeight(PisteMm * oletukset_.korkeus);
        if (oletukset_.leveys > 0)
            k.paikka.setWidth(PisteMm * oletukset_.leveys);
    }
    if (laji == LajiRivikenttä || laji == LajiRivialue)
        arkki_->rivikentätAlueelle(0);
    KenttäValitse(kohde);
    // The place editors snap the new field to whole millimetres; a row field goes onto the area.
    Ykoord_LostFocus();
    Xkoord_LostFocus();
    OdotaPois();
}

}  // namespace zelvo
