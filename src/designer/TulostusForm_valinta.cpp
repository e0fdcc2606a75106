// The field selection: the editors show the chosen field, and its place goes back into the field
// table in whole millimetres.

#include "designer/TulostusForm.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "designer/lomakemaaritys.h"
#include "designer/lomakeoptiot.h"
#include "platform/ui/Colours.h"
#include "platform/ui/TabControl.h"

#include <cmath>

namespace zelvo {

namespace {

// Loads the chosen target into the designer's editors and writes its place back to its row in
// LomakeKentät. KenttäValitse leads the work: it finds the row, then runs valintaEditorit,
// valintaVälilehdet and valintaFontti in that order. The field's kind, laji, decides which editors
// and tabs are open. The options are one text from which OptioArvo picks values by name, and the
// colours among them pass through värinumerosta. The sheet is repainted last, when its target has
// the new colours.
const QColor Valkoinen(Qt::white);

// A colour option: a number, decimal or hexadecimal after "&H", in the stored blue-green-red
// order; the system colours (high bit set) are drawn as the window text, black.
QColor värinumerosta(const QString& arvo, const QColor& oletus)
{
    const QString teksti = arvo.trimmed();
    if (teksti.isEmpty())
        return oletus;
    uint32_t numero = 0;
    if (teksti.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool kelpaa = false;
        // The digits after the prefix are read as base 16, so &HFF gives 255, which is pure red
        // because red is the lowest byte. Anything that is not a 32-bit hexadecimal number gives
        // the default colour.
        numero = teksti.mid(2).toUInt(&kelpaa, 16);
        if (!kelpaa)
            return oletus;
    } else {
        const double luku = LukuAlusta(teksti);
        // The range is checked before the cast, because converting a floating value that does not
        // fit the unsigned type is undefined in C++.
        if (luku < 0 || luku > 4294967295.0)
            return oletus;
        numero = static_cast<uint32_t>(luku);
    }
    // For example &H80000008 has the high bit set and gives black; its low digits are not looked
    // at.
    if (numero & 0x80000000u)
        return Qt::black;
    return ui::toQColor(numero & 0xFFFFFFu);
}

}  // namespace

// Shows one target in all the editors. Calling it again for the same target does nothing, so a
// caller that has changed the target must first set näytettyKohde_ to EiKohdetta.
void TulostusForm::KenttäValitse(int kohde)
{
    // Filling the lists and boxes below can raise events that lead back here; such nested calls
    // end at this test.
    if (valintaKäynnissä_)
        return;
    if (kohde == näytettyKohde_)
        return;
    // ArkkiKohde stands for the sheet itself and has no entry among the targets, so it is let past
    // the range check and uses the background picture's field.
    if (kohde != ArkkiKohde && (kohde < 0 || kohde >= arkki_->kohteet.size()))
        return;
    näytettyKohde_ = kohde;
    valintaKäynnissä_ = true;
    const int kenttä = kohde == ArkkiKohde ? taustakuvaKenttä_ : arkki_->kohteet[kohde].kenttä;
    // A target's field number may lie outside the table. The kind is then 0 and the texts are
    // empty, and every later read of the row is guarded by this.
    const bool kelpaa = kenttä >= 0 && kenttä < LomakeKentät.size();
    const int16_t laji = kelpaa ? LomakeKentät[kenttä].laji : int16_t(0);
    const QString optiot = kelpaa ? LomakeKentät[kenttä].optiot : QString();

    c(QStringLiteral("KentänOtsikko")).setText(QString());
    // The row area is the one kind that cannot be deleted here.
    c(QStringLiteral("KentanPoisto")).setEnabled(laji != LajiRivialue);
    const bool muotoinen = laji == LajiKenttä || laji == LajiRivikenttä || laji == LajiVakioteksti;
    c(QStringLiteral("TulostusmuotoTeksti")).setEnabled(muotoinen);
    c(QStringLiteral("Tulostusmuoto")).setEnabled(muotoinen);
    c(QStringLiteral("Tulostusmuoto")).setText(muotoinen ? OptioArvo(QStringLiteral("Muoto"), optiot) : QString());

    const auto sarakesumma = [this](bool käytössä) {
        c(QStringLiteral("SarakeYhteensä"), 0).setEnabled(käytössä);
        c(QStringLiteral("SarakeYhteensä"), 1).setEnabled(käytössä);
        c(QStringLiteral("RivienYhtSumma")).setEnabled(käytössä);
        c(QStringLiteral("SarakeYhteensäteksti")).setEnabled(käytössä);
    };
    if (laji == LajiRivikenttä) {
        c(QStringLiteral("KentänOtsikkoTeksti")).setEnabled(true);
        c(QStringLiteral("KentänOtsikko")).setEnabled(true);
        c(QStringLiteral("KentänOtsikko")).setText(OptioArvo(QStringLiteral("Otsikko"), optiot));
        // Button 1 is set first, and button 0 after it only when the option is on, so without the
        // option button 1 is the last one set.
        c(QStringLiteral("SarakeYhteensä"), 1).setValue(-1);
        if (LomakeoptioPäällä(QStringLiteral("SarakeYhteensä"), optiot))
            c(QStringLiteral("SarakeYhteensä"), 0).setValue(-1);
        sarakesumma(true);
    } else if (laji == LajiRivialue) {
        c(QStringLiteral("KentänOtsikkoTeksti")).setEnabled(false);
        c(QStringLiteral("KentänOtsikko")).setEnabled(false);
        c(QStringLiteral("SarakeYhteensä"), 0).setValue(0);
        c(QStringLiteral("SarakeYhteensä"), 1).setValue(0);
        sarakesumma(false);
    }

    // Reads the place from the sheet, so a target moved by the caller has its new millimetres in
    // the boxes and the table after this.
    valintaEditorit(kohde, laji, kenttä);
    c(QStringLiteral("KentänArvo")).setText(kelpaa ? LomakeKentät[kenttä].teksti : QString());
    c(QStringLiteral("KentänArvoTeksti")).setCaption(LomakeKenttäLajinNimi(laji) + QLatin1Char(':'));

    // The handles move to the chosen target, but not to the background picture, nor while a dialog
    // is open or edges are being changed.
    if (laji != LajiTaustakuva && DialogiAuki == 0 && arkki_->kahvaKohde != kohde && arkki_->muutettavatReunat() == 0)
        arkki_->kahvaKohde = kohde;
    // The list row equals the field number. A click raised by this is ignored in onClick, since
    // valintaKäynnissä_ is still set.
    if (kenttä >= 0 && kenttä < c(QStringLiteral("KenttaCombo")).ListCount())
        c(QStringLiteral("KenttaCombo")).setListIndex(kenttä);
    c(QStringLiteral("KentänArvo")).setVisible(true);
    // This must come before valintaVälilehdet, which closes the value box again for the row area.
    c(QStringLiteral("KentänArvo")).setEnabled(true);

    valintaVälilehdet(laji);
    // The sheet itself has no target entry to take a font or colours from.
    if (kohde >= 0)
        valintaFontti(kohde, optiot);
    const bool taulusta = laji == LajiKenttä || laji == LajiRivikenttä || laji == LajiVakioteksti || laji == LajiViiva;
    if (taulusta && DialogiAuki == 0)
        taulutTarjoa(laji, kelpaa ? LomakeKentät[kenttä].teksti : QString());

    // In this mode the row area shows LomakkeenMäärityksiä in place of the tabs, and the other
    // kinds bring the tabs back.
    if (laskuLomake_) {
        c(QStringLiteral("LomakkeenMäärityksiä")).setVisible(laji == LajiRivialue);
        c(QStringLiteral("SSTab1")).setVisible(laji != LajiRivialue);
    }
    arkki_->update();
    // The flag is cleared only here. A return added above would leave it set, and no field could
    // be chosen after that.
    valintaKäynnissä_ = false;
}

// Fills the four place boxes in whole millimetres and writes the same numbers to the field's row,
// so the boxes and the table agree.
void TulostusForm::valintaEditorit(int kohde, int16_t laji, int kenttä)
{
    static const QStringList Paikat{QStringLiteral("Ykoord"), QStringLiteral("Xkoord"), QStringLiteral("Leveys"),
                                    QStringLiteral("Korkeus")};
    const auto käyttöön = [this](bool käytössä) {
        for (const QString& nimi : Paikat)
            c(nimi).setEnabled(käytössä);
        for (int i = 1; i <= 4; ++i)
            c(QStringLiteral("ScrollausBar"), i).setEnabled(käytössä);
    };
    // These stay 0 for a target whose place is not shown.
    int16_t ylä = 0;
    int16_t vasen = 0;
    int16_t leveys = 0;
    int16_t korkeus = 0;
    if (laji == LajiTaustakuva || kohde < 0) {
        for (const QString& nimi : Paikat)
            c(nimi).setText(QString());
        käyttöön(false);
    } else {
        const QRectF& paikka = arkki_->kohteet[kohde].paikka;
        ylä = YksiköistäMillimetreiksi(paikka.top());
        vasen = YksiköistäMillimetreiksi(paikka.left());
        leveys = YksiköistäMillimetreiksi(paikka.width());
        korkeus = YksiköistäMillimetreiksi(paikka.height());
        // A line's handle stands at its start point; its end point stays as stored.
        if (laji == LajiViiva && kenttä >= 0 && kenttä < LomakeKentät.size()) {
            // The size comes from the table instead of the rectangle, so the write at the end puts
            // back the same end point.
            leveys = LomakeKentät[kenttä].leveys;
            korkeus = LomakeKentät[kenttä].korkeus;
        }
        c(QStringLiteral("Ykoord")).setText(QString::number(ylä));
        c(QStringLiteral("Xkoord")).setText(QString::number(vasen));
        c(QStringLiteral("Leveys")).setText(QString::number(leveys));
        c(QStringLiteral("Korkeus")).setText(QString::number(korkeus));
        käyttöön(true);
        // The top of a row field follows the row area, so its editor and spin bar are closed. This
        // comes after käyttöön(true), which opens all four.
        const bool ylälaitaVapaa = laji != LajiRivikenttä;
        c(QStringLiteral("YkoordTeksti")).setEnabled(ylälaitaVapaa);
        c(QStringLiteral("Ykoord")).setEnabled(ylälaitaVapaa);
        c(QStringLiteral("ScrollausBar"), 1).setEnabled(ylälaitaVapaa);
    }
    // The lost-focus and spin handlers read this box to find their target, so it is written even
    // when the number has no row.
    c(QStringLiteral("Kentännro")).setText(QString::number(kenttä));
    if (kenttä < 0 || kenttä >= LomakeKentät.size())
        return;
    LomakeKenttä& rivi = LomakeKentät[kenttä];
    // A negative ykoord in the table is kept as it is: a stored -1 stays -1 whatever the sheet
    // shows, while the other three values are always replaced.
    if (rivi.ykoord >= 0)
        rivi.ykoord = ylä;
    rivi.xkoord = vasen;
    rivi.leveys = leveys;
    rivi.korkeus = korkeus;
}

// Opens the tabs that suit the kind of field. The background picture and the row area close the
// whole tab control, a picture hides two tabs, and the rest get them all.
void TulostusForm::valintaVälilehdet(int16_t laji)
{
    ui::TabControl& välilehdet = SSTab1();
    const auto kaikkiNäkyviin = [&] {
        for (int i = 0; i < välilehdet.count(); ++i)
            välilehdet.setTabVisible(i, true);
    };
    if (laji == LajiTaustakuva) {
        välilehdet.setEnabled(false);
        return;
    }
    if (laji == LajiKuva) {
        välilehdet.setEnabled(true);
        // All tabs are shown first and the two unsuitable ones hidden after that, so nothing is
        // left over from the previous field. The coordinate tab is then chosen, as the current tab
        // may be one of those hidden.
        kaikkiNäkyviin();
        välilehdet.setTabVisible(VälilehtiFontti, false);
        välilehdet.setTabVisible(VälilehtiKenttä, false);
        välilehdet.setTab(VälilehtiKoord);
        return;
    }
    if (laji == LajiRivialue) {
        välilehdet.setEnabled(false);
        c(QStringLiteral("KentänArvo")).setEnabled(false);
        return;
    }
    // While a dialog is open the tabs stay as they are for the remaining kinds.
    if (DialogiAuki != 0)
        return;
    välilehdet.setEnabled(true);
    kaikkiNäkyviin();
    // A constant text names no table: without the definition's own tables its table tab gives way
    // to the font tab.
    if (laji == LajiVakioteksti && lomakkeenTaulut_.isEmpty() && välilehdet.Tab() == VälilehtiKenttä)
        välilehdet.setTab(VälilehtiFontti);
    c(QStringLiteral("KentänOtsikkoTeksti")).setEnabled(laji == LajiRivikenttä);
    c(QStringLiteral("KentänOtsikko")).setEnabled(laji == LajiRivikenttä);
}

// Brings the font lists, the preview and the colours in line with the target. With a dialog open
// only the colours are handled.
void TulostusForm::valintaFontti(int indeksi, const QString& optiot)
{
    ArkinKohde& kohde = arkki_->kohteet[indeksi];
    ui::Control& esikatselu = c(QStringLiteral("Esikatselu"));
    if (DialogiAuki == 0) {
        ui::Control& nimet = c(QStringLiteral("FontinNimi"));
        // The old index is kept to tell, after the search, whether the font in the list has
        // changed.
        const int ennen = nimet.ListIndex();
        for (int i = 0; i < nimet.ListCount(); ++i)
            if (nimet.List(i) == kohde.fontti.family()) {
                nimet.setListIndex(i);
                break;
            }
        // The sizes of the font are listed again also when the font stays the same.
        if (nimet.ListIndex() == ennen)
            FontinNimi_Click();
        const double annettu = std::trunc(LukuAlusta(OptioArvo(QStringLiteral("Fonttikoko"), optiot)));
        // A missing or zero size means 10, and decimals are cut off before this, so 12.5 becomes
        // 12.
        const double koko = annettu == 0 ? 10 : annettu;
        esikatselu.setFontSize(koko);
        ui::Control& koot = c(QStringLiteral("FontinKoko"));
        // Clearing the choice first leaves nothing chosen when every listed size is too small.
        // Otherwise the first size that is large enough wins: with 8, 10 and 12 in the list, 11
        // picks 12.
        koot.setListIndex(-1);
        for (int i = 0; i < koot.ListCount(); ++i)
            if (LukuAlusta(koot.List(i)) >= koko) {
                koot.setListIndex(i);
                break;
            }
        const bool lihava = LukuAlusta(OptioArvo(QStringLiteral("Leveä"), optiot)) != 0;
        const bool kursiivi = LukuAlusta(OptioArvo(QStringLiteral("Kursiivi"), optiot)) != 0;
        const bool alleviivattu = LukuAlusta(OptioArvo(QStringLiteral("Alleviivattu"), optiot)) != 0;
        const bool reunus = std::trunc(LukuAlusta(OptioArvo(QStringLiteral("Reunat"), optiot))) != 0;
        esikatselu.setFontBold(lihava);
        esikatselu.setFontUnderline(alleviivattu);
        // The italic style is set through the widget's own font, and only if the preview has a
        // widget. Copying the present font keeps its other properties.
        if (QWidget* näkymä = esikatselu.widget()) {
            QFont fontti = näkymä->font();
            fontti.setItalic(kursiivi);
            näkymä->setFont(fontti);
        }
        c(QStringLiteral("TekstinKorostukset"), 0).setValue(lihava);
        c(QStringLiteral("TekstinKorostukset"), 1).setValue(kursiivi);
        c(QStringLiteral("TekstinKorostukset"), 3).setValue(alleviivattu);
        c(QStringLiteral("TekstinKorostukset"), 4).setValue(reunus);
    }
    // A field without colour options gets black text on white.
    const QColor merkki = värinumerosta(OptioArvo(QStringLiteral("MerkinVäri"), optiot), Qt::black);
    const QColor tausta = värinumerosta(OptioArvo(QStringLiteral("TaustanVäri"), optiot), Valkoinen);
    esikatselu.setForeColor(ui::fromQColor(merkki));
    esikatselu.setBackColor(ui::fromQColor(tausta));
    c(QStringLiteral("EsikatseluFrame")).setBackColor(ui::fromQColor(tausta));
    c(QStringLiteral("Väriruutu"), 0).setBackColor(ui::fromQColor(merkki));
    c(QStringLiteral("Väriruutu"), 1).setBackColor(ui::fromQColor(tausta));
    // The target takes the colours too, so the sheet draws the field in the same colours as the
    // preview.
    kohde.merkinVäri = merkki;
    kohde.taustanVäri = tausta;
}

}  // namespace zelvo
