// Account data kept in step across three test companies: the company list opened, the account
// read in each, a missing account created only when asked, one company's change reaching only it,
// and a refused or failed write leaving that company unchanged. Numbers read as the program shows
// them, with a blank before a non-negative value.

#include "Yritysaineisto.h"

#include "accounts/tilimuutosyritykset.h"
#include "database/parametrivarasto.h"
#include "platform/jet/Database.h"
#include "platform/jet/Schema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yritysaineisto;

// Builds three company databases on disk, opens them again through the company list and runs the
// account copy on each by its own connection. SetUp has to write the data first, then close each
// database and link its folder under the start folder, and only then open the list. Tests reach a
// company with kanta(i) and read it with arvot(i), where index 0 is company 001. An empty text
// from TilinTiedotYritykseen means no refusal, but it also comes back when a missing account was
// left uncreated, so the fields are read back as well.
class TilimuutosYritykset : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Company 003 has a sale on 3000; company 001 has an account that the others lack.
        aineistot[2].lisääMyyntilasku(1, QDate(2011, 3, 1), 100);
        // Company 001 uses the standard chart, whose headings sort before their number (the field
        // comes with a later version of the structure).
        jet::FieldDef perustilikartta;
        perustilikartta.name = QStringLiteral("Perustilikartta");
        perustilikartta.type = jet::DataType::Integer;
        // A negative index means the field is absent. It is added only then, so the set-up also
        // works on a structure that already has it.
        if (aineistot[0].kanta().table(QStringLiteral("Parametrit"))->fieldIndex(perustilikartta.name) < 0) {
            EXPECT_TRUE(aineistot[0].kanta().appendField(QStringLiteral("Parametrit"), perustilikartta));
        }
        EXPECT_TRUE(aineistot[0].kanta().execute(QStringLiteral("Update Parametrit set Perustilikartta=1")));
        aineistot[0].kanta().execute(QStringLiteral(
            "Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('31001', 'Myynti EU', -1, 3100.1)"));
        for (int i = 0; i < 3; ++i) {
            // The data set lets go of its database before the list opens the same files through
            // the link.
            aineistot[i].sulje();
            // The list looks for folders named Kp001 to Kp003 under the start folder. A link gives
            // each data set that name without copying it.
            ASSERT_TRUE(QFile::link(aineistot[i].kansio(), aloitus.filePath(QStringLiteral("Kp00%1").arg(i + 1))));
        }
        // The check lets each company in, so an entry without a database can only mean that its
        // files were not found.
        yritykset = YritysTietokannatAvaa(yrityslista(), aloitus.path(), [](Yritystietokanta&) { return true; });
    }
    // Each line holds the folder name, a blank and the company name. The fourth company has no
    // folder, and the line end after it must not produce a fifth entry.
    static QString yrityslista() { return QStringLiteral("Kp001 Yksi Oy\r\nKp002 Kaksi Oy\r\nKp003 Kolme Oy\r\nKp004 Neljä Oy\r\n"); }

    // Not to be called with index 3: that entry has no open database to refer to.
    jet::Database& kanta(int i) { return *yritykset.at(size_t(i)).kanta; }
    QStringList arvot(int i, const QString& tilinro, const QStringList& kentät)
    {
        // The marker stands for an account that does not exist, as opposed to one whose fields are
        // empty. It is a single element however many fields were asked for.
        return TilinArvotYrityksessä(kanta(i), tilinro, kentät).value_or(QStringList{QStringLiteral("<ei ole>")});
    }

    // Members are destroyed in reverse order, so the list of opened companies goes before the
    // start folder and the data sets it was opened from.
    Yritysaineisto aineistot[3];
    QTemporaryDir aloitus;
    std::vector<Yritystietokanta> yritykset;
};

TEST_F(TilimuutosYritykset, EveryCompanyOfTheListIsOpenedAndAMissingFileIsMarked)
{
    ASSERT_EQ(yritykset.size(), 4u);
    EXPECT_EQ(yritykset[1].numero, QStringLiteral("002"));
    EXPECT_EQ(yritykset[1].nimi, QStringLiteral("Kaksi Oy"));
    EXPECT_EQ(yritykset[1].listateksti, QStringLiteral("Kp002 Kaksi Oy"));
    EXPECT_TRUE(yritykset[2].kanta);
    EXPECT_FALSE(yritykset[3].kanta);
}

// Only the companies that the caller's access check lets in are opened; without a check, none.
TEST_F(TilimuutosYritykset, OnlyTheCompaniesTheAccessCheckLetsInAreOpened)
{
    // Drops the list opened in SetUp before the same companies are opened again under another
    // check.
    yritykset.clear();
    const auto auki = [&](const YrityksenPääsy& pääsy) {
        QStringList avatut;
        for (const Yritystietokanta& y : YritysTietokannatAvaa(yrityslista(), aloitus.path(), pääsy))
            if (y.kanta)
                avatut << y.numero;
        return avatut;
    };
    // Company 004 passes this check too, but it has no folder, so only 001 and 003 remain.
    EXPECT_EQ(auki([](Yritystietokanta& y) { return y.numero != QStringLiteral("002"); }),
              (QStringList{QStringLiteral("001"), QStringLiteral("003")}));
    EXPECT_EQ(auki(YrityksenPääsy()), QStringList());
}

TEST_F(TilimuutosYritykset, MissingAccountIsCreatedOnlyWhenAskedWithZeroBalancesTypeAndSortKey)
{
    const QStringList kentät{QStringLiteral("Tilin_nimi"), QStringLiteral("Alv_koodi")};
    EXPECT_EQ(arvot(1, QStringLiteral("31001"), kentät), QStringList{QStringLiteral("<ei ole>")});
    const Kenttäarvot kopio{{QStringLiteral("Tilinro"), QStringLiteral("31001")},
                            {QStringLiteral("Tilin_nimi"), QStringLiteral("Myynti EU")},
                            {QStringLiteral("Alv_koodi"), QStringLiteral("22")}};
    // Without permission to create, a missing account is no error: the text is empty and the
    // company stays as it was.
    EXPECT_EQ(TilinTiedotYritykseen(kanta(1), QStringLiteral("31001"), kopio, QStringLiteral("-1"), false), QString());
    EXPECT_EQ(arvot(1, QStringLiteral("31001"), kentät), QStringList{QStringLiteral("<ei ole>")});

    EXPECT_EQ(TilinTiedotYritykseen(kanta(1), QStringLiteral("31001"), kopio, QStringLiteral("-1"), true), QString());
    const QStringList luotu = arvot(1, QStringLiteral("31001"),
                                    {QStringLiteral("Tilin_nimi"), QStringLiteral("Tilin_nimi_rtf"), QStringLiteral("Alv_koodi"),
                                     QStringLiteral("Tyyppi"), QStringLiteral("Vuosisaldo_euro"), QStringLiteral("Tilinrolajittelu")});
    // A missing account would give the one-element marker, so the size is asserted before the
    // fields are picked by position.
    ASSERT_EQ(luotu.size(), 6);
    // The copy held only the number, the name and the VAT code. The name also fills
    // Tilin_nimi_rtf, the type comes from the separate argument and the balance starts at zero.
    // The type -1 has no blank before it because it is negative.
    EXPECT_EQ(luotu.mid(0, 5), (QStringList{QStringLiteral("Myynti EU"), QStringLiteral("Myynti EU"), QStringLiteral(" 22"),
                                            QStringLiteral("-1"), QStringLiteral(" 0")}));
    // The key is not among the copied values but derived from the number: the first four digits
    // form the whole part and the fifth the decimal, so 31001 gives 3100.1.
    EXPECT_NEAR(luotu[5].toDouble(), 3100.1, 1e-6);
    EXPECT_EQ(arvot(2, QStringLiteral("31001"), kentät), QStringList{QStringLiteral("<ei ole>")});
}

TEST_F(TilimuutosYritykset, ChangeReachesOnlyItsCompany)
{
    EXPECT_EQ(TilinTiedotYritykseen(kanta(1), QStringLiteral("6800"), {{QStringLiteral("Tilin_nimi"), QStringLiteral("Toimisto")}},
                                    QString(), false),
              QString());
    // The formatted name follows the plain one although only Tilin_nimi was given; otherwise the
    // two would show different names.
    EXPECT_EQ(arvot(1, QStringLiteral("6800"), {QStringLiteral("Tilin_nimi"), QStringLiteral("Tilin_nimi_rtf")}),
              (QStringList{QStringLiteral("Toimisto"), QStringLiteral("Toimisto")}));
    EXPECT_EQ(arvot(0, QStringLiteral("6800"), {QStringLiteral("Tilin_nimi")}), QStringList{QStringLiteral("Toimistokulut")});
    EXPECT_EQ(arvot(2, QStringLiteral("6800"), {QStringLiteral("Tilin_nimi")}), QStringList{QStringLiteral("Toimistokulut")});
}

TEST_F(TilimuutosYritykset, RefusedTypeChangeAndFailedWriteLeaveTheCompanyUnchanged)
{
    // Name and type travel in one write, so a refusal of the type has to hold back the new name
    // too.
    const Kenttäarvot otsikoksi{{QStringLiteral("Tilin_nimi"), QStringLiteral("MYYNTI")}, {QStringLiteral("Tyyppi"), QStringLiteral("2")}};
    // Company 003 has the sale on 3000, and those entries stop the account from becoming a
    // heading.
    const QString este = TilinTiedotYritykseen(kanta(2), QStringLiteral("3000"), otsikoksi, QString(), false);
    EXPECT_TRUE(este.endsWith(QStringLiteral("TILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI"))) << este.toStdString();
    EXPECT_EQ(arvot(2, QStringLiteral("3000"), {QStringLiteral("Tilin_nimi"), QStringLiteral("Tyyppi")}),
              (QStringList{QStringLiteral("Myynti"), QStringLiteral("-1")}));

    // Company 001 has no entries: the heading takes its sort key under that company's chart, not
    // under the setting of the company last open in the program.
    Perustilikartta = 0;
    EXPECT_EQ(TilinTiedotYritykseen(kanta(0), QStringLiteral("3000"), otsikoksi, QString(), false), QString());
    EXPECT_EQ(arvot(0, QStringLiteral("3000"), {QStringLiteral("Tyyppi")}), QStringList{QStringLiteral(" 2")});
    // The heading's key is 3000 less 0.008, which places it just before a posting account keyed
    // 3000. The tolerance is far below that difference, so a plain 3000 would fail.
    EXPECT_NEAR(arvot(0, QStringLiteral("3000"), {QStringLiteral("Tilinrolajittelu")}).value(0).toDouble(),
                2999.992, 1e-6);

    // The name is valid and comes before the code that cannot be stored as a number. Reading the
    // old name back shows that the write is not left half done.
    const Kenttäarvot virheellinen{{QStringLiteral("Tilin_nimi"), QStringLiteral("Uusi nimi")}, {QStringLiteral("Alv_koodi"), QStringLiteral("x")}};
    EXPECT_FALSE(TilinTiedotYritykseen(kanta(1), QStringLiteral("6800"), virheellinen, QString(), false).isEmpty());
    EXPECT_EQ(arvot(1, QStringLiteral("6800"), {QStringLiteral("Tilin_nimi")}), QStringList{QStringLiteral("Toimistokulut")});
}

}  // namespace
}  // namespace zelvo
