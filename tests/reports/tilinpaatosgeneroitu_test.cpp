// The statements of a generated company of 10,000 entries against its accounts, its entries, the
// period's result and each other, to the cent.

#include "Tilinpaatostesti.h"

#include "ScriptedUiServices.h"
#include "Sisarkanta.h"
#include "company_generator.h"

#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "database/avaus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "reports/raportit.h"

#include <QDir>

namespace zelvo {
namespace {

// SetUp prepares the data through the company's own handle, opens it as the program's database and
// only then installs the functions and the reports; the test runs two shared checks on the result.
// The positions, the open database and the working directory are process-wide, so TearDown clears
// or restores them for the next test.
class GeneroidunYrityksenLaskelmat : public ::testing::Test {
protected:
    void SetUp() override
    {
        yritys = bench::generateCompany(10'000);
        ASSERT_TRUE(yritys->db);
        ASSERT_TRUE(yritys->db->execute(QStringLiteral("UPDATE Parametrit SET Käsittelyvaluutta=1")));
        ASSERT_TRUE(yritys->db->execute(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0")));
        ASSERT_TRUE(bench::openAsProgram(*yritys));
        SovellusToimintoAsenna();
        RaportitAsenna();
        // The statement positions of the generated chart (accounts 1000 to 5233).
        VoitonPaikat = {2000, 1999, 2999, 3500, 4500, 5000, 5000, 0};
    }
    void TearDown() override
    {
        VoitonPaikat = {};
        TietokantaObjektiSulje();
        TietokantaAuki = 0;
        QDir::setCurrent(alkuperäinenKansio);
    }

    test::ScriptedUiServices ui;
    // Read when the fixture is constructed, before SetUp runs, so it holds the folder from before
    // the company was generated and opened.
    const QString alkuperäinenKansio = QDir::currentPath();
    std::unique_ptr<bench::GeneratedCompany> yritys;
};

TEST_F(GeneroidunYrityksenLaskelmat, AgreeWithTheAccountsTheResultAndEachOther)
{
    test::LaskelmienTäsmäävyysTarkasta([](const QString& sql) {
        QString virhe;
        const QList<QVariantList> rivit = test::SqliteRivit(Tietokanta->handle(), sql, &virhe);
        EXPECT_TRUE(virhe.isEmpty()) << virhe.toStdString();
        return rivit;
    });
    test::KuukausiJaMuutosTarkasta();
    // The message is built only when the check fails, so first() is not called on an empty list.
    EXPECT_TRUE(ui.shown.isEmpty()) << ui.shown.first().text.toStdString();
}

}  // namespace
}  // namespace zelvo
