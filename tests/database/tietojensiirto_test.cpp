// Copying tables with their indexes.

#include "core/kaynnistys.h"
#include "database/avaus.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "yritystietokanta_testikanta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

TEST(TauluKopiointi, RakennelistausTulostuksenaEsikatseluun)
{
    test::Yritystietokanta kanta;
    kanta.ui.answers = {ui::MessageResult::Yes};
    TietokantaAvaa(0);
    QString otsikko;
    QStringList taulukot;
    TaulukotEsikatseluunKoukku = [&](const QString& o, const QStringList& t) {
        otsikko = o;
        taulukot = t;
        return true;
    };
    kanta.ui.shown.clear();
    TaulunKentätTulosta(0, QStringLiteral("Tositelaji"));
    TaulukotEsikatseluunKoukku = nullptr;
    EXPECT_EQ(otsikko, QStringLiteral("Taulun 'Tositelaji' kenttien tulostus"));
    ASSERT_EQ(taulukot.size(), 2);
    EXPECT_TRUE(taulukot[0].startsWith(QStringLiteral("400|4000|3000;|Kenttä|Tyyppi;|Tositelaji|Teksti, pituus=4 mrk|;|Tositelajin_nimi|Teksti, pituus=50 mrk|;")))
        << taulukot[0].toStdString();
    EXPECT_TRUE(taulukot[0].endsWith(QStringLiteral("|;; | ;")));
    EXPECT_TRUE(taulukot[1].startsWith(QStringLiteral("400|4000|5000;|Indeksikentän nimi|Kentät;|")));
    EXPECT_TRUE(taulukot[1].contains(QStringLiteral("|Tositelaji|+Tositelaji (pääavain);")));
    EXPECT_FALSE(QFileInfo::exists(kanta.polku(QStringLiteral("tmp.tmp"))));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

// The listing for the text viewer goes into a temporary of the user's own, never a fixed file of the
// program folder, and the program's end removes it.
TEST(TauluKopiointi, RakennelistausKatseluunOmaanValiaikaiseen)
{
    test::Yritystietokanta kanta;
    kanta.ui.answers = {ui::MessageResult::Yes};
    TietokantaAvaa(0);
    TaulunKentätTulosta(1, QStringLiteral("Tositelaji"));
    EXPECT_FALSE(QFileInfo::exists(kanta.polku(QStringLiteral("tmp.tmp"))));
    ASSERT_EQ(kanta.ui.openedDocuments.size(), 1);
    const QString polku = kanta.ui.openedDocuments[0];
    EXPECT_TRUE(polku.startsWith(QDir::tempPath())) << polku.toStdString();
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tiedosto.readAll().contains("Tositelajin_nimi"));
    EXPECT_EQ(tiedosto.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    tiedosto.close();
    OhjelmanLopetusKoukku = [](int) {};
    OhjelmaLopetaHeti(0);
    OhjelmanLopetusKoukku = nullptr;
    EXPECT_FALSE(QFileInfo::exists(polku));
}

}  // namespace
}  // namespace zelvo
