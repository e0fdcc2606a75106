// The voucher transfer file: the line layout, vouchers grouped and numbered, amounts in both
// currencies, skipped lines, the counters, and files refused or failing with nothing written.

#include "transfers/siirtotiedosto.h"
#include "transfers/siirtotiedostolue.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

namespace zelvo {
namespace {

TEST(Siirtotiedosto, FieldsOfALine)
{
    const Siirtorivi rivi = SiirtoriviJaa(QStringLiteral("01.02.2011, 1910 ,-12.5,\"Lasku, 12|3\",K1,M,7,x,y,z,L1,ylim"));
    EXPECT_EQ(rivi.pvm, QStringLiteral("01.02.2011"));
    EXPECT_EQ(rivi.tilinro, QStringLiteral("1910"));
    EXPECT_EQ(rivi.summa, Currency::fromText(QStringLiteral("-12.5")));
    EXPECT_EQ(rivi.selitys, QStringLiteral("Lasku, 123"));
    EXPECT_EQ(rivi.kustannuspaikka, QStringLiteral("K1"));
    EXPECT_EQ(rivi.tositelaji, QStringLiteral("M"));
    EXPECT_EQ(rivi.tositenumero, 7);
    EXPECT_EQ(rivi.laskentakohde, QStringLiteral("L1"));

    // An unpaired apostrophe takes the rest of the line; "0" is empty; a date of value 0 is none.
    const Siirtorivi heittomerkki = SiirtoriviJaa(QStringLiteral("0,1910,5,Pete's,K1,M,7,,,,L1"));
    EXPECT_TRUE(heittomerkki.pvm.isEmpty());
    EXPECT_EQ(heittomerkki.selitys, QStringLiteral("Pete's,K1,M,7,,,,L1"));
    EXPECT_TRUE(heittomerkki.tositelaji.isEmpty());
    EXPECT_EQ(heittomerkki.tositenumero, 0);
    const Siirtorivi nollat = SiirtoriviJaa(QStringLiteral(",0,1 000.5,,0,0,0,,,,0"));
    EXPECT_TRUE(nollat.tilinro.isEmpty() || nollat.tilinro == QStringLiteral("0"));
    EXPECT_FALSE(SiirtorivinTilinroKelpaa(nollat));
    EXPECT_EQ(nollat.summa, Currency::fromText(QStringLiteral("1000.5")));
    EXPECT_TRUE(nollat.kustannuspaikka.isEmpty() && nollat.laskentakohde.isEmpty());
    EXPECT_FALSE(SiirtorivinTilinroKelpaa(SiirtoriviJaa(QStringLiteral("1.1.2011,10000,1"))));

    // Amounts are exact decimals with either point, quoted or not; anything else is no amount.
    const struct {
        const char* summa;
        int64_t yksiköt;  // 1/10000
    } summat[] = {{"\"123,45\"", 1234500},           {"'123.45'", 1234500},
                  {"-123.45", -1234500},              {"\"-1 234,5\"", -12345000},
                  {"900719925474.0993", 9007199254740993}, {"\"922337203685469,9999\"", 9223372036854699999},
                  // Both ends of the amount range, as the program writes them.
                  {"922337203685477.5807", std::numeric_limits<int64_t>::max()},
                  {"-922337203685477.5806", std::numeric_limits<int64_t>::min() + 2},
                  {"", 0}};
    for (const auto& t : summat) {
        const Siirtorivi luettu = SiirtoriviJaa(QStringLiteral("1.1.2011,1910,") + QString::fromUtf8(t.summa) + QStringLiteral(",A"));
        EXPECT_TRUE(luettu.summaKelpaa) << t.summa;
        EXPECT_EQ(luettu.summa.units(), t.yksiköt) << t.summa;
    }
    for (const char* huono : {"\"12x\"", "abc", "\"-\"", "1e5", "922337203685477.5808", "\"12,5"})
        EXPECT_FALSE(SiirtoriviJaa(QStringLiteral("1.1.2011,1910,") + QString::fromUtf8(huono) + QStringLiteral(",A")).summaKelpaa)
            << huono;
    EXPECT_TRUE(SiirtorivinTilinroKelpaa(SiirtoriviJaa(QStringLiteral("1.1.2011,9999.99,1"))));
}

class SiirtotiedostoLueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yritys.lisääTosite(QStringLiteral("M"), 7, QDate(2011, 1, 10), QStringLiteral("Vanha"),
                           {{QStringLiteral("1910"), 50}, {QStringLiteral("3000"), -50}});
        yritys.ohjelmalleAvaa();
        sql(QStringLiteral("Update Vienti set Viennin_tyyppi=0"));
        sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=0, Viimeinen_tositenro=3, Suurin_tositenro=20, "
                           "Suurin_pvm=#2011-03-31#, Viimeinen_kirjauspvm=#2011-03-30#"));
    }
    void TearDown() override { yritys.ohjelmaltaSulje(); }

    void sql(const QString& lause) { ASSERT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }
    QString polku() const { return yritys.kansio() + QStringLiteral("/Siirto.kp"); }
    void lue(const QString& sisältö)
    {
        QStringEncoder enkooderi("windows-1252");
        lueTavut(enkooderi(sisältö));
    }
    void lueTavut(const QByteArray& sisältö)
    {
        QFile tiedosto(polku());
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(sisältö);
        tiedosto.close();
        ui.fileAnswers.push_back(ui::FileDialogResult{polku(), 1});
        ui.shown.clear();
        SiirtotiedostoLue();
    }
    QList<QVariantList> rivit(const QString& sqliteSql) const { return yritys.rivit(sqliteSql); }
    // Every table the import writes, as text, to compare before and after.
    QString kirjanpito() const
    {
        QString kaikki;
        for (const char* kysely :
             {"select * from Tosite order by 1", "select * from Vienti order by 1", "select * from Tilit order by Tilinro",
              "select Viimeinen_tositenro, Suurin_tositenro, Viimeinen_kirjauspvm, Suurin_pvm from Parametrit"})
            for (const QVariantList& rivi : rivit(QString::fromLatin1(kysely)))
                for (const QVariant& arvo : rivi)
                    kaikki += arvo.toString() + u'|';
        return kaikki;
    }
    QStringList tekstit(ui::MessageIcon kuvake) const
    {
        QStringList t;
        for (const ui::MessageRequest& viesti : ui.shown)
            if (viesti.icon == kuvake)
                t << viesti.text;
        return t;
    }
    double saldo(const char* tilinro, const char* kenttä) const
    {
        return rivit(QStringLiteral("select %1 from Tilit where Tilinro='%2'").arg(QLatin1String(kenttä), QLatin1String(tilinro)))
            .value(0)
            .value(0)
            .toDouble();
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

TEST_F(SiirtotiedostoLueTest, GroupsNumbersAndStoresVouchers)
{
    const double pankki = saldo("1910", "Vuosisaldo_mk");
    lue(QStringLiteral("1.2.2011,1910,100,\"Myynti, kassa\",K1,M,0,,,,L1\r\n"
                       "1.2.2011,3000,-100,Myynti,,M,0\r\n"
                       "\r\n"
                       "2.2.2011,1910,10,Viisi,,,5\r\n"
                       "2.2.2011,3000,-10,Viisi,,,5\r\n"
                       "3.2.2011,1910,20,Kuusi,,,6\r\n"
                       "3.2.2011,3000,-20,Kuusi,,,6\r\n"
                       "4.2.2011,1910,30,Yhdeksän,,,9\r\n"
                       "4.2.2011,9998,0,Puuttuu,,,9\r\n"
                       "4.2.2011,3000,-30,Yhdeksän,,,9\r\n"
                       "0,1910,7,Ilman päivää,,,-4\r\n"
                       ",3000,-7,Ilman päivää,,,0\r\n"));

    EXPECT_EQ(tekstit(ui::MessageIcon::None),
              (QStringList{QStringLiteral("Tiliä 9998 ei ole"),
                           QStringLiteral("Luettu 10 kpl vientejä välitiedostosta\r\nLuettu tiedosto on nimetty uudelleen, "
                                          "jottei sitä lueta toiseen kertaan: ")
                               + QFileInfo(yritys.kansio() + QStringLiteral("/Siirto.Bak")).absoluteFilePath()}));
    EXPECT_EQ(tekstit(ui::MessageIcon::Exclamation),
              (QStringList{QStringLiteral("Tiliä 9998 ei löydy, riviä ei tallenneta, rivi=4.2.2011,9998,0,Puuttuu,,,9")}));

    // Type M: 1 + the largest number of the type. Then 5, 6, 9 make three vouchers; the negative
    // number of a later line stands and starts a voucher of its own.
    const QList<QVariantList> tositteet =
        rivit(QStringLiteral("select Tositelaji, Tositenumero, Tositeselitys from Tosite where Tositeselitys<>'Vanha' "
                             "order by rowid"));
    ASSERT_EQ(tositteet.size(), 5);
    EXPECT_EQ(tositteet[0], (QVariantList{QStringLiteral("M"), 8, QStringLiteral("Myynti, kassa")}));
    EXPECT_EQ(tositteet[1].value(1).toInt(), 5);
    EXPECT_EQ(tositteet[2].value(1).toInt(), 6);
    EXPECT_EQ(tositteet[3].value(1).toInt(), 9);
    EXPECT_EQ(tositteet[4].value(1).toInt(), -4);

    const QList<QVariantList> ensimmäinen = rivit(
        QStringLiteral("select Tilinro, Vienti_mk, Vienti_euro, Kustannuspaikka, Laskentakohde, Tositteen_yksilöinti "
                       "from Vienti where Vientiselitys='Myynti, kassa'"));
    ASSERT_EQ(ensimmäinen.size(), 1);
    EXPECT_DOUBLE_EQ(ensimmäinen[0][1].toDouble(), 100);
    EXPECT_DOUBLE_EQ(ensimmäinen[0][2].toDouble(), 16.82);
    EXPECT_EQ(ensimmäinen[0][3], QStringLiteral("K1"));
    EXPECT_EQ(ensimmäinen[0][4], QStringLiteral("L1"));
    // A line without a date takes the latest entry date of the books.
    const double päivä = double(QDate(1899, 12, 30).daysTo(QDate(2011, 3, 31)));
    EXPECT_EQ(rivit(QStringLiteral("select Pvm, Tositenumero from Vienti where Vientiselitys='Ilman päivää'")),
              (QList<QVariantList>{{päivä, -4}, {päivä, -4}}));
    EXPECT_DOUBLE_EQ(saldo("1910", "Vuosisaldo_mk"), pankki + 167);

    // The counters: the last number is never below what was stored, the largest is kept, the
    // dates stay.
    const QVariantList laskurit =
        rivit(QStringLiteral("select Viimeinen_tositenro, Suurin_tositenro from Parametrit")).value(0);
    EXPECT_EQ(laskurit.value(0).toInt(), 9);
    EXPECT_EQ(laskurit.value(1).toInt(), 20);
    EXPECT_FALSE(QFile::exists(polku()));
    EXPECT_TRUE(QFile::exists(yritys.kansio() + QStringLiteral("/Siirto.Bak")));
}

TEST_F(SiirtotiedostoLueTest, LinesWithoutNumbersBeginAVoucherAfterEachBalancedOne)
{
    // The file's voucher 9 first, then three vouchers of 2, 3 and 2 lines without numbers; the
    // books' largest of type M is 7.
    lue(QStringLiteral("10.2.2011,1910,5,Korko,,M,9\r\n"
                       "10.2.2011,3000,-5,Korko,,M,9\r\n"
                       "5.2.2011,1910,120.50,Jäsenmaksut,,M\r\n"
                       "5.2.2011,3000,-120.50,Jäsenmaksut,,M\r\n"
                       "9.2.2011,6800,40,Kahvit,,M\r\n"
                       "9.2.2011,6800,10.10,Pullat,,M\r\n"
                       "9.2.2011,1910,-50.10,Kahvit ja pullat,,M\r\n"
                       "28.2.2011,6800,-15,Hyvitys,,M\r\n"
                       "28.2.2011,1910,15,Hyvitys,,M\r\n"));
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Luettu 9 kpl vientejä välitiedostosta\r\n")));
    const double päivä = double(QDate(1899, 12, 30).daysTo(QDate(2011, 2, 5)));
    EXPECT_EQ(rivit(QStringLiteral("select Tositenumero, cast(Pvm - %1 as integer), Tositeselitys from Tosite where "
                                   "Tositelaji='M' and Tositeselitys<>'Vanha' order by rowid")
                        .arg(päivä)),
              (QList<QVariantList>{{9, 5, QStringLiteral("Korko")},
                                   {10, 0, QStringLiteral("Jäsenmaksut")},
                                   {11, 4, QStringLiteral("Kahvit")},
                                   {12, 23, QStringLiteral("Hyvitys")}}));
    EXPECT_EQ(rivit(QStringLiteral("select Tositenumero, count(*), sum(Vienti_mk) from Vienti where Tositelaji='M' and "
                                   "Tositenumero>7 group by Tositenumero order by 1")),
              (QList<QVariantList>{{9, 2, 0}, {10, 2, 0}, {11, 3, 0}, {12, 2, 0}}));

    // Unnumbered lines of one day that never balance are one voucher, and it is not stored.
    const QString ennen = kirjanpito();
    lue(QStringLiteral("1.3.2011,1910,100,A,,M\r\n1.3.2011,3000,-60,A,,M\r\n1.3.2011,3000,-30,B,,M\r\n"));
    EXPECT_TRUE(tekstit(ui::MessageIcon::Stop).value(0).contains(QStringLiteral("tosite M 13 ei täsmää, erotus 10")))
        << tekstit(ui::MessageIcon::Stop).value(0).toStdString();
    // The refusal tells what a line holds.
    EXPECT_TRUE(tekstit(ui::MessageIcon::Stop).value(0).contains(QStringLiteral("tositelaji, tositenumero, kolme käyttämätöntä kenttää")));
    EXPECT_EQ(kirjanpito(), ennen);

    // Two vouchers of different days, neither balancing, are not taken for one balanced voucher
    // because their differences (10 and -10) cancel: a new day begins a new voucher.
    lue(QStringLiteral("3.3.2011,1910,100,C,,M\r\n3.3.2011,3000,-90,C,,M\r\n"
                       "4.3.2011,1910,50,D,,M\r\n4.3.2011,3000,-60,D,,M\r\n"));
    EXPECT_TRUE(tekstit(ui::MessageIcon::Stop).value(0).contains(QStringLiteral("tosite M 13 ei täsmää, erotus 10")))
        << tekstit(ui::MessageIcon::Stop).value(0).toStdString();
    EXPECT_EQ(kirjanpito(), ennen);
}

TEST_F(SiirtotiedostoLueTest, TextInUtf8OrAnsiIsReadAsWrittenAfterASafetyArchive)
{
    const QByteArray utf8 = QByteArrayLiteral("30.03.2011,1910,250.25,\"Uusi tili \xC3\xA4\",,,11\r\n"
                                               "30.03.2011,3000,-250.25,\"Uusi tili \xC3\xA4\",,,11\r\n");
    const struct {
        const char* koodaus;
        QByteArray tavut;
    } tapaukset[] = {{"UTF-8", utf8},
                     {"UTF-8 with its mark", QByteArrayLiteral("\xEF\xBB\xBF") + utf8},
                     {"Windows-1252", QByteArray(utf8).replace("\xC3\xA4", "\xE4")}};
    const QDir varmistukset(yritys.kansio() + QStringLiteral("/Automaattiset_varmistukset"));
    const QString arkistot = QStringLiteral("*Ennen_siirtotiedoston_lukua_Zelvo.Zip");
    int numero = 11;
    for (const auto& t : tapaukset) {
        for (const QString& vanha : varmistukset.entryList({arkistot}, QDir::Files))
            ASSERT_TRUE(QFile::remove(varmistukset.filePath(vanha)));
        lueTavut(QByteArray(t.tavut).replace(",11\r\n", "," + QByteArray::number(numero) + "\r\n"));
        EXPECT_EQ(rivit(QStringLiteral("select Tositeselitys from Tosite where Tositenumero=%1").arg(numero)),
                  (QList<QVariantList>{{QStringLiteral("Uusi tili ä")}}))
            << t.koodaus;
        EXPECT_EQ(rivit(QStringLiteral("select distinct Vientiselitys from Vienti where Tositenumero=%1").arg(numero)),
                  (QList<QVariantList>{{QStringLiteral("Uusi tili ä")}}))
            << t.koodaus;
        EXPECT_EQ(varmistukset.entryList({arkistot}, QDir::Files).size(), 1) << t.koodaus;
        ++numero;
    }
}

TEST_F(SiirtotiedostoLueTest, EurosAndMarks)
{
    // In marks 100 is 16.82 euros; in euros 100 is 594.57 marks.
    const struct {
        int valuutta;
        double mk;
        double euro;
    } tapaukset[] = {{0, 100, 16.82}, {1, 594.57, 100}};
    for (const auto& tapaus : tapaukset) {
        sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=%1").arg(tapaus.valuutta));
        const double mk = saldo("6800", "Vuosisaldo_mk");
        const double euro = saldo("6800", "Vuosisaldo_euro");
        // Each file's voucher a number of its own.
        lue(QStringLiteral("1.3.2011,6800,100,Kulu %1,,,3%1\r\n1.3.2011,1910,-100,Kulu,,,3%1\r\n").arg(tapaus.valuutta));
        const QList<QVariantList> vienti =
            rivit(QStringLiteral("select Vienti_mk, Vienti_euro from Vienti where Vientiselitys='Kulu %1'").arg(tapaus.valuutta));
        ASSERT_EQ(vienti.size(), 1) << tapaus.valuutta;
        EXPECT_DOUBLE_EQ(vienti[0][0].toDouble(), tapaus.mk);
        EXPECT_DOUBLE_EQ(vienti[0][1].toDouble(), tapaus.euro);
        EXPECT_NEAR(saldo("6800", "Vuosisaldo_mk") - mk, tapaus.mk, 1e-9);
        EXPECT_NEAR(saldo("6800", "Vuosisaldo_euro") - euro, tapaus.euro, 1e-9);
    }
}

TEST_F(SiirtotiedostoLueTest, QuotedAmountsAreBookedAsWritten)
{
    // A voucher of 123,45 written as the invoicing programs quote it, once with each point.
    const double kulu = saldo("6800", "Vuosisaldo_mk");
    lue(QStringLiteral("1.3.2011,6800,\"123,45\",Lainattu,,,33\r\n1.3.2011,1910,'-123.45',Lainattu,,,33\r\n"));
    EXPECT_EQ(rivit(QStringLiteral("select Tilinro, Vienti_mk, Vienti_euro from Vienti where Vientiselitys='Lainattu' "
                                   "order by Tilinro")),
              (QList<QVariantList>{{QStringLiteral("1910"), -123.45, -20.76}, {QStringLiteral("6800"), 123.45, 20.76}}));
    EXPECT_NEAR(saldo("6800", "Vuosisaldo_mk") - kulu, 123.45, 1e-9);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Luettu 2 kpl vientejä välitiedostosta\r\n")));
}

TEST_F(SiirtotiedostoLueTest, AFileThatGaveNoEntriesKeepsItsName)
{
    lue(QStringLiteral("1.3.2011,9998,10,Puuttuu,,,34\r\n1.3.2011,9997,-10,Puuttuu,,,34\r\n"));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Luettu 0 kpl"))) << ui.lastText().toStdString();
    EXPECT_TRUE(QFile::exists(polku()));
    EXPECT_FALSE(QFile::exists(yritys.kansio() + QStringLiteral("/Siirto.Bak")));
}

TEST_F(SiirtotiedostoLueTest, TheAccountFoundIsStored)
{
    sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('0100', 'Etunolla', -1, 100)"));
    lue(QStringLiteral("1.3.2011,0100,40,Etunolla,,,31\r\n1.3.2011,1910,-40,Etunolla,,,31\r\n"));
    EXPECT_EQ(rivit(QStringLiteral("select Tilinro from Vienti where Vientiselitys='Etunolla' order by 1")),
              (QList<QVariantList>{{QStringLiteral("0100")}, {QStringLiteral("1910")}}));
}

TEST_F(SiirtotiedostoLueTest, RefusedAndFailingFilesWriteNothing)
{
    const QString ennen = kirjanpito();
    // The file, the text of the one box that tells why.
    const std::pair<QString, QString> tiedostot[] = {
        {QStringLiteral("Pvm,Tili,Summa\r\n1.2.2011,1910,5,A,,,40\r\n"), QStringLiteral("Virheellinen Tilinro, arvo=Tili")},
        {QStringLiteral("1.2.2011,1910,5,A,,,40\r\n1.2.2011,3000,-4,A,,,40\r\n"), QStringLiteral("tosite 40 ei täsmää")},
        {QStringLiteral("1.2.2012,1910,5,A,,,40\r\n1.2.2012,3000,-5,A,,,40\r\n"), QStringLiteral("ei ole tilikauden rajoissa")},
        {QStringLiteral("1.2.2011,1000,5,A,,,40\r\n1.2.2011,3000,-5,A,,,40\r\n"), QStringLiteral("on otsikkotili")},
        {QStringLiteral("1.2.2011,1910\r\n"), QStringLiteral("ei löydy")},
        // A number that a voucher of the type has, in the books or earlier in the file.
        {QStringLiteral("1.2.2011,1910,5,A,,M,7\r\n1.2.2011,3000,-5,A,,M,7\r\n"),
         QStringLiteral("7 on jo käytössä toisella tositteella")},
        {QStringLiteral("1.2.2011,1910,5,A,,,40\r\n1.2.2011,3000,-5,A,,,40\r\n2.2.2011,1910,5,B,,,41\r\n"
                        "2.2.2011,3000,-5,B,,,41\r\n3.2.2011,1910,5,C,,,40\r\n3.2.2011,3000,-5,C,,,40\r\n"),
         QStringLiteral("Tositenumero 40 on jo käytössä toisella tositteella")},
        // A workbook is no text: refused, with the command that reads a chart from one.
        {QStringLiteral("PK\u0003\u0004\u0014") + QString(40, u'x'), QStringLiteral("Lue Excel-muotoinen tilikartta")},
        // An amount that is not a number, or beyond what the books hold, names its line.
        {QStringLiteral("1.2.2011,1910,5,A,,,40\r\n1.2.2011,3000,\"-5 e\",A,,,40\r\n"),
         QStringLiteral("virheellinen summa \"-5 e\"\r\nRivi: 1.2.2011,3000,\"-5 e\",A,,,40")},
        {QStringLiteral("1.2.2011,1910,922337203685478,A,,,40\r\n1.2.2011,3000,-922337203685478,A,,,40\r\n"),
         QStringLiteral("virheellinen summa 922337203685478\r\nRivi: 1.2.2011,1910,")},
        {QStringLiteral("1.2.2011,1910,5,A,,,40\r\n1.2.2011,3000,-5,A,,,40\r\n"
                        "2.2.2011,1910,5,KAATUU,,,41\r\n2.2.2011,3000,-5,B,,,41\r\n"),
         QStringLiteral("Välitiedoston luvussa, Tietue=2.2.2011,1910,5,KAATUU,,,41")},
    };
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "create trigger vienti_kielto before insert on Vienti when new.Vientiselitys = 'KAATUU' "
                           "begin select raise(abort, 'levy täynnä'); end",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QByteArray tiedostoEnnen = yritys.tiiviste();
    for (const auto& [sisältö, syy] : tiedostot) {
        lue(sisältö);
        bool kerrottu = false;
        for (const ui::MessageRequest& viesti : ui.shown) {
            kerrottu = kerrottu || viesti.text.contains(syy);
            EXPECT_FALSE(viesti.text.startsWith(QStringLiteral("Luettu"))) << syy.toStdString();
        }
        EXPECT_TRUE(kerrottu) << syy.toStdString() << " / " << ui.shown.value(0).text.toStdString();
        EXPECT_EQ(kirjanpito(), ennen) << syy.toStdString();
        EXPECT_EQ(yritys.tiiviste(), tiedostoEnnen) << syy.toStdString();
        EXPECT_TRUE(QFile::exists(polku())) << syy.toStdString();
    }
}

}  // namespace
}  // namespace zelvo
