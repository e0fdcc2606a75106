// The designer's right-click commands: moving all fields (or those below the pressed point) by
// whole millimetres, one font or font size for every field, the defaults for new fields and adding
// such a field, the grid's search and formula commands, and the VAT row's default text.

#include "designer/TulostusForm.h"

#include "core/kysymykset.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_listat.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut_haku.h"
#include "designer/lomakemaaritys.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/TabControl.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// The longest move in millimetres in either direction, used both as the limits of the question and
// in the check of its answer.
constexpr int SuurinSiirto = 20;

// Reads a number and rounds it to the nearest whole one: 12.6 becomes 13.
int kokonaiseksi(const QString& teksti) { return int(std::nearbyint(LukuAlusta(teksti))); }

}  // namespace

// Carries out the command chosen from the popup menu by comparing its text with the known ones. A
// text that is not recognised is handed on as an action request, which may answer with fields to
// be added.
void TulostusForm::PopupToimintoSuorita()
{
    QString komento = PopupKomento;
    // Whatever follows an opening parenthesis is cut off before the comparison, so a command shown
    // as "Etsi kenttä (F7)" would still match "Etsi kenttä".
    const qsizetype sulku = komento.indexOf(QLatin1Char('('));
    if (sulku >= 0)
        komento.truncate(sulku);
    komento = komento.trimmed();
    if (komento == u"Etsi kenttä") {
        NäppäimetLähetä(QStringLiteral("{F7}"), 0);
    } else if (komento == u"Lisää kenttä kaavaan") {
        // The name is built as table, full stop, field. An empty value box receives it alone;
        // otherwise it is added with a plus sign, so A.X followed by A.Y reads A.X+A.Y.
        const QString nimi = TaulunTieto(valittuTauluNro_, QStringLiteral("TAULUNIMI")).toString() + QLatin1Char('.')
                             + kenttätaulukonKenttä(kenttätaulukonRivi());
        ui::Control& arvo = c(QStringLiteral("KentänArvo"));
        arvo.setText(arvo.Text().trimmed().isEmpty() ? nimi : arvo.Text() + QLatin1Char('+') + nimi);
        // While this is set, TekstinKorostukset_Click stores nothing, so refreshing the emphasis
        // boxes during the commit does not alter the field's options.
        DialogiAuki = 1;
        KentänArvo_LostFocus();
        DialogiAuki = 0;
        SSTab1().setTab(VälilehtiFontti);
    } else if (komento == u"Siirrä kaikkia kenttiä pystytasossa") {
        // A limit of 0 means every field; the command after this passes the pressed height, and
        // fields starting above it stay put.
        kentätSiirrä(true, 0);
    } else if (komento == u"Siirrä alapuolella olevia pystytasossa") {
        kentätSiirrä(true, klikkausY_);
    } else if (komento == u"Siirrä kaikkia kenttiä vaakatasossa") {
        kentätSiirrä(false, 0);
    } else if (komento == u"Muuta kaikkien kenttien fontti") {
        kaikkiFontit(false);
    } else if (komento == u"Muuta kaikkien kenttien fonttikoko") {
        kaikkiFontit(true);
    } else if (komento == u"Alv-oletusmääritys") {
        alvOletusmääritys();
    } else if (komento == u"Lisää tietokenttä") {
        UusiKenttäLisää(1);
    } else if (komento == u"Käs.kentän arvot uuden oletusarvoksi") {
        oletuksetKentästä();
    } else {
        QString pyyntö = Toimintopyyntö(QStringLiteral("TulostusFormPopUpToimintoSuorita"));
        const auto aseta = [&](const QString& avain, const QString& arvo) {
            ToimintopyyntöAseta(pyyntö, QStringLiteral("TulostusForm"), avain, arvo);
        };
        aseta(QStringLiteral("SuoritettavaPopUpToiminta"), komento);
        aseta(QStringLiteral("TulostuskuvaKlikattuYkohta"), LukuPerusmuoto(double(klikkausY_)));
        aseta(QStringLiteral("TulostuskuvaKlikattuXkohta"), LukuPerusmuoto(double(klikkausX_)));
        aseta(QStringLiteral("PisteMm"), LukuPerusmuoto(PisteMm));
        // The request is given the pressed point and the sheet's units per millimetre. A reply
        // other than -1 adds nothing.
        if (ToimintopyyntöSuorita(pyyntö) == -1) {
            QString rivit = ToimintopyyntöArvo(pyyntö, QStringLiteral("TulostusForm"), QStringLiteral("LisääKentät"));
            while (!rivit.isEmpty()) {
                // Takes the first tab-separated row off rivit, which shortens it until the loop
                // ends. A row has seven parts divided by slashes: 10/40/Summa/MK/20/15/1 means
                // height 10, width 40, value Summa, format MK, y 20, x 15 and kind 1.
                QString rivi = PalautaAlkuosaPalautus(rivit, QString(QChar(9)));
                QStringList osat = rivi.split(QLatin1Char('/'));
                // Short rows are filled up with empty parts, so the fixed indexes below exist.
                while (osat.size() < 7)
                    osat.append(QString());
                oletukset_.korkeus = kokonaiseksi(osat[0]);
                oletukset_.leveys = kokonaiseksi(osat[1]);
                oletukset_.arvo = osat[2];
                oletukset_.muoto = osat[3];
                oletukset_.ykoord = kokonaiseksi(osat[4]);
                oletukset_.xkoord = kokonaiseksi(osat[5]);
                // Limited before it is narrowed to 16 bits, where a large number would otherwise
                // change its value.
                oletukset_.laji = int16_t(std::clamp(kokonaiseksi(osat[6]), -1, 99));
                // A row without a kind, or with a coordinate below 1, is passed over, although its
                // values have by then become the defaults for new fields.
                if (oletukset_.laji >= 1 && oletukset_.ykoord >= 1 && oletukset_.xkoord >= 1)
                    UusiKenttäLisää(2);
            }
        }
    }
    PopupValittu = 0;
}

// Asks for a distance and moves the fields by it, vertically or horizontally. raja is in sheet
// units and matters for vertical moves, where 0 lets every field through.
void TulostusForm::kentätSiirrä(bool pysty, int16_t raja)
{
    KysymysTeksti = QStringLiteral("Kuinka monta millimetriä siirretään ")
                    + (pysty ? QStringLiteral("pystysuunnassa") : QStringLiteral("vaakasuunnassa")) + QLatin1Char(':');
    KysymysOletus = QStringLiteral("0");
    KenttäTyyppi = 2;
    KenttäPituus = 3;
    KenttäMinimi = -SuurinSiirto;
    KenttäMaksimi = SuurinSiirto;
    KysymysPeruttu = 0;
    KysymysruutuNäytä();
    if (KysymysPeruttu != 0) {
        KysymysPeruttu = 0;
        return;
    }
    // The answer is checked here once more, so a zero or a distance beyond 20 mm ends the command
    // before the progress window opens.
    const double luettu = std::nearbyint(LukuAlusta(KysymysVastaus));
    if (luettu == 0 || std::abs(luettu) > SuurinSiirto)
        return;
    const int n = int(luettu);
    OdotusTeksti = QStringLiteral("Siirretään kenttiä");
    OdotaRuutuNäytä(0);
    // This is the index of the last field rather than a count, hence the loop's <= below.
    const int viimeinen = LomakeKenttäLkm();
    const QSizeF laajuus = arkki_->mittakaava.laajuus;
    // Fields stay on the sheet: a move stops at its top or left edge. A line moves whole, its end
    // point by the same step as its start, so that it keeps its length and direction.
    const auto siirrä = [&](int16_t& alku, int16_t* loppu, double äärimm) {
        // Works in whole millimetres. With the start at 5 and a move of -20 the step becomes -5;
        // if a line's end is at 3, it is cut further to -3 and both points move by that.
        const int suurin = int(äärimm / PisteMm);
        int askel = std::clamp(n, -int(alku), suurin - alku);
        if (loppu)
            askel = std::clamp(askel, -int(*loppu), suurin - *loppu);
        alku = int16_t(alku + askel);
        if (loppu)
            *loppu = int16_t(*loppu + askel);
    };
    for (int i = 0; i <= viimeinen; ++i) {
        LomakeKenttä& kenttä = LomakeKentät[i];
        const int kohde = KenttäKohdeHae(i);
        // The background picture stays in place, and in a vertical move so do the row fields,
        // whose places follow from the row area and are set after the loop.
        const bool ohitetaan = kenttä.laji == LajiTaustakuva || (pysty && kenttä.laji == LajiRivikenttä);
        const bool viiva = kenttä.laji == LajiViiva;
        if (!ohitetaan && kohde >= 0) {
            // The coordinate in the field table is moved first and the rectangle then set from it,
            // so the two agree to the whole millimetre.
            QRectF& paikka = arkki_->kohteet[kohde].paikka;
            if (!pysty) {
                siirrä(kenttä.xkoord, viiva ? &kenttä.leveys : nullptr, laajuus.width());
                paikka.moveLeft(kenttä.xkoord * PisteMm);
            } else if (raja == 0 || paikka.top() >= raja) {
                siirrä(kenttä.ykoord, viiva ? &kenttä.korkeus : nullptr, laajuus.height());
                paikka.moveTop(kenttä.ykoord * PisteMm);
            }
        }
        if (kohde >= 0) {
            näytettyKohde_ = EiKohdetta;
            KenttäValitse(kohde);
        }
        // Share of the work done: field 3 with the last index 6 shows 50. A form with one field
        // would divide by zero, so it goes straight to 100.
        OdotaRuutuNäytä(viimeinen > 0 ? i * 100.0 / viimeinen : 100);
    }
    if (arkki_->rivialue >= 0)
        arkki_->rivikentätAlueelle(0);
    OdotaRuutuNäytä(-1);
    arkki_->update();
    VIESTI(QStringLiteral("Siirrettiin kenttiä") + LukuPerusmuoto(double(n)) + QStringLiteral(" mm"));
}

// Offers one list of fonts or sizes and gives the choice to every field, both in its options and
// on the sheet.
void TulostusForm::kaikkiFontit(bool koko)
{
    QString lista;
    int32_t valinta = 0;
    QString optiot;
    if (koko) {
        for (int i = 6; i <= 12; ++i)
            lista += QString::number(i) + QStringLiteral("\r\n");
        // List positions start from 1, so 5 preselects size 10 in the list from 6 to 12. The
        // position points at the right size only while the list keeps this order.
        valinta = 5;
        optiot = QStringLiteral("[EiLajitella=1]");
    } else {
        Odota();
        for (const QString& perhe : QFontDatabase::families())
            lista += perhe + QStringLiteral("\r\n");
        // The first of these that is installed is preselected; with none of them the list opens at
        // its first family.
        for (const char* ehdokas : {"Arial", "Times New Roman", "MS Sans Serif"}) {
            valinta = ListanKohta(lista, QString::fromLatin1(ehdokas), QStringLiteral("\r\n"));
            if (valinta > 0)
                break;
        }
        if (valinta <= 0)
            valinta = 1;
        OdotaPois();
    }
    KysymysPeruttu = 0;
    ValintalistaKysy(valinta, koko ? QStringLiteral("Valitse fonttikoko") : QStringLiteral("Valitse fontti"), lista,
                     optiot);
    if (KysymysPeruttu != 0 || valinta <= 0) {
        KysymysPeruttu = 0;
        return;
    }
    Odota();
    const QString arvo = ListanAlkio(lista, QStringLiteral("\r\n"), valinta);
    for (int i = 0; i <= LomakeKenttäLkm(); ++i) {
        // Written even for a field without an item on the sheet, so the option is set before the
        // item is looked up.
        optioAseta(i, koko ? QStringLiteral("Fonttikoko") : QStringLiteral("Fontti"), arvo);
        const int kohde = KenttäKohdeHae(i);
        if (kohde < 0)
            continue;
        QFont& fontti = arkki_->kohteet[kohde].fontti;
        if (koko)
            fontti.setPointSizeF(LukuAlusta(arvo));
        else
            fontti.setFamily(arvo);
    }
    KaikkiKentätUudestaanRuudulle();
    arkki_->update();
    OdotaPois();
}

// Takes the values shown in the editors as the defaults for new fields, including edits still
// standing in the boxes. Height and width stay in millimetres, unlike the left edge.
void TulostusForm::oletuksetKentästä()
{
    if (näytettyKohde_ == EiKohdetta)
        return;
    // The background picture has no item to ask for its field, so its number comes from
    // taustakuvaKenttä_; a number without a row ends the method next.
    const int kenttä = näytettyKohde_ == ArkkiKohde ? taustakuvaKenttä_ : arkki_->kohteet[näytettyKohde_].kenttä;
    if (kenttä < 0 || kenttä >= LomakeKentät.size())
        return;
    oletukset_.korkeus = kokonaiseksi(c(QStringLiteral("Korkeus")).Text());
    oletukset_.leveys = kokonaiseksi(c(QStringLiteral("Leveys")).Text());
    // The left in sheet units, as the alignment of new fields compares it.
    oletukset_.xkoord = int32_t(std::nearbyint(kokonaiseksi(c(QStringLiteral("Xkoord")).Text()) * PisteMm));
    oletukset_.arvo = c(QStringLiteral("KentänArvo")).Text();
    oletukset_.muoto = c(QStringLiteral("Tulostusmuoto")).Text();
    oletukset_.laji = LomakeKentät[kenttä].laji;
}

}  // namespace zelvo
