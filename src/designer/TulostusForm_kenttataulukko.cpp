// The tab "Kenttä": the tables a field may come from (option buttons, or a list when there are
// more than six) and the grid of the chosen table's fields; a click on a field writes
// "table.field" into the selected field's value.

#include "designer/TulostusForm.h"

#include "core/ruudukkohaku.h"
#include "core/tekstit_arvot.h"
#include "core/valitysmuuttujat.h"
#include "database/taulut_haku.h"
#include "designer/lomakemaaritys.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

namespace zelvo {

namespace {

constexpr int Nappeja = 6;
constexpr int16_t F7 = 118;

// The default tables: the company parameters, twice (the default table is the parameters too).
const QString Oletustaulut = QString(QChar(char16_t(0))) + QChar(char16_t(0));

}  // namespace

// Gives the grid's cell texts. Rows count from zero here but from one in the bookmark: row 0 has
// the bookmark made from 1. A row outside the table, or a third column, gives an empty text.
QString TulostusForm::GetUserData(int32_t rivi, int32_t sarake)
{
    if (rivi < 0 || rivi >= selTauluRiviLkm_)
        return QString();
    if (sarake == 0)
        return RiviKirjanmerkiksi(rivi + 1);
    if (sarake == 1)
        return kenttätaulukonKenttä(rivi);
    return QString();
}

// Collects up to lkm row numbers after alku, or before it when edelliset is set; alku itself is
// not included. Without alku it starts just outside the table. With five rows, two backwards give
// 4 and 3, while four forward from 3 give just 4.
QList<int32_t> TulostusForm::KirjanmerkitLue(std::optional<int32_t> alku, bool edelliset, int lkm) const
{
    const int32_t askel = edelliset ? -1 : 1;
    int32_t rivi = alku ? *alku : (edelliset ? selTauluRiviLkm_ : -1);
    QList<int32_t> rivit;
    while (rivit.size() < lkm) {
        rivi += askel;
        if (rivi < 0 || rivi >= selTauluRiviLkm_)
            break;
        rivit.append(rivi);
    }
    return rivit;
}

QString TulostusForm::kenttätaulukonKenttä(int rivi) const
{
    if (rivi < 0 || rivi >= selTauluRiviLkm_)
        return QString();
    // Field numbers start from one: row 0 asks for KENTTÄNIMI:1.
    return TaulunTieto(valittuTauluNro_, QStringLiteral("KENTTÄNIMI:") + QString::number(rivi + 1)).toString();
}

// Returns -1 when the control has no grid, which SelTaulu_Click treats as no row chosen.
int TulostusForm::kenttätaulukonRivi() const
{
    const auto* taulukko = c(QStringLiteral("SelTaulu")).widgetAs<grid::DataGrid>();
    return taulukko ? taulukko->row() : -1;
}

// The table number and row count must be set first, because KirjanmerkitLue, GetUserData and
// kenttätaulukonKenttä all read them. Once the rows are in, the grid is moved to the field named
// in KentänArvo, if it belongs to this table.
void TulostusForm::TauluvalintaanKenttienNimet(int16_t taulunNro)
{
    valittuTauluNro_ = taulunNro;
    selTauluRiviLkm_ = TaulunTieto(taulunNro, QStringLiteral("KENTTÄLKM")).toInt();
    auto* taulukko = c(QStringLiteral("SelTaulu")).widgetAs<grid::DataGrid>();
    QStringList rivit;
    for (const int32_t rivi : KirjanmerkitLue(std::nullopt, false, selTauluRiviLkm_))
        rivit.append(GetUserData(rivi, 0) + QLatin1Char('\t') + GetUserData(rivi, 1));
    const QString nimi = TaulunTieto(taulunNro, QStringLiteral("TAULUNIMI")).toString();
    taulukko->setRows(rivit, {QStringLiteral("Nro"), nimi});
    taulukko->setColumnWidthTwips(0, 500);
    taulukko->setColumnWidthTwips(1, 3000);
    kenttätaulukkoRiville(c(QStringLiteral("KentänArvo")).Text());
}

// Moves the grid to the field that a text such as Asiakas.Nimi names, ignoring case. The row stays
// where it was if the dot is missing, first or last, if the table is another one, or if no field
// matches.
void TulostusForm::kenttätaulukkoRiville(const QString& teksti)
{
    const qsizetype piste = teksti.indexOf(QLatin1Char('.'));
    if (piste <= 0 || piste == teksti.size() - 1)
        return;
    const QString nimi = TaulunTieto(valittuTauluNro_, QStringLiteral("TAULUNIMI")).toString();
    if (teksti.left(piste).compare(nimi, Qt::CaseInsensitive) != 0)
        return;
    const QString kenttä = teksti.mid(piste + 1);
    for (int rivi = 0; rivi < selTauluRiviLkm_; ++rivi)
        if (kenttätaulukonKenttä(rivi).compare(kenttä, Qt::CaseInsensitive) == 0) {
            c(QStringLiteral("SelTaulu")).widgetAs<grid::DataGrid>()->setBookmark(rivi);
            return;
        }
}

// Works in two steps: the choices are rebuilt if the offered tables have changed, and then the
// table and row named by the field's text are chosen. The position in tarjotut is also the index
// of the button or list entry.
void TulostusForm::taulutTarjoa(int16_t laji, const QString& teksti)
{
    QString tarjotut = lomakkeenTaulut_;
    // A form without tables of its own offers the defaults, except to a constant text, which is
    // offered none.
    if (tarjotut.isEmpty())
        tarjotut = laji == LajiVakioteksti ? QString() : Oletustaulut;
    const bool lista = tarjotut.size() > Nappeja;
    // An unchanged offer is not rebuilt, so the user's chosen table survives moving from field to
    // field.
    if (tarjotut != tauluvalintaTaulut_) {
        tauluvalintaTaulut_ = tarjotut;
        ui::Control& valinnat = c(QStringLiteral("TauluvalintaCombo"));
        valinnat.setVisible(lista);
        for (int i = 0; i < Nappeja; ++i) {
            ui::Control& nappi = c(QStringLiteral("Tauluvalinta"), i);
            nappi.setValue(0);
            nappi.setVisible(!lista && i < tarjotut.size());
            if (!lista && i < tarjotut.size())
                nappi.setCaption(TaulunTieto(int16_t(tarjotut[i].unicode()), QStringLiteral("NIMITYS")).toString());
        }
        // While the flag is up, TauluvalintaCombo_Click ignores the changes made to the list. It
        // comes down before the first entry is chosen below.
        valintaKäynnissä_ = true;
        valinnat.Clear();
        if (lista)
            for (const QChar taulu : tarjotut)
                valinnat.AddItem(TaulunTieto(int16_t(taulu.unicode()), QStringLiteral("NIMITYS")).toString());
        valintaKäynnissä_ = false;
        // With nothing offered the buttons are already hidden, and the grid keeps its former rows.
        if (tarjotut.isEmpty())
            return;
        if (lista)
            valinnat.setListIndex(0);
        else
            c(QStringLiteral("Tauluvalinta"), 0).setValue(-1);
        TauluvalintaanKenttienNimet(int16_t(tarjotut[0].unicode()));
        c(QStringLiteral("SelTaulu")).widgetAs<grid::DataGrid>()->setBookmark(0);
    }
    // The table the field names, when it is offered.
    const qsizetype piste = teksti.indexOf(QLatin1Char('.'));
    if (piste <= 0)
        return;
    // The first table whose name matches is taken, which settles the case of the same table being
    // offered twice.
    for (int i = 0; i < tarjotut.size(); ++i) {
        const int16_t taulu = int16_t(tarjotut[i].unicode());
        if (TaulunTieto(taulu, QStringLiteral("TAULUNIMI")).toString().compare(teksti.left(piste), Qt::CaseInsensitive) != 0)
            continue;
        // Loading the fields again is needed only when the table changes; in the table already
        // shown it is enough to move the row.
        if (taulu != valittuTauluNro_) {
            if (lista)
                c(QStringLiteral("TauluvalintaCombo")).setListIndex(i);
            else
                c(QStringLiteral("Tauluvalinta"), i).setValue(-1);
            TauluvalintaanKenttienNimet(taulu);
        } else {
            kenttätaulukkoRiville(teksti);
        }
        return;
    }
}

// The button's index is a position in the offered tables, not a table number: if these are 0 and
// 7, button 1 opens table 7.
void TulostusForm::Tauluvalinta_Click(int indeksi)
{
    if (indeksi < 0 || indeksi >= tauluvalintaTaulut_.size())
        return;
    TauluvalintaanKenttienNimet(int16_t(tauluvalintaTaulut_[indeksi].unicode()));
}

void TulostusForm::TauluvalintaCombo_Click()
{
    const int k = c(QStringLiteral("TauluvalintaCombo")).ListIndex();
    // Besides filling in progress, this stops an empty selection and an index beyond the offered
    // tables.
    if (valintaKäynnissä_ || k < 0 || k >= tauluvalintaTaulut_.size())
        return;
    TauluvalintaanKenttienNimet(int16_t(tauluvalintaTaulut_[k].unicode()));
    c(QStringLiteral("SelTaulu")).widgetAs<grid::DataGrid>()->setBookmark(0);
}

void TulostusForm::SelTaulu_Click()
{
    const int rivi = kenttätaulukonRivi();
    if (rivi < 0)
        return;
    c(QStringLiteral("KentänArvo"))
        .setText(TaulunTieto(valittuTauluNro_, QStringLiteral("TAULUNIMI")).toString() + QLatin1Char('.')
                 + kenttätaulukonKenttä(rivi));
    // KentänArvo_LostFocus is called directly, since setting the text by program does not move the
    // focus. DialogiAuki is up just for that call, and the field's own tab is brought forward
    // last.
    DialogiAuki = 1;
    KentänArvo_LostFocus();
    DialogiAuki = 0;
    SSTab1().setTab(VälilehtiKenttä);
}

}  // namespace zelvo
