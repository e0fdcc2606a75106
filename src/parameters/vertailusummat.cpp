/*
 * Reads, converts and stores the comparison sums of the accounts for one period, in markka and in
 * euro. VertailusummatLue makes a grid row of each account, VertailusummaMuunna fills one currency
 * from the other after an edit, and VertailukausiTalleta writes the rows back once
 * VertailusummaLukematon finds no unreadable sum. Saving replaces the period's sums as a whole,
 * deleting the old records and adding the new. Saving and deleting each run in one
 * Kirjaustapahtuma, whose vahvista gives the result to the caller.
 */
#include "parameters/vertailusummat.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/raha.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/rajausehto.h"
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

// A field without a value reads as an empty text.
QString Arvo(jet::Recordset& rivi, const QString& kenttä)
{
    return rivi.value(kenttä).value_or(QVariant()).toString();
}

double Summa(jet::Recordset& rivi, const QString& kenttä)
{
    return KenttäArvo(rivi.value(kenttä).value_or(QVariant())).toDouble();
}

// A row too short to have the column is read as if the cell were empty.
Summasyöte Summa(const std::vector<QString>& rivi, int sarake)
{
    return SummaSyötteestä(sarake < int(rivi.size()) ? rivi[size_t(sarake)] : QString());
}

// The period record: added when new, changed only when its name differs.
bool KausiTietueTalleta(const QString& kausi, const QString& nimitys)
{
    const QString kenttä = QStringLiteral("Vertailukausi");
    // Zero means that the record was found, and KenttäLue then reads the name from it. Editing or
    // adding has to be opened before KenttäTalleta sets the fields, and TauluTalleta finishes
    // either one.
    if (TauluHae(VertailukausiNro, kenttä, QStringLiteral("="), kausi) == 0) {
        if (KenttäLue(VertailukausiNro, QStringLiteral("Nimitys")).toString() == nimitys)
            return true;
        if (!TauluEditoi(VertailukausiNro))
            return false;
    } else if (!TauluLisää(VertailukausiNro)) {
        return false;
    }
    KenttäTalleta(VertailukausiNro, kenttä, kausi);
    KenttäTalleta(VertailukausiNro, QStringLiteral("Nimitys"), nimitys);
    return TauluTalleta(VertailukausiNro);
}

// The caller must have checked the row: it has to reach the account column, and an unreadable euro
// sum would be stored here as zero.
bool SummaLisää(const QString& kausi, const std::vector<QString>& rivi, Currency mk)
{
    if (!TauluLisää(VertailusummatNro))
        return false;
    KenttäTalleta(VertailusummatNro, QStringLiteral("Tilinro"), rivi[VsTilinro]);
    KenttäTalleta(VertailusummatNro, QStringLiteral("Vertailukausi"), kausi);
    KenttäTalleta(VertailusummatNro, QStringLiteral("Mk_summa"), mk.toDouble());
    KenttäTalleta(VertailusummatNro, QStringLiteral("Euro_summa"), Summa(rivi, VsEuro).summa.value_or(Currency()).toDouble());
    return TauluTalleta(VertailusummatNro);
}

// Drops an add or edit that was begun but not stored, so that the table's recordset is not left in
// the middle of it.
void KeskenOlevaPeru(int16_t paikka)
{
    if (jet::Recordset* tietue = TaulupaikanTietue(paikka))
        tietue->cancelUpdate();
}

}  // namespace

QStringList VertailukaudetLuettelo()
{
    QStringList rivit;
    auto kaudet = Tietokanta->openRecordset(QStringLiteral("Select * from vertailukausi order by Vertailukausi"),
                                            jet::RecordsetType::Dynaset);
    for (; kaudet && !kaudet->eof(); kaudet->moveNext())
        rivit << Arvo(*kaudet, QStringLiteral("Vertailukausi")) + QStringLiteral(", ") + Arvo(*kaudet, QStringLiteral("Nimitys"));
    return rivit;
}

// Takes the key back from a line of VertailukaudetLuettelo by cutting at the first comma: "2023,
// Budjetti, uusi" gives "2023".
QString VertailukausiEntrystä(const QString& rivi)
{
    return rivi.section(u',', 0, 0).trimmed();
}

grid::GridArray VertailusummatLue(const QString& kausi)
{
    // The first sum record of each account; a second one is never shown.
    QHash<QString, std::pair<double, double>> summat;
    auto luetut = Tietokanta->openRecordset(
        QStringLiteral("Select Tilinro, Mk_summa, Euro_summa from Vertailusummat where Vertailukausi=? order by Tilinro"),
        QVariantList{kausi});
    for (; luetut && !luetut->eof(); luetut->moveNext()) {
        const QString tilinro = Arvo(*luetut, QStringLiteral("Tilinro"));
        if (!summat.contains(tilinro))
            summat.insert(tilinro, {Summa(*luetut, QStringLiteral("Mk_summa")), Summa(*luetut, QStringLiteral("Euro_summa"))});
    }
    // The rows come from the account table, so an account without sums also gets a row, with both
    // sum cells empty.
    grid::GridArray rivit;
    auto tilit = Tietokanta->openRecordset(QStringLiteral("Select Tyyppi,Tilinro,Tilin_nimi from Tilit order by TilinroLajittelu"),
                                           jet::RecordsetType::Dynaset);
    const double tilejä = tilit ? double(tilit->fullRecordCount()) : 0;
    for (; tilit && !tilit->eof(); tilit->moveNext()) {
        std::vector<QString> rivi{Arvo(*tilit, QStringLiteral("Tyyppi")), Arvo(*tilit, QStringLiteral("Tilinro")),
                                  Arvo(*tilit, QStringLiteral("Tilin_nimi")), QString(), QString()};
        if (const auto summa = summat.constFind(rivi[VsTilinro]); summa != summat.constEnd()) {
            rivi[VsMk] = RahaTekstiksi(summa->first);
            rivi[VsEuro] = RahaTekstiksi(summa->second);
        }
        rivit.push_back(std::move(rivi));
        // Progress runs from 10 to 89: with 200 accounts row 100 shows 10 + floor(39.5) = 49. The
        // divisor is not zero here, as the loop runs only when there are accounts.
        OdotaRuutuNäytä(10 + std::floor(79 * double(rivit.size()) / tilejä));
    }
    return rivit;
}

// Returns an empty text when the conversion is done or the column holds no sum, otherwise the
// fault of the typed sum. On a fault the cells keep their contents.
QString VertailusummaMuunna(std::vector<QString>& rivi, int sarake)
{
    if (sarake != VsMk && sarake != VsEuro)
        return {};
    // The row is brought to full width first, because both currency cells are indexed directly
    // below.
    rivi.resize(VsSarakkeita);
    const Summasyöte syöte = Summa(rivi, sarake);
    if (!syöte.summa)
        return syöte.virhe;
    // A blank cell stays blank and is not rewritten as a formatted sum; the other currency is
    // still set from the sum read.
    if (!rivi[size_t(sarake)].trimmed().isEmpty())
        rivi[size_t(sarake)] = RahaTekstiksi(syöte.summa->toDouble());
    if (sarake == VsMk)
        rivi[VsEuro] = RahaTekstiksi(MarkatEuroiksi(*syöte.summa, EuroKurssi).toDouble());
    else
        rivi[VsMk] = RahaTekstiksi(EurotMarkoiksi(*syöte.summa, EuroKurssi).toDouble());
    return {};
}

// Goes through the grid row by row, markka before euro, and stops at the first fault, giving the
// row and column where it lies.
std::optional<LukematonVertailusumma> VertailusummaLukematon(const grid::GridArray& rivit)
{
    for (size_t i = 0; i < rivit.size(); ++i) {
        for (int sarake : {VsMk, VsEuro}) {
            if (const Summasyöte syöte = Summa(rivit[i], sarake); !syöte.summa)
                return LukematonVertailusumma{int(i), sarake, syöte.virhe};
        }
    }
    return std::nullopt;
}

bool VertailukausiTalleta(const QString& kausi, const QString& nimitys, const grid::GridArray& rivit)
{
    // Checked before the transaction begins, so a grid with an unreadable sum leaves the stored
    // sums untouched.
    if (VertailusummaLukematon(rivit))
        return false;
    Kirjaustapahtuma tapahtuma;
    // Each step's outcome goes through tarkista, and the later steps run only while kunnossa
    // holds. A failed period record thus keeps the old sums from being deleted.
    if (!tapahtuma.tarkista(KausiTietueTalleta(kausi, nimitys)))
        KeskenOlevaPeru(VertailukausiNro);
    // Action statements take no bound values: the key goes in as a quoted text literal.
    tapahtuma.tarkista(tapahtuma.kunnossa()
                       && Tietokanta->execute(QStringLiteral("Delete from Vertailusummat where Vertailukausi=%1")
                                                  .arg(SqlTekstiliteraali(kausi))));
    for (const std::vector<QString>& rivi : rivit) {
        if (!tapahtuma.kunnossa())
            break;
        const Currency mk = Summa(rivi, VsMk).summa.value_or(Currency());
        // A row with a zero markka sum gets no record. As the period's old records are already
        // deleted, clearing an account's sums removes them from the table.
        if (mk == Currency())
            continue;
        // A failed add is cancelled here, and the kunnossa test at the top of the next round ends
        // the loop.
        if (!tapahtuma.tarkista(SummaLisää(kausi, rivi, mk)))
            KeskenOlevaPeru(VertailusummatNro);
    }
    return tapahtuma.vahvista();
}

bool VertailukausiPoista(const QString& kausi)
{
    // One condition serves both tables, since each has the column Vertailukausi.
    const QString ehto = QStringLiteral(" where Vertailukausi=") + SqlTekstiliteraali(kausi);
    Kirjaustapahtuma tapahtuma;
    // The sums are deleted only if deleting the period record succeeded, and the shared
    // transaction ties the two together.
    tapahtuma.tarkista(Tietokanta->execute(QStringLiteral("Delete from Vertailukausi") + ehto)
                       && Tietokanta->execute(QStringLiteral("Delete from Vertailusummat") + ehto));
    return tapahtuma.vahvista();
}

}  // namespace zelvo
