// A chart of accounts read from a tab-separated text file: the lines and columns of the file, new
// and updated accounts, the lines refused, and the files refused before anything is written.

#include "transfers/siirtoasennus.h"
#include "transfers/tilikarttatiedosto.h"
#include "transfers/tilikarttavalitiedostosta.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunaavaajat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <tuple>

namespace zelvo {
namespace {

// The first two tests feed literal strings to the parsing helpers; the others run the whole read
// against an opened company. There the test writes a text file into the company's folder, queues
// its path as the answer of the scripted file dialog and starts the read. The outcome is judged
// from the Tilit table, queried through Tietokanta, and from the boxes gathered in ui.shown. Both
// ui and yritys belong to the fixture object, which gtest builds anew for each test.
TEST(Tilikarttatiedosto, LinesAndColumnNames)
{
    // An apostrophe starts a comment that runs to the end of the line, so an unpaired one cuts the
    // name short.
    EXPECT_EQ(TilikarttarivinSisältö(QStringLiteral("  1910\tPankki 'vanha nimi")), QStringLiteral("1910\tPankki"));
    // The leading tab stays because it marks an empty first column; trimming it would move the
    // name into the account number's place.
    EXPECT_EQ(TilikarttarivinSisältö(QStringLiteral("\t Tyhjä ")), QStringLiteral("\t Tyhjä"));
    // An empty line and a table line are passed over while the header is sought, but the word
    // Taulu further along a line does not hide a header.
    EXPECT_TRUE(TilikarttaOtsikonEdellä(QString()));
    EXPECT_TRUE(TilikarttaOtsikonEdellä(QStringLiteral("TAULU=Tilit")));
    EXPECT_FALSE(TilikarttaOtsikonEdellä(QStringLiteral("Tilinro\tTaulu")));

    // Empty names at the end are dropped, so tabs trailing after the last name add no columns.
    EXPECT_EQ(TilikarttaOtsikonNimet(QStringLiteral("\"Tilin numero\"\tTilin nimi\t\t")),
              (QStringList{QStringLiteral("Tilin numero"), QStringLiteral("Tilin nimi")}));
    // Case, outer blanks and the choice between blank and underscore do not matter. A balance
    // without a currency means the mk field, and an unknown name gives an empty string.
    const std::pair<const char*, const char*> nimet[] = {
        {"Tilin numero", "Tilinro"}, {" tilin nimi ", "Tilin_nimi"},   {"SALDO", "Vuosisaldo_mk"},
        {"saldo euro", "Vuosisaldo_euro"}, {"ed_vuosisaldo", "Edellinen_vuosi_mk"}, {"ALV koodi", "Alv_koodi"},
        {"tase_erittely", "Tase_erittely"}, {"nimi", ""},
    };
    for (const auto& [nimi, kenttä] : nimet)
        EXPECT_EQ(TilikarttaSarakkeenKenttä(QString::fromUtf8(nimi)), QString::fromUtf8(kenttä)) << nimi;
}

TEST(Tilikarttatiedosto, ValuesTypesAndSortKey)
{
    // One outer pair of quotes is taken off and the inner ones stay. Three values for four columns
    // are filled up with an empty string.
    EXPECT_EQ(TilikarttarivinArvot(QStringLiteral("\"1910\"\t\"Pankki \"B\"\"\t X "), 4),
              (QStringList{QStringLiteral("1910"), QStringLiteral("Pankki \"B\""), QStringLiteral("X"), QString()}));
    EXPECT_EQ(TilikarttarivinArvot(QStringLiteral("1\t2\t3"), 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    for (const char* tili : {"Tili", "T", "tILI", ""})
        EXPECT_EQ(TilikarttaTyyppiArvo(QString::fromUtf8(tili)), QStringLiteral("-1")) << tili;
    EXPECT_EQ(TilikarttaTyyppiArvo(QStringLiteral("2")), QStringLiteral("2"));
    // The first four digits form the whole part and the rest the decimals: 191012 gives 1910.12,
    // which sorts between 1910 and 1911.
    EXPECT_FLOAT_EQ(TilikarttaUudenTilinLajittelu(QStringLiteral("191012")), 1910.12f);
    EXPECT_FLOAT_EQ(TilikarttaUudenTilinLajittelu(QStringLiteral("4000")), 4000.0f);
}

// Opens the company for each test and gives the tests one way to read a file and short queries to
// see what it left behind.
class TilikarttaVälitiedostostaTest : public ::testing::Test {
protected:
    void SetUp() override { yritys.ohjelmalleAvaa(); }
    void TearDown() override { yritys.ohjelmaltaSulje(); }

    // Writes the file in the Windows code page (or in UTF-8) and reads it through the scripted file
    // dialog.
    void lue(const QString& sisältö, bool utf8 = false)
    {
        const QString polku = yritys.kansio() + QStringLiteral("/tilit.txt");
        QFile tiedosto(polku);
        // A failed ASSERT returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        QStringEncoder enkooderi("windows-1252");
        tiedosto.write(utf8 ? sisältö.toUtf8() : QByteArray(enkooderi(sisältö)));
        tiedosto.close();
        // The answer has to be queued before the read starts, since the dialog is asked during the
        // call. The name goes in as a default and comes back by reference as the chosen path.
        ui.fileAnswers.push_back(ui::FileDialogResult{polku, 1});
        QString nimi = QStringLiteral("TulFile.txt");
        TilikarttaVälitiedostostaLue(nimi);
        EXPECT_EQ(nimi, polku);
    }
    // Gives an empty QVariant when the account is missing. Both arguments are put into the SQL as
    // they stand, so they must hold no quotes or brackets.
    QVariant arvo(const QString& tilinro, const QString& kenttä)
    {
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Tilit where Tilinro='%2'").arg(kenttä, tilinro),
                                              jet::RecordsetType::Dynaset);
        return rivi && rivi->hasCurrentRecord() ? KenttäArvo(rivi->value(0).value_or(QVariant())) : QVariant();
    }
    qlonglong tilejä()
    {
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Select Count(*) from Tilit"), jet::RecordsetType::Dynaset);
        return rivi->value(0).value_or(QVariant()).toLongLong();
    }
    QStringList viestit(ui::MessageIcon kuvake) const
    {
        QStringList tekstit;
        for (const ui::MessageRequest& viesti : ui.shown)
            if (viesti.icon == kuvake)
                tekstit << viesti.text;
        return tekstit;
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

TEST_F(TilikarttaVälitiedostostaTest, AddsNewAccountsAndUpdatesExistingOnes)
{
    // Taken before the read, because updating an account must leave its sort key alone and the
    // count may grow by new accounts only.
    const QVariant vanhaLajittelu = arvo(QStringLiteral("1910"), QStringLiteral("Tilinrolajittelu"));
    const qlonglong ennen = tilejä();
    // The free line and the empty one come before the header. The two balance columns give the
    // same amount once with a point and once with a comma.
    lue(QStringLiteral("Taulu Tilit\r\n\r\n"
                       "\"Tilin numero\"\tTyyppi\tvuosisaldo_euro\talkusaldo euro\tTilin nimi\t\r\n"
                       "1910\tTili\t250.75\t250,75\tPankki 'vanha nimi\r\n"
                       "\r\n"
                       "191012\t2\t\t\t\"Säästö \"B\"\"\r\n"
                       "0\t\t\t\tNolla\r\n"
                       "-5\t\t\t\tMiinus\r\n"
                       "abc\r\n"
                       "\t\t\t\tTyhjä\r\n"));

    EXPECT_EQ(tilejä(), ennen + 1);
    EXPECT_EQ(arvo(QStringLiteral("1910"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Pankki"));
    EXPECT_EQ(arvo(QStringLiteral("1910"), QStringLiteral("Tyyppi")).toInt(), -1);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 250.75);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 250.75);
    EXPECT_EQ(arvo(QStringLiteral("1910"), QStringLiteral("Tilinrolajittelu")), vanhaLajittelu);

    EXPECT_EQ(arvo(QStringLiteral("191012"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Säästö \"B\""));
    EXPECT_EQ(arvo(QStringLiteral("191012"), QStringLiteral("Tyyppi")).toInt(), 2);
    EXPECT_FLOAT_EQ(arvo(QStringLiteral("191012"), QStringLiteral("Tilinrolajittelu")).toFloat(), 1910.12f);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("191012"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 0);

    // Each refused number gets its own box, in file order, with the line as read. The line whose
    // number is empty gets none.
    EXPECT_EQ(viestit(ui::MessageIcon::Exclamation),
              (QStringList{QStringLiteral("Virheellinen tilinumero: 0\r\nLuettu tietue: 0\t\t\t\tNolla"),
                           QStringLiteral("Virheellinen tilinumero: -5\r\nLuettu tietue: -5\t\t\t\tMiinus"),
                           QStringLiteral("Virheellinen tilinumero: abc\r\nLuettu tietue: abc")}));
    const QStringList lopuksi = viestit(ui::MessageIcon::None);
    ASSERT_EQ(lopuksi.size(), 1);
    // Six lines are counted: 1910 updated, 191012 added, three refused with a box and one without
    // a number. The empty line between them is not counted.
    EXPECT_EQ(lopuksi[0], QStringLiteral("Luettiin 6 kpl tilejä tiedostosta '") + yritys.kansio()
                              + QStringLiteral("/tilit.txt'\r\nUusia tilejä 1 kpl, päivitettiin vanhoja 1 kpl"));
}

TEST_F(TilikarttaVälitiedostostaTest, Utf8FileIsReadAsSuch)
{
    // The file carries no byte order mark, so the encoding has to be told from the bytes
    // themselves.
    lue(QStringLiteral("Tilinro\tTilinimi\r\n1920\tSäästötili\r\n"), true);
    EXPECT_EQ(arvo(QStringLiteral("1920"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Säästötili"));
}

TEST_F(TilikarttaVälitiedostostaTest, HeaderOnlyReadsNothing)
{
    // A header with no rows is no error: it ends in the usual summary with zeros.
    lue(QStringLiteral("Tilinro\tTilinimi\r\n"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Luettiin 0 kpl tilejä")));
    EXPECT_TRUE(ui.shown[0].text.endsWith(QStringLiteral("Uusia tilejä 0 kpl, päivitettiin vanhoja 0 kpl")));
}

TEST_F(TilikarttaVälitiedostostaTest, RefusedFilesWriteNothing)
{
    // Tilinro and twenty more names make 21 columns.
    QString kaksikymmentäyksi = QStringLiteral("Tilinro");
    for (int i = 1; i < 21; ++i)
        kaksikymmentäyksi += QStringLiteral("\tTilinimi");
    // The file, the message and whether it is the stop box (else the common error box).
    const std::tuple<QString, QString, bool> tiedostot[] = {
        {QStringLiteral("Tilinro\tNimi\r\n1910\tX\r\n"), QStringLiteral("Virheellinen tietuenimi: 'Nimi'"), true},
        {QStringLiteral("Tilinimi\tSaldo\r\n1910\tX\r\n"), QStringLiteral("Kun luetaan tilien tietoja, on tilinumero oltava"), true},
        {kaksikymmentäyksi + QStringLiteral("\r\n1910\tX\r\n"), QStringLiteral("Virhe tilikartan luvussa, tietue="), false},
        {QStringLiteral("taulu\r\n\r\n"), QStringLiteral("Virhe tilikartan luvussa, tietue="), false},
        // A balance that is no amount refuses the file: none is stored cut.
        {QStringLiteral("Tilinro\tTilinimi\tSaldo_euro\r\n1910\tUusi\t10\r\n1700\tToinen\t12,5x\r\n"),
         QStringLiteral("Tieto ei ole rahamäärä: '12,5x'"), false},
    };
    // The last file has a good line for 1910 before the bad balance, so finding the old name
    // afterwards shows that the earlier line was not kept either.
    const QString nimi = arvo(QStringLiteral("1910"), QStringLiteral("Tilin_nimi")).toString();
    for (const auto& [sisältö, viesti, pysäytys] : tiedostot) {
        // The boxes pile up over the whole test, and the checks below expect exactly one for each
        // file.
        ui.shown.clear();
        lue(sisältö);
        ASSERT_EQ(ui.shown.size(), 1) << viesti.toStdString();
        EXPECT_EQ(ui.shown[0].icon == ui::MessageIcon::Stop, pysäytys);
        EXPECT_TRUE(ui.shown[0].text.contains(viesti)) << ui.shown[0].text.toStdString();
        EXPECT_EQ(arvo(QStringLiteral("1910"), QStringLiteral("Tilin_nimi")).toString(), nimi);
    }
}

// SiirrotAsenna must come first, as it makes the read known by its name. No dialog answer is
// queued, which stands for the user cancelling.
TEST_F(TilikarttaVälitiedostostaTest, OpenedByNameAndCancelledDoesNothing)
{
    SiirrotAsenna();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TilikarttaVälitiedostostaLue"), {QStringLiteral("TulFile.txt")}));
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].fileName, QStringLiteral("TulFile.txt"));
    EXPECT_EQ(ui.fileRequests[0].title, QStringLiteral("Anna tiedosto, jossa on siirrettävä tilikartta"));
    EXPECT_TRUE(ui.shown.isEmpty());
}

}  // namespace
}  // namespace zelvo
