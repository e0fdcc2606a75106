// The entry-sum columns of a statement: their sub-query texts taken apart and computed in grouped
// passes over the entries.

#include "reports/tilinpaatossummat.h"

#include "core/raha.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/raporttikehys.h"

#include <QRegularExpression>

#include <algorithm>

namespace zelvo {

namespace {

// The text's brackets and quotes read as SQL reads them: "(" and ")" nest outside quotes, '…' and
// "…" are texts, […] a name. Calls `kohta` with each character's place and depth outside quotes
// and names; false when the brackets or quotes do not close or close too early.
template <typename Kohta>
bool käy(const QString& teksti, Kohta&& kohta)
{
    // A bracket is reported with the depth after it is counted: in "(a)" the "(" and "a" come at
    // depth 1 and the ")" at 0. Quoted texts and bracketed names, with their delimiters, are not
    // reported at all. A callback that returns false ends the walk, and the result is then false
    // too.
    int syvyys = 0;
    QChar lainaus;
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        const QChar c = teksti[i];
        if (!lainaus.isNull()) {
            if (c == lainaus)
                lainaus = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            lainaus = c;
            continue;
        }
        if (c == u'[') {
            lainaus = u']';
            continue;
        }
        if (c == u'(')
            ++syvyys;
        else if (c == u')' && --syvyys < 0)
            return false;
        if (!kohta(i, syvyys))
            return false;
    }
    return syvyys == 0 && lainaus.isNull();
}

// The place of the ")" closing the "(" at `alku`, or -1.
qsizetype sulkeva(const QString& teksti, qsizetype alku)
{
    // The walk starts at the "(", so the first ")" back at depth 0 is its pair. In "a(b)c" with
    // alku 1 it is found at 2 in the part and returned as 3 in the whole text. The walk's own
    // result is ignored, because stopping at the find also makes it false.
    qsizetype loppu = -1;
    const QString osa = teksti.mid(alku);
    käy(osa, [&](qsizetype i, int syvyys) {
        if (syvyys == 0 && osa[i] == u')') {
            loppu = alku + i;
            return false;
        }
        return true;
    });
    return loppu;
}

// True when the conditions are joined by "and" alone at their top level and hold no query of
// their own nor a further reference to the chart.
bool vainJaEhtoja(const QString& ehdot)
{
    static const QRegularExpression muutLiitokset(QStringLiteral("\\b(or|xor|eqv|imp)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kielletyt(QStringLiteral("\\bselect\\b|\\btilit\\s*\\."),
                                              QRegularExpression::CaseInsensitiveOption);
    // This search covers the whole text, brackets and quotes included, so a matching word inside a
    // quoted text also refuses the column.
    if (ehdot.contains(kielletyt))
        return false;
    // Nested and quoted parts stay as spaces, so only top-level joining words are found: "a=1 and
    // (b=2 or c=3)" passes, "a=1 or b=2" does not. The caller cuts the account term out of the
    // conditions, which keeps their meaning only when all of them are joined by "and".
    QString ylätaso(ehdot.size(), u' ');
    const bool tasapainossa = käy(ehdot, [&](qsizetype i, int syvyys) {
        if (syvyys == 0)
            ylätaso[i] = ehdot[i];
        return true;
    });
    return tasapainossa && !ylätaso.contains(muutLiitokset);
}

bool samat(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// Recognises a condition of the form format(…)='digits', whose left side can serve as a grouping
// key. "(format(V.pvm,'mm')='03')" gives the key "format(V.pvm,'mm')" and the value "03". Anything
// else gives nullopt and the column is computed by condition instead.
std::optional<Vientisummat::Avainehto> Vientisummat::avainehto(const QString& ehto)
{
    static const QRegularExpression muoto(QStringLiteral("^(format\\s*\\(.*\\))\\s*=\\s*'(\\d+)'$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QString ilman = ehto.trimmed();
    // A pair of brackets is peeled off only when the first one closes at the very end; "(a) and
    // (b)" is left whole.
    while (ilman.startsWith(u'(') && sulkeva(ilman, 0) == ilman.size() - 1)
        ilman = ilman.mid(1, ilman.size() - 2).trimmed();
    const QRegularExpressionMatch osat = muoto.match(ilman);
    if (!osat.hasMatch())
        return std::nullopt;
    const QString avain = osat.captured(1);
    // The pattern is greedy, so "format(a)='1' and format(b)='2'" also matches, with everything up
    // to the last equals sign as the key. There the first bracket closes before the key ends, and
    // the condition is refused.
    if (sulkeva(avain, avain.indexOf(u'(')) != avain.size() - 1)
        return std::nullopt;
    return Avainehto{avain, osat.captured(2)};
}

std::optional<Vientisarake> VientisarakeTunnista(const QString& lauseke)
{
    static const QRegularExpression alku(QStringLiteral("^\\(\\s*select\\s+sum\\s*\\("),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression taulusta(
        QStringLiteral("^\\s*from\\s+(\\[[^\\]]+\\]|\\w+)\\s+where\\s+(.*)\\)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString teksti = lauseke.trimmed();
    const QRegularExpressionMatch avaus = alku.match(teksti);
    // The first bracket must close at the last character, so a sub-query with more arithmetic
    // after it is refused.
    if (!avaus.hasMatch() || sulkeva(teksti, 0) != teksti.size() - 1)
        return std::nullopt;
    const qsizetype summanLoppu = sulkeva(teksti, avaus.capturedEnd() - 1);
    if (summanLoppu < 0)
        return std::nullopt;
    const QRegularExpressionMatch loput = taulusta.match(teksti.mid(summanLoppu + 1));
    if (!loput.hasMatch())
        return std::nullopt;
    Vientisarake sarake;
    sarake.taulu = loput.captured(1);
    sarake.summattava = teksti.mid(avaus.capturedEnd(), summanLoppu - avaus.capturedEnd()).trimmed();
    const QString ehdot = loput.captured(2);
    // The table name may be in square brackets, which would be a character class in the pattern
    // unless escaped.
    const QString taulu = QRegularExpression::escape(sarake.taulu);
    const QRegularExpression tilinEhto(
        QStringLiteral("(^|\\s+and\\s+)\\s*(%1\\s*\\.\\s*tilinro\\s*=\\s*tilit\\s*\\.\\s*tilinro|tilit\\s*\\.\\s*tilinro\\s*=\\s*%1"
                       "\\s*\\.\\s*tilinro)\\s*(\\s+and\\s+|$)")
            .arg(taulu),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch termi = tilinEhto.match(ehdot);
    if (!termi.hasMatch())
        return std::nullopt;
    sarake.ennen = ehdot.left(termi.capturedStart()).trimmed();
    sarake.jälkeen = ehdot.mid(termi.capturedEnd()).trimmed();
    // The two sides are tested joined together, so a second reference to the chart on either side
    // refuses the column. The summed expression must be free of such references too, since the
    // grouped passes read the entry table alone.
    if (!vainJaEhtoja(sarake.ennen + QStringLiteral(" and ") + sarake.jälkeen) || !vainJaEhtoja(sarake.summattava))
        return std::nullopt;
    return sarake;
}

// One expression that mentions "summa" followed by a digit empties the whole list, and then no
// column is computed here. Otherwise each expression gets a place, an unrecognised one as nullopt,
// so that a place in the list equals the column number.
Vientisummat::Vientisummat(const QStringList& lausekkeet)
{
    static const QRegularExpression toinenSarake(QStringLiteral("\\bsumma\\d"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& lauseke : lausekkeet) {
        if (lauseke.contains(toinenSarake)) {
            sarakkeet_.clear();
            return;
        }
        sarakkeet_ << VientisarakeTunnista(lauseke);
    }
}

// Sorts the recognised columns into as few queries as it can and runs them. Columns with the same
// table, selection, summed expression and key share one pass; the rest go to ehdoinLaske. Twelve
// month columns and their year total can thus come from a single query.
void Vientisummat::laske()
{
    const auto samaSumma = [this](int a, int b) {
        const Vientisarake& x = *sarakkeet_[a];
        const Vientisarake& y = *sarakkeet_[b];
        return samat(x.taulu, y.taulu) && samat(x.ennen, y.ennen) && samat(x.summattava, y.summattava);
    };
    QList<Avainajo> avainajot;
    QList<int> ehdoin;
    for (int i = 0; i < sarakkeet_.size(); ++i) {
        if (!sarakkeet_[i] || sarakkeet_[i]->jälkeen.isEmpty())
            continue;
        const std::optional<Avainehto> ehto = avainehto(sarakkeet_[i]->jälkeen);
        if (!ehto) {
            ehdoin << i;
            continue;
        }
        // An entry is created with its first column in it, so first() is valid here. `sarakkeet`
        // and `arvot` grow together and are read by the same index in avaimin.
        auto sama = std::find_if(avainajot.begin(), avainajot.end(), [&](const Avainajo& a) {
            return samaSumma(a.sarakkeet.first(), i) && samat(a.avain, ehto->avain);
        });
        if (sama == avainajot.end()) {
            avainajot.append({ehto->avain, {i}, {ehto->arvo}, {}});
        } else {
            sama->sarakkeet << i;
            sama->arvot << ehto->arvo;
        }
    }
    // Columns without a condition of their own need a second round, because they may stand before
    // the key columns they could join. Such a column is the sum over all values of the key, so a
    // pass with the same sum already holds it.
    for (int i = 0; i < sarakkeet_.size(); ++i) {
        if (!sarakkeet_[i] || !sarakkeet_[i]->jälkeen.isEmpty())
            continue;
        auto sama = std::find_if(avainajot.begin(), avainajot.end(),
                                 [&](const Avainajo& a) { return samaSumma(a.sarakkeet.first(), i); });
        if (sama == avainajot.end())
            ehdoin << i;
        else
            sama->kokonaiset << i;
    }
    for (const Avainajo& a : avainajot)
        avaimin(a);
    // The two rounds append separately, so 2, 5 and then 0 become 0, 2, 5 before the grouping.
    std::sort(ehdoin.begin(), ehdoin.end());
    ehdoinLaske(ehdoin);
}

std::unique_ptr<jet::Recordset> Vientisummat::avaa(const QString& sql, const QList<int>& sarakkeet)
{
    std::unique_ptr<jet::Recordset> rivit =
        Tietokanta ? Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset) : nullptr;
    if (!rivit) {
        // When the query gives no record set, or there is no database, its columns turn back into
        // unrecognised ones instead of passing for computed zeros.
        for (int i : sarakkeet)
            sarakkeet_[i].reset();
    }
    return rivit;
}

QList<Currency>& Vientisummat::tilin(const QVariant& tilinro)
{
    // Creates the account's row at its first entry and gives it one place per column. For a row
    // already there the size stays the same and the sums are kept.
    QList<Currency>& summat = tileittäin_[KenttäArvo(tilinro).toString()];
    summat.resize(sarakkeet_.size());
    return summat;
}

void Vientisummat::avaimin(const Avainajo& a)
{
    const Vientisarake& s = *sarakkeet_[a.sarakkeet.first()];
    QString sql = QStringLiteral("Select ") + s.taulu + QStringLiteral(".tilinro as Tilinro,") + a.avain +
                  QStringLiteral(" as Avain,Sum(") + s.summattava + QStringLiteral(") as Summa from ") + s.taulu;
    if (!s.ennen.isEmpty())
        sql += QStringLiteral(" where (") + s.ennen + u')';
    sql += QStringLiteral(" group by ") + s.taulu + QStringLiteral(".tilinro,") + a.avain;
    // On failure avaa resets the very columns `s` refers to, so the method must return without
    // touching `s` again.
    std::unique_ptr<jet::Recordset> rivit = avaa(sql, a.sarakkeet + a.kokonaiset);
    if (!rivit)
        return;
    for (; !rivit->eof(); rivit->moveNext()) {
        QList<Currency>& summat = tilin(Raporttiajo::sarake(*rivit, 0));
        const QString avain = KenttäArvo(Raporttiajo::sarake(*rivit, 1)).toString();
        const Currency summa = RahaArvo(Raporttiajo::sarake(*rivit, 2));
        // There is no break after a match, because two columns may ask for the same key value.
        for (qsizetype k = 0; k < a.sarakkeet.size(); ++k) {
            if (a.arvot[k] == avain)
                summat[a.sarakkeet[k]] += summa;
        }
        // Added for each key group, also those no column asks for. With 100 under "01" and 50
        // under "02", the column for "01" gets 100 and the whole one 150.
        for (int kokonainen : a.kokonaiset)
            summat[kokonainen] += summa;
    }
}

// Computes columns whose conditions cannot serve as a key. The shared selection goes into the
// where clause and each column's own condition into its Sum, so one pass serves different
// conditions and different summed expressions.
void Vientisummat::ehdoinLaske(const QList<int>& sarakkeet)
{
    // The columns by their table and entry selection, each group one pass.
    QList<QList<int>> ryhmät;
    for (int i : sarakkeet) {
        auto sama = std::find_if(ryhmät.begin(), ryhmät.end(), [&](const QList<int>& ryhmä) {
            const Vientisarake& ensimmäinen = *sarakkeet_[ryhmä.first()];
            return samat(ensimmäinen.taulu, sarakkeet_[i]->taulu) && samat(ensimmäinen.ennen, sarakkeet_[i]->ennen);
        });
        if (sama == ryhmät.end())
            ryhmät.append(QList<int>{i});
        else
            sama->append(i);
    }
    for (const QList<int>& ryhmä : ryhmät) {
        const Vientisarake& yhteinen = *sarakkeet_[ryhmä.first()];
        QString sql = QStringLiteral("Select ") + yhteinen.taulu + QStringLiteral(".tilinro as Tilinro");
        for (int i : ryhmä) {
            const Vientisarake& s = *sarakkeet_[i];
            // Entries outside the condition give Null, which Sum skips: `jälkeen` "V.kk<4" and the
            // sum "V.mk" in column 2 become Sum(IIf((V.kk<4),V.mk,Null)) as Summa2.
            const QString summattava =
                s.jälkeen.isEmpty() ? s.summattava
                                    : QStringLiteral("IIf((") + s.jälkeen + QStringLiteral("),") + s.summattava + QStringLiteral(",Null)");
            sql += QStringLiteral(",Sum(") + summattava + QStringLiteral(") as Summa") + QString::number(i);
        }
        sql += QStringLiteral(" from ") + yhteinen.taulu;
        if (!yhteinen.ennen.isEmpty())
            sql += QStringLiteral(" where (") + yhteinen.ennen + u')';
        sql += QStringLiteral(" group by ") + yhteinen.taulu + QStringLiteral(".tilinro");
        std::unique_ptr<jet::Recordset> rivit = avaa(sql, ryhmä);
        // A failed group is passed over and the others are still computed; no column belongs to
        // two groups.
        if (!rivit)
            continue;
        for (; !rivit->eof(); rivit->moveNext()) {
            QList<Currency>& summat = tilin(Raporttiajo::sarake(*rivit, 0));
            // Results are read by position, not by the SummaN name: 0 is the account, so the
            // group's k-th column is at k + 1. Plain assignment is enough, since the query gives
            // one row per account.
            for (qsizetype k = 0; k < ryhmä.size(); ++k)
                summat[ryhmä[k]] = RahaArvo(Raporttiajo::sarake(*rivit, int(k + 1)));
        }
    }
}

// An account without entries and a column outside the list both give zero. So does a column that
// was not recognised, so the amount alone does not tell these cases apart.
Currency Vientisummat::summa(const QString& tilinro, int sarake) const
{
    const auto tili = tileittäin_.constFind(tilinro);
    return tili == tileittäin_.cend() ? Currency() : tili->value(sarake);
}

}  // namespace zelvo
