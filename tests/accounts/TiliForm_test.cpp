// The account window on the test company: creating, changing and deleting accounts with the
// checks of the save and the delete, the row to screen transfer of every field, and closing.

#include "Hiiriklikkaus.h"
#include "Tilikanta.h"

#include "accounts/TiliForm.h"
#include "session/tilihaut.h"
#include "session/yritysvalinta.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/TabControl.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;

// The name and index must match a control on the form, because the pointer is dereferenced at
// once; `NoIndex` is for a control that is looked up by name alone.
ui::Control& C(TiliForm& f, const QString& nimi, int indeksi = ui::NoIndex)
{
    return *f.control(nimi, indeksi);
}

// Types into a field as a user would: the text changes, and the change marks the record.
void Kirjoita(TiliForm& f, int kenttä, const QString& teksti)
{
    f.TietoKenttä(kenttä).setText(teksti);
}

// Goes from an existing account to an unknown number in the same window, so whatever the new
// account must not inherit is really on the screen first.
TEST(TiliForm, NewAccountStartsWithItsDefaultsAndSavesWithItsSortKeyAndOwnSettings)
{
    Tilikanta kanta;
    // Another account's own settings must not leak into the new one.
    kanta.sql(QStringLiteral("Update Tilit set Parametrit='{Muu=[Avain=\"x\"]}' where Tilinro='3000'"));
    // Loading 3000 brings its `{Muu=...}` settings into the window; the check of `Parametrit`
    // after the save would show them if they were carried over.
    TiliForm& f = kanta.avaa(QStringLiteral("3000"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Myynti"));

    // 19100 is not in the chart, so the lookup turns the window into a new account instead of
    // loading one, and `UusiTili` goes to -1.
    Kirjoita(f, 0, QStringLiteral("19100"));
    f.TiliRuutuTilinhaku();
    EXPECT_EQ(UusiTili, -1);
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Uusi tili"));
    EXPECT_NE(C(f, QStringLiteral("Tyyppi"), 0).Value(), 0);
    EXPECT_EQ(C(f, QStringLiteral("TiliCheckBox"), 0).Value(), 1);
    EXPECT_EQ(C(f, QStringLiteral("TiliCheckBox"), 1).Value(), 0);
    EXPECT_TRUE(C(f, QStringLiteral("AlvMääritysCombo")).Text().startsWith(QStringLiteral(" 0 = Ei alv")));
    EXPECT_EQ(f.AutomaattiviennitTaulukko.size(), 1u);
    EXPECT_FALSE(C(f, QStringLiteral("Talleta")).Enabled());  // unchanged until something changes

    // The spaces round both texts are deliberate: the save must store "Pankki 2" and "2939"
    // without them.
    Kirjoita(f, 1, QStringLiteral("  Pankki 2  "));
    Kirjoita(f, 11, QStringLiteral(" 2939 "));
    EXPECT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    // A second click arriving while the save lets events run writes nothing more.
    int tallennukset = 0;
    // The hook is global, so the one in place is kept, called from the counting one and put back
    // afterwards. The counting lambda holds references to locals of this test and must not outlive
    // them.
    const auto sovellus = SovellusToimintoKoukku;
    SovellusToimintoKoukku = [&](QString& pyyntö) {
        tallennukset += pyyntö.contains(QStringLiteral("TableUpdate")) ? 1 : 0;
        return sovellus(pyyntö);
    };
    // Queued, not called: the second save runs only when events are processed, either inside the
    // first save or at the `processEvents` below. In both cases one `TableUpdate` is the right
    // count.
    QMetaObject::invokeMethod(qApp, [&f] { f.Talleta_Click(); }, Qt::QueuedConnection);
    C(f, QStringLiteral("Talleta")).Click();
    QCoreApplication::processEvents();
    SovellusToimintoKoukku = sovellus;
    EXPECT_EQ(tallennukset, 1);
    // The save ends the new-account state, so a later save of the same window is a change to an
    // existing row.
    EXPECT_EQ(UusiTili, 0);
    EXPECT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Pankki 2"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Tilin_nimi_rtf")).toString(), QStringLiteral("Pankki 2"));
    // The expected key comes from the same function the program has for it, so the test checks
    // that the save stores the key, not how it is built. The tolerance allows for the rounding of
    // a stored double.
    EXPECT_NEAR(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Tilinrolajittelu")).toDouble(),
                TilinroLajitteluLaske(QStringLiteral("19100"), QStringLiteral("-1")), 1e-3);
    // Only the VAT group is there, built from field 11; field 12 was left empty and gives no key
    // of its own.
    EXPECT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Parametrit")).toString(),
              QStringLiteral("{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]}"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 0);
    EXPECT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Vientiselitys_kysytään")).toBool(), true);
    // Counts the rows themselves, since reading one value by account number would not reveal that
    // 19100 had been inserted twice.
    auto rivit = Tietokanta->openRecordset(QStringLiteral("Select count(*) from Tilit where Tilinro='19100'"),
                                           jet::RecordsetType::Dynaset);
    EXPECT_EQ(rivit->value(0).value_or(QVariant()).toInt(), 1);
    EXPECT_EQ(kanta.viestit(), QStringList());
}

// A round trip: the row is filled, read, loaded to the screen, saved without an edit and read
// again. A field that the load or the save drops, trims or reformats shows up as a difference.
TEST(TiliForm, EveryFieldGoesToTheScreenAndBackUnchanged)
{
    Tilikanta kanta;
    // The yes/no fields mostly alternate between 0 and -1, so that two neighbouring check boxes
    // swapped in the transfer would change the stored row.
    kanta.sql(QStringLiteral(
        "Update Tilit set Tilin_nimi_2=' Sales ', Viralliseen_tulostukseen=1, Alv_koodi=32, Alv_prosentit='24,14', "
        "Alv_autom_vastatilit='2939', Apu_hakukoodi='MYY', Laskennallinen_tili=1, Tase_erittely=2, Saldoreskontratili=0, "
        "Vientiselitys_kysytään=0, Kustannuspaikka_kysytään=-1, Laskentakohde_kysytään=0, Määrä_kysytään=-1, "
        "Projekti_kysytään=0, Täsmäytys_kysytään=-1, Tarkastettava_kysytään=-1, Raporttikoodi1='R1', Raporttikoodi2='R2', "
        "Raporttikoodi3='R3', Raporttikoodi4='R4', Automaattiviennit='2939\t-100%%\r\n', "
        "Huomautusteksti='{Huomautusteksti_debet=[Valinta=\"3\"][Teksti=\"Varmista\"]}', Kirjausohje_rtf='Ohje', "
        "Verolomakekoodi='301,302', Tunnuslukumääritys='1,7,15', "
        "Parametrit='{Muu=[A=\"1\"]}{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"][Yhteisöhankintojen_alv_saaminentili=\"1763\"]}' "
        "where Tilinro='3000'"));
    const QStringList kentät{QStringLiteral("Tilinro"), QStringLiteral("Tilin_nimi"), QStringLiteral("Tilin_nimi_2"),
                             QStringLiteral("Tyyppi"), QStringLiteral("Viralliseen_tulostukseen"), QStringLiteral("Alv_koodi"),
                             QStringLiteral("Alv_prosentit"), QStringLiteral("Alv_autom_vastatilit"),
                             QStringLiteral("Apu_hakukoodi"), QStringLiteral("Laskennallinen_tili"),
                             QStringLiteral("Tase_erittely"), QStringLiteral("Saldoreskontratili"),
                             QStringLiteral("Vientiselitys_kysytään"), QStringLiteral("Kustannuspaikka_kysytään"),
                             QStringLiteral("Laskentakohde_kysytään"), QStringLiteral("Määrä_kysytään"),
                             QStringLiteral("Projekti_kysytään"), QStringLiteral("Täsmäytys_kysytään"),
                             QStringLiteral("Tarkastettava_kysytään"), QStringLiteral("Raporttikoodi1"),
                             QStringLiteral("Raporttikoodi4"), QStringLiteral("Automaattiviennit"),
                             QStringLiteral("Huomautusteksti"), QStringLiteral("Kirjausohje_rtf"),
                             QStringLiteral("Verolomakekoodi"), QStringLiteral("Tunnuslukumääritys"),
                             QStringLiteral("Parametrit"), QStringLiteral("Tilinrolajittelu")};
    // Read back from the database and not copied from the statement above, so a conversion made
    // when storing counts on both sides. The order follows `kentät`, as the last loop compares by
    // index.
    QVariantList ennen;
    for (const QString& k : kentät)
        ennen << kanta.arvo(QStringLiteral("3000"), k);

    TiliForm& f = kanta.avaa(QStringLiteral("3000"));
    // The second name keeps its outer spaces on the screen and through the save, unlike the name
    // of a new account, which is trimmed.
    EXPECT_EQ(f.TietoKenttä(20).Text(), QStringLiteral(" Sales "));
    // Fields 11 and 12 have no column of their own: they are read from the two keys of the `Alv`
    // group in `Parametrit`, the liability account into 11 and the receivable account into 12.
    EXPECT_EQ(f.TietoKenttä(11).Text(), QStringLiteral("2939"));
    EXPECT_EQ(f.TietoKenttä(12).Text(), QStringLiteral("1763"));
    EXPECT_TRUE(f.TietoKenttä(11).Visible());
    // The caption follows the VAT code: 32 gives an entry code of 43 here, while code 34 gives 50
    // in the reverse-charge test further down.
    EXPECT_EQ(C(f, QStringLiteral("Label"), 10).Caption(),
              QStringLiteral("Yhteisöhankintojen alv-velkatili (alv-koodiksi tulee 43):"));
    EXPECT_EQ(C(f, QStringLiteral("YhteisöhankintojenAlvVelkatiliLabel")).Caption(), QStringLiteral("Alv-velka"));
    // `Valinta="3"` selects debit option 3. The stored text has no credit group, which must show
    // as credit option 0 and not as a row with nothing selected. A selected option reads -1, a
    // ticked check box 1.
    EXPECT_EQ(C(f, QStringLiteral("DebetHuomautusteksti"), 3).Value(), -1);
    EXPECT_EQ(C(f, QStringLiteral("KreditHuomautusteksti"), 0).Value(), -1);
    EXPECT_EQ(f.TietoKenttä(3).Text(), QStringLiteral("Varmista"));
    // The stored list "1,7,15" names the boxes by index, so box 7 is ticked and box 2 is not.
    EXPECT_EQ(C(f, QStringLiteral("TunnuslukuCheck"), 7).Value(), 1);
    EXPECT_EQ(C(f, QStringLiteral("TunnuslukuCheck"), 2).Value(), 0);
    // The stored row holds only the account and the formula; the name in column 1 is filled in
    // when the account is loaded.
    EXPECT_EQ(f.AutomaattiviennitTaulukko[0][1], QStringLiteral("Alv-velka"));
    EXPECT_FALSE(C(f, QStringLiteral("Talleta")).Enabled());

    // Loading leaves the save button disabled, so the change is marked by hand. The save then
    // writes the row although no field was edited.
    f.Kentänmuutos();
    C(f, QStringLiteral("Talleta")).Click();
    for (int i = 0; i < kentät.size(); ++i)
        EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), kentät[i]), ennen[i]) << kentät[i].toStdString();
}

// Code 99 is not among the choices, yet opening and saving the account must not replace it with
// another code.
TEST(TiliForm, AStoredVatCodeNotInUseIsShownAsSuchAndKept)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Alv_koodi=99 where Tilinro='6800'"));
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    EXPECT_EQ(C(f, QStringLiteral("AlvMääritysCombo")).Text(), QStringLiteral("99 = Alv-koodi 99 EI OLE KÄYTÖSSÄ"));
    // The save runs with the unknown code still selected, so it has to read 99 back from the text
    // shown for it.
    f.Kentänmuutos();
    f.Talleta_Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_koodi")).toInt(), 99);
    f.TietoKenttä(0).setText(QStringLiteral("3000"));
    f.TiliRuutuTilinhaku();
    // The choice shown for 99 belonged to account 6800 alone. Loading 3000 must bring back the
    // plain list of 24 codes, with code 0 first and the account's own code 20 selected.
    EXPECT_EQ(C(f, QStringLiteral("AlvMääritysCombo")).ListCount(), 24);
    EXPECT_EQ(C(f, QStringLiteral("AlvMääritysCombo")).Text(), QStringLiteral("20 = Verollinen myynti kotimaa"));
    EXPECT_EQ(C(f, QStringLiteral("AlvMääritysCombo")).List(0), QStringLiteral(" 0 = Ei alv"));
}

TEST(TiliForm, WarningsKeyFiguresAndVatKeysAreWrittenAsChosen)
{
    Tilikanta kanta;
    // Both warnings and a foreign `Muu` group are stored first, so the checks below can tell a
    // removed part from one that was left alone.
    kanta.sql(QStringLiteral("Update Tilit set Huomautusteksti='{Huomautusteksti_debet=[Valinta=\"1\"][Teksti=\"D\"]}"
                             "{Huomautusteksti_kredit=[Valinta=\"2\"][Teksti=\"K\"]}', "
                             "Parametrit='{Muu=[A=\"1\"]}{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]}' "
                             "where Tilinro='6800'"));
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    // Option 0 with an empty text removes the whole debit group from the stored string; the credit
    // group must stay as it was.
    C(f, QStringLiteral("DebetHuomautusteksti"), 0).setValue(-1);
    Kirjoita(f, 3, QString());
    // Ticked as 15, 1, 7 but stored as "1,7,15": the list follows the box numbers, not the order
    // of the clicks.
    for (int ryhmä : {15, 1, 7})
        C(f, QStringLiteral("TunnuslukuCheck"), ryhmä).setValue(1);
    // Emptying field 11 removes its key and filling field 12 adds the other one, while
    // `{Muu=[A="1"]}` passes through the save untouched.
    Kirjoita(f, 11, QString());
    Kirjoita(f, 12, QStringLiteral("1763"));
    C(f, QStringLiteral("Talleta")).Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Huomautusteksti")).toString(),
              QStringLiteral("{Huomautusteksti_kredit=[Valinta=\"2\"][Teksti=\"K\"]}"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Tunnuslukumääritys")).toString(), QStringLiteral("1,7,15"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Parametrit")).toString(),
              QStringLiteral("{Muu=[A=\"1\"]}{Alv=[Yhteisöhankintojen_alv_saaminentili=\"1763\"]}"));
}

TEST(TiliForm, APostingAccountWithEntriesOrBalancesStaysAPostingAccountAndStays)
{
    Tilikanta kanta;
    // Two different obstacles: 1910 has an entry, while 1763 is given a balance left in a single
    // sum column.
    kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Vienti_mk) values ('1910', 100, 0)"));
    kanta.sql(QStringLiteral("Update Tilit set Edellinen_vuosi_mk=5 where Tilinro='1763'"));
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    // Option 2 makes the account a heading. The choice itself is accepted and enables the save;
    // the refusal comes only at the save.
    C(f, QStringLiteral("Tyyppi"), 2).Click();
    EXPECT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    C(f, QStringLiteral("Talleta")).Click();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tilillä 1910 on vientejä.\r\nTILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI")});
    // The refusal also puts the option back to the posting type, so the screen agrees with the
    // stored -1 again.
    EXPECT_NE(C(f, QStringLiteral("Tyyppi"), 0).Value(), 0);
    EXPECT_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Tyyppi")).toInt(), -1);
    // The answer is a text: empty when the account is free, otherwise the reason with the names of
    // the columns that hold a sum. An account that is not found gives a text too, so it never
    // counts as free.
    EXPECT_EQ(f.OnkoTililläSaldoaTaiTapahtumia(QStringLiteral("1763")),
              QStringLiteral("Tilin 1763 summakentät ei tyhjiä.\r\nSummia seuraavissa kentissä:\r\nEdellinen_vuosi_mk"));
    EXPECT_EQ(f.OnkoTililläSaldoaTaiTapahtumia(QStringLiteral("6800")), QString());
    EXPECT_EQ(f.OnkoTililläSaldoaTaiTapahtumia(QStringLiteral("9999")), QStringLiteral("Tiliä 9999 ei löydy"));

    f.TietoKenttä(0).setText(QStringLiteral("1910"));
    f.TiliRuutuTilinhaku();
    // Enabled by hand so that the click reaches the delete's own check, whatever state the lookup
    // left the button in.
    C(f, QStringLiteral("Poista")).setEnabled(true);
    C(f, QStringLiteral("Poista")).Click();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tilillä on vientejä, EI VOI POISTAA")});

    // An unused account: No keeps it, Yes deletes it.
    f.TietoKenttä(0).setText(QStringLiteral("6800"));
    f.TiliRuutuTilinhaku();
    // The answer has to be in place before the call, because the question is asked and answered
    // inside `Poista_Click`.
    kanta.ui.answers = {ui::MessageResult::No};
    f.Poista_Click();
    EXPECT_EQ(kanta.viestit(), (QStringList{QStringLiteral("Poistetaanko ruudussa oleva tili 6800?"),
                                            QStringLiteral("Tiliä 6800 ei poistettu")}));
    kanta.ui.answers = {ui::MessageResult::Yes};
    f.Poista_Click();
    // `viestit()` hands over the messages gathered since it was last called, so index 0 is the
    // question and index 1 the outcome.
    EXPECT_EQ(kanta.viestit().value(1), QStringLiteral("Tili 6800 poistettu"));
    EXPECT_FALSE(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Tilinro")).isValid());
    EXPECT_EQ(f.TietoKenttä(0).Text(), QString());
}

// One window goes through all the cases in turn. A missing account or rate stops the save with
// exactly one message, the first that applies.
TEST(TiliForm, VatChecksRunInTheirOrder)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    struct Tapaus {
        int koodi;
        const char* prosentit;
        const char* vastatilit;
        const char* viesti;  // empty: saved
        const char* velkatili = "";
        const char* saamistili = "";
    };
    // The order matters at the end: the last case is a saved one, and its code 20 and counter
    // account 2939 are what the row is checked for after the loop.
    const Tapaus tapaukset[] = {
        {10, "", "2939,9999", "Alv-vastatiliä 9999 ei löydy"},
        {20, "24", "", "Alv-vastatili syötettävä"},
        {20, "", "2939", "Alv-prosentti syötettävä"},
        {20, "24,99", "2939,", "Alv-vastatili syötettävä"},  // the place of 99 left to fill
        // An EU or reverse-charge purchase makes its VAT pair on both accounts.
        {33, "24", "", "Alv-velkatili syötettävä"},
        {72, "24", "", "Alv-saamistiliä 9999 ei löydy", "2939", "9999"},
        {34, "24", "", "Alv-velkatiliä 9999 ei löydy", "9999", "1763"},
        {33, "24", "", "", "2939", "1763"},
        {10, "", "", ""},
        {20, "24", "2939", ""},
    };
    ui::Control& koodit = C(f, QStringLiteral("AlvMääritysCombo"));
    for (const Tapaus& t : tapaukset) {
        // The space after the number makes the match exact: "1 " would not match "10 = ...". The
        // trim is needed because one-digit codes are padded, as in " 0 = Ei alv".
        for (int i = 0; i < koodit.ListCount(); ++i)
            if (koodit.List(i).trimmed().startsWith(QString::number(t.koodi) + u' '))
                koodit.setListIndex(i);
        // The code is chosen before the fields are filled, since choosing a code can empty the
        // counter accounts, as code 50 does in the next test.
        C(f, QStringLiteral("AlvProsentitCombo")).setText(QString::fromUtf8(t.prosentit));
        Kirjoita(f, 2, QString::fromUtf8(t.vastatilit));
        Kirjoita(f, 11, QString::fromUtf8(t.velkatili));
        Kirjoita(f, 12, QString::fromUtf8(t.saamistili));
        f.Kentänmuutos();
        f.Talleta_Click();
        const QStringList viestit = kanta.viestit();
        if (*t.viesti)
            EXPECT_EQ(viestit, QStringList{QString::fromUtf8(t.viesti)}) << t.koodi << t.vastatilit;
        else
            EXPECT_TRUE(viestit.isEmpty()) << t.koodi << viestit.join(u'|').toStdString();
        // After a message the button stays enabled so the user can correct the account and try
        // again; after a save it is disabled.
        EXPECT_EQ(C(f, QStringLiteral("Talleta")).Enabled(), *t.viesti != 0) << t.koodi << t.vastatilit;
    }
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_koodi")).toInt(), 20);
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_autom_vastatilit")).toString(), QStringLiteral("2939"));
}

TEST(TiliForm, TheCodeChoiceEnablesItsFieldsAndKeepsOrEmptiesTheCounterAccounts)
{
    Tilikanta kanta;
    // Set before the window opens: with a single company listed, the button for changing accounts
    // en masse is hidden. The list is global and is cleared at the end for the tests that follow.
    YrityksetLista = QStringLiteral("Kp001\r\n");  // one company
    TiliForm& f = kanta.avaa(QStringLiteral("3000"));
    EXPECT_FALSE(C(f, QStringLiteral("TilienMassamuutos")).Visible());
    ui::Control& koodit = C(f, QStringLiteral("AlvMääritysCombo"));
    const auto valitse = [&](int koodi) {
        for (int i = 0; i < koodit.ListCount(); ++i)
            if (koodit.List(i).trimmed().startsWith(QString::number(koodi) + u' '))
                koodit.setListIndex(i);
    };
    EXPECT_TRUE(f.TietoKenttä(2).Enabled());
    Kirjoita(f, 2, QStringLiteral("2939"));
    // Code 32 takes its VAT accounts from fields 11 and 12, so the counter accounts are only
    // disabled and their text kept; going back to another code does not lose them.
    valitse(32);
    EXPECT_FALSE(f.TietoKenttä(2).Enabled());
    EXPECT_EQ(f.TietoKenttä(2).Text(), QStringLiteral("2939"));
    EXPECT_TRUE(C(f, QStringLiteral("AlvProsentitCombo")).Enabled());
    EXPECT_TRUE(f.TietoKenttä(12).Visible());
    valitse(0);
    EXPECT_FALSE(C(f, QStringLiteral("AlvProsentitCombo")).Enabled());
    EXPECT_FALSE(f.TietoKenttä(12).Visible());
    // Code 50, unlike 32, empties the counter accounts, and that counts as a change to be saved.
    valitse(50);
    EXPECT_EQ(f.TietoKenttä(2).Text(), QString());
    EXPECT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    YrityksetLista.clear();
}

// A reverse-charge purchase account takes its VAT accounts in the two fields its code shows in
// place of the counter accounts, typed key by key, and its entries then make their VAT pair.
TEST(TiliForm, AReverseChargeAccountTakesItsVatAccountsInTheFieldsItsCodeShows)
{
    Tilikanta kanta;
    // `Parametrit` starts empty, so the `Alv` group checked at the end must be created from the
    // two typed fields alone.
    kanta.sql(QStringLiteral("Update Tilit set Alv_koodi=34, Alv_prosentit='25.5', Alv_autom_vastatilit='', Parametrit='' "
                             "where Tilinro='6800'"));
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    EXPECT_FALSE(f.TietoKenttä(2).Enabled());
    EXPECT_EQ(C(f, QStringLiteral("Label"), 10).Caption(), QStringLiteral("Myyntien alv tilille (alv-koodiksi tulee 50):"));
    EXPECT_EQ(C(f, QStringLiteral("Label"), 11).Caption(), QStringLiteral("Ostojen alv tilille (alv-koodiksi tulee 60):"));
    for (const auto& [kenttä, tili] : {std::pair{11, "2939"}, std::pair{12, "1763"}}) {
        ui::Control& k = f.TietoKenttä(kenttä);
        EXPECT_TRUE(k.Visible() && k.Enabled()) << kenttä;
        // Real key presses go to the widget instead of `setText`, so a field that is hidden,
        // disabled or rewrites its text while typing fails here.
        k.SetFocus();
        QTest::keyClicks(k.widget(), QString::fromLatin1(tili));
        EXPECT_EQ(k.Text(), QString::fromLatin1(tili)) << kenttä;
    }
    C(f, QStringLiteral("Talleta")).Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Parametrit")).toString(),
              QStringLiteral("{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"][Yhteisöhankintojen_alv_saaminentili=\"1763\"]}"));
}

TEST(TiliForm, NoAtCloseKeepsTheWindowAndStopsAProgramWideClose)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    Kirjoita(f, 1, QStringLiteral("Muutettu"));
    kanta.ui.answers = {ui::MessageResult::No};
    // Plays a close of the whole program: the first flag says that it is under way, the second
    // that the windows have closed so far. Answering No must return false and turn the second to
    // 0, which is how the caller learns to stop.
    RuutujenSulkeminenKäynnissä = -1;
    RuudutSuljettu = -1;
    EXPECT_FALSE(f.Unload(ui::UnloadMode::AppQuit));
    RuutujenSulkeminenKäynnissä = 0;
    EXPECT_EQ(RuudutSuljettu, 0);
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    EXPECT_TRUE(kanta.viestit().value(0).startsWith(QStringLiteral("Tilin ylläpitoruudussa olevaa tiliä on muutettu,")));

    // Yes throws the change away; the window only hides, keeping its account.
    kanta.ui.answers = {ui::MessageResult::Yes};
    f.Sulje_Click();
    // Hidden but still loaded, with the stored name back in the field, so the discarded "Muutettu"
    // cannot appear when the window is shown again.
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Toimistokulut"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimistokulut"));
}

// The focus moved off "Sulje" with the keyboard: the click on it reaches the guide service, which
// lets the waiting release run. One click still closes the window.
TEST(TiliForm, OneClickOnSuljeClosesAfterTheFocusWasMovedOffItWithTheKeyboard)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    test::OpasteOdottaa opaste;
    ui::Control& sulje = C(f, QStringLiteral("Sulje"));
    // The focus must be on the button first, so that Tab is what moves it away. The assertion
    // below stops the test if it did not move, as the click would then prove nothing about this
    // case.
    sulje.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), sulje.widget());
    test::KlikkaaKutenIkkunajärjestelmä(*sulje.widget());
    // Shows that the click really went through the guide service; without this the test could pass
    // without meeting the situation it is about.
    EXPECT_GT(opaste.kutsut, 0);
    EXPECT_FALSE(f.Visible());
}

TEST(TiliForm, CtrlEnterInAnyFieldSaves)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    QApplication::setActiveWindow(f.window());
    (void)QTest::qWaitForWindowActive(f.window(), 1000);
    QCoreApplication::processEvents();
    Kirjoita(f, 5, QStringLiteral("Kirjataan kuitin mukaan"));
    // Enter with the Ctrl bit. They are variables because the handler takes the key by reference
    // and sets it to 0 when it has used it, which keeps the Enter out of the text field.
    int16_t näppäin = 13;
    int16_t vaihto = 2;
    static_cast<ui::Form&>(f).onKeyDown(f.TietoKenttä(5), näppäin, vaihto);
    EXPECT_EQ(näppäin, 0);
    // Lets anything the handler has queued run before the row is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Kirjausohje_rtf")).toString(),
              QStringLiteral("Kirjataan kuitin mukaan"));
    EXPECT_FALSE(C(f, QStringLiteral("Talleta")).Enabled());
}

}  // namespace
}  // namespace zelvo
