// The entry window's right-click commands: the base commands and their toggles, the rows grid's
// delete and correct with the rows' rich descriptions, and the journal list's value list.

#include "Kirjauskanta.h"
#include "PopupValitsija.h"

#include "session/sovellustoiminto.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/SaldoreskontraForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Commands are mostly run here without a menu, through the globals the popup shares with the
// window. The helpers set and clear those globals around each call, so that one command leaves
// nothing for the next.
class Kirjauspopup : public ::testing::Test {
protected:
    void SetUp() override
    {
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        // The settings are written before avaa() opens the window, and tests that need further
        // settings also write theirs before calling it.
        kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#, Euro_käytössä=-1"));
    }
    void TearDown() override
    {
        // The window goes first, while the company is still open: kanta is a member and is
        // destroyed only after TearDown. The text formatting switch is a global that one test
        // turns on, so it has to be put back for the others.
        ui::forms().reset();
        TekstimuotoilutKäytössä = 0;
    }
    KirjausForm& avaa()
    {
        // A non-fatal check, since the ASSERT macros return without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
        return ui::forms().instance<KirjausForm>();
    }
    static QString perustoiminnot(KirjausForm& f)
    {
        // The list is a global. It is emptied before the call so that only this window's commands
        // are read, and after it so that they do not turn up in a later menu. The result has a
        // slash before each command, with (check) in front of a toggle that is on.
        PopupKomentolista.clear();
        f.PopupPerustoiminnot();
        const QString lista = PopupKomentolista;
        PopupKomentolista.clear();
        return lista;
    }
    static void komento(KirjausForm& f, const QString& teksti)
    {
        // Stands in for a choice from the menu. The command is found by its text, so the text must
        // match exactly, and PopupValittu starts from a nonzero value so that its return to 0
        // shows the command was dealt with.
        PopupKomento = teksti;
        PopupValittu = 5;
        f.PopupToimintoSuorita();
        EXPECT_EQ(PopupValittu, 0);
    }
    static void rivi(KirjausForm& f, const QString& tilinro, const QString& euro, const QString& selitys = QString())
    {
        // Only the account and the euros are typed; the marks field is left to the window. Ok then
        // runs the same path as a user's click, so a row that balances the voucher also saves it
        // and empties the rows.
        f.TietoKenttä(2).setText(tilinro);
        f.TietoKenttä(14).setText(euro);
        if (!selitys.isEmpty()) {
            f.TietoKenttä(4).setText(selitys);
            // The description goes into the plain field and into the rich text editor as well, so
            // that both hold the same words when the row is taken.
            if (auto* editori = f.control(QStringLiteral("TXTextControl"), 4)->widgetAs<QTextEdit>())
                editori->setPlainText(selitys);
        }
        static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    }
    test::Kirjauskanta kanta;
};

TEST_F(Kirjauspopup, ARightClickOnTheWindowsBackgroundOffersTheBaseCommands)
{
    KirjausForm& f = avaa();
    test::PopupValitsija valikko;
    // The choice has to be scripted before the click, because the menu is answered while it is
    // being shown.
    valikko.valinnat = {QStringLiteral("Kredit-summat punaisella")};
    QWidget* ikkuna = f.window();
    // Looks for a point on the window's own surface; (-1, -1) means that none was found, and a
    // click there would prove nothing.
    const QPoint tausta = test::PinnanKohta(*ikkuna);
    ASSERT_NE(tausta, QPoint(-1, -1));
    QTest::mousePress(ikkuna, Qt::RightButton, {}, tausta);
    QTest::mouseRelease(ikkuna, Qt::RightButton, {}, tausta);
    ASSERT_EQ(valikko.näytetyt.size(), 1);
    EXPECT_EQ(valikko.näytetyt[0],
              QStringList({"Ehdota ed. tositeselitystä", "Kredit-summat punaisella", "Lue tositteet xml-tiedostosta"}));
    // The choice went through the real menu and turned the setting from off to -1.
    EXPECT_EQ(f.KreditSummatPunaisella, -1);
}

TEST_F(Kirjauspopup, TheTogglesShowTheirStateFlipAndAreKept)
{
    KirjausForm& f = avaa();
    EXPECT_EQ(perustoiminnot(f), QStringLiteral("/Ehdota ed. tositeselitystä/Kredit-summat punaisella/Lue tositteet xml-tiedostosta"));
    // The previous description has to be there before the toggle is turned on, since turning it on
    // copies that text into field 6 at once.
    f.Tila.EdellinenTositeselitys = QStringLiteral("Kuukauden vuokra");
    komento(f, QStringLiteral("Ehdota ed. tositeselitystä"));
    komento(f, QStringLiteral("Kredit-summat punaisella"));
    EXPECT_EQ(f.TietoKenttä(6).Text(), QStringLiteral("Kuukauden vuokra"));
    EXPECT_EQ(perustoiminnot(f),
              QStringLiteral("/(check)Ehdota ed. tositeselitystä/(check)Kredit-summat punaisella/Lue tositteet xml-tiedostosta"));
    // A changed amount is coloured as it is typed. The colour has red in its lowest byte, so
    // 0x0000FF is red.
    f.TietoKenttä(14).setText(QStringLiteral("-5,00"));
    EXPECT_EQ(f.TietoKenttä(14).ForeColor(), 0x0000FFu);
    // Turning the toggle off recolours the amount already in the field, without waiting for the
    // next change.
    komento(f, QStringLiteral("Kredit-summat punaisella"));
    EXPECT_EQ(f.KreditSummatPunaisella, 0);
    EXPECT_EQ(f.TietoKenttä(14).ForeColor(), 0x000000u);
    EXPECT_FALSE(f.TietoKenttä(14).FontBold());
    f.TietoKenttä(6).setText(QStringLiteral("Oma"));
    komento(f, QStringLiteral("Ehdota ed. tositeselitystä"));
    EXPECT_EQ(f.TietoKenttä(6).Text(), QStringLiteral("Oma")) << "turning it off leaves the field";
    // The third switch of this toggle leaves it on, while the red amounts were switched twice and
    // end off. The two saved values therefore differ, and a mix-up of the keys would show.
    komento(f, QStringLiteral("Ehdota ed. tositeselitystä"));
    // The settings are read from the memo only after the window is unloaded. Zero is stored with a
    // leading blank where -1 has its sign, so a comparison with plain "0" would fail.
    f.Unload();
    EXPECT_EQ(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjausruutu"), QStringLiteral("EhdotaEdellistäTositeselitystä")),
              QStringLiteral("-1"));
    EXPECT_EQ(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella")),
              QStringLiteral(" 0"));
}

TEST_F(Kirjauspopup, TheXmlReadIsOfferedOnlyWhileTheVoucherHasNoRows)
{
    KirjausForm& f = avaa();
    // A single row of 100 does not balance, so it stays in the voucher instead of being saved.
    rivi(f, QStringLiteral("6800"), QStringLiteral("100"));
    ASSERT_EQ(f.Tila.rivit.size(), 1);
    EXPECT_FALSE(perustoiminnot(f).contains(QStringLiteral("Lue tositteet xml-tiedostosta")));
}

TEST_F(Kirjauspopup, DeletingAndCorrectingRowsKeepTheirRichDescriptions)
{
    // Turned on before the window opens; TearDown turns it off again.
    TekstimuotoilutKäytössä = -1;
    KirjausForm& f = avaa();
    rivi(f, QStringLiteral("6800"), QStringLiteral("100"), QStringLiteral("eka"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("20"), QStringLiteral("toka"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("3"), QStringLiteral("kolmas"));
    ASSERT_EQ(f.Tila.rivit.size(), 3);
    // Each row gets a rich text of its own, so that a text left behind or moved to the wrong row
    // can be seen after the delete.
    for (Vientirivi& r : f.Tila.rivit)
        r.selitysRtf = QStringLiteral("{\\rtf1 ") + r.selitys + u'}';
    // Deleting goes by the grid's bookmark, counted from 0, so 1 is the row of 20. The answer is
    // queued first because the command asks before it deletes.
    f.TositteenViennit().setBookmark(1);
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista vientirivi"));
    ASSERT_EQ(f.Tila.rivit.size(), 2);
    // The last row moves up with its own rich text and is renumbered from 3 to 2. The debit falls
    // from 123 to 100 + 3 = 103.
    EXPECT_EQ(f.Tila.rivit[1].selitysRtf, QStringLiteral("{\\rtf1 kolmas}"));
    EXPECT_EQ(f.Tila.rivit[1].rivinumero, 2);
    EXPECT_EQ(f.Tila.DebetSummaEuro, Currency::fromInteger(103));

    // Correcting goes by RivigridinRivi and not by the bookmark; it counts from 0 too, so this is
    // the row "kolmas".
    f.RivigridinRivi = 1;
    komento(f, QStringLiteral("Korjaa vientiriviä"));
    EXPECT_TRUE(f.control(QStringLiteral("KorjataanTositettaLabel"))->Visible());
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("3,00"));
    // 3 x 5,94573 = 17,837, rounded to 17,84.
    EXPECT_EQ(f.TietoKenttä(3).Text(), QStringLiteral("17,84")) << "the marks come from the euros";
    f.TietoKenttä(14).setText(QStringLiteral("4"));
    static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    // Ok puts the corrected row back in its old place: the count stays at 2 and the other row
    // keeps its rich text.
    ASSERT_EQ(f.Tila.rivit.size(), 2);
    EXPECT_EQ(f.Tila.rivit[1].euro, Currency::fromInteger(4));
    EXPECT_EQ(f.Tila.rivit[1].selitys, QStringLiteral("kolmas"));
    EXPECT_EQ(f.Tila.rivit[0].selitysRtf, QStringLiteral("{\\rtf1 eka}"));
}

// 6800 makes 1763 10 % and 2939 -10 % of its amount: typed 100,00 they are 10,00 and -10,00;
// corrected to 200,00 they are made again, 20,00 and -20,00, and the voucher saves 200 - 200.
TEST_F(Kirjauspopup, ACorrectedRowMakesItsAutomaticEntriesAgainFromItsNewAmount)
{
    // The rule text has one entry to a line, the account and its percentage parted by a tab and
    // the lines by a carriage return and line feed.
    kanta.sql(QStringLiteral("Update Tilit set Automaattiviennit='1763\t10%\r\n2939\t-10%' where Tilinro='6800'"));
    KirjausForm& f = avaa();
    rivi(f, QStringLiteral("6800"), QStringLiteral("100"));
    ASSERT_EQ(f.Tila.rivit.size(), 3);
    EXPECT_EQ(f.Tila.rivit[1].euro, Currency::fromInteger(10));
    f.RivigridinRivi = 0;
    komento(f, QStringLiteral("Korjaa vientiriviä"));
    f.TietoKenttä(14).setText(QStringLiteral("200"));
    static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    // The old automatic rows are replaced. Had they been kept beside the new ones, there would be
    // 5 rows here.
    ASSERT_EQ(f.Tila.rivit.size(), 3);
    // 200 + 20 - 20 = 200, so -200 on 1910 balances the voucher and this click saves it. The query
    // has no filter, so the rows from before the correction must not have reached the books.
    rivi(f, QStringLiteral("1910"), QStringLiteral("-200"));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, Vienti_euro from Vienti order by Yksilöinti")),
              (QList<QVariantList>{{QStringLiteral("6800"), 200.0},
                                   {QStringLiteral("1763"), 20.0},
                                   {QStringLiteral("2939"), -20.0},
                                   {QStringLiteral("1910"), -200.0}}));
}

// 3010 books sales net (VAT code 21, 24 % on 2939) and the net part is typed. A VAT row takes its
// euros from the row's euros and its marks from the row's marks: -100,00 € (-594,57 mk) gives
// -24,00 € and -142,70 mk (594,57 x 0,24 = 142,6968). Corrected to -100,02 € (-594,69 mk) the VAT
// row is made again from each: -24,00 € (100,02 x 0,24 = 24,0048) and -142,73 mk (594,69 x 0,24 =
// 142,7256), not -142,70 mk converted from the euros nor -24,01 € converted from the marks.
TEST_F(Kirjauspopup, AVatRowTakesItsEurosFromTheEurosAndItsMarksFromTheMarksAlsoWhenCorrected)
{
    // Both currencies are in use here, as SetUp has already turned the euro on; the test needs
    // marks and euros kept side by side.
    kanta.sql(QStringLiteral("Update Parametrit set Mk_käytössä=-1"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_koodi=21, Alv_prosentit='24', Alv_autom_vastatilit='2939' where Tilinro='3010'"));
    kanta.asetus(QStringLiteral("Alv"), QStringLiteral("Alv_nettomyyntien_kirjauksessa_syötetään_netto_osa"), QStringLiteral("1"));
    KirjausForm& f = avaa();
    const auto rivit = [&] {
        QStringList tulos;
        // toText writes a decimal point and no trailing zeros, so -142,70 reads -142.7 and -24,00
        // reads -24.
        for (const Vientirivi& r : f.Tila.rivit)
            tulos << r.tilinro + u' ' + r.mk.toText() + u' ' + r.euro.toText();
        return tulos;
    };
    rivi(f, QStringLiteral("3010"), QStringLiteral("-100"));
    EXPECT_EQ(rivit(), (QStringList{"3010 -594.57 -100", "2939 -142.7 -24"}));

    f.RivigridinRivi = 0;
    komento(f, QStringLiteral("Korjaa vientiriviä"));
    ASSERT_TRUE(f.control(QStringLiteral("KorjataanTositettaLabel"))->Visible());
    f.TietoKenttä(14).setText(QStringLiteral("-100,02"));
    // Typing the euros renews the marks before Ok: 100,02 x 5,94573 = 594,692, rounded to 594,69.
    EXPECT_EQ(f.TietoKenttä(3).Text(), QStringLiteral("-594,69"));
    static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    EXPECT_EQ(rivit(), (QStringList{"3010 -594.69 -100.02", "2939 -142.73 -24"}));

    // 100,02 + 24,00 = 124,02 closes the voucher and saves it. The balancing row is left out of
    // the query, which looks at the sales row and its VAT row; the latter is saved with VAT code
    // 50 and not with the 21 of the row it came from.
    rivi(f, QStringLiteral("1910"), QStringLiteral("124,02"));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, Vienti_mk, Vienti_euro, Alv_koodi from Vienti where Tilinro<>'1910' "
                                         "order by Yksilöinti")),
              (QList<QVariantList>{{QStringLiteral("3010"), -594.69, -100.02, 21}, {QStringLiteral("2939"), -142.73, -24.0, 50}}));
}

// A payment of -40,00 allocated to the invoice of 124,00 and corrected to -50,00 keeps its invoice:
// saved, the invoice has -50,00 paid (-297,29 marks, 50 x 5,94573) and 74,00 open.
TEST_F(Kirjauspopup, ACorrectedPaymentKeepsItsInvoice)
{
    kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
    const qint64 lasku = kanta.lasku(QStringLiteral("1700"), QStringLiteral("A1"), 124, 1);
    KirjausForm& f = avaa();
    f.TietoKenttä(2).setText(QStringLiteral("1700"));
    // Index 3 marks the row as a payment; the saved entry is looked up at the end by this same
    // type number.
    f.control(QStringLiteral("SaldoreskontratyyppiCombo"))->setListIndex(3);
    f.TietoKenttä(14).setText(QStringLiteral("-40"));
    // The action is queued before the allocation window is opened, because that window is modal
    // and the call returns only once it is closed. It picks grid row 1, the invoice, and accepts.
    kanta.ui.modalActions.push_back([](QWidget&) {
        SaldoreskontraForm& s = ui::forms().instance<SaldoreskontraForm>();
        s.vsFlexGrid1().setCurrentCell(1, 1);
        s.control(QStringLiteral("Ok"))->Click();
    });
    f.Saldoreskontrakohdistus(0);
    static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    ASSERT_EQ(f.Tila.rivit.size(), 1);
    // The row has to hold the invoice's key before the correction, or the checks after it would
    // say nothing about keeping it.
    ASSERT_EQ(f.Tila.rivit[0].kohdistus, lasku);

    f.RivigridinRivi = 0;
    komento(f, QStringLiteral("Korjaa vientiriviä"));
    // Starting the correction loads the allocation back into the voucher's state together with the
    // fields.
    EXPECT_EQ(f.Tila.KohdistettavaVienti, lasku);
    EXPECT_TRUE(f.control(QStringLiteral("SaldoreskontravastavientiLabel"))->Caption().contains(QStringLiteral("lasku 124,00 euro")));
    f.TietoKenttä(14).setText(QStringLiteral("-50"));
    // Empties the recorded messages, so that the check below sees only those of this Ok.
    kanta.viestit();
    static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    EXPECT_FALSE(kanta.viestit().contains(QStringLiteral("Saldoreskontrasuoritus täytyy kohdistaa ennen talletusta")));
    ASSERT_EQ(f.Tila.rivit.size(), 1);
    EXPECT_EQ(f.Tila.rivit[0].kohdistus, lasku);
    // 50 against the payment of -50 balances the voucher. The save is what adds the payment to the
    // invoice, so the invoice is read only after it.
    rivi(f, QStringLiteral("1910"), QStringLiteral("50"));
    // The paid sum is kept with the payment's sign, so the open part is a plain addition: 124 +
    // (-50) = 74. The invoice stays in state 1 because something is still open.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Saldoreskontratila, Saldoreskontra_suoritettu_euro, Saldoreskontra_suoritettu_mk, "
                                         "Vienti_euro + Saldoreskontra_suoritettu_euro from Vienti where Yksilöinti=%1")
                              .arg(lasku)),
              (QList<QVariantList>{{1, -50.0, -297.29, 74.0}}));
    // A single payment of -50 is in the books, pointing at the invoice; the first amount of -40
    // left no entry.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Vienti_euro, Saldoreskontratos_yksilöinti from Vienti where Tilinro='1700' "
                                         "and Saldoreskontratyyppi=3")),
              (QList<QVariantList>{{-50.0, lasku}}));
}

TEST_F(Kirjauspopup, DeletingTheOnlyRowLeavesAllSumsZero)
{
    KirjausForm& f = avaa();
    rivi(f, QStringLiteral("6800"), QStringLiteral("100"));
    f.TositteenViennit().setBookmark(0);
    // The same command is run twice on the same row, first answered No and then Yes, so the only
    // difference between the two is the answer.
    kanta.ui.answers.push_back(ui::MessageResult::No);
    komento(f, QStringLiteral("Poista vientirivi"));
    EXPECT_EQ(f.Tila.rivit.size(), 1) << "No changes nothing";
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista vientirivi"));
    // The last row's index is -1 when there are no rows. The sums are then compared with an exact
    // zero, so a remainder of even the smallest unit would fail.
    EXPECT_EQ(f.Tila.ViimeinenRivi(), -1);
    for (Currency summa : {f.Tila.DebetSummaMk, f.Tila.KreditSummaMk, f.Tila.DebetSummaEuro, f.Tila.KreditSummaEuro})
        EXPECT_EQ(summa, Currency());
    EXPECT_EQ(f.control(QStringLiteral("SummaLabel"), 2)->Caption(), QStringLiteral("0,00"));
}

TEST_F(Kirjauspopup, AColumnsValuesGoIntoItsValueList)
{
    // The voucher is added before the window opens, so that the journal list has it when it is
    // filled. Its entries balance: 124 - 100 - 24 = 0.
    kanta.yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 2, 1), {},
                             {{QStringLiteral("4000"), 124}, {QStringLiteral("6800"), -100}, {QStringLiteral("2939"), -24}});
    // The value list is written to the start directory, which is pointed at the test company's
    // folder so that the file stays among the test's own.
    Käynnistyshakemisto = kanta.yritys.kansio();
    KirjausForm& f = avaa();
    // The column is looked up by name, and a negative index means that the list does not have it.
    f.VientiselausSarake = f.päiväkirjalista().sarake(QStringLiteral("Tilinro"));
    ASSERT_GE(f.VientiselausSarake, 0);
    komento(f, QStringLiteral("Tallenna arvot sarakkeesta 'Tilinro'"));
    QFile tiedosto(Käynnistyshakemisto + QStringLiteral("/Tilinro.Arv"));
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    // The values stand in the order of the entries and not sorted, since 2939 comes last, and each
    // ends in a carriage return and line feed. The file is named after the column.
    EXPECT_EQ(tiedosto.readAll(), QByteArray("4000\r\n6800\r\n2939\r\n"));
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(),
              QStringLiteral("Tallennettu 3 kpl Tilinro tietoa tiedostoon 'Tilinro.Arv'"));
}

}  // namespace
}  // namespace zelvo
