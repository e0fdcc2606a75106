#include "database/rakennetarkastus.h"

#include "core/viestit.h"
#include "database/rakenne.h"
#include "database/vieraatobjektit.h"
#include "platform/jet/Catalogue.h"
#include "platform/jet/Database.h"
#include "platform/jet/SchemaCheck.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace zelvo {

namespace {

// The tables of the company schema, as the program builds them into a new company file.
const QList<jet::TableSchema>& yrityksenTaulut()
{
    static const QList<jet::TableSchema> taulut = [] {
        QList<jet::TableSchema> rakennetut;
        QTemporaryDir kansio;
        auto kanta = jet::Database::create(kansio.filePath(QStringLiteral("malli.mdb")), jet::FinnishLocale);
        QString ominaisuudet;
        if (kanta && TietokantarakenneRakenna(*kanta, TietokantarakenneTeksti(), ominaisuudet))
            for (const QString& nimi : kanta->tableNames())
                rakennetut << *kanta->table(nimi);
        return rakennetut;
    }();
    return taulut;
}

// The schema's table that `nimi` is, or is an earlier year's copy of ("Vienti_20231231").
const jet::TableSchema* yrityksenTaulu(const QString& nimi)
{
    static const QRegularExpression vuosikopio(QStringLiteral("_\\d{8}$"));
    QString perusnimi = nimi;
    perusnimi.remove(vuosikopio);
    for (const jet::TableSchema& t : yrityksenTaulut())
        if (jet::sameName(t.name, nimi) || jet::sameName(t.name, perusnimi))
            return &t;
    return nullptr;
}

QString kentätTekstinä(const jet::IndexDef& indeksi)
{
    QStringList nimet;
    for (const jet::IndexField& f : indeksi.fields)
        nimet << f.name.toLower();
    return nimet.join(u';');
}

bool onYksilöiväIndeksi(const jet::TableSchema& taulu, const QString& kentät)
{
    for (const jet::IndexDef& i : taulu.indexes)
        if (i.isUnique() && kentätTekstinä(i) == kentät)
            return true;
    return false;
}

// A field's type as the engine declares it; with `laskuri`, whether it is the table's counter (its
// rowid) too.
QString tarkastettavaTyyppi(const jet::FieldDef& kenttä, bool laskuri)
{
    const bool rowid = laskuri && kenttä.autoIncrement() && kenttä.type == jet::DataType::Long;
    return jet::catalogue::columnDeclaration(kenttä, rowid);
}

// An earlier year's copy is made by a SELECT INTO, which keeps no counter: only the schema's own
// table is held to its counter.
QStringList taulunPoikkeamat(const jet::TableSchema& tiedostossa, const jet::TableSchema& oma)
{
    const bool laskuri = jet::sameName(tiedostossa.name, oma.name);
    QStringList poikkeamat;
    for (const jet::FieldDef& kenttä : tiedostossa.fields)
        if (const jet::FieldDef* omaKenttä = oma.field(kenttä.name);
            omaKenttä && tarkastettavaTyyppi(*omaKenttä, laskuri) != tarkastettavaTyyppi(kenttä, laskuri))
            poikkeamat << QStringLiteral("taulu %1: kentän %2 tyyppi %3 (ohjelman oma %4)")
                              .arg(tiedostossa.name, kenttä.name, tarkastettavaTyyppi(kenttä, laskuri),
                                   tarkastettavaTyyppi(*omaKenttä, laskuri));
    for (const jet::IndexDef& indeksi : tiedostossa.indexes)
        if (indeksi.isUnique() && !onYksilöiväIndeksi(oma, kentätTekstinä(indeksi)))
            poikkeamat << QStringLiteral("taulu %1: yksilöivä indeksi %2 (%3)")
                              .arg(tiedostossa.name, indeksi.name, indeksi.fieldsText());
    return poikkeamat;
}

}  // namespace

QStringList KannanRakennepoikkeamat(sqlite3* kanta) { return jet::schemaDifferences(kanta); }

QStringList YrityskannanRakennepoikkeamat(sqlite3* kanta)
{
    QStringList poikkeamat = jet::schemaDifferences(kanta);
    QList<jet::TableSchema> taulut;
    if (!jet::catalogue::load(kanta, taulut))
        return poikkeamat;
    for (const jet::TableSchema& taulu : taulut)
        if (const jet::TableSchema* oma = yrityksenTaulu(taulu.name))
            poikkeamat += taulunPoikkeamat(taulu, *oma);
    return poikkeamat;
}

QString RakennepoikkeamatTeksti(const QStringList& poikkeamat)
{
    if (poikkeamat.isEmpty())
        return QString();
    return QStringLiteral("Tietokannan rakenne poikkeaa ohjelman omasta: ") + poikkeamat.join(QStringLiteral("; "));
}

bool AvatunYrityskannanRakenneTarkasta(sqlite3* kanta, const QString& tiedosto)
{
    if (!AvatunKannanVieraatPoista(kanta, tiedosto))
        return false;
    const QString poikkeamat = RakennepoikkeamatTeksti(YrityskannanRakennepoikkeamat(kanta));
    if (poikkeamat.isEmpty())
        return true;
    ViestiStop((tiedosto.isEmpty() ? QString() : tiedosto + QStringLiteral(":\r\n")) + poikkeamat
               + QStringLiteral("\r\nTietokantaa ei oteta käyttöön."));
    return false;
}

}  // namespace zelvo
