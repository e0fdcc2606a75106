/*
 * Replaces, adds or removes one VAT percentage in the lists of many accounts inside a single
 * Kirjaustapahtuma. For each account the stored list is read and tested, the new list and counter
 * accounts are worked out by the text functions above the loop, and then the record is edited and
 * saved. Percentages and counter accounts are paired by place, so a replacement keeps its place
 * while a removal takes out the account at that place as well. The list of changes is handed back
 * only after the transaction is confirmed.
 */
#include "accounts/alvprosenttimuutos.h"

#include "accounts/alvmaaritys.h"

#include "session/tilihaut.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Recordset.h"

#include <QStringList>
#include <algorithm>

namespace zelvo {

namespace {

QStringList kohdat(const QString& lista)
{
    QStringList tulos;
    for (QString kohta : lista.split(u',')) {
        // Blanks go before the test for empty, so "24, 14,,10" gives 24, 14 and 10 and items can
        // be compared whole.
        kohta.remove(u' ');
        if (!kohta.isEmpty())
            tulos << kohta;
    }
    return tulos;
}

// The counter accounts of an account whose empty list of percentages became `prosentit`: when its
// VAT code needs one and it has none, the company's default for the percentage; none when the
// company's list gives none either.
std::optional<QString> vastatilitEnsimmäiselle(int alvKoodi, const QString& prosentit, const QString& vastatilit)
{
    // Accounts already given, a code that needs none, or no percentage to look up: the text goes
    // back unchanged, which the caller treats as nothing to write.
    if (!vastatilit.trimmed().isEmpty() || !AlvVastatilitPakolliset(alvKoodi) || prosentit.isEmpty())
        return vastatilit;
    const QString oletus = AlvOletusvastatilit(prosentit.section(u',', 0, 0),
                                               KenttäLue(ParametritNro, QStringLiteral("Alv_määritykset")).toString())
                               .vastatilit;
    if (oletus.isEmpty())
        return std::nullopt;
    return oletus;
}

}  // namespace

QString AlvVastatilitPoistonJälkeen(const QString& prosentit, const QString& vastatilit, const QString& vanha)
{
    // Empty places are kept in both lists, unlike in kohdat, because dropping one would shift the
    // pairs after it.
    const QStringList p = prosentit.split(u',');
    const QStringList v = vastatilit.trimmed().isEmpty() ? QStringList() : vastatilit.split(u',');
    const QString ensimmäinen = v.isEmpty() ? QString() : v.first().trimmed();
    QStringList jäävät;
    // Runs to the longer list, so accounts beyond the last percentage are kept. Removing 24 from
    // "24,14,10" with accounts "2939,,2941" leaves "2939,2941": the empty place of 14 takes the
    // first account although that account's own percentage is gone.
    for (qsizetype i = 0; i < std::max(p.size(), v.size()); ++i) {
        const QString prosentti = i < p.size() ? QString(p[i]).remove(u' ') : QString();
        if (i < p.size() && (prosentti.isEmpty() || prosentti == vanha.trimmed()))
            continue;
        const QString oma = i < v.size() ? v[i].trimmed() : QString();
        jäävät << (oma.isEmpty() ? ensimmäinen : oma);
    }
    // Removing 10 from "24,14,10" with the single account 2939 leaves 2939 twice, written once.
    // With no accounts at all the places are equally empty, and the result is an empty text
    // instead of commas.
    if (!jäävät.isEmpty() && jäävät.count(jäävät.first()) == jäävät.size())
        return jäävät.first();
    return jäävät.join(u',');
}

bool AlvProsenttiListassa(const QString& lista, const QString& prosentti)
{
    const QStringList k = kohdat(lista);
    return prosentti.trimmed().isEmpty() ? k.isEmpty() : k.contains(prosentti.trimmed());
}

QString AlvProsenttilistaMuutettu(const QString& lista, const QString& vanha, const QString& uusi, bool poista)
{
    const QString korvaava = poista ? QString() : QString(uusi).remove(u' ');
    QStringList k = kohdat(lista);
    if (vanha.trimmed().isEmpty()) {
        // An empty vanha never adds to a list that already has items; such a list comes back with
        // just its blanks and empty items removed.
        if (k.isEmpty() && !korvaava.isEmpty())
            k << korvaava;
        return k.join(u',');
    }
    QStringList tulos;
    for (const QString& kohta : k) {
        if (kohta != vanha.trimmed())
            tulos << kohta;
        else if (!korvaava.isEmpty())
            tulos << korvaava;
    }
    return tulos.join(u',');
}

std::optional<QList<AlvTilinMuutos>> AlvProsenttiMuutaTileillä(const QList<QString>& tilinumerot, const QString& vanha,
                                                               const QString& uusi, bool poista,
                                                               const std::function<void(int, int)>& edistyminen)
{
    Kirjaustapahtuma tapahtuma;
    QList<AlvTilinMuutos> muutokset;
    for (int i = 0; i < tilinumerot.size(); ++i) {
        const QString& tilinro = tilinumerot[i];
        // Must come before the field reads: it is the call that takes the account number, while
        // KenttäLue, TauluEditoi and TauluTalleta name just the table.
        if (TiliOnko(tilinro, 1) == 0) {
            tapahtuma.peru();  // the accounts changed so far go back as they were
            ViestiStop(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löytynyt"));
            return std::nullopt;
        }
        const QString lista = KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString();
        if (AlvProsenttiListassa(lista, vanha)) {
            AlvTilinMuutos muutos{tilinro, KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString(),
                                  KenttäLue(TilitNro, QStringLiteral("Alv_koodi")).toInt(), lista,
                                  AlvProsenttilistaMuutettu(lista, vanha, uusi, poista)};
            const QString vastatilit = KenttäLue(TilitNro, QStringLiteral("Alv_autom_vastatilit")).toString();
            // A removal needs the old list, since the places to pair are in it. A first percentage
            // may bring a default account, and a plain replacement leaves the accounts alone.
            const std::optional<QString> uudetVastatilit =
                poista                     ? AlvVastatilitPoistonJälkeen(lista, vastatilit, vanha)
                : vanha.trimmed().isEmpty() ? vastatilitEnsimmäiselle(muutos.alvKoodi, muutos.uudet, vastatilit)
                                            : std::optional<QString>(vastatilit);
            if (!uudetVastatilit) {
                tapahtuma.peru();
                ViestiStop(QStringLiteral("Tilillä ") + tilinro + QStringLiteral(" ei ole alv-vastatiliä eikä alv-prosentille ")
                           + muutos.uudet.section(u',', 0, 0) + QStringLiteral(" ole oletusvastatiliä: anna vastatili tilin tietoihin"));
                return std::nullopt;
            }
            if (!TauluEditoi(TilitNro)) {
                tapahtuma.peru();
                break;
            }
            // The chain stops at the first failure, so the record is not saved after a field that
            // could not be stored. The counter accounts are written only when they differ.
            if (!tapahtuma.tarkista(KenttäTalleta(TilitNro, QStringLiteral("Alv_prosentit"), muutos.uudet)
                                    && (*uudetVastatilit == vastatilit
                                        || KenttäTalleta(TilitNro, QStringLiteral("Alv_autom_vastatilit"), *uudetVastatilit))
                                    && TauluTalleta(TilitNro))) {
                // Drops the edit begun by TauluEditoi before leaving the loop, so the record is
                // not left half edited.
                TaulupaikanTietue(TilitNro)->cancelUpdate();
                break;
            }
            muutokset.append(muutos);
        }
        // An empty std::function would throw if called, and the parameter is empty by default.
        if (edistyminen)
            edistyminen(i + 1, int(tilinumerot.size()));
    }
    // The loop's break exits also arrive here, so the result of vahvista decides whether the
    // caller gets the changes or nothing.
    if (!tapahtuma.vahvista())
        return std::nullopt;
    return muutokset;
}

}  // namespace zelvo
