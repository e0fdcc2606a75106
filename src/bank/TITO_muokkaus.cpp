// The bank statement window's edits of the statement grid, the account look-ups of both grids
// and of the bank's account field, and the right-button commands.

#include "bank/TITO.h"

#include "accounts/alvprosenttilista.h"

#include "session/tilihaut.h"
#include "bank/titoikkuna_yhteiset.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

namespace zelvo {

namespace {

const QString Koonti = QStringLiteral(" (Koonti)");

// The account cell that suits the row's direction: "Otto" the debit, "Pano" the credit.
bool sopiiSuuntaan(const QString& suunta, int sarake, int debet, int kredit, bool tyhjäKäy)
{
    if (suunta.isEmpty())
        return tyhjäKäy && (sarake == debet || sarake == kredit);
    return (suunta == TitoOtto && sarake == debet) || (suunta == TitoPano && sarake == kredit);
}

}  // namespace

QColor TitoVäriRgb(TitoVäri v)
{
    switch (v) {
    case TitoVäri::Vihreä: return ui::toQColor(ui::QBColor(2));
    case TitoVäri::Tummanpunainen: return ui::toQColor(ui::QBColor(4));
    case TitoVäri::Punainen: return ui::toQColor(ui::QBColor(12));
    case TitoVäri::Magenta: return ui::toQColor(ui::QBColor(13));
    case TitoVäri::Keltainen: return ui::toQColor(ui::QBColor(14));
    case TitoVäri::Vaaleankeltainen: return QColor(255, 255, 208);
    case TitoVäri::Valkoinen: return ui::toQColor(ui::QBColor(15));
    case TitoVäri::Ei: break;
    }
    return {};
}

std::optional<TitoKirjanpidonTili> TitoKirjanpidonTiliHae(const QString& tili)
{
    QString haettava = tili;
    if (haettava.isEmpty() || TiliHakukoodilla(haettava, 1) != -1)
        return std::nullopt;
    return TitoKirjanpidonTili{KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString(),
                               static_cast<int16_t>(KenttäLue(TilitNro, QStringLiteral("Alv_koodi")).toInt()),
                               KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString()};
}

bool LukuTekstistäEiNolla(const QString& teksti)
{
    return LukuTekstistä(teksti) != 0;
}

bool TITO::tilioteEnnenMuokkausta(int rivi, int sarake)
{
    const QString suunta = flex().TextMatrix(rivi, TitoSarakeSuunta);
    if (suunta.endsWith(Koonti)) {
        HuomautusNäytä(this, QStringLiteral("Koontitapahtumaa ei tiliöidä"));
        return false;
    }
    if (sarake == TitoSarakeVientiselitys)
        return true;
    return sopiiSuuntaan(suunta, sarake, TitoSarakeDebet, TitoSarakeKredit, false);
}

void TITO::tilioteMuokattu(int rivi, int sarake)
{
    grid::FlexGrid& g = flex();
    if (rivi < 1 || rivi > luku_.rivit.size())
        return;
    TitoTiliöintirivi& tapahtuma = luku_.rivit[rivi - 1];
    const QString t = g.TextMatrix(rivi, sarake).trimmed();
    tiliöintejäSyötetty_ = true;
    if (sarake == TitoSarakeDebet || sarake == TitoSarakeKredit) {
        (sarake == TitoSarakeDebet ? tapahtuma.debetTili : tapahtuma.kreditTili) = t;
        if (t.isEmpty()) {
            g.setTextMatrix(rivi, TitoSarakeTilinNimi, QString());
            g.setCellBackColor(rivi, sarake, TitoVäriRgb(TitoVäri::Magenta));
        } else if (const std::optional<TitoKirjanpidonTili> tili = TitoKirjanpidonTiliHae(t)) {
            g.setTextMatrix(rivi, TitoSarakeTilinNimi, tili->nimi);
            g.setCellBackColor(rivi, sarake, TitoVäriRgb(TitoVäri::Valkoinen));
            tapahtuma.alvKoodi = tili->alvKoodi;
            tapahtuma.alvProsentti = AlvEnsimmäinenProsentti(tili->alvProsentit);
            g.setTextMatrix(rivi, TitoSarakeAlvKoodi, QString::number(tapahtuma.alvKoodi));
            g.setTextMatrix(rivi, TitoSarakeAlvProsentti, tapahtuma.alvProsentti);
        } else {
            g.setTextMatrix(rivi, TitoSarakeTilinNimi, QStringLiteral("*** tiliä ei ole ***"));
            g.setTextMatrix(rivi, TitoSarakeAlvKoodi, QString());
            g.setTextMatrix(rivi, TitoSarakeAlvProsentti, QString());
            g.setCellBackColor(rivi, sarake, TitoVäriRgb(TitoVäri::Punainen));
        }
        QVector<TitoEhdotus> säännöt = ehdotukset();
        TitoRiviPoistaEhdotuksilta(säännöt, rivi);
        for (int r = 0; r < säännöt.size(); ++r)
            TiliöintiehdotuksetFlex().setTextMatrix(r + 1, EhdotusRivinrot, säännöt[r][EhdotusRivinrot]);
    } else if (sarake == TitoSarakeVientiselitys) {
        tapahtuma.vientiselitys = t;
    }
    if (!TallennusEstetty)
        c(TitoTallennusnappi).setEnabled(true);
}

void TITO::tilihaku(int16_t& näppäin, int16_t vaihto, const QString& alkutili)
{
    if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
        SelausNäppäin(näppäin, *tilit);
    if (näppäin == 0)
        return;
    // The start position names the typed account as a value, never as SQL of its own.
    QString alku = QStringLiteral("Tilinro='") + QString(alkutili).replace(u'\'', QStringLiteral("''")) + u'\'';
    QString parametrit;
    const std::pair<const char*, QString> asetukset[] = {
        {"EiTalletaTarkastusta", QStringLiteral("-1")}, {"WhereEhto", QStringLiteral("Tyyppi=-1")}, {"AlkukohdanWhereEhto", alku}};
    for (auto [avain, arvo] : asetukset)
        ParametriKäsittele(QStringLiteral("Etsintä"), QString::fromUtf8(avain), arvo, parametrit, QStringLiteral("{Aseta}"));
    int16_t paikka = TilitNro;
    QString etsittävä;
    TauluEtsi(*this, näppäin, vaihto, paikka, etsittävä, QStringLiteral("Tilinro"), c(TitoAutoTilinro),
              QStringLiteral("Tilin_nimi"), nullptr, parametrit);
}

void TITO::haettuTiliVastaanota()
{
    if (!Visible())
        return;
    const QString tili = c(TitoAutoTilinro).Text();
    if (HakuKohde == 1) {
        grid::FlexGrid& g = flex();
        if (TilioteRivi > 1
            && sopiiSuuntaan(g.TextMatrix(TilioteRivi, TitoSarakeSuunta), TilioteSarake, TitoSarakeDebet,
                             TitoSarakeKredit, false)) {
            g.setTextMatrix(TilioteRivi, TilioteSarake, tili);
            tilioteMuokattu(TilioteRivi, TilioteSarake);
        }
    } else if (HakuKohde == 2) {
        grid::FlexGrid& g = TiliöintiehdotuksetFlex();
        if (EhdotusRivi >= 2
            && sopiiSuuntaan(g.TextMatrix(EhdotusRivi, EhdotusSuunta), EhdotusSarake, EhdotusDebet, EhdotusKredit, true)) {
            g.setTextMatrix(EhdotusRivi, EhdotusSarake, tili);
            ehdotusMuokattu(EhdotusRivi, EhdotusSarake);
        }
    } else if (HakuKohde == 3) {
        c(TitoKpTilinroKenttä).setText(tili);
    }
}

int16_t TITO::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    const bool tiliote = kontrolli.Name() == QStringLiteral("flex");
    if (!tiliote && kontrolli.Name() != TitoEhdotusruudukko)
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    grid::FlexGrid& g = tiliote ? flex() : TiliöintiehdotuksetFlex();
    HiiriRivi = g.rowAt(ui::twipsToPixels(static_cast<int32_t>(y)));
    HiiriSarake = g.columnAt(ui::twipsToPixels(static_cast<int32_t>(x)));
    if (HiiriRivi >= 0 && HiiriSarake >= 0)
        g.setCurrentCell(HiiriRivi, HiiriSarake);
    PopupKomentolista.clear();
    if (tiliote) {
        TilioteRivi = HiiriRivi;
        TilioteSarake = HiiriSarake;
        if (HiiriRivi >= 1 && !g.TextMatrix(HiiriRivi, TitoSarakeSuunta).endsWith(Koonti)
            && (HiiriSarake == TitoSarakeKirjausselite || HiiriSarake == TitoSarakeYritys
                || HiiriSarake == TitoSarakeSaajanTili))
            PopupKomentolista += QStringLiteral("/Lisää tiliöintiehdotus");
    } else {
        EhdotusRivi = HiiriRivi;
        EhdotusSarake = HiiriSarake;
        if (HiiriRivi > 0 && HiiriSarake >= 0) {
            PopupKomentolista += QStringLiteral("/Lisää rivi");
            if (HiiriRivi + 1 < g.Rows() && g.Rows() > 2)
                PopupKomentolista += QStringLiteral("/Poista rivi");
        }
    }
    int sarake = HiiriSarake;
    return FlexPopupValikkoRaportti(*this, painike, vaihto, x, y, nullptr, g, sarake);
}

void TITO::PopupToimintoSuorita()
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    if (PopupKomento == u"Lisää tiliöintiehdotus") {
        ehdotusTilioterivistä();
    } else if (PopupKomento == u"Lisää rivi" && HiiriRivi > 0) {
        // A new row where the user clicked; the rows from there move down by one.
        const int rivi = qMin(HiiriRivi, g.Rows());
        g.insertRow(rivi);
        g.setTextMatrix(rivi, EhdotusLuontipvm, PvmMuotoile(23));
    } else if (PopupKomento == u"Poista rivi" && HiiriRivi > 0 && HiiriRivi < g.Rows()) {
        g.removeRow(HiiriRivi);
    }
    PopupKomento.clear();
    PopupValittu = 0;
}

void TITO::ehdotusTilioterivistä()
{
    grid::FlexGrid& ehdotus = TiliöintiehdotuksetFlex();
    const grid::FlexGrid& tiliote = flex();
    int kohde = ehdotus.Rows() - 1;
    for (int s = EhdotusDebet; s <= EhdotusJako && kohde >= 1; ++s)
        if (s != EhdotusLuontipvm && !ehdotus.TextMatrix(kohde, s).trimmed().isEmpty()) {
            ehdotusriviLisää();
            kohde = ehdotus.Rows() - 1;
            break;
        }
    if (kohde < 1) {
        ehdotusriviLisää();
        kohde = ehdotus.Rows() - 1;
    }
    ehdotus.setTextMatrix(kohde, EhdotusLuontipvm, PvmMuotoile(23));
    ehdotus.setTextMatrix(kohde, HiiriSarake + 1, tiliote.TextMatrix(HiiriRivi, HiiriSarake));
    if (HiiriSarake == TitoSarakeSaajanTili)
        ehdotus.setTextMatrix(kohde, EhdotusYritys, tiliote.TextMatrix(HiiriRivi, TitoSarakeYritys));
    const bool pano = luku_.rivit.value(HiiriRivi - 1).onPano();
    ehdotusSuuntaAseta(kohde, pano ? TitoPano : TitoOtto);
    const int tilisarake = pano ? EhdotusKredit : EhdotusDebet;
    ehdotus.setTextMatrix(kohde, tilisarake, pano ? QStringLiteral("<kredit tili>") : QStringLiteral("<debet tili>"));
    ehdotus.setCurrentCell(kohde, tilisarake);
    EhdotusRivi = kohde;
    EhdotusSarake = tilisarake;
    FokusAseta(&c(TitoEhdotusruudukko));
    ehdotus.scrollToCell(kohde, tilisarake, QAbstractItemView::PositionAtTop);
}

}  // namespace zelvo
