// The tree browse: groups in row order named from the group table, choosing rows into the linked
// fields or the calling control, staying on the screen, and the smallest size.

#include "selaus_kehys.h"

#include "browse/PuuForm.h"
#include "core/parametriteksti.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace zelvo::test {
namespace {

class PuuFormTesti : public SelausKehys {
protected:
    void SetUp() override
    {
        SelausKehys::SetUp();
        ASSERT_TRUE(Tietokanta->execute("INSERT INTO Tositelaji (Tositelaji, Tositelajin_nimi) VALUES ('O', 'Ostot')"));
        // Group M comes again after O: its rows go under its one node.
        for (const char* rivi : {"('M', 1, 'eka')", "('M', 2, 'toka')", "('O', 3, 'kolmas')", "('X', 4, 'neljäs')",
                                 "('M', 5, 'viides')"})
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Vienti (Tositelaji, Tositenumero, Vientiselitys) VALUES ")
                                            + QString::fromUtf8(rivi)));
        // An entry without a voucher kind: a group of its own with the empty code.
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Vienti (Tositenumero, Vientiselitys) VALUES (6, 'ilman lajia')")));
        // Every chosen row reaches the linked fields at once.
        jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
        ASSERT_TRUE(parametrit->moveFirst() && parametrit->edit());
        parametrit->setValue(QStringLiteral("ParPäivRuudutAutom"), true);
        ASSERT_TRUE(parametrit->update());
    }

    PuuForm& avaa(const QString& määriteltyTaulu)
    {
        QString teksti;
        const QList<std::pair<QString, QString>> arvot{
            {"Nimitys", "Tositteet"},
            {"SqlKysely", "SELECT Tositelaji, Tositenumero, Vientiselitys FROM Vienti ORDER BY Tositenumero"},
            {"RyhmätaulunNimi", QString::number(TositelajiNro)},
            {"RyhmätaulunNimityskenttä", "Tositelajin_nimi"},
            {"MääriteltyTaulu", määriteltyTaulu},
            {"MääriteltyKenttä", "Tilinro"}};
        for (const auto& [avain, arvo] : arvot) {
            QString a = arvo;
            ParametriKäsittele("Puuselaus", avain, a, teksti, "{Aseta}");
        }
        PuuselausParametrit = teksti;
        PuuForm& puu = ui::forms().instance<PuuForm>();
        puu.Load();
        puu.Show();
        return puu;
    }

    static void klikkaa(PuuForm& puu, QTreeWidgetItem* solmu)
    {
        puu.puu()->setCurrentItem(solmu);
        puu.solmuValittu();
    }
};

TEST_F(PuuFormTesti, GroupsInRowOrderAndClicksOnRootGroupAndRow)
{
    ui::Control& kenttä = kutsujanTeksti();
    PuuForm& puu = avaa("Tilit");
    EXPECT_EQ(puu.Caption(), QStringLiteral("Selaus (puumainen)"));
    EXPECT_EQ(puu.Tag, QStringLiteral("Tositteet"));
    ASSERT_EQ(puu.puu()->topLevelItemCount(), 1);
    QTreeWidgetItem* juuri = puu.puu()->topLevelItem(0);
    EXPECT_EQ(juuri->text(0), QStringLiteral("Tositteet"));
    EXPECT_TRUE(juuri->isExpanded());
    ASSERT_EQ(juuri->childCount(), 4);
    EXPECT_EQ(juuri->child(0)->text(0), QStringLiteral("M Muistiotositteet"));
    EXPECT_EQ(juuri->child(1)->text(0), QStringLiteral("O Ostot"));
    EXPECT_EQ(juuri->child(2)->text(0), QStringLiteral("Ryhmä X"));
    EXPECT_EQ(juuri->child(3)->text(0), QStringLiteral("Ryhmä "));
    ASSERT_EQ(juuri->child(3)->childCount(), 1);
    EXPECT_EQ(juuri->child(3)->child(0)->text(0), QStringLiteral("6 ilman lajia "));
    EXPECT_FALSE(juuri->child(0)->isExpanded());
    ASSERT_EQ(juuri->child(0)->childCount(), 3);
    EXPECT_EQ(juuri->child(0)->child(2)->text(0), QStringLiteral("5 viides "));

    // Ok before any row only hides.
    puu.control("Ok")->Click();
    EXPECT_FALSE(puu.Visible());
    puu.Show();

    klikkaa(puu, juuri);
    klikkaa(puu, juuri->child(1));
    EXPECT_TRUE(puu.ValittuArvo().isEmpty());
    EXPECT_TRUE(kenttä.Text().isEmpty());
    klikkaa(puu, juuri->child(1)->child(0));
    EXPECT_EQ(puu.ValittuArvo(), QStringLiteral("3"));
    EXPECT_EQ(kenttä.Text(), QStringLiteral("3"));
    EXPECT_TRUE(puu.Visible()) << "stays open";
}

TEST_F(PuuFormTesti, WithoutLinkedFieldsTheCallingControlGetsTheKey)
{
    ui::Control& kenttä = kutsujanTeksti();
    ui.activateWindowOf(*kenttä.widget());
    ASSERT_EQ(ui::forms().active(), &kutsuja());
    PuuForm& puu = avaa(QString());
    klikkaa(puu, puu.puu()->topLevelItem(0)->child(2)->child(0));
    EXPECT_EQ(kenttä.Text(), QStringLiteral("4"));
}

TEST_F(PuuFormTesti, StaysOnTheScreenOnlyWhenAskedAndKeepsItsSmallestSize)
{
    PuuForm& puu = avaa("Tilit");
    puu.onDeactivate();
    EXPECT_FALSE(puu.Visible());

    puu.Show();
    PopupKomento = PysyyRuudussaKomento;
    puu.PopupToimintoSuorita();
    EXPECT_EQ(ParametritMemoArvo("Parametrimemo", "PuuForm", "PysyyRuudussa"), QStringLiteral("-1"));
    puu.onDeactivate();
    EXPECT_TRUE(puu.Visible());
    puu.PopupToimintoSuorita();
    EXPECT_EQ(ParametritMemoArvo("Parametrimemo", "PuuForm", "PysyyRuudussa"), QStringLiteral("0"));
    PopupKomento.clear();

    puu.setWidth(2000);
    puu.setHeight(1500);
    QCoreApplication::processEvents();
    puu.onResize();
    EXPECT_GE(puu.Width(), 3000);
    EXPECT_GE(puu.Height(), 3000);
}

}  // namespace
}  // namespace zelvo::test
