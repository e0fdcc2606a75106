// Data files read into a table: plain files (separators, "+" and "FILE/" columns, quotes, types),
// description files (fields by place, constants, empty lines), duplicate keys counted apart, and
// refused or failing files that leave the table as it was.

#include "transfers/TietojenLukuValitiedostosta.h"
#include "transfers/valitiedosto.h"
#include "transfers/valitiedostolue.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "valitiedostoikkuna.h"
#include "core/palautus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(Valitiedosto, TableHeaderAndValues)
{
    // Quotes around the table name and a comment after it are dropped. A line without TAULU= gives
    // no table at all.
    EXPECT_EQ(VälitiedostonTaulu(QStringLiteral("TAULU=\"TOSITE\" 'KOMMENTTI")), QStringLiteral("TOSITE"));
    EXPECT_FALSE(VälitiedostonTaulu(QStringLiteral("TOSITE")));
    // A comma wins over a semicolon and a semicolon over a tab, wherever they stand in the line.
    EXPECT_EQ(VälitiedostonErotin(QStringLiteral("A;B,C")), QStringLiteral(","));
    EXPECT_EQ(VälitiedostonErotin(QStringLiteral("A\tB;C")), QStringLiteral(";"));
    EXPECT_EQ(VälitiedostonErotin(QStringLiteral("A\tB")), QStringLiteral("\t"));

    // A blank name still holds its column, so the values after it keep their places. "+" and
    // "file/" may be combined, and the prefix is taken in either case.
    const QList<Otsikkokenttä> nimet = VälitiedostonOtsikko(QStringLiteral("Nimi; ;+file/Selitys;Tunnus"), QStringLiteral(";"));
    ASSERT_EQ(nimet.size(), 4);
    EXPECT_TRUE(nimet[1].kenttä.isEmpty());
    EXPECT_TRUE(nimet[2].lisää && nimet[2].tiedostosta);
    EXPECT_EQ(nimet[2].kenttä, QStringLiteral("Selitys"));
    // Values beyond the asked number of columns are dropped, and below a missing one becomes an
    // empty string.
    EXPECT_EQ(VälitiedostonArvot(QStringLiteral("a;b;c"), QStringLiteral(";"), 2),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Quotes protect the separator and the blanks inside them, while the blank before the opening
    // quote is ignored.
    EXPECT_EQ(VälitiedostonArvot(QStringLiteral(" \" x;y \";z"), QStringLiteral(";"), 3),
              (QStringList{QStringLiteral(" x;y "), QStringLiteral("z"), QString()}));
}

TEST(Valitiedosto, DescriptionLines)
{
    // Keywords are taken in any case here, comments and empty lines are skipped, and the decimals
    // of a line count are cut: 2,9 gives 2.
    const Kuvaustiedosto k = KuvaustiedostoJäsennä(QStringLiteral(
        "Tiedosto: C:\\data.txt\r\n' kommentti\r\n\r\ntaulu: Tosite 'kohde\r\nTIETUEENRIVIMÄÄRÄ: 2,9\r\n"
        "kenttä: Tositelaji, 1, 2\r\nkenttärivillä: Tositeselitys,2,3,4\r\nvakio: Tositelaji, A\r\nvakio: X,A\r\n"
        "foo: bar 'ei\r\ntyhjäkenttä: -\r\n"));
    EXPECT_EQ(k.tiedosto, QStringLiteral("C:\\data.txt"));
    EXPECT_EQ(k.taulu, QStringLiteral("Tosite"));
    EXPECT_EQ(k.tietueenRivimäärä, 2);
    EXPECT_EQ(k.tyhjäkenttä, QStringLiteral("-"));
    // An unknown keyword does not stop the parsing; its line is collected without the comment so
    // that it can be shown to the user.
    EXPECT_EQ(k.virheellisetRivit, QStringList{QStringLiteral("foo: bar")});
    ASSERT_EQ(k.kentät.size(), 4);
    // This form takes line, start and length in that order, so 2,3,4 means four characters from
    // the third on the record's second line.
    EXPECT_EQ(k.kentät[1].rivi, 2);
    EXPECT_EQ(k.kentät[1].alku, 3);
    // A constant is whatever follows the comma, blanks included, so ", A" gives a blank and an A
    // while ",A" gives the bare letter.
    EXPECT_EQ(k.kentät[2].arvo, QStringLiteral(" A"));
    EXPECT_EQ(k.kentät[3].arvo, QStringLiteral("A"));
    EXPECT_TRUE(k.virhe.isEmpty());
    const QStringList rivit{QStringLiteral("AB"), QStringLiteral("12 tekstiä ")};
    EXPECT_EQ(KuvatunKentänArvo(k.kentät[0], rivit), QStringLiteral("AB"));
    // Characters 3 to 6 of "12 tekstiä " are a blank and "tek", and the value comes back trimmed.
    EXPECT_EQ(KuvatunKentänArvo(k.kentät[1], rivit), QStringLiteral("tek"));
    // Start 9 lies past the end of "AB", which gives an empty value rather than an error.
    EXPECT_TRUE(KuvatunKentänArvo(Kenttämääritys{QStringLiteral("X"), 1, 9, 3}, rivit).isEmpty());
    // Places count from 1, so a start of 0 is an error in the description.
    EXPECT_FALSE(KuvaustiedostoJäsennä(QStringLiteral("kenttä: A,0,3\r\n")).virhe.isEmpty());
}

TEST(Valitiedosto, APlaceBeyondTheRangeOfAnIntegerIsRefused)
{
    // Taken modulo 2^32, 4294967297 would be 1 and 4294967300 would be 4: a place that reads.
    for (const char* rivi : {"kenttä: A,4294967297,3", "kenttä: A,1,4294967300", "kenttärivillä: A,4294967297,1,1",
                             "kenttä: A,2147483648,3", "kenttä: A,-2147483649,3", "kenttä: A,1,99999999999999999999999"}) {
        // Names the line under test in failures, as the checks below do not mention it.
        SCOPED_TRACE(rivi);
        const Kuvaustiedosto k = KuvaustiedostoJäsennä(QString::fromUtf8(rivi) + QStringLiteral("\r\n"));
        EXPECT_FALSE(k.virhe.isEmpty());
        // The field stays in the list although the description is in error, so it must read
        // nothing by itself. A start wrapped round to 1 would give "ABC" here.
        ASSERT_EQ(k.kentät.size(), 1);
        EXPECT_TRUE(KuvatunKentänArvo(k.kentät[0], {QStringLiteral("ABCDEF")}).isEmpty());
    }
}

// Keeps a company open for each test, with helpers that write files in a chosen encoding, read
// them by either road and tell what the user was shown.
class VälitiedostoLueTest : public ::testing::Test {
protected:
    // The fixture's ledger has the customer A1 already.
    void SetUp() override { yritys.ohjelmalleAvaa(); }
    void TearDown() override { yritys.ohjelmaltaSulje(); }

    // Writes the text in the Windows code page and returns the full path. EXPECT is used since
    // ASSERT cannot stand in a function that returns a value; the file is closed when f goes out
    // of scope.
    QString tiedosto(const QString& nimi, const QString& sisältö) const
    {
        const QString polku = yritys.kansio() + u'/' + nimi;
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QStringEncoder enkooderi("windows-1252");
        f.write(enkooderi(sisältö));
        return polku;
    }
    void lue(const QString& polku)
    {
        // Without this a box from an earlier read in the same test could pass for one of this
        // read.
        ui.shown.clear();
        VälitiedostoLue(polku);
    }
    // The file written as it stands (UTF-8 text, a workbook's bytes).
    QString tavuina(const QString& nimi, const QByteArray& sisältö) const
    {
        const QString polku = yritys.kansio() + u'/' + nimi;
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisältö);
        return polku;
    }
    // As the user reads a file: the window from its start, F6 in the name field answered by the
    // file choice, then Ok.
    void ikkunastaLue(const QString& polku)
    {
        ui.shown.clear();
        TietojenLukuVälitiedostosta::Aloitus();
        const auto& ikkuna = ui::forms().instance<TietojenLukuVälitiedostosta>();
        test::VälitiedostoIkkunassaValitseJaLue(polku);
        // The window is expected to close after a refused file as well, since the tests of
        // refusals come through here too.
        EXPECT_FALSE(ikkuna.isLoaded());
    }
    bool kerrottu(const QString& teksti) const
    {
        for (const ui::MessageRequest& viesti : ui.shown)
            if (viesti.text.contains(teksti))
                return true;
        return false;
    }
    QList<QVariantList> rivit(const QString& sql) const { return yritys.rivit(sql); }
    // Joins all fields of two tables into one string, in a fixed row order, so that two snapshots
    // can be compared with a plain equality.
    QString taulut() const
    {
        QString kaikki;
        for (const char* kysely : {"select * from Tosite order by rowid", "select * from Saldoreskontra order by Asnro"})
            for (const QVariantList& rivi : rivit(QString::fromLatin1(kysely)))
                for (const QVariant& arvo : rivi)
                    kaikki += arvo.toString() + u'|';
        return kaikki;
    }
    // Returns an empty string when no read was finished, which the refusal tests rely on.
    QString loppuviesti() const
    {
        for (const ui::MessageRequest& viesti : ui.shown)
            if (viesti.text.startsWith(QStringLiteral("Luettiin")))
                return viesti.text;
        return QString();
    }
    // Dates come back from the table as days counted from 30 December 1899: 1 January 1900 is 2
    // and 31 December 1999 is 36525.
    static double päivä(const QDate& pvm) { return double(QDate(1899, 12, 30).daysTo(pvm)); }

    // Declared before yritys, so it is built first and still exists while the company data is torn
    // down.
    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

TEST_F(VälitiedostoLueTest, PlainFileWithAppendsDatesAndTypes)
{
    // The rows cover an append to a filled and to an empty field, a row shorter than the header, a
    // value too long for its field and a quoted separator.
    const QString polku = tiedosto(QStringLiteral("tositteet.txt"),
                                   QStringLiteral("taulu=Tosite 'kommentti\r\n"
                                                  "Tositelaji;Tositenumero;Pvm;Tositeselitys;+Tositeselitys;"
                                                  "Tositeselitys_rtf;+Tositeselitys_rtf\r\n"
                                                  "A;12;311299;abc;def;abc;def\r\n"
                                                  "B;1;010129;;vain;x;y\r\n"
                                                  "CDEFG;2;010130\r\n"
                                                  "D;3;;\"a;b\";c\r\n"));
    lue(polku);
    EXPECT_EQ(loppuviesti(), QStringLiteral("Luettiin 4 kpl tietorivejä välitiedostosta tietokantaan"));
    // Two-digit years turn at 30: 29 is read as 2029 and 30 as 1930. An append joins with a blank
    // in the plain text and with a line break in the rtf field, and adds no blank when the first
    // part is empty. CDEFG is cut to four characters, and the empty date stays Null.
    EXPECT_EQ(rivit(QStringLiteral("select Tositelaji, Tositenumero, Pvm, Tositeselitys, Tositeselitys_rtf from Tosite "
                                   "order by rowid")),
              (QList<QVariantList>{
                  {QStringLiteral("A"), 12, päivä(QDate(1999, 12, 31)), QStringLiteral("abc def"), QStringLiteral("abc\r\ndef")},
                  {QStringLiteral("B"), 1, päivä(QDate(2029, 1, 1)), QStringLiteral("vain"), QStringLiteral("x\r\ny")},
                  {QStringLiteral("CDEF"), 2, päivä(QDate(1930, 1, 1)), QString(), QString()},
                  {QStringLiteral("D"), 3, QVariant(), QStringLiteral("a;b c"), QString()}}));
    // A file that was read is renamed to .Bak, so it cannot be read twice by mistake, and its path
    // is noted in Parametrimemo.
    EXPECT_FALSE(QFile::exists(polku));
    EXPECT_TRUE(QFile::exists(yritys.kansio() + QStringLiteral("/tositteet.Bak")));
    EXPECT_TRUE(rivit(QStringLiteral("select Parametrimemo from Parametrit")).value(0).value(0).toString().contains(polku));

    // The same path again finds nothing because of the renaming.
    lue(polku);
    EXPECT_EQ(ui.shown.value(0).text, QStringLiteral("Tiedostoa '") + polku + QStringLiteral("' ei löydy.\r\n"));
}

TEST_F(VälitiedostoLueTest, DuplicateKeysAreCountedApartAndFileColumnsReadInTheFolder)
{
    // U+201D is written as byte 0x94 in the Windows code page, and the DOS code pages have ö at
    // that byte. The ö expected below shows that a FILE/ column's text is read in the DOS
    // character set.
    tiedosto(QStringLiteral("kuvaus.txt"), QStringLiteral("Rivi 1\r\nRivi \u201D\r\n"));
    // A9 is new, A1 is in the ledger already, and A8 names a file that does not exist.
    lue(tiedosto(QStringLiteral("asiakkaat.csv"), QStringLiteral("TAULU=Saldoreskontra\r\nAsnro,Yritys,FILE/Selitystekstiä\r\n"
                                                                 "A9,Uusi,kuvaus.txt\r\nA1,Toinen,\r\nA8,Kolmas,puuttuu.txt\r\n")));
    EXPECT_EQ(loppuviesti(), QStringLiteral("Luettiin 2 kpl tietorivejä välitiedostosta tietokantaan\r\nTallentamatta jäi 1 "
                                            "kpl tietorivejä, joiden avain oli jo tietokannassa"));
    QStringList asiakkaat;
    for (const QVariantList& rivi : rivit(QStringLiteral("select Asnro, Yritys, Selitystekstiä from Saldoreskontra "
                                                         "where Asnro like 'A%' order by Asnro")))
        asiakkaat << rivi.value(0).toString() + u'|' + rivi.value(1).toString() + u'|' + rivi.value(2).toString();
    // A1 keeps its old name, A8 is stored with an empty text in spite of the missing file, and the
    // line break ending kuvaus.txt is not stored.
    EXPECT_EQ(asiakkaat, (QStringList{QStringLiteral("A1|Asiakas Oy|"), QStringLiteral("A8|Kolmas|"),
                                      QStringLiteral("A9|Uusi|Rivi 1\r\nRivi ö")}));
}

TEST_F(VälitiedostoLueTest, DescribedFile)
{
    // With two lines to a record this makes three records; the last one, CC, lacks its second
    // line.
    const QString data = tiedosto(QStringLiteral("data.txt"), QStringLiteral("AA01.02.2011\r\nEka selitys\r\nBB\r\n-\r\nCC\r\n"));
    // The data file is named relative to the description's folder. Pvm takes ten characters from
    // the third, which in the first record is 01.02.2011.
    const QString kuvaus = tiedosto(QStringLiteral("tositteet.kuv"),
                                    QStringLiteral("tiedosto: data.txt\r\ntaulu: Tosite\r\ntietueenrivimäärä: 2\r\n"
                                                   "kenttä: Tositelaji,1,2\r\nkenttä: Pvm,3,10\r\n"
                                                   "kenttärivillä: Tositeselitys,2,1,20\r\nvakio: Tositeselitys_rtf, A\r\n"
                                                   "foo: bar 'kommentti\r\n' vain kommentti\r\ntyhjäkenttä: -\r\n"));
    // The unknown line brings up a box that waits for an answer; Ok lets the read go on.
    ui.answers.push_back(ui::MessageResult::Ok);
    lue(kuvaus);
    EXPECT_EQ(ui.shown.value(0).text, QStringLiteral("Virheellinen määritysrivi kuvaustiedostossa:\r\nfoo: bar"));
    EXPECT_EQ(loppuviesti(), QStringLiteral("Luettiin 3 kpl tietorivejä välitiedostosta tietokantaan"));
    // The "-" is the file's mark for an empty field, so BB gets no text, just as CC with its
    // missing line. A record without a date gets today's date here, and the constant keeps its
    // leading blank.
    EXPECT_EQ(rivit(QStringLiteral("select Tositelaji, Pvm, Tositeselitys, Tositeselitys_rtf from Tosite order by rowid")),
              (QList<QVariantList>{{QStringLiteral("AA"), päivä(QDate(2011, 2, 1)), QStringLiteral("Eka selitys"), QStringLiteral(" A")},
                                   {QStringLiteral("BB"), päivä(QDate::currentDate()), QString(), QStringLiteral(" A")},
                                   {QStringLiteral("CC"), päivä(QDate::currentDate()), QString(), QStringLiteral(" A")}}));
    // The data file is moved aside after the read while the description stays for the next one,
    // and the memo names the description.
    EXPECT_FALSE(QFile::exists(data));
    EXPECT_TRUE(QFile::exists(kuvaus));
    EXPECT_TRUE(rivit(QStringLiteral("select Parametrimemo from Parametrit")).value(0).value(0).toString().contains(kuvaus));
}

TEST_F(VälitiedostoLueTest, RefusedAndFailingFilesLeaveTheTablesAsTheyWere)
{
    // These files must exist, so that the descriptions naming them are refused for the reason
    // under test and not for a missing file.
    tiedosto(QStringLiteral("data.txt"), QStringLiteral("AA\r\n"));
    tiedosto(QStringLiteral("ZelvoKp"), QStringLiteral("BB\r\n"));
    tiedosto(QStringLiteral("ZELVO.DAT"), QStringLiteral("CC\r\n"));
    // A link in a folder beside the description that leads to the program.
    ASSERT_TRUE(QDir(yritys.kansio()).mkdir(QStringLiteral("linkki")));
    // The path written in q.kuv stays below the description's folder, but it leads to ZelvoKp, so
    // the refusal has to look at the link's target.
    ASSERT_TRUE(QFile::link(yritys.kansio() + QStringLiteral("/ZelvoKp"), yritys.kansio() + QStringLiteral("/linkki/ohjelma")));
    // Stands for the kept copy of the database; its content is compared after each case, since a
    // rename could replace it without removing the name.
    const QString kopio = tiedosto(QStringLiteral("Zelvo.Bak"), QStringLiteral("tietokannan kopio"));
    const QString ennen = taulut();
    const QByteArray tiedostoEnnen = yritys.tiiviste();
    // The file's name and content, and a text of the box that tells why.
    const std::tuple<const char*, QString, QString> tapaukset[] = {
        {"a.txt", QStringLiteral("Tosite\r\nTositelaji\r\nA\r\n"), QStringLiteral("Taulun nimeä ei ole")},
        {"b.txt", QStringLiteral("TAULU=Eiole\r\nTositelaji\r\nA\r\n"), QStringLiteral("Virheellinen taulun nimi")},
        {"c.txt", QStringLiteral("TAULU=Tosite\r\nTositelaji\r\n"), QStringLiteral("Virhe välitiedoston luvussa.")},
        {"d.txt", QStringLiteral("TAULU=Tosite\r\nTositelaji,Eiole\r\nA,B\r\n"), QStringLiteral("Kenttä:Eiole")},
        {"e.txt", QStringLiteral("TAULU=Tosite\r\nTositelaji,Pvm\r\nA,1.1.2011\r\nB,huono\r\n"),
         QStringLiteral("Tietue: B,huono")},
        {"f.txt", QStringLiteral("TAULU=Saldoreskontra\r\nAsnro,FILE/Selitystekstiä\r\nA7,../data.txt\r\n"),
         QStringLiteral("Tiedoston nimi ei kelpaa")},
        {"g.txt", QStringLiteral("TAULU=Saldoreskontra\r\nAsnro,FILE/Selitystekstiä\r\nA7,") + yritys.kansio()
                      + QStringLiteral("/data.txt\r\n"),
         QStringLiteral("Tiedoston nimi ei kelpaa")},
        {"h.kuv", QStringLiteral("taulu: Tosite\r\nkenttä: Tositelaji,1,2\r\n"), QStringLiteral("Tiedostoa ei ole määritelty")},
        {"i.kuv", QStringLiteral("tiedosto: data.txt\r\nkenttä: Tositelaji,1,2\r\n"),
         QStringLiteral("Taulua, johon tiedot siirretään, ei ole määritelty")},
        {"j.kuv", QStringLiteral("tiedosto: data.txt\r\ntaulu: Tosite\r\ntietueenrivimäärä: 0\r\n"),
         QStringLiteral("Virheellinen tietueenrivimäärä")},
        {"k.kuv", QStringLiteral("tiedosto: ../data.txt\r\ntaulu: Tosite\r\n"), QStringLiteral("kuvaustiedoston hakemistossa")},
        {"l.kuv", QStringLiteral("tiedosto: puuttuu.txt\r\ntaulu: Tosite\r\n"), QStringLiteral("Tiedostoa 'puuttuu.txt' ei löydy.")},
        {"m.kuv", QStringLiteral("tiedosto: data.txt\r\ntaulu: Tosite\r\nkenttä: Tositelaji,1,2\r\nkenttä: Eiole,1,2\r\n"),
         QStringLiteral("Virhe välitiedoston luvussa.")},
        // The company database is never data, whatever the case of its name.
        {"n.kuv", QStringLiteral("tiedosto: ZELVO.MDB\r\ntaulu: Tosite\r\nkenttä: Tositelaji,1,2\r\n"),
         QStringLiteral("se on yrityksen tietokanta: ZELVO.MDB")},
        // A single company's folder is the program's: its files are never data, nor renamed.
        {"o.kuv", QStringLiteral("tiedosto: ZelvoKp\r\ntaulu: Tosite\r\nkenttä: Tositelaji,1,2\r\n"),
         QStringLiteral("se on ohjelman tiedosto: ZelvoKp")},
        {"q.kuv", QStringLiteral("tiedosto: linkki/ohjelma\r\ntaulu: Tosite\r\nkenttä: Tositelaji,1,2\r\n"),
         QStringLiteral("se on ohjelman tiedosto: linkki/ohjelma")},
        // A file read becomes "<name>.Bak": one named as the database would replace its kept copy.
        {"zelvo.txt", QStringLiteral("TAULU=Tosite\r\nTositelaji\r\nA\r\n"), QStringLiteral("korvaisi tietokannan varmuuskopion")},
        {"p.kuv", QStringLiteral("tiedosto: ZELVO.DAT\r\ntaulu: Tosite\r\nkenttä: Tositelaji,1,2\r\n"),
         QStringLiteral("korvaisi tietokannan varmuuskopion: ZELVO.DAT")},
    };
    for (const auto& [nimi, sisältö, syy] : tapaukset) {
        const QString polku = tiedosto(QString::fromLatin1(nimi), sisältö);
        lue(polku);
        bool kerrottu = false;
        // The local variable hides the fixture's kerrottu() inside this loop.
        for (const ui::MessageRequest& viesti : ui.shown)
            kerrottu = kerrottu || viesti.text.contains(syy);
        EXPECT_TRUE(kerrottu) << nimi << ": " << ui.shown.value(0).text.toStdString();
        EXPECT_TRUE(loppuviesti().isEmpty()) << nimi;
        // In e.txt the row A,1.1.2011 is good and stands before the bad date, so an unchanged
        // table shows that a read is kept whole or not at all.
        EXPECT_EQ(taulut(), ennen) << nimi;
        EXPECT_EQ(yritys.tiiviste(), tiedostoEnnen) << nimi;
        // A refused file keeps its name, so the user can correct it and read it again. The data
        // file of a refused description must stay in place likewise.
        EXPECT_TRUE(QFile::exists(polku)) << nimi;
        EXPECT_TRUE(QFile::exists(yritys.kansio() + QStringLiteral("/data.txt"))) << nimi;
        EXPECT_TRUE(QFile::exists(yritys.kansio() + QStringLiteral("/ZelvoKp"))) << nimi;
        QFile kopionSisältö(kopio);
        EXPECT_TRUE(kopionSisältö.open(QIODevice::ReadOnly) && kopionSisältö.readAll() == "tietokannan kopio") << nimi;
        EXPECT_TRUE(QFile::exists(Tietokantatiedosto)) << nimi;
    }
    // The database itself given as the data file is refused by a check of its own, and it must be
    // neither changed nor renamed.
    lue(Tietokantatiedosto);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Välitiedostoksi ei kelpaa yrityksen tietokanta"))) << ui.lastText().toStdString();
    EXPECT_EQ(taulut(), ennen);
    EXPECT_EQ(yritys.tiiviste(), tiedostoEnnen);
    EXPECT_TRUE(QFile::exists(Tietokantatiedosto));
}

TEST_F(VälitiedostoLueTest, WindowChoosesAndReads)
{
    QStringList kuviot;
    // The hook is global and the lambda refers to a local list, so it has to be cleared before the
    // test ends.
    FileValitse = [&kuviot](const QString& kuvio, const QString&, const QString&, const QString&) {
        kuviot << kuvio;
        return QStringLiteral("valittu.txt");
    };
    auto& ikkuna = ui::forms().instance<TietojenLukuVälitiedostosta>();
    ikkuna.Show();
    ui::Control& kenttä = *ikkuna.control(QStringLiteral("KysyTiedosto"));
    // An empty name and a wildcard name no file, so Ok leaves the window open.
    for (const char* teksti : {"", "*.TXT"}) {
        kenttä.setText(QString::fromLatin1(teksti));
        ikkuna.Ok_Click();
        EXPECT_TRUE(ikkuna.isLoaded()) << teksti;
    }
    ikkuna.TiedostoValitse();
    kenttä.setText(QStringLiteral("X.TXT"));
    ikkuna.TiedostoValitse();
    // The field still held *.TXT at the first choice, and that pattern was passed on. X.TXT is a
    // plain name, so the second choice offered all files.
    EXPECT_EQ(kuviot, (QStringList{QStringLiteral("*.TXT"), QStringLiteral("*.*")}));
    EXPECT_EQ(kenttä.Text(), QStringLiteral("valittu.txt"));
    // The field holds a bare name, yet the file is found, as it lies in the company's folder.
    tiedosto(QStringLiteral("valittu.txt"), QStringLiteral("TAULU=Tosite\r\nTositelaji\r\nW\r\n"));
    ikkuna.Ok_Click();
    EXPECT_FALSE(ikkuna.isLoaded());
    EXPECT_EQ(loppuviesti(), QStringLiteral("Luettiin 1 kpl tietorivejä välitiedostosta tietokantaan"));
    FileValitse = nullptr;
}

// Amounts of a budget read through the window: whole, with a decimal comma or point and blanks
// between thousands; a value that is no number of its field refuses the file and leaves the table
// as it was.
TEST_F(VälitiedostoLueTest, NumbersAreReadWholeOrTheFileIsRefused)
{
    // The header has semicolons and no commas, so the commas in the rows are decimal marks and do
    // not split the values.
    const QString otsikko = QStringLiteral("TAULU=Vertailusummat\r\nVertailukausi;Tilinro;Euro_summa;Määrä\r\n");
    ikkunastaLue(tiedosto(QStringLiteral("budjetti.txt"), otsikko + QStringLiteral("B1;3000;18456,32;1,5\r\n"
                                                                                  "B1;6800;-1172,85;2\r\n"
                                                                                  "B1;4000;12 345.5;0,125\r\n"
                                                                                  "B1;1910;;\r\n")));
    EXPECT_EQ(loppuviesti(), QStringLiteral("Luettiin 4 kpl tietorivejä välitiedostosta tietokantaan"));
    // The blank between the thousands is dropped, so 12 345.5 becomes 12345.5, and empty amounts
    // are stored as zero.
    EXPECT_EQ(rivit(QStringLiteral("select Tilinro, Euro_summa, Määrä from Vertailusummat order by rowid")),
              (QList<QVariantList>{{QStringLiteral("3000"), 18456.32, 1.5},
                                   {QStringLiteral("6800"), -1172.85, 2.0},
                                   {QStringLiteral("4000"), 12345.5, 0.125},
                                   {QStringLiteral("1910"), 0.0, 0.0}}));

    const QString ennen = rivit(QStringLiteral("select count(*) from Vertailusummat")).value(0).value(0).toString();
    const QByteArray tiedostoEnnen = yritys.tiiviste();
    // A trailing letter, both marks in one number, five decimals, a double sign, an exponent and a
    // lone comma: each is refused instead of being cut to the part that reads.
    for (const char* arvo : {"12,5x", "1.234,56", "12,34567", "--5", "1e3", ","}) {
        // The row for 3000 is good and comes first, so nothing of it may remain when the next one
        // fails.
        ikkunastaLue(tiedosto(QStringLiteral("huono.txt"), otsikko + QStringLiteral("B2;3000;10;1\r\nB2;3010;")
                                                              + QString::fromUtf8(arvo) + QStringLiteral(";1\r\n")));
        EXPECT_TRUE(kerrottu(QStringLiteral("Kenttä:Euro_summa\r\nTieto:") + QString::fromUtf8(arvo))) << arvo;
        EXPECT_TRUE(loppuviesti().isEmpty()) << arvo;
        EXPECT_EQ(yritys.tiiviste(), tiedostoEnnen) << arvo;
    }
    // A whole-number field takes no decimals but zeros.
    ikkunastaLue(tiedosto(QStringLiteral("numerot.txt"), QStringLiteral("TAULU=Vertailukausi\r\nVertailukausi;VUOSI;KK\r\n"
                                                                       "V1;2011,0;3\r\nV2;2011;3,5\r\n")));
    // The year 2011,0 in the first row passes as a whole number, and 3,5 in the second refuses the
    // file, so neither V1 nor V2 is stored.
    EXPECT_TRUE(kerrottu(QStringLiteral("Kenttä:KK\r\nTieto:3,5")));
    EXPECT_TRUE(rivit(QStringLiteral("select * from Vertailukausi where Vertailukausi in ('V1','V2')")).isEmpty());
    EXPECT_EQ(rivit(QStringLiteral("select count(*) from Vertailusummat")).value(0).value(0).toString(), ennen);
}

// A file in UTF-8, with or without its mark, is read as UTF-8; one in the ANSI code page as before.
TEST_F(VälitiedostoLueTest, Utf8TextIsToldFromAnsiText)
{
    const QString rivit1 = QStringLiteral("TAULU=Saldoreskontra\r\nAsnro;Yritys\r\nÖ1;Säästöpankki Oy\r\n");
    // The line ends are mixed on purpose, and the euro sign takes three bytes in UTF-8.
    const QString rivit2 = QStringLiteral("TAULU=Saldoreskontra\r\nAsnro;Yritys\n\u00C52;\u00C5land \u20AC Ky\n");
    ikkunastaLue(tavuina(QStringLiteral("utf8.txt"), rivit1.toUtf8()));
    // The mark has to be taken off before the first line is parsed, or that line would not begin
    // with TAULU=.
    ikkunastaLue(tavuina(QStringLiteral("merkitty.txt"), QByteArray("\xEF\xBB\xBF") + rivit2.toUtf8()));
    ikkunastaLue(tiedosto(QStringLiteral("ansi.txt"), QStringLiteral("TAULU=Saldoreskontra\r\nAsnro;Yritys\r\nÄ3;Äijä Oy\r\n")));
    QStringList asiakkaat;
    for (const QVariantList& rivi : rivit(QStringLiteral("select Asnro, Yritys from Saldoreskontra where Asnro in "
                                                         "('Ö1', 'Å2', 'Ä3')")))
        asiakkaat << rivi.value(0).toString() + u'|' + rivi.value(1).toString();
    // Sorted here by character code, Ä, Å, Ö, so that the result does not depend on the database's
    // own order.
    asiakkaat.sort();
    EXPECT_EQ(asiakkaat, (QStringList{QStringLiteral("Ä3|Äijä Oy"), QStringLiteral("Å2|Åland € Ky"),
                                      QStringLiteral("Ö1|Säästöpankki Oy")}));
}

// Accounts read in: a number the chart has already, or one the file gives twice, is left out and
// counted; a new account gets what every account has, so that the statements and checks take it.
TEST_F(VälitiedostoLueTest, ExistingAccountsAreRefusedAndNewOnesComplete)
{
    ikkunastaLue(tavuina(QStringLiteral("tilit.txt"),
                         QStringLiteral("TAULU=Tilit\r\nTilinro;Tilin_nimi;Tyyppi\r\n1910;Pankki toiseen kertaan;-1\r\n"
                                        "1920;Säästötili;-1\r\n1920;Säästötili uudelleen;-1\r\n")
                             .toUtf8()));
    // The two left out are 1910, which the chart has, and the second 1920, whose key the row
    // before it has just taken.
    EXPECT_EQ(loppuviesti(), QStringLiteral("Luettiin 1 kpl tietorivejä välitiedostosta tietokantaan\r\nTallentamatta jäi 2 "
                                            "kpl tietorivejä, joiden avain oli jo tietokannassa"));
    EXPECT_EQ(rivit(QStringLiteral("select Tilin_nimi from Tilit where Tilinro='1910'")),
              (QList<QVariantList>{{QStringLiteral("Pankkitili")}}));
    // The file gives three fields; the sort key is worked out from the number, and the other
    // fields asked for here are zero instead of Null.
    EXPECT_EQ(rivit(QStringLiteral("select Tilin_nimi, Tyyppi, Tilinrolajittelu, Laskennallinen_tili, Tase_erittely, "
                                   "Vuosisaldo_euro, Alkusaldo_euro, Alv_koodi from Tilit where Tilinro='1920'")),
              (QList<QVariantList>{{QStringLiteral("Säästötili"), -1, 1920.0, 0, 0, 0.0, 0.0, 0}}));
}

// Before the rows are added the company is zipped into its automatic backups, as before the other
// reads that change the books.
TEST_F(VälitiedostoLueTest, ASafetyArchiveIsTakenBeforeTheRead)
{
    const QDir varmistukset(yritys.kansio() + QStringLiteral("/Automaattiset_varmistukset"));
    // The leading asterisk takes whatever stands before the fixed part of the archive's name.
    const QStringList kuvio{QStringLiteral("*_Ennen_välitiedoston_lukua_Zelvo.Zip")};
    ikkunastaLue(tiedosto(QStringLiteral("laji.txt"), QStringLiteral("TAULU=Tositelaji\r\nTositelaji;Tositelajin_nimi\r\nX;X\r\n")));
    // Makes sure the read was finished, so that the archive counted next belongs to a read that
    // went through.
    EXPECT_FALSE(loppuviesti().isEmpty());
    EXPECT_EQ(varmistukset.entryList(kuvio, QDir::Files).size(), 1) << varmistukset.entryList().join(u' ').toStdString();
}

// Entries, and a workbook given as text, are refused before anything is read, with a message that
// names the command to use instead.
TEST_F(VälitiedostoLueTest, EntriesAndWorkbooksAreRefusedNamingTheCommandToUse)
{
    const QByteArray tiedostoEnnen = yritys.tiiviste();
    // The files are written while this list is built. The workbooks are opening bytes with filler
    // after them, and the explicit length 8 keeps a zero byte from ending the literal early. One
    // of them is named .csv, so the refusal must go by content and not by the file's ending.
    const std::pair<QString, QString> tapaukset[] = {
        {tiedosto(QStringLiteral("viennit.txt"), QStringLiteral("TAULU=Vienti\r\nTilinro;Vienti_euro\r\n1910;10\r\n")),
         QStringLiteral("Lue kirjanpidon välitiedosto (siirtotiedosto)")},
        {tiedosto(QStringLiteral("viennit.kuv"), QStringLiteral("tiedosto: data.txt\r\ntaulu: Vienti\r\nkenttä: Tilinro,1,4\r\n")),
         QStringLiteral("Lue kirjanpidon välitiedosto (siirtotiedosto)")},
        {tavuina(QStringLiteral("tilikartta.xlsx"), QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(64, 'x')),
         QStringLiteral("Lue Excel-muotoinen tilikartta")},
        {tavuina(QStringLiteral("tilikartta.csv"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(64, '\0')),
         QStringLiteral("Lue Excel-muotoinen tilikartta")},
    };
    // Gives viennit.kuv an existing data file, so that its table is the reason for the refusal.
    tiedosto(QStringLiteral("data.txt"), QStringLiteral("1910\r\n"));
    for (const auto& [polku, komento] : tapaukset) {
        ikkunastaLue(polku);
        EXPECT_TRUE(kerrottu(komento)) << polku.toStdString() << ": " << ui.lastText().toStdString();
        EXPECT_TRUE(loppuviesti().isEmpty()) << polku.toStdString();
        EXPECT_EQ(yritys.tiiviste(), tiedostoEnnen) << polku.toStdString();
        // The refused file stays under its own name, ready for the command that the message points
        // to.
        EXPECT_TRUE(QFile::exists(polku));
    }
}

}  // namespace
}  // namespace zelvo
