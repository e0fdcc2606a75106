// The account browse window on the test company: the lookup by number or search code, headings,
// the three views with their total row, and the balance-ledger commands from the grid's menu.

#include "Tilikanta.h"

#include "accounts/TiliselailuForm.h"
#include "core/huomautus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;
using test::Yritysaineisto;

// Two sales invoices for the account 1700. With the tax they come to 124 and 62 euro, which gives
// the balance of 186 that the lookup test expects.
void Aineisto(Yritysaineisto& y)
{
    y.lisääMyyntilasku(1, QDate(2011, 1, 15), 100);
    y.lisääMyyntilasku(2, QDate(2011, 2, 15), 50);
}

// Finds a control by name among all the widgets inside a window, for dialogs the test has no typed
// access to. Widgets without a Control are skipped, and nullptr means that the name was not found.
ui::Control* Nimellä(QWidget& ikkuna, const QString& nimi)
{
    for (QWidget* w : ikkuna.findChildren<QWidget*>())
        if (ui::Control* c = ui::Control::of(w); c && c->Name() == nimi)
            return c;
    return nullptr;
}

class TiliselailuFormTest : public ::testing::Test {
protected:
    // The company is built with the invoices first; the search code and the parameter are then set
    // by SQL before Aloitus opens the window.
    TiliselailuFormTest() : kanta(Tilikanta::Asetukset{false, false, Aineisto})
    {
        FlexMuotoilijaAsenna();
        kanta.sql(QStringLiteral("Update Tilit set Apu_hakukoodi='MS' where Tilinro='1700'"));
        kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
        // The parameter row was changed by SQL past the open record set, which is placed on its
        // first row again before the window uses it.
        TaulupaikanTietue(ParametritNro)->moveFirst();
        w.Aloitus();
    }
    // Setting the text is enough to start the lookup; no key press or button is needed.
    void kirjoita(const QString& teksti) { w.c(QStringLiteral("TietoKenttä"), 0).setText(teksti); }
    grid::FlexGrid& t() { return w.FlexKontrolli(); }
    bool ruudukkoNäkyy() { return w.c(QStringLiteral("FlexKontrolli")).Visible(); }
    void näkymä(int i) { w.c(QStringLiteral("TaulukkoonCombo")).setListIndex(i); }
    // Finds the entry row by voucher number, passing over the heading in row 0 and the total rows.
    // The column is looked up by name each time because the views have different columns. -1 means
    // that the entry is not shown.
    int rivi(int tositenumero)
    {
        const int s = FlexSarakeNimellä(t(), QStringLiteral("Tositenumero"));
        for (int r = 1; r < t().Rows(); ++r)
            if (!t().isSubtotalRow(r) && t().cellValue(r, s).toInt() == tositenumero)
                return r;
        return -1;
    }
    QString sarake(int r, const QString& nimi) { return t().TextMatrix(r, FlexSarakeNimellä(t(), nimi)).trimmed(); }

    // Declared before w, so the test company exists when the window is fetched.
    Tilikanta kanta;
    TiliselailuForm& w = TiliselailuIkkuna();
};

TEST_F(TiliselailuFormTest, LookupShowsTheViewsOfPostingAccountsOnly)
{
    kirjoita(QStringLiteral("MS"));  // the search code becomes the number
    EXPECT_EQ(w.c(QStringLiteral("TietoKenttä"), 0).Text(), QStringLiteral("1700"));
    EXPECT_EQ(w.c(QStringLiteral("Tilin_nimiLabel")).Caption(), QStringLiteral("1700 Myyntisaamiset"));
    EXPECT_EQ(w.c(QStringLiteral("SaldoLabel")).Caption(), QStringLiteral("Saldo 186,00 euro"));
    ASSERT_TRUE(ruudukkoNäkyy());
    EXPECT_EQ(t().Rows(), 4);  // heading, two entries, the total
    EXPECT_TRUE(t().isSubtotalRow(3));
    EXPECT_TRUE(t().TextMatrix(3, 1).contains(QStringLiteral("Kaikki yhteensä")));
    EXPECT_TRUE(w.c(QStringLiteral("LisävalintaCheck"), 1).Visible());

    näkymä(1);
    EXPECT_EQ(t().TextMatrix(1, 1), QStringLiteral("2011/01"));
    EXPECT_FALSE(w.c(QStringLiteral("LisävalintaCheck"), 1).Visible());

    // 1000 is a heading account: it is found, but has no balance or entries to show, so the grid
    // is hidden.
    kirjoita(QStringLiteral("1000"));
    EXPECT_EQ(w.c(QStringLiteral("SaldoLabel")).Caption(), QStringLiteral("Otsikkotili"));
    EXPECT_FALSE(ruudukkoNäkyy());
    // Part of a number is not a match, although 1700 begins with 17: the name is cleared and the
    // grid stays hidden.
    kirjoita(QStringLiteral("17"));
    EXPECT_EQ(w.c(QStringLiteral("Tilin_nimiLabel")).Caption(), QString());
    EXPECT_FALSE(ruudukkoNäkyy());
    kirjoita(QString());  // an empty account in view 1 shows nothing
    EXPECT_FALSE(w.c(QStringLiteral("TaulukkoonCombo")).Visible());
    // In view 0 the same empty account box means all accounts, and the grid lists them with their
    // numbers in column 1.
    näkymä(0);
    w.HaeTili();
    EXPECT_EQ(w.c(QStringLiteral("SaldoLabel")).Caption(), QStringLiteral("Kaikki tilit"));
    EXPECT_EQ(t().TextMatrix(0, 1), QStringLiteral("Tilinro"));
}

TEST_F(TiliselailuFormTest, InvoiceIsClosedOrGivenItsPaidAmountFromTheMenu)
{
    kirjoita(QStringLiteral("1700"));
    näkymä(2);
    w.c(QStringLiteral("LisävalintaCheck"), 0).Click();  // open items only
    ASSERT_TRUE(ruudukkoNäkyy());
    // Stands for the mouse position: the menu commands act on the row in HiirenRivi.
    w.HiirenRivi = rivi(1);
    ASSERT_GT(w.HiirenRivi, 0);

    // Another amount than the proposal keeps it open.
    QString oletus;
    // Queued before the command, because the dialog opens inside it and this runs while it is
    // open: it notes the proposed amount, types another and presses Ok.
    kanta.ui.modalActions.push_back([&](QWidget& ikkuna) {
        ui::Control* tieto = Nimellä(ikkuna, QStringLiteral("KysymysruutuTieto"));
        oletus = tieto->Text();
        tieto->setText(QStringLiteral("-24"));
        Nimellä(ikkuna, QStringLiteral("Ok"))->Click();
    });
    PopupKomento = QStringLiteral("Syötä saldoreskontratapahtuman suoritus");
    w.PopupToimintoSuorita();
    // The proposal settles the whole invoice with the opposite sign: 100 and 24 of tax give -124.
    // The -24 typed instead leaves 100 open.
    EXPECT_EQ(oletus, QStringLiteral("-124"));
    // The row is looked up again, since the command may have filled the grid anew.
    w.HiirenRivi = rivi(1);
    EXPECT_EQ(sarake(w.HiirenRivi, QStringLiteral("Saldoreskontra_suoritettu_euro")), QStringLiteral("-24"));
    EXPECT_EQ(sarake(w.HiirenRivi, QStringLiteral("Saldoreskontratila")), QStringLiteral("1"));

    PopupKomento = QStringLiteral("Merkitse saldoreskontratapahtuma suoritetuksi");
    w.PopupToimintoSuorita();
    EXPECT_EQ(w.c(QStringLiteral("Huomautusteksti")).Caption(),
              QStringLiteral("Kirjattu saldoreskontratapahtuma loppuunsuoritetuksi"));
    EXPECT_EQ(rivi(1), -1);  // closed: no longer among the open items
    EXPECT_GT(rivi(2), 0);
    // The command text is cleared once it has been carried out, so it cannot be run a second time
    // by accident.
    EXPECT_EQ(PopupKomento, QString());
}

}  // namespace
}  // namespace zelvo
