// The account window's fields and keys: reaching accounts by number and by the browse keys, the
// balance arithmetic, arriving account numbers, the VAT defaults, the automatic entries grid and
// the ledger print.

#include "RuudukkoNappaimin.h"
#include "Tilikanta.h"

#include "accounts/TiliForm.h"
#include "session/sovellustoiminto.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TabControl.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace zelvo {
namespace {

using test::Tilikanta;

// Key codes and the Ctrl bit of the shift mask as the key handler takes them. F3 steps to the
// previous account and F4 to the next; with Ctrl they jump to the first and the last.
constexpr int16_t F3 = 114;
constexpr int16_t F4 = 115;
constexpr int16_t Ctrl = 2;

ui::Control& C(TiliForm& f, const QString& nimi, int indeksi = ui::NoIndex)
{
    return *f.control(nimi, indeksi);
}

// Calls the key handler directly with no Qt event, so the control needs no focus and the window
// need not be active.
void Näppäin(TiliForm& f, ui::Control& kontrolli, int16_t koodi, int16_t vaihto = 0)
{
    static_cast<ui::Form&>(f).onKeyDown(kontrolli, koodi, vaihto);
}

// The note label keeps its last text, so a test that expects the same note twice must clear it
// between the keys.
QString Huomautus(TiliForm& f)
{
    return C(f, QStringLiteral("Huomautusteksti")).Caption();
}

// No number at all is taken as 1, with a message. The test company has no account 1, so the window
// goes on to offer a new one, which cannot be deleted before it exists.
TEST(TiliFormKentat, AnEmptyNumberIsOneAndAMissingNumberANewAccount)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QString());
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Pienin tilinumero on 1")});
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("1"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Uusi tili"));
    EXPECT_EQ(UusiTili, -1);
    EXPECT_FALSE(C(f, QStringLiteral("Poista")).Enabled());
}

// Stepping must order by sort key and then by number. By the key alone 1910 and 19100 are equal,
// and a step from one could miss the other or stay in place.
TEST(TiliFormKentat, BrowseKeysStopAtBothEndsAndReachAccountsOfOneSortKey)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    // 19100 shares the default sort key of 1910; the number puts it right after.
    f.TietoKenttä(0).setText(QStringLiteral("19100"));
    f.TiliRuutuTilinhaku();
    f.TietoKenttä(1).setText(QStringLiteral("Pankki 2"));
    f.Talleta_Click();
    ASSERT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Pankki 2"));

    f.TietoKenttä(0).setText(QStringLiteral("1910"));
    f.TiliRuutuTilinhaku();
    ui::Control& numero = f.TietoKenttä(0);
    Näppäin(f, numero, F4);
    EXPECT_EQ(numero.Text(), QStringLiteral("19100"));
    Näppäin(f, numero, F4);
    EXPECT_EQ(numero.Text(), QStringLiteral("2000"));
    Näppäin(f, numero, F3);
    Näppäin(f, numero, F3);
    EXPECT_EQ(numero.Text(), QStringLiteral("1910"));

    Näppäin(f, numero, F3, Ctrl);
    EXPECT_EQ(numero.Text(), QStringLiteral("1000"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Ensimmäinen tili"));
    // Cleared so that the note found after the next key was written by that key and not left over
    // from Ctrl+F3.
    C(f, QStringLiteral("Huomautusteksti")).setCaption(QString());
    Näppäin(f, numero, F3);
    EXPECT_EQ(numero.Text(), QStringLiteral("1000"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Ensimmäinen tili"));
    Näppäin(f, numero, F4, Ctrl);
    EXPECT_EQ(numero.Text(), QStringLiteral("6800"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Viimeinen tili"));
    C(f, QStringLiteral("Huomautusteksti")).setCaption(QString());
    Näppäin(f, numero, F4);
    EXPECT_EQ(numero.Text(), QStringLiteral("6800"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Viimeinen tili"));
    EXPECT_TRUE(kanta.viestit().isEmpty());
}

// Here the sort key is unique in the file, while 1910 and 19100 have the same default key. Saving
// 19100 must still succeed without a message and without touching the row of 1910.
TEST(TiliFormKentat, AFileWithTheUniqueSortKeyTakesBothAccountsThroughTheWindow)
{
    Tilikanta kanta(Tilikanta::Asetukset{.vanhaYksilöivä = true});
    TiliForm& f = kanta.avaa(QStringLiteral("19100"));
    f.TietoKenttä(1).setText(QStringLiteral("Pankki 2"));
    f.Talleta_Click();
    EXPECT_TRUE(kanta.viestit().isEmpty());
    EXPECT_EQ(kanta.arvo(QStringLiteral("19100"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Pankki 2"));
    EXPECT_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Pankkitili"));
}

// Fields 13 to 15 hold the opening balance, the entries and the year balance in marks, 16 to 18
// the same in euros. Typing 100 marks gives 100,00 + 59,46 = 159,46 marks; 100 / 5,94573 =
// 16,8188, to the cent 16,82 euros, and 16,82 + 10,00 = 26,82.
TEST(TiliFormKentat, AMarkOpeningBalanceMovesBothCurrenciesToTheCent)
{
    Tilikanta kanta(Tilikanta::Asetukset{.saldotNäkyvät = true});
    kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Vienti_mk) values ('1910', 10, 59.46)"));
    // The entry above was put in by plain SQL, which leaves the stored year balance alone, so it
    // is set here to match.
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=10, Vuosisaldo_mk=59.46 where Tilinro='1910'"));
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    ASSERT_TRUE(f.TietoKenttä(13).Visible());
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("59,46"));
    EXPECT_FALSE(f.TietoKenttä(14).Enabled());
    f.TietoKenttä(13).setText(QStringLiteral("100"));
    EXPECT_EQ(f.TietoKenttä(15).Text(), QStringLiteral("159,46"));
    EXPECT_EQ(f.TietoKenttä(16).Text(), QStringLiteral("16,82"));
    EXPECT_EQ(f.TietoKenttä(18).Text(), QStringLiteral("26,82"));
    f.Talleta_Click();
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 16.82);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_mk")).toDouble(), 159.46);

    // A heading never writes balances.
    f.TietoKenttä(0).setText(QStringLiteral("1000"));
    f.TiliRuutuTilinhaku();
    EXPECT_FALSE(f.TietoKenttä(13).Visible());
}

// 1910 has 10,00 EUR (59,46 mk) of this year's entries and 40,00 EUR (237,83 mk) of next year's.
// An opening balance of 100,00 EUR gives the year 100,00 + 10,00 = 110,00 EUR; in marks
// 100 x 5,94573 = 594,57 and 594,57 + 59,46 = 654,03.
TEST(TiliFormKentat, AnOpeningBalanceCountsOnlyThisYearsEntries)
{
    Tilikanta kanta(Tilikanta::Asetukset{.saldotNäkyvät = true});
    kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Vienti_mk, Viennin_tyyppi) values ('1910', 10, 59.46, 0)"));
    // Viennin_tyyppi 1 marks a next-year entry. Were it counted, the entries field would show
    // 50,00 instead of 10,00 and the year balance would become 150,00.
    kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Vienti_mk, Viennin_tyyppi) values ('1910', 40, 237.83, 1)"));
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=10, Vuosisaldo_mk=59.46 where Tilinro='1910'"));
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    EXPECT_EQ(f.TietoKenttä(17).Text(), QStringLiteral("10,00"));
    f.TietoKenttä(16).setText(QStringLiteral("100"));
    EXPECT_EQ(f.TietoKenttä(18).Text(), QStringLiteral("110,00"));
    EXPECT_EQ(f.TietoKenttä(13).Text(), QStringLiteral("594,57"));
    EXPECT_EQ(f.TietoKenttä(15).Text(), QStringLiteral("654,03"));
    f.Talleta_Click();
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 110);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_mk")).toDouble(), 654.03);
}

// An opening balance typed with thousands separators is read as meant; one with more decimals than
// cents is refused at the save, and the account keeps what it had.
TEST(TiliFormKentat, ATypedBalanceIsReadAsMeantOrRefused)
{
    Tilikanta kanta(Tilikanta::Asetukset{.saldotNäkyvät = true});
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    f.TietoKenttä(16).setText(QStringLiteral("1.234,56"));
    f.Talleta_Click();
    // 1 234,56 euros are 7 340,3604 marks, to the cent 7 340,36; no entries, so the year the same.
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_mk")).toDouble(), 7340.36);
    EXPECT_TRUE(kanta.viestit().isEmpty()) << kanta.viestit().join(u'|').toStdString();

    f.TietoKenttä(16).setText(QStringLiteral("12,345"));
    f.Talleta_Click();
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 1234.56);
    const QStringList viestit = kanta.viestit();
    ASSERT_FALSE(viestit.isEmpty());
    EXPECT_TRUE(viestit.last().contains(QStringLiteral("enemmän kuin kaksi desimaalia"))) << viestit.last().toStdString();
}

// A point typed between thousands is read by the number field as a decimal comma: "10.000" is
// then ten thousand or nothing, never ten. The refusal stands also after the field was left and
// entered again, which turns a readable amount into its plain form.
TEST(TiliFormKentat, ABalanceTypedWithAThousandsPointIsRefusedNotReadAsASmallAmount)
{
    Tilikanta kanta(Tilikanta::Asetukset{.saldotNäkyvät = true});
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    // Typed keys go to the widget in focus, and focus needs an active window. The wait lasts at
    // most a second and its result is not used.
    QApplication::setActiveWindow(f.window());
    (void)QTest::qWaitForWindowActive(f.window(), 1000);
    for (const char* kirjoitettu : {"10.000", "2.500", "1.234"}) {
        ui::Control& saldo = f.TietoKenttä(16);
        saldo.SetFocus();
        QCoreApplication::processEvents();
        // Selects the old text so that the typing replaces it; from the second round on the field
        // still holds the amount refused before.
        saldo.setSelStart(0);
        saldo.setSelLength(int32_t(saldo.Text().size()));
        // Typed key by key, since setText would pass by the key filter that turns the point into a
        // comma.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(kirjoitettu));
        // Leaves, enters and leaves again. Entering rewrites a readable amount in plain form, and
        // 2,500 shortened to 2,5 would then pass the limit of two decimals as two and a half
        // euros.
        f.TietoKenttä(1).SetFocus();
        saldo.SetFocus();
        f.TietoKenttä(1).SetFocus();
        QCoreApplication::processEvents();
        kanta.viestit();
        f.Talleta_Click();
        EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 0) << kirjoitettu;
        const QString viestit = kanta.viestit().join(u'|');
        EXPECT_TRUE(viestit.contains(QStringLiteral("Summassa ") + QString::fromLatin1(kirjoitettu).replace(u'.', u',')
                                     + QStringLiteral(" on enemmän kuin kaksi desimaalia")))
            << kirjoitettu << ": " << viestit.toStdString();
    }
}

// The window shows balances read when the account was opened, and the books may move on before the
// save. The save must therefore write the change made in the window and not the balance shown, or
// the voucher posted meanwhile would vanish from the year balance.
TEST(TiliFormKentat, ASaveKeepsTheEntriesOfAVoucherSavedElsewhereWhileTheAccountWasShown)
{
    Tilikanta kanta(Tilikanta::Asetukset{.saldotNäkyvät = true});
    kanta.sql(QStringLiteral("Update Tilit set Alkusaldo_euro=100, Alkusaldo_mk=594.57, Vuosisaldo_euro=100, "
                             "Vuosisaldo_mk=594.57 where Tilinro='1910'"));
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#"));
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    ASSERT_EQ(f.TietoKenttä(18).Text(), QStringLiteral("100,00"));

    // 10 euros from sales to the bank, saved in the entry window.
    TositteetAsenna();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& kirjaus = ui::forms().instance<KirjausForm>();
    // The two rows net to zero in both currencies. The second Ok completes the voucher, and the
    // balance read after the loop shows it saved with no further click.
    for (const auto& [tilinro, mk, euro] : {std::tuple{"1910", "59,46", "10"}, std::tuple{"6800", "-59,46", "-10"}}) {
        kirjaus.TietoKenttä(2).setText(QString::fromLatin1(tilinro));
        kirjaus.TietoKenttä(3).setText(QString::fromLatin1(mk));
        kirjaus.TietoKenttä(14).setText(QString::fromLatin1(euro));
        static_cast<QAbstractButton*>(kirjaus.control(QStringLiteral("Ok"))->widget())->click();
    }
    ASSERT_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 110);
    ASSERT_EQ(f.TietoKenttä(18).Text(), QStringLiteral("100,00"));  // still the balance shown before

    // A new name only: the balances stay as the books hold them.
    f.TietoKenttä(1).setText(QStringLiteral("Pankkitili uusi"));
    f.Kentänmuutos();
    f.Talleta_Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Pankkitili uusi"));
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 110);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_mk")).toDouble(), 654.03);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 100);

    // An opening balance raised by 5 euros moves the stored year balance by the same.
    f.TietoKenttä(0).setText(QStringLiteral("1910"));
    f.TiliRuutuTilinhaku();
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=120 where Tilinro='1910'"));  // saved elsewhere meanwhile
    // The window's own sum would be 105 + 10 = 115. The save instead adds the rise of the opening
    // balance, 105 - 100 = 5, to the stored 120 and gets 125.
    f.TietoKenttä(16).setText(QStringLiteral("105"));
    f.Talleta_Click();
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")).toDouble(), 105);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 125);
}

// A chosen number arrives as the text of AutoTilinro, and HakuKohde says where it goes: 2 to the
// counter accounts field, 0 to the number field.
TEST(TiliFormKentat, ArrivingNumbersGoWhereTheLookupWasAskedAndHeadingsOnlyToTheNumber)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("3000"));
    ui::Control& saapuva = C(f, QStringLiteral("AutoTilinro"));
    f.HakuKohde = 2;
    saapuva.setText(QStringLiteral("1000"));  // a heading: ignored
    EXPECT_EQ(f.TietoKenttä(2).Text(), QString());
    saapuva.setText(QStringLiteral("2939"));
    EXPECT_EQ(f.TietoKenttä(2).Text(), QStringLiteral("2939"));
    EXPECT_TRUE(C(f, QStringLiteral("AlvVastatilitCaption")).Caption().startsWith(QStringLiteral("2939=Alv-velka")));

    // With the change pending, a number for the number field only tells so.
    f.HakuKohde = 0;
    // The counter account just set is an unsaved change, and loading another account now would
    // drop it, so the number is turned down with a note.
    saapuva.setText(QStringLiteral("1000"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("3000"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Tilin muutos kesken, tilinroa ei voi vaihtaa"));
    // An enabled Talleta is what marks the change as pending; with it off the next number is let
    // through. 2000 is a heading, which the number field accepts.
    C(f, QStringLiteral("Talleta")).setEnabled(false);
    saapuva.setText(QStringLiteral("2000"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("2000"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("VASTATTAVAA"));
}

// Percentages and counter accounts pair by place: 24 goes with 2939, 14 with 1763 and 10 with
// 2870. No account is known for 99, so its place stays empty; closing the gap would pair 2870 with
// 99.
TEST(TiliFormKentat, PercentagesFillTheirCounterAccountsInTheirPlaces)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("3000"));  // code 20
    ui::Control& prosentit = C(f, QStringLiteral("AlvProsentitCombo"));
    prosentit.setText(QStringLiteral("24,14"));
    EXPECT_EQ(f.TietoKenttä(2).Text(), QStringLiteral("2939,1763"));
    prosentit.setText(QStringLiteral("24,99,10"));
    EXPECT_EQ(f.TietoKenttä(2).Text(), QStringLiteral("2939,,2870"));
    EXPECT_TRUE(Huomautus(f).contains(QStringLiteral("99")));
    // "." passes the key filter of the percentages; "," stays the separator.
    NäppäinSuodatinPois = 0;  // as every key-down leaves it
    int16_t piste = '.';
    // The handler takes the character by reference and may change it. Here it must stay a point:
    // as a comma, 25.5 would become the two percentages 25 and 5.
    static_cast<ui::Form&>(f).onKeyPress(prosentit, piste);
    EXPECT_EQ(piste, '.');
}

// The click that ends the edit of row 0 also moves the grid to row 1. The name must go to the row
// edited; written to the current row, it would rename 1763.
TEST(TiliFormKentat, AnAutomaticEntryAccountLeftByAClickOnAnotherRowNamesItsOwnRow)
{
    Tilikanta kanta;
    // The field holds one line per row, account and percentage with a tab between; the name column
    // is looked up and is not stored.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='2939\t-100%\r\n1763\t50%\r\n' where Tilinro='6800'"));
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    C(f, QStringLiteral("AutomaattiviennitGrid")).SetFocus();
    grid::DataGrid& ruudukko = f.AutomaattiviennitGrid();
    test::SoluunNäppäillen(ruudukko, 0, 0, QStringLiteral("1910"), test::Solunloppu::Klikkaus, {1, 2});
    EXPECT_EQ(ruudukko.cellText(0, 1), QStringLiteral("Pankkitili"));
    EXPECT_EQ(ruudukko.cellText(1, 1), QStringLiteral("Alv-saamiset"));
    f.Talleta_Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Automaattiviennit")).toString(),
              QStringLiteral("1910\t-100%\r\n1763\t50%\r\n"));
}

TEST(TiliFormKentat, TheAutomaticEntriesGridEditsItsTableAndAPointIsAComma)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='2939\t-100%\r\n' where Tilinro='6800'"));
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    grid::DataGrid& ruudukko = f.AutomaattiviennitGrid();
    ui::Control& kontrolli = C(f, QStringLiteral("AutomaattiviennitGrid"));
    ASSERT_EQ(ruudukko.ApproxCount(), 1);
    EXPECT_EQ(ruudukko.cellText(0, 1), QStringLiteral("Alv-velka"));
    // Column 2 holds the percentages, where a typed point becomes the decimal comma, unlike in the
    // account's list of percentages, where the comma separates.
    ruudukko.setCol(2);
    NäppäinSuodatinPois = 0;  // as every key-down leaves it
    int16_t piste = '.';
    static_cast<ui::Form&>(f).onKeyPress(kontrolli, piste);
    EXPECT_EQ(piste, ',');

    kontrolli.SetFocus();  // its page comes forward
    EXPECT_EQ(f.SSTab1().Tab(), 1);
    ruudukko.setCol(0);
    QLineEdit* muokkain = ruudukko.openCellEditor();
    ASSERT_NE(muokkain, nullptr);
    muokkain->setText(QStringLiteral("1763"));
    ruudukko.Update();
    EXPECT_EQ(ruudukko.cellText(0, 1), QStringLiteral("Alv-saamiset"));
    EXPECT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    f.Talleta_Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Automaattiviennit")).toString(), QStringLiteral("1763\t-100%\r\n"));

    // A chosen account arrives into the add-new row.
    ASSERT_TRUE(ruudukko.setBookmark(1));
    ruudukko.setCol(0);
    f.HakuKohde = 99;
    C(f, QStringLiteral("AutoTilinro")).setText(QStringLiteral("2939"));
    ASSERT_EQ(f.AutomaattiviennitTaulukko.size(), 2u);
    EXPECT_EQ(f.AutomaattiviennitTaulukko[1][1], QStringLiteral("Alv-velka"));

    PopupKomento = QStringLiteral("Poista automaattiviennit");
    // Removes the rows from the grid; the account itself changes at the save that follows, which
    // stores an empty field.
    f.PopupToimintoSuorita();
    EXPECT_EQ(ruudukko.ApproxCount(), 0);
    f.Talleta_Click();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Automaattiviennit")).toString(), QString());
}

// The opener registered here stands in for the print window and records what it was given, so
// nothing is printed. The presets are copied inside the opener, as they stand when the window
// would open.
TEST(TiliFormKentat, TapahtumatPrintsTheLedgerOfTheAccountThroughTheListEngine)
{
    Tilikanta kanta;
    QStringList avattu;
    QString esiasetukset;
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), [&](const QStringList& argumentit) {
        avattu = argumentit;
        esiasetukset = TulostusEsiasetukset;
    });
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    PopupKomento = QStringLiteral("Tapahtumat");
    // A value other than zero, so that the zero checked below must come from the command.
    PopupValittu = 5;
    f.PopupToimintoSuorita();
    // The opener refers to this test's local variables and must be gone before they are.
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), nullptr);
    EXPECT_EQ(avattu, QStringList{QStringLiteral("Pääkirja.Lis")});
    EXPECT_EQ(PopupValittu, 0);
    QString arvo;
    ParametriKäsittele(QStringLiteral("Tulostus"), QStringLiteral("TulostuskriteeritAuto"), arvo, esiasetukset,
                       QStringLiteral("{Arvo}"));
    // Field name, lower limit and upper limit on lines of their own; both limits are 1910, so the
    // ledger covers the one account.
    EXPECT_EQ(arvo, QStringLiteral("Tilit.Tilinro\r\n1910\r\n1910"));
    ParametriKäsittele(QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow"), arvo, esiasetukset,
                       QStringLiteral("{Arvo}"));
    EXPECT_EQ(arvo, QStringLiteral("-1"));
}

// The chosen document is offered as the preselection next time, and a cancelled choice brings back
// Tilin_tiedot.rtf. Hence the three calls: the default, then Oma.rtf, which is cancelled, then the
// default again.
TEST(TiliFormKentat, TheOtherPrintOpensTheChosenDocumentInTheEditor)
{
    Tilikanta kanta;
    QStringList valinnat;
    QString vastaus = QStringLiteral("Oma.rtf");
    // Returns vastaus as it stands at the call, so changing the variable later changes the answer;
    // empty means cancelled.
    FileValitse = [&](const QString& kuvio, const QString& otsikko, const QString& esivalinta, const QString&) {
        valinnat << kuvio + u'|' + otsikko + u'|' + esivalinta;
        return vastaus;
    };
    QStringList avattu;
    IkkunanAvaajaRekisteröi(QStringLiteral("RtfEdit.FormAloitus"), [&](const QStringList& a) { avattu = a; });
    TiliForm& f = kanta.avaa(QStringLiteral("1910"));
    PopupKomento = QStringLiteral("Muu tulostus");
    f.PopupToimintoSuorita();
    vastaus.clear();  // cancelled: nothing opens
    f.PopupToimintoSuorita();
    f.PopupToimintoSuorita();
    FileValitse = nullptr;
    IkkunanAvaajaRekisteröi(QStringLiteral("RtfEdit.FormAloitus"), nullptr);
    EXPECT_EQ(valinnat, (QStringList{QStringLiteral("*.RTF|Muun tiedoston luku|Tilin_tiedot.rtf"),
                                     QStringLiteral("*.RTF|Muun tiedoston luku|Oma.rtf"),
                                     QStringLiteral("*.RTF|Muun tiedoston luku|Tilin_tiedot.rtf")}));
    ASSERT_EQ(avattu.size(), 1);
    QString nimi;
    QString pyyntö = avattu[0];
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Avaa"), nimi, pyyntö, QStringLiteral("{Arvo}"));
    EXPECT_EQ(nimi, QStringLiteral("Oma.rtf"));
}

TEST(TiliFormKentat, AFieldOnAPageBehindBringsItsPageForward)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("3000"));
    // Starts from page 0 so that the move to page 3, where field 19 lies, can come from the focus
    // alone.
    f.SSTab1().setTab(0);
    f.TietoKenttä(19).SetFocus();
    EXPECT_EQ(f.SSTab1().Tab(), 3);
}

}  // namespace
}  // namespace zelvo
