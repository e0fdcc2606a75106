/*
 * Runs read queries on the company database and flattens their rows into comma-separated texts.
 * Every query goes through one helper that refuses when no database is open, and its null
 * recordset becomes an empty list or a result code. For periods, the kind picks a select template,
 * the field and table go into it after a check against the schema, and each row becomes one label.
 */
#include "database/kyselylistat.h"

#include "core/paivamaarat.h"
#include "core/tekstit.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <algorithm>
#include <memory>

namespace zelvo {

namespace {

std::unique_ptr<jet::Recordset> kysely(const QString& sql)
{
    if (!Tietokanta || !Tietokanta->isOpen()) {
        jet::fail(jet::ObjectClosed);
        return nullptr;
    }
    return Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset);
}

QString arvoTekstinä(jet::Recordset& rivit, int sarake)
{
    return MrkVälilyönnitPois(VarTekstiksi(KenttäArvo(rivit, sarake)));
}

// The select part of a period kind, with "KENTTÄ" for the field; empty for an unknown kind.
QString kaudenKysely(const QString& laji)
{
    if (laji == QStringLiteral("kk"))
        return QStringLiteral("Select distinct year(KENTTÄ) as [vuosi],month(KENTTÄ) as [kuukausi]");
    if (laji == QStringLiteral("vv"))
        return QStringLiteral("Select distinct year(KENTTÄ) as [vuosi]");
    if (laji == QStringLiteral("vk"))
        return QStringLiteral("Select distinct format(KENTTÄ,'yyyy vk ww') as [Viikko]");
    // The quoted Q is literal text and the bare q is the quarter number, so a date in May 2024
    // gives "2024 Q2".
    if (laji == QStringLiteral("q"))
        return QStringLiteral("Select distinct format(KENTTÄ,'yyyy \"Q\"q') as [Q]");
    if (laji == QStringLiteral("pp"))
        return QStringLiteral("Select distinct format(KENTTÄ,'dd.mm.yyyy') as [Päivämäärä]");
    return QString();
}

QString kaudenNimi(const QString& laji, jet::Recordset& rivit)
{
    if (laji != QStringLiteral("kk"))
        return arvoTekstinä(rivit, 0);
    // The range test guards the index into KuukausiNimet. Text that is no number reads as 0, and
    // the label is then only the year and a blank.
    const int kuukausi = arvoTekstinä(rivit, 1).toInt();
    return arvoTekstinä(rivit, 0) + u' ' + (kuukausi >= 1 && kuukausi <= 12 ? KuukausiNimet[kuukausi] : QString());
}

// The engine sorts the distinct day texts "dd.mm.yyyy" as texts; a list of days reads in date order.
void päivätAikajärjestykseen(QStringList& päivät)
{
    // The key turns "31.01.2024" into "20240131" and "01.02.2024" into "20240201", so January
    // comes first although the plain texts sort the other way round.
    const auto avain = [](const QString& päivä) { return päivä.mid(6) + päivä.mid(3, 2) + päivä.left(2); };
    std::stable_sort(päivät.begin(), päivät.end(),
                     [&](const QString& a, const QString& b) { return avain(a) < avain(b); });
}

// The table and the field are names of the database, never parts of SQL.
bool kenttäTaulussa(const QString& taulu, const QString& kenttä)
{
    const jet::TableSchema* määritys = Tietokanta ? Tietokanta->table(taulu) : nullptr;
    if (!määritys || !määritys->field(kenttä))
        return jet::fail(jet::ItemNotFound, taulu + u'.' + kenttä);
    return true;
}

}  // namespace

QString KausiarvotListaksi(const QString& taulu, const QString& kenttä, const QString& lajit, const QString& ehto,
                           const QString& etuliite, const QString& jälkiliite)
{
    if (!kenttäTaulussa(taulu, kenttä))
        return QString();
    QString tulos;
    for (const QString& laji : lajit.toLower().split(u',')) {
        const QString valinta = kaudenKysely(laji);
        if (valinta.isEmpty())
            continue;
        // Field "Pvm" of table "Tosite" gives "year([Pvm])" and " from [Tosite]". The condition is
        // appended as it stands, so it must be complete SQL without the word "where".
        QString sql = KorvaaKaikki(valinta, QStringLiteral("KENTTÄ"), u'[' + kenttä + u']') +
                      QStringLiteral(" from [") + taulu + u']';
        if (!ehto.isEmpty())
            sql += QStringLiteral(" where ") + ehto;
        const auto rivit = kysely(sql);
        // All kinds read the same table under the same condition, so when one has no rows the
        // others have none either, and the whole result is empty.
        if (!rivit || rivit->eof())
            return QString();
        QStringList kaudet;
        for (; !rivit->eof(); rivit->moveNext())
            kaudet << kaudenNimi(laji, *rivit);
        if (laji == QStringLiteral("pp"))
            päivätAikajärjestykseen(kaudet);
        for (const QString& kausi : kaudet)
            tulos += u',' + etuliite + kausi + jälkiliite;
    }
    // Items are collected with a comma in front, as ",a,b"; dropping the first character gives
    // "a,b", and an empty result stays empty.
    return tulos.mid(1);
}

QString KyselyRivitListaksi(const QString& sql, const QString& kentät, const QString& etuliite)
{
    const QString alku = MrkVälilyönnitPois(etuliite);
    const auto rivit = kysely(sql);
    if (!rivit)
        return QString();
    const QStringList sarakkeet = kentät.split(u',');
    QString tulos;
    for (; !rivit->eof(); rivit->moveNext()) {
        QString arvot;
        for (const QString& sarake : sarakkeet) {
            const int nro = rivit->fieldIndex(MrkVälilyönnitPois(sarake));
            // A column the query does not return adds only a blank, so the row still gives its
            // item.
            arvot += u' ' + (nro >= 0 ? arvoTekstinä(*rivit, nro) : QString());
        }
        tulos += MrkVälilyönnitPois(alku + u' ' + arvot) + u',';
    }
    return tulos;
}

void KentätKopioi(jet::Recordset& lähde, jet::Recordset& kohde, const QString& poikkeukset)
{
    // The outer slashes make the search match whole names: "Versio" becomes "/versio/", which does
    // not hide a field "Versionro".
    const QString ohitettavat = u'/' + poikkeukset.toLower() + u'/';
    for (int i = 0; i < lähde.fieldCount(); ++i) {
        const QString nimi = lähde.field(i).def.name.toLower();
        if (kohde.fieldIndex(nimi) < 0 || ohitettavat.contains(u'/' + nimi + u'/'))
            continue;
        // Only field values are set here; opening the target for an add or edit and saving it are
        // left to the caller.
        if (const auto arvo = lähde.value(i))
            kohde.setValue(nimi, *arvo);
    }
    jet::clearError();
}

int16_t SqlTulosTarkista(const QString& sql)
{
    const auto rivit = kysely(sql);
    // The return code alone carries the outcome, so an engine error from a refused query does not
    // linger for a later routine to report.
    jet::clearError();
    if (!rivit)
        return -1;
    return rivit->eof() ? -2 : 0;
}

}  // namespace zelvo
