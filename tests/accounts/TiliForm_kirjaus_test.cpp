// What the account window's VAT percentages and automatic entries, typed as the user types them,
// make the entry window book on the account.

#include "RuudukkoNappaimin.h"
#include "Tilikanta.h"

#include "accounts/TiliForm.h"
#include "core/vakiotaulut.h"
#include "forms/ikkunaavaajat.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>

namespace zelvo {
namespace {

using test::Tilikanta;

ui::Control& C(ui::Form& f, const QString& nimi, int indeksi = ui::NoIndex) { return *f.control(nimi, indeksi); }

// Keys typed into the control, which first gets the focus.
void Näppäile(ui::Control& kontrolli, const QString& teksti)
{
    kontrolli.SetFocus();
    QApplication::processEvents();
    for (const QChar merkki : teksti)
        QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    QApplication::processEvents();
}

void Klikkaa(ui::Control& nappi)
{
    QTest::mouseClick(nappi.widget(), Qt::LeftButton);
    QApplication::processEvents();
}

// A voucher typed into the entry window, one row per account and euro amount, which saves itself
// once it balances; its entries as "account amount" in the order saved.
QStringList Kirjaa(Tilikanta& kanta, std::initializer_list<std::pair<const char*, const char*>> rivit)
{
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#"));
    const QList<QVariantList> suurin = kanta.yritys.rivit(QStringLiteral("select coalesce(max(Yksilöinti), 0) from Vienti"));
    const qlonglong ennen = suurin.value(0).value(0).toLongLong();
    TositteetAsenna();
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& kirjaus = ui::forms().instance<KirjausForm>();
    QApplication::setActiveWindow(kirjaus.window());
    for (const auto& [tilinro, euro] : rivit) {
        kirjaus.TietoKenttä(2).setText(QString());
        Näppäile(kirjaus.TietoKenttä(2), QString::fromLatin1(tilinro));
        kirjaus.TietoKenttä(14).setText(QString());
        Näppäile(kirjaus.TietoKenttä(14), QString::fromLatin1(euro));
        Klikkaa(C(kirjaus, QStringLiteral("Ok")));
    }
    QStringList viennit;
    for (const QVariantList& r : kanta.yritys.rivit(QStringLiteral("select Tilinro, Vienti_euro from Vienti where Yksilöinti > %1 "
                                                                    "order by Yksilöinti")
                                                         .arg(ennen)))
        viennit << r[0].toString() + u' ' + QString::number(r[1].toDouble(), 'f', 2);
    return viennit;
}

// "25,5" typed into the percentages of a reverse-charge purchase account is the one rate 25.5: a
// purchase of 200,00 then books 51,00 of VAT on both sides.
TEST(TiliFormKirjaus, ARateTypedWithItsDecimalCommaIsOneRate)
{
    Tilikanta kanta;
    NumeromerkitTäytä();  // the number keys, as the program's start sets them
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='25.5,2939\t14,1763\t10,2870\t'"));
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    QApplication::setActiveWindow(f.window());
    auto* koodit = C(f, QStringLiteral("AlvMääritysCombo")).widgetAs<QComboBox>();
    koodit->setCurrentIndex(koodit->findText(QStringLiteral("72"), Qt::MatchStartsWith));
    ui::Control& prosentit = C(f, QStringLiteral("AlvProsentitCombo"));
    prosentit.setText(QString());
    Näppäile(prosentit, QStringLiteral("25,5"));
    Näppäile(f.TietoKenttä(11), QStringLiteral("2939"));
    Näppäile(f.TietoKenttä(12), QStringLiteral("1763"));
    Klikkaa(C(f, QStringLiteral("Talleta")));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_koodi")).toInt(), 72) << kanta.viestit().join(u'|').toStdString();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_prosentit")).toString(), QStringLiteral("25.5"));

    // 200,00 × 25,5 % = 51,00: owed on 2939, deductible on 1763.
    EXPECT_EQ(Kirjaa(kanta, {{"6800", "200"}, {"1910", "-200"}}),
              (QStringList{"6800 200.00", "2939 -51.00", "1763 51.00", "1910 -200.00"}));
}

// The percentages and counter accounts of a domestic purchase account (code 30) typed into the
// account window over the company's rates, and the save clicked.
void AlvProsentitNäppäile(Tilikanta& kanta, const QString& prosentit, const QString& vastatilit)
{
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    QApplication::setActiveWindow(f.window());
    auto* koodit = C(f, QStringLiteral("AlvMääritysCombo")).widgetAs<QComboBox>();
    koodit->setCurrentIndex(koodit->findText(QStringLiteral("30"), Qt::MatchStartsWith));
    ui::Control& kenttä = C(f, QStringLiteral("AlvProsentitCombo"));
    kenttä.setText(QString());
    Näppäile(kenttä, prosentit);
    f.TietoKenttä(2).setText(QString());
    Näppäile(f.TietoKenttä(2), vastatilit);
    kanta.viestit();
    Klikkaa(C(f, QStringLiteral("Talleta")));
}

// Whole rates typed with the commas between them, a zero rate last, stay four rates: a zero after
// a comma is no decimal.
TEST(TiliFormKirjaus, WholeRatesEndingInAZeroRateStayEachItsOwnRate)
{
    Tilikanta kanta;
    NumeromerkitTäytä();
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='24,2939\t14,2939\t10,2939\t'"));
    AlvProsentitNäppäile(kanta, QStringLiteral("24,14,10,0"), QStringLiteral("2939,2939,2939,2939"));
    EXPECT_EQ(kanta.viestit(), QStringList{});
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_prosentit")).toString(), QStringLiteral("24,14,10,0"));
}

// "13,5" where the company has neither 13,5 % nor both 13 % and 5 % is never quietly two rates:
// the save names it and stores nothing.
TEST(TiliFormKirjaus, ARateWithADecimalCommaThatTheCompanyHasNotIsNamedAtTheSave)
{
    Tilikanta kanta;
    NumeromerkitTäytä();
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='25.5,2939\t14,2939\t10,2939\t'"));
    const QString ennen = kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_prosentit")).toString();
    AlvProsentitNäppäile(kanta, QStringLiteral("13,5"), QStringLiteral("2939,2939"));
    const QStringList viestit = kanta.viestit();
    ASSERT_EQ(viestit.size(), 1) << viestit.join(u'|').toStdString();
    EXPECT_TRUE(viestit[0].startsWith(QStringLiteral("Alv-prosentit 13,5 voivat olla yksi prosentti (13.5) tai kaksi (13 ja 5)")))
        << viestit[0].toStdString();
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_prosentit")).toString(), ennen);
}

// A stored list that reads both as one rate and as two is refused at the entry with a message
// naming it, never booked at a rate of the program's guess.
TEST(TiliFormKirjaus, AnEntryOnARateListThatReadsTwoWaysIsRefused)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='12,2939\t5,1763\t12.5,2870\t'"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_koodi=72, Alv_prosentit='12,5', "
                             "Parametrit='{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"][Yhteisöhankintojen_alv_saaminentili=\"1763\"]}' "
                             "where Tilinro='6800'"));
    kanta.viestit();
    EXPECT_TRUE(Kirjaa(kanta, {{"6800", "200"}, {"1910", "-200"}}).isEmpty());
    EXPECT_TRUE(kanta.viestit().join(u'|').contains(QStringLiteral("Tili 6800: Alv-prosentit 12,5 voivat olla yksi prosentti (12.5)")));
}

// The automatic entries' tab clicked, then the grid's first cell, and the keys typed there as a
// run of texts, the first ended by `tilinJälkeen`, the others by Enter.
void AutomaattiviennitNäppäile(TiliForm& f, const QStringList& tekstit, Qt::Key tilinJälkeen = Qt::Key_Return)
{
    QTabBar* välilehdet = f.SSTab1().tabBar();
    QTest::mouseClick(välilehdet, Qt::LeftButton, {}, välilehdet->tabRect(1).center());
    QApplication::processEvents();
    grid::DataGrid& ruudukko = f.AutomaattiviennitGrid();
    QTest::mouseClick(ruudukko.viewport(), Qt::LeftButton, {}, ruudukko.visualRect(ruudukko.viewIndex(0, 0)).center());
    QApplication::processEvents();
    for (const QString& teksti : tekstit) {
        for (const QChar merkki : teksti)
            QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), &teksti == &tekstit.front() ? tilinJälkeen : Qt::Key_Return);
        QApplication::processEvents();
    }
}

// "1910", Enter (or Tab), "-100%", Enter: the formula lands in its own column, past the name, and
// an entry on the account then makes its counter entry.
class AutomaattivientiNäppäimin : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(AutomaattivientiNäppäimin, AnAutomaticEntryTypedWithEnterOnlyMakesItsCounterEntry)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    QApplication::setActiveWindow(f.window());
    AutomaattiviennitNäppäile(f, {QStringLiteral("1910"), QStringLiteral("-100%")}, GetParam());
    EXPECT_EQ(f.AutomaattiviennitGrid().cellText(0, 1), QStringLiteral("Pankkitili"));
    Klikkaa(C(f, QStringLiteral("Talleta")));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Automaattiviennit")).toString(), QStringLiteral("1910\t-100%\r\n"))
        << kanta.viestit().join(u'|').toStdString();

    // 50,00 of office costs, paid from the bank by the automatic entry.
    EXPECT_EQ(Kirjaa(kanta, {{"6800", "50"}}), (QStringList{"6800 50.00", "1910 -50.00"}));
}

INSTANTIATE_TEST_SUITE_P(EnterJaTab, AutomaattivientiNäppäimin, ::testing::Values(Qt::Key_Return, Qt::Key_Tab));

// Shift+Tab from the formula goes back over the name to the account, where the keys replace it.
TEST(TiliFormKirjaus, ShiftTabFromTheFormulaGoesBackToTheAccount)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    QApplication::setActiveWindow(f.window());
    AutomaattiviennitNäppäile(f, {QStringLiteral("1910")}, Qt::Key_Tab);
    for (const char merkki : std::string_view("-50%"))
        QTest::keyClick(QApplication::focusWidget(), merkki);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    for (const char merkki : std::string_view("2939"))
        QTest::keyClick(QApplication::focusWidget(), merkki);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    Klikkaa(C(f, QStringLiteral("Talleta")));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Automaattiviennit")).toString(), QStringLiteral("2939\t-50%\r\n"))
        << kanta.viestit().join(u'|').toStdString();
}

// A row with an account and no formula is named at the save, which stores nothing of it.
TEST(TiliFormKirjaus, AnAutomaticEntryWithoutItsFormulaIsNamedAtTheSave)
{
    Tilikanta kanta;
    TiliForm& f = kanta.avaa(QStringLiteral("6800"));
    QApplication::setActiveWindow(f.window());
    AutomaattiviennitNäppäile(f, {QStringLiteral("1910")});
    kanta.viestit();
    Klikkaa(C(f, QStringLiteral("Talleta")));
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Automaattiviennin tilille 1910 ei ole annettu laskentakaavaa")});
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Automaattiviennit")).toString(), QString());
}

}  // namespace
}  // namespace zelvo
