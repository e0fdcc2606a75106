// Form letters of a list: formulas of the form file replaced by the record's values from the
// tables put on its keys, one letter per record on pages of its own, on the preview and in a PDF.

#include "Pdfteksti.h"
#include "ListanRivitTesti.h"

#include "lists/listakirjeet.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"


namespace zelvo::test {

namespace {

// Sets up three records on two customer keys, so that one customer gets two letters and the other
// one.
class ListakirjeetTesti : public ListanRivitTesti {
protected:
    void SetUp() override
    {
        ListanRivitTesti::SetUp();
        jet::Database& kanta = aineisto.kanta();
        ASSERT_TRUE(kanta.execute(QStringLiteral("CREATE TABLE Kirjeet (Nro LONG, Asnro TEXT(10))")));
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Kirjeet VALUES (1, 'A1')")));
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Kirjeet VALUES (2, 'A2')")));
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Kirjeet VALUES (3, 'A1')")));
        // A stored text that reads like a formula.
        ASSERT_TRUE(kanta.execute(
            QStringLiteral("INSERT INTO Saldoreskontra (Asnro, Yritys) VALUES ('A2', '<Tilit.Tilinro>')")));
        // The handle held so far is let go before the program's own connection is opened on the
        // test data.
        Tietokanta.reset();
        aineisto.ohjelmalleAvaa();
        // The definition names Kirje.txt without a folder, so the test folder is made the current
        // one.
        QDir::setCurrent(kansio.path());
        // The third line has a lone "<" and the fourth a whole formula. Lines are replaced one at
        // a time, so the "<" never pairs with a ">" further down.
        kirjoita(QStringLiteral("Kirje.txt"), {QStringLiteral("Hyvä <Saldoreskontra.Yritys>"),
                                               QStringLiteral("Tilaus > 5 kpl"), QStringLiteral("Hinta < 10 euroa"),
                                               QStringLiteral("Kiitos <1+1>")});
    }
    void TearDown() override
    {
        aineisto.ohjelmaltaSulje();
        ListanRivitTesti::TearDown();
    }

    // Writes the definition again on each call, so a test can run the same letters with extra
    // lines. LUETAULUT names the table Puuttuva, which this fixture does not create, ahead of the
    // real one; the run is expected to pass over it without a message.
    void kirjeet(const QStringList& lisät = {})
    {
        kirjoita(QStringLiteral("Kirjeet.Lis"),
                 QStringList{QStringLiteral("OTSIKKO=\"Kirjeet\""), QStringLiteral("TAULU=\"Kirjeet\""),
                             QStringLiteral("EITULRAJAUSTA=1"), QStringLiteral("JÄRJESTYS=\"Nro\""),
                             QStringLiteral("TULOSTUSKENTÄT=Nro,Asnro"),
                             QStringLiteral("LUETAULUT=\"Puuttuva.Asnro/Saldoreskontra.Asnro\""),
                             QStringLiteral("LOMAKETIEDOSTO=\"Kirje.txt\"")} +
                     lisät);
    }
};

// Only a "<" with a ">" after it on the same line is a formula. A lone sign of either kind stays
// as text, and one line may hold several formulas: "<1+1> ja <2+3>" gives "2 ja 5".
TEST_F(ListakirjeetTesti, LineReplacementTable)
{
    const struct {
        const char16_t* rivi;
        const char16_t* tulos;
    } tapaukset[] = {
        {u"Ei kaavaa", u"Ei kaavaa"},
        {u"a > b", u"a > b"},
        {u"Alku < ilman loppua", u"Alku < ilman loppua"},
        {u"<1+1> ja <2+3>", u"2 ja 5"},
    };
    for (const auto& t : tapaukset) {
        QString pyyntö;
        EXPECT_EQ(KirjeenRiviKorvaa(QString::fromUtf16(t.rivi), pyyntö), QString::fromUtf16(t.tulos))
            << QString::fromUtf16(t.rivi).toStdString();
    }
}

TEST_F(ListakirjeetTesti, EveryRecordIsALetterOnItsOwnPageFromTheTablesPutOnItsKeys)
{
    kirjeet();
    EXPECT_EQ(aja(QStringLiteral("Kirjeet.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    EXPECT_TRUE(näytetyt().isEmpty()) << näytetyt().join(u'\n').toStdString();
    ASSERT_EQ(esikatsellut.size(), 1);
    // A page break follows the last letter too.
    ASSERT_EQ(esikatsellut.back()->pageCount(), 4);
    // The tail that is the same in all letters: the lone signs are kept and only <1+1> is worked
    // out, to 2.
    const QString kirje = QStringLiteral("Tilaus > 5 kpl\nHinta < 10 euroa\nKiitos 2");
    EXPECT_TRUE(sivunTeksti(1).contains(QStringLiteral("Hyvä Asiakas Oy\n") + kirje)) << sivunTeksti(1).toStdString();
    // A value put in place of a formula is not itself searched for formulas, so the stored
    // "<Tilit.Tilinro>" is printed as it is.
    EXPECT_TRUE(sivunTeksti(2).contains(QStringLiteral("Hyvä <Tilit.Tilinro>\n") + kirje))
        << sivunTeksti(2).toStdString();
    EXPECT_TRUE(sivunTeksti(3).contains(QStringLiteral("Hyvä Asiakas Oy\n") + kirje));
    EXPECT_FALSE(sivunTeksti(4).contains(QStringLiteral("Hyvä")));

    const QString pdf = kansio.filePath(QStringLiteral("Kirjeet.pdf"));
    // The PDF run takes its target from this global, so it is set before aja.
    TulostustiedostoNimi = pdf;
    kirjeet({QStringLiteral("TULOSTUSLAITE=2")});
    EXPECT_EQ(aja(QStringLiteral("Kirjeet.Lis")), 0);
    const std::optional<QString> luettu = PdfTeksti(pdf);
    // Only the reading of the PDF text depends on the outside tool; the preview checks above have
    // already run by now.
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& teksti = *luettu;
    // Counted over the whole document: records 1 and 3 share the key A1, record 2 has A2, and all
    // three letters end with the same line.
    EXPECT_EQ(teksti.count(QStringLiteral("Hyvä Asiakas Oy")), 2) << teksti.toStdString();
    EXPECT_EQ(teksti.count(QStringLiteral("Hyvä <Tilit.Tilinro>")), 1);
    EXPECT_EQ(teksti.count(QStringLiteral("Kiitos 2")), 3);
}

}  // namespace

}  // namespace zelvo::test
