/*
 * Turns a browse query and a pivot layout into a cross table of exact money sums. PivotSql
 * rewrites the query so that it groups by the row, column and page fields and sums the shown sum
 * fields; PivotLaske runs it, reads the result by column position and collects the groups into
 * arvot[row][column][sum]. The order of the select list is therefore an agreement between these
 * two. PivotJaksot cuts a list of keys into detail and total spans, whose half-open bounds suit
 * the ranges of PivotSolut::summa.
 */
#include "browse/analyysi/pivotlaskenta.h"

#include "browse/analyysi/analyysikysely.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QMap>

#include <algorithm>
#include <map>
#include <set>

namespace zelvo {

namespace {

QStringList lausekkeet(const std::vector<const KuutioKenttä*>& kentät)
{
    QStringList tulos;
    for (const KuutioKenttä* kenttä : kentät)
        tulos << kenttä->lauseke;
    return tulos;
}

// Column keys in order: numbers by value (weeks 2 before 10), texts in the Finnish order.
bool ennen(const QStringList& a, const QStringList& b)
{
    // The first differing part decides: {"2", "5"} comes before {"2", "10"} because 5 < 10. Equal
    // numbers move on to the next part, and if all shared parts are equal the shorter key comes
    // first.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        bool aLuku = false;
        bool bLuku = false;
        const double x = a[i].toDouble(&aLuku);
        const double y = b[i].toDouble(&bLuku);
        if (aLuku && bLuku) {
            if (x != y)
                return x < y;
            continue;
        }
        const int ero = a[i].localeAwareCompare(b[i]);
        if (ero != 0)
            return ero < 0;
    }
    return a.size() < b.size();
}

bool ennenTeksti(const QString& a, const QString& b)
{
    return ennen(QStringList{a}, QStringList{b});
}

// The select list of a query's select part, and the part from "from" on.
struct KyselynValinnat {
    QMap<QString, QString> sarakkeet;  // a result column's name in lower case: its expression
    QString lähde;
};

// The places of the commas of the select list and of its " from ", outside quotes and brackets.
KyselynValinnat kyselynValinnat(const QString& valintaosa)
{
    // For "select a.nimi, b.hinta*b.maara as arvo from a, b" the columns are nimi: a.nimi and
    // arvo: (b.hinta*b.maara), and the source is "from a, b".
    KyselynValinnat tulos;
    const qsizetype alku = valintaosa.indexOf(QStringLiteral("select"), 0, Qt::CaseInsensitive);
    qsizetype kohta = alku < 0 ? 0 : alku + 6;
    int syvyys = 0;
    QChar lainaus;
    QStringList osat;
    qsizetype osanAlku = kohta;
    for (; kohta < valintaosa.size(); ++kohta) {
        const QChar merkki = valintaosa[kohta];
        // Inside quotes only the same quote mark has a meaning, so commas, brackets and the word
        // from in a text do not split the list.
        if (!lainaus.isNull()) {
            if (merkki == lainaus)
                lainaus = QChar();
        } else if (merkki == u'\'' || merkki == u'"') {
            lainaus = merkki;
        } else if (merkki == u'(' || merkki == u'[') {
            ++syvyys;
        } else if (merkki == u')' || merkki == u']') {
            // Commas count only at depth 0, which keeps the arguments of a function call together
            // in one column.
            --syvyys;
        } else if (syvyys == 0 && merkki == u',') {
            osat << valintaosa.mid(osanAlku, kohta - osanAlku);
            osanAlku = kohta + 1;
        } else if (syvyys == 0 && merkki.isSpace() &&
                   QStringView(valintaosa).mid(kohta + 1, 5).compare(QStringLiteral("from "), Qt::CaseInsensitive) == 0) {
            break;
        }
    }
    osat << valintaosa.mid(osanAlku, kohta - osanAlku);
    // If no from was found, the scan has run to the end and the source is empty.
    tulos.lähde = valintaosa.mid(kohta).trimmed();
    for (const QString& osa : osat) {
        const QString sarake = osa.trimmed();
        const qsizetype nimenä = sarake.lastIndexOf(QStringLiteral(" as "), -1, Qt::CaseInsensitive);
        // The brackets keep the expression whole when it is put inside another: with arvo as a+b,
        // "arvo*2" must become "(a+b)*2". A column without an alias is known by what follows its
        // last dot.
        if (nimenä > 0)
            tulos.sarakkeet.insert(sarake.mid(nimenä + 4).trimmed().toLower(), u'(' + sarake.left(nimenä).trimmed() + u')');
        else
            tulos.sarakkeet.insert(sarake.mid(sarake.lastIndexOf(u'.') + 1).toLower(), sarake);
    }
    return tulos;
}

bool nimenMerkki(QChar merkki)
{
    return merkki.isLetterOrNumber() || merkki == u'_';
}

// The expression with each name of a result column, outside quotes, replaced by that column's own
// expression: the fields are written as the query reads them from its tables.
QString lähdelausekkeeksi(const QString& lauseke, const QMap<QString, QString>& sarakkeet)
{
    QString tulos;
    QChar lainaus;
    for (qsizetype i = 0; i < lauseke.size();) {
        const QChar merkki = lauseke[i];
        if (!lainaus.isNull() || merkki == u'\'' || merkki == u'"') {
            // Remembers which mark opened the text, so the other kind may stand inside it. The
            // text is copied unchanged up to the closing mark.
            lainaus = !lainaus.isNull() && merkki == lainaus ? QChar() : (lainaus.isNull() ? merkki : lainaus);
            tulos += merkki;
            ++i;
            continue;
        }
        if (!nimenMerkki(merkki) || (i > 0 && lauseke[i - 1] == u'.')) {
            tulos += merkki;
            ++i;
            continue;
        }
        qsizetype loppu = i;
        while (loppu < lauseke.size() && nimenMerkki(lauseke[loppu]))
            ++loppu;
        const QString nimi = lauseke.mid(i, loppu - i);
        const bool funktio = loppu < lauseke.size() && lauseke[loppu] == u'(';
        const bool taulu = loppu < lauseke.size() && lauseke[loppu] == u'.';
        // A name right before a bracket is a function and one right before a dot is a table, so
        // both are kept even if a result column has the same name. Other names are looked up in
        // lower case and stay as they are when not found.
        tulos += funktio || taulu ? nimi : sarakkeet.value(nimi.toLower(), nimi);
        i = loppu;
    }
    return tulos;
}

// A sum as exact money: a Currency sum as it is, a number sum rounded to four decimals.
Currency rahana(const std::optional<QVariant>& arvo)
{
    // A missing or null sum counts as zero, as when a group has only nulls to add up.
    if (!arvo || arvo->isNull())
        return {};
    if (arvo->canConvert<Currency>() && arvo->metaType() == QMetaType::fromType<Currency>())
        return arvo->value<Currency>();
    return Currency::fromDouble(arvo->toDouble()).value_or(Currency());
}

QString teksti(const std::optional<QVariant>& arvo)
{
    // A null becomes an empty text, so null and empty field values fall under the same key.
    return arvo && !arvo->isNull() ? arvo->toString() : QString();
}

}  // namespace

// Adds one summed field over a rectangle of cells. The end indexes are not included, so an empty
// range gives zero; the row, column and grand totals below are this same sum over wider ranges.
Currency PivotSolut::summa(int rivitAlku, int rivitLoppu, int sarakkeetAlku, int sarakkeetLoppu, int summa) const
{
    Currency tulos;
    for (int r = rivitAlku; r < rivitLoppu; ++r)
        for (int c = sarakkeetAlku; c < sarakkeetLoppu; ++c)
            tulos += arvot[size_t(r)][size_t(c)][size_t(summa)];
    return tulos;
}

Currency PivotSolut::rivinSumma(int rivi, int summa) const
{
    return this->summa(rivi, rivi + 1, 0, int(sarakkeet.size()), summa);
}

Currency PivotSolut::sarakkeenSumma(int sarake, int summa) const
{
    return this->summa(0, int(rivit.size()), sarake, sarake + 1, summa);
}

Currency PivotSolut::kaikki(int summa) const
{
    return this->summa(0, int(rivit.size()), 0, int(sarakkeet.size()), summa);
}

// Lists the spans in display order: each key, followed by the totals of the groups that end at it,
// and the grand total last. Equal outer keys must be next to each other, or a group is cut into
// several. With two fields and the keys A1, A2, B1 the spans are 0-1, 1-2, total 0-2 for A, 2-3,
// total 2-3 for B and grand total 0-3.
QList<PivotJakso> PivotJaksot(const QList<QStringList>& avaimet, int kenttiä)
{
    QList<PivotJakso> jaksot;
    // Where the current group of each number of outer fields began.
    std::vector<int> ryhmänAlku(size_t(std::max(kenttiä, 1)), 0);
    const int lkm = int(avaimet.size());
    for (int i = 0; i < lkm; ++i) {
        jaksot.append({i, i + 1, kenttiä, false});
        // Goes from the inner fields outwards, so the total of a smaller group comes before that
        // of the group around it.
        for (int tasot = kenttiä - 1; tasot >= 1; --tasot) {
            // Comparing all the outer fields together makes a change in an outer field end the
            // inner groups too, even when the inner value stays the same from one key to the next.
            const bool ryhmäPäättyy = i + 1 == lkm || avaimet[i + 1].mid(0, tasot) != avaimet[i].mid(0, tasot);
            if (!ryhmäPäättyy)
                continue;
            jaksot.append({ryhmänAlku[size_t(tasot)], i + 1, tasot, true});
            // The next group at this level begins right after the key that closed this one.
            ryhmänAlku[size_t(tasot)] = i + 1;
        }
    }
    jaksot.append({0, lkm, 0, true});
    return jaksot;
}

QString PivotSql(const QString& sqlKysely, const PivotKuutio& kuutio)
{
    const AnalyysiKyselynOsat osat = AnalyysiKyselyJaa(sqlKysely);
    const KyselynValinnat kysely = kyselynValinnat(osat.valinta);
    auto lähteestä = [&](const QString& lauseke) { return lähdelausekkeeksi(lauseke, kysely.sarakkeet); };
    QStringList ryhmät;
    // PivotLaske finds its values by this order: row fields, column fields, page fields and then
    // the sums. Changing it here means changing the positions there.
    for (const QString& lauseke : lausekkeet(kuutio.suunnassa(KuutionSuunta::Rivi)) +
                                      lausekkeet(kuutio.suunnassa(KuutionSuunta::Sarake)) +
                                      lausekkeet(kuutio.suunnassa(KuutionSuunta::Sivu)))
        ryhmät << lähteestä(lauseke);
    QStringList valinnat = ryhmät;
    for (const KuutioKenttä* summa : kuutio.näkyvätSummat())
        valinnat << QStringLiteral("Sum(") + lähteestä(summa->lauseke) + u')';
    // A layout with no fields would leave the select list empty, which is not valid SQL.
    if (valinnat.isEmpty())
        valinnat << QStringLiteral("Count(*)");
    QString sql = QStringLiteral("select ") + valinnat.join(QStringLiteral(", ")) + u' ' + kysely.lähde + u' ' + osat.ehto;
    // Grouping repeats the expressions themselves. Ordering by the row fields first lets
    // PivotLaske take the rows in the order they arrive.
    if (!ryhmät.isEmpty())
        sql += QStringLiteral(" group by ") + ryhmät.join(QStringLiteral(", ")) + QStringLiteral(" order by ") +
               ryhmät.join(QStringLiteral(", "));
    return sql;
}

std::optional<PivotSolut> PivotLaske(jet::Database& kanta, const QString& sqlKysely, const PivotKuutio& kuutio)
{
    const int rivikenttiä = int(kuutio.suunnassa(KuutionSuunta::Rivi).size());
    const int sarakekenttiä = int(kuutio.suunnassa(KuutionSuunta::Sarake).size());
    const std::vector<const KuutioKenttä*> sivukentät = kuutio.suunnassa(KuutionSuunta::Sivu);
    const int sivukenttiä = int(sivukentät.size());
    const std::vector<const KuutioKenttä*> summat = kuutio.näkyvätSummat();
    std::unique_ptr<jet::Recordset> rs = kanta.openRecordset(PivotSql(sqlKysely, kuutio), jet::RecordsetType::Dynaset);
    if (!rs)
        return std::nullopt;
    PivotSolut solut;
    for (const KuutioKenttä* summa : summat)
        solut.summat << summa->otsikko;
    QMap<QStringList, int> rivinPaikka;
    // The map sorts the columns with ennen, since the query orders them only within each row. Keys
    // that ennen finds equal share one column.
    std::map<QStringList, int, decltype(&ennen)> sarakkeenPaikka(&ennen);
    struct Ryhmä {
        QStringList rivi, sarake;
        std::vector<Currency> arvot;
    };
    std::vector<Ryhmä> ryhmät;
    using Arvojoukko = std::set<QString, decltype(&ennenTeksti)>;
    std::vector<Arvojoukko> sivunArvot(size_t(sivukenttiä), Arvojoukko{&ennenTeksti});
    // With two row fields, one column field and one page field the sums begin at result column 4.
    const int summienAlku = rivikenttiä + sarakekenttiä + sivukenttiä;
    for (bool on = rs->moveFirst(); on && rs->hasCurrentRecord(); on = rs->moveNext()) {
        bool valittu = true;
        for (int k = 0; k < sivukenttiä; ++k) {
            const QString arvo = teksti(rs->value(rivikenttiä + sarakekenttiä + k));
            // The value is noted before the choice is tested, so the page lists also offer the
            // values that the present choice leaves out.
            sivunArvot[size_t(k)].insert(arvo);
            // A page field without a chosen value lets every group through; with several choices a
            // group must match them all.
            if (sivukentät[size_t(k)]->sivuarvo && *sivukentät[size_t(k)]->sivuarvo != arvo)
                valittu = false;
        }
        if (!valittu)
            continue;
        Ryhmä ryhmä;
        for (int k = 0; k < rivikenttiä; ++k)
            ryhmä.rivi << teksti(rs->value(k));
        for (int k = 0; k < sarakekenttiä; ++k)
            ryhmä.sarake << teksti(rs->value(rivikenttiä + k));
        for (size_t s = 0; s < summat.size(); ++s)
            ryhmä.arvot.push_back(rahana(rs->value(summienAlku + int(s))));
        // A row gets its number when its key is first met, which keeps the order of the query.
        if (!rivinPaikka.contains(ryhmä.rivi)) {
            rivinPaikka.insert(ryhmä.rivi, int(solut.rivit.size()));
            solut.rivit << ryhmä.rivi;
        }
        // The 0 only holds the place, because the right number is known once all the columns have
        // been met.
        sarakkeenPaikka.emplace(ryhmä.sarake, 0);
        ryhmät.push_back(std::move(ryhmä));
    }
    for (const auto& arvot : sivunArvot)
        solut.sivut << QStringList(arvot.begin(), arvot.end());
    // Columns in the order of their values (the query orders by the row fields first).
    int paikka = 0;
    for (auto& [avain, sarake] : sarakkeenPaikka) {
        sarake = paikka++;
        solut.sarakkeet << avain;
    }
    // Every cell is created with zeros, so a row and column pair without a group shows zero and
    // can still be summed. With no column fields the key is an empty list and there is one column.
    solut.arvot.assign(size_t(solut.rivit.size()),
                       std::vector<std::vector<Currency>>(size_t(solut.sarakkeet.size()),
                                                          std::vector<Currency>(summat.size())));
    // The groups of one cell differ by their page values: the cell is their sum.
    for (const Ryhmä& ryhmä : ryhmät) {
        // The groups were kept aside until now because the width of the table and the column
        // numbers were not known while reading.
        std::vector<Currency>& solu = solut.arvot[size_t(rivinPaikka.value(ryhmä.rivi))][size_t(sarakkeenPaikka.at(ryhmä.sarake))];
        for (size_t s = 0; s < solu.size(); ++s)
            solu[s] += ryhmä.arvot[s];
    }
    return solut;
}

}  // namespace zelvo
