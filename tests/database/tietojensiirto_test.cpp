// Copying tables with their indexes.

#include "database/avaus.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "yritystietokanta_testikanta.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(TauluKopiointi, KopioRivitJaIndeksitSekaPuuttuvaLahde)
{
    test::Yritystietokanta kanta;
    kanta.ui.answers = {ui::MessageResult::Yes};
    TietokantaAvaa(0);
    ASSERT_TRUE(Tietokanta);
    {
        auto t = Tietokanta->openRecordset(QStringLiteral("Tositelaji"), jet::RecordsetType::Table);
        t->addNew();
        t->setValue(QStringLiteral("Tositelaji"), QStringLiteral("MY"));
        t->update();
    }
    EXPECT_EQ(TauluKopioi(QStringLiteral("Tositelaji"), QStringLiteral("Aputaulu")), -1);
    EXPECT_EQ(TauluKopioi(QStringLiteral("Tositelaji"), QStringLiteral("Aputaulu")), -1);  // replaces it
    const jet::TableSchema* kopio = Tietokanta->table(QStringLiteral("Aputaulu"));
    ASSERT_TRUE(kopio);
    EXPECT_EQ(Tietokanta->openRecordset(QStringLiteral("Aputaulu"), jet::RecordsetType::Table)->recordCount(), 1);
    EXPECT_TRUE(kopio->indexes[kopio->indexIndex(QStringLiteral("Tositelaji"))].primary);
    EXPECT_FALSE(kopio->indexes[kopio->indexIndex(QStringLiteral("Yksilöinti"))].isUnique());

    kanta.ui.shown.clear();
    EXPECT_EQ(TauluKopioi(QStringLiteral("EiOle"), QStringLiteral("Aputaulu")), 0);
    EXPECT_TRUE(kanta.ui.lastText().startsWith(QStringLiteral("Taulun EiOle kopiointi tauluun Aputaulu ei onnistunut: ")));
    EXPECT_TRUE(Tietokanta->table(QStringLiteral("Aputaulu")));  // the earlier copy stays
}

TEST(TauluKopiointi, RakennelistausSeitsemankymmenenMerkinRiveina)
{
    test::Yritystietokanta kanta;
    kanta.ui.answers = {ui::MessageResult::Yes};
    TietokantaAvaa(0);
    const QString teksti = TaulunKentätTeksti(QStringLiteral("Tositelaji"));
    const QStringList rivit = teksti.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.first(), QStringLiteral("Taulun 'Tositelaji' kentät"));
    EXPECT_TRUE(teksti.contains(QStringLiteral("Teksti, pituus=50 mrk")));
    for (int i = 1; i < rivit.size(); ++i)
        EXPECT_EQ(rivit[i].size(), 70) << qPrintable(rivit[i]);
}

}  // namespace
}  // namespace zelvo
