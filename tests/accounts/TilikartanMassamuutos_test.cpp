// The bulk change window on the test company: the columns of the ticked fields, yes/no fields
// flipped by a click, the values of the selected accounts, a VAT code given to the selection, the
// refused filter and the delete-by-click mode.

#include "Tilikanta.h"

#include "accounts/TilikartanMassamuutos.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KehysTila.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;

constexpr int VientiselitysRivi = 10;

struct Ikkuna {
    explicit Ikkuna(Tilikanta& kanta) : kanta(kanta), f(TilikartanMassamuutosIkkuna()) { f.Aloitus(); }

    ui::Control& c(const QString& nimi, int i = ui::NoIndex) { return *f.control(nimi, i); }
    grid::DataGrid& grid() { return f.TiliselausGrid(); }
    int rivi(const QString& tilinro)
    {
        for (int r = 0; r < grid().model()->rowCount(); ++r)
            if (grid().cellText(r, 0) == tilinro)
                return r;
        return -1;
    }
    void valitse(const QStringList& tilit)
    {
        grid().clearSelection();
        for (const QString& t : tilit)
            grid().selectionModel()->select(grid().model()->index(rivi(t), 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void klikkaa(int r, int sarake)
    {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(grid().model()->index(r, sarake)).center());
    }
    void rasti(int k) { c(QStringLiteral("ValitutKentätCheck"), k).Click(); }

    Tilikanta& kanta;
    TilikartanMassamuutos& f;
};

TEST(TilikartanMassamuutos, NumberAndNameAlwaysShownAndYesNoFieldFlipsPerAccount)
{
    Tilikanta kanta;
    Ikkuna w(kanta);
    EXPECT_EQ(w.f.Caption(), QStringLiteral("Tilikartan massamuutos"));
    EXPECT_FALSE(w.c(QStringLiteral("ValitutKentätCheck"), 0).Enabled());
    EXPECT_FALSE(w.c(QStringLiteral("ValitutKentätCheck"), 1).Enabled());
    EXPECT_EQ(w.grid().columnCaption(0), QStringLiteral("Tilinro"));
    EXPECT_EQ(w.grid().columnCaption(1), QStringLiteral("Tilin_nimi"));
    EXPECT_TRUE(w.grid().isColumnHidden(2));  // Tyyppi, for the row style only
    EXPECT_EQ(w.grid().model()->rowCount(), 13);

    w.rasti(VientiselitysRivi);
    EXPECT_TRUE(w.c(QStringLiteral("UusiarvoTieto"), VientiselitysRivi).Visible());
    EXPECT_EQ(w.grid().columnCaption(2), QStringLiteral("Vientiselitys_kysytään"));
    const int r = w.rivi(QStringLiteral("6800"));
    const QString ennen = w.grid().cellText(r, 2);
    w.klikkaa(r, 2);
    EXPECT_NE(w.grid().cellText(r, 2), ennen);
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Vientiselitys_kysytään")).toBool(), ennen != QStringLiteral("Kyllä"));
    // The number column is no switch.
    w.klikkaa(r, 0);
    EXPECT_EQ(w.grid().cellText(r, 0), QStringLiteral("6800"));
}

TEST(TilikartanMassamuutos, SelectedValuesAndVatCodeGivenToTheSelection)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Alv_koodi=20 where Tilinro='3010'"));
    Ikkuna w(kanta);
    w.rasti(3);
    EXPECT_TRUE(w.c(QStringLiteral("AlvMääritysCombo")).Visible());
    w.valitse({QStringLiteral("3000"), QStringLiteral("3010"), QStringLiteral("4000")});
    EXPECT_EQ(w.c(QStringLiteral("KentänArvo"), 3).Text(), QStringLiteral("20,30"));

    // The list is the account window's: every code named as an entry treats it.
    EXPECT_EQ(w.c(QStringLiteral("AlvMääritysCombo")).List(10), QStringLiteral("33 = Verolliset palveluostot yhteisö"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='24', Alv_autom_vastatilit='1763' where Tilinro in ('6800', '1910')"));
    w.valitse({QStringLiteral("6800"), QStringLiteral("1910")});
    w.c(QStringLiteral("AlvMääritysCombo")).setListIndex(7);
    QTest::keyClick(w.c(QStringLiteral("AlvMääritysCombo")).widget(), Qt::Key_Return);
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_koodi")).toInt(), 30);
    EXPECT_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alv_koodi")).toInt(), 30);
    EXPECT_EQ(w.c(QStringLiteral("Huomautusteksti")).Caption(),
              QStringLiteral("Muutettiin 2:n tilin kentän 'Alv_koodi' uudeksi arvoksi '30'"));

    w.grid().clearSelection();
    QTest::keyClick(w.c(QStringLiteral("AlvMääritysCombo")).widget(), Qt::Key_Return);
    EXPECT_EQ(kanta.ui.beeps, 1);
}

TEST(TilikartanMassamuutos, UnmatchedFilterIsRefusedAndHeadingClicksSort)
{
    Tilikanta kanta;
    Ikkuna w(kanta);
    w.c(QStringLiteral("Rajausarvot"), 1).setText(QStringLiteral("Ei tällaista"));
    EXPECT_TRUE(w.c(QStringLiteral("SuoritaRajausarvojenKäsittely")).Enabled());
    w.c(QStringLiteral("SuoritaRajausarvojenKäsittely")).Click();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Virheellinen rajausarvo")});
    EXPECT_TRUE(w.c(QStringLiteral("SuoritaRajausarvojenKäsittely")).Enabled());
    EXPECT_EQ(w.grid().model()->rowCount(), 13);

    w.c(QStringLiteral("Rajausarvot"), 1).setText(QString());
    QTest::mouseClick(w.grid().horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(w.grid().horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(w.f.Lajittelukenttä, QStringLiteral("tilin_nimi"));
    EXPECT_EQ(w.grid().cellText(0, 0), QStringLiteral("1763"));
}

TEST(TilikartanMassamuutos, DeleteModeRefusesBalancesAndDeletesAnEmptyHeading)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=5 where Tilinro='1910'"));
    Ikkuna w(kanta);
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    PopupKomento = QStringLiteral("Poista klikkaamalla");
    w.f.PopupToimintoSuorita();
    EXPECT_TRUE(w.f.PoistotilaPäällä);
    EXPECT_EQ(w.c(QStringLiteral("PunainenHuomautus")).Caption(), QStringLiteral("Poistetaan tilit, joita klikataan hiirellä"));
    kanta.viestit();

    w.klikkaa(w.rivi(QStringLiteral("1910")), 1);
    ASSERT_EQ(kanta.viestit().size(), 1);
    EXPECT_EQ(w.rivi(QStringLiteral("1910")) >= 0, true);
    w.klikkaa(w.rivi(QStringLiteral("1000")), 1);
    EXPECT_EQ(w.rivi(QStringLiteral("1000")), -1);
    EXPECT_EQ(w.c(QStringLiteral("PunainenHuomautus2")).Caption(), QStringLiteral("Tili poistettu: 1000 VASTAAVAA"));
    EXPECT_FALSE(kanta.arvo(QStringLiteral("1000"), QStringLiteral("Tilinro")).isValid());
}

TEST(TilikartanMassamuutos, EnterInTheFirstTwoFilterBoxesFindsAnAccountAndCtrlEnterRunsTheFilter)
{
    Tilikanta kanta;
    Ikkuna w(kanta);
    ui::Control& numero = w.c(QStringLiteral("Rajausarvot"), 0);
    ui::Control& nimi = w.c(QStringLiteral("Rajausarvot"), 1);
    const struct {
        ui::Control* laatikko;
        QString teksti;
        QString tili;  // the current account afterwards
    } haut[] = {
        {&numero, QStringLiteral(" 4000 "), QStringLiteral("4000")},
        {&nimi, QStringLiteral("VEROTON"), QStringLiteral("3010")},
        {&nimi, QStringLiteral("ei tällaista"), QStringLiteral("3010")},  // a failed search leaves the row
        {&numero, QStringLiteral("1763"), QStringLiteral("1763")},
    };
    for (const auto& h : haut) {
        h.laatikko->setText(h.teksti);
        QTest::keyClick(h.laatikko->widget(), Qt::Key_Return);
        EXPECT_EQ(w.grid().cellText(w.grid().row(), 0), h.tili) << h.teksti.toStdString();
        EXPECT_EQ(h.laatikko->Text(), h.teksti);
    }
    // The search neither filtered nor ran the selection.
    EXPECT_EQ(w.grid().model()->rowCount(), 13);
    EXPECT_TRUE(kanta.viestit().isEmpty());

    // Ctrl+Enter presses "Suorita rajausarvojen käsittely": the name box still holds an unmatched
    // filter, so the press shows its refusal.
    ui::Control& suorita = w.c(QStringLiteral("SuoritaRajausarvojenKäsittely"));
    EXPECT_EQ(LaskinKohde.get(), &suorita);
    QApplication::setActiveWindow(suorita.widget()->window());
    (void)QTest::qWaitForWindowActive(suorita.widget()->window(), 1000);
    numero.SetFocus();
    QTest::keyClick(numero.widget(), Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Virheellinen rajausarvo")});
}

TEST(TilikartanMassamuutos, FilterBoxesTakeWhatTheirFieldsAllow)
{
    Tilikanta kanta;
    Ikkuna w(kanta);
    ui::Control& numero = w.c(QStringLiteral("Rajausarvot"), 0);
    numero.setText(QString());
    QTest::keyClicks(numero.widget(), "3a0x..<-9");
    EXPECT_EQ(numero.Text(), QStringLiteral("30..<-9"));
    ui::Control& nimi = w.c(QStringLiteral("Rajausarvot"), 1);
    nimi.setText(QString());
    QTest::keyClicks(nimi.widget(), QByteArray(60, 'a').constData());
    EXPECT_EQ(nimi.Text(), QString(50, u'a'));
}

// A bound of the account number (compared on its numeric sort key) that is no number is refused
// and leaves no account to change; number bounds select the accounts worked out from the chart
// 1000 1700 1763 1910 2000 2870 2939 3000 3010 4000 4010 4150 6800.
TEST(TilikartanMassamuutos, ANumberBoundThatIsNoNumberIsRefusedAndChangesNothing)
{
    Tilikanta kanta;
    Ikkuna w(kanta);
    const auto tilit = [&] {
        QStringList t;
        for (int r = 0; r < w.grid().model()->rowCount(); ++r)
            t << w.grid().cellText(r, 0);
        return t;
    };
    struct Tapaus {
        const char* rajaus;
        QStringList tilit;
        const char* viesti;
    };
    const QList<Tapaus> tapaukset{
        {"3000..3099", {"3000", "3010"}, nullptr},
        {"<2000", {"1000", "1700", "1763", "1910"}, nullptr},
        {"2000..2999, 6800", {"2000", "2870", "2939", "6800"}, nullptr},
        {"3000..3O99", {}, "Virheellinen rajausehto: 3O99"},
        {"<3O00", {}, "Virheellinen rajausehto: 3O00"},
        {"0..1 or 1=1", {}, "Virheellinen rajausehto: 1 or 1=1"},
    };
    ui::Control& numero = w.c(QStringLiteral("Rajausarvot"), 0);
    for (const Tapaus& t : tapaukset) {
        kanta.viestit();
        numero.setText(QString::fromUtf8(t.rajaus));  // pasted: the box's keys take digits only
        w.c(QStringLiteral("SuoritaRajausarvojenKäsittely")).Click();
        EXPECT_EQ(tilit(), t.tilit) << t.rajaus;
        EXPECT_EQ(kanta.viestit(), t.viesti ? QStringList{QString::fromUtf8(t.viesti)} : QStringList()) << t.rajaus;
    }

    // The refused selection leaves nothing for a VAT code to be given to.
    w.rasti(3);
    w.grid().selectAll();
    w.c(QStringLiteral("AlvMääritysCombo")).setListIndex(7);
    QTest::keyClick(w.c(QStringLiteral("AlvMääritysCombo")).widget(), Qt::Key_Return);
    EXPECT_EQ(kanta.ui.beeps, 1);
    for (const auto& [tili, koodi] : QList<QPair<QString, int>>{{"1000", 0}, {"3000", 20}, {"4000", 30}, {"6800", 0}})
        EXPECT_EQ(kanta.arvo(tili, QStringLiteral("Alv_koodi")).toInt(), koodi) << tili.toStdString();
}

}  // namespace
}  // namespace zelvo
