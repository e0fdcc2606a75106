/*
 * Prints the records of a grid as a table job, one small table per record, while a progress window
 * runs. The first record fixes the column descriptions, which the heading, the record rows and the
 * totals then share, so that the separate tables line up. Sums gather by field position during the
 * same pass and are printed after it if the parameter text names fields. Taulukkolaji is set anew
 * before each table, because printing a table resets it.
 */
#include "printing/tietuetaulukko.h"

#include "core/luvut_kuvio.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "database/taulut_kentat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiServices.h"
#include "printing/ruudukkokentat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <vector>

namespace zelvo {

namespace {

// The limit counts field positions before hidden fields are left out, so hidden ones among the
// first ten reduce the number of printed columns. It is also the size of the sum vector, which is
// indexed by field position.
constexpr int TutkittujaKenttiä = 10;
// Table kinds: 4 the heading row in bold, 3 a row in the normal weight.
constexpr int16_t OtsikkoLaji = 4;
constexpr int16_t RiviLaji = 3;

enum class Laji { Raha, Päivämäärä, Luku, Muu };

// One printed column. `kenttä` is the position in the recordset, not in the vector of columns: if
// field 1 is hidden, field 2 becomes the second column but keeps `kenttä` 2. Cell values and sums
// are looked up by `kenttä`.
struct Sarake {
    int kenttä = 0;
    Laji laji = Laji::Muu;
    print::TableColumn muoto;
    QString otsikko;
    QString nimi;
};

Laji lajiKoodista(int16_t koodi)
{
    switch (koodi) {
    case 5: return Laji::Raha;
    case 8: return Laji::Päivämäärä;
    case 3: case 4: case 6: case 7: return Laji::Luku;
    default: return Laji::Muu;
    }
}

std::vector<Sarake> sarakkeet(const jet::Recordset& tietue, const grid::DataGrid& taulukko)
{
    std::vector<Sarake> tulos;
    const int kenttiä = std::min(TutkittujaKenttiä, tietue.fieldCount());
    for (int k = 0; k < kenttiä; ++k) {
        const QString nimi = tietue.field(k).def.name;
        if (KenttäPiilossa(nimi))
            continue;
        const int16_t koodi = KentänTyyppikoodi(tietue, k);
        Sarake sarake;
        sarake.kenttä = k;
        sarake.laji = lajiKoodista(koodi);
        // A grid column of 2000 twips prints 3000 wide; a width that cannot be converted to int
        // becomes 0.
        sarake.muoto.width = truncatedTo<int>(1.5 * taulukko.columnWidthTwips(k)).value_or(0);
        sarake.muoto.alignment = KenttäOikealle(koodi) ? print::CellAlignment::Right : print::CellAlignment::Left;
        sarake.otsikko = taulukko.columnCaption(k);
        sarake.nimi = nimi;
        tulos.push_back(sarake);
    }
    return tulos;
}

QString solu(jet::Recordset& tietue, const Sarake& sarake)
{
    switch (sarake.laji) {
    case Laji::Raha:
        return LukuKuviolla(KenttäArvoLukuna(tietue, sarake.kenttä), SummaMuoto).trimmed();
    case Laji::Päivämäärä:
        return PvmNäytölle(KenttäArvo(tietue, sarake.kenttä));
    default:
        return KenttäArvoTekstinä(tietue, sarake.kenttä);
    }
}

void taulukkoTulosta(const std::vector<Sarake>& sarakkeet, std::vector<QStringList> rivit, int16_t laji)
{
    print::TableData taulukko;
    for (const Sarake& sarake : sarakkeet)
        taulukko.columns.push_back(sarake.muoto);
    taulukko.rows = std::move(rivit);
    // Set right before the call, since the kind applies to one table only and is 0 again after it.
    Taulukkolaji = laji;
    VsPrinterTable(std::move(taulukko));
}

QStringList summakentät(const QString& parametrit)
{
    if (parametrit.isEmpty())
        return {};
    QString arvo;
    QString varasto = parametrit;
    ParametriKäsittele(QStringLiteral("Yhteissummat"), QStringLiteral("Kentät"), arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

}  // namespace

void TaulukkoTulosta(ui::Form& ikkuna, grid::DataGrid& taulukko, const QString& parametrit)
{
    jet::Recordset* tietue = taulukko.recordset();
    const qint64 määrä = tietue ? TietueetLaske(*tietue) : 0;
    // A grid without a recordset counts as empty. This return comes before the wait window is
    // opened, so it has nothing to close.
    if (määrä == 0) {
        ViestiHuutomerkki(QStringLiteral("Ei tulostettavia tietoja"));
        return;
    }
    OdotusTeksti = QStringLiteral("Tulostetaan taulukko");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(0);
    QString otsikko = ikkuna.Caption();
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, -1, 0, 0) == 0) {
        const QStringList summattavat = summakentät(parametrit);
        std::vector<Sarake> kuvaus;
        std::vector<double> summat(size_t(TutkittujaKenttiä), 0.0);
        qint64 indeksi = 0;
        for (bool on = tietue->moveFirst(); on && !tietue->eof(); on = tietue->moveNext(), ++indeksi) {
            // The columns are described here, with the recordset standing on its first record, and
            // the heading goes out before that record's own row.
            if (indeksi == 0) {
                kuvaus = sarakkeet(*tietue, taulukko);
                QStringList otsikot;
                for (const Sarake& sarake : kuvaus)
                    otsikot << sarake.otsikko;
                taulukkoTulosta(kuvaus, {otsikot}, OtsikkoLaji);
            }
            QStringList solut;
            for (const Sarake& sarake : kuvaus) {
                solut << solu(*tietue, sarake);
                const int16_t koodi = KentänTyyppikoodi(*tietue, sarake.kenttä);
                // Codes 3 to 7 are the number types, currency (5) among them. All such columns are
                // summed, asked for or not; the choice is made when the totals are printed.
                if (koodi >= 3 && koodi <= 7)
                    summat[size_t(sarake.kenttä)] += KenttäArvoLukuna(*tietue, sarake.kenttä);
            }
            taulukkoTulosta(kuvaus, {solut}, RiviLaji);
            // The share done after this row: the first of 4 records gives 25, the last 100.
            OdotaRuutuNäytä(double(indeksi + 1) / double(määrä) * 100);
            // Cancelling takes effect after the current row is printed. The totals then cover the
            // rows printed so far, and the job is still ended in the normal way below.
            if (OdotusKeskeytetty != 0)
                break;
        }
        if (!summattavat.isEmpty()) {
            QStringList viivat;
            QStringList luvut;
            for (const Sarake& sarake : kuvaus) {
                // The names must match exactly, blanks and case included, since the list is split
                // at commas without trimming. A hidden field has no column here, so listing it
                // prints no sum.
                const bool summataan = summattavat.contains(sarake.nimi);
                viivat << (summataan ? QStringLiteral("----------") : QString());
                luvut << (summataan ? LukuKuviolla(summat[size_t(sarake.kenttä)], SummaMuoto).trimmed() : QString());
            }
            taulukkoTulosta(kuvaus, {viivat, luvut}, RiviLaji);
        }
        VsPrinterLoppu();
    }
    // Also reached when the job could not be started, so that the wait window opened above is
    // closed on that path too.
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(-1);
    RuutuAvautumassa = 0;
    OdotaPois();
}

}  // namespace zelvo
