/*
 * Finds records in the table slots by index key and answers keyword questions about slots, tables
 * and fields. TauluHae switches a slot to the requested index, seeks, and then tries to return to
 * the earlier index without losing the found record; IndeksiTiedot uses it to bring the slots into
 * line with a query's current row. TauluHaeArvo seeks with whatever index is current, so the
 * caller must have set one. The record a seek finds stays current in the shared slot, where later
 * field reads see it.
 */
#include "database/taulut_haku.h"

#include "core/luvut_perusmuoto.h"
#include "core/tekstit.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Schema.h"

#include <QSet>
#include <QStringList>

namespace zelvo {

namespace {

// A longer key is refused as a whole, not cut to its first three parts.
constexpr int AvaimenOsiaEnintään = 3;

// The key parts of a seek: a number as it is; a text trimmed and split at ";" into trimmed parts
// (a trailing ";" adds none, an empty text is one empty part). nullopt for too many parts.
std::optional<QVariantList> AvaimenOsat(const QVariant& avain)
{
    if (OnNumero(avain))
        return QVariantList{avain};
    QString teksti = avain.toString().trimmed();
    if (teksti.isEmpty())
        return QVariantList{QString()};
    // One trailing ";" goes before the split: "2024; 15;" becomes the parts "2024" and "15", while
    // "2024;;" still has an empty second part.
    if (teksti.endsWith(u';'))
        teksti.chop(1);
    QVariantList osat;
    for (const QString& osa : teksti.split(u';'))
        osat << osa.trimmed();
    if (osat.size() > AvaimenOsiaEnintään)
        return std::nullopt;
    return osat;
}

// Puts the previous index back on the found record, when the record names a value for it.
void EdellinenIndeksiTakaisin(jet::Recordset& tietue, const QString& edellinen)
{
    // This relies on an index bearing the name of its field. For any other index, or a Null value,
    // the record is left where it is under the requested index.
    const int kenttä = tietue.fieldIndex(edellinen);
    const std::optional<QVariant> arvo = kenttä >= 0 ? tietue.value(kenttä) : std::nullopt;
    if (!arvo || !arvo->isValid() || arvo->isNull())
        return;
    const std::optional<qint64> löydetty = tietue.bookmark();
    if (!löydetty)
        return;
    const QString pyydetty = tietue.index();
    // The bookmark carries the found record across the change of index. If either step fails, the
    // requested index and the same record are put back, so the caller still stands on what it
    // found.
    if (!tietue.setIndex(edellinen) || !tietue.setBookmark(*löydetty)) {
        tietue.setIndex(pyydetty);
        tietue.setBookmark(*löydetty);
    }
}

}  // namespace

int16_t TauluHae(int16_t paikka, const QString& indeksi, const QString& vertailu, const QVariant& avain)
{
    // An empty table finds nothing by the seek itself; counting a large table first would cost
    // more than the seek.
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return -1;
    // Without a current index the requested one counts as the previous one.
    const QString edellinen = tietue->index().isEmpty() ? indeksi : tietue->index();
    // With no current index, edellinen equals the requested one and nothing is restored
    // afterwards. The next line therefore compares with the real current index, since the
    // requested one must still be set in that case.
    const bool vaihdetaan = !jet::sameName(edellinen, indeksi);
    if (!jet::sameName(tietue->index(), indeksi) && !tietue->setIndex(indeksi))
        return -1;
    const std::optional<QVariantList> osat = AvaimenOsat(avain);
    if (!osat)
        return -1;
    if (!tietue->seek(vertailu, *osat))
        return -1;  // the requested index stays current
    // There is no record to keep, so the earlier index returns without a bookmark. A miss is not
    // an error, and the engine's error is cleared.
    if (tietue->noMatch()) {
        if (vaihdetaan)
            tietue->setIndex(edellinen);
        jet::clearError();
        return -1;
    }
    if (vaihdetaan)
        EdellinenIndeksiTakaisin(*tietue, edellinen);
    jet::clearError();
    return 0;
}

// The key goes to the seek whole, as a single part: unlike in TauluHae, a text holding ";" is not
// split.
QString TauluHaeArvo(int16_t paikka, const QVariant& avain, const QString& kenttä)
{
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return QString();
    if (!tietue->seek(QStringLiteral("="), QVariantList{avain})) {
        MoottorinVirheAseta();
        return QString();
    }
    if (tietue->noMatch())
        return QString();
    return KenttäLue(paikka, kenttä).toString();
}

QVariant TaulunTieto(int16_t paikka, const QString& kysely)
{
    // The argument is turned to upper case together with the keyword, so the names compared with
    // it below are turned as well.
    const QString iso = MrkIsoksi(kysely);
    const qsizetype kaksoispiste = iso.indexOf(u':');
    const QString avainsana = kaksoispiste < 0 ? iso : iso.left(kaksoispiste);
    const QString argumentti = kaksoispiste < 0 ? QString() : iso.mid(kaksoispiste + 1);

    // Answered from the list, so the slot need not be open. Slot 3 is the fourth item, hence the
    // added one.
    if (avainsana == u"NIMITYS")
        return ListanAlkio(TaulujenNimitykset, QStringLiteral("/"), paikka + 1);
    // True is -1 and false is 0, as numbers.
    if (avainsana == u"ONKOAVATTU")
        return int(TaulunNimi(paikka).isEmpty() ? 0 : -1);
    // Searches from slot 0 on; the slot given by the caller plays no part in the answer.
    if (avainsana == u"TAULUNRO") {
        for (int16_t p = 0; p <= ViimeinenMahdollinenPaikka; ++p) {
            if (MrkIsoksi(TaulunNimi(p)) == argumentti)
                return int(p);
        }
        return -1;
    }
    // Unknown keywords are turned away before the slot is looked up, so they leave no slot error
    // behind.
    const bool tunnettu = avainsana == u"TAULUNIMI" || avainsana == u"KENTTÄLKM" ||
                          avainsana == u"KENTÄNPAIKKA" || avainsana == u"KENTTÄNIMI";
    if (!tunnettu)
        return QVariant();
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return QVariant();
    if (avainsana == u"TAULUNIMI")
        return tietue->name();
    if (avainsana == u"KENTTÄLKM")
        return tietue->fieldCount();
    // This position counts from 0, whereas KENTTÄNIMI counts from 1: the field at position 0 is
    // the one "KENTTÄNIMI:1" names.
    if (avainsana == u"KENTÄNPAIKKA") {
        for (int i = 0; i < tietue->fieldCount(); ++i) {
            if (MrkIsoksi(tietue->field(i).def.name) == argumentti)
                return i;
        }
        return -1;
    }
    const int nro = int(LukuAlusta(argumentti));
    if (nro < 1 || nro > tietue->fieldCount()) {
        IndeksiVirheAseta();
        return QVariant();
    }
    return tietue->field(nro - 1).def.name;
}

// Works from the table definitions, so the tables need neither a slot nor an open recordset. A
// listed table that the database lacks is passed over.
QString KentänTauluEtsi(const QString& taulut, const QString& kenttä)
{
    if (!Tietokanta)
        return QString();
    QString loput = taulut.toLower();
    while (!loput.isEmpty()) {
        const QString taulu = PalautaAlkuosaPalautus(loput, QStringLiteral("/"));
        const jet::TableSchema* määritys = Tietokanta->table(taulu);
        if (määritys && määritys->field(kenttä))
            return taulu;
    }
    return QString();
}

int16_t KentänTieto(const QString& tauluJaKenttä, const QString& kysely)
{
    if (kysely.toUpper() != u"TYPE")
        return 0;
    // Only the first point separates; whatever follows it belongs to the field name.
    const qsizetype piste = tauluJaKenttä.indexOf(u'.');
    const QString taulu = piste < 0 ? tauluJaKenttä : tauluJaKenttä.left(piste);
    const QString kenttä = piste < 0 ? QString() : tauluJaKenttä.mid(piste + 1);
    const jet::TableSchema* määritys = Tietokanta ? Tietokanta->table(taulu) : nullptr;
    const jet::FieldDef* f = määritys ? määritys->field(kenttä) : nullptr;
    return f ? int16_t(f->type) : int16_t(-1);
}

// "Alv%" becomes "[Alv%]", and a name already in brackets comes back unchanged, so a second call
// does no harm.
QString NimiHakasulkuihin(const QString& nimi)
{
    if (!nimi.contains(u'[') && nimi.contains(u'%'))
        return u'[' + nimi + u']';
    return nimi;
}

int16_t IndeksiTiedot(jet::Recordset& kysely)
{
    QSet<QString> käsitellyt;
    for (int i = 0; i < kysely.fieldCount(); ++i) {
        const QString taulu = kysely.field(i).sourceTable.toLower();
        // One seek per table is enough, however many of the query's fields come from it. Computed
        // fields without a source table are skipped.
        if (taulu.isEmpty() || käsitellyt.contains(taulu))
            continue;
        käsitellyt.insert(taulu);
        const QString indeksi = DblaskutusTietoja(taulu, QString(), QStringLiteral("indeksi")).toString();
        if (indeksi.isEmpty())
            continue;
        // The key can only be read when the query itself has selected a field named like the
        // index; otherwise the slot stays on its present record.
        const int avainkenttä = kysely.fieldIndex(indeksi);
        if (avainkenttä < 0)
            continue;
        const std::optional<QVariant> avain = kysely.value(avainkenttä);
        const int paikka = DblaskutusTietoja(taulu, QString(), QStringLiteral("taulunro")).toInt();
        // The result is ignored on purpose of the loop going on: a table whose record is not found
        // does not keep the others from being moved.
        if (avain && paikka >= 0)
            TauluHae(int16_t(paikka), indeksi, QStringLiteral("="), *avain);
    }
    jet::clearError();
    return 0;
}

}  // namespace zelvo
