// The ledger analysis browse of an account: the popup command, the hand-over to the analysis
// browse with its keys, and the query's columns by the company's switches.

#include "Tilikanta.h"

#include "accounts/paakirjaselaus.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "forms/ikkunaavaajat.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/rajausehto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;

// Looks up one key in the section Analyysiselaus of a captured parameter text. The text is copied
// into a local first, so the recorded argument stays as it was and several keys can be read from
// it in turn.
QString Avain(const QString& parametrit, const QString& avain)
{
    QString arvo;
    QString teksti = parametrit;
    ParametriKäsittele(QStringLiteral("Analyysiselaus"), avain, arvo, teksti, QStringLiteral("{Arvo}"));
    return arvo;
}

// The two openers are replaced by recorders, so a test sees what the command hands over and no
// window opens. The recorders write to members of the fixture, which is why TearDown has to take
// them out again.
class PääkirjaselausTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One call adds one entry holding its whole argument list: avaukset[0][0] is the first
        // argument of the first call, avaukset[1][0] that of the second.
        IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAvaa"),
                                [this](const QStringList& a) { avaukset << a; });
        IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"),
                                [this](const QStringList& a) { automaatit << a; });
    }
    void TearDown() override
    {
        // The registered functions hold a pointer to this fixture. They are replaced before its
        // members are destroyed, or a later call by name would write to a dead list.
        IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAvaa"), nullptr);
        IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"), nullptr);
    }
    Tilikanta kanta;
    QList<QStringList> avaukset;
    QList<QStringList> automaatit;
};

TEST_F(PääkirjaselausTest, CommandOpensTheBrowseForTheAccountAndOthersAreLeftAlone)
{
    // The blank after the number is deliberate: the condition checked below must hold "=1910"
    // without it. The command answers -1 when it has taken the text and 0 when it leaves it to
    // others.
    EXPECT_EQ(PääkirjaselausTilistä(QStringLiteral("Pääkirjaselaus tilistä 1910 ")), -1);
    ASSERT_EQ(avaukset.size(), 1);
    EXPECT_EQ(avaukset[0][0], PääkirjanAnalyysiSql());
    EXPECT_EQ(Avain(avaukset[0][1], QStringLiteral("Nimitys")), QStringLiteral("Pääkirjan_analyysiselaus"));
    ASSERT_EQ(automaatit.size(), 1);
    // The selection is the field name, a tab and then the condition, here "=1910". The equals sign
    // is what keeps 19101 and 11910 out.
    EXPECT_EQ(Avain(automaatit[0][0], QStringLiteral("Rajausarvot")), QStringLiteral("Tilit.tilinro\t=1910"));

    // The counts run on from the first command: a second opening is recorded, while the selections
    // stay at one.
    EXPECT_EQ(PääkirjaselausTilistä(QStringLiteral("Pääkirjaselaus tilistä")), -1);
    EXPECT_EQ(avaukset.size(), 2);
    EXPECT_EQ(automaatit.size(), 1);  // all accounts: no selection

    // Neither text is taken: one names another command, the other differs just by its small first
    // letter, so the comparison heeds case. The openings stay at two.
    EXPECT_EQ(PääkirjaselausTilistä(QStringLiteral("Pääkirjatulostus tilistä 1910")), 0);
    EXPECT_EQ(PääkirjaselausTilistä(QStringLiteral("pääkirjaselaus tilistä 1910")), 0);
    EXPECT_EQ(avaukset.size(), 2);

    // The dispatcher's popup reaches it by name.
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("PääkirjaselausTilistä"), {QStringLiteral("Pääkirjaselaus tilistä 3000")}));
    EXPECT_EQ(Avain(automaatit.last()[0], QStringLiteral("Rajausarvot")), QStringLiteral("Tilit.tilinro\t=3000"));
}

// 1910 has 100,00 and -30,00 (70,00 in two rows); 19101 has 200,00 and 11910 325,00, whose numbers
// hold 1910 too: all three together would be 595,00.
TEST(PääkirjaselausTilille, TheSelectionTakesThatAccountOnly)
{
    // Three vouchers that each balance to zero: 100 - 100, 30 - 30 and 200 + 325 - 525.
    test::Tilikanta kanta(test::Tilikanta::Asetukset{false, false, [](test::Yritysaineisto& y) {
        const QDate pvm(2011, 3, 1);
        y.lisääTosite(QString(), 1, pvm, QStringLiteral("Myynti"), {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
        y.lisääTosite(QString(), 2, pvm, QStringLiteral("Kulu"), {{QStringLiteral("6800"), 30}, {QStringLiteral("1910"), -30}});
        y.lisääTosite(QString(), 3, pvm, QStringLiteral("Siirto"),
                      {{QStringLiteral("19101"), 200}, {QStringLiteral("11910"), 325}, {QStringLiteral("3000"), -525}});
    }});
    // The query below joins Tilit, and an entry whose account has no row there falls out of the
    // join. Without these rows a condition that is too wide would still give the right sum.
    for (const char* tili : {"19101", "11910"})
        kanta.sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi) values ('%1', 'Pankki', -1)").arg(QString::fromLatin1(tili)));
    QList<QStringList> automaatit;
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAvaa"), [](const QStringList&) {});
    // This recorder holds a reference to a local list, so both openers are cleared as soon as the
    // command has run, ahead of the first ASSERT that could leave the test.
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"), [&](const QStringList& a) { automaatit << a; });
    PääkirjaselausTilistä(QStringLiteral("Pääkirjaselaus tilistä 1910"));
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAvaa"), nullptr);
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"), nullptr);
    ASSERT_EQ(automaatit.size(), 1);

    // The browse makes its condition of the selection field the value lands in.
    const QString rajaus = Avain(automaatit[0][0], QStringLiteral("Rajausarvot")).section(u'\t', 1);
    QString ehto;
    QString kenttä = QStringLiteral("Tilit.tilinro");
    // The condition is glued straight after "where true", so it has to bring its own connective.
    // The part after the tab, "=1910", is what goes in as the value.
    ASSERT_TRUE(RajausehtoSqlksi(ehto, kenttä, rajaus, QString()));
    auto rivit = Tietokanta->openRecordset(
        QStringLiteral("select count(*) as n, sum(vienti_euro) as s from vienti inner join tilit on tilit.tilinro = vienti.tilinro "
                       "where true") + ehto);
    ASSERT_TRUE(rivit && rivit->hasCurrentRecord());
    // Rows and sum together tell the failures apart: matching the start of the number would give 3
    // rows and 270, matching it anywhere 4 rows and 595.
    EXPECT_EQ(rivit->value(QStringLiteral("n"))->toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(KenttäArvo(rivit->value(QStringLiteral("s")).value_or(QVariant())).toDouble(), 70.0);
}

TEST_F(PääkirjaselausTest, ColumnsFollowTheSwitches)
{
    const QString perus = QStringLiteral(" from vienti inner join tilit on tilit.tilinro = vienti.tilinro order by ");
    // With the company's switches untouched there is just the euro amount, and the order has no
    // voucher type.
    EXPECT_EQ(PääkirjanAnalyysiSql(),
              QStringLiteral("Select vienti.tilinro, tilit.tilin_nimi, tositenumero, pvm, vienti_euro, vientiselitys")
                  + perus + QStringLiteral("vienti.Tilinro, Tositenumero"));
    kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=True, Mk_käytössä=True, Euro_käytössä=False, "
                             "Kustannuspaikat_käytössä=True, Laskentakohteet_käytössä=True, Määräkäsittely_käytössä=True"));
    // The update runs as SQL beside the shared parameter record, so the record is moved to its
    // first row again before the next query text is built.
    TaulupaikanTietue(ParametritNro)->moveFirst();
    // The voucher type joins both the columns and the order, ahead of the number. The mark amount
    // takes the place of the euro amount, and the three optional columns follow the description.
    EXPECT_EQ(PääkirjanAnalyysiSql(),
              QStringLiteral("Select vienti.tilinro, tilit.tilin_nimi, tositelaji, tositenumero, pvm, vienti_mk, "
                             "vientiselitys, kustannuspaikka, laskentakohde, määrä")
                  + perus + QStringLiteral("vienti.Tilinro, Tositelaji, Tositenumero"));
    // The query runs on the company.
    auto rivit = Tietokanta->openRecordset(PääkirjanAnalyysiSql());
    EXPECT_TRUE(rivit);
}

}  // namespace
}  // namespace zelvo
