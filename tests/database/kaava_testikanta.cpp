/*
 * Creates a database file with two empty tables and puts it in the globals that the program's own
 * code reads: Tietokantatiedosto, Tietokanta, TietokantaAuki and Taulupaikat. The destructor
 * undoes this, so only one instance may live at a time. Adding and counting rows use recordsets of
 * their own, separate from those in the slots.
 */
#include "kaava_testikanta.h"

#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

jet::FieldDef kenttä(const QString& nimi, jet::DataType tyyppi, int koko = 0)
{
    jet::FieldDef k;
    k.name = nimi;
    k.type = tyyppi;
    k.size = koko;
    return k;
}

// A function returning void because ASSERT_TRUE cannot stand in a constructor. A failure leaves
// only this function, and the constructor goes on.
void taulu(jet::Database& kanta, const QString& nimi, const QList<jet::FieldDef>& kentät)
{
    jet::TableDef määritys(nimi);
    for (const jet::FieldDef& k : kentät)
        määritys.appendField(k);
    ASSERT_TRUE(kanta.appendTableDef(määritys)) << jet::lastError().description.toStdString();
}

}  // namespace

Testikanta::Testikanta()
{
    Tietokantatiedosto = kansio_.filePath(QStringLiteral("Zelvo.mdb"));
    Tietokanta = jet::Database::create(Tietokantatiedosto);
    using jet::DataType;
    taulu(*Tietokanta, QStringLiteral("Tilit"),
          {kenttä(QStringLiteral("Tilinro"), DataType::Text, 10), kenttä(QStringLiteral("Tilin_nimi"), DataType::Text, 40),
           kenttä(QStringLiteral("Saldo"), DataType::Currency), kenttä(QStringLiteral("Parametrit"), DataType::Memo),
           kenttä(QStringLiteral("Kerroin"), DataType::Double)});
    taulu(*Tietokanta, QStringLiteral("Vienti"),
          {kenttä(QStringLiteral("Tilinro"), DataType::Text, 10), kenttä(QStringLiteral("Pvm"), DataType::Date),
           kenttä(QStringLiteral("Vienti_euro"), DataType::Currency),
           kenttä(QStringLiteral("Kustannuspaikka"), DataType::Text, 10),
           kenttä(QStringLiteral("Selite"), DataType::Text, 40)});
    TietokantaAuki = -1;
    Taulupaikat[TilitPaikka].aseta(Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table));
    Taulupaikat[VientiPaikka].aseta(Tietokanta->openRecordset(QStringLiteral("Vienti"), jet::RecordsetType::Table));
}

Testikanta::~Testikanta()
{
    // The slots hold recordsets of the database, so they are emptied before it is closed. The
    // temporary folder, a member, is removed after this body, when the file is no longer open.
    TaulupaikatTyhjennä();
    Tietokanta.reset();
    TietokantaAuki = 0;
}

void Testikanta::lisää(const QString& taulu, const QVariantMap& arvot)
{
    auto tietue = Tietokanta->openRecordset(taulu, jet::RecordsetType::Table);
    ASSERT_TRUE(tietue && tietue->addNew());
    // A field the table lacks, or a value it refuses, ends the call before update, so no partial
    // row is stored.
    for (auto i = arvot.begin(); i != arvot.end(); ++i)
        ASSERT_TRUE(tietue->setValue(i.key(), i.value())) << i.key().toStdString();
    ASSERT_TRUE(tietue->update()) << jet::lastError().description.toStdString();
}

qint64 Testikanta::rivejä(const QString& taulu)
{
    auto rivit = Tietokanta->openRecordset(QStringLiteral("select count(*) from ") + taulu, jet::RecordsetType::Dynaset);
    // -1 means that the count could not be read, which keeps a failed query apart from an empty
    // table.
    return rivit && !rivit->eof() ? rivit->value(0)->toLongLong() : -1;
}

}  // namespace zelvo::test
