// The transaction scope of a user action: commit, rollback at the first failure, no writes after
// it, and the change notices held until the commit.

#include "tietokanta_testikanta.h"

#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

// The fixture records each change notice in ilmoitukset, in order of arrival, so a test can tell
// both whether a notice went out and when. The helpers write through the table slots, which is the
// path that Kirjaustapahtuma governs.
class KirjaustapahtumaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SovellusToimintoKoukku = [this](QString& pyyntö) {
            ilmoitukset << pyyntö;
            return int16_t(0);
        };
    }
    // The hook is global and its lambda holds this fixture, so it must be cleared before the
    // fixture goes away.
    void TearDown() override { SovellusToimintoKoukku = nullptr; }

    bool lisääTosite(int numero)
    {
        // The chain stops at the first step that fails. A failed save therefore leaves the new
        // record pending in the slot, and the caller has to cancel it.
        return TauluLisää(TositeNro) && KenttäTalleta(TositeNro, QStringLiteral("Tositenumero"), numero)
               && TauluTalleta(TositeNro);
    }
    bool lisääTili(const QString& tilinro)
    {
        return TauluLisää(TilitNro) && KenttäTalleta(TilitNro, QStringLiteral("Tilinro"), tilinro)
               && TauluTalleta(TilitNro);
    }
    qint64 rivejä(const QString& taulu)
    {
        // The count comes from a query of its own, so it does not move the slots' current records.
        auto rivit = Tietokanta->openRecordset(QStringLiteral("SELECT count(*) AS n FROM ") + taulu);
        return rivit->value(QStringLiteral("n"))->toLongLong();
    }

    TietokantaTestikanta kanta;
    QStringList ilmoitukset;
};

TEST_F(KirjaustapahtumaTest, CommitKeepsEveryWriteAndSendsTheNoticesAfterwards)
{
    {
        Kirjaustapahtuma tapahtuma;
        ASSERT_TRUE(lisääTosite(1));
        ASSERT_TRUE(lisääTili(QStringLiteral("1910")));
        EXPECT_TRUE(ilmoitukset.isEmpty());
        EXPECT_EQ(Tietokanta->transactionLevel(), 1);
        ASSERT_TRUE(tapahtuma.vahvista());
        // The transaction ends inside vahvista() and not when the scope object is destroyed.
        EXPECT_EQ(Tietokanta->transactionLevel(), 0);
    }
    // One notice for each of the two saved records, in the order the tables were written.
    ASSERT_EQ(ilmoitukset.size(), 2);
    EXPECT_EQ(ilmoitukset[0], TauluMuutosilmoitus(TositeNro));
    EXPECT_EQ(ilmoitukset[1], TauluMuutosilmoitus(TilitNro));
    EXPECT_EQ(rivejä(QStringLiteral("Tosite")), 1);
    EXPECT_EQ(rivejä(QStringLiteral("Tilit")), 1);
    // Outside a scope a notice goes out at once.
    ASSERT_TRUE(lisääTosite(2));
    EXPECT_EQ(ilmoitukset.size(), 3);
}

TEST_F(KirjaustapahtumaTest, FirstFailingRecordRoutineRollsBackAndBlocksFurtherWrites)
{
    // This row is written outside the scope, so it survives the rollback and is the one Tilit row
    // counted at the end. It also makes the later save of 1910 a duplicate.
    kanta.lisääRivi(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")}});
    {
        Kirjaustapahtuma tapahtuma;
        ASSERT_TRUE(lisääTosite(1));
        EXPECT_FALSE(lisääTili(QStringLiteral("1910")));  // duplicate key: the save fails
        // Drops the new record that the failed save left pending in the slot.
        Taulupaikat[TilitNro].tietue()->cancelUpdate();
        EXPECT_FALSE(tapahtuma.kunnossa());
        // The rollback comes with the failure itself, while the scope object is still alive. From
        // here on the refusal of writes rests on the scope's failed state, not on an open
        // transaction.
        EXPECT_EQ(Tietokanta->transactionLevel(), 0);
        // Nothing more is written, although the transaction is gone.
        EXPECT_FALSE(lisääTosite(2));
        EXPECT_FALSE(TauluEnsimmäinen(TositeNro) && TauluPoista(TositeNro));
        EXPECT_FALSE(tapahtuma.vahvista());
    }
    EXPECT_EQ(rivejä(QStringLiteral("Tosite")), 0);
    EXPECT_EQ(rivejä(QStringLiteral("Tilit")), 1);
    EXPECT_TRUE(ilmoitukset.isEmpty());
    EXPECT_EQ(kanta.ui.shown.size(), 1);  // the one error box of the failed save
    // After the scope the routines write again.
    EXPECT_TRUE(lisääTosite(3));
}

TEST_F(KirjaustapahtumaTest, OtherFailuresEarlyExitsAndJoinedScopesRollBack)
{
    {
        Kirjaustapahtuma tapahtuma;
        ASSERT_TRUE(lisääTosite(1));
        // tarkista() brings in a result from outside the record routines. A false marks the scope
        // as failed for good, so the true on the next line still gives false.
        EXPECT_FALSE(tapahtuma.tarkista(false));
        EXPECT_FALSE(tapahtuma.tarkista(true));  // a failure stays
    }
    {
        // Leaving the block without a commit is enough to undo the work, which is what makes an
        // early return from an action roll back.
        Kirjaustapahtuma tapahtuma;
        ASSERT_TRUE(lisääTosite(2));
        // left without vahvista()
    }
    {
        Kirjaustapahtuma ulompi;
        ASSERT_TRUE(lisääTosite(3));
        {
            Kirjaustapahtuma sisempi;
            // The inner scope joins the outer transaction instead of opening a second one, so the
            // level stays at 1.
            EXPECT_EQ(Tietokanta->transactionLevel(), 1);
            ASSERT_TRUE(lisääTosite(4));
            // The inner commit reports success but makes nothing permanent: voucher 4 disappears
            // with the outer rollback and is missing from the final count.
            EXPECT_TRUE(sisempi.vahvista());
        }
        EXPECT_TRUE(ulompi.kunnossa());
        {
            Kirjaustapahtuma sisempi;
            // A failure in a joined scope reaches the outer one, whose own vahvista() is then
            // refused.
            sisempi.tarkista(false);
        }
        EXPECT_FALSE(ulompi.kunnossa());
        EXPECT_FALSE(ulompi.vahvista());
    }
    // Four vouchers were saved in the three blocks, and none of them may remain.
    EXPECT_EQ(rivejä(QStringLiteral("Tosite")), 0);
    EXPECT_TRUE(ilmoitukset.isEmpty());
    EXPECT_EQ(Tietokanta->transactionLevel(), 0);
}

TEST_F(KirjaustapahtumaTest, QueuedActionsRunInOrderAfterCommitOnly)
{
    // Declared outside the scopes because the queued lambdas hold it by reference and run after
    // they were queued.
    QStringList ajetut;
    {
        Kirjaustapahtuma tapahtuma;
        TapahtumanJälkeen([&] { ajetut << QStringLiteral("a"); });
        TapahtumanJälkeen([&] { ajetut << QStringLiteral("b"); });
        EXPECT_TRUE(ajetut.isEmpty());
        tapahtuma.vahvista();
    }
    EXPECT_EQ(ajetut, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    {
        Kirjaustapahtuma tapahtuma;
        // Queued before the cancel, so peru() has to discard it. The action queued after peru(),
        // while the scope still exists, must not run either; the list stays at the two entries of
        // the first block.
        TapahtumanJälkeen([&] { ajetut << QStringLiteral("c"); });
        tapahtuma.peru();
        TapahtumanJälkeen([&] { ajetut << QStringLiteral("d"); });
    }
    EXPECT_EQ(ajetut.size(), 2);
}

}  // namespace
}  // namespace zelvo
