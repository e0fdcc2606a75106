// The selection questions of a list and its query: the dialog rows of the fields, the order
// question, the proposals, the presets and the answers, and the SQL that selects the rows.

#include "RajausTesti.h"

#include "lists/rajausrivit.h"

#include "core/valitysmuuttujat.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"

namespace zelvo::test {

namespace {

// Runs list definitions through the selection dialog and compares the resulting SQL, rows and
// descriptions with expected text. A test writes a definition with kirjoita, registers a dialog
// handler with käyttäjä, and starts the list with aja, during which the handler inspects or fills
// in the form. A handler that returns without pressing Peruutus lets the list go on to its query,
// and rajaus collects what was run. Handlers must therefore be registered before aja, in the order
// the dialogs will open. Controls are looked up by name and index and dereferenced directly, so a
// name has to exist on the form.
ui::Control& c(TulRajausform& d, const QString& nimi, int indeksi = ui::NoIndex) { return *d.control(nimi, indeksi); }

}  // namespace

// Expected dialog row. The position in the list is the row index, and kenttä is only a label for
// the failure message, not the name of a field in the definition.
struct Rivitapaus {
    const char* kenttä;
    int16_t pituus;
    int16_t tyyppi;
    double minimi;
    double maksimi;
};

TEST_F(RajausTesti, RowsFollowTheFieldTypesAndOptions)
{
    // The eight fields match the expected rows in order. Pitkä appears twice to compare the
    // default limit of 100 characters with KysyMax=20, and Pvm_puuttuu stands for a field the
    // tables do not have, which still gets a text row of 10.
    kirjoita(QStringLiteral("Rivit.Lis"),
             {QStringLiteral("TAULU=\"Tilit,Muistiot\""),
              QStringLiteral("TULOSTUSKENTÄT=Vientiselitys_kysytään,Saldoreskontratili,Pitkä,Pitkä;KysyMax=20,"
                             "Tilinro;Laskettava=1,Tilin_nimi;EiRajausKysymystä=1,Pvm_puuttuu,Tilit.Tilinro")});
    const QList<Rivitapaus> odotetut{
        {"yes/no", 2, 2, -1, 0},   {"16-bit", 5, 2, -32000, 32000}, {"text 255", 100, 0, 0, 0}, {"KysyMax", 20, 0, 0, 0},
        {"Laskettava", 8, 1, 0, 0}, {"text 100", 100, 0, 0, 0},     {"not found", 10, 0, 0, 0}, {"text 6", 6, 0, 0, 0},
    };
    // The checks sit inside the handler and would be skipped silently if no dialog opened. The
    // flag, tested after the run, rules that out.
    bool nähty = false;
    käyttäjä([&](TulRajausform& d) {
        nähty = true;
        for (int k = 0; k < odotetut.size(); ++k) {
            const auto i = size_t(k);
            SCOPED_TRACE(odotetut[k].kenttä);
            EXPECT_EQ(RajausPituus[i], odotetut[k].pituus);
            EXPECT_EQ(RajausTyyppi[i], odotetut[k].tyyppi);
            EXPECT_EQ(RajausMinimi[i], odotetut[k].minimi);
            EXPECT_EQ(RajausMaksimi[i], odotetut[k].maksimi);
        }
        // These two arrays count from one while the Rajaus arrays and the controls count from
        // zero, so element 5 here belongs to the computed Tilinro in row 4. Control 5 below is the
        // next field, Tilin_nimi, whose question is switched off.
        EXPECT_EQ(ListanKenttäTyypit[5], 5) << "a computed field is a currency row";
        EXPECT_EQ(ListanKenttienTietokantatyypit[5], 0);
        EXPECT_FALSE(c(d, QStringLiteral("Kysymysteksti"), 5).Visible());
        EXPECT_FALSE(c(d, QStringLiteral("TulMista"), 5).Visible());
        EXPECT_EQ(c(d, QStringLiteral("Kysymysteksti"), 6).Top(), c(d, QStringLiteral("Kysymysteksti"), 5).Top())
            << "the next question takes the hidden one's place";
        EXPECT_EQ(c(d, QStringLiteral("Kysymysteksti"), 2).Caption(), QStringLiteral("Pitkä"));
        // The caption drops the table prefix but the Tag keeps the full expression, so the field
        // can still be told apart by its table.
        EXPECT_EQ(c(d, QStringLiteral("Kysymysteksti"), 7).Caption(), QStringLiteral("Tilinro"));
        EXPECT_EQ(c(d, QStringLiteral("Kysymysteksti"), 7).Tag, QStringLiteral("Tilit.Tilinro"));
        // The computed field's options are extended with the database field it came from, after
        // the options written in the definition.
        EXPECT_TRUE(RajausMääritys[4].endsWith(QStringLiteral("Laskettava=1;Tietokantakenttä=\"Tilinro\"")));
        c(d, QStringLiteral("Peruutus")).Click();
    });
    EXPECT_EQ(aja(QStringLiteral("Rivit.Lis")), 0);
    EXPECT_TRUE(nähty);
    EXPECT_TRUE(rajaus->kyselyt.isEmpty()) << "a cancelled file is not printed";
}

TEST_F(RajausTesti, OrderChoicesComeFromTheDefinitionAndTheChosenOneOrdersTheQuery)
{
    // Commas separate the choices and a plus joins the fields of one choice. The empty entry
    // between the two commas is dropped and the blank after them trimmed, so two choices remain,
    // with Oletus added in front as number 0.
    kirjoita(QStringLiteral("Valinnat.Lis"),
             {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro,Tilin_nimi"),
              QStringLiteral("TULOSTUSEHTO=\"Tilinro<'2000'\""),
              QStringLiteral("JÄRJESTYSVALINNAT=\"Tilinro,, Tilin_nimi+Tilinro\"")});
    käyttäjä([](TulRajausform& d) {
        ui::Control& järjestys = c(d, QStringLiteral("Tulostusjärjestys"));
        // Stops the handler if the count is wrong, before the entries are read by index.
        ASSERT_EQ(järjestys.ListCount(), 3);
        EXPECT_EQ(järjestys.List(0), QStringLiteral("Oletus"));
        EXPECT_EQ(järjestys.List(1), QStringLiteral("Tilinro"));
        EXPECT_EQ(järjestys.List(2), QStringLiteral("Tilin_nimi,Tilinro"));
        EXPECT_EQ(järjestys.ListIndex(), 0);
        järjestys.setListIndex(2);
    });
    EXPECT_EQ(aja(QStringLiteral("Valinnat.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    EXPECT_EQ(rajaus->kyselyt[0],
              QStringLiteral("Select Tilinro,Tilin_nimi From Tilit where Tilinro<'2000' order by Tilin_nimi,Tilinro"));
    // Sorted by name, not number: 1763 comes before 1700 because Alv-saamiset precedes
    // Myyntisaamiset.
    EXPECT_EQ(rajaus->rivit[0], (QStringList{"1763|Alv-saamiset", "1700|Myyntisaamiset", "1910|Pankkitili",
                                             "1000|VASTAAVAA"}));
}

TEST_F(RajausTesti, FallingFirstOrderFieldIsPreselectedAndOletusKeepsTheFall)
{
    kirjoita(QStringLiteral("Laskeva.Lis"),
             {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro,Tilin_nimi"),
              QStringLiteral("TULOSTUSEHTO=\"Tilinro<'1750'\""), QStringLiteral("JÄRJESTYS=\"Tilinro LaskevaJärjestys\"")});
    // The first run accepts the preselected choice 1, which names the field alone, so the falling
    // order is lost and the query sorts upwards. The second run picks choice 0, Oletus, which
    // takes the definition's order as written. The handlers serve the two runs in this order.
    käyttäjä([](TulRajausform& d) { EXPECT_EQ(c(d, QStringLiteral("Tulostusjärjestys")).ListIndex(), 1); });
    käyttäjä([](TulRajausform& d) { c(d, QStringLiteral("Tulostusjärjestys")).setListIndex(0); });
    EXPECT_EQ(aja(QStringLiteral("Laskeva.Lis")), 0);
    EXPECT_EQ(aja(QStringLiteral("Laskeva.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 2);
    EXPECT_TRUE(rajaus->kyselyt[0].endsWith(QStringLiteral(" order by Tilinro"))) << rajaus->kyselyt[0].toStdString();
    EXPECT_EQ(rajaus->rivit[0], (QStringList{"1000|VASTAAVAA", "1700|Myyntisaamiset"}));
    // The double blank is expected: the direction word is replaced by " DESC " with its own
    // blanks, next to the one already in the definition.
    EXPECT_TRUE(rajaus->kyselyt[1].endsWith(QStringLiteral(" order by Tilinro  DESC "))) << rajaus->kyselyt[1].toStdString();
    EXPECT_EQ(rajaus->rivit[1], (QStringList{"1700|Myyntisaamiset", "1000|VASTAAVAA"}));
}

TEST_F(RajausTesti, HiddenOrderQuestionKeepsTheDefinitionsOrder)
{
    kirjoita(QStringLiteral("Piilo.Lis"), {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro"),
                                           QStringLiteral("JÄRJESTYS=\"Tilinro\""), QStringLiteral("JÄRJESTYSKYSYMYS=0")});
    // The handler changes nothing, so the order in the query can only come from the definition.
    käyttäjä([](TulRajausform& d) { EXPECT_FALSE(c(d, QStringLiteral("Tulostusjärjestys")).Visible()); });
    EXPECT_EQ(aja(QStringLiteral("Piilo.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro From Tilit order by Tilinro"));
}

TEST_F(RajausTesti, TypedValuesGiveTheConditionsAndTheDescription)
{
    kirjoita(QStringLiteral("Viennit.Lis"),
             {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("TULOSTUSEHTO=\"Vienti_euro<>0\""),
              QStringLiteral("JÄRJESTYS=\"Pvm\""),
              QStringLiteral("TULOSTUSKENTÄT=Pvm,Tilinro;Otsikko=\"Tili\",Vienti_euro;Otsikko=\"Euroa\",Vientiselitys")});
    // Each row tries another shape of answer: a date range, equal ends, and an upper end alone.
    // The fourth row, Vientiselitys, is left empty and must add no condition.
    käyttäjä([this](TulRajausform& d) {
        syötä(d, QStringLiteral("TulMista"), 0, QStringLiteral("010111"));
        syötä(d, QStringLiteral("TulMihin"), 0, QStringLiteral("311211"));
        syötä(d, QStringLiteral("TulMista"), 1, QStringLiteral("1910"));
        syötä(d, QStringLiteral("TulMihin"), 1, QStringLiteral("1910"));
        syötä(d, QStringLiteral("TulMihin"), 2, QStringLiteral("1000"));
    });
    EXPECT_EQ(aja(QStringLiteral("Viennit.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    // Equal ends 1910 and 1910 become a single equality instead of two comparisons. Text is
    // quoted, the amount is not, and typed dates are rewritten through DateValue, 010111 becoming
    // 01/01/2011. The definition's own condition stays first.
    EXPECT_EQ(rajaus->kyselyt[0],
              QStringLiteral("Select Pvm,Tilinro as [Tili],Vienti_euro as [Euroa],Vientiselitys From Vienti where "
                             "Vienti_euro<>0 and Pvm>=DateValue('01/01/2011') and Pvm<=DateValue('31/12/2011') and "
                             "Tilinro='1910' and Vienti_euro<=1000 order by Pvm"));
    ASSERT_EQ(rajaus->rivit[0].size(), 3);
    // Only the end of the row is compared, which leaves the printed form of the date out of the
    // test.
    EXPECT_TRUE(rajaus->rivit[0][1].endsWith(QStringLiteral("|1910|-300|O'Brien"))) << rajaus->rivit[0].join(u' ').toStdString();
    // The description uses the headings Tili and Euroa and the dates as typed. The definition's
    // own Vienti_euro<>0 is left out, since the user did not enter it.
    EXPECT_EQ(rajaus->kuvaukset, QStringList{"Pvm>=010111 ja Pvm<=311211 ja Tili='1910' ja Euroa<=1000"});
}

TEST_F(RajausTesti, ConditionOnASumGoesToHavingAndTheOrderStaysLast)
{
    kirjoita(QStringLiteral("Summat.Lis"),
             {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("RYHMÄT=\"Tilinro\""), QStringLiteral("JÄRJESTYS=\"Tilinro\""),
              QStringLiteral("TULOSTUSKENTÄT=Tilinro,Sum(Vienti_euro);Otsikko=\"Summa\"")});
    // Row 1 is the sum. A limit on it can only be tested after grouping, so it has to become a
    // having clause between group by and order by; of the accounts only 1910, with 650, reaches
    // 500.
    käyttäjä([this](TulRajausform& d) { syötä(d, QStringLiteral("TulMista"), 1, QStringLiteral("500")); });
    EXPECT_EQ(aja(QStringLiteral("Summat.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro,Sum(Vienti_euro) as [Summa] From Vienti group by "
                                                 "Tilinro having Sum(Vienti_euro)>=500 order by Tilinro"));
    // A positive sum has a blank in the place of the sign.
    EXPECT_EQ(rajaus->rivit[0], QStringList{"1910| 650"});
}

TEST_F(RajausTesti, ATypedSumInATextKeepsItsConditionOnTheEntries)
{
    // By hand: of the descriptions only "Myynti tammi" lies in "A".."Nsum(": 1910 1 000 and 3000
    // -1 000 (not the 650 of every entry of 1910).
    kirjoita(QStringLiteral("Summat.Lis"),
             {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("RYHMÄT=\"Tilinro\""), QStringLiteral("JÄRJESTYS=\"Tilinro\""),
              QStringLiteral("TULOSTUSKENTÄT=Tilinro,Sum(Vienti_euro);Otsikko=\"Summa\",Vientiselitys;Rajauskenttä=1")});
    // The upper limit contains "sum(" on purpose. Whether a condition goes to where or having must
    // depend on the field, not on the typed value: Vientiselitys is neither grouped nor summed, so
    // having could not use it.
    käyttäjä([this](TulRajausform& d) {
        syötä(d, QStringLiteral("TulMista"), 2, QStringLiteral("A"));
        syötä(d, QStringLiteral("TulMihin"), 2, QStringLiteral("Nsum("));
    });
    EXPECT_EQ(aja(QStringLiteral("Summat.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    // As a selection-only field, Vientiselitys appears in the condition but not among the selected
    // columns. Being in where, it removes entries before they are summed.
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro,Sum(Vienti_euro) as [Summa] From Vienti where "
                                                 "Vientiselitys>='A' and Vientiselitys<='Nsum(' group by Tilinro "
                                                 "order by Tilinro"));
    EXPECT_EQ(rajaus->rivit[0], (QStringList{"1910| 1000", "3000|-1000"}));
}

}  // namespace zelvo::test
