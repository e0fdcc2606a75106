/*
 * Changes the records behind a query result, either through the result itself or, when it is not
 * updatable, through the source table of the column. The typed text is first turned into a value
 * by syötteenä, then the writing runs as a callback inside yhdessäTapahtumassa, which gives back
 * an error text, empty on success. The writing functions do not repeat the checks: a caller asks
 * SqlSarakeEiMuutettavissa, SqlRivitEiPoistettavissa or SqlEurotäyttöEiMahdollinen first, and
 * writes only when the answer is empty. Counts are set back to zero on an error, because the
 * transaction leaves nothing saved.
 */
#include "browse/sqlmuutokset.h"

#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/raha.h"
#include "core/tekstit_korvaus.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <functional>
#include <optional>

namespace zelvo {

namespace {

const QString RiviVaihto = QStringLiteral("\r\n");

// Two column numbers of the same result, valid only for the recordset they were looked up in.
struct Europari {
    int mk = -1;
    int euro = -1;
    QString nimet;  // the pair's line of the message
};

// A missing name is an ordinary answer here, given as a negative number, so the error it leaves is
// cleared and cannot show up as the reason of a later failure.
int kenttäNimellä(const jet::Recordset& tulos, const QString& nimi)
{
    const int nro = tulos.fieldIndex(nimi);
    jet::clearError();
    return nro;
}

// The result's pairs of a mark amount and its euro twin, in field order.
QList<Europari> europarit(const jet::Recordset& tulos)
{
    QList<Europari> parit;
    for (int k = 0; k < tulos.fieldCount(); ++k) {
        if (tulos.field(k).def.type != jet::DataType::Currency)
            continue;
        const QString mk = tulos.field(k).def.name.toLower();
        // A euro column is skipped as a starting point, or it would be taken for a mark amount and
        // looked up with a second "_euro" at its end.
        if (mk.contains(QStringLiteral("euro")))
            continue;
        // "Summa_mk" tries "summa_euro" and then "summa__euro"; "summamk" tries "summaeuro" and
        // then "summa_euro"; "Saldo" tries just "saldo_euro". The first name found in the result
        // makes the pair, and a column with no twin is left out.
        QStringList ehdokkaat;
        if (mk.contains(QStringLiteral("mk")))
            ehdokkaat << KorvaaKaikki(mk, QStringLiteral("mk"), QStringLiteral("euro"))
                      << KorvaaKaikki(mk, QStringLiteral("mk"), QStringLiteral("_euro"));
        else
            ehdokkaat << mk + QStringLiteral("_euro");
        for (const QString& euro : ehdokkaat) {
            const int nro = kenttäNimellä(tulos, euro);
            if (nro >= 0) {
                parit << Europari{k, nro, mk + QStringLiteral(" => ") + euro};
                break;
            }
        }
    }
    return parit;
}

// A typed text as the value of the field: numbers read as the grids show them (decimal comma,
// blanks between thousands), dates as d.m.yyyy, an empty number or date as Null. A text that is
// not such a value goes as it is, so that the engine refuses it.
QVariant syötteenä(const jet::FieldDef& kenttä, const QString& teksti)
{
    const QString arvo = teksti.trimmed();
    switch (kenttä.type) {
    case jet::DataType::Byte:
    case jet::DataType::Integer:
    case jet::DataType::Long:
    case jet::DataType::Currency:
    case jet::DataType::Single:
    case jet::DataType::Double: {
        if (arvo.isEmpty())
            return QVariant();
        QString luku = arvo;
        // "1 234,50" loses its blank, ordinary or non-breaking, and becomes 1234.5. The thousands
        // separators go before the decimal sign is turned into a point; in the other order a point
        // used as a separator would be mixed up with the decimal point.
        luku.remove(u' ').remove(QChar(0xA0));
        for (QChar erotin : TuhatErotin)
            luku.remove(erotin);
        luku.replace(DesimaaliErotin, QStringLiteral("."));
        bool kelpaa = false;
        const double määrä = luku.toDouble(&kelpaa);
        return kelpaa ? QVariant(määrä) : QVariant(teksti);
    }
    case jet::DataType::Date: {
        if (arvo.isEmpty())
            return QVariant();
        int16_t koodi = 0;
        const QDate pvm = PvmTekstistä(arvo, &koodi);
        // Both tests must pass: a zero code from the parser and a real calendar date.
        return koodi == 0 && pvm.isValid() ? QVariant(pvm) : QVariant(teksti);
    }
    default:
        return teksti;
    }
}

// Runs the change of every row in one transaction; the change returns false when a row failed.
QString yhdessäTapahtumassa(jet::Database& kanta, jet::Recordset& tulos, const std::function<bool()>& muutos)
{
    // The transaction is opened before the callback is called, so every write the callback makes
    // belongs to it. When it cannot be opened, the callback is not run at all.
    Kirjaustapahtuma tapahtuma(kanta);
    if (!tapahtuma.kunnossa())
        return jet::lastError().description;
    // The callback's result goes through tarkista, and the commit is tried only after that passes.
    // A failed commit is handled like a failed row.
    if (tapahtuma.tarkista(muutos()) && tapahtuma.vahvista())
        return QString();
    // The text is taken before cancelUpdate is called, so that call cannot replace it.
    QString virhe = jet::lastError().description;
    // Callers read an empty text as success, so a failure without a description still has to get
    // one.
    if (virhe.isEmpty())
        virhe = QStringLiteral("Tietuetta ei voitu tallentaa");
    // A failure between edit or addNew and update leaves the record open for editing; it is closed
    // here so that the result can be used again.
    if (tulos.editMode() != jet::EditMode::None)
        tulos.cancelUpdate();
    return virhe;
}

// A column of a result that is not one table's rows, written into its own table: the record is
// sought by a unique index of that table whose fields are all columns of the result from it.
struct Sarakkeenlähde {
    QString taulu;
    QString kenttä;
    QString indeksi;
    QList<int> avaimet;  // the result's columns of the index's fields, in the index's order
};

constexpr int AvainosiaEnintään = 3;  // a seek takes up to three key parts

// Columns are matched by the table and field they come from, not by the name they show, so a key
// column renamed in the query is still found. The first match is taken, -1 means none.
int lähteenSarake(const jet::Recordset& tulos, const QString& taulu, const QString& kenttä)
{
    for (int c = 0; c < tulos.fieldCount(); ++c)
        if (jet::sameName(tulos.field(c).sourceTable, taulu) && jet::sameName(tulos.field(c).sourceField, kenttä))
            return c;
    return -1;
}

std::optional<Sarakkeenlähde> sarakkeenLähde(jet::Database& kanta, const jet::Recordset& tulos, int kenttä)
{
    const jet::RecordsetField& f = tulos.field(kenttä);
    // A column without a source table or field, such as a computed one, has no record to write
    // into.
    if (f.sourceTable.isEmpty() || f.sourceField.isEmpty())
        return std::nullopt;
    const std::optional<jet::TableDef> taulu = kanta.tableDef(f.sourceTable);
    jet::clearError();
    if (!taulu)
        return std::nullopt;
    QList<jet::IndexDef> indeksit = taulu->indexes();
    // The primary key is tried first; the other indexes keep their order after it.
    std::stable_partition(indeksit.begin(), indeksit.end(), [](const jet::IndexDef& i) { return i.primary; });
    for (const jet::IndexDef& indeksi : indeksit) {
        // The test for an empty field list matters: such an index would pass the size comparison
        // below with an empty key.
        if (!indeksi.isUnique() || indeksi.fields.isEmpty() || indeksi.fields.size() > AvainosiaEnintään)
            continue;
        QList<int> avaimet;
        for (const jet::IndexField& osa : indeksi.fields) {
            const int sarake = lähteenSarake(tulos, f.sourceTable, osa.name);
            if (sarake < 0)
                break;
            avaimet << sarake;
        }
        // The inner loop stops at the first key field the result lacks, so the list is then
        // shorter than the index. With an index on two fields and only the first in the result, 1
        // is compared with 2 and the next index is tried.
        if (avaimet.size() == indeksi.fields.size())
            return Sarakkeenlähde{f.sourceTable, f.sourceField, indeksi.name, avaimet};
    }
    return std::nullopt;
}

// The key of the current row's record in the column's table.
QVariantList rivinAvain(jet::Recordset& tulos, const Sarakkeenlähde& lähde)
{
    QVariantList avain;
    // The parts follow the index's field order, as seek needs them. A value that cannot be read
    // goes in as Null.
    for (int sarake : lähde.avaimet)
        avain << tulos.value(sarake).value_or(QVariant());
    return avain;
}

// Writes the value into the records of the keys; false at the first that cannot be found or saved.
bool lähteeseenKirjoita(jet::Database& kanta, const Sarakkeenlähde& lähde, const QList<QVariantList>& avaimet,
                        const QVariant& syöte, const SqlEdistyminen& edistyminen)
{
    // The table is opened directly, since seek works on a table's index, and the index has to be
    // chosen before the first seek.
    std::unique_ptr<jet::Recordset> taulu = kanta.openRecordset(lähde.taulu, jet::RecordsetType::Table);
    if (!taulu || !taulu->setIndex(lähde.indeksi))
        return false;
    qint64 tehty = 0;
    // A key may come several times: when three rows of a joined result share one account, its
    // record is written three times with the same value, and the progress count rises by three.
    for (const QVariantList& avain : avaimet) {
        if (!taulu->seek(QStringLiteral("="), avain) || taulu->noMatch())
            return false;
        if (!taulu->edit() || !KenttäAseta(*taulu, lähde.kenttä, syöte) || !taulu->update())
            return false;
        if (edistyminen)
            edistyminen(++tehty);
    }
    return true;
}

// The check and both writing functions share this text, so the refusal reads the same wherever it
// arises.
QString eiMuutettavissa(const QString& nimi)
{
    return QStringLiteral("Sarake '") + nimi
           + QStringLiteral("' ei ole muutettavissa (sarake on laskettu, tai kyselyn tulos ei ole yhden taulun tietueita "
                            "eikä siinä ole sarakkeen taulun avainkenttiä)");
}

}  // namespace

// The source names decide, so giving the column another name in the query does not get around the
// protection. In Tilit the field's type is enough, whatever the field is called.
bool SqlRahakenttäSuojattu(const jet::RecordsetField& kenttä)
{
    if (jet::sameName(kenttä.sourceTable, QStringLiteral("Vienti")))
        return jet::sameName(kenttä.sourceField, QStringLiteral("Vienti_mk"))
               || jet::sameName(kenttä.sourceField, QStringLiteral("Vienti_euro"));
    return jet::sameName(kenttä.sourceTable, QStringLiteral("Tilit")) && kenttä.def.type == jet::DataType::Currency;
}

bool SqlTilinumeroSuojattu(const jet::RecordsetField& kenttä)
{
    return (jet::sameName(kenttä.sourceTable, QStringLiteral("Vienti")) || jet::sameName(kenttä.sourceTable, QStringLiteral("Tilit")))
           && jet::sameName(kenttä.sourceField, QStringLiteral("Tilinro"));
}

QString SqlSarakeEiMuutettavissa(jet::Database& kanta, const jet::Recordset& tulos, int kenttä)
{
    // The range is tested first, as the column number is used to fetch the field right after.
    if (kenttä < 0 || kenttä >= tulos.fieldCount())
        return QStringLiteral("Sarakkeella ei ole tietokenttää");
    const jet::RecordsetField& f = tulos.field(kenttä);
    if (SqlRahakenttäSuojattu(f))
        return QStringLiteral("Kirjanpidon rahakenttää '") + f.def.name
               + QStringLiteral("' ei voi muuttaa suoraan, koska se rikkoisi tilien saldot");
    if (SqlTilinumeroSuojattu(f))
        return QStringLiteral("Kirjanpidon tilinumeroa '") + f.def.name
               + QStringLiteral("' ei voi muuttaa suoraan, koska se rikkoisi tilien saldot");
    // An updatable result needs the column to be a stored field of its table; any other result
    // needs a unique index whose fields are all among its columns.
    if (tulos.updatable() ? f.baseField < 0 : !sarakkeenLähde(kanta, tulos, kenttä))
        return eiMuutettavissa(f.def.name);
    return QString();
}

SqlMuutos SqlArvoSarakkeeseen(jet::Database& kanta, jet::Recordset& tulos, int kenttä, const QString& arvo,
                              const SqlEdistyminen& edistyminen)
{
    SqlMuutos muutos;
    const QString nimi = tulos.field(kenttä).def.name;
    // The text is converted once, before the transaction, and the same value goes into each row.
    const QVariant syöte = syötteenä(tulos.field(kenttä).def, arvo);
    if (tulos.updatable()) {
        muutos.virhe = yhdessäTapahtumassa(kanta, tulos, [&] {
            // An empty result does not enter the loop and counts as success with zero records.
            for (bool on = tulos.moveFirst(); on && tulos.hasCurrentRecord(); on = tulos.moveNext()) {
                if (!tulos.edit() || !KenttäAseta(tulos, nimi, syöte) || !tulos.update())
                    return false;
                ++muutos.tietueita;
                if (edistyminen)
                    edistyminen(muutos.tietueita);
            }
            return true;
        });
    } else if (const std::optional<Sarakkeenlähde> lähde = sarakkeenLähde(kanta, tulos, kenttä)) {
        // The keys are read first: the writes may change which rows the query gives.
        QList<QVariantList> avaimet;
        for (bool on = tulos.moveFirst(); on && tulos.hasCurrentRecord(); on = tulos.moveNext())
            avaimet << rivinAvain(tulos, *lähde);
        muutos.virhe = yhdessäTapahtumassa(kanta, tulos, [&] { return lähteeseenKirjoita(kanta, *lähde, avaimet, syöte, edistyminen); });
        // This counts rows of the result, not distinct records; a record met in two rows counts
        // twice.
        muutos.tietueita = avaimet.size();
    } else {
        muutos.virhe = eiMuutettavissa(nimi);
    }
    // The first branch has been counting while it wrote and the second counts its keys even after
    // a failure, so both are corrected here.
    if (!muutos.virhe.isEmpty())
        muutos.tietueita = 0;
    return muutos;
}

SqlMuutos SqlArvoRiville(jet::Database& kanta, jet::Recordset& tulos, qint64 kirjanmerkki, int kenttä, const QString& arvo)
{
    SqlMuutos muutos;
    const QString nimi = tulos.field(kenttä).def.name;
    const QVariant syöte = syötteenä(tulos.field(kenttä).def, arvo);
    if (tulos.updatable()) {
        muutos.virhe = yhdessäTapahtumassa(kanta, tulos, [&] {
            return tulos.setBookmark(kirjanmerkki) && tulos.edit() && KenttäAseta(tulos, nimi, syöte) && tulos.update();
        });
    } else if (const std::optional<Sarakkeenlähde> lähde = sarakkeenLähde(kanta, tulos, kenttä)) {
        muutos.virhe = yhdessäTapahtumassa(kanta, tulos, [&] {
            // The order matters: the key is read from the current row, so the bookmark has to be
            // set before rivinAvain is called. The list holds one key, and no progress is
            // reported.
            return tulos.setBookmark(kirjanmerkki) && lähteeseenKirjoita(kanta, *lähde, {rivinAvain(tulos, *lähde)}, syöte, {});
        });
    } else {
        muutos.virhe = eiMuutettavissa(nimi);
    }
    muutos.tietueita = muutos.virhe.isEmpty() ? 1 : 0;
    return muutos;
}

// The new record goes through the result itself; there is no second route by sarakkeenLähde as
// there is for changing a value. Only the given field is set here.
SqlMuutos SqlRiviLisää(jet::Database& kanta, jet::Recordset& tulos, int kenttä, const QString& arvo)
{
    SqlMuutos muutos;
    const QString nimi = tulos.field(kenttä).def.name;
    const QVariant syöte = syötteenä(tulos.field(kenttä).def, arvo);
    muutos.virhe = yhdessäTapahtumassa(kanta, tulos, [&] {
        if (!tulos.addNew() || !KenttäAseta(tulos, nimi, syöte) || !tulos.update())
            return false;
        muutos.tietueita = 1;
        return true;
    });
    // The count was set before the commit, which may still fail.
    if (!muutos.virhe.isEmpty())
        muutos.tietueita = 0;
    return muutos;
}

QString SqlTuloksenTaulu(const jet::Recordset& tulos)
{
    if (!tulos.updatable())
        return QString();
    // Computed columns have a negative baseField and are passed over; the first stored field names
    // the table.
    for (int k = 0; k < tulos.fieldCount(); ++k)
        if (tulos.field(k).baseField >= 0)
            return tulos.field(k).sourceTable;
    return QString();
}

QString SqlRivitEiPoistettavissa(const jet::Recordset& tulos)
{
    const QString taulu = SqlTuloksenTaulu(tulos);
    if (taulu.isEmpty())
        return QStringLiteral("Kyselyn tuloksen tietueita ei voi poistaa (kysely ei ole yhden taulun tietueita)");
    if (jet::sameName(taulu, QStringLiteral("Vienti")) || jet::sameName(taulu, QStringLiteral("Tilit")))
        return QStringLiteral("Taulun '") + taulu + QStringLiteral("' tietueita ei voi poistaa suoraan, koska se rikkoisi tilien saldot");
    return QString();
}

// The records go one by one in the order of the list, each made current by its bookmark first. An
// empty list succeeds with a count of zero.
SqlMuutos SqlRivitPoista(jet::Database& kanta, jet::Recordset& tulos, const QList<qint64>& kirjanmerkit)
{
    SqlMuutos muutos;
    muutos.virhe = yhdessäTapahtumassa(kanta, tulos, [&] {
        for (qint64 kirjanmerkki : kirjanmerkit) {
            if (!tulos.setBookmark(kirjanmerkki) || !tulos.deleteRecord())
                return false;
            ++muutos.tietueita;
        }
        return true;
    });
    if (!muutos.virhe.isEmpty())
        muutos.tietueita = 0;
    return muutos;
}

// A result without any pair gives an empty answer too; the fill then changes nothing and
// SqlEurotäytönViesti says that there was nothing to update.
QString SqlEurotäyttöEiMahdollinen(const jet::Recordset& tulos)
{
    for (const Europari& pari : europarit(tulos))
        if (!tulos.updatable() || tulos.field(pari.euro).baseField < 0)
            return QStringLiteral("Kyselyn tulosta ei voi päivittää: eurokenttiä ei voi täyttää");
    return QString();
}

SqlEurotäyttö SqlMkSummatEuroiksi(jet::Database& kanta, jet::Recordset& tulos)
{
    SqlEurotäyttö täyttö;
    const QList<Europari> parit = europarit(tulos);
    täyttö.virhe = yhdessäTapahtumassa(kanta, tulos, [&] {
        // The whole result is walked once for each pair. If the first of two pairs has three empty
        // euro amounts and the second has none, the outcome is summat 3, parit 1 and one line in
        // parilista.
        for (const Europari& pari : parit) {
            bool täytetty = false;
            for (bool on = tulos.moveFirst(); on && tulos.hasCurrentRecord(); on = tulos.moveNext()) {
                const QVariant euro = tulos.value(pari.euro).value_or(QVariant());
                const QVariant mk = tulos.value(pari.mk).value_or(QVariant());
                // Only Null counts as empty: a euro amount of zero is kept, and so is any amount
                // already there, so running the fill again does not change what the first run
                // wrote.
                if (!euro.isNull() || mk.isNull())
                    continue;
                const double määrä = MarkatEuroiksi(KenttäArvo(mk).toDouble(), EuroKurssi);
                if (!tulos.edit() || !tulos.setValue(pari.euro, määrä) || !tulos.update())
                    return false;
                ++täyttö.summat;
                // A pair is counted and listed at its first filled row, so a pair with nothing to
                // fill does not appear in the message.
                if (!täytetty) {
                    täytetty = true;
                    ++täyttö.parit;
                    täyttö.parilista += pari.nimet + RiviVaihto;
                }
            }
        }
        return true;
    });
    // The new value is built before it is assigned, so the error text survives while the counts
    // and the list are emptied.
    if (!täyttö.virhe.isEmpty())
        täyttö = SqlEurotäyttö{0, 0, QString(), täyttö.virhe};
    return täyttö;
}

QString SqlEurotäytönViesti(const SqlEurotäyttö& täyttö)
{
    // The error is looked at first, because a failed fill also has a zero summat and would
    // otherwise be reported as having nothing to do.
    if (!täyttö.virhe.isEmpty())
        return QStringLiteral("Eurokenttien täyttö keskeytyi, tiedot ovat ennallaan: ") + täyttö.virhe;
    if (täyttö.summat == 0)
        return QStringLiteral("Ei ollut yhtään tyhjää eurokenttää (NULL), joka olisi pitänyt päivittää");
    return QStringLiteral("Päivitettiin %1 kenttää, yhteensä %2 summaa eurokenttiin (mk-summat jäävät ennalleen).")
               .arg(täyttö.parit)
               .arg(täyttö.summat)
           + RiviVaihto + QStringLiteral("Päivitettyjä kenttiä löytyi seuraavasti:") + RiviVaihto + täyttö.parilista;
}

}  // namespace zelvo
