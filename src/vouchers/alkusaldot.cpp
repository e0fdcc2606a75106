/*
 * Reads the chart of accounts with its opening and year balances into rows of text, recalculates
 * them as the user edits and writes chosen rows back in one transaction. AlkusaldotLue builds the
 * rows, AlkusaldoMuutettu handles one edited cell, and VuosisaldotTäsmäytä recalculates all
 * accounts in memory; nothing reaches the database before AlkusaldotTalleta. The rule behind the
 * calculations is that a year balance is the opening balance plus the entries, separately in marks
 * and euros. The column constants index both the rows and the field table, so their order matters
 * throughout.
 */
#include "vouchers/alkusaldot.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/raha.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QHash>
#include <cmath>

namespace zelvo {

namespace {

// The stored field of each balance column; empty for the entry sums and the texts.
const char* const Kentät[AsSarakkeita] = {
    "Tilinro",        "Tilin_nimi",          "Alkusaldo_mk",
    "",               "Vuosisaldo_mk",       "Alkusaldo_euro",
    "",               "Vuosisaldo_euro",     "Edellinen_vuosi_alkusaldo_mk",
    "Edellinen_vuosi_mk", "Edellinen_vuosi_alkusaldo_euro", "Edellinen_vuosi_euro",
    "Tyyppi"};

double Luku(const std::vector<QString>& rivi, int sarake)
{
    return LukuTekstistä(rivi[size_t(sarake)]);
}

// Amounts are rounded before they become text, so later sums and comparisons start from what the
// user sees.
void Aseta(std::vector<QString>& rivi, int sarake, double arvo)
{
    rivi[size_t(sarake)] = RahaTekstiksi(Pyöristä(arvo));
}

// A sum over no entries is null in SQL; a missing value goes on as an empty QVariant instead of
// stopping the read.
double Summa(jet::Recordset& rivi, int kenttä)
{
    return KenttäArvo(rivi.value(kenttä).value_or(QVariant())).toDouble();
}

// An opening balance of 1000 and entries of -250 give 750. The euro balance comes from the euro
// columns and is not converted from marks, so both openings must be up to date before the call.
void Vuosisaldot(std::vector<QString>& rivi)
{
    Aseta(rivi, AsVuosisaldoMk, Luku(rivi, AsAlkusaldoMk) + Luku(rivi, AsViennitMk));
    Aseta(rivi, AsVuosisaldoEuro, Luku(rivi, AsAlkusaldoEuro) + Luku(rivi, AsViennitEuro));
}

// Reads the current record of Tilit, so the account must have been found first.
double Tallennettu(const char* kenttä)
{
    return KenttäArvo(KenttäLue(TilitNro, QString::fromUtf8(kenttä))).toDouble();
}

// Writes the row into its account. The year balances follow the entries as they stand now: a
// changed opening balance (or a recompute) sets them to the opening balance plus the entries,
// otherwise the stored ones stay, with what other windows have saved since the row was read.
bool RiviTalleta(std::vector<QString>& rivi, bool täsmäytys)
{
    // An account that no longer exists fails the row, and with it the whole save.
    if (TauluHae(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("="), rivi[AsTilinro]) != 0)
        return false;
    // Entries may have been posted since the row was read, so their sums are fetched again before
    // the year balance is worked out.
    AlkusaldonViennitPäivitä(rivi);
    // Compared before the fields are written, while the record still holds the old opening
    // balances. Both sides are rounded so that a stray fraction does not pass for a change.
    const bool alkusaldoMuuttui = Pyöristä(Luku(rivi, AsAlkusaldoMk)) != Pyöristä(Tallennettu("Alkusaldo_mk"))
                                  || Pyöristä(Luku(rivi, AsAlkusaldoEuro)) != Pyöristä(Tallennettu("Alkusaldo_euro"));
    // With 1000 stored, 1200 in the row and entries of 300, the year balance becomes 1500. With
    // the opening unchanged and no recompute, the stored balance is put into the row, so the loop
    // below writes back the same figure.
    if (täsmäytys || alkusaldoMuuttui) {
        Vuosisaldot(rivi);
    } else {
        Aseta(rivi, AsVuosisaldoMk, Tallennettu("Vuosisaldo_mk"));
        Aseta(rivi, AsVuosisaldoEuro, Tallennettu("Vuosisaldo_euro"));
    }
    if (!TauluEditoi(TilitNro))
        return false;
    // Covers the amount columns between the name and the type, and relies on AsTyyppi coming after
    // them. The entry sums have an empty field name and are skipped, since they are calculated and
    // not stored.
    for (int sarake = AsAlkusaldoMk; sarake < AsTyyppi; ++sarake)
        if (*Kentät[sarake] != '\0' && !KenttäTalleta(TilitNro, QString::fromUtf8(Kentät[sarake]), Pyöristä(Luku(rivi, sarake))))
            return false;
    return TauluTalleta(TilitNro);
}

}  // namespace

// The conditions must match those in AlkusaldotLue, or a saved row would show other sums than a
// freshly read one. The query returns a row even for an account without entries; the check covers
// a query that could not be opened.
void AlkusaldonViennitPäivitä(std::vector<QString>& rivi)
{
    auto summat = Tietokanta->openRecordset(QStringLiteral("Select Sum(Vienti_mk), Sum(Vienti_euro) from Vienti "
                                                           "where Viennin_tyyppi=0 and Tositenumero>0 and Tilinro=?"),
                                            QVariantList{rivi[AsTilinro]});
    const bool löytyi = summat && summat->hasCurrentRecord();
    Aseta(rivi, AsViennitMk, löytyi ? Summa(*summat, 0) : 0);
    Aseta(rivi, AsViennitEuro, löytyi ? Summa(*summat, 1) : 0);
}

// The entry sums have no field to take a heading from. The column is not checked and must lie
// within the table.
const char* AlkusaldoOtsikko(int sarake)
{
    if (sarake == AsViennitMk)
        return "Viennit mk";
    if (sarake == AsViennitEuro)
        return "Viennit euro";
    return Kentät[sarake];
}

bool AlkusaldoMarkkasarake(int sarake)
{
    return sarake == AsAlkusaldoMk || sarake == AsViennitMk || sarake == AsVuosisaldoMk || sarake == AsEdAlkusaldoMk
           || sarake == AsEdVuosiMk;
}

bool AlkusaldoEurosarake(int sarake)
{
    return sarake == AsAlkusaldoEuro || sarake == AsViennitEuro || sarake == AsVuosisaldoEuro || sarake == AsEdAlkusaldoEuro
           || sarake == AsEdVuosiEuro;
}

bool AlkusaldoMuokattava(int sarake)
{
    // Entry sums and year balances are calculated, so they are not editable. The range takes in
    // last year's four columns and requires them to stay next to each other.
    return sarake == AsAlkusaldoMk || sarake == AsAlkusaldoEuro || (sarake >= AsEdAlkusaldoMk && sarake <= AsEdVuosiEuro);
}

bool AlkusaldoTilirivi(const std::vector<QString>& rivi)
{
    return rivi[AsTyyppi] == QStringLiteral("-1");
}

grid::GridArray AlkusaldotLue()
{
    // The entry sums of all accounts in one pass, then the chart in its order.
    QHash<QString, std::pair<double, double>> viennit;
    auto summat = Tietokanta->openRecordset(
        QStringLiteral("Select Tilinro, Sum(Vienti_mk), Sum(Vienti_euro) from Vienti "
                       "where Viennin_tyyppi=0 and Tositenumero>0 group by Tilinro"),
        jet::RecordsetType::Dynaset);
    for (; summat && !summat->eof(); summat->moveNext())
        viennit.insert(summat->value(0).value_or(QVariant()).toString(), {Summa(*summat, 1), Summa(*summat, 2)});

    grid::GridArray rivit;
    auto tilit = Tietokanta->openRecordset(
        QStringLiteral("Select Tilinro, Tilin_nimi, Alkusaldo_mk, Vuosisaldo_mk, Alkusaldo_euro, Vuosisaldo_euro, "
                       "Edellinen_vuosi_alkusaldo_mk, Edellinen_vuosi_mk, Edellinen_vuosi_alkusaldo_euro, "
                       "Edellinen_vuosi_euro, Tyyppi from Tilit order by Tilinrolajittelu"),
        jet::RecordsetType::Dynaset);
    // In the order of the query's fields 2 to 9. For example, i = 3 reads field 5,
    // Vuosisaldo_euro, into AsVuosisaldoEuro; a change in the query must be repeated here.
    const int tallennetut[] = {AsAlkusaldoMk, AsVuosisaldoMk, AsAlkusaldoEuro, AsVuosisaldoEuro,
                               AsEdAlkusaldoMk, AsEdVuosiMk,    AsEdAlkusaldoEuro, AsEdVuosiEuro};
    for (; tilit && !tilit->eof(); tilit->moveNext()) {
        std::vector<QString> rivi(AsSarakkeita);
        rivi[AsTilinro] = tilit->value(0).value_or(QVariant()).toString();
        rivi[AsTilinNimi] = tilit->value(1).value_or(QVariant()).toString();
        rivi[AsTyyppi] = tilit->value(10).value_or(QVariant()).toString();
        // Headings carry no balances: their amount cells stay empty.
        if (AlkusaldoTilirivi(rivi)) {
            for (int i = 0; i < 8; ++i)
                Aseta(rivi, tallennetut[i], Summa(*tilit, 2 + i));
            // An account without entries is not in the hash and gets a pair of zeros.
            const auto tilin = viennit.value(rivi[AsTilinro]);
            Aseta(rivi, AsViennitMk, tilin.first);
            Aseta(rivi, AsViennitEuro, tilin.second);
        }
        rivit.push_back(std::move(rivi));
    }
    return rivit;
}

// Returns an empty text when the edit is accepted or the column is not editable, otherwise the
// message for the user. After an error the typed text is still in the cell and no other cell has
// changed.
QString AlkusaldoMuutettu(std::vector<QString>& rivi, int sarake)
{
    if (!AlkusaldoMuokattava(sarake))
        return {};
    const Summasyöte syöte = SummaSyötteestä(rivi[size_t(sarake)]);
    if (!syöte.summa)
        return syöte.virhe;
    Aseta(rivi, sarake, syöte.summa->toDouble());
    // The edited currency is the source and the other one is overwritten. The conversion uses the
    // amount as already rounded into the cell.
    const auto muunna = [&rivi](int mk, int euro, int muutettu) {
        if (muutettu == mk)
            Aseta(rivi, euro, MarkatEuroiksi(Luku(rivi, mk), EuroKurssi));
        else
            Aseta(rivi, mk, EurotMarkoiksi(Luku(rivi, euro), EuroKurssi));
    };
    if (sarake == AsAlkusaldoMk || sarake == AsAlkusaldoEuro) {
        // Converted first, because the year balances are then calculated from both opening
        // balances. Last year's figures below do not affect this year's.
        muunna(AsAlkusaldoMk, AsAlkusaldoEuro, sarake);
        Vuosisaldot(rivi);
    } else if (sarake == AsEdAlkusaldoMk || sarake == AsEdAlkusaldoEuro) {
        muunna(AsEdAlkusaldoMk, AsEdAlkusaldoEuro, sarake);
    } else if (sarake == AsEdVuosiMk || sarake == AsEdVuosiEuro) {
        muunna(AsEdVuosiMk, AsEdVuosiEuro, sarake);
    }
    return {};
}

void VuosisaldotTäsmäytä(grid::GridArray& rivit)
{
    for (size_t i = 0; i < rivit.size(); ++i) {
        std::vector<QString>& rivi = rivit[i];
        if (AlkusaldoTilirivi(rivi)) {
            // An opening balance left empty is written as 0; a euro balance of its own stays.
            if (Luku(rivi, AsAlkusaldoMk) == 0) {
                Aseta(rivi, AsAlkusaldoMk, 0);
                if (Luku(rivi, AsAlkusaldoEuro) == 0)
                    Aseta(rivi, AsAlkusaldoEuro, 0);
            }
            Vuosisaldot(rivi);
        }
        // The share of rows handled, headings included: with four rows the steps are 25, 50, 75
        // and 100. An empty grid never gets here, so there is no division by zero.
        OdotaRuutuNäytä(std::round((i + 1) * 100.0 / double(rivit.size())));
    }
}

bool AlkusaldotTalleta(grid::GridArray& rivit, const std::vector<int>& rivinumerot, bool täsmäytys)
{
    // One transaction covers all the chosen rows, and only vahvista() at the end confirms it.
    Kirjaustapahtuma tapahtuma;
    for (int i : rivinumerot) {
        // A row number outside the grid or a heading is passed over and does not fail the save.
        if (i < 0 || i >= int(rivit.size()) || !AlkusaldoTilirivi(rivit[size_t(i)]))
            continue;
        if (!tapahtuma.tarkista(RiviTalleta(rivit[size_t(i)], täsmäytys))) {
            // The failure may have come between opening the record for editing and storing it, so
            // the unfinished edit is dropped. Rows handled before it keep their refreshed figures
            // in memory.
            if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
                tilit->cancelUpdate();
            return false;
        }
    }
    return tapahtuma.vahvista();
}

}  // namespace zelvo
