// Taking over an earlier edition's books: accounts, entries, vouchers and parameters written from
// the old files, euro books, and the refusals and failures that leave the company as it was.

#include "transfers/aiempiversio.h"
#include "transfers/siirtoasennus.h"

#include "vanhakirjanpito.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "forms/ikkunaavaajat.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Writes a small set of old books into a folder under a test company, runs the takeover with
// scripted answers and looks at the company's tables afterwards. SetUp fills the old accounts and
// entries in memory only, so a test can change them before lue() writes the files and starts the
// run. Messages and file dialogs go through the scripted services, where the tests check them by
// position. For refusals and failures, the text from kirjanpito() before and after the run must be
// the same.
class AiemmanVersionTiedotLueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The company has a voucher of its own before the run. A successful takeover replaces it,
        // and a refused or failed one must leave it in place.
        yritys.lisääTosite(QStringLiteral("M"), 7, QDate(2011, 1, 10), QStringLiteral("Nykyinen"),
                           {{QStringLiteral("1910"), 50}, {QStringLiteral("3000"), -50}});
        yritys.ohjelmalleAvaa();
        vanhaKansio = yritys.kansio() + QStringLiteral("/MVQ");
        QDir().mkpath(vanhaKansio);

        vanha.tositelajit = true;
        vanha.huomautukset = true;
        vanha.reskontralohkoja = 1;
        // The last voucher number, 14, differs from the largest one found on the entries, 12, so
        // the two parameters read back cannot be mistaken for each other.
        vanha.viimeinenTositenro = 14;
        vanha.voitonPaikka = 2370;
        // The byte \x94 is ö in the DOS character set and must arrive as ö. The percentages are in
        // hundredths: 5000 is expected as 50, 1250 as 12.5 and 2200 as 22.
        vanha.tilit = {
            {199, "VASTAAVAA", '1'},
            {1910, "Pankki \x94", 'T', 1000, 500, 0, 0, {{2939, 5000}, {2940, 1250}}, 2 | 16, "PA", 1, "Tarkista",
             0, "   "},
            {3000, "Myynti", 'T', -250, 0, 20, 2200},
        };
        // The three entries of voucher 12, type 3, are out of date order, and the same number
        // comes again under type 4. Number 0 marks an entry that is not taken over, while -5 is
        // kept. The entries of 2004 sum to zero: 100 + 100 + 50 - 250.
        vanha.viennit = {
            {1910, 100, QDate(2004, 1, 5), 12, "Viides", 0, 3},
            {1910, 100, QDate(2004, 1, 3), 12, "Kolmas", 0, 3, 42},
            {1910, 50, QDate(2004, 1, 4), 12, "Neljäs", 0, 3},
            {3000, -250, QDate(2004, 11, 30), 12, "Toinen laji", 0, 4},
            {3000, 5, QDate(2005, 2, 2), 0, "Ei vientiä"},
            {3000, 1, QDate(2005, 2, 2), -5, "Siirto"},
        };
    }
    void TearDown() override { yritys.ohjelmaltaSulje(); }

    // Answers Yes to both questions and picks Paramet.kp of the old folder.
    void lue(QString kansio = QString())
    {
        // The files are written anew on each call, so changes a test has made to vanha since the
        // last call take effect.
        vanha.kirjoita(vanhaKansio);
        ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
        ui.fileAnswers.push_back(ui::FileDialogResult{vanhaKansio + QStringLiteral("/PARAMET.KP"), 1});
        // With the list emptied, the positions count from this run: 0 is the first question, 1 the
        // question that names the old company, and 2 the closing or refusing message.
        ui.shown.clear();
        // The run writes the chosen folder back through its argument, with a slash at the end. It
        // is kept in valittuKansio for the test to check.
        AiemmanVersionTiedotLue(kansio);
        valittuKansio = kansio;
    }
    QList<QVariantList> rivit(const QString& sql) const { return yritys.rivit(sql); }
    QString kirjanpito() const
    {
        // Four tables become one string, with the rows of the first three in a fixed order, so a
        // single comparison shows any changed, added or lost value.
        QString kaikki;
        for (const char* kysely : {"select * from Tosite order by 1", "select * from Vienti order by 1",
                                   "select * from Tilit order by Tilinro", "select * from Parametrit"})
            for (const QVariantList& rivi : rivit(QString::fromLatin1(kysely)))
                for (const QVariant& arvo : rivi)
                    kaikki += arvo.toString() + u'|';
        return kaikki;
    }
    QVariant arvo(const QString& sql) const { return rivit(sql).value(0).value(0); }
    // Dates are stored as a count of days from 30 December 1899, so 1 January 2004 is 37987.
    static double päivä(const QDate& pvm) { return double(QDate(1899, 12, 30).daysTo(pvm)); }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
    test::VanhaKirjanpito vanha;
    QString vanhaKansio;
    QString valittuKansio;
};

TEST_F(AiemmanVersionTiedotLueTest, TakesOverAccountsEntriesVouchersAndParameters)
{
    lue();
    ASSERT_EQ(ui.shown.size(), 3) << ui.shown.value(2).text.toStdString();
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("Luetaanko kirjanpidon tiedot yrityksestä Vanha Oy, tilien lkm=3"));
    EXPECT_EQ(ui.shown[2].text, QStringLiteral("Tilitiedot siirretty"));
    EXPECT_EQ(valittuKansio, vanhaKansio + u'/');

    EXPECT_EQ(rivit(QStringLiteral("select Tilinro, Tyyppi, Tilin_nimi from Tilit order by Tilinrolajittelu")),
              (QList<QVariantList>{{QStringLiteral("199"), 1, QStringLiteral("VASTAAVAA")},
                                   {QStringLiteral("1910"), -1, QStringLiteral("Pankki ö")},
                                   {QStringLiteral("3000"), -1, QStringLiteral("Myynti")}}));
    const QVariantList pankki =
        rivit(QStringLiteral("select Vuosisaldo_mk, Alkusaldo_mk, Vuosisaldo_euro, Alkusaldo_euro, Edellinen_vuosi_mk, "
                             "Automaattiviennit, Apu_hakukoodi, Kustannuspaikka_kysytään, Määrä_kysytään, "
                             "Laskentakohde_kysytään, Huomautusteksti from Tilit where Tilinro='1910'"))
            .value(0);
    // A missing account would give an empty list, so the size is asserted before the values are
    // taken by position.
    ASSERT_EQ(pankki.size(), 11);
    EXPECT_DOUBLE_EQ(pankki[0].toDouble(), 1000);
    // The opening balance is the year's balance less the account's entries: 1000 - (100 + 100 +
    // 50) = 750.
    EXPECT_DOUBLE_EQ(pankki[1].toDouble(), 750);
    // Marks become euros at 5.94573 marks to the euro, rounded to cents: 1000 gives 168.19 and 750
    // gives 126.14.
    EXPECT_DOUBLE_EQ(pankki[2].toDouble(), 168.19);
    EXPECT_DOUBLE_EQ(pankki[3].toDouble(), 126.14);
    EXPECT_DOUBLE_EQ(pankki[4].toDouble(), 500);
    EXPECT_EQ(pankki[5], QStringLiteral("2939,50\t2940,12.5\t"));
    EXPECT_EQ(pankki[6], QStringLiteral("PA"));
    // Yes is stored as -1 and no as 0. The two bits 2 and 16 set on the old account turn on these
    // two questions and leave the third off.
    EXPECT_EQ(pankki[7].toInt(), -1);
    EXPECT_EQ(pankki[8].toInt(), -1);
    EXPECT_EQ(pankki[9].toInt(), 0);
    const QString huomautus = pankki[10].toString();
    // One text field carries the old note together with a name for the debit side and one for the
    // credit side.
    EXPECT_TRUE(huomautus.contains(QStringLiteral("Huomautusteksti_debet"))) << huomautus.toStdString();
    EXPECT_TRUE(huomautus.contains(QStringLiteral("Tarkista")));
    EXPECT_TRUE(huomautus.contains(QStringLiteral("Huomautusteksti_kredit")));
    EXPECT_EQ(arvo(QStringLiteral("select Alv_prosentit from Tilit where Tilinro='3000'")), QStringLiteral("22"));

    // Voucher 12 of type 3 is dated and named by its earliest entry; type 4 makes another.
    EXPECT_EQ(rivit(QStringLiteral("select Tositelaji, Tositenumero, Pvm, Tositeselitys from Tosite order by Tositelaji, "
                                   "Tositenumero")),
              (QList<QVariantList>{{QString(), -5, päivä(QDate(2005, 2, 2)), QStringLiteral("Siirto")},
                                   {QStringLiteral("3"), 12, päivä(QDate(2004, 1, 3)), QStringLiteral("Kolmas")},
                                   {QStringLiteral("4"), 12, päivä(QDate(2004, 11, 30)), QStringLiteral("Toinen laji")}}));
    // Five of the six entries remain, as the one with number 0 is dropped. The join compares with
    // =, which null never satisfies, so the missing type of voucher -5 has to be stored as empty
    // text on both sides.
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti v join Tosite t on t.Yksilöinti=v.Tositteen_yksilöinti "
                                  "and t.Tositelaji=v.Tositelaji and t.Tositenumero=v.Tositenumero")).toInt(),
              5);
    EXPECT_EQ(arvo(QStringLiteral("select Saldoreskontra_asnro from Vienti where Vientiselitys='Kolmas'")),
              QStringLiteral("42"));
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vienti_euro from Vienti where Vientiselitys='Viides'")).toDouble(), 16.82);
    // The vouchers carry types 3 and 4, yet the table of voucher types has no rows after the run.
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Tositelaji")).toInt(), 0);

    const QVariantList parametrit =
        rivit(QStringLiteral("select Viimeinen_tositenro, Suurin_tositenro, Tilikauden_alkupvm, Tilikauden_loppupvm, "
                             "Suurin_pvm, Tositelajit_käytössä, Saldoreskontra_käytössä, Kustannuspaikat_käytössä, "
                             "Parametrimemo from Parametrit"))
            .value(0);
    EXPECT_EQ(parametrit.value(0).toInt(), 14);
    EXPECT_EQ(parametrit.value(1).toInt(), 12);
    EXPECT_DOUBLE_EQ(parametrit.value(2).toDouble(), päivä(QDate(2004, 1, 1)));
    EXPECT_DOUBLE_EQ(parametrit.value(3).toDouble(), päivä(QDate(2004, 12, 31)));
    // The largest date follows the entries, even past the end of the financial year on 31 December
    // 2004.
    EXPECT_DOUBLE_EQ(parametrit.value(4).toDouble(), päivä(QDate(2005, 2, 2)));
    EXPECT_EQ(parametrit.value(5).toInt(), -1);
    EXPECT_EQ(parametrit.value(6).toInt(), -1);
    EXPECT_EQ(parametrit.value(7).toInt(), 0);
    EXPECT_TRUE(parametrit.value(8).toString().contains(QStringLiteral("199/299/399/599/3000/3000/")))
        << parametrit.value(8).toString().toStdString();
    EXPECT_TRUE(parametrit.value(8).toString().contains(QStringLiteral("2370")));

    bool arkisto = false;
    // next() stands on the left of || so that it runs on every round. The other way round, the
    // first match would stop the iterator from moving and the loop would not end.
    for (QDirIterator i(yritys.kansio(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        arkisto = i.next().contains(QStringLiteral("_Ennen_aiemman_version_tietojen_lukua")) || arkisto;
    EXPECT_TRUE(arkisto);
}

TEST_F(AiemmanVersionTiedotLueTest, EuroBooksStayEuros)
{
    vanha.euroina = true;
    lue();
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vienti_euro from Vienti where Vientiselitys='Viides'")).toDouble(), 100);
    // Here the conversion goes the other way: 100 euros are 594.57 marks, and the euro amounts
    // stay as they were.
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vienti_mk from Vienti where Vientiselitys='Viides'")).toDouble(), 594.57);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro='1910'")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Alkusaldo_euro from Tilit where Tilinro='1910'")).toDouble(), 750);
}

TEST_F(AiemmanVersionTiedotLueTest, WithoutEntriesTheOpeningBalanceIsTheYearBalance)
{
    // The steps of lue() are repeated by hand here, because lue() would write the entries back
    // before the run.
    vanha.kirjoita(vanhaKansio, false);
    QFile::remove(vanhaKansio + QStringLiteral("/Paiva.kp"));
    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
    ui.fileAnswers.push_back(ui::FileDialogResult{vanhaKansio + QStringLiteral("/Paramet.kp"), 1});
    QString kansio;
    AiemmanVersionTiedotLue(kansio);
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti")).toInt(), 0);
    // With no entries to take off, the opening balance equals the year's balance, 1000 instead of
    // 750. The largest date falls back to the current day.
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Alkusaldo_mk from Tilit where Tilinro='1910'")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Suurin_pvm from Parametrit")).toDouble(), päivä(QDate::currentDate()));
}

TEST_F(AiemmanVersionTiedotLueTest, RefusalsAndFailuresLeaveTheCompanyAsItWas)
{
    // Taken once, before the first run, and compared after the cases below, so a change left by an
    // earlier case would show in a later one too.
    const QString ennen = kirjanpito();

    vanha.lvv = true;
    lue();
    EXPECT_EQ(ui.shown.value(2).text,
              QStringLiteral("LVV-SALDOT EIVÄT ENÄÄ OLE KÄYTÖSSÄ, tietoja ei voi lukea näin vanhoista tiedoista"));
    EXPECT_EQ(kirjanpito(), ennen);
    // Cleared so that the next run can fail only for its own reason.
    vanha.lvv = false;

    // A customer number too long for its field fails the run midway: nothing changes.
    vanha.viennit[2].asiakasnumero = 12345;
    lue();
    bool virheruutu = false;
    // The error may stand anywhere among the messages, so all of them are searched, and the
    // message of success must not be there.
    for (const ui::MessageRequest& viesti : ui.shown) {
        virheruutu = virheruutu || viesti.text.contains(QStringLiteral("Virhe kirjanpidon tietojen luvussa"));
        EXPECT_NE(viesti.text, QStringLiteral("Tilitiedot siirretty"));
    }
    EXPECT_TRUE(virheruutu);
    // The failing entry is the third of six, so whatever the run had replaced or written before it
    // must be undone.
    EXPECT_EQ(kirjanpito(), ennen);

    // No to the first question: no dialog at all.
    ui.answers = {ui::MessageResult::No};
    // The earlier runs have left their dialog requests here, and they would hide whether this run
    // asks for a file.
    ui.fileRequests.clear();
    QString kansio;
    AiemmanVersionTiedotLue(kansio);
    EXPECT_TRUE(ui.fileRequests.isEmpty());

    // A folder without the old books.
    ui.answers = {ui::MessageResult::Yes};
    ui.shown.clear();
    ui.fileAnswers.push_back(ui::FileDialogResult{yritys.kansio() + QStringLiteral("/Paramet.kp"), 1});
    AiemmanVersionTiedotLue(kansio);
    // The refusal comes second, straight after the first question, so the question about reading
    // the books is not asked.
    EXPECT_EQ(ui.shown.value(1).text, QStringLiteral("Siirrettäviä kirjanpidon tietoja ei löydy"));
    EXPECT_EQ(kirjanpito(), ennen);
}

TEST_F(AiemmanVersionTiedotLueTest, EntriesOnAnAccountTheOldChartLacksAreRefusedWithTheAccountsNamed)
{
    // -60,00 mk on 4200 and on 4300, which Tilit.kp does not hold; 3000 takes the other side.
    vanha.viennit << test::VanhaVientiKirjoitus{4300, -60, QDate(2004, 5, 2), 13, "Kulu"}
                  << test::VanhaVientiKirjoitus{4200, -60, QDate(2004, 5, 2), 13, "Kulu"}
                  << test::VanhaVientiKirjoitus{3000, 120, QDate(2004, 5, 2), 13, "Kulu"};
    const QString ennen = kirjanpito();
    lue();
    ASSERT_EQ(ui.shown.size(), 3);
    // The accounts are named in rising order although 4300 was added first. Voucher 13 balances,
    // -60 - 60 + 120 = 0, so the unknown accounts are the only reason to refuse.
    EXPECT_EQ(ui.shown[2].text, QStringLiteral("Vientejä on tileillä, joita tilitiedostossa ei ole: 4200, 4300. Tietoja ei lueta."));
    EXPECT_EQ(kirjanpito(), ennen);
    bool arkisto = false;
    // The same search as after a successful takeover, but here no archive may be found, since the
    // accounts are checked before the archive is made.
    for (QDirIterator i(yritys.kansio(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        arkisto = i.next().contains(QStringLiteral("_Ennen_aiemman_version_tietojen_lukua")) || arkisto;
    EXPECT_FALSE(arkisto) << "refused before anything is made";
}

TEST_F(AiemmanVersionTiedotLueTest, OpenedByNameProposesTheDefaultFolder)
{
    SiirrotAsenna();
    ui.answers = {ui::MessageResult::Yes};
    // The window is opened by its name, which is why SiirrotAsenna runs first. No file answer is
    // queued, so the test looks only at the question and the dialog request.
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("AiemmanVersionTiedotLue"), {QString()}));
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].title, QStringLiteral("Anna hakemisto, jossa on siirrettävän kirjanpidon tiedot"));
    EXPECT_EQ(ui.shown.value(0).defaultButton, 1);
}

}  // namespace
}  // namespace zelvo
