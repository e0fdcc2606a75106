/*
 * Copies the visible fields of a recordset into a new workbook and hands the file over to be
 * opened. SiirräExceliin counts the records and sets the shared progress text and cancel setting;
 * ExcelTiedostoKirjoita then creates the file, has sarakkeet write the headings and sends the
 * values through soluKirjoita. The column list from sarakkeet ties the headings to the cells below
 * them, and an empty path tells the caller that no workbook was produced.
 */
#include "printing/excelvienti.h"

#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "platform/jet/Currency.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/office/XlsxWorkbook.h"
#include "printing/officeavaus.h"
#include "printing/ruudukkokentat.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

// Inclusive, so at most 101 fields are looked at: a recordset of 120 fields ends at position 100.
constexpr int ViimeinenKenttä = 100;
constexpr int OtsikkoRivi = 1;  // the sheet's row 2
const QString RahanMuoto = QStringLiteral("########0.00");
const QString Virhekohta = QStringLiteral("Virhe tietojen siirrossa Exceliin");

// An entry's index in the list is its sheet column, while kenttä is its position in the recordset;
// the two part once a hidden field is skipped.
struct Sarake {
    int kenttä;
    jet::DataType tyyppi;
};

std::vector<Sarake> sarakkeet(jet::Recordset& tietue, office::XlsxWorkbook& kirja)
{
    std::vector<Sarake> tulos;
    const int viimeinen = std::min(ViimeinenKenttä, tietue.fieldCount() - 1);
    kirja.setRowBold(OtsikkoRivi);
    for (int k = 0; k <= viimeinen; ++k) {
        const jet::FieldDef& kenttä = tietue.field(k).def;
        if (KenttäPiilossa(kenttä.name))
            continue;
        // Counting the kept fields leaves no gap: if field 1 of 0, 1 and 2 is hidden, field 2
        // lands in column 1.
        const int sarake = int(tulos.size());
        kirja.writeText(OtsikkoRivi, sarake, Lähdekentännimi(tietue, k), true);
        const bool raha = kenttä.type == jet::DataType::Currency;
        // A size of 2 is raised to 5 and gives width 6, 10 gives 12, and 50 is held to 30 and
        // gives 36.
        kirja.setColumn(sarake, 1.2 * std::clamp(kenttä.effectiveSize(), 5, 30), raha ? RahanMuoto : QString());
        tulos.push_back({k, kenttä.type});
    }
    return tulos;
}

void soluKirjoita(office::XlsxWorkbook& kirja, int rivi, int sarake, const QVariant& arvo)
{
    if (!arvo.isValid() || arvo.isNull())
        return;
    // The exact types are tested before the conversion to double, because QVariant also converts
    // texts and Booleans: the text "007" would otherwise become the number 7.
    if (arvo.typeId() == QMetaType::QDateTime)
        kirja.writeText(rivi, sarake, arvo.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
    else if (arvo.typeId() == qMetaTypeId<Currency>())
        kirja.writeNumber(rivi, sarake, arvo.value<Currency>().toDouble(), RahanMuoto);
    else if (arvo.typeId() == QMetaType::Bool)
        kirja.writeBoolean(rivi, sarake, arvo.toBool());
    else if (arvo.typeId() == QMetaType::QString)
        kirja.writeText(rivi, sarake, arvo.toString());
    else if (arvo.canConvert<double>())
        kirja.writeNumber(rivi, sarake, arvo.toDouble());
}

}  // namespace

QString ExcelTiedostoKirjoita(jet::Recordset& tietue, qint64 tietueita)
{
    const QString polku = OfficeTiedostoUusi(QStringLiteral("Tiedot"), QStringLiteral(".xlsx"));
    if (polku.isEmpty())
        return QString();
    office::XlsxWorkbook kirja(polku);
    if (!kirja.isOpen())
        return QString();
    OdotaRuutuNäytä(7);
    const std::vector<Sarake> kentät = sarakkeet(tietue, kirja);
    OdotaRuutuNäytä(15);
    qint64 a = 0;
    for (bool on = tietue.moveFirst(); on && !tietue.eof(); on = tietue.moveNext(), ++a) {
        const int rivi = int(a) + OtsikkoRivi + 1;
        for (size_t s = 0; s < kentät.size(); ++s)
            soluKirjoita(kirja, rivi, int(s), tietue.value(kentät[s].kenttä).value_or(QVariant()));
        // Four records show 15, 40, 65 and 90; a single record is left out because it would divide
        // by zero.
        if (tietueita > 1)
            OdotaRuutuNäytä(15 + double(a) * 75 / double(tietueita - 1));
        // Tested after the row is complete, so a cancel leaves only whole rows and the workbook is
        // still closed and returned.
        if (OdotusKeskeytetty != 0)
            break;
    }
    return kirja.close() ? polku : QString();
}

void SiirräExceliin(jet::Recordset& tietue, const QString& /*parametrit*/)
{
    const qint64 määrä = TietueetLaske(tietue);
    if (määrä == 0) {
        VIESTI(QStringLiteral("Ei siirrettäviä tietoja"));
        return;
    }
    OdotusTeksti = QStringLiteral("Siirretään tiedot Exceliin");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(0);
    const QString kirja = ExcelTiedostoKirjoita(tietue, määrä);
    // Also called when the path is empty, with the success flag false and the error heading passed
    // along.
    if (OfficeTiedostoAvaa(kirja, !kirja.isEmpty(), Virhekohta)) {
        OdotusTeksti = QStringLiteral("Määritä Excelissä, mitä siirretyille tiedoille tehdään");
        OdotaRuutuNäytä(-2);
    }
    OdotaRuutuNäytä(-1);
}

}  // namespace zelvo
