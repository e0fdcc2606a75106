// The right-clicked entry deleted, its whole voucher deleted, or the entry copied as a new entry
// of its voucher; each in one transaction, and the grid queried again after it.

#include "journal/PaivakirjanSelaus.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ruudukot_flex.h"
#include "journal/kaynnissa.h"
#include "journal/tositteentasmays.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/UiServices.h"
#include "vouchers/vientikopio.h"
#include "vouchers/tilitettykausi.h"
#include "vouchers/vientipoisto.h"

namespace zelvo {

namespace {

// The keys are read into a list before a deletion starts, so removing rows cannot disturb the
// reading. They come in ascending order, and a recordset that does not open gives an empty list.
QList<qint64> TositteenViennit(qint64 tosite)
{
    QList<qint64> avaimet;
    auto rivit = Tietokanta->openRecordset(
        QStringLiteral("Select Yksilöinti from Vienti where Tositteen_yksilöinti=? order by Yksilöinti"), QVariantList{tosite});
    for (; rivit && rivit->hasCurrentRecord(); rivit->moveNext())
        avaimet << rivit->value(0).value_or(QVariant()).toLongLong();
    return avaimet;
}

// The deletion question's word of a month whose VAT is settled; empty for another month.
QString tilitettyKuukausi(const QDate& pvm)
{
    const QString varoitus = TilitetynKaudenVaroitus(pvm);
    // The text starts with a full stop and a line break because the callers append it straight to
    // the end of their question.
    return varoitus.isEmpty() ? QString() : QStringLiteral(".\r\n") + varoitus;
}

}  // namespace

// Makes the right-clicked row current and loads its entry into the panel, so the user sees what
// the command acts on. Events are processed before and after the load, so another command can
// arrive meanwhile; PoistaVienti and LisääVienti raise their flags before calling this.
void PäiväkirjanSelaus::popupRiviRuutuun()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    // A row number outside the present listing is ignored, and the column made current is at least
    // 1.
    if (HiiriRivi >= 0 && HiiriRivi < taulukko.Rows())
        taulukko.setCurrentCell(HiiriRivi, std::max(taulukko.currentColumn(), 1));
    ui::uiServices().processEvents();
    VienninTiedotRuutuun();
    ui::uiServices().processEvents();
}

// Poistotapa 1 deletes silently as one step of PoistaTosite; another value asks first, reports the
// result and refreshes the windows. Nothing is returned, so in the silent mode a failure reaches
// the caller through the enclosing transaction.
void PäiväkirjanSelaus::PoistaVienti(int16_t Poistotapa, qint64 PoistettavanVienninYksilöinti)
{
    const bool kysytään = Poistotapa != 1;
    if (kysytään && (HiiriRivi < 0 || poistoKäynnissä_))
        return;
    // The guard is created in the asking mode and lives until the method returns, early returns
    // included; the optional lets the silent mode go without it.
    std::optional<Käynnissä> lippu;
    if (kysytään) {
        lippu.emplace(poistoKäynnissä_);
        popupRiviRuutuun();
    }
    const std::optional<Poistettavavienti> vienti =
        PoistettavaVientiHae(PoistettavanVienninYksilöinti, QStringLiteral("Ei voi poistaa vientiä"));
    if (!vienti) {
        // A voucher being deleted goes whole or not at all: an entry that cannot go fails it.
        KirjoitusEpäonnistui();
        return;
    }
    TositteenYksilöinti = vienti->tositteenYksilöinti;
    // The question names the difference the deletion would leave in the voucher.
    const QString erotus = kysytään ? TositteenErotus(vienti->tositteenYksilöinti, -vienti->mk, -vienti->euro) : QString();
    // The amounts were passed negated, so an entry of 100 counts as -100. The resulting difference
    // is mentioned if it is other than the present one; deleting a zero entry therefore adds
    // nothing to the question. An answer of 0 means no.
    if (kysytään
        && KysymysKylläEi(QStringLiteral("Poistetaanko käsiteltävä vienti tositteesta ") + vienti->tositenumero
                              + QStringLiteral(", tili= ") + vienti->tilinro
                              + (erotus.isEmpty() || erotus == TositteenErotus(vienti->tositteenYksilöinti)
                                     ? QString()
                                     : QStringLiteral(". Tosite ei täsmää poiston jälkeen: erotus ") + erotus)
                              + tilitettyKuukausi(vienti->pvm),
                          0)
               == 0) {
        HuomautusNäytä(this, QStringLiteral("Ei poistettu vientiä"));
        return;
    }
    // Inside a voucher deletion this joins its transaction.
    Kirjaustapahtuma tapahtuma;
    // VientiPoista also tells whether the voucher went with the entry, which decides the messages
    // and the balance check below.
    const bool tositePoistettu = VientiPoista(tapahtuma, *vienti);
    if (!tapahtuma.vahvista()) {
        if (kysytään)
            ViestiStop(QStringLiteral("Viennin poisto epäonnistui ==> vientiä ei poistettu"));
        return;
    }
    // PoistaTosite refreshes once after its last entry, so the silent mode stops here.
    if (!kysytään)
        return;
    if (tositePoistettu)
        ViestiHuutomerkki(QStringLiteral("Koko tosite poistettu"));
    SuoritaValinta_Click();
    SelausIkkunatPäivitä(QStringLiteral("Vienti"));
    SelausIkkunatPäivitä(QStringLiteral("Tosite"));
    SelausIkkunatPäivitä(QStringLiteral("Tilit"));
    HuomautusNäytä(this, QStringLiteral("Poistettu vienti tositteesta ") + vienti->tositenumero + QStringLiteral(", tililtä ")
                             + vienti->tilinro);
    // A voucher that is gone has no balance left to follow. One that remains joins the corrected
    // vouchers, as after a save from the panel.
    if (!tositePoistettu) {
        KorjatutTositteet.insert(vienti->tositteenYksilöinti, vienti->tositenumero);
        TositteenErotusKerro(nullptr, vienti->tositteenYksilöinti, vienti->tositenumero);
    }
}

// The voucher is found through one of its entries, and PoistaVienti then deletes its entries one
// by one inside one outer transaction. No step here deletes the voucher header itself; that is
// left to VientiPoista.
void PäiväkirjanSelaus::PoistaTosite(qint64 PoistettavanVienninYksilöinti)
{
    popupRiviRuutuun();
    // TauluHae gives 0 when the entry is found and leaves it current in the slot, where KenttäLue
    // reads it. The voucher's key, number and date must therefore be read before the deletions
    // begin.
    if (TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), PoistettavanVienninYksilöinti) != 0) {
        ViestiStop(QStringLiteral("Ei voi poistaa tositetta"));
        return;
    }
    const qint64 tosite = qint64(LukuTekstistä(KenttäLue(VientiNro, QStringLiteral("Tositteen_yksilöinti")).toString()));
    const QString numero = LukuTekstinä(LukuTekstistä(KenttäLue(VientiNro, QStringLiteral("Tositenumero")).toString()));
    const QList<qint64> viennit = TositteenViennit(tosite);
    const QString lukumäärä = LukuTekstinä(double(viennit.size()));
    if (KysymysKylläEi(QStringLiteral("Tositteessa ") + numero + QStringLiteral(" on ") + lukumäärä
                           + QStringLiteral(" vientiä, poistetaanko tosite")
                           + tilitettyKuukausi(PvmTekstistä(KenttäLue(VientiNro, QStringLiteral("Pvm")))),
                       0)
        == 0) {
        HuomautusNäytä(this, QStringLiteral("Ei poistettu"));
    } else {
        OdotusTeksti = QStringLiteral("Poistetaan tosite ") + numero;
        OdotaRuutuNäytä(0);
        bool poistettu = false;
        {
            // The inner block ends the transaction's life before the result is shown and the grid
            // is queried again.
            Kirjaustapahtuma tapahtuma;
            // The first failure ends the loop, since the voucher goes whole or not at all.
            // Progress runs to 90 here: with three entries it shows 30, 60 and 90, and the rest is
            // left for the refresh.
            for (qsizetype i = 0; i < viennit.size() && tapahtuma.kunnossa(); ++i) {
                PoistaVienti(1, viennit[i]);
                OdotaRuutuNäytä(double(i + 1) * 90 / double(viennit.size()));
            }
            poistettu = tapahtuma.vahvista();
        }
        if (!poistettu) {
            ViestiStop(QStringLiteral("Tositteen poisto epäonnistui ==> tositetta ei poistettu"));
        } else {
            OdotaRuutuNäytä(95);
            SuoritaValinta_Click();
            SelausIkkunatPäivitä(QStringLiteral("Vienti"));
            SelausIkkunatPäivitä(QStringLiteral("Tosite"));
            OdotaRuutuNäytä(98);
            SelausIkkunatPäivitä(QStringLiteral("Tilit"));
            HuomautusNäytä(this, QStringLiteral("Poistettu tosite ") + numero + QStringLiteral(", yhteensä ") + lukumäärä
                                     + QStringLiteral(" vientiä"));
            OdotaRuutuNäytä(100);
        }
    }
    ui::uiServices().processEvents();
    // Reached after a refusal, a failure and a success alike, so the progress display is ended in
    // one place.
    OdotaRuutuNäytä(-1);
}

void PäiväkirjanSelaus::LisääVienti(qint64 ApuKäsYksilöinti)
{
    if (HiiriRivi < 0 || lisäysKäynnissä_)
        return;
    const Käynnissä lippu(lisäysKäynnissä_);
    popupRiviRuutuun();
    // VientiKopioi is given no key, so this lookup is what chooses the entry to copy.
    if (TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), ApuKäsYksilöinti) != 0) {
        ViestiStop(QStringLiteral("Ei löydy kopioitavaa vientiä"));
        return;
    }
    Kirjaustapahtuma tapahtuma;
    const qint64 uusi = VientiKopioi(tapahtuma);
    if (!tapahtuma.vahvista()) {
        ViestiStop(QStringLiteral("Viennin lisäys epäonnistui ==> vientiä ei lisätty"));
        return;
    }
    SelausIkkunatPäivitä(QStringLiteral("Vienti"));
    // The new entry is looked for among the rows while the grid still holds their values.
    valintaKysy();
    ui::uiServices().processEvents();
    grid::FlexGrid& taulukko = vsFlexGrid1();
    const int sarake = FlexSarakeNimellä(taulukko, QStringLiteral("Yksilöinti"));
    // The search starts below row 0. If the key column is missing or the listing's conditions
    // leave the new entry out, no row is selected here, though the entry has been added.
    for (int r = 1; sarake >= 0 && r < taulukko.Rows(); ++r) {
        if (qint64(grid::gridNumber(taulukko.cellValue(r, sarake))) == uusi) {
            // The row becomes current where the grid stands; the voucher is then brought into view.
            const bool vierittää = taulukko.hasAutoScroll();
            taulukko.setAutoScroll(false);
            taulukko.setCurrentCell(r, std::max(taulukko.currentColumn(), 1));
            taulukko.setAutoScroll(vierittää);
            NäkyyköKäsiteltäväVienti();
            break;
        }
    }
    // This has to follow the search and the scrolling, as both read cell contents.
    rivitAvaimiksi();
    HuomautusNäytä(this, QStringLiteral("Vienti lisätty"));
}

// Leaves the view alone while the current row is visible; otherwise scrolls the first listed row
// of the same voucher to the top, so the voucher is seen from its start.
void PäiväkirjanSelaus::NäkyyköKäsiteltäväVienti()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    if (taulukko.Rows() < 2)
        return;
    const int rivi = taulukko.currentRow();
    const int ylin = taulukko.rowAt(0);
    // rowAt gives -1 when the rows end above the lower edge, and the last row then counts as the
    // lowest visible one. With rows 12 to 30 in view, current row 20 changes nothing and row 40
    // scrolls.
    int alin = taulukko.rowAt(taulukko.viewport()->height() - 1);
    if (alin < 0)
        alin = taulukko.Rows() - 1;
    if (rivi >= ylin && rivi <= alin)
        return;
    const int sarake = FlexSarakeNimellä(taulukko, QStringLiteral("Tositteen_Yksilöinti"));
    if (sarake < 0 || rivi < 0)
        return;
    const QString tosite = taulukko.TextMatrix(rivi, sarake);
    for (int r = 1; r < taulukko.Rows(); ++r) {
        if (taulukko.TextMatrix(r, sarake) == tosite) {
            taulukko.scrollTo(taulukko.model()->index(r, 0), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

}  // namespace zelvo
