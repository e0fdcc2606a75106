// A click in one analysis browse narrows the linked ones, found by their names also when the
// company name stands in front of their captions.

#include "sovellustoiminto_kanta.h"

#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "session/sovellustoiminto.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

// An analysis window as the dispatcher sees it: a caption and the grid "vsFlexGrid1".
class Analyysi : public ui::Form {
public:
    Analyysi() : Form(QStringLiteral("Analyysi")) {}
    grid::FlexGrid& ruudukko() { return *control(QStringLiteral("vsFlexGrid1"))->widgetAs<grid::FlexGrid>(); }

protected:
    void build() override { addWidgetControl(new grid::FlexGrid, QStringLiteral("vsFlexGrid1")); }
};

TEST(LinkitetytSelaukset, TheCompanyNameInTheCaptionsDoesNotHideTheLinkedBrowse)
{
    Yrityskanta kanta;
    kanta.parametri(QStringLiteral("Yrityksen_nimi"), QStringLiteral("'Testi Oy'"));
    kanta.tallennaAvaaja(QStringLiteral("AnalyysiselausAutomaatti"));
    // The captions as the load hook leaves them with ForminOtsikkoonYrityksenNimi on.
    Analyysi& pääkirja = ui::forms().create<Analyysi>();
    pääkirja.Load();
    pääkirja.setCaption(QStringLiteral("Testi Oy: Pääkirjan_analyysiselaus"));
    grid::FlexGrid& t = pääkirja.ruudukko();
    t.setRows(2);
    t.setCols(3);
    t.setTextMatrix(0, 1, QStringLiteral("Tositelaji"));
    t.setTextMatrix(0, 2, QStringLiteral("Tositenumero"));
    t.setTextMatrix(1, 1, QStringLiteral("M"));
    t.setTextMatrix(1, 2, QStringLiteral("5"));
    t.setCurrentCell(1, 1);
    Analyysi& päiväkirja = ui::forms().create<Analyysi>();
    päiväkirja.Load();
    päiväkirja.setCaption(QStringLiteral("Testi Oy: Päiväkirjan_analyysiselaus"));
    päiväkirja.Show();

    QString klikkaus = Toimintopyyntö(QStringLiteral("Analyysiselaus"));
    ToimintopyyntöAseta(klikkaus, QStringLiteral("Toiminto"), QStringLiteral("Alatoiminto"), QStringLiteral("Click"));
    ToimintopyyntöAseta(klikkaus, QStringLiteral("Toiminto"), QStringLiteral("Nimitys"), QStringLiteral("Pääkirjan_analyysiselaus"));
    SovellusToiminto(klikkaus);
    ASSERT_EQ(kanta.avatut.size(), 1);
    const QString pyyntö = kanta.avatut[0].argumentit.value(0);
    EXPECT_EQ(ToimintopyyntöArvo(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Nimitys")),
              QStringLiteral("Päiväkirjan_analyysiselaus"));
    EXPECT_EQ(ToimintopyyntöArvo(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Rajausarvot")),
              QStringLiteral("Tositelaji\tM\r\nTositenumero\t5\r\n"));
    ui::forms().reset();
}

}  // namespace
}  // namespace zelvo
