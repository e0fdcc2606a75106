// The conversion to the standard chart on the test company, with the delivered standard chart as
// the template: balances onto targets, renumbered entries, the parameters, the refusals, and the
// rollback with its backup.

#include "Tilikanta.h"

#include "accounts/tilikartanmuunnos.h"
#include "session/tilihaut.h"
#include "core/zip_varmistus.h"
#include "database/avaus_palvelut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PrintSurface.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Aineistovienti;
using test::Yritysaineisto;

// Books three vouchers, each summing to zero, as six entries in the order that viennit() later
// lists them. The net balances the tests count on are 1910: 100 - 30 = 70, 1700: 50, 3000: -100,
// 3010: -50 and 6800: 30. Adding or reordering an entry here changes the expected lists of several
// tests.
void Kirjaukset(Yritysaineisto& yritys)
{
    const QDate pvm(2011, 3, 1);
    yritys.lisääTosite(QString(), 1, pvm, QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    yritys.lisääTosite(QString(), 2, pvm, QStringLiteral("Myynti"),
                       {{QStringLiteral("1700"), 50}, {QStringLiteral("3010"), -50}});
    yritys.lisääTosite(QString(), 3, pvm, QStringLiteral("Kulu"),
                       {{QStringLiteral("6800"), 30}, {QStringLiteral("1910"), -30}});
}

// Each test gets a fresh company with the entries of Kirjaukset, an opened copy of the delivered
// standard chart as the template, and a hook in place of the automatic backup. The tests call
// muunna() and then read the result with plain SQL through rivit(), yksi() and viennit().
class TilikartanMuunnosTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the folder, the backup path and the
    // definition path below are already set when the hook is installed.
    TilikartanMuunnosTest() : kanta(test::Tilikanta::Asetukset{false, false, Kirjaukset})
    {
        // The template is opened from a copy in the company's folder, so the delivered file itself
        // is never opened by the test.
        const QString mallitiedosto = kanta.yritys.kansio() + QStringLiteral("/Tyhjä_Perustilikartta.mdb");
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZELVO_PERUSTILIKARTTA), mallitiedosto));
        malli = jet::Database::open(mallitiedosto);
        // Notes the archive name the program asks for, but packs the file into the fixed path
        // varmistus, where the test can unpack it. The result of ZipLisää is passed back, so a
        // failed packing is reported to the caller.
        KopioiAutoVarmistukseenKoukku = [this](const QString& tiedosto, const QString& arkisto, int16_t) -> int16_t {
            varmistukset << arkisto;
            return ZipLisää(tiedosto, varmistus);
        };
        // Stands for the entries of an earlier year: a copy taken before any conversion, which
        // must still equal the original entries afterwards.
        kanta.sql(QStringLiteral("select * into Vienti_20101231 from Vienti"));
        // Two memo keys with different fates: EdVuodenVoittovaratTili has the value 9999, which
        // the template's 2251 must replace, while Alv_autom_saamistili must come through
        // unchanged.
        kanta.sql(QStringLiteral("Update Parametrit set ParametriMemo='{Alv=[Alv_autom_saamistili=\"1763\"]}"
                                 "{Parametrit=[EdVuodenVoittovaratTili=\"9999\"]}'"));
    }
    // The hook is global and captures this fixture, so it must be cleared before the fixture is
    // gone.
    ~TilikartanMuunnosTest() override { KopioiAutoVarmistukseenKoukku = nullptr; }

    // Dereferences malli, so the template must have opened in the constructor. The path määritys
    // need not exist beforehand; the refusal test checks that a stopped run has not created it.
    bool muunna(const QList<Tilisiirto>& siirrot) { return TilikarttaMuunna(siirrot, *malli, määritys); }
    // The rows of one SQLite query on the program's open connection.
    static QList<QStringList> rivit(const QString& sql)
    {
        QList<QStringList> tulos;
        sqlite3_stmt* lause = nullptr;
        // A failed prepare leaves the statement null: the loop is then skipped, finalizing null
        // does nothing, and the caller gets an empty list besides the recorded failure.
        EXPECT_EQ(sqlite3_prepare_v2(Tietokanta->handle(), sql.toUtf8().constData(), -1, &lause, nullptr), SQLITE_OK)
            << sql.toStdString();
        while (lause && sqlite3_step(lause) == SQLITE_ROW) {
            QStringList rivi;
            // Every value is read as text, so the tests compare numbers as strings. A NULL column
            // gives a null pointer, which becomes an empty string; that is why an entry without an
            // old number shows as "6800/".
            for (int i = 0; i < sqlite3_column_count(lause); ++i)
                rivi << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lause, i)));
            tulos << rivi;
        }
        sqlite3_finalize(lause);
        return tulos;
    }
    QString yksi(const QString& sql)
    {
        const auto rivit = this->rivit(sql);
        // The marker text makes a query without rows fail its comparison visibly, instead of
        // looking like an empty value.
        return rivit.isEmpty() ? QStringLiteral("<ei rivejä>") : rivit[0].value(0);
    }
    // "Tilinro/Vanha_tilinro" of the entries in their order.
    QStringList viennit(const QString& taulu = QStringLiteral("Vienti"))
    {
        // Sorting by Yksilöinti keeps the order of booking, so lists taken before and after a
        // conversion can be compared item by item.
        QStringList tulos;
        for (const QStringList& rivi :
             rivit(QStringLiteral("select Tilinro, Vanha_tilinro from ") + taulu + QStringLiteral(" order by Yksilöinti")))
            tulos << rivi.value(0) + u'/' + rivi.value(1);
        return tulos;
    }

    // Must stay the first member: the paths below are built from its folder, and members are
    // initialised in the order of declaration. Destruction goes the other way, so the template is
    // released before the company.
    test::Tilikanta kanta;
    std::unique_ptr<jet::Database> malli;
    QStringList varmistukset;
    const QString varmistus = kanta.yritys.kansio() + QStringLiteral("/varmistus.zip");
    const QString määritys = kanta.yritys.kansio() + QStringLiteral("/Perustilikartta_siirtomääritys.sii");
};

TEST_F(TilikartanMuunnosTest, BalancesGoToTheTargetsAndEveryMovedEntryKeepsItsOldNumber)
{
    // Taken from Vienti before the run. It also describes Vienti_20101231, which the constructor
    // copied from the same rows.
    const QStringList ennen = viennit();
    // Covers four kinds of target: the same number, two accounts merged into one new number, and a
    // new number with spaces around it and a leading zero. 6800 is left out of the list on purpose
    // of the check below that it stays as it is.
    ASSERT_TRUE(muunna({{QStringLiteral("1910"), QStringLiteral("Pankkitili"), QStringLiteral("1910")},
                        {QStringLiteral("3000"), QStringLiteral("Myynti"), QStringLiteral("30001")},
                        {QStringLiteral("3010"), QStringLiteral("Myynti, veroton osuus"), QStringLiteral("30001")},
                        {QStringLiteral("1700"), QStringLiteral("Myyntisaamiset"), QStringLiteral(" 0100 ")}}));
    EXPECT_EQ(varmistukset.size(), 1);
    EXPECT_TRUE(varmistukset.value(0).endsWith(QStringLiteral("_Ennen_tilikartan_vaihtoa_Zelvo.Zip")));

    // The template's 215 accounts and the two created ones; the old chart kept as KopioTilit.
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from Tilit")), QStringLiteral("217"));
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from KopioTilit")), QString::number(Yritysaineisto::Tilit().size()));
    // 100 from the first voucher less 30 from the third.
    EXPECT_EQ(yksi(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro='1910'")), QStringLiteral("70"));
    // The merged balance is -100 from 3000 and -50 from 3010. The name is that of 3000, the first
    // of the two in the list, not "Myynti, veroton osuus".
    EXPECT_EQ(yksi(QStringLiteral("select Tilin_nimi || '|' || Vuosisaldo_euro from Tilit where Tilinro='30001'")),
              QStringLiteral("Myynti|-150"));
    EXPECT_FLOAT_EQ(yksi(QStringLiteral("select Tilinrolajittelu from Tilit where Tilinro='30001'")).toFloat(), 3000.1f)
        << "sorted as 3000.1, not after every other account";
    // The spaces of " 0100 " are trimmed but the zero is kept: the account is 0100, and the next
    // check makes sure that no account 100 came from reading the number as an integer.
    EXPECT_EQ(yksi(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro='0100'")), QStringLiteral("50"));
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from Tilit where Tilinro='100'")), QStringLiteral("0"));

    // An entry moved to the same number still gets its old number, hence "1910/1910". Only 6800,
    // which was not in the list, has an empty old number.
    EXPECT_EQ(viennit(), (QStringList{QStringLiteral("1910/1910"), QStringLiteral("30001/3000"),
                                      QStringLiteral("0100/1700"), QStringLiteral("30001/3010"),
                                      QStringLiteral("6800/"), QStringLiteral("1910/1910")}));
    EXPECT_EQ(viennit(QStringLiteral("Vienti_20101231")), ennen) << "an earlier year's table is not touched";

    // The chart's parameters and memo keys from the template; the company's other keys stay.
    EXPECT_EQ(yksi(QStringLiteral("select Perustilikartta || '|' || Tilinron_pituus from Parametrit")), QStringLiteral("1|5"));
    const QString muistio = yksi(QStringLiteral("select ParametriMemo from Parametrit"));
    for (const QString& osa : {QStringLiteral("[EdVuodenVoittovaratTili=\"2251\"]"), QStringLiteral("[Alv_siirtovelkatili=\"2939\"]"),
                               QStringLiteral("[ViimeinenTilit=\"1999/2999/3599/8999/9699/9799/\"]"),
                               QStringLiteral("[Alv_autom_saamistili=\"1763\"]")})
        EXPECT_TRUE(muistio.contains(osa)) << muistio.toStdString();

    // The transfer list: the heading, a line naming the template account, the opened target.
    const QString lista = TulostusPinta().document()->pageTexts(1).join(u'\n');
    for (const QString& osa : {QStringLiteral("Mille tilille"), QStringLiteral("1910 Pankkitili"),
                               QStringLiteral("numerolle 30001"), QStringLiteral("3010 Myynti, veroton osuus")})
        EXPECT_TRUE(lista.contains(osa)) << lista.toStdString();
    // The closing message is the window's, after it has closed.
    EXPECT_FALSE(kanta.viestit().join(u'\n').contains(QStringLiteral("Siirretty tilien summat")));
}

// Budget B1: 3000 -1 000,00 EUR (-5 945,73 mk), 3010 -500,00 EUR (-2 972,87 mk), 6800 200,00 EUR
// (1 189,15 mk), a total of -1 300,00 EUR; B2: 3000 -300,00 EUR (-1 783,72 mk). 3000 and 3010 both
// go to 30001: its B1 sum is -1 500,00 EUR (-8 918,60 mk) on one row, the total stays -1 300,00.
TEST_F(TilikartanMuunnosTest, ComparisonSumsOfMergedAccountsAreAddedTogether)
{
    // Each text is one row of values set straight into the SQL, so the quotes around the text
    // columns are part of it.
    for (const char* rivi : {"'B1', '3000', -5945.73, -1000", "'B1', '3010', -2972.87, -500", "'B1', '6800', 1189.15, 200",
                             "'B2', '3000', -1783.72, -300"})
        kanta.sql(QStringLiteral("Insert into Vertailusummat (Vertailukausi, Tilinro, Mk_summa, Euro_summa) values (%1)")
                      .arg(QString::fromLatin1(rivi)));
    ASSERT_TRUE(muunna({{QStringLiteral("3000"), QStringLiteral("Myynti"), QStringLiteral("30001")},
                        {QStringLiteral("3010"), QStringLiteral("Myynti, veroton osuus"), QStringLiteral("30001")}}));
    QStringList summat;
    // Account numbers sort as text here, so 30001 comes before 6800.
    for (const QStringList& r : rivit(QStringLiteral("select Vertailukausi, Tilinro, Mk_summa, Euro_summa from Vertailusummat "
                                                     "order by Vertailukausi, Tilinro")))
        summat << r.join(u' ');
    EXPECT_EQ(summat, (QStringList{"B1 30001 -8918.6 -1500", "B1 6800 1189.15 200", "B2 30001 -1783.72 -300"}));
    EXPECT_EQ(yksi(QStringLiteral("select sum(Euro_summa) from Vertailusummat where Vertailukausi='B1'")), QStringLiteral("-1300"));
}

// The target of the first transfer is the source of the second. If the transfers were applied one
// after another to the current numbers, the entries of 1910 would go to 1700 and then on to 1763;
// the expected list has them stop at 1700 with 1910 as the old number.
TEST_F(TilikartanMuunnosTest, AChainOfTargetsMovesEveryEntryOnce)
{
    ASSERT_TRUE(muunna({{QStringLiteral("1910"), QStringLiteral("Pankkitili"), QStringLiteral("1700")},
                        {QStringLiteral("1700"), QStringLiteral("Myyntisaamiset"), QStringLiteral("1763")}}));
    EXPECT_EQ(viennit(), (QStringList{QStringLiteral("1700/1910"), QStringLiteral("3000/"), QStringLiteral("1763/1700"),
                                      QStringLiteral("3010/"), QStringLiteral("6800/"), QStringLiteral("1700/1910")}));
}

TEST_F(TilikartanMuunnosTest, AMissingTargetOrAnEarlierRunsCopyStopsBeforeAnyChange)
{
    // Both "0" and an empty target count as missing. The transfer before it is valid, so the list
    // has to be checked as a whole before anything is done.
    for (const QString& kohde : {QStringLiteral("0"), QString()}) {
        EXPECT_FALSE(muunna({{QStringLiteral("1910"), QStringLiteral("Pankkitili"), QStringLiteral("1910")},
                             {QStringLiteral("3000"), QStringLiteral("Myynti"), kohde}}));
        EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Kaikille tileille ei ole määritelty siirtotiliä")));
    }
    // A KopioTilit table already in the company takes the name under which the conversion keeps
    // the old chart, so the run must stop instead of writing over it.
    kanta.sql(QStringLiteral("select * into KopioTilit from Tilit where Tilinro='1910'"));
    EXPECT_FALSE(muunna({{QStringLiteral("1910"), QStringLiteral("Pankkitili"), QStringLiteral("1910")}}));
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("KopioTilit")));
    // The refusals come before the backup too: the hook was never called and no definition file
    // was written.
    EXPECT_TRUE(varmistukset.isEmpty());
    EXPECT_FALSE(QFile::exists(määritys));
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from Tilit")), QString::number(Yritysaineisto::Tilit().size()));
}

TEST_F(TilikartanMuunnosTest, AFailureInTheRenumberingLeavesTheBooksAsBeforeAndTheBackupHoldsThem)
{
    const QStringList ennen = viennit();
    // In SQLite, joining text with NULL gives NULL, so ifnull keeps an unset Perustilikartta from
    // hiding the memo in the comparison.
    const QString parametrit = yksi(QStringLiteral("select ParametriMemo || '|' || ifnull(Perustilikartta, '') from Parametrit"));
    // The trigger aborts the update that gives an entry the number 1763, which is the target of
    // 1700 below. The failure therefore falls in the renumbering, after the backup has been made.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "CREATE TRIGGER estä BEFORE UPDATE OF Tilinro ON Vienti WHEN NEW.Tilinro = '1763' "
                           "BEGIN SELECT RAISE(ABORT, 'estetty'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(muunna({{QStringLiteral("1910"), QStringLiteral("Pankkitili"), QStringLiteral("1910")},
                         {QStringLiteral("1700"), QStringLiteral("Myyntisaamiset"), QStringLiteral("1763")}}));
    const QString viestit = kanta.viestit().join(u'\n');
    EXPECT_TRUE(viestit.contains(varmistukset.value(0))) << viestit.toStdString();
    EXPECT_TRUE(TulostusPinta().document()->pageTexts(1).join(u' ').contains(QStringLiteral("Siirto peruttiin")))
        << "the transfer list does not pass for done";
    EXPECT_EQ(viennit(), ennen);
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from Tilit")), QString::number(Yritysaineisto::Tilit().size()));
    // A leftover KopioTilit would make the next run refuse, as the test above shows, so the
    // rollback must remove the table as well.
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from sqlite_master where name='KopioTilit'")), QStringLiteral("0"));
    EXPECT_EQ(yksi(QStringLiteral("select ParametriMemo || '|' || ifnull(Perustilikartta, '') from Parametrit")), parametrit);

    QTemporaryDir purettu;
    // Unpacks the archive made by the hook and opens the company in it, to show that the backup is
    // a readable database with the old number of accounts.
    ASSERT_EQ(ZipPura(varmistus, purettu.path()), 0);
    auto kopio = jet::Database::open(purettu.filePath(QStringLiteral("Zelvo.mdb")));
    ASSERT_TRUE(kopio);
    auto tilit = kopio->openRecordset(QStringLiteral("Select Count(*) from Tilit"), jet::RecordsetType::Dynaset);
    EXPECT_EQ(tilit->value(0).value_or(QVariant()).toInt(), Yritysaineisto::Tilit().size());

    // Nothing of the failed run is left in the way of the next one.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TRIGGER estä", nullptr, nullptr, nullptr), SQLITE_OK);
    // The same transfer that failed now succeeds, and the single entry of 1700 is found on 1763.
    EXPECT_TRUE(muunna({{QStringLiteral("1700"), QStringLiteral("Myyntisaamiset"), QStringLiteral("1763")}}));
    EXPECT_EQ(yksi(QStringLiteral("select count(*) from Vienti where Tilinro='1763'")), QStringLiteral("1"));
}

}  // namespace
}  // namespace zelvo
