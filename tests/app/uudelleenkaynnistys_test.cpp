/*
 * Checks a restart from the request to its traces: the switches made from the request and the
 * company folder, the notice and the new copy's arguments, and the running-time rows in the
 * database. The endings are recorded in päättymiset, so the tests read the arguments there while
 * the test process goes on.
 */
#include "aloitus_kehys.h"

#include "session/uudelleenkaynnistys.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo::test {

namespace {

using Uudelleenkäynnistys = Ohjelmakansio;

TEST(UudelleenkäynnistysValitsimet, FolderAndProposalFlagsOfTheRequest)
{
    struct Tapaus {
        QString pyyntö, yritys, odotettu;
    };
    // The folder loses its leading backslash, and a folder named in the request wins over the
    // current one: Kp007 stays although Kp002 is open. /EiKysymystä is not passed on. The last
    // row's lower-case flag does not count as the proposal flag, so only the folder comes out.
    const Tapaus tapaukset[] = {
        {"/EiKysymystä /YritysVainEhdotus", "\\Kp002", "/YrityksenHakemisto:Kp002 /YritysVainEhdotus"},
        {"/EiKysymystä /YritysVainEhdotus /YrityksenHakemisto:Kp007", "\\Kp002",
         "/YrityksenHakemisto:Kp007 /YritysVainEhdotus"},
        {"/YrityksenHakemisto:Kp005 /EiKysymystä", "\\Kp002", "/YrityksenHakemisto:Kp005"},
        {"/EiKysymystä", "", ""},
        {"/yritysvainehdotus", "\\Kp001", "/YrityksenHakemisto:Kp001"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(UudelleenkäynnistysValitsimet(t.pyyntö, t.yritys), t.odotettu) << t.pyyntö.toStdString();
}

TEST_F(Uudelleenkäynnistys, NoticeUnlessNoQuestionThenTheNewCopyGetsTheRestartSwitch)
{
    Yrityshakemisto = QStringLiteral("\\Kp002");
    EXPECT_EQ(OhjelmaUudelleenkäynnistäRuudutSulkien(QString()), -1);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Nyt ohjelma käynnistetään uudestaan."));
    ASSERT_EQ(päättymiset.size(), 1);
    EXPECT_TRUE(päättymiset[0].uudelleenkäynnistys);
    EXPECT_EQ(päättymiset[0].argumentit,
              QStringList({QStringLiteral("/YrityksenHakemisto:Kp002"), QStringLiteral("/Uudelleenkäynnistys")}));

    OhjelmaUudelleenkäynnistäRuudutSulkien(QStringLiteral("/EiKysymystä /YritysVainEhdotus"));
    // Still the one notice of the first call, as /EiKysymystä leaves out the second.
    EXPECT_EQ(ui.shown.size(), 1);
    ASSERT_EQ(päättymiset.size(), 2);
    EXPECT_TRUE(päättymiset[1].argumentit.contains(QStringLiteral("/YritysVainEhdotus")));
}

TEST_F(Uudelleenkäynnistys, RunningTimeRowCountsWholeSeconds)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    Tietokantatiedosto = polku(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    // Starting at 900 ms shows how parts of a second are treated: 90 s later gives 90, while 50 ms
    // later is still within the same second and gives 0.
    const QDateTime alku(QDate(2026, 3, 1), QTime(10, 0, 0, 900));
    AikaseurantaTalleta(1, QStringLiteral("Ohjelman käynnissäoloaika"), alku, alku.addSecs(90), QString(), QString(), 3, 7);
    AikaseurantaTalleta(2, QStringLiteral("Tositteiden talletus"), alku, alku.addMSecs(50), QString(), QString(), 0, 0);
    // The program's own connection is closed before the rows are read through a separate one.
    TietokantaObjektiSulje();

    auto kanta = jet::Database::open(polku(QStringLiteral("Zelvo.mdb")));
    auto rivit = kanta->openRecordset(QStringLiteral("SELECT Toiminto, Toimintanimi, Aika_sek, Tositelkm, Vientilkm "
                                                     "FROM Aikaseuranta ORDER BY Toiminto"));
    ASSERT_TRUE(rivit && rivit->hasCurrentRecord());
    EXPECT_EQ(rivit->value(1)->toString(), QStringLiteral("Ohjelman käynnissäoloaika"));
    EXPECT_EQ(rivit->value(2)->toInt(), 90);
    EXPECT_EQ(rivit->value(3)->toInt(), 3);
    EXPECT_EQ(rivit->value(4)->toInt(), 7);
    rivit->moveNext();
    ASSERT_TRUE(rivit->hasCurrentRecord());
    EXPECT_EQ(rivit->value(2)->toInt(), 0);
}

}  // namespace

}  // namespace zelvo::test
