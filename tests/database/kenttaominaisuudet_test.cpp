// Custom field properties and widening a text field.

#include "tietokanta_testikanta.h"

#include "database/kenttaominaisuudet.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

const QString Tilit = QStringLiteral("Tilit");
const QString Nimi = QStringLiteral("Tilin_nimi");
const QString Muoto = QStringLiteral("Muoto");

// The return codes of KenttäOminaisuusAseta are traced here through the whole life of one
// property: 0 for clearing what was never set, and -1 for creating, for replacing and for
// removing.
TEST(Kenttäominaisuudet, PropertiesCreatedReplacedRemoved)
{
    TietokantaTestikanta kanta;
    // An absent property reads as empty text and not as an error. QString compares null and empty
    // as equal, so this does not tell the two apart.
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QString());
    // Empty text means removal. Nothing is stored yet, so the answer is 0; the same call further
    // down finds a value to remove and answers -1.
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QString()), 0);
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QStringLiteral("######,##0.00")), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QStringLiteral("######,##0.00"));
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QStringLiteral("0.0")), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QStringLiteral("0.0"));
    // An empty field name addresses the table itself, so a property can be kept on Tilit without
    // belonging to one of its fields.
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, QString(), QStringLiteral("Käsittelytapa"), 10, QStringLiteral("Oma")), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, QString(), QStringLiteral("Käsittelytapa")), QStringLiteral("Oma"));
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QString()), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QString());
    // Reading from a table that does not exist also gives empty text, and the last check shows
    // that none of these calls put up a message box.
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("EiOle"), Nimi, Muoto), QString());
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST(Kenttäominaisuudet, WideningKeepsTheValues)
{
    TietokantaTestikanta kanta;
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1910")}, {Nimi, QStringLiteral("Kassa")}});
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1920")}, {Nimi, QStringLiteral("Pankki")}});
    // Tilinro is 10 characters long before this, as the failure test below confirms, so 60 is a
    // real widening with two rows to carry over.
    ASSERT_TRUE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro"), 60));
    // The widening leaves the table's slot closed. Code that goes on using the slot must open it
    // again and set its key, as the index test does.
    EXPECT_FALSE(Taulupaikat[TilitNro].auki());
    EXPECT_EQ(DblaskutusTietoja(Tilit, QStringLiteral("Tilinro"), QStringLiteral("kentänpituus")), QVariant(60));
    // Ordering by the name puts Kassa before Pankki, so 1910 must come first and 1920 second. This
    // checks that each number stayed in its own row, not just that both numbers survived.
    auto rivit = Tietokanta->openRecordset(QStringLiteral("select Tilinro, Tilin_nimi from Tilit order by Tilin_nimi"));
    ASSERT_TRUE(rivit && rivit->hasCurrentRecord());
    EXPECT_EQ(rivit->value(0), QVariant(QStringLiteral("1910")));
    rivit->moveNext();
    EXPECT_EQ(rivit->value(0), QVariant(QStringLiteral("1920")));
    // TMP is the name the widening needs for itself while it works; a leftover field of that name
    // would make the next widening fail, as the last test shows.
    EXPECT_FALSE(DblaskutusTietoja(Tilit, QStringLiteral("TMP"), QStringLiteral("onkokenttää")).toInt());
}

// Each index as name, fields and kind, in the table's order.
QStringList Indeksit(const QString& taulu)
{
    QStringList indeksit;
    // The table definition is read from the open database on each call, so a list taken after a
    // widening shows the rebuilt indexes. Order counts too, because the lists are compared as they
    // stand.
    for (const jet::IndexDef& i : Tietokanta->table(taulu)->indexes)
        indeksit << i.name + u' ' + i.fieldsText() + (i.primary ? QStringLiteral(" primary") : QString())
                + (i.unique ? QStringLiteral(" unique") : QString());
    return indeksit;
}

TEST(Kenttäominaisuudet, WideningKeepsTheIndexesOverTheField)
{
    TietokantaTestikanta kanta;
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1910")}, {Nimi, QStringLiteral("Kassa")}});
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1920")}, {Nimi, QStringLiteral("Pankki")}});
    // In Vienti the field has an index of its own and is also the first part of Tili_ja_selitys.
    // Both must come back with their fields in the same order and at the same place among the
    // indexes.
    ASSERT_TRUE(TekstikenttäLevennä(QStringLiteral("Vienti"), QStringLiteral("Tilinro"), 12));
    EXPECT_EQ(Indeksit(QStringLiteral("Vienti")),
              (QStringList{QStringLiteral("Yksilöinti +Yksilöinti unique"), QStringLiteral("Vienti +Tositteen_yksilöinti"),
                           QStringLiteral("Tilinro +Tilinro"), QStringLiteral("Tili_ja_selitys +Tilinro;+Vientiselitys")}));
    // In Tilit the field carries the primary key, so the primary and unique marks have to survive
    // as well as the index name.
    ASSERT_TRUE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro"), 12));
    EXPECT_EQ(Indeksit(Tilit), (QStringList{QStringLiteral("Yksilöinti +Yksilöinti unique"),
                                            QStringLiteral("Tilinro +Tilinro primary unique")}));
    // The accounts are found by number again once the slots are open.
    Taulupaikat[TilitNro].aseta(Tietokanta->openRecordset(Tilit, jet::RecordsetType::Table));
    // The key is set after the slot has received its recordset, and before the search below that
    // depends on it.
    PääavaimetAseta();
    // 0 means found. The number sought belongs to the second row added, and the name read next
    // proves that the search really moved the slot to that record.
    EXPECT_EQ(TauluHae(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("="), QStringLiteral("1920")), 0);
    EXPECT_EQ(KenttäLue(TilitNro, Nimi), QVariant(QStringLiteral("Pankki")));
}

TEST(Kenttäominaisuudet, FailedWideningChangesNothing)
{
    TietokantaTestikanta kanta;
    // A field already called TMP takes the name the widening needs, which forces the failure. Its
    // size of 5 differs from the 10 of Tilinro, so a mix-up of the two would show in the lengths.
    jet::FieldDef tmp;
    tmp.name = QStringLiteral("TMP");
    tmp.size = 5;
    ASSERT_TRUE(Tietokanta->appendField(Tilit, tmp));
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1910")}, {QStringLiteral("TMP"), QStringLiteral("x")}});
    EXPECT_FALSE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro"), 60));
    // Both lengths are as before: the failed attempt neither widened Tilinro nor touched the TMP
    // field that was there first.
    EXPECT_EQ(DblaskutusTietoja(Tilit, QStringLiteral("Tilinro"), QStringLiteral("kentänpituus")), QVariant(10));
    EXPECT_EQ(DblaskutusTietoja(Tilit, QStringLiteral("TMP"), QStringLiteral("kentänpituus")), QVariant(5));
    // A name that would change the statement is refused before anything runs.
    EXPECT_FALSE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro text(5); drop table Tilit"), 60));
    EXPECT_EQ(DblaskutusTietoja(Tilit, QString(), QStringLiteral("onkotaulua")), QVariant(-1));
}

}  // namespace
}  // namespace zelvo
