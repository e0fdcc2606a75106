// The benchmarks' generated company opens through the program's opening as a company of the
// program does: its record names the structure it has, so no upgrade step runs again.

#include "company_generator.h"

#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/rakennemuutostekstit.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "yritystietokanta_testikanta.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(GeneroituYritys, AvautuuIlmanRakennepäivitystä)
{
    test::Yritystietokanta kanta;
    auto yritys = bench::generateCompany(40);
    ASSERT_TRUE(yritys->db);
    ASSERT_TRUE(bench::openAsProgram(*yritys));
    ASSERT_TRUE(QFile::copy(kanta.polku(QStringLiteral("ZelvoKp.Dat")), yritys->folder.filePath(QStringLiteral("ZelvoKp.Dat"))));
    TietokantaObjektiSulje();

    TietokantaAvaa(0);
    EXPECT_EQ(TietokantaAuki, -1);
    EXPECT_EQ(TallennettuVersio, UusinVersio);
    EXPECT_TRUE(Kentänlisäyskomennot.isEmpty());
    EXPECT_TRUE(kanta.ui.shown.isEmpty()) << qPrintable(kanta.ui.shown.value(0).text);
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
    TietokantaObjektiSulje();
}

}  // namespace
}  // namespace zelvo
