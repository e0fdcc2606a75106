// The list query from the user's answers: the shapes of its conditions, value lists, the value
// date, euros, a failing query; and the proposals of the smallest and largest values, the caller's
// presets and a run that cancels one file.

#include "RajausTesti.h"

#include "lists/rajausrivit.h"
#include "lists/tktulostus.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kysymysruutu.h"
#include "forms/selausnappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "core/parametriteksti.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRajausform.h"
#include "printing/rajausarvot.h"
#include "printing/rajausmuisti.h"
#include "printing/tulostusrajaus.h"

#include <QDate>

namespace zelvo::test {

namespace {

// Dereferences what control() returns, so the name, and for an array the index, must exist on the
// dialog.
ui::Control& c(TulRajausform& d, const QString& nimi, int indeksi = ui::NoIndex) { return *d.control(nimi, indeksi); }

const QString Tulostus = QStringLiteral("Tulostus");

}  // namespace

// One answer of a case. The row counts from 0 in the order of the fields in TULOSTUSKENTÄT: with
// "Tilinro,Vientiselitys", row 1 is Vientiselitys.
struct Syöttö {
    const char* laatikko;  // "TulMista" or "TulMihin"; "lista" sets the row's value list
    int rivi;
    const char* teksti;
};

// One definition with its answers and three expectations: the whole SQL text, the description and
// the number of rows. The count runs against the fixture's entries, so a query with the expected
// text that selects other rows still fails.
struct Ehtotapaus {
    const char* nimi;
    const char* kentät;
    QList<Syöttö> syötöt;
    const char* kysely;
    const char* kuvaus;
    int rivejä;
};

class ConditionTest : public RajausTesti, public ::testing::WithParamInterface<Ehtotapaus> {};

TEST_P(ConditionTest, AnswersGiveTheQueryAndItsDescription)
{
    // The reference is also captured by the lambda below. That holds because the dialog is shown
    // inside aja, while this test and its parameter are alive.
    const Ehtotapaus& t = GetParam();
    kirjoita(QStringLiteral("Ehto.Lis"), {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("JÄRJESTYS=\"Pvm\""),
                                          QStringLiteral("TULOSTUSKENTÄT=") + QString::fromUtf8(t.kentät)});
    // Queued before aja, since the dialog opens within that call and the answers have to be
    // waiting for it.
    käyttäjä([this, &t](TulRajausform& d) {
        for (const Syöttö& s : t.syötöt) {
            // A value list has no box of its own in this case table. It is written straight into
            // the row's definition in the shared RajausMääritys, and RajausarvotAseta returns the
            // changed definition, which has to be stored back for the query to see it.
            if (QLatin1String(s.laatikko) == QLatin1String("lista"))
                RajausMääritys[size_t(s.rivi)] = RajausarvotAseta(RajausMääritys[size_t(s.rivi)], QString::fromUtf8(s.teksti));
            else
                syötä(d, QString::fromUtf8(s.laatikko), s.rivi, QString::fromUtf8(s.teksti));
        }
    });
    EXPECT_EQ(aja(QStringLiteral("Ehto.Lis")), 0);
    // An assertion that ends the test, because the lines after it read element 0 of the recorded
    // lists.
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    EXPECT_EQ(rajaus->kyselyt[0], QString::fromUtf8(t.kysely));
    EXPECT_EQ(rajaus->kuvaukset, QStringList{QString::fromUtf8(t.kuvaus)});
    EXPECT_EQ(rajaus->rivit[0].size(), t.rivejä);
}

// Nine quoted codes of 6 characters and 8 commas, 62 characters in all. The case using it expects
// the full list in the query but an empty description. The codes come already quoted, while
// "1910,3000" is given bare; both end up quoted once in the SQL.
const char* const Kaikki60 = "'1000','1700','1763','1910','2000','2870','2939','3000','3010'";

// A lone from-value gives ">=", but "=" when the field has EiMihinKysymystä=1. Of two value lists
// the first row's wins and the second is dropped. A Rajauskenttä=1 field restricts without being
// selected, and an alias is cut from the condition but stays in the description. Text such as
// "sum(" must remain a quoted value and not be taken for an aggregate. Counts follow from the six
// entries: from -300 to 50 come -300, -50 and 50, so 3, and Vienti_euro*2>=600 takes 1000 and 300,
// so 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConditionTest,
    ::testing::Values(
        Ehtotapaus{"apostrophe", "Tilinro,Vientiselitys;EiMihinKysymystä=1", {{"TulMista", 1, "O'Brien"}},
                   "Select Tilinro,Vientiselitys From Vienti where Vientiselitys='O''Brien' order by Pvm",
                   "Vientiselitys='O''Brien'", 2},
        Ehtotapaus{"value list on text", "Tilinro", {{"lista", 0, "1910,3000"}},
                   "Select Tilinro From Vienti where Tilinro in ('1910','3000') order by Pvm", "Tilinro '1910','3000'", 4},
        Ehtotapaus{"only the first list", "Tilinro,Vientiselitys", {{"lista", 0, "4000"}, {"lista", 1, "Toimisto"}},
                   "Select Tilinro,Vientiselitys From Vienti where Tilinro in ('4000') order by Pvm", "Tilinro '4000'", 1},
        Ehtotapaus{"long list", "Tilinro", {{"lista", 0, Kaikki60}},
                   "Select Tilinro From Vienti where Tilinro in ('1000','1700','1763','1910','2000','2870','2939',"
                   "'3000','3010') order by Pvm",
                   "", 4},
        Ehtotapaus{"selection-only", "Tilinro,Vientiselitys;Rajauskenttä=1", {{"TulMista", 1, "P"}},
                   "Select Tilinro From Vienti where Vientiselitys>='P' order by Pvm", "Vientiselitys>='P'", 2},
        Ehtotapaus{"expression with an alias", "Tilinro,Vienti_euro*2 as Kaksi;Laskettava=1", {{"TulMista", 1, "600"}},
                   "Select Tilinro,Vienti_euro*2 as Kaksi From Vienti where Vienti_euro*2>=600 order by Pvm",
                   "Vienti euro*2 as Kaksi>=600", 2},
        Ehtotapaus{"default value", "Tilinro;OletusarvoMistä=\"4000\"", {},
                   "Select Tilinro From Vienti where Tilinro>='4000' order by Pvm", "Tilinro>='4000'", 2},
        Ehtotapaus{"typed sum", "Tilinro,Vientiselitys", {{"TulMista", 1, "sum("}},
                   "Select Tilinro,Vientiselitys From Vienti where Vientiselitys>='sum(' order by Pvm",
                   "Vientiselitys>='sum('", 2},
        Ehtotapaus{"typed sum after a word", "Tilinro,Vientiselitys", {{"TulMista", 1, "Maksu sum(2)"}},
                   "Select Tilinro,Vientiselitys From Vienti where Vientiselitys>='Maksu sum(2)' order by Pvm",
                   "Vientiselitys>='Maksu sum(2)'", 6},
        Ehtotapaus{"number to-value", "Tilinro,Vienti_euro", {{"TulMista", 1, "-300"}, {"TulMihin", 1, "50"}},
                   "Select Tilinro,Vienti_euro From Vienti where Vienti_euro>=-300 and Vienti_euro<=50 order by Pvm",
                   "Vienti euro>=-300 ja Vienti euro<=50", 3}),
    [](const ::testing::TestParamInfo<Ehtotapaus>& info) {
        // Googletest accepts letters, digits and underscores in a parameter name, so blanks become
        // underscores and hyphens go: "number to-value" becomes "number_tovalue". Two cases must
        // not end up with the same name after this.
        QString nimi = QString::fromUtf8(info.param.nimi);
        nimi.replace(u' ', u'_').remove(u'-');
        return nimi.toStdString();
    });

// One set of answers is checked twice: the filter text handed to the browse window, and the rows,
// which must be equal for the view and for the printed list.
struct Näkymätapaus {
    QList<Syöttö> syötöt;
    const char* suodatin;
    QStringList rivit;  // Tilinro|Vienti_euro|Vientiselitys of the selected entries
};

// The rows of the list's query with the view's filter, as the browse window would select them.
QStringList näkymänRivit(const QString& määritys)
{
    // Reads one key of the Selruutu parameter. The definition is const and ParametriKäsittele gets
    // a modifiable string, so each lookup works on a fresh copy and cannot disturb the next one.
    const auto selruutu = [&](const char* avain) {
        QString arvo;
        QString varasto = määritys;
        ParametriKäsittele(QStringLiteral("Selruutu"), QString::fromUtf8(avain), arvo, varasto, QStringLiteral("{Arvo}"));
        return arvo;
    };
    // An empty filter leaves the where clause out altogether, since "where" with nothing after it
    // is not valid SQL.
    const QString ehto = selruutu("Filtteri");
    std::unique_ptr<jet::Recordset> tietueet = Tietokanta->openRecordset(
        QStringLiteral("Select ") + selruutu("Kentät") + QStringLiteral(" From ") + selruutu("Taulut") +
            (ehto.isEmpty() ? QString() : QStringLiteral(" where ") + ehto) + QStringLiteral(" order by ") +
            selruutu("Lajittelu"),
        jet::RecordsetType::Dynaset);
    // A fatal assertion needs a function returning void, and this one returns a list. The check
    // therefore lets the function go on, and the loop condition tests the pointer again so that a
    // failed query yields an empty list.
    EXPECT_TRUE(tietueet) << ehto.toStdString() << jet::lastError().description.toStdString();
    QStringList rivit;
    for (; tietueet && !tietueet->eof(); tietueet->moveNext()) {
        QStringList arvot;
        // A field without a value goes to KenttäArvo as an empty QVariant, so every row keeps the
        // same number of "|" separated parts and stays comparable with the printed rows.
        for (int i = 0; i < tietueet->fieldCount(); ++i)
            arvot << KenttäArvo(tietueet->value(i).value_or(QVariant())).toString();
        rivit << arvot.join(u'|');
    }
    return rivit;
}

// Runs each case through the dialog, presses the view button, then selects with the definition
// passed to the browse window and compares the result with what the same run printed.
TEST_F(RajausTesti, TheViewSelectsTheRowsThatTheListPrints)
{
    // Entries: 15.1.2011 1910 1000 and 3000 -1000 "Myynti tammi"; 30.6.2011 4000 300 and 1910 -300
    // "O'Brien"; 31.12.2011 6800 50 and 1910 -50 "Toimisto".
    const QList<Näkymätapaus> tapaukset{
        {{{"TulMista", 0, "300611"}, {"TulMihin", 0, "311211"}, {"TulMista", 1, "1910"}, {"TulMihin", 1, "1910"}},
         "Pvm>=DateValue('30/06/2011') and Pvm<=DateValue('31/12/2011') and Tilinro='1910'",
         {"1910|-300|O'Brien", "1910|-50|Toimisto"}},
        {{{"lista", 0, "150111, 311211"}},
         "Pvm in (DateValue('15/01/2011'),DateValue('31/12/2011'))",
         {"1910| 1000|Myynti tammi", "3000|-1000|Myynti tammi", "1910|-50|Toimisto", "6800| 50|Toimisto"}},
        {{{"lista", 1, "4000,6800"}, {"TulMista", 3, "O'Brien"}},
         "Tilinro in ('4000','6800') and Vientiselitys='O''Brien'",
         {"4000| 300|O'Brien"}},  // a positive amount reads with its leading blank
    };
    // Pvm is a selection-only field: it takes row 0 in the dialog, which makes Tilinro row 1 and
    // Vientiselitys row 3, yet it is absent from the row texts. Ordering by Pvm and then Tilinro
    // fixes the order of the two entries that share a day.
    kirjoita(QStringLiteral("Nakyma.Lis"),
             {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("JÄRJESTYS=\"Pvm, Tilinro\""),
              QStringLiteral("TULOSTUSKENTÄT=Pvm;Rajauskenttä=1,Tilinro,Vienti_euro,Vientiselitys;EiMihinKysymystä=1")});
    QStringList avatut;
    // The opener stands in for the browse window and records its first argument. It refers to the
    // local list, which is why the registration is replaced by nullptr at the end of the test.
    IkkunanAvaajaRekisteröi(SelausruudunAvaaja, [&avatut](const QStringList& argumentit) { avatut << argumentit.value(0); });
    for (const Näkymätapaus& t : tapaukset) {
        RajausMuistiTyhjennä();  // the dialog would offer the answers of the case before
        // Both records start empty in each round, so that a size of 1 and element 0 belong to the
        // present case.
        avatut.clear();
        rajaus->rivit.clear();
        käyttäjä([&](TulRajausform& d) {
            for (const Syöttö& s : t.syötöt) {
                if (QLatin1String(s.laatikko) == QLatin1String("lista"))
                    RajausMääritys[size_t(s.rivi)] = RajausarvotAseta(RajausMääritys[size_t(s.rivi)], QString::fromUtf8(s.teksti));
                else
                    syötä(d, QString::fromUtf8(s.laatikko), s.rivi, QString::fromUtf8(s.teksti));
            }
            // Pressed after the answers are in, because the filter is made from what the dialog
            // holds at that moment.
            c(d, QStringLiteral("Nakyma")).Click();
        });
        EXPECT_EQ(aja(QStringLiteral("Nakyma.Lis")), 0);
        ASSERT_EQ(avatut.size(), 1);
        QString suodatin;
        QString varasto = avatut[0];
        ParametriKäsittele(QStringLiteral("Selruutu"), QStringLiteral("Filtteri"), suodatin, varasto, QStringLiteral("{Arvo}"));
        EXPECT_EQ(suodatin, QString::fromUtf8(t.suodatin));
        EXPECT_EQ(näkymänRivit(avatut[0]), t.rivit);
        // Opening the view does not use up the run: the list is still printed, once, after the
        // dialog.
        ASSERT_EQ(rajaus->rivit.size(), 1);
        EXPECT_EQ(rajaus->rivit[0], t.rivit);
    }
    IkkunanAvaajaRekisteröi(SelausruudunAvaaja, nullptr);
}

// Goes through the F8 key instead of setting the value list directly, so the key handling, the
// question box and the conversion of the typed text are all covered.
TEST_F(RajausTesti, ADateListTypedWithF8SelectsTheEntriesOfItsDays)
{
    // By hand: 15.1.2011 holds the two entries of voucher 1, 1910 1 000 and 3000 -1 000.
    KysymysruutuAsenna();
    kirjoita(QStringLiteral("Pvmlista.Lis"), {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("JÄRJESTYS=\"Tilinro\""),
                                              QStringLiteral("TULOSTUSKENTÄT=Pvm,Tilinro,Vienti_euro")});
    käyttäjä([this](TulRajausform& d) {
        // The question box is modal and opens while onKeyDown is running. Its answer must be
        // queued before the key is sent, as the lines after that call are reached once the box has
        // closed.
        ui.modalActions.push_back([](QWidget&) {
            ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
            ruutu->control(QStringLiteral("KysymysRuutuMultiline"))->setText(QStringLiteral("150111"));
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
        ui::Control& mistä = c(d, QStringLiteral("TulMista"), 0);
        mistä.SetFocus();
        int16_t näppäin = 119;  // F8
        int16_t vaihto = 0;
        d.onKeyDown(mistä, näppäin, vaihto);
    });
    EXPECT_EQ(aja(QStringLiteral("Pvmlista.Lis")), 0) << näytetyt().join(u'\n').toStdString();
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    // A single day still becomes an "in" list. The typed 150111 is read as day, month, year and
    // turns into DateValue('15/01/2011') in the query, while the description keeps the typed form.
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Pvm,Tilinro,Vienti_euro From Vienti where Pvm in "
                                                 "(DateValue('15/01/2011')) order by Tilinro"));
    EXPECT_EQ(rajaus->kuvaukset, QStringList{QStringLiteral("Pvm 150111")});
    ASSERT_EQ(rajaus->rivit[0].size(), 2) << rajaus->rivit[0].join(u' ').toStdString();
    // Compares the end of the row, leaving the text form of the date open. The positive amount has
    // a leading blank where the negative one has its minus sign.
    EXPECT_TRUE(rajaus->rivit[0][0].endsWith(QStringLiteral("|1910| 1000"))) << rajaus->rivit[0][0].toStdString();
    EXPECT_TRUE(rajaus->rivit[0][1].endsWith(QStringLiteral("|3000|-1000"))) << rajaus->rivit[0][1].toStdString();
}

// Runs the same definition twice, first with 30.6.2011 and then with today as the value date.
// ARVOPVM=1 brings the date field into the dialog, and the name ArvoPvm in TULOSTUSEHTO is
// replaced by the date given there.
TEST_F(RajausTesti, ValueDateGoesIntoTheQueryAndOtherThanTodayIntoTheDescription)
{
    kirjoita(QStringLiteral("Arvopvm.Lis"),
             {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("ARVOPVM=1"), QStringLiteral("TULOSTUSKENTÄT=Tilinro"),
              QStringLiteral("TULOSTUSEHTO=\"Pvm<=ArvoPvm AND Tilinro='1910'\"")});
    const QString tänään = PvmPaloiksi(QDate::currentDate());
    käyttäjä([](TulRajausform& d) {
        EXPECT_TRUE(c(d, QStringLiteral("ArvopvmFrame")).Visible());
        c(d, QStringLiteral("ArvopvmKenttä")).setText(QStringLiteral("300611"));
    });
    käyttäjä([&](TulRajausform& d) {
        EXPECT_EQ(c(d, QStringLiteral("ArvopvmKenttä")).Text(), QStringLiteral("300611")) << "kept for the next list";
        c(d, QStringLiteral("ArvopvmKenttä")).setText(tänään);
    });
    // The value date lives in a global that outlasts a list, as the second dialog shows. It is
    // cleared here so that a date left by an earlier test cannot reach the first one.
    ListanArvopvm.clear();
    EXPECT_EQ(aja(QStringLiteral("Arvopvm.Lis")), 0);
    EXPECT_EQ(aja(QStringLiteral("Arvopvm.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 2);
    // The text of the second query would contain today's date, so that run is checked by its
    // description and row count instead.
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro From Vienti where Pvm<=DateValue('30/06/2011') AND "
                                                 "Tilinro='1910'"));
    // Account 1910 has entries on 15.1., 30.6. and 31.12.2011. Up to 30.6. there are 2, up to
    // today all 3. The description mentions the date in the first run and is empty in the second,
    // where it is today.
    EXPECT_EQ(rajaus->rivit[0].size(), 2);
    EXPECT_EQ(rajaus->kuvaukset, (QStringList{"arvopvm=30.06.2011", ""}));
    EXPECT_EQ(rajaus->rivit[1].size(), 3);
}

// Two ways to turn marks into euros: a _mk field with a _euro twin in the table is replaced by the
// twin, and one without it is converted by calculation.
TEST_F(RajausTesti, EurosReplaceMarkAmountsByTheirEuroTwins)
{
    kirjoita(QStringLiteral("Euro.Lis"),
             {QStringLiteral("OTSIKKO=\"Saldot\""), QStringLiteral("TAULU=\"Tilit\""),
              QStringLiteral("TULOSTUSEHTO=\"Tilinro='1910'\""),
              QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vuosisaldo_mk;Otsikko=\"Saldo mk\",Vuosisaldo_euro;Otsikko=\"Saldo\"")});
    käyttäjä([](TulRajausform& d) { c(d, QStringLiteral("TulostusEuroinaCheck")).setValue(1); });
    EXPECT_EQ(aja(QStringLiteral("Euro.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    // "Saldo mk" becomes "Saldo euro", so the replaced column does not collide with the existing
    // euro column "Saldo" although both now read the same field. Both show 650, the balance 1000 -
    // 300 - 50 of account 1910.
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro,Vuosisaldo_euro as [Saldo euro],Vuosisaldo_euro as "
                                                 "[Saldo] From Tilit where Tilinro='1910'"));
    EXPECT_EQ(rajaus->rivit[0], QStringList{"1910| 650| 650"});
    EXPECT_EQ(rajaus->otsikot, QStringList{"Saldot (euroina)"});

    kirjoita(QStringLiteral("Hinta.Lis"), {QStringLiteral("TAULU=\"Muistiot\""),
                                          QStringLiteral("TULOSTUSKENTÄT=Pitkä,Hinta_mk;Otsikko=\"Hinta mk\"")});
    käyttäjä([](TulRajausform& d) { c(d, QStringLiteral("TulostusEuroinaCheck")).setValue(1); });
    EXPECT_EQ(aja(QStringLiteral("Hinta.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 2);
    // Divides by the fixed rate of 5.94573 marks to the euro and rounds to 2 decimals: 594,57
    // marks gives 100. The word mk in the heading changes here too.
    EXPECT_EQ(rajaus->kyselyt[1],
              QStringLiteral("Select Pitkä,Round((Hinta_mk)/ 5.94573,2) as [Hinta euro] From Muistiot"));
    EXPECT_EQ(rajaus->rivit[1], QStringList{"Eka| 100"}) << "marks without a euro twin are converted to the cent";
}

// The slash joins two files into one run. The euro choice made in the first file's dialog must not
// carry over to the second, which has no dialog where it could be turned off.
TEST_F(RajausTesti, FileWithoutSelectionSkipsTheDialogAndTheEurosOfTheFileBefore)
{
    kirjoita(QStringLiteral("Euro.Lis"), {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Vuosisaldo_mk")});
    kirjoita(QStringLiteral("Ohi.Lis"), {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("EITULRAJAUSTA=1"),
                                        QStringLiteral("TULOSTUSEHTO=\"Tilinro='1910'\""),
                                        QStringLiteral("TULOSTUSKENTÄT=Vuosisaldo_mk")});
    käyttäjä([](TulRajausform& d) { c(d, QStringLiteral("TulostusEuroinaCheck")).setValue(1); });
    EXPECT_EQ(aja(QStringLiteral("Euro.Lis/Ohi.Lis")), 0);
    EXPECT_EQ(näytetytIkkunat, 1);
    ASSERT_EQ(rajaus->kyselyt.size(), 2);
    // Without an Otsikko the alias is the euro field's own name. The second query keeps the _mk
    // field and has no alias.
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Vuosisaldo_euro as [Vuosisaldo_euro] From Tilit"));
    EXPECT_EQ(rajaus->kyselyt[1], QStringLiteral("Select Vuosisaldo_mk From Tilit where Tilinro='1910'"));
}

TEST_F(RajausTesti, FailingQueryOffersTheSqlWindowAndNoFieldsBuildNone)
{
    kirjoita(QStringLiteral("Virhe.Lis"), {QStringLiteral("TAULU=\"EiOle\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro")});
    kirjoita(QStringLiteral("Eikenttiä.Lis"), {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro"),
                                               QStringLiteral("EIKYSYTÄKENTTIÄ=1")});
    // Answers the question that follows the error message; declining keeps the SQL window closed
    // and the run returns -1.
    ui.answers.push_back(ui::MessageResult::No);
    EXPECT_EQ(aja(QStringLiteral("Virhe.Lis")), -1);
    ASSERT_EQ(näytetyt().size(), 2);
    EXPECT_TRUE(näytetyt()[0].startsWith(QStringLiteral("Virhe 3078 tulostuksessa")));
    EXPECT_EQ(näytetyt()[1], QStringLiteral("Siirrytäänkö sql-kyselyyn?"));
    // No heading was recorded, so the failing file got no further than its query.
    EXPECT_TRUE(rajaus->otsikot.isEmpty());

    käyttäjä([](TulRajausform& d) { EXPECT_FALSE(c(d, QStringLiteral("Nakyma")).Visible()); });
    EXPECT_EQ(aja(QStringLiteral("Eikenttiä.Lis")), 0);
    // The record is not emptied between runs, so this covers both: the failed query was not
    // recorded, and EIKYSYTÄKENTTIÄ=1 made none.
    EXPECT_TRUE(rajaus->kyselyt.isEmpty());
    EXPECT_EQ(rajaus->otsikot.size(), 1) << "the file prints without a list query";
}

// Fixture with the setting for proposals turned on. The dialog then opens with the smallest and
// largest value of each field that can have them already in its boxes.
class ProposalTest : public RajausTesti {
protected:
    void SetUp() override
    {
        RajausTesti::SetUp();
        // Comes after the base SetUp because it writes to the open database. A failed assertion
        // here keeps the test body from running, so no test passes or fails with the setting off.
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("UPDATE Parametrit SET ParTulrajausArvot = True")));
        // The order of the fields fixes the dialog rows used below: 0 Tilinro, 1 KYSYMYS, 2
        // Vientiselitys_rtf, 3 Vienti_euro, 4 Pvm.
        kirjoita(QStringLiteral("Ehdotus.Lis"),
                 {QStringLiteral("TAULU=\"Vienti\""),
                  QStringLiteral("TULOSTUSKENTÄT=Tilinro,KYSYMYS;Otsikko=\"Kysymys\",Vientiselitys_rtf,Vienti_euro,Pvm")});
    }
    QString laatikko(TulRajausform& d, const char* nimi, int rivi) { return c(d, QString::fromUtf8(nimi), rivi).Text(); }
};

// The first dialog is read and left alone; the second has one from-value and the question changed.
// Comparing the two queries shows that a filled box counts as a condition once its text differs
// from the proposal.
TEST_F(ProposalTest, ProposalsFillTheirOwnRowsAndOnlyAnEditRestricts)
{
    käyttäjä([this](TulRajausform& d) {
        EXPECT_EQ(laatikko(d, "TulMista", 0), QStringLiteral("1910"));
        EXPECT_EQ(laatikko(d, "TulMihin", 0), QStringLiteral("6800"));
        // The question has no column behind it and is missing from the select list, but it still
        // occupies row 1, so the proposals after it must not move up by one.
        EXPECT_EQ(laatikko(d, "TulMista", 1), QString()) << "a question-only field has no proposal";
        EXPECT_EQ(laatikko(d, "TulMista", 2), QString()) << "nor a memo";
        EXPECT_EQ(laatikko(d, "TulMista", 3), QStringLiteral("-1000"));
        EXPECT_EQ(laatikko(d, "TulMihin", 3), QStringLiteral("1000"));
        EXPECT_EQ(laatikko(d, "TulMista", 4), QStringLiteral("150111"));
        EXPECT_EQ(laatikko(d, "TulMihin", 4), QStringLiteral("311211"));
    });
    käyttäjä([this](TulRajausform& d) {
        syötä(d, QStringLiteral("TulMista"), 3, QStringLiteral("0"));
        syötä(d, QStringLiteral("TulMista"), 1, QStringLiteral("Kyllä"));
    });
    EXPECT_EQ(aja(QStringLiteral("Ehdotus.Lis")), 0);
    EXPECT_EQ(aja(QStringLiteral("Ehdotus.Lis")), 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 2);
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro,Vientiselitys_rtf,Vienti_euro,Pvm From Vienti"));
    EXPECT_EQ(rajaus->rivit[0].size(), 6) << "untouched proposals do not restrict";
    // The to-box still holds the proposed 1000 and adds nothing. From 0 upwards remain 1000, 300
    // and 50, hence 3 rows. The answer to the question goes to kysymysvastaukset and not into the
    // where clause.
    EXPECT_EQ(rajaus->kyselyt[1], QStringLiteral("Select Tilinro,Vientiselitys_rtf,Vienti_euro,Pvm From Vienti where "
                                                 "Vienti_euro>=0"));
    EXPECT_EQ(rajaus->rivit[1].size(), 3);
    EXPECT_EQ(rajaus->kysymysvastaukset, (QStringList{"\t\r\n", "'Kyllä'\t\r\n"})) << "the question's answer as stored";
}

// The numeric format is put on a text field on purpose. Both the smallest and the largest name
// fail to format, yet one message is expected, naming the smallest, and both boxes show the plain
// names.
TEST_F(ProposalTest, ProposalTheFormatCannotTakeIsShownUnformattedAndToldOnce)
{
    kirjoita(QStringLiteral("Muoto.Lis"), {QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSEHTO=\"Tyyppi=-1\""),
                                          QStringLiteral("TULOSTUSKENTÄT=Tilin_nimi;Muoto=\"#0.00\",Tilinro")});
    käyttäjä([this](TulRajausform& d) {
        EXPECT_EQ(laatikko(d, "TulMista", 0), QStringLiteral("Alv-saamiset"));
        EXPECT_EQ(laatikko(d, "TulMihin", 0), QStringLiteral("Toimistokulut"));
    });
    EXPECT_EQ(aja(QStringLiteral("Muoto.Lis")), 0);
    EXPECT_EQ(näytetyt(), QStringList{"Tulostuksessa virheellinen muotomääritys\r\nVirheellinen muoto:'#0.00', "
                                      "arvo:'Alv-saamiset'\r\nTulostustiedosto:'Muoto.Lis'"});
    ASSERT_EQ(rajaus->rivit.size(), 1);
    EXPECT_EQ(rajaus->rivit[0].size(), 11) << "the proposals do not restrict";
}

// With proposals on, a base condition that matches nothing is found out before the dialog, so the
// user is told at once and the run still returns 0. A run of several files gets empty boxes even
// when, as here, both files are the same.
TEST_F(ProposalTest, EmptyBaseQueryEndsBeforeTheDialogAndTwoFilesNeverPropose)
{
    kirjoita(QStringLiteral("Tyhjä.Lis"), {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro"),
                                          QStringLiteral("TULOSTUSEHTO=\"Tilinro='9999'\"")});
    EXPECT_EQ(aja(QStringLiteral("Tyhjä.Lis")), 0);
    EXPECT_EQ(näytetyt(), QStringList{"Ei tulostettavia tietoja"});
    EXPECT_EQ(näytetytIkkunat, 0);

    käyttäjä([this](TulRajausform& d) { EXPECT_EQ(laatikko(d, "TulMista", 0), QString()); });
    käyttäjä([this](TulRajausform& d) { EXPECT_EQ(laatikko(d, "TulMista", 0), QString()); });
    EXPECT_EQ(aja(QStringLiteral("Ehdotus.Lis/Ehdotus.Lis")), 0);
    EXPECT_EQ(näytetytIkkunat, 2);
    EXPECT_EQ(rajaus->kyselyt.size(), 2);
}

TEST_F(RajausTesti, PresetsWithoutTheDialogAreConditionsAndSetTheDevice)
{
    kirjoita(QStringLiteral("Esi.Lis"), {QStringLiteral("TAULU=\"Vienti\""), QStringLiteral("TULOSTUSLAITE=1"),
                                         QStringLiteral("TULOSTUSKENTÄT=Tilinro,Vientiselitys,Vienti_euro,Pvm")});
    // The presets come in groups of three lines: field, from, to. Equal ends give "=", as with
    // O'Brien, and an empty to-line leaves just ">=", as with -300. The field may carry its
    // table's name in front. Leaving out the empty line would shift the groups that follow.
    ToimintopyyntöAseta(TulostusEsiasetukset, Tulostus, QStringLiteral("TulostuskriteeritAuto"),
                        QStringLiteral("Vienti.Vientiselitys\r\nO'Brien\r\nO'Brien\r\nVienti_euro\r\n-300\r\n\r\n"
                                       "Vienti.Pvm\r\n300611\r\n311211"));
    ToimintopyyntöAseta(TulostusEsiasetukset, Tulostus, QStringLiteral("Tulostusvalinta"), QStringLiteral("0"));
    // Suppresses the dialog, so the presets have to take effect without any box being shown.
    ToimintopyyntöAseta(TulostusEsiasetukset, Tulostus, QStringLiteral("EiTulRajausformShow"), QStringLiteral("1"));
    EXPECT_EQ(aja(QStringLiteral("Esi.Lis")), 0);
    EXPECT_EQ(näytetytIkkunat, 0);
    ASSERT_EQ(rajaus->kyselyt.size(), 1);
    EXPECT_EQ(rajaus->kyselyt[0], QStringLiteral("Select Tilinro,Vientiselitys,Vienti_euro,Pvm From Vienti where "
                                                 "Vientiselitys='O''Brien' and Vienti_euro>=-300 and "
                                                 "Pvm>=DateValue('30/06/2011') and Pvm<=DateValue('31/12/2011')"))
        << "a number or a date preset loses the quotes of a text";
    // Both O'Brien entries, 300 and -300, are dated 30.6.2011 and meet all the conditions.
    EXPECT_EQ(rajaus->rivit[0].size(), 2);
    EXPECT_EQ(rajaus->laitteet, QList<int16_t>{0}) << "the preset device wins over the definition's";
}

TEST_F(RajausTesti, CancellingTheSecondOfThreeFilesPrintsTheOthers)
{
    // Each file's title is its own name, so the recorded headings tell which files were printed.
    for (const char* nimi : {"Eka", "Toka", "Kolmas"}) {
        kirjoita(QString::fromUtf8(nimi) + QStringLiteral(".Lis"),
                 {QStringLiteral("OTSIKKO=\"") + QString::fromUtf8(nimi) + u'"', QStringLiteral("TAULU=\"Tilit\""),
                  QStringLiteral("TULOSTUSKENTÄT=Tilinro")});
    }
    // Two actions for three dialogs: the first accepts, the second cancels, and the third dialog
    // is shown and printed without one.
    käyttäjä([](TulRajausform&) {});
    käyttäjä([](TulRajausform& d) { c(d, QStringLiteral("Peruutus")).Click(); });
    EXPECT_EQ(aja(QStringLiteral("Eka.Lis/Toka.Lis/Kolmas.Lis")), 0);
    EXPECT_EQ(näytetytIkkunat, 3);
    // Cancelling drops that one file. The run goes on, returns 0 as no error occurred, and puts
    // the remaining two into a single preview.
    EXPECT_EQ(rajaus->otsikot, (QStringList{"Eka", "Kolmas"}));
    ASSERT_EQ(esikatsellut.size(), 1);
}

}  // namespace zelvo::test
