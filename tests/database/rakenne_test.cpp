// The schema text and the building of a new database from it.

#include "database/rakenne.h"
#include "platform/jet/Database.h"
#include "yritystietokanta_testikanta.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Builds a new database in a file of its own and looks at what the schema text made of it: tables,
// fields, indexes, and the property lines that come back through the third argument.
TEST(Tietokantarakenne, RakennetaanKoodikentatJaOminaisuusrivit)
{
    test::Yritystietokanta kanta;
    auto tietokanta = jet::Database::create(kanta.polku(QStringLiteral("Uusi.mdb")));
    QString ominaisuudet;
    QList<int> edistyminen;
    // The callback gets the amount done and the total, and the percentages fit 13 tables: 1/13 is
    // 7.7, so 8; 2/13 is 15.4, so 15; the last is 100.
    ASSERT_TRUE(TietokantarakenneRakenna(*tietokanta, TietokantarakenneTeksti(), ominaisuudet,
                                         [&](int valmiit, int kaikki) { edistyminen << int(std::nearbyint(100.0 * valmiit / kaikki)); }));
    EXPECT_EQ(edistyminen, (QList<int>{8, 15, 23, 31, 38, 46, 54, 62, 69, 77, 85, 92, 100}));
    // A line holds table, field, property and value; the choices inside the value are split by
    // semicolons.
    EXPECT_EQ(ominaisuudet,
              QStringLiteral("Tilit,Tyyppi,Valinnat,Tili;Katenimitys;Otsikkotaso1;Otsikkotaso2;Otsikkotaso3\r\n"
                             "Tilit,Tase_erittely,Valinnat,Ei;Saldo;Saldo ja viennit;Alkusaldo ja viennit\r\n"
                             "Tilit,Saldoreskontratili,Valinnat,Ei;Osto;Myynti\r\n"
                             "Vienti,Saldoreskontratila,Valinnat,Ei;Avoin tapahtuma;Loppuun suoritettu\r\n"));
    EXPECT_EQ(tietokanta->tableNames().size(), 13);
    const jet::TableSchema* tositelaji = tietokanta->table(QStringLiteral("Tositelaji"));
    EXPECT_FALSE(tositelaji->field(QStringLiteral("Tositelaji"))->allowZeroLength);
    EXPECT_TRUE(tositelaji->field(QStringLiteral("Tositelajin_nimi"))->allowZeroLength);
    EXPECT_EQ(tositelaji->fields.last().name, QStringLiteral("Muutospvm"));
    const jet::TableSchema* tilit = tietokanta->table(QStringLiteral("Tilit"));
    EXPECT_TRUE(tilit->field(QStringLiteral("Tilinro"))->allowZeroLength);
    const int järjestys = tilit->indexIndex(QStringLiteral("Tilinrolajittelu"));
    // The position is used as a subscript below, so a missing index must stop the test here.
    ASSERT_GE(järjestys, 0);
    EXPECT_FALSE(tilit->indexes[järjestys].isUnique());
    // Tilinro as the second field orders rows that share the same Tilinrolajittelu. Neither index
    // is unique, so equal values are accepted.
    EXPECT_EQ(tilit->indexes[järjestys].fieldsText(), QStringLiteral("+Tilinrolajittelu;+Tilinro"));
    EXPECT_FALSE(tilit->indexes[tilit->indexIndex(QStringLiteral("Tilinro"))].isUnique());
    EXPECT_EQ(tietokanta->table(QStringLiteral("Vertailukausi"))->field(QStringLiteral("Kausinimi"))->effectiveSize(), 10);
}

}  // namespace
}  // namespace zelvo
