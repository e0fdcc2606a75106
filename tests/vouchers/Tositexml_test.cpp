// Vouchers as XML: the document the writer makes of a query's entries, the tolerant reader (our
// files and those of earlier versions), and the checked import through the entry window.

#include "Kirjauskanta.h"

#include "session/sovellustoiminto.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/kytketytkentat.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"
#include "vouchers/tositexml.h"
#include "vouchers/xmltuonti.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Aineistovienti;

// Only the entry key and its voucher's key are selected, so the other values in the XML must come
// from the writer's own lookups. The text stops at "order by": each caller appends the sort order,
// which decides how entries fall into vouchers.
const QString Järjestys = QStringLiteral("Select Yksilöinti, Tositteen_yksilöinti from Vienti order by ");

// Shared ground for the XML tests. googletest builds a new fixture object for each test, so every
// test starts with its own kanta and no vouchers from the one before.
class Xml : public ::testing::Test {
protected:
    // TearDown runs before the members are destroyed, so the open windows go while kanta still
    // exists.
    void TearDown() override { ui::forms().reset(); }
    QString polku(const char* nimi) const { return kanta.yritys.kansio() + u'/' + QString::fromUtf8(nimi); }
    // Exports the entries and returns the file's raw bytes, not text, so that tests can check the
    // encoding as well. The default order keeps a voucher's entries together and in the order of
    // their keys. Each call uses the same path, and
    // ExportedTextsComeBackThroughTheEntryWindowAsTheyWere relies on that name to find the file
    // again.
    QByteArray vie(const QString& järjestys = QStringLiteral("Tositelaji, Tositenumero, Yksilöinti"))
    {
        const QString tiedosto = polku("Tositteet.xml");
        // EXPECT rather than ASSERT, because a function that returns a value cannot use
        // googletest's fatal assertions.
        EXPECT_TRUE(TositteetXmlTiedostoon(Järjestys + järjestys, tiedosto));
        QFile f(tiedosto);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Reads in two steps as the import needs them: bytes to text first, then text to vouchers.
    // Tests thus cover decoding and parsing together.
    QList<XmlTosite> lue(const QByteArray& tavut) { return TositetiedotLue(TositetiedotTekstiksi(tavut)); }
    test::Kirjauskanta kanta;
};

// Joins the lines with CR LF, the last one included, so a comparison with an export also fixes the
// line ending after the closing tag.
QByteArray Rivit(std::initializer_list<const char*> rivit)
{
    QByteArray tavut;
    for (const char* rivi : rivit)
        tavut += QByteArray(rivi) + "\r\n";
    return tavut;
}

// The full document for one plain voucher. Days and months carry no leading zeros, whole euros
// carry no decimals, and fields without a value have no element: each entry here shows only its
// account and its amount.
TEST_F(Xml, WritesTheDocumentLineForLine)
{
    kanta.yritys.lisääTosite(QStringLiteral("M"), 12, QDate(2004, 1, 5), QStringLiteral("Vuokra tammikuu"),
                             {{QStringLiteral("6800"), 500}, {QStringLiteral("1910"), -500}});
    // The comparison is on whole bytes, so a change in indentation, element order or line endings
    // fails the test even where the reader would accept it.
    EXPECT_EQ(vie(), Rivit({"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "<Tositetiedot>", "  <Tosite>",
                            "    <Tositteen_tiedot>", "        <Tositelaji>M</Tositelaji>",
                            "        <Tositenumero>12</Tositenumero>", "        <Pvm>5.1.2004</Pvm>",
                            "        <Tositeselitys>Vuokra tammikuu</Tositeselitys>", "    </Tositteen_tiedot>",
                            "    <Viennin_tiedot>", "        <Tilinro>6800</Tilinro>", "        <Vienti_euro>500</Vienti_euro>",
                            "    </Viennin_tiedot>", "    <Viennin_tiedot>", "        <Tilinro>1910</Tilinro>",
                            "        <Vienti_euro>-500</Vienti_euro>", "    </Viennin_tiedot>", "  </Tosite>",
                            "</Tositetiedot>"}));
}

// The export of a query's vouchers onto a file that exists asks first, Ei being the default: Ei
// keeps the file, Kyllä writes the vouchers over it.
TEST_F(Xml, AnExportOntoAnExistingFileAsksFirst)
{
    kanta.yritys.lisääTosite(QStringLiteral("M"), 12, QDate(2004, 1, 5), QStringLiteral("Vuokra tammikuu"),
                             {{QStringLiteral("6800"), 500}, {QStringLiteral("1910"), -500}});
    const QString tiedosto = polku("Tositteet.xml");
    QFile vanha(tiedosto);
    ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
    vanha.write("vanha");
    vanha.close();
    // Opens the file anew at each call, so it sees what the latest save left on disk. A file that
    // cannot be opened gives an empty array, which differs from "vanha".
    const auto luettu = [&] {
        QFile f(tiedosto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QString edellinen;
    // Ei must come first: after Kyllä the file would no longer hold "vanha", and the first case
    // could not be told from an overwrite.
    for (const ui::MessageResult vastaus : {ui::MessageResult::No, ui::MessageResult::Yes}) {
        std::unique_ptr<jet::Recordset> tulos =
            Tietokanta->openRecordset(Järjestys + QStringLiteral("Yksilöinti"), jet::RecordsetType::Dynaset);
        ASSERT_TRUE(tulos);
        // One file choice is queued per pass. When Ei brings the dialog up again the queue is
        // empty, which the test window treats as a cancel and which ends that save.
        kanta.ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
        kanta.ui.answers.push_back(vastaus);
        TallennaTaulukonTositteetXmlTiedostoon(*tulos, edellinen);
        // Compares two truth values: the old content must be there after Ei and must be gone after
        // Kyllä.
        EXPECT_EQ(luettu() == "vanha", vastaus == ui::MessageResult::No);
    }
    // The question at each save, then the notice of the one written.
    ASSERT_EQ(kanta.ui.shown.size(), 3);
    EXPECT_EQ(kanta.ui.shown[1].text, kanta.ui.shown[0].text);
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Tiedosto ") + tiedosto + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(kanta.ui.shown[0].defaultButton, 1);
    EXPECT_TRUE(luettu().contains("<Tositenumero>12</Tositenumero>"));
    // Ei showed the dialog again (cancelled): three dialogs in all.
    EXPECT_EQ(kanta.ui.fileRequests.size(), 3);
}

TEST_F(Xml, WritesShortNumbersMarksAndEscapedTexts)
{
    // The texts hold the characters that XML reserves and a euro sign, and the amounts are below
    // one euro, so one voucher exercises escaping, encoding and number format.
    const long tosite = kanta.yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2011, 2, 1), QStringLiteral("A < B & C"),
                                                 {{QStringLiteral("6800"), 0.5, 0, 0, QStringLiteral("Kahvi & pulla €")},
                                                  {QStringLiteral("1910"), -0.5}});
    // The mark is set on the 6800 entry alone, so the 1910 entry can show the unmarked case when
    // the file is read back.
    kanta.sql(QStringLiteral("Update Vienti set Täsmäytetty=True where Tilinro='6800' and Tositteen_yksilöinti=%1").arg(tosite));
    const QByteArray tavut = vie();
    EXPECT_TRUE(tavut.contains("        <Vienti_euro>.5</Vienti_euro>\r\n"));
    EXPECT_TRUE(tavut.contains("        <Vienti_euro>-.5</Vienti_euro>\r\n"));
    // The literal in this source is UTF-8, where ä takes two bytes. Finding it in the export would
    // mean the tag had been written in UTF-8 against the declared encoding.
    EXPECT_FALSE(tavut.contains("<Täsmäytetty>")) << "written as Windows-1252";
    // In Windows-1252 ä is the single byte E4. A true value is written as -1, and the reader below
    // takes that as true.
    EXPECT_TRUE(tavut.contains("<T\xe4sm\xe4ytetty>-1</T\xe4sm\xe4ytetty>"));
    EXPECT_TRUE(tavut.contains("<Tositeselitys>A &lt; B &amp; C</Tositeselitys>"));
    // The euro sign is byte 80 in Windows-1252. ISO-8859-15 has it at A4, so this also tells the
    // two encodings apart.
    EXPECT_TRUE(tavut.contains("<Vientiselitys>Kahvi &amp; pulla \x80</Vientiselitys>"));
    const QList<XmlTosite> luettu = lue(tavut);
    ASSERT_EQ(luettu.size(), 1);
    EXPECT_EQ(luettu[0].tositeselitys, QStringLiteral("A < B & C"));
    EXPECT_EQ(luettu[0].rivit[0].selitys, QStringLiteral("Kahvi & pulla €"));
    EXPECT_TRUE(luettu[0].rivit[0].täsmäytetty);
    EXPECT_FALSE(luettu[0].rivit[1].täsmäytetty);
}

TEST_F(Xml, AVoucherKeyChangeStartsAVoucherAndNoRowsGiveTheFrame)
{
    // With no entries the writer still gives a complete document: the declaration and an empty
    // root element.
    EXPECT_EQ(vie(), Rivit({"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "<Tositetiedot>", "</Tositetiedot>"}));
    kanta.yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 2, 1), {}, {{QStringLiteral("6800"), 10}, {QStringLiteral("1910"), -10}});
    kanta.yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 2, 2), {}, {{QStringLiteral("6800"), 20}, {QStringLiteral("1910"), -20}});
    // In account order the rows alternate between the two vouchers.
    const QList<XmlTosite> luettu = lue(vie(QStringLiteral("Tilinro, Tositenumero")));
    // The sorted rows are 1910 of voucher 1, 1910 of voucher 2, 6800 of voucher 1 and 6800 of
    // voucher 2. The voucher key changes at every row, so two stored vouchers become four in the
    // file with one entry each. A caller that wants whole vouchers must sort by voucher first.
    ASSERT_EQ(luettu.size(), 4);
    EXPECT_EQ(luettu[0].tositenumero, 1);
    EXPECT_EQ(luettu[1].tositenumero, 2);
    EXPECT_EQ(luettu[2].tositenumero, 1);
    EXPECT_EQ(luettu[3].rivit[0].tilinro, QStringLiteral("6800"));
}

TEST_F(Xml, ExportedVouchersReadBackInEveryFieldTheReaderTakes)
{
    // A balanced sale with VAT: 124 on the invoice entry against -100 of sales and -24 of tax. The
    // sales entry carries VAT code 20 and 24 percent.
    const long tosite = kanta.yritys.lisääTosite(QStringLiteral("M"), 7, QDate(2011, 3, 15), QStringLiteral("Kaikki kentät"),
                                                 {{QStringLiteral("1700"), 124, 0, 0, QStringLiteral("Lasku")},
                                                  {QStringLiteral("3000"), -100, 20, 24, QStringLiteral("Myynti")},
                                                  {QStringLiteral("2939"), -24}});
    // Fills the remaining fields of the sales entry directly in the table, each with a different
    // value, so that two fields swapped by the writer or the reader would show.
    kanta.sql(QStringLiteral("Update Vienti set Kustannuspaikka='K1', Laskentakohde='LK2', Projekti='P1', Työkohde='TK3', "
                             "Työlaji='TL', Määrä=2.5, Tarkastettava=True where Tilinro='3000' and Tositteen_yksilöinti=%1")
                  .arg(tosite));
    const QList<XmlTosite> luettu = lue(vie());
    ASSERT_EQ(luettu.size(), 1);
    const XmlTosite& t = luettu[0];
    EXPECT_EQ(t.tositelaji, QStringLiteral("M"));
    EXPECT_EQ(t.tositenumero, 7);
    EXPECT_EQ(t.pvm, QDate(2011, 3, 15));
    EXPECT_EQ(t.tositeselitys, QStringLiteral("Kaikki kentät"));
    ASSERT_EQ(t.rivit.size(), 3);
    const Vientirivi& lasku = t.rivit[0];
    EXPECT_EQ(lasku.tilinro, QStringLiteral("1700"));
    EXPECT_EQ(lasku.euro, Currency::fromInteger(124));
    EXPECT_EQ(lasku.saldoreskontratyyppi, 1);  // a sales invoice
    EXPECT_EQ(lasku.saldoreskontraAsnro, QStringLiteral("A1"));
    EXPECT_EQ(lasku.selitys, QStringLiteral("Lasku"));
    const Vientirivi& myynti = t.rivit[1];
    // The array is positional: Kustannuspaikka, Laskentakohde, Projekti, Työkohde, Työlaji. A new
    // order in the reader would put values into the wrong columns.
    EXPECT_EQ(myynti.dimensiot, (std::array<QString, 5>{QStringLiteral("K1"), QStringLiteral("LK2"), QStringLiteral("P1"),
                                                        QStringLiteral("TK3"), QStringLiteral("TL")}));
    EXPECT_EQ(myynti.määrä, 2.5);
    EXPECT_TRUE(myynti.tarkastettava);
    EXPECT_EQ(myynti.alvKoodi, 20);
    EXPECT_EQ(myynti.alvProsentti, QStringLiteral("24"));
    // Marks are expected at the fixed euro rate, from the euro amount of the same entry.
    EXPECT_EQ(myynti.mk, EurotMarkoiksi(Currency::fromInteger(-100), EuroKurssi));
    // The reader numbers the entries from 1 in file order and gives each of them the voucher's
    // date, since the file has the date only once per voucher.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.rivit[i].rivinumero, i + 1);
        EXPECT_EQ(t.rivit[i].pvm, t.pvm);
        EXPECT_EQ(t.rivit[i].kohdistus, 0);
    }
}

TEST_F(Xml, ReadsFilesOfEarlierVersionsAndToleratesTheirShapes)
{
    // Declared ISO-8859-15 over Windows-1252 bytes, a raw "&", capitals, attributes on an entry
    // element, no opening entry tags; a voucher tag with attributes is no voucher.
    const QByteArray vanha =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<Tositetiedot>\r\n"
        "<TOSITE><TOSITELAJI>M</TOSITELAJI><PVM>1.2.2011</PVM><Tositeselitys>Matti & Maija \x96 K\xe4teinen</Tositeselitys>"
        "<Tilinro a=\"x\">6800</Tilinro><VIENTI_EURO>12.5</VIENTI_EURO></VIENNIN_TIEDOT>"
        "<Tilinro>1910</Tilinro><Vienti_euro>-12.5</Vienti_euro></Viennin_tiedot></TOSITE>\r\n"
        "<Tosite a=\"1\"><Tilinro>1</Tilinro></Viennin_tiedot></Tosite>\r\n"
        "<tosite><Tositenumero>5</Tositenumero></tosite>\r\n"
        "</Tositetiedot>\r\n";
    // Three voucher elements go in and two come out: the one whose tag has an attribute is passed
    // over together with its entry.
    const QList<XmlTosite> luettu = lue(vanha);
    ASSERT_EQ(luettu.size(), 2);
    // Byte 96 is an en dash in Windows-1252 but a control character in ISO-8859-15. The dash in
    // the result shows that the declared encoding does not decide how the bytes are read.
    EXPECT_EQ(luettu[0].tositeselitys, QStringLiteral("Matti & Maija – Käteinen"));
    // Only the closing entry tags are present in this voucher, so it is they that end an entry.
    ASSERT_EQ(luettu[0].rivit.size(), 2);
    EXPECT_EQ(luettu[0].rivit[0].tilinro, QStringLiteral("6800"));
    EXPECT_EQ(luettu[0].rivit[0].euro, Currency::fromDouble(12.5));
    // The file gives no marks, so the reader works them out: 12.5 × 5.94573 = 74.321625, rounded
    // to 74.32.
    EXPECT_EQ(luettu[0].rivit[0].mk, Currency::fromDouble(74.32));
    EXPECT_EQ(luettu[0].pvm, QDate(2011, 2, 1));
    EXPECT_EQ(luettu[1].tositenumero, 5);
    // A voucher with a number but no entries is still returned. Refusing it is left to
    // XmlTositteenEsteet.
    EXPECT_TRUE(luettu[1].rivit.isEmpty());
    EXPECT_TRUE(lue("<Tositteet><tosite></tosite></Tositteet>").isEmpty());
    // Decimal 228 and hexadecimal E4 are both ä. What is not a usable reference stays as written:
    // an unknown name, a lone ampersand and the number 0, which XML does not allow as a character.
    EXPECT_EQ(XmlViitteetPurettu(QStringLiteral("&#228;&#xE4;&lt;&amp;&foo; & &#0;")), QStringLiteral("ää<&&foo; & &#0;"));
}

// A value that cannot be read does not drop the entry. The field becomes 0 and the fault is
// recorded on the voucher with the entry's row number, for the import to act on later.
TEST_F(Xml, AmountsAndCodesThatDoNotReadAreFaultsOfTheirRow)
{
    // Builds one entry without its opening tag, which the reader accepts, so each case differs
    // only in the amount and the VAT code.
    const auto vienti = [](const char* euro, const char* alvKoodi = "0") {
        return QByteArray("<Tilinro>6800</Tilinro><Vienti_euro>") + euro + "</Vienti_euro><Alv_koodi>" + alvKoodi
               + "</Alv_koodi></Viennin_tiedot>";
    };
    // A null virhe means that no fault is expected. The euro and alvKoodi fields hold the result
    // after reading, so they are 0 where the text is refused.
    struct Tapaus {
        QByteArray vienti;
        double euro;
        int16_t alvKoodi;
        const char* virhe;
    };
    // Both the point and the comma count as decimal marks, with at most two decimals; a space
    // between digits is refused. The amount 30000000000.55 passes since its marks, about 178
    // billion, still fit. Code 40000 exceeds the 16-bit limit of 32767: the code falls to 0 but
    // the amount of 10 stays.
    const Tapaus tapaukset[] = {
        {vienti("12.50", "24"), 12.5, 24, nullptr},
        {vienti("12,50"), 12.5, 0, nullptr},
        {vienti("-0,5"), -0.5, 0, nullptr},
        {vienti(".05"), 0.05, 0, nullptr},
        {"<Tilinro>6800</Tilinro></Viennin_tiedot>", 0, 0, nullptr},  // zero amounts are left out
        {vienti("12.345"), 0, 0, "rivi 1: summa '12.345' ei ole euromäärä sentin tarkkuudella"},
        {vienti("12,5x"), 0, 0, "rivi 1: summa '12,5x' ei ole euromäärä sentin tarkkuudella"},
        {vienti("1 200"), 0, 0, "rivi 1: summa '1 200' ei ole euromäärä sentin tarkkuudella"},
        {vienti("99999999999999999"), 0, 0, "rivi 1: summa '99999999999999999' on liian suuri"},
        // Its euros fit a field, its marks (597 607 690 341,56) no longer read back exactly.
        {vienti("100510398276"), 0, 0, "rivi 1: summa '100510398276' on liian suuri"},
        {vienti("-100510398276"), 0, 0, "rivi 1: summa '-100510398276' on liian suuri"},
        {vienti("30000000000.55"), 30000000000.55, 0, nullptr},
        {vienti("10", "40000"), 10, 0, "rivi 1: Alv-koodi '40000' ei ole kelvollinen koodi"},
    };
    for (const Tapaus& t : tapaukset) {
        const QList<XmlTosite> luettu = lue("<Tositetiedot><tosite><Tositenumero>7</Tositenumero>" + t.vienti + "</tosite></Tositetiedot>");
        ASSERT_EQ(luettu.size(), 1);
        ASSERT_EQ(luettu[0].rivit.size(), 1);
        EXPECT_EQ(luettu[0].rivit[0].euro, *Currency::fromDouble(t.euro)) << t.vienti.constData();
        EXPECT_EQ(luettu[0].rivit[0].alvKoodi, t.alvKoodi) << t.vienti.constData();
        // The whole list is compared, so an extra fault fails the test just as a missing one does.
        EXPECT_EQ(luettu[0].lukuvirheet, t.virhe ? QStringList{QString::fromUtf8(t.virhe)} : QStringList()) << t.vienti.constData();
    }
}

TEST_F(Xml, ChecksRefuseAVoucherForEachFault)
{
    // Turns 4150 into a heading account, so that the case below has an account that exists but may
    // not be posted to.
    kanta.sql(QStringLiteral("Update Tilit set Tyyppi=1 where Tilinro='4150'"));
    // Builds the voucher in memory, without the reader, so only the checks are tested. The date is
    // kept both as text and as a value: the refusal quotes the text as it was given.
    const auto tosite = [](const char* pvm, std::initializer_list<std::pair<const char*, double>> viennit) {
        XmlTosite t;
        t.tositenumero = 7;
        t.pvmTeksti = QString::fromLatin1(pvm);
        t.pvm = QDate::fromString(t.pvmTeksti, QStringLiteral("d.M.yyyy"));
        for (const auto& [tili, euro] : viennit) {
            Vientirivi r;
            r.tilinro = QString::fromLatin1(tili);
            r.euro = *Currency::fromDouble(euro);
            t.rivit << r;
        }
        return t;
    };
    struct Tapaus {
        XmlTosite tosite;
        const char* este;
    };
    // Each voucher after the first breaks one rule and must give exactly one message. For the
    // second, 100 - 90 leaves 10, shown as "10,00" with a decimal comma.
    const Tapaus tapaukset[] = {
        {tosite("1.2.2011", {{"6800", 100}, {"1910", -100}}), nullptr},
        {tosite("1.2.2011", {{"6800", 100}, {"1910", -90}}), "euromäärät eivät täsmää, erotus 10,00"},
        {tosite("1.2.2012", {{"6800", 100}, {"1910", -100}}), "päivämäärä '1.2.2012' ei ole kirjauskaudella"},
        {tosite("1.2.2011", {{"9999", 100}, {"1910", -100}}), "tiliä '9999' ei ole"},
        {tosite("1.2.2011", {{"4150", 100}, {"1910", -100}}), "tili 4150 on otsikkotili"},
        {tosite("1.2.2011", {}), "tositteella ei ole vientejä"},
    };
    for (const Tapaus& t : tapaukset) {
        const QStringList esteet = XmlTositteenEsteet(t.tosite, false);
        if (!t.este)
            EXPECT_TRUE(esteet.isEmpty()) << esteet.join(u',').toStdString();
        else
            EXPECT_EQ(esteet, QStringList{QString::fromUtf8(t.este)});
    }
    XmlTosite numeroton = tosite("1.2.2011", {{"6800", 100}, {"1910", -100}});
    // Number 0 counts as no number, which is also what a voucher without the element would need to
    // be refused for.
    numeroton.tositenumero = 0;
    EXPECT_EQ(XmlTositteenEsteet(numeroton, false), QStringList{QStringLiteral("tositenumero puuttuu")});
    XmlTosite pitkä = tosite("1.2.2011", {});
    // 1002 entries are one over the limit of 1001. They alternate between 1 and -1, 501 of each,
    // so the sum is zero and no balance fault joins the message.
    for (int i = 0; i < 1002; ++i)
        pitkä.rivit << tosite("1.2.2011", {{"6800", i % 2 ? -1.0 : 1.0}}).rivit[0];
    EXPECT_EQ(XmlTositteenEsteet(pitkä, false), QStringList{QStringLiteral("tositteella on yli 1001 vientiä")});
}

// Adds the real entry window to the fixture. A test queues the answers and the file choice first
// and then starts the read, because the read runs through its dialogs within the one call.
class XmlLuku : public Xml {
protected:
    // The windows and functions have to be installed before avaa can open the window by its name.
    void SetUp() override
    {
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
    }
    // Opens the window the way the program does, by name, and then fetches the instance. The
    // reference is good only until TearDown resets the forms.
    KirjausForm& avaa()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
        return ui::forms().instance<KirjausForm>();
    }
    // `sisältö` as the file Tuonti.xml, chosen and read in the window; the messages before are
    // dropped.
    void tiedostostaLue(KirjausForm& f, const QByteArray& sisältö)
    {
        // Fetching the messages also empties the list, so a later call returns only what this read
        // has shown.
        kanta.viestit();
        const QString nimi = polku("Tuonti.xml");
        QFile tiedosto(nimi);
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tiedosto.write(sisältö);
        // Closed before the read so that the whole content is on disk when the window opens the
        // file.
        tiedosto.close();
        kanta.ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
        f.LueTositteetXmlTiedostosta();
    }
    // The file of three vouchers: the second does not balance.
    QString tiedosto()
    {
        const QString nimi = polku("Tuonti.xml");
        QFile f(nimi);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        const auto tosite = [](int numero, const char* debet, const char* kredit) {
            return QByteArray("<Tosite><Tositteen_tiedot><Tositelaji>M</Tositelaji><Tositenumero>") + QByteArray::number(numero)
                   + "</Tositenumero><Pvm>2.2.2011</Pvm></Tositteen_tiedot><Viennin_tiedot><Tilinro>6800</Tilinro><Vienti_euro>" + debet
                   + "</Vienti_euro></Viennin_tiedot><Viennin_tiedot><Tilinro>1910</Tilinro><Vienti_euro>" + kredit
                   + "</Vienti_euro></Viennin_tiedot></Tosite>\r\n";
        };
        // The amounts are chosen for the tests: 51 is whole euros, 52 is out by 10, and 53 has
        // cents whose marks need rounding. The file is closed when f goes out of scope, before the
        // caller gets the path to use.
        f.write("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Tositetiedot>\r\n" + tosite(51, "77", "-77")
                + tosite(52, "100", "-90") + tosite(53, "12.5", "-12.5") + "</Tositetiedot>\r\n");
        return nimi;
    }
};

TEST_F(XmlLuku, AnUnbalancedVoucherIsRefusedAndListedWhileTheOthersAreSavedAndCounted)
{
    KirjausForm& f = avaa();
    kanta.viestit();
    // Answers to questions and file choices wait in separate queues, so the order of these two
    // lines does not matter, only that both precede the read.
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    kanta.ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto(), 1});
    f.LueTositteetXmlTiedostosta();
    const QStringList viestit = kanta.viestit();
    ASSERT_EQ(viestit.size(), 2);
    // Faulty vouchers are listed before anything is saved, and the question gives the number that
    // remains: three in the file less one refused.
    EXPECT_EQ(viestit[0], QStringLiteral("Seuraavia xml-tiedoston tositteita ei voida tallentaa:\r\n"
                                         "Tosite M 52 2.2.2011: euromäärät eivät täsmää, erotus 10,00\r\n"
                                         "Tallennetaanko muut tositteet (2 kpl)?"));
    // The final count covers saved vouchers only: two vouchers of two entries each make four.
    EXPECT_EQ(viestit[1], QStringLiteral("Luettu tositteet xml-tiedostosta. Tiedosto= ") + polku("Tuonti.xml")
                              + QStringLiteral("\r\nTositteita 2 kpl ja vientejä yhteensä 4 kpl"));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero from Tosite order by Tositenumero")),
              (QList<QVariantList>{{51.0}, {53.0}}));
    // The marks of 12.5 euros, and the voucher's marks net to zero.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Vienti_mk from Vienti where Tositenumero=53 order by Yksilöinti")),
              (QList<QVariantList>{{74.32}, {-74.32}}));
    // The window must be ready for normal entry afterwards: no rows left from the last voucher,
    // the reading flag down, and the counter that holds automatic updates back at zero.
    EXPECT_EQ(f.Tila.TallennetutTositteet, 2);
    EXPECT_TRUE(f.Tila.rivit.isEmpty());
    EXPECT_FALSE(f.XmlLukuKäynnissä);
    EXPECT_EQ(AutomaattiPäivitysKäynnissä, 0);
}

// The same file read twice: its vouchers' numbers are in use the second time, and each voucher is
// refused by name; the books keep the first read's two vouchers.
TEST_F(XmlLuku, AVoucherWhoseNumberIsInUseIsRefusedByName)
{
    KirjausForm& f = avaa();
    const QString nimi = tiedosto();
    for (int kerta = 0; kerta < 2; ++kerta) {
        // Drops the messages of the previous pass, so what is checked after the loop comes from
        // the second read alone.
        kanta.viestit();
        kanta.ui.answers.push_back(ui::MessageResult::Yes);
        kanta.ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
        f.LueTositteetXmlTiedostosta();
    }
    const QStringList viestit = kanta.viestit();
    ASSERT_FALSE(viestit.isEmpty());
    for (const char* numero : {"51", "53"})
        EXPECT_TRUE(viestit[0].contains(QStringLiteral("Tosite M %1 2.2.2011: Tositenumero %1 on jo käytössä toisella tositteella")
                                            .arg(QLatin1String(numero))))
            << viestit[0].toStdString();
    // Voucher 52 fails on its balance as before, so nothing is left to save and the message ends
    // with a statement instead of the question.
    EXPECT_TRUE(viestit[0].endsWith(QStringLiteral("Tositteita ei tallennettu."))) << viestit[0].toStdString();
    // Two entries per number shows that the second read neither doubled the entries nor replaced
    // them.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, count(*) from Vienti group by Tositenumero order by Tositenumero")),
              (QList<QVariantList>{{51.0, 2}, {53.0, 2}}));
}

TEST_F(XmlLuku, AnAmountThatDoesNotReadRefusesTheWholeFile)
{
    KirjausForm& f = avaa();
    // A digest of the books before the read. Comparing it afterwards catches a change in any table
    // it covers, not just in the vouchers.
    const QByteArray ennen = kanta.yritys.tiiviste();
    tiedostostaLue(f, "<Tositetiedot>"
                      "<Tosite><Tositelaji>M</Tositelaji><Tositenumero>51</Tositenumero><Pvm>2.2.2011</Pvm>"
                      "<Tilinro>6800</Tilinro><Vienti_euro>77</Vienti_euro></Viennin_tiedot>"
                      "<Tilinro>1910</Tilinro><Vienti_euro>-77</Vienti_euro></Viennin_tiedot></Tosite>"
                      "<Tosite><Tositelaji>M</Tositelaji><Tositenumero>52</Tositenumero><Pvm>2.2.2011</Pvm>"
                      "<Tilinro>6800</Tilinro><Vienti_euro>12.345</Vienti_euro></Viennin_tiedot>"
                      "<Tilinro>1910</Tilinro><Vienti_euro>-12.345</Vienti_euro></Viennin_tiedot></Tosite>"
                      "</Tositetiedot>");
    EXPECT_EQ(kanta.yritys.tiiviste(), ennen);
    // Unlike an imbalance, an unreadable value stops the whole file: voucher 51 is sound and is
    // still not saved, and no question is asked. All the faults of a voucher come on one line,
    // separated by commas.
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Xml-tiedoston tositteissa on virheellisiä tietoja:\r\n"
                                                          "Tosite M 52 2.2.2011: rivi 1: summa '12.345' ei ole euromäärä sentin tarkkuudella, "
                                                          "rivi 2: summa '-12.345' ei ole euromäärä sentin tarkkuudella\r\n"
                                                          "Tositteita ei tallennettu.")});
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti")), 0);
    EXPECT_FALSE(f.XmlLukuKäynnissä);
}

TEST_F(XmlLuku, AnAmountTheSaveCannotStoreRefusesTheFileNamingItsVoucherAndRow)
{
    KirjausForm& f = avaa();
    const QByteArray ennen = kanta.yritys.tiiviste();
    // The two amounts cancel out, so the balance check would find nothing. It is the size of the
    // marks that must stop the file before saving begins.
    tiedostostaLue(f, "<Tositetiedot>"
                      "<Tosite><Tositelaji>M</Tositelaji><Tositenumero>51</Tositenumero><Pvm>2.2.2011</Pvm>"
                      "<Tilinro>6800</Tilinro><Vienti_euro>100510398276</Vienti_euro></Viennin_tiedot>"
                      "<Tilinro>1910</Tilinro><Vienti_euro>-100510398276</Vienti_euro></Viennin_tiedot></Tosite>"
                      "</Tositetiedot>");
    EXPECT_EQ(kanta.yritys.tiiviste(), ennen);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Xml-tiedoston tositteissa on virheellisiä tietoja:\r\n"
                                                          "Tosite M 51 2.2.2011: rivi 1: summa '100510398276' on liian suuri, "
                                                          "rivi 2: summa '-100510398276' on liian suuri\r\n"
                                                          "Tositteita ei tallennettu.")});
}

TEST_F(XmlLuku, NoSavesWhenTheUserDeclinesOrCancels)
{
    KirjausForm& f = avaa();
    // Declines the question about saving the other vouchers, which comes up because voucher 52
    // does not balance.
    kanta.ui.answers.push_back(ui::MessageResult::No);
    kanta.ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto(), 1});
    const QByteArray ennen = kanta.yritys.tiiviste();
    f.LueTositteetXmlTiedostosta();
    f.LueTositteetXmlTiedostosta();  // the dialog cancelled
    // Checked after both calls, so it covers the declined save and the cancelled dialog alike.
    EXPECT_EQ(kanta.yritys.tiiviste(), ennen);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Tosite")), 0);
    // The name of the chosen file survives both the refusal and the cancel, and the second dialog
    // was opened with it as its suggestion.
    EXPECT_EQ(f.XmlTiedostonNimi, polku("Tuonti.xml"));
    EXPECT_EQ(kanta.ui.fileRequests.size(), 2);
    EXPECT_EQ(kanta.ui.fileRequests[1].fileName, polku("Tuonti.xml"));
}

TEST_F(XmlLuku, AFailedSaveLeavesOnlyThatVoucherOut)
{
    KirjausForm& f = avaa();
    sqlite3* db = Tietokanta->handle();
    // Makes the database itself refuse the -77 entry of voucher 51, a failure the checks cannot
    // foresee. A temporary trigger exists only on the connection that made it, so it has to be
    // created on the program's own handle.
    ASSERT_EQ(sqlite3_exec(db,
                           "create temp trigger vika before insert on Vienti when new.Vienti_euro = -77 begin "
                           "select raise(abort, 'testin keskeytys'); end;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    kanta.ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto(), 1});
    f.LueTositteetXmlTiedostosta();
    const QStringList viestit = kanta.viestit();
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tositteen tallennus epäonnistui ==> tositetta ei tallennettu")));
    EXPECT_TRUE(viestit.last().endsWith(QStringLiteral("Tositteita 1 kpl ja vientejä yhteensä 2 kpl")));
    // Neither entry of voucher 51 is there, not even the 77 that the trigger let through, so a
    // voucher is stored whole or not at all. The read then goes on to 53.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, count(*) from Vienti group by Tositenumero")),
              (QList<QVariantList>{{53.0, 2LL}}));
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Tosite")), 1);
    sqlite3_exec(db, "drop trigger temp.vika", nullptr, nullptr, nullptr);
}

// Exported and read back through the entry window, the texts come back as they were stored: letters
// that Windows-1252 lacks travel as character references, and a text "0" is a value, not a zero.
TEST_F(XmlLuku, ExportedTextsComeBackThroughTheEntryWindowAsTheyWere)
{
    const QString selitys = QStringLiteral("\u0141\u00f3d\u017a Sp. z o.o. \u2713");  // Łódź Sp. z o.o. ✓
    const QString kaupunki = QStringLiteral("Gda\u0144sk");
    const long tosite = kanta.yritys.lisääTosite(QStringLiteral("M"), 12, QDate(2011, 2, 1), selitys,
                                                 {{QStringLiteral("6800"), 10, 0, 0, kaupunki, QStringLiteral("0")},
                                                  {QStringLiteral("1910"), -10, 0, 0, QStringLiteral("0")}});
    kanta.sql(QStringLiteral("Update Vienti set Projekti='0' where Tilinro='6800' and Tositteen_yksilöinti=%1").arg(tosite));
    const QByteArray tavut = vie();
    // Ł, ź and ✓ are code points 321, 378 and 10003 and become decimal references, while ó exists
    // in Windows-1252 as byte F3. The literal is split after \xf3 because the d that follows is a
    // hexadecimal digit and would be taken into the escape.
    EXPECT_TRUE(tavut.contains("<Tositeselitys>&#321;\xf3" "d&#378; Sp. z o.o. &#10003;</Tositeselitys>")) << tavut.toStdString();
    EXPECT_TRUE(tavut.contains("<Vientiselitys>Gda&#324;sk</Vientiselitys>"));
    // Byte 1A is the substitute character that an encoder may put in place of a letter it cannot
    // express. Finding one would mean that text was lost.
    EXPECT_FALSE(tavut.contains('\x1a'));
    EXPECT_TRUE(tavut.contains("<Kustannuspaikka>0</Kustannuspaikka>"));
    EXPECT_FALSE(tavut.contains("<Alv_koodi>")) << "zero numbers stay out";

    // Empties the books so that number 12 is free again; otherwise the read would refuse the
    // voucher as already in use.
    kanta.sql(QStringLiteral("Delete from Vienti"));
    kanta.sql(QStringLiteral("Delete from Tosite"));
    KirjausForm& f = avaa();
    // No answer is queued, since no voucher is refused and the read has nothing to ask.
    kanta.ui.fileAnswers.push_back(ui::FileDialogResult{polku("Tositteet.xml"), 1});
    f.LueTositteetXmlTiedostosta();
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, Tositeselitys from Tosite")), (QList<QVariantList>{{12.0, selitys}}));
    // The text "0" returns as text in all three fields that held it, while the fields left empty
    // on the 1910 entry come back empty and not as "0".
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, Vienti_euro, Vientiselitys, Kustannuspaikka, Projekti from Vienti "
                                         "order by Yksilöinti")),
              (QList<QVariantList>{{QStringLiteral("6800"), 10.0, kaupunki, QStringLiteral("0"), QStringLiteral("0")},
                                   {QStringLiteral("1910"), -10.0, QStringLiteral("0"), QString(), QString()}}));
}

}  // namespace
}  // namespace zelvo
