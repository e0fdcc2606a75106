// The editors of the selected field: its value, column title and total, height and width, font,
// emphasis, colours and print format, the VAT row text, and deleting the field. Each writes the
// change at once into the field table and onto the field's item on the sheet.

#include "designer/TulostusForm.h"

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/ruudukkohaku.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kenttamaaritykset.h"
#include "designer/kuvatiedosto.h"
#include "designer/lomakemaaritys.h"
#include "forms/kenttakuvaus.h"
#include "forms/tiedostonimidialogi.h"
#include "forms/varivalinta.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

namespace zelvo {

namespace {

// Key codes and the shift-state bit that onKeyDown compares: F6 in the value box opens the picture
// dialog, and Ctrl+O in the VAT row box fetches its default text.
constexpr int16_t F6 = 117;
constexpr int16_t OKirjain = 79;
constexpr int16_t CtrlVaihto = 2;
// Sizes outside 2 to 40 points are left out of the size list. The default of 10 is stored as an
// empty option, so a field without a size prints and shows as size 10.
constexpr int PieninFonttikoko = 2;
constexpr int SuurinFonttikoko = 40;
constexpr int OletusFonttikoko = 10;
// Black text and white background count as the defaults: Väriruutu_Click stores them as an empty
// option instead of a number.
constexpr uint32_t Musta = 0x000000;
constexpr uint32_t Valkoinen = 0xFFFFFF;

const QString Muoto = QStringLiteral("Muoto");

// A typed title or print format stands between quotes in the option list, which has no escape
// for a quote or a backslash, and the definition file reads an apostrophe as a comment's start.
bool lainattavaOptioksi(const QString& arvo)
{
    return !arvo.contains(QLatin1Char('"')) && !arvo.contains(QLatin1Char('\\')) && !arvo.contains(QLatin1Char('\''));
}

}  // namespace

// The number of the field being edited is kept as text in the box Kentännro, which
// KentanPoisto_Click empties when nothing is left to select. Every editor below asks here for its
// target, so callers must be ready for -1.
int TulostusForm::valittuKenttä() const
{
    // The range check catches a number that no longer has a row: with three fields, 2 is returned
    // as it is and 3 becomes -1.
    const int kenttä = int(std::trunc(LukuAlusta(c(QStringLiteral("Kentännro")).Text())));
    return kenttä >= 0 && kenttä < LomakeKentät.size() ? kenttä : -1;
}

// Writes one option of a field. An empty value is how the editors put an option back to its
// default, so a default leaves no value of its own behind.
void TulostusForm::optioAseta(int kenttä, const QString& avain, const QString& arvo)
{
    // Several editors pass the result of valittuKenttä() straight in, so the -1 of no selection
    // has to end here.
    if (kenttä < 0 || kenttä >= LomakeKentät.size())
        return;
    // The value goes between backslashes in front of the key, for example \true\SarakeYhteensä,
    // and the returned string replaces the field's whole option text. A backslash within the value
    // would end it early, which is why typed texts go through lainattavaOptioksi first.
    QString& optiot = LomakeKentät[kenttä].optiot;
    optiot = OptioArvo(QLatin1Char('\\') + arvo + QLatin1Char('\\') + avain, optiot);
}

// The row of the combo box has the same index as the field in LomakeKentät, and the two lists must
// stay in step. The number is padded to three places, so field 7 gets two spaces, the 7, a space
// and then its text.
void TulostusForm::kenttälistaRivi(int kenttä)
{
    auto* lista = c(QStringLiteral("KenttaCombo")).widgetAs<QComboBox>();
    if (lista && kenttä >= 0 && kenttä < lista->count())
        lista->setItemText(kenttä, QStringLiteral("%1 ").arg(kenttä, 3) + LomakeKentät[kenttä].teksti);
}

// Commits the value box to the field and its item on the sheet. It runs when the focus leaves the
// box, and is also called directly after a file has been picked or a field name added from the
// popup menu.
void TulostusForm::KentänArvo_LostFocus()
{
    arkki_->kahvaKohde = -1;
    const int kenttä = valittuKenttä();
    if (kenttä < 0)
        return;
    // The trimmed text is what gets checked, stored and drawn, so spaces around the typed value
    // are dropped.
    const QString teksti = c(QStringLiteral("KentänArvo")).Text().trimmed();
    LomakeKenttä& rivi = LomakeKentät[kenttä];
    // A text the definition file would change (an apostrophe starts a comment there) is refused
    // here, not found changed when the form is next opened.
    if (!LomakemääritysTekstiKelpaa(rivi.laji, teksti)) {
        // The apostrophe gets a message of its own since the user can simply remove it; other
        // refusals share the general wording.
        VIESTI(teksti.contains(QLatin1Char('\''))
                   ? QStringLiteral("Kentän arvossa ei voi olla heittomerkkiä (')")
                   : QStringLiteral("Kentän arvo ei säily määritystiedostossa sellaisenaan: siinä on lainausmerkkejä "
                                    "tai merkkejä, joita tiedostoon ei voi kirjoittaa"));
        // The box goes back to the stored value, so what is shown and what is stored agree after a
        // refusal.
        c(QStringLiteral("KentänArvo")).setText(rivi.teksti);
        return;
    }
    const int kohde = KenttäKohdeHae(kenttä);
    // Kept for the picture kinds, whose new name is known to work only after the file has been
    // read.
    const QString aiempi = rivi.teksti;
    rivi.teksti = teksti;
    // What the text means depends on the kind: for the first three it is drawn as such, for the
    // pictures it is a file name to load, and for the remaining kinds storing it in the row is
    // enough.
    switch (rivi.laji) {
    case LajiKenttä:
    case LajiRivikenttä:
    case LajiVakioteksti:
        if (kohde >= 0)
            arkki_->kohteet[kohde].teksti = teksti;
        kenttälistaRivi(kenttä);
        break;
    case LajiKuva:
    case LajiTaustakuva: {
        QString virhe;
        // A null image means that the file could not be read, and virhe then holds the reason for
        // the message.
        const QImage kuva = KuvaTiedostosta(teksti, &virhe);
        if (kuva.isNull()) {
            VIESTI(QStringLiteral("Virhe kuvan luvussa: ") + virhe);
            // The field keeps the picture the sheet still shows: a mistyped name loses nothing.
            rivi.teksti = aiempi;
            // Leaves the switch but not the method, so the selection below still runs and works
            // from the restored name.
            break;
        }
        // The background picture belongs to the sheet itself and has no item in kohteet, unlike an
        // ordinary picture field.
        if (rivi.laji == LajiTaustakuva)
            arkki_->taustakuva = kuva;
        else if (kohde >= 0)
            arkki_->kohteet[kohde].kuva = kuva;
        kenttälistaRivi(kenttä);
        break;
    }
    default:
        break;
    }
    // The shown item is forgotten before the same item is selected again, so that KenttäValitse
    // does not take it for the one already on display. The same pair of lines follows the other
    // edits that change a field.
    näytettyKohde_ = EiKohdetta;
    KenttäValitse(kohde);
    arkki_->update();
}

// Lets the user pick the file of a picture field. The dialog takes its starting name, mode and
// file mask from shared variables and answers through them too, so they must be set before Show
// and read right after it.
void TulostusForm::KentänArvo_DblClick()
{
    const int kenttä = valittuKenttä();
    if (kenttä < 0 || LomakeKentät[kenttä].laji != LajiKuva)
        return;
    KysyttyTiedostonimi = LomakeKentät[kenttä].teksti;
    TiedostokyselynTapa = TiedostokyselyAvaus;
    KysyttyTiedostomaski = QStringLiteral("*.WMF;*.BMP;*.ICO;*.RLE");
    // Cleared first, as a cancellation left over from an earlier question would otherwise throw
    // this answer away.
    KysymysPeruttu = 0;
    if (ui::Form* dialogi = ui::forms().instance(TiedostonimiDialogiNimi))
        dialogi->Show(true);
    // The mode is reset before the cancel check, so both ways out leave it at zero for the next
    // user of the dialog.
    TiedostokyselynTapa = 0;
    if (KysymysPeruttu != 0) {
        KysymysPeruttu = 0;
        return;
    }
    QString virhe;
    // The picture is read here merely as a test. A file that fails leaves the box and the field
    // untouched, while a good one is put in the box and stored by the ordinary commit, which loads
    // it again.
    if (KuvaTiedostosta(KysyttyTiedostonimi, &virhe).isNull()) {
        VIESTI(QStringLiteral("Virhe kuvan luvussa: ") + virhe);
        return;
    }
    c(QStringLiteral("KentänArvo")).setText(KysyttyTiedostonimi);
    KentänArvo_LostFocus();
}

// Stores the column title as an option between quotes. A refused title is replaced in the box by
// the stored one, or by nothing when no field is selected.
void TulostusForm::KentänOtsikko_LostFocus()
{
    const int kenttä = valittuKenttä();
    ui::Control& ruutu = c(QStringLiteral("KentänOtsikko"));
    const QString otsikko = ruutu.Text().trimmed();
    if (!lainattavaOptioksi(otsikko)) {
        VIESTI(QStringLiteral("Kentän otsikossa ei voi olla heittomerkkiä ('), lainausmerkkiä (\") eikä kenoviivaa (\\)"));
        ruutu.setText(kenttä >= 0 ? OptioArvo(QStringLiteral("Otsikko"), LomakeKentät[kenttä].optiot) : QString());
        return;
    }
    // An emptied box gives an empty value and not a pair of quotes, so the title is removed
    // instead of being stored as blank.
    optioAseta(kenttä, QStringLiteral("Otsikko"),
               otsikko.isEmpty() ? QString() : QLatin1Char('"') + otsikko + QLatin1Char('"'));
}

void TulostusForm::SarakeYhteensä_Click(int indeksi)
{
    // Setting the buttons while a field is being selected would also arrive here as a click; the
    // flag keeps the values being shown from being written back as edits.
    if (valintaKäynnissä_)
        return;
    // Button 0 is the yes button and stores true; the no button clears the option.
    optioAseta(valittuKenttä(), QStringLiteral("SarakeYhteensä"), indeksi == 0 ? QStringLiteral("true") : QString());
}

// One handler serves both size boxes; korkeus tells whether the height or the width was left.
void TulostusForm::koko_LostFocus(bool korkeus)
{
    arkki_->kahvaKohde = -1;
    const int kohde = KenttäKohdeHae(valittuKenttä());
    if (kohde < 0)
        return;
    const QString teksti = c(korkeus ? QStringLiteral("Korkeus") : QStringLiteral("Leveys")).Text();
    // The box is in millimetres and the sheet in its own units, PisteMm of them to a millimetre.
    // The product is rounded to a whole unit: were PisteMm 4, a typed 12.3 would give 49.2 and so
    // 49. Zero or less leaves the field as it was.
    const double yksiköt = std::nearbyint(LukuAlusta(teksti) * PisteMm);
    if (yksiköt <= 0)
        return;
    ArkinKohde& kohdeArkilla = arkki_->kohteet[kohde];
    if (kohdeArkilla.laji == LajiViiva) {
        // A line's boxes show its end point, which its handle on the sheet does not carry.
        LomakeKenttä& viiva = LomakeKentät[kohdeArkilla.kenttä];
        (korkeus ? viiva.korkeus : viiva.leveys) = YksiköistäMillimetreiksi(yksiköt);
        näytettyKohde_ = EiKohdetta;
        KenttäValitse(kohde);
        arkki_->update();
        return;
    }
    // For other kinds the item's rectangle on the sheet is what changes, not the row in the field
    // table.
    QRectF& paikka = kohdeArkilla.paikka;
    if (korkeus)
        paikka.setHeight(yksiköt);
    else
        paikka.setWidth(yksiköt);
    // The row fields are laid out within the row area, so they have to be placed again when its
    // size changes.
    if (kohde == arkki_->rivialue)
        arkki_->rivikentätAlueelle(0);
    näytettyKohde_ = EiKohdetta;
    KenttäValitse(kohde);
}

// Applies the chosen font to the preview, the option and the sheet, then rebuilds the size list
// for it and carries on to FontinKoko_Click, so font and size are applied together.
void TulostusForm::FontinNimi_Click()
{
    const int kenttä = valittuKenttä();
    const int kohde = KenttäKohdeHae(kenttä);
    ui::Control& nimet = c(QStringLiteral("FontinNimi"));
    if (nimet.ListIndex() < 0)
        return;
    const QString nimi = nimet.List(nimet.ListIndex());
    ui::Control& esikatselu = c(QStringLiteral("Esikatselu"));
    esikatselu.setFontName(nimi);
    // The system may replace a font it lacks. QFontInfo tells the family really used, and that
    // name is stored and drawn instead of the one picked.
    const QString saatu = QFontInfo(esikatselu.widget()->font()).family();
    if (!valintaKäynnissä_)
        optioAseta(kenttä, QStringLiteral("Fontti"), saatu);
    if (kohde >= 0)
        arkki_->kohteet[kohde].fontti.setFamily(saatu);

    // The sizes the font offers: every size of a scalable font, else its own sizes.
    QList<int> koot;
    if (!QFontDatabase::isSmoothlyScalable(saatu))
        for (const int koko : QFontDatabase::pointSizes(saatu))
            if (koko >= PieninFonttikoko && koko <= SuurinFonttikoko)
                koot.append(koko);
    // Also reached by a font of fixed sizes when none of them lies between 2 and 40, so the list
    // does not end up empty.
    if (koot.isEmpty())
        for (int koko = PieninFonttikoko; koko <= SuurinFonttikoko; ++koko)
            koot.append(koko);
    ui::Control& kokolista = c(QStringLiteral("FontinKoko"));
    // The flag may already be set by a selection that is under way. Its earlier value is put back
    // after the list is filled; a plain false would let the rest of that selection be stored as
    // edits.
    const bool ohitettu = valintaKäynnissä_;
    valintaKäynnissä_ = true;
    kokolista.Clear();
    for (const int koko : koot)
        kokolista.AddItem(QStringLiteral("%1").arg(koko, 2));
    valintaKäynnissä_ = ohitettu;
    // The wanted size comes from the field's option and not from the list, which has just been
    // cleared. Zero stands for no stored size and is replaced by the default of 10.
    const double annettu = kenttä >= 0 ? std::trunc(LukuAlusta(OptioArvo(QStringLiteral("Fonttikoko"), LomakeKentät[kenttä].optiot))) : 0;
    const double tavoite = annettu == 0 ? OletusFonttikoko : annettu;
    // The last size not above the wanted one is taken: from 8, 10, 12 and 14 a wanted 13 gives 12.
    // When every size is larger, as for a wanted 6, the first one is used.
    int valittava = 0;
    for (int i = 0; i < koot.size(); ++i)
        if (koot[i] <= tavoite)
            valittava = i;
    // Setting the index it already has need not raise a click, so the handler is called directly
    // in that case.
    if (kokolista.ListIndex() == valittava)
        FontinKoko_Click();
    else
        kokolista.setListIndex(valittava);
}

void TulostusForm::FontinKoko_Click()
{
    ui::Control& kokolista = c(QStringLiteral("FontinKoko"));
    if (kokolista.ListIndex() < 0)
        return;
    const int koko = int(LukuAlusta(kokolista.List(kokolista.ListIndex())));
    if (koko <= 0)
        return;
    c(QStringLiteral("Esikatselu")).setFontSize(koko);
    const int kenttä = valittuKenttä();
    if (const int kohde = KenttäKohdeHae(kenttä); kohde >= 0)
        arkki_->kohteet[kohde].fontti.setPointSizeF(koko);
    // Size 12 is stored as 12, whereas the default size clears the option. Nothing is stored while
    // a selection is filling the editors.
    if (!valintaKäynnissä_)
        optioAseta(kenttä, QStringLiteral("Fonttikoko"), koko == OletusFonttikoko ? QString() : QString::number(koko));
    arkki_->update();
}

// Handles the check boxes with indexes 0, 1, 3 and 4, which build() creates; another index returns
// before anything is changed.
void TulostusForm::TekstinKorostukset_Click(int indeksi)
{
    const bool päällä = c(QStringLiteral("TekstinKorostukset"), indeksi).Value() != 0;
    const int kenttä = valittuKenttä();
    const int kohde = KenttäKohdeHae(kenttä);
    ui::Control& esikatselu = c(QStringLiteral("Esikatselu"));
    // A copy of the preview's font, changed in the switch and set back as a whole afterwards, so
    // its other properties are kept.
    QFont esikatselunFontti = esikatselu.widget()->font();
    // Points into the sheet's item list and holds only as long as nothing is added to or removed
    // from that list.
    ArkinKohde* alla = kohde >= 0 ? &arkki_->kohteet[kohde] : nullptr;
    QString avain;
    QString arvo = päällä ? QStringLiteral("Tosi") : QString();
    switch (indeksi) {
    case 0:
        avain = QStringLiteral("Leveä");
        esikatselunFontti.setBold(päällä);
        if (alla)
            alla->fontti.setBold(päällä);
        break;
    case 1:
        avain = QStringLiteral("Kursiivi");
        esikatselunFontti.setItalic(päällä);
        if (alla)
            alla->fontti.setItalic(päällä);
        break;
    case 3:
        avain = QStringLiteral("Alleviivattu");
        esikatselunFontti.setUnderline(päällä);
        if (alla)
            alla->fontti.setUnderline(päällä);
        break;
    case 4:
        avain = QStringLiteral("Reunat");
        arvo = päällä ? QStringLiteral("1") : QString();
        // Without a border of its own the field keeps the outline while all outlines are shown.
        if (alla)
            alla->reunat = päällä ? 1 : 0;
        break;
    default:
        return;
    }
    esikatselu.widget()->setFont(esikatselunFontti);
    // The preview and the sheet follow the box in either case, but the option is left alone while
    // fields are being selected or DialogiAuki is set, as it is when the popup menu adds a field
    // name.
    if (DialogiAuki == 0 && !valintaKäynnissä_)
        optioAseta(kenttä, avain, arvo);
    arkki_->update();
}

void TulostusForm::Väriruutu_Click(int indeksi)
{
    // Black is colour 0, so the mark for no choice has to be negative.
    ValittuVäri = -1;
    if (ui::Form* valinta = ui::forms().instance(VärivalintaFormNimi))
        valinta->Show(true);
    if (ValittuVäri < 0)
        return;
    const uint32_t väri = uint32_t(ValittuVäri);
    const int kenttä = valittuKenttä();
    const int kohde = KenttäKohdeHae(kenttä);
    c(QStringLiteral("Väriruutu"), indeksi).setBackColor(väri);
    ui::Control& esikatselu = c(QStringLiteral("Esikatselu"));
    // Square 1 is the background and the other one the text colour. The preview's frame is painted
    // too, so the preview shows as one area.
    if (indeksi == 1) {
        esikatselu.setBackColor(väri);
        c(QStringLiteral("EsikatseluFrame")).setBackColor(väri);
        if (kohde >= 0)
            arkki_->kohteet[kohde].taustanVäri = ui::toQColor(väri);
        optioAseta(kenttä, QStringLiteral("TaustanVäri"), väri == Valkoinen ? QString() : QString::number(väri));
    } else {
        esikatselu.setForeColor(väri);
        if (kohde >= 0)
            arkki_->kohteet[kohde].merkinVäri = ui::toQColor(väri);
        optioAseta(kenttä, QStringLiteral("MerkinVäri"), väri == Musta ? QString() : QString::number(väri));
    }
    arkki_->update();
}

// Returns true when the format was stored and false when it was refused. A refusal empties the box
// and leaves the stored option as it was.
bool TulostusForm::Tulostusmuoto_LostFocus()
{
    const int kenttä = valittuKenttä();
    ui::Control& editori = c(QStringLiteral("Tulostusmuoto"));
    QString muoto = editori.Text().trimmed();
    // The amount form is recognised in any letter case but kept in capitals, so mk becomes MK
    // before it is compared and stored.
    if (muoto.compare(QLatin1String("MK"), Qt::CaseInsensitive) == 0 && muoto != u"MK") {
        muoto = QStringLiteral("MK");
        editori.setText(muoto);
    }
    // The format is checked as the fields print: the amount form, or the number format mask; one
    // the option cannot hold is refused too.
    QString koe;
    // The trial formats the number 123 and looks just at the result code, where nonzero means
    // failure; the text in koe is thrown away. An empty format and MK skip the trial.
    if (!muoto.isEmpty() && muoto != u"MK"
        && (!lainattavaOptioksi(muoto) || ArvoMuotoile(koe, QVariant(123), muoto) != 0)) {
        HuomautusNäytä(this, QStringLiteral("Virheellinen tulostusmuoto: '") + muoto + QLatin1Char('\''));
        editori.setText(QString());
        return false;
    }
    optioAseta(kenttä, Muoto, muoto.isEmpty() ? QString() : QLatin1Char('"') + muoto + QLatin1Char('"'));
    return true;
}

void TulostusForm::alvOletusmääritys()
{
    c(QStringLiteral("AlvTekstimääritys")).setText(VakioTaiKaavaArvo(QStringLiteral("AlvRivi")).trimmed());
}

// Sets the shared input limits for the box about to be edited: the length, and for the two sizes
// also the smallest and largest number.
void TulostusForm::editoriNäppäin(const ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"Korkeus" || nimi == u"Leveys") {
        const int kohde = KenttäKohdeHae(valittuKenttä());
        KenttäTyyppi = KenttäLukuväli;
        KenttäPituus = 5;
        KenttäMinimi = 1;
        if (kohde >= 0) {
            const QRectF& paikka = arkki_->kohteet[kohde].paikka;
            const QSizeF laajuus = arkki_->mittakaava.laajuus;
            // The largest size is the room left between the field's top or left edge and the
            // sheet's far edge, in millimetres. On a sheet 297 mm high, a field whose top is at
            // 250 mm may be 47 mm high.
            KenttäMaksimi = nimi == u"Korkeus" ? (laajuus.height() - paikka.top()) / PisteMm
                                               : (laajuus.width() - paikka.left()) / PisteMm;
        }
    } else if (nimi == u"KentänArvo") {
        KenttäTyyppi = 0;
        KenttäPituus = 300;
    } else if (nimi == u"KentänOtsikko") {
        KenttäTyyppi = 0;
        KenttäPituus = 40;
    } else if (nimi == u"AlvTekstimääritys") {
        KenttäTyyppi = 0;
        KenttäPituus = 80;
    } else if (nimi == u"Tulostusmuoto") {
        KenttäTyyppi = 0;
        KenttäPituus = 20;
        KenttäKielletytMerkit = QStringLiteral(",");
    }
}

void TulostusForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    const QString& nimi = kontrolli.Name();
    // Zeroing the key marks it as used before the dialog opens, so F6 has no further effect in the
    // box.
    if (nimi == u"KentänArvo" && näppäin == F6) {
        näppäin = 0;
        KentänArvo_DblClick();
        return;
    }
    // The grid's search keeps what has been typed so far in selTauluEtsittävä_ between key
    // presses. A result of -1 means that it dealt with the key.
    if (nimi == u"SelTaulu" && TaulukkoEtsiSidomaton(*this, kontrolli, näppäin, vaihto, selTauluEtsittävä_) == -1)
        return;
    if (nimi == u"AlvTekstimääritys" && näppäin == OKirjain && (vaihto & CtrlVaihto) != 0)
        alvOletusmääritys();
    // The paper size can be edited at 100 percent zoom, and also while no zoom has been set (0).
    // At other zooms the key is swallowed with a beep and a note telling why.
    if ((nimi == u"LomakeKorkeus" || nimi == u"LomakeLeveys") && zoomProsentti_ != 100 && zoomProsentti_ != 0) {
        näppäin = 0;
        ui::uiServices().beep();
        HuomautusNäytä(this, nimi == u"LomakeKorkeus"
                                 ? QStringLiteral("Lomakkeen korkeutta voi muuttaa vain kun zoom=100")
                                 : QStringLiteral("Lomakkeen leveyttä voi muuttaa vain kun zoom=100"));
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void TulostusForm::onDblClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"KentänArvo")
        KentänArvo_DblClick();
    else if (nimi == u"Taustalomake")
        taustalomakeValitse();
    else if (nimi == u"LomakkeenOletuskirjoitin")
        oletuskirjoitinValitse();
}

// Deletes the selected field after a question. Items, lines and the combo box refer to fields by
// number, so after the row is gone every higher number has to come down by one in all these
// places.
void TulostusForm::KentanPoisto_Click()
{
    const int n = valittuKenttä();
    if (n < 0)
        return;
    const QString teksti = LomakeKentät[n].teksti.trimmed();
    // Cleared before asking, so that an earlier yes cannot count as the answer; anything but 1
    // keeps the field.
    KylläEiVastaus = 0;
    KysymysTeksti = QStringLiteral("Poistetaanko käsiteltävä kenttä ")
                    + (teksti.isEmpty() ? QString() : QLatin1Char('(') + teksti + QLatin1Char(')'))
                    + QStringLiteral("\r\n laskun määrityksestä?");
    Kysymys();
    if (KylläEiVastaus != 1) {
        HuomautusNäytä(this, QStringLiteral("Kenttää ei poisteta"));
        return;
    }
    // Looked up before the row is removed, because the search goes by field number and the numbers
    // shift with the removal.
    const int kohde = KenttäKohdeHae(n);
    LomakeKentät.removeAt(n);
    Lomakearkki& arkki = *arkki_;
    if (kohde == ArkkiKohde) {
        arkki.taustakuva = QImage();
        taustakuvaKenttä_ = -1;
    } else if (kohde >= 0) {
        // The row area is remembered by its place in this same list, so it is either lost with the
        // removed item or moves down one step.
        arkki.kohteet.removeAt(kohde);
        if (arkki.rivialue == kohde)
            arkki.rivialue = -1;
        else if (arkki.rivialue > kohde)
            --arkki.rivialue;
    }
    // With field 3 deleted, the item of field 5 now belongs to field 4.
    for (ArkinKohde& muu : arkki.kohteet)
        if (muu.kenttä > n)
            --muu.kenttä;
    // The index advances only when nothing was removed, since a removal brings the next line into
    // the same place.
    for (int i = 0; i < arkki.viivat.size();) {
        if (arkki.viivat[i].kenttä == n) {
            arkki.viivat.removeAt(i);
            continue;
        }
        if (arkki.viivat[i].kenttä > n)
            --arkki.viivat[i].kenttä;
        ++i;
    }
    if (taustakuvaKenttä_ > n)
        --taustakuvaKenttä_;
    arkki.kahvaKohde = -1;

    auto* lista = c(QStringLiteral("KenttaCombo")).widgetAs<QComboBox>();
    // Removing a row can change the combo box's current row; the flag keeps that from being
    // handled as the user's choice.
    valintaKäynnissä_ = true;
    lista->removeItem(n);
    valintaKäynnissä_ = false;
    // The rows after the removed one carry their old numbers in their texts, so they are written
    // anew from n on.
    for (int i = n; i < lista->count(); ++i)
        kenttälistaRivi(i);
    näytettyKohde_ = EiKohdetta;
    // The first remaining item is selected next, failing that the background picture. With neither
    // left, the number box is emptied along with the value.
    if (!arkki.kohteet.isEmpty()) {
        KenttäValitse(0);
    } else if (taustakuvaKenttä_ >= 0) {
        KenttäValitse(ArkkiKohde);
    } else {
        c(QStringLiteral("Kentännro")).setText(QString());
        c(QStringLiteral("KentänArvo")).setText(QString());
    }
    arkki.update();
}

}  // namespace zelvo
