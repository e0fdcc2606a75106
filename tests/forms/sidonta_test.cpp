// A record of a table slot into a maintenance window's controls and back.

#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/sidonta.h"
#include "platform/jet/FieldValue.h"
#include "platform/ui/KehysTila.h"
#include "ruudukot_tilit.h"

#include <cmath>

namespace zelvo::test {
namespace {

// Slot 7 holds a table of customers, and the tests move records between it and a small window.
// RuutuTauluun copies the controls into the record's edit buffer and the caller must then call
// update to store it; TauluRuutuun copies the current record back. The field list, separated by
// slashes, ties the nth name to TietoKenttä(n). The flag uusi is -1 for a new record and 0 for
// changing the one whose key stands in the window, and a successful call sets it to 0. The tests
// seek the record again after a save, since reading needs it to be the current one.
constexpr int16_t Paikka = 7;

class SidontaLomake : public ui::Form {
public:
    SidontaLomake() : Form(QStringLiteral("SidontaLomake")) {}

protected:
    void build() override
    {
        // The control indexes 0 to 3 are the positions in the field list, so a list in these tests
        // may have at most four names.
        for (int n = 0; n < 4; ++n)
            addControl(ui::ControlKind::TextBox, QStringLiteral("TietoKenttä"), n).Move(0, n * 400, 2000, 300);
        // Not part of the numbered list; the settings text names the field that belongs here.
        addControl(ui::ControlKind::MultiLineTextBox, QStringLiteral("MemoTietokenttä"), 0).Move(0, 2000, 4000, 900);
        // Its enabled state tells whether the window has unsaved changes: a save turns it off and
        // a refused save leaves it on.
        addControl(ui::ControlKind::CommandButton, QStringLiteral("Talleta")).Move(0, 3000, 1000, 300);
        addControl(ui::ControlKind::Label, QStringLiteral("Luontipvm")).Move(0, 3400, 2000, 255);
        addControl(ui::ControlKind::Label, QStringLiteral("Muutospvm")).Move(0, 3700, 2000, 255);
    }
};

class Sidonta : public Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        ASSERT_TRUE(kansio.isValid());
        // The database is a fresh file in the test's own folder, so no record is carried from one
        // test to the next.
        Tietokanta = jet::Database::create(kansio.filePath(QStringLiteral("Zelvo.mdb")));
        ASSERT_TRUE(Tietokanta);
        jet::TableDef t(QStringLiteral("Asiakkaat"));
        t.appendField({QStringLiteral("Numero"), jet::DataType::Text, 10});
        // Four characters at most, which is how the tests see a longer text being cut.
        t.appendField({QStringLiteral("Lyhenne"), jet::DataType::Text, 4});
        t.appendField({QStringLiteral("Saldo"), jet::DataType::Currency});
        t.appendField({QStringLiteral("Erapvm"), jet::DataType::Date});
        t.appendField({QStringLiteral("Huomautus"), jet::DataType::Memo});
        t.appendField({QStringLiteral("Pnro"), jet::DataType::Text, 5});
        t.appendField({QStringLiteral("Osuus"), jet::DataType::Single});
        t.appendField({QStringLiteral("Kerroin"), jet::DataType::Double});
        // A 16-bit number in Jet, up to 32767, so 40 000 is a valid number that still does not
        // fit.
        t.appendField({QStringLiteral("Määrä"), jet::DataType::Integer});
        t.appendField({QStringLiteral("Kuntakoodi"), jet::DataType::Long});
        t.appendField({QStringLiteral("Läänikoodi"), jet::DataType::Long});
        t.appendField({QStringLiteral("Luontipvm"), jet::DataType::Date});
        t.appendField({QStringLiteral("Muutospvm"), jet::DataType::Date});
        t.appendIndex({QStringLiteral("Numero"), {{QStringLiteral("Numero")}}, true});
        ASSERT_TRUE(Tietokanta->appendTableDef(t)) << jet::lastError().description.toStdString();
        // The table type is needed because seek works on an index of the table itself, not on a
        // dynaset or snapshot.
        Taulupaikat[Paikka].aseta(Tietokanta->openRecordset(QStringLiteral("Asiakkaat"), jet::RecordsetType::Table));
        // Must be set before the first seek, which compares its values with the current index.
        tietue()->setIndex(QStringLiteral("Numero"));
        lomake.Load();
    }
    void TearDown() override
    {
        // The recordset in the slot is let go before the database it belongs to.
        Taulupaikat[Paikka].tyhjennä();
        Tietokanta.reset();
        PnroHaeKoukku = nullptr;
        Kehys::TearDown();
    }
    jet::Recordset* tietue() { return Taulupaikat[Paikka].tietue(); }
    ui::Control& kenttä(int n) { return *lomake.control(QStringLiteral("TietoKenttä"), n); }
    // Saves the window as a new record or into the one of its key.
    void talleta(int16_t uusi)
    {
        // So far the values are in the edit buffer; without the update below nothing would be
        // stored.
        ASSERT_TRUE(RuutuTauluun(lomake, Kentät, Paikka, uusi, Parametrit));
        EXPECT_EQ(uusi, 0);
        ASSERT_TRUE(tietue()->update()) << jet::lastError().description.toStdString();
    }

    // FILLER keeps a place for a control without a field: Lyhenne is the third name and therefore
    // reads TietoKenttä(2).
    const QString Kentät = QStringLiteral("Numero/FILLER/Lyhenne/Erapvm");
    // Ties the memo field Huomautus to the memo control.
    const QString Parametrit = QStringLiteral("{KentätRuudussa=[MemoKentätRuudussa=\"Huomautus\"]}");
    QTemporaryDir kansio;
    SidontaLomake lomake;
};

TEST_F(Sidonta, NewRecordThenBackIntoTheWindow)
{
    kenttä(0).setText(QStringLiteral("A1"));
    kenttä(1).setText(QStringLiteral("ei sidottu"));
    kenttä(2).setText(QStringLiteral("ABCDEFG"));
    // Day, month and a two-digit year: 31 December 1999.
    kenttä(3).setText(QStringLiteral("311299"));
    // Longer than the 255 characters a Text field can hold, so it survives only in a memo field.
    lomake.control(QStringLiteral("MemoTietokenttä"), 0)->setText(QString(300, QLatin1Char('m')));
    lomake.control(QStringLiteral("Talleta"))->setEnabled(true);
    talleta(-1);
    EXPECT_FALSE(lomake.control(QStringLiteral("Talleta"))->Enabled());

    // After adding, the new record is not the current one, so it is looked up by its key.
    tietue()->seek(QStringLiteral("="), {QStringLiteral("A1")});
    ASSERT_FALSE(tietue()->noMatch());
    // "ABCDEFG" is cut to the field's four characters without refusing the save.
    EXPECT_EQ(tietue()->value(QStringLiteral("Lyhenne"))->toString(), QStringLiteral("ABCD"));
    EXPECT_EQ(tietue()->value(QStringLiteral("Erapvm"))->toDateTime().date(), QDate(1999, 12, 31));
    EXPECT_EQ(tietue()->value(QStringLiteral("Huomautus"))->toString().size(), 300);
    EXPECT_FALSE(tietue()->value(QStringLiteral("Luontipvm"))->isNull());

    // Wiping the controls first proves that the texts checked below come from the record.
    for (int n = 0; n < 4; ++n)
        kenttä(n).setText(QStringLiteral("x"));
    TauluRuutuun(lomake, Kentät, Paikka, Parametrit);
    EXPECT_EQ(kenttä(0).Text(), QStringLiteral("A1"));
    EXPECT_EQ(kenttä(1).Text(), QStringLiteral("x"));  // FILLER is not touched
    EXPECT_EQ(kenttä(2).Text(), QStringLiteral("ABCD"));
    EXPECT_EQ(kenttä(3).Text(), QStringLiteral("311299"));
    EXPECT_EQ(lomake.control(QStringLiteral("MemoTietokenttä"), 0)->Text().size(), 300);

    LuontiMuutosPvmNäytä(lomake, Paikka);
    EXPECT_TRUE(lomake.control(QStringLiteral("Luontipvm"))->Caption().startsWith(QStringLiteral("Luontipvm: ")));
    // A new record gets a creation date but no change date, and a null date leaves the label
    // empty.
    EXPECT_EQ(lomake.control(QStringLiteral("Muutospvm"))->Caption(), QString());
}

TEST_F(Sidonta, ChangesFindTheRecordByItsKeyAndEmptyDatesAreNull)
{
    kenttä(0).setText(QStringLiteral("B2"));
    // Year 29 is taken as 2029, while 99 above was 1999.
    kenttä(3).setText(QStringLiteral("010129"));
    talleta(-1);
    tietue()->seek(QStringLiteral("="), {QStringLiteral("B2")});
    EXPECT_EQ(tietue()->value(QStringLiteral("Erapvm"))->toDateTime().date(), QDate(2029, 1, 1));

    kenttä(3).setText(QString());
    // The key B2 is still in the first control, and it picks the record to change.
    talleta(0);
    tietue()->seek(QStringLiteral("="), {QStringLiteral("B2")});
    // An emptied date is stored as null, not as some zero date.
    EXPECT_TRUE(tietue()->value(QStringLiteral("Erapvm"))->isNull());
    EXPECT_FALSE(tietue()->value(QStringLiteral("Muutospvm"))->isNull());
    // One record shows that the change went into the old one and did not add another.
    EXPECT_EQ(tietue()->recordCount(), 1);

    // A key with no record writes nothing.
    kenttä(0).setText(QStringLiteral("EI"));
    int16_t uusi = 0;
    EXPECT_FALSE(RuutuTauluun(lomake, Kentät, Paikka, uusi, Parametrit));
    // No edit may stay open after a refusal, or a later update would store half a record.
    EXPECT_EQ(tietue()->editMode(), jet::EditMode::None);
    ASSERT_FALSE(ui.shown.isEmpty());
}

TEST_F(Sidonta, NumbersAreSavedByTheProgramsNumberSettingsOnNewAndChangedRecords)
{
    const QString kentät = QStringLiteral("Numero/Saldo/Osuus/Kerroin");
    // The three texts typed, the three values expected in the record, and the text the amount has
    // when it is shown again.
    struct Tapaus {
        const char *saldo, *osuus, *kerroin;
        double rahana, osuutena, kertoimena;
        const char *rahaRuudussa;
    };
    // A space groups thousands and the comma marks decimals, so "1 234,50" is 1234.5. Empty number
    // texts are stored as 0 and not as null, and the amount comes back as "0,00".
    const Tapaus tapaukset[] = {{"1 234,50", "0,5", "2,25", 1234.5, 0.5, 2.25, "1 234,50"},
                                {"-1 234,50", "-0,5", "-2,25", -1234.5, -0.5, -2.25, "-1 234,50"},
                                {"", "", "", 0, 0, 0, "0,00"}};
    int16_t uusi = -1;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.saldo);
        for (int16_t kerta : {int16_t(-1), int16_t(0)}) {  // a new record, then the same one changed
            // The key is made from the case's index, N0, N1 and N2, so both rounds of a case name
            // the same record.
            kenttä(0).setText(uusi ? QStringLiteral("N%1").arg(int(&t - tapaukset)) : kenttä(0).Text());
            kenttä(1).setText(QString::fromUtf8(t.saldo));
            kenttä(2).setText(QString::fromUtf8(t.osuus));
            kenttä(3).setText(QString::fromUtf8(t.kerroin));
            // The flag is set last, just before the call that reads it and changes it.
            uusi = kerta;
            ASSERT_TRUE(RuutuTauluun(lomake, kentät, Paikka, uusi));
            ASSERT_TRUE(tietue()->update()) << jet::lastError().description.toStdString();
            tietue()->seek(QStringLiteral("="), {kenttä(0).Text()});
            ASSERT_FALSE(tietue()->noMatch());
            EXPECT_DOUBLE_EQ(tietue()->value(QStringLiteral("Saldo"))->value<Currency>().toDouble(), t.rahana);
            // The field is single precision, so the expected value is narrowed to float before
            // comparing.
            EXPECT_FLOAT_EQ(tietue()->value(QStringLiteral("Osuus"))->toFloat(), float(t.osuutena));
            EXPECT_DOUBLE_EQ(tietue()->value(QStringLiteral("Kerroin"))->toDouble(), t.kertoimena);
            TauluRuutuun(lomake, kentät, Paikka);
            EXPECT_EQ(kenttä(1).Text(), QString::fromUtf8(t.rahaRuudussa));
            uusi = -1;
        }
    }
    // Checked after all the rounds: none of these numbers may raise a message.
    EXPECT_TRUE(ui.shown.isEmpty()) << ui.lastText().toStdString();
}

TEST_F(Sidonta, PointsGroupThousandsOrTheAmountIsRefusedAndNothingWritten)
{
    const QString kentät = QStringLiteral("Numero/Saldo/Määrä");
    kenttä(0).setText(QStringLiteral("T1"));
    kenttä(1).setText(QStringLiteral("5"));
    kenttä(2).setText(QStringLiteral("7"));
    int16_t uusi = -1;
    // Stores the starting record, 5 and 7, against which the refused cases are measured.
    ASSERT_TRUE(RuutuTauluun(lomake, kentät, Paikka, uusi));
    ASSERT_TRUE(tietue()->update());
    struct Tapaus {
        const char *saldo, *määrä;
        double rahana;  // NaN: refused, the record left as it was
        int määränä;
    };
    // NaN marks a refusal because no real amount can equal it; it must be tested with isnan, as
    // NaN does not even equal itself.
    const double hylätty = std::nan("");
    // One point or comma followed by three digits could mean thousands or decimals, so "10.000"
    // and "12,345" are refused. A comma after the point, or a second point, settles it: "1.234,56"
    // is 1234.56 and "1.234.567" is 1234567. One doubtful field, as in "2.500" for Määrä, refuses
    // the whole record.
    const Tapaus tapaukset[] = {{"10.000", "7", hylätty, 7},         {"1.234", "7", hylätty, 7},
                                {"12,345", "7", hylätty, 7},         {"2,500", "7", hylätty, 7},
                                {"5", "2.500", hylätty, 7},          {"1.234,56", "7", 1234.56, 7},
                                {"1.234.567", "1 000", 1234567, 1000}, {"10.000,00", "20", 10000, 20}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.saldo) + " / " + t.määrä);
        // Emptied for every case so that the count of one message below belongs to this case
        // alone.
        ui.shown.clear();
        kenttä(1).setText(QString::fromUtf8(t.saldo));
        kenttä(2).setText(QString::fromUtf8(t.määrä));
        uusi = 0;
        const bool talletettiin = RuutuTauluun(lomake, kentät, Paikka, uusi);
        // After a refusal there is no open edit, and so nothing for update to store.
        if (talletettiin) {
            ASSERT_TRUE(tietue()->update()) << jet::lastError().description.toStdString();
        }
        tietue()->seek(QStringLiteral("="), {QStringLiteral("T1")});
        const double saldo = tietue()->value(QStringLiteral("Saldo"))->value<Currency>().toDouble();
        if (std::isnan(t.rahana)) {
            EXPECT_FALSE(talletettiin);
            ASSERT_EQ(ui.shown.size(), 1);
            // The message opens the same way whether the doubtful number was in Saldo or in Määrä.
            EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Summa"))) << ui.lastText().toStdString();
            EXPECT_EQ(tietue()->editMode(), jet::EditMode::None);
            EXPECT_DOUBLE_EQ(saldo, 5);
        } else {
            EXPECT_TRUE(talletettiin);
            EXPECT_DOUBLE_EQ(saldo, t.rahana);
            EXPECT_TRUE(ui.shown.isEmpty()) << ui.lastText().toStdString();
        }
        EXPECT_EQ(tietue()->value(QStringLiteral("Määrä"))->toInt(), t.määränä);
        // A stored case is put back to 5 and 7, since a later refused case expects to find exactly
        // those.
        if (talletettiin) {
            kenttä(1).setText(QStringLiteral("5"));
            kenttä(2).setText(QStringLiteral("7"));
            uusi = 0;
            ASSERT_TRUE(RuutuTauluun(lomake, kentät, Paikka, uusi));
            ASSERT_TRUE(tietue()->update());
        }
    }
}

TEST_F(Sidonta, AValueTheEngineRefusesStopsTheSaveAndLeavesTheRecord)
{
    const QString kentät = QStringLiteral("Numero/Määrä/Lyhenne");
    kenttä(0).setText(QStringLiteral("R1"));
    kenttä(1).setText(QStringLiteral("12"));
    kenttä(2).setText(QStringLiteral("vanha"));
    int16_t uusi = -1;
    ASSERT_TRUE(RuutuTauluun(lomake, kentät, Paikka, uusi));
    ASSERT_TRUE(tietue()->update());

    ui::Control& talleta = *lomake.control(QStringLiteral("Talleta"));
    // Both ways of saving must fail alike, as the engine refuses the value while the edit buffer
    // is being filled.
    for (int16_t kerta : {int16_t(0), int16_t(-1)}) {  // the changed record, then a new one
        SCOPED_TRACE(kerta);
        ui.shown.clear();
        // A well-formed number, so it passes the reading of the text and is refused by the 16-bit
        // field.
        kenttä(1).setText(QStringLiteral("40 000"));
        // Comes after the refused field in the list; the record must keep "vanh", so no part of
        // the change may be stored.
        kenttä(2).setText(QStringLiteral("uusi"));
        talleta.setEnabled(true);
        uusi = kerta;
        EXPECT_FALSE(RuutuTauluun(lomake, kentät, Paikka, uusi));
        EXPECT_EQ(uusi, kerta) << "the flag stays for the next try";
        EXPECT_TRUE(talleta.Enabled()) << "the changes are still unsaved";
        EXPECT_EQ(tietue()->editMode(), jet::EditMode::None);
        ASSERT_FALSE(ui.shown.isEmpty());
        EXPECT_TRUE(ui.lastText().contains(QStringLiteral("kenttä 'Määrä'"))) << ui.lastText().toStdString();
        // Also holds in the second round: the new record that was begun is dropped.
        EXPECT_EQ(tietue()->recordCount(), 1);
        tietue()->seek(QStringLiteral("="), {QStringLiteral("R1")});
        EXPECT_EQ(tietue()->value(QStringLiteral("Määrä"))->toInt(), 12);
        EXPECT_EQ(tietue()->value(QStringLiteral("Lyhenne"))->toString(), QStringLiteral("vanh"));
    }
}

TEST_F(Sidonta, PostalCodeFillsTheAreaCodes)
{
    // Fills both area codes through the references and returns true when the postal code is known;
    // here that is just 00100.
    PnroHaeKoukku = [](const QString& pnro, QVariant& lääni, QVariant& kunta) {
        if (pnro != QStringLiteral("00100"))
            return false;
        lääni = 1;
        kunta = 91;
        return true;
    };
    const QString kentät = QStringLiteral("Numero/Pnro");
    // "0010" is too short and "99999" is unknown to the hook. Both records are saved all the same,
    // and their area code reads as 0.
    for (const auto& [pnro, kunta] : {std::pair{"00100", 91}, std::pair{"0010", 0}, std::pair{"99999", 0}}) {
        // The postal code serves as the key too, so each case adds a record of its own.
        kenttä(0).setText(QString::fromLatin1(pnro));
        kenttä(1).setText(QString::fromLatin1(pnro));
        int16_t uusi = -1;
        ASSERT_TRUE(RuutuTauluun(lomake, kentät, Paikka, uusi));
        ASSERT_TRUE(tietue()->update());
        tietue()->seek(QStringLiteral("="), {QString::fromLatin1(pnro)});
        EXPECT_EQ(tietue()->value(QStringLiteral("Kuntakoodi"))->toInt(), kunta) << pnro;
    }
}

TEST_F(Sidonta, EmptyWindowForANewRecord)
{
    for (int n = 0; n < 4; ++n)
        kenttä(n).setText(QStringLiteral("x"));
    lomake.control(QStringLiteral("Luontipvm"))->setCaption(QStringLiteral("Luontipvm: 010101"));
    // The table is still empty, so there is no record to show and the controls are cleared
    // instead.
    TauluRuutuunPäiväyksin(lomake, QStringLiteral("Numero/FILLER/Saldo/Erapvm"), Paikka, Parametrit);
    EXPECT_EQ(kenttä(0).Text(), QString());
    // With no record the FILLER position is emptied too, whereas showing a record leaves it alone.
    EXPECT_EQ(kenttä(1).Text(), QString());
    EXPECT_FALSE(kenttä(2).Text().isEmpty());  // the currency's zero
    EXPECT_EQ(kenttä(3).Text(), QString());
    EXPECT_EQ(lomake.control(QStringLiteral("Luontipvm"))->Caption(), QString());
}

// Key 115 in the field of index 0 gives direction 2, and 3 with the shift value 2; in the field of
// index 1 the same key gives -1, meaning it is not a stepping key there.
TEST(SelausSuuntaTest, SteppingKeysInTheKeyField)
{
    struct Tapaus {
        int16_t indeksi, näppäin, vaihto, suunta;
    };
    for (const Tapaus& t : {Tapaus{0, 114, 0, 1}, Tapaus{0, 114, 2, 0}, Tapaus{0, 109, 0, 1}, Tapaus{0, 115, 0, 2},
                            Tapaus{0, 115, 2, 3}, Tapaus{0, 107, 0, 2}, Tapaus{1, 115, 0, -1}, Tapaus{0, 65, 0, -1}}) {
        // The flag is global, so it is cleared before every case to show that this very call set
        // it.
        NäppäinSuodatinPois = 0;
        int16_t näppäin = t.näppäin;
        EXPECT_EQ(SelausSuunta(t.indeksi, näppäin, t.vaihto), t.suunta) << t.näppäin;
        // A stepping key is used up and raises the flag; any other key keeps its code and leaves
        // the flag at 0.
        EXPECT_EQ(näppäin, t.suunta < 0 ? t.näppäin : 0);
        EXPECT_EQ(NäppäinSuodatinPois, t.suunta < 0 ? 0 : 1);
    }
}

}  // namespace
}  // namespace zelvo::test
