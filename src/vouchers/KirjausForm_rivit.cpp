// The rows grid of the voucher being entered, the balance line of the account being typed, the
// description editors' focus, and the payment row's side of the open-item allocation.

#include "vouchers/KirjausForm.h"

#include "session/tilihaut.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "session/sovellustoiminto_taulut.h"
#include "forms/kontrollikoukut.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "vouchers/SaldoreskontraForm.h"
#include "vouchers/saldoreskontrakohdistus.h"
#include "vouchers/tilinsaldo.h"

#include <QTableView>

namespace zelvo {

namespace {

// Two decimals and at least one digit before the point. rivitNäytä trims the result, so padding on
// either side does not reach the cell.
const QString EuroMuoto = QStringLiteral("#########0.00");

// A value that is no number reads as 0, and an amount fromDouble does not accept becomes a default
// Currency, so callers get an amount in either case.
Currency Raha(const QVariant& arvo)
{
    return Currency::fromDouble(arvo.toDouble()).value_or(Currency());
}

// Text that yields no sum, such as an empty field, counts as a default Currency, so the balance
// line can be worked out before an amount is typed.
Currency Kirjoitettu(const ui::Control& kenttä)
{
    return SummaSyötteestä(kenttä.Text()).summa.value_or(Currency());
}

// Flags go into the grid as the texts -1 and 0, not as words.
QString Totuus(bool arvo)
{
    return arvo ? QStringLiteral("-1") : QStringLiteral("0");
}

// The row and column of a table view under a point given in twips from the view's corner.
QPoint Solu(QTableView& näkymä, double x, double y)
{
    // columnAt and rowAt expect viewport coordinates, while the point counts from the view's
    // corner, headers included. Without the mapping the hit would be off by the size of the
    // headers. Outside the cells they give -1.
    const QPoint kohta = näkymä.viewport()->mapFrom(&näkymä, QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y)));
    return QPoint(näkymä.columnAt(kohta.x()), näkymä.rowAt(kohta.y()));
}

}  // namespace

// Rebuilds taulukko_ from Tila.rivit and then rebinds the grid. The order of the cells is the
// column order, so a cell added here moves the ones after it.
void KirjausForm::rivitNäytä()
{
    taulukko_.clear();
    for (const Vientirivi& r : Tila.rivit) {
        std::vector<QString> rivi{QString::number(r.rivinumero),
                                  r.tositelaji,
                                  LukuTekstinä(r.tositenumero),
                                  PvmNäytölle(r.pvm),
                                  r.tilinro,
                                  r.tilinNimi,
                                  RahaTekstiksi(r.mk.toDouble()),
                                  SummaTekstiksiMuodolla(r.euro.toDouble(), EuroMuoto).trimmed(),
                                  r.selitys};
        // Each dimension takes a cell of its own, so the columns from saldoreskontratyyppi onwards
        // stand right only while the rows hold the same number of dimensions.
        for (const QString& dimensio : r.dimensiot)
            rivi.push_back(dimensio);
        rivi.push_back(QString::number(r.saldoreskontratyyppi));
        rivi.push_back(r.saldoreskontraAsnro);
        rivi.push_back(Totuus(r.täsmäytetty));
        rivi.push_back(Totuus(r.tarkastettava));
        // A zero quantity or a zero allocation is shown as an empty cell.
        rivi.push_back(r.määrä != 0 ? LukuTekstinä(r.määrä) : QString());
        rivi.push_back(r.kohdistus != 0 ? QString::number(r.kohdistus) : QString());
        rivi.push_back(r.alvProsentti);
        rivi.push_back(QString::number(r.alvKoodi));
        taulukko_.push_back(std::move(rivi));
    }
    // Comes after the loop, when taulukko_ holds the complete set of rows.
    TositteenViennit().ReBind();
}

// Collects the commands that suit the clicked control into PopupKomentolista, a slash before each,
// and then hands the click to KontrolliMouseDown. Commands must therefore be appended before that
// call. Controls not handled here go to the base form.
int16_t KirjausForm::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("TositteenViennit"))
        return rivigridHiiri(button, shift, x, y);
    if (nimi == QStringLiteral("DbVientiselaus")) {
        QTableView& näkymä = DbVientiselaus();
        const QPoint solu = Solu(näkymä, x, y);
        VientiselausSarake = solu.x();
        // A click beside the columns gives -1: no menu is built, and VientiselausSarake stays at
        // -1.
        if (VientiselausSarake < 0)
            return 0;
        // The clicked row becomes current first, because the commands below take their texts from
        // the current row. A click under the last row gives -1 and leaves the current row as it
        // was.
        if (solu.y() >= 0 && solu.y() != näkymä.currentIndex().row())
            näkymä.setCurrentIndex(lista_.index(solu.y(), solu.x()));
        const int rivi = näkymä.currentIndex().row();
        const QString kenttä = lista_.kenttä(VientiselausSarake);
        if (lista_.rowCount() > 0) {
            PopupKomentolista += QStringLiteral("/Tulosta muistiotosite tositteesta ")
                                 + lista_.teksti(rivi, lista_.sarake(QStringLiteral("Tositenumero")));
            PopupKomentolista += QStringLiteral("/Tallenna arvot sarakkeesta '") + kenttä + u'\'';
            PopupKomentolista += QStringLiteral("/Tallenna csv-muodossa");
            PopupKomentolista += QStringLiteral("/Siirrä tiedot Exceliin/Siirrä tiedot Wordiin/Graafinen tulostus");
            PopupKomentolista += QStringLiteral("/Muu tulostus (rtf-teksti)");
            PopupKomentolista += QStringLiteral("/Tallenna HTML-muodossa");
            // The ledger command needs an account number, so it is offered just when the clicked
            // column is the account column, and takes the number from that cell.
            if (kenttä.compare(QStringLiteral("tilinro"), Qt::CaseInsensitive) == 0)
                PopupKomentolista += QStringLiteral("/Pääkirjaselaus tilistä ") + lista_.teksti(rivi, VientiselausSarake);
        }
        return KontrolliMouseDown(*this, &control, button, shift);
    }
    if (onKenttä(control)) {
        KäsiteltäväKenttäNimi(control.Index());
        // Field 2 holds the account number; while it is empty there is no ledger to offer.
        if (control.Index() == 2 && !control.Text().trimmed().isEmpty())
            PopupKomentolista += QStringLiteral("/Pääkirjaselaus tilistä ") + control.Text().trimmed();
        PopupPerustoiminnot();
        return KontrolliMouseDown(*this, &control, button, shift);
    }
    if (nimi == QStringLiteral("TilinNimiLabel") || nimi == QStringLiteral("KustannuspaikanNimiLabel")
        || nimi == QStringLiteral("LaskentakohteenNimiLabel")) {
        PopupPerustoiminnot();
        return KontrolliMouseDown(*this, &control, button, shift);
    }
    // Notes which field the editor belongs to, then goes on to the base handling below without
    // building a menu.
    if (nimi == QStringLiteral("TXTextControl"))
        KäsiteltäväKenttäNimi(control.Index());
    return Form::onMouseDown(control, button, shift, x, y);
}

int16_t KirjausForm::rivigridHiiri(int16_t painike, int16_t vaihto, double x, double y)
{
    grid::DataGrid& ruudukko = TositteenViennit();
    const QPoint solu = Solu(ruudukko, x, y);
    RivigridinSarake = solu.x();
    if (RivigridinSarake < 0)
        return 0;
    // Moves the grid to the clicked row, so that the row commands concern the row under the
    // pointer.
    if (solu.y() >= 0 && solu.y() != ruudukko.row())
        ruudukko.setBookmark(solu.y());
    // Read back from the grid, not from the click: after a click under the last row it is the row
    // that was current before.
    RivigridinRivi = ruudukko.row();
    // Deleting and correcting a row are offered when there are rows and the
    // KorjataanTositettaLabel is not showing.
    if (!taulukko_.empty() && !kontrolli(u"KorjataanTositettaLabel").Visible())
        PopupKomentolista += QStringLiteral("/Poista vientirivi/Korjaa vientiriviä");
    return KontrolliMouseDown(*this, control(QStringLiteral("TositteenViennit")), painike, vaihto);
}

// Tells whether description editor indeksi may keep the focus it got. A move takes two calls. With
// Kentästä 4, Kenttään 7 and no lock, editor 4 sets the lock to 7, sends the focus there and
// returns false. Editor 7 then matches the lock, clears all three fields and returns true. Until
// that happens every other editor is refused. -1 means unset.
bool KirjausForm::kuvausEditoriFokus(int indeksi)
{
    if (FokusLukko != -1 && FokusLukko != indeksi)
        return false;
    if (FokusLukko == indeksi)
        FokusLukko = FokusSiirtoKentästä = FokusSiirtoKenttään = -1;
    if (FokusSiirtoKentästä == indeksi) {
        // Lock and cleared move are in place before fokusKenttään, since editor 7's own call may
        // come while that one is still running.
        FokusLukko = FokusSiirtoKenttään;
        FokusSiirtoKentästä = FokusSiirtoKenttään = -1;
        fokusKenttään(FokusLukko);
        return false;
    }
    return true;
}

void KirjausForm::NäytäKäsiteltävänTilinSaldo()
{
    const QString tilinro = TietoKenttä(2).Text().trimmed();
    // The account reads below name no account themselves, so this lookup has to come before them.
    // For an unknown number the old caption stays.
    if (TiliOnko(tilinro, 1) == 0)
        return;
    ui::Control& rivi = kontrolli(u"TilinSaldoCaption");
    if (kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0) {
        rivi.setCaption(QStringLiteral("Seuraavan tilikauden vienti, saldoa ei lasketa"));
        return;
    }
    Tilinsaldo tili;
    tili.tilinro = tilinro;
    tili.nimi = KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString();
    tili.vuosisaldoMk = Raha(KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_mk")));
    tili.vuosisaldoEuro = Raha(KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_euro")));
    // These two flags go to TilinSaldoteksti with the amounts typed in fields 3 (mk) and 14
    // (euro), which are not yet part of the account's stored balance.
    const bool mk = LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Mk_käytössä")).toString()) != 0;
    const bool euro = LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Euro_käytössä")).toString()) != 0;
    rivi.setCaption(TilinSaldoteksti(Tila, tili, Kirjoitettu(TietoKenttä(3)), Kirjoitettu(TietoKenttä(14)), mk, euro));
}

// Allocates the payment being typed to an invoice entry. With Toimintatapa 0 the user picks the
// entry in the allocation window; with other values the entry already in Tila.KohdistettavaVienti
// is described again, and a row that is no payment is passed over without a message.
void KirjausForm::Saldoreskontrakohdistus(int16_t Toimintatapa)
{
    const int laji = kontrolli(u"SaldoreskontratyyppiCombo").ListIndex();
    const bool suoritus = OnSuoritus(laji);
    if (!suoritus) {
        if (Toimintatapa == 0)
            ViestiStop(QStringLiteral("Vain saldoreskontrasuoritukset voidaan kohdistaa"));
        return;
    }
    qint64 valittu = Tila.KohdistettavaVienti;
    if (Toimintatapa == 0) {
        // The window wants 1 for sales and 2 for purchase invoices, so list index 3 becomes 1 and
        // index 4 becomes 2. The arguments are local copies because the window takes them by
        // reference and trims the party number in place.
        int16_t laskulaji = int16_t(laji - 2);
        QString asnro = TietoKenttä(12).Text();
        double mk = LukuTekstistä(TietoKenttä(3).Text());
        double euro = LukuTekstistä(TietoKenttä(14).Text());
        QString tilinro = TietoKenttä(2).Text().trimmed();
        valittu = ui::forms().instance<SaldoreskontraForm>().Saldoreskontrakohdistus(tilinro, asnro, laskulaji, mk, euro);
    }
    // Covers 0, nothing chosen, and -1, a row without an entry. An earlier allocation is left as
    // it was.
    if (valittu < 1)
        return;
    const bool euroina = LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toString()) != 0;
    // The amount compared comes from the field of the handling currency: 14 for euro, 3 for mk.
    const std::optional<Kohdistuskuvaus> kuvaus = KohdistusKuvaa(valittu, euroina, Kirjoitettu(TietoKenttä(euroina ? 14 : 3)));
    if (!kuvaus) {
        ViestiStop(QStringLiteral("Saldoreskontraviennin kohdistus"));
        return;
    }
    // Tila and the fields are changed from here on, after the last way out, so a failed
    // description leaves them untouched.
    Tila.KohdistettavaVienti = valittu;
    kenttäänOhjelmasta(12, kuvaus->asnro);
    QString nimikenttä = QStringLiteral("Yritys");
    kontrolli(u"SaldoreskontraAsiakasLabel").setCaption(TaulunPääkenttäArvo(SaldoreskontraNro, kuvaus->asnro.trimmed(), nimikenttä));
    if (kuvaus->osasuoritus)
        HuomautusNäytä(this, QStringLiteral("Osasuoritus"));
    kontrolli(u"SaldoreskontravastavientiLabel").setCaption(kuvaus->teksti);
    // Brings the journal list to the allocated entry if it is listed there; otherwise its current
    // row stays.
    const int rivi = lista_.rivi(valittu);
    if (rivi >= 0)
        DbVientiselaus().setCurrentIndex(lista_.index(rivi, 0));
}

}  // namespace zelvo
