#include "database/tietojensiirto_kopiointi.h"

#include "core/odotusruutu.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace zelvo {

namespace {

// The target table's indexes that refuse no record (every one but the unique ones), set aside
// while the table is filled and built again from its rows afterwards: sorted once instead of kept
// up row by row. The unique ones stay, so a record that they refuse is refused and counted as it
// was. Each is built again from its own SQLite text, so the catalogue that names it holds.
class IndeksitSivussa {
public:
    IndeksitSivussa(jet::Database& kohde, const QString& taulu) : kohde_(kohde)
    {
        jet::SqliteStatement haku;
        if (haku.prepare(kohde.handle(), QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1 "
                                                        "AND sql IS NOT NULL AND sql NOT LIKE 'CREATE UNIQUE %'"))
            != SQLITE_OK)
            return;
        haku.bind(1, taulu);
        while (haku.step() == SQLITE_ROW)
            indeksit_.append({haku.column(0).toString(), haku.column(1).toString()});
        haku.finalize();
        for (const auto& [nimi, luonti] : std::as_const(indeksit_))
            kunnossa_ = kunnossa_ && jet::sqliteExec(kohde.handle(), QStringLiteral("DROP INDEX \"%1\"").arg(QString(nimi).replace(u'"', QStringLiteral("\"\"")))) == SQLITE_OK;
    }
    // True when every index was set aside and stands again.
    bool rakennaUudelleen()
    {
        for (const auto& [nimi, luonti] : std::as_const(indeksit_))
            kunnossa_ = kunnossa_ && jet::sqliteExec(kohde_.handle(), luonti) == SQLITE_OK;
        return kunnossa_;
    }

private:
    jet::Database& kohde_;
    QList<std::pair<QString, QString>> indeksit_;
    bool kunnossa_ = true;
};

// Writes one source value into the target record: the autonumber field takes the record's own
// identity, which the other tables' links point to.
bool ArvoKirjoita(jet::Recordset& kirjoitus, int kenttä, const QVariant& arvo)
{
    if (kirjoitus.field(kenttä).def.autoIncrement())
        return kirjoitus.setAutoNumber(arvo.toLongLong());
    return kirjoitus.setValue(kenttä, arvo);
}

void TauluKopioiTietueittain(jet::Database& lähde, jet::Database& kohde, const QString& taulu, int paikka,
                             int taulujenLkm, Kopiointitulos& tulos)
{
    auto luku = lähde.openRecordset(taulu, jet::RecordsetType::Table);
    const QString kohdetaulu = kohde.storedTableName(taulu);
    auto kirjoitus = kohde.openRecordset(kohdetaulu, jet::RecordsetType::Table);
    if (!luku || !kirjoitus)
        return;
    luku->moveLast();
    luku->moveFirst();
    const qint64 lukumäärä = luku->recordCount();
    // Each source field's place in the target, -1 for a field the empty database lacks.
    QList<int> kohdekentät;
    for (int i = 0; i < luku->fieldCount(); ++i) {
        const QString nimi = luku->field(i).def.name;
        kohdekentät << kirjoitus->fieldIndex(nimi.toLower());
        if (kohdekentät.last() < 0 && lukumäärä > 0)
            tulos.puuttuvatKentät << taulu + u'.' + nimi;
    }
    for (qint64 n = 0; luku->hasCurrentRecord(); ++n) {
        kirjoitus->addNew();
        qint64 kirjoitetut = 0;
        for (int i = 0; i < luku->fieldCount(); ++i) {
            const auto arvo = luku->value(i);
            if (!arvo || kohdekentät[i] < 0)
                continue;
            if (ArvoKirjoita(*kirjoitus, kohdekentät[i], *arvo))
                ++kirjoitetut;
            else
                ++tulos.hylätytArvot[taulu + u'.' + luku->field(i).def.name];
        }
        OdotaRuutuNäytä(int((paikka + 1) * 90 / taulujenLkm) + (n == lukumäärä - 1 ? 5 : 0));
        if (kirjoitus->update()) {
            tulos.kentät += kirjoitetut;
        } else {
            kirjoitus->cancelUpdate();
            ++tulos.hylätytTietueet[taulu];
        }
        luku->moveNext();
    }
}

}  // namespace

Kopiointitulos TiedotKopioi(jet::Database& lähde, jet::Database& kohde)
{
    Kopiointitulos tulos;
    const QStringList taulut = lähde.tableNames();
    kohde.beginTrans();
    for (int paikka = 0; paikka < taulut.size(); ++paikka) {
        const QString& taulu = taulut[paikka];
        const jet::TableSchema* määritys = lähde.table(taulu);
        if (!määritys || määritys->fields.isEmpty())
            continue;
        if (!kohde.table(taulu)) {
            tulos.kopioimattomat += QStringLiteral(", ") + taulu;
            continue;
        }
        tulos.kopioidut += QStringLiteral(", ") + taulu;
        IndeksitSivussa indeksit(kohde, kohde.storedTableName(taulu));
        TauluKopioiTietueittain(lähde, kohde, taulu, paikka, int(taulut.size()), tulos);
        tulos.kunnossa = indeksit.rakennaUudelleen() && tulos.kunnossa;
        OdotaRuutuNäytä((paikka + 1) * 90 / 20);
    }
    if (tulos.kunnossa)
        tulos.kunnossa = kohde.commitTrans();
    else
        kohde.rollback();
    return tulos;
}

}  // namespace zelvo
