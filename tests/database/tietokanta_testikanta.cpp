#include "tietokanta_testikanta.h"

#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

using jet::DataType;

jet::FieldDef Kenttä(const QString& nimi, DataType tyyppi, int koko = 0)
{
    jet::FieldDef f;
    f.name = nimi;
    f.type = tyyppi;
    f.size = koko;
    if (tyyppi == DataType::Long && nimi == u"Yksilöinti")
        f.attributes = jet::AutoIncrField;
    return f;
}

jet::IndexDef Indeksi(const QString& nimi, const QStringList& kentät, bool pääavain = false, bool yksilöivä = false)
{
    jet::IndexDef i;
    i.name = nimi;
    for (const QString& k : kentät)
        i.fields << jet::IndexField{k, false};
    i.primary = pääavain;
    i.unique = yksilöivä;
    return i;
}

void LuoTaulu(jet::Database& kanta, const QString& nimi, const QList<jet::FieldDef>& kentät,
              const QList<jet::IndexDef>& indeksit)
{
    jet::TableDef taulu(nimi);
    for (const jet::FieldDef& f : kentät)
        ASSERT_TRUE(taulu.appendField(f)) << nimi.toStdString() << " " << f.name.toStdString();
    for (const jet::IndexDef& i : indeksit)
        ASSERT_TRUE(taulu.appendIndex(i)) << nimi.toStdString() << " " << i.name.toStdString();
    ASSERT_TRUE(kanta.appendTableDef(taulu)) << nimi.toStdString();
}

QList<jet::FieldDef> Leimat()
{
    return {Kenttä(QStringLiteral("Luontipvm"), DataType::Date), Kenttä(QStringLiteral("Muutospvm"), DataType::Date)};
}

void LuoRakenne(jet::Database& kanta, const TestikannanAsetukset& asetukset)
{
    LuoTaulu(kanta, QStringLiteral("Parametrit"),
             QList<jet::FieldDef>{Kenttä(QStringLiteral("ParametriMemo"), DataType::Memo),
                                  Kenttä(QStringLiteral("Euro_käytössä"), DataType::Boolean),
                                  Kenttä(QStringLiteral("Mk_käytössä"), DataType::Boolean),
                                  Kenttä(QStringLiteral("Varoitustekstit_käytössä"), DataType::Boolean),
                                  Kenttä(QStringLiteral("Perustilikartta"), DataType::Integer)} +
                 Leimat(),
             {});
    LuoTaulu(kanta, QStringLiteral("Tilit"),
             QList<jet::FieldDef>{Kenttä(QStringLiteral("Yksilöinti"), DataType::Long),
                                  Kenttä(QStringLiteral("Tilinro"), DataType::Text, 10),
                                  Kenttä(QStringLiteral("Tilin_nimi"), DataType::Text, 100),
                                  Kenttä(QStringLiteral("Saldo"), DataType::Currency),
                                  Kenttä(QStringLiteral("Aktiivinen"), DataType::Boolean),
                                  Kenttä(QStringLiteral("Avattu"), DataType::Date),
                                  Kenttä(QStringLiteral("Kerroin"), DataType::Double),
                                  Kenttä(QStringLiteral("Parametrit"), DataType::Memo)} +
                 Leimat(),
             {Indeksi(QStringLiteral("Yksilöinti"), {QStringLiteral("Yksilöinti")}, false, true),
              Indeksi(QStringLiteral("Tilinro"), {QStringLiteral("Tilinro")}, true, true)});
    LuoTaulu(kanta, QStringLiteral("Tosite"),
             QList<jet::FieldDef>{Kenttä(QStringLiteral("Yksilöinti"), DataType::Long),
                                  Kenttä(QStringLiteral("Tositenumero"), DataType::Long)} +
                 Leimat(),
             {Indeksi(QStringLiteral("Yksilöinti"), {QStringLiteral("Yksilöinti")}, true, true)});
    LuoTaulu(kanta, QStringLiteral("Vienti"),
             QList<jet::FieldDef>{Kenttä(QStringLiteral("Yksilöinti"), DataType::Long),
                                  Kenttä(QStringLiteral("Tositteen_yksilöinti"), DataType::Long),
                                  Kenttä(QStringLiteral("Tilinro"), DataType::Text, 10),
                                  Kenttä(QStringLiteral("Vientiselitys"), DataType::Text, 60)} +
                 Leimat(),
             {Indeksi(QStringLiteral("Yksilöinti"), {QStringLiteral("Yksilöinti")}, false, true),
              Indeksi(QStringLiteral("Vienti"), {QStringLiteral("Tositteen_yksilöinti")}),
              Indeksi(QStringLiteral("Tilinro"), {QStringLiteral("Tilinro")}),
              Indeksi(QStringLiteral("Tili_ja_selitys"), {QStringLiteral("Tilinro"), QStringLiteral("Vientiselitys")})});
    QStringList koodiTaulut = {QStringLiteral("Tositelaji"), QStringLiteral("Kustannuspaikka"),
                               QStringLiteral("Laskentakohde"), QStringLiteral("Projekti"),
                               QStringLiteral("Työkohde"), QStringLiteral("Työlaji"),
                               QStringLiteral("Saldoreskontra"), QStringLiteral("Vertailukausi"),
                               QStringLiteral("Vertailusummat")};
    if (asetukset.aikaseuranta)
        koodiTaulut << QStringLiteral("Aikaseuranta");
    for (const QString& nimi : koodiTaulut)
        LuoTaulu(kanta, nimi,
                 QList<jet::FieldDef>{Kenttä(QStringLiteral("Yksilöinti"), DataType::Long),
                                      Kenttä(QStringLiteral("Koodi"), DataType::Text, 20)} +
                     Leimat(),
                 {Indeksi(QStringLiteral("Koodi"), {QStringLiteral("Koodi")}),
                  Indeksi(QStringLiteral("PrimaryKey"), {QStringLiteral("Yksilöinti")}, true, true)});
    // One transaction: a company of hundreds of tables is made in a moment.
    EXPECT_TRUE(kanta.beginTrans());
    for (const QString& nimi : asetukset.lisätaulut)
        LuoTaulu(kanta, nimi, {Kenttä(QStringLiteral("Nimi"), DataType::Text, 50)}, {});
    EXPECT_TRUE(kanta.commitTrans());
}

void NollaaRekisteri()
{
    TaulupaikatTyhjennä();
    TaulujenNimet.clear();
    TaulujenNimitykset.clear();
    ViimeinenTaulupaikka = 0;
    PuolipisteetKaksoispisteiksi = 0;
}

}  // namespace

TietokantaTestikanta::TietokantaTestikanta(TestikannanAsetukset asetukset)
{
    NollaaRekisteri();
    {
        auto uusi = jet::Database::create(polku());
        EXPECT_TRUE(uusi) << "create";
        LuoRakenne(*uusi, asetukset);
        uusi->close();
    }
    Tietokantatiedosto = polku();
    Tietokanta = jet::Database::open(polku());
    EXPECT_TRUE(Tietokanta) << "open";
    TietokantaAuki = -1;
    lisääRivi(QStringLiteral("Parametrit"), {{QStringLiteral("Euro_käytössä"), true}});
    TaulurekisteriAseta();
    EXPECT_TRUE(TaulutAvaa());
    PääavaimetAseta();
}

TietokantaTestikanta::~TietokantaTestikanta()
{
    NollaaRekisteri();
    Tietokanta.reset();
    TietokantaAuki = 0;
    Tietokantatiedosto.clear();
}

QString TietokantaTestikanta::polku() const
{
    return kansio_.filePath(QStringLiteral("Zelvo.mdb"));
}

void TietokantaTestikanta::lisääRivi(const QString& taulu, const QVariantMap& arvot)
{
    auto tietue = Tietokanta->openRecordset(taulu, jet::RecordsetType::Table);
    ASSERT_TRUE(tietue);
    ASSERT_TRUE(tietue->addNew());
    for (auto i = arvot.begin(); i != arvot.end(); ++i)
        ASSERT_TRUE(tietue->setValue(i.key(), i.value())) << i.key().toStdString();
    ASSERT_TRUE(tietue->update());
}

}  // namespace zelvo::test
