// The bank statement window's suggestion grid: the rules in place, their checks as they are
// typed, the split dialog, the row commands and the runs of the rules.

#include "bank/TITO.h"

#include "session/tilihaut.h"
#include "bank/titoikkuna_yhteiset.h"
#include "bank/titokentat.h"
#include "core/kysymykset.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Colours.h"

#include <QApplication>

namespace zelvo {

namespace {


QString tänään()
{
    return PvmMuotoile(23);
}

}  // namespace

// The control must already be built when this is called, because the pointer it yields is
// dereferenced here.
grid::FlexGrid& TITO::TiliöintiehdotuksetFlex() const
{
    return *c(TitoEhdotusruudukko).widgetAs<grid::FlexGrid>();
}

// Sets up the columns and edit handlers first, then fills the grid with the rules kept in the
// settings memo. The grid's cells are then the working copy of the rules: the window has no
// separate list, and ehdotukset() reads them back whenever they are needed.
void TITO::ehdotusruudukkoAlusta()
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    g.setCols(TitoEhdotusSarakkeita);
    g.setRows(2);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setAllowUpdate(true);
    g.setColWidthMax(TitoSarakeEnintään);
    const QStringList otsikot = TitoEhdotusotsikot();
    for (int s = 0; s < TitoEhdotusSarakkeita; ++s) {
        g.setTextMatrix(0, s, otsikot[s]);
        g.setCellBold(0, s, true);
    }
    const std::pair<int, int> leveydet[] = {{EhdotusSuunta, 500},         {EhdotusDebet, 1500},
                                            {EhdotusKredit, 1500},        {EhdotusKäyttölkm, 1000},
                                            {EhdotusViimKäytetty, 1200},  {EhdotusLuontipvm, 1200},
                                            {EhdotusViitenumero, 2000},   {EhdotusViitePakollinen, 2000},
                                            {EhdotusHuomauta, 2000},      {EhdotusJako, 2000},
                                            {EhdotusRivinrot, 1200}};
    for (const auto& [sarake, leveys] : leveydet)
        g.setColWidth(sarake, leveys);
    g.setColumnHidden(EhdotusRivinrot, true);
    g.BeforeEdit = [this](int r, int s) { return ehdotusEnnenMuokkausta(r, s); };
    g.AfterEdit = [this](int r, int s) { ehdotusMuokattu(r, s); };

    QString muistio = KenttäLue(ParametritNro, QStringLiteral("Parametrimemo")).toString();
    QString tallennettu;
    ParametriKäsittele(TitoAsetusosio, TitoEhdotuksetAvain, tallennettu, muistio, QStringLiteral("{Arvo}"));
    const QVector<TitoEhdotus> luetut = TitoEhdotuksetLue(tallennettu, TitoKirjanpidonTiliHae);
    ehdotuksetRuudukkoon(luetut);
    // With rules loaded, the last row is the empty one kept for typing, so it gets its creation
    // date here, as ehdotusriviLisää() does for rows added later.
    if (!luetut.isEmpty())
        g.setTextMatrix(g.Rows() - 1, EhdotusLuontipvm, tänään());
    // Sizing comes after the fill so that the loaded texts count, not just the headings.
    for (int s = 0; s < TitoEhdotusSarakkeita; ++s)
        g.autoSizeColumn(s);
}

// Grid row r becomes element r - 1, since row 0 holds the headings. The empty row at the bottom is
// included, so callers get a rule for every row below the headings.
QVector<TitoEhdotus> TITO::ehdotukset() const
{
    const grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    QVector<TitoEhdotus> tulos;
    for (int r = 1; r < g.Rows(); ++r) {
        TitoEhdotus e = TitoTyhjäEhdotus();
        for (int s = 0; s < TitoEhdotusSarakkeita; ++s)
            e[s] = g.TextMatrix(r, s);
        tulos << e;
    }
    return tulos;
}

void TITO::ehdotuksetRuudukkoon(const QVector<TitoEhdotus>& ehdotukset)
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    // The rules and one empty row below them.
    const bool tyhjäLopussa = !ehdotukset.isEmpty() && ehdotukset.last().join(QString()).trimmed().isEmpty();
    // One row is for the headings and one for typing a new rule. Three rules with text give 3 + 2
    // = 5 rows; if the third is blank it serves as the typing row, giving 3 + 1 = 4. No rules at
    // all give 2.
    g.setRows(static_cast<int>(ehdotukset.size()) + (tyhjäLopussa ? 1 : 2));
    for (int r = 0; r < ehdotukset.size(); ++r)
        ehdotusriviRuudukkoon(r + 1, ehdotukset[r]);
}

void TITO::ehdotusriviRuudukkoon(int rivi, const TitoEhdotus& ehdotus)
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    for (int s = 0; s < TitoEhdotusSarakkeita; ++s)
        g.setTextMatrix(rivi, s, ehdotus[s]);
    ehdotusSuuntaAseta(rivi, ehdotus[EhdotusSuunta]);
    // Lines are line breaks plus one. A split with two breaks has three lines and makes the row
    // three heading heights tall; one or two lines leave the height as it was.
    const int rivejä = static_cast<int>(ehdotus[EhdotusJako].count(TitoRivinvaihto)) + 1;
    if (rivejä >= 3)
        g.setRowHeight(rivi, g.RowHeight(0) * rivejä);
}

void TITO::ehdotusSuuntaAseta(int rivi, const QString& suunta)
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    g.setTextMatrix(rivi, EhdotusSuunta, suunta);
    g.setCellBold(rivi, EhdotusSuunta, true);
    // An empty direction leaves the cell's colour untouched, as there is no text to show it.
    if (!suunta.isEmpty())
        g.setCellForeColor(rivi, EhdotusSuunta, TitoVäriRgb(suunta == TitoOtto ? TitoVäri::Tummanpunainen : TitoVäri::Vihreä));
}

void TITO::ehdotusriviLisää()
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    g.setRows(g.Rows() + 1);
    g.setTextMatrix(g.Rows() - 1, EhdotusLuontipvm, tänään());
}

// Returning false keeps the editor closed. The direction, account name and VAT cells are filled
// from the account typed in the debit or credit cell, and the split is entered through
// jakoMäärityskysy().
bool TITO::ehdotusEnnenMuokkausta(int rivi, int sarake)
{
    switch (sarake) {
    case EhdotusSuunta:
    case EhdotusTilinNimi:
    case EhdotusAlvKoodi:
    case EhdotusAlvProsentti:
    case EhdotusKäyttölkm:
    case EhdotusViimKäytetty:
    case EhdotusLuontipvm:
    case EhdotusJako:
        return false;
    case EhdotusViitePakollinen: {
        // A check box: a click turns the flag over instead of opening an editor.
        grid::FlexGrid& g = TiliöintiehdotuksetFlex();
        g.setTextMatrix(rivi, sarake, LukuTekstistäEiNolla(g.TextMatrix(rivi, sarake)) ? QString() : QStringLiteral("-1"));
        // No editor opens for this cell, so the follow-up work of an edit is called directly.
        ehdotusMuokattu(rivi, sarake);
        return false;
    }
    default:
        return true;
    }
}

void TITO::ehdotusMuokattu(int rivi, int sarake)
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    const QString t = g.TextMatrix(rivi, sarake).trimmed();
    if (sarake == EhdotusDebet || sarake == EhdotusKredit) {
        const bool debet = sarake == EhdotusDebet;
        // A rule has an account on one side only: typing a debit account empties the credit cell
        // and sets the direction to TitoOtto, and a credit account does the reverse with TitoPano.
        g.setTextMatrix(rivi, debet ? EhdotusKredit : EhdotusDebet, QString());
        ehdotusSuuntaAseta(rivi, debet ? TitoOtto : TitoPano);
        if (!t.isEmpty()) {
            // The account is looked up into a blank scratch rule and just the three cells that
            // depend on it are copied, so the row's reference, split and dates stay as they are.
            TitoEhdotus e = TitoTyhjäEhdotus();
            TitoEhdotuksenTiliAseta(e, t, TitoKirjanpidonTiliHae, QStringLiteral("***tiliä ei ole***"));
            for (int s : {int(EhdotusTilinNimi), int(EhdotusAlvKoodi), int(EhdotusAlvProsentti)}) {
                g.setTextMatrix(rivi, s, e[s]);
                g.autoSizeColumn(s);
            }
        } else if (g.TextMatrix(rivi, EhdotusDebet).isEmpty() && g.TextMatrix(rivi, EhdotusKredit).isEmpty()) {
            g.setTextMatrix(rivi, EhdotusTilinNimi, QString());
        }
    } else if (sarake == EhdotusViitenumero && !TitoViiteehtoKelpaa(t)) {
        VIESTI(TitoViiteehtoVirheellinen);
        g.setTextMatrix(rivi, sarake, QString());
    }
    // An edit on the bottom row adds a new one below it, so there is still a row free for the next
    // rule.
    if (rivi == g.Rows() - 1)
        ehdotusriviLisää();
    g.autoSizeColumn(sarake);
    c(TitoTeeEhdotukset).setEnabled(true);
}

void TITO::jakoMäärityskysy()
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    const int rivi = g.currentRow();
    if (rivi < 1)
        return;
    // The question box takes its input and returns its answer through shared variables, so they
    // are set before the call and the cancel flag is checked before the answer is used. Cancelling
    // leaves the old split in place.
    KysymysOtsikko = QStringLiteral("TITOn tilijaon määritys");
    KysymysTeksti = QStringLiteral("Anna jakomääritys:");
    KysymysOletus = g.TextMatrix(rivi, EhdotusJako);
    KenttäPituus = 250;
    KysymysruutuNäytä(1);
    if (KysymysPeruttu != 0)
        return;
    // The box's editor ends its lines with LF; the split's lines end with CR LF, as the rule
    // reader and the stored text expect.
    QString määritys = KysymysVastaus;
    // Existing CR LF pairs are first reduced to LF; replacing LF directly would turn them into CR
    // CR LF.
    määritys.replace(TitoRivinvaihto, QStringLiteral("\n")).replace(u'\n', TitoRivinvaihto);
    g.setTextMatrix(rivi, EhdotusJako, määritys);
    g.setRowHeight(rivi, g.RowHeight(0) * static_cast<int>(määritys.count(TitoRivinvaihto) + 1));
}

void TITO::TiliöintiehdotuksetTee(int16_t Toiminto)
{
    grid::FlexGrid& g = TiliöintiehdotuksetFlex();
    if (Toiminto == 1) {
        const int rivi = g.currentRow();
        // With no rule row current, a blank rule is matched instead.
        const TitoEhdotus ehdotus = rivi >= 1 ? ehdotukset().value(rivi - 1, TitoTyhjäEhdotus()) : TitoTyhjäEhdotus();
        const QVector<bool> näkyvät = TitoEhdotuksenTäyttävät(ehdotus, luku_.rivit);
        // Element r of the result belongs to statement grid row r + 1, below the headings. The
        // loop stops at the shorter of the two, so a grid with fewer rows than transactions is not
        // overrun.
        for (int r = 0; r < näkyvät.size() && r + 1 < flex().Rows(); ++r)
            flex().setRowHidden(r + 1, !näkyvät[r]);
        return;
    }
    // Any mode other than 1 runs all the rules, on a copy read from the grid.
    QVector<TitoEhdotus> säännöt = ehdotukset();
    TitoEhdotuksetTee(säännöt, luku_.rivit, c(TitoMyösTiliöidyt, 0).Value() != 0,
                      [](const QString& viesti) { ViestiHuutomerkki(viesti); });
    // Of the copy, only the EhdotusRivinrot column is written back. The row numbers still match,
    // as nothing here adds or removes grid rows.
    for (int r = 0; r < säännöt.size(); ++r)
        g.setTextMatrix(r + 1, EhdotusRivinrot, säännöt[r][EhdotusRivinrot]);
    // The rules worked on the transaction table, so the statement grid is filled again from it to
    // show the result.
    TitoTiliöinnitFlexRuutuun();
}

}  // namespace zelvo
