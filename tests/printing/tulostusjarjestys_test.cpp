// The order list of the print-selection dialog: from a definition's choices or from the rows.

#include "ScriptedUiServices.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusjarjestys.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

struct Tapaus {
    const char* nykyinen;
    const char* valinnat;
    QStringList odotettu;
    int valittu;
};

class OrderListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        d = &ui::forms().instance<TulRajausform>();
        d->Load();
        const QStringList kysymykset{QStringLiteral("Tilinro"), QStringLiteral("Nimi"), QStringLiteral("Pvm")};
        for (int k = 0; k < kysymykset.size(); ++k) {
            ui::Control* label = d->LoadElement(QStringLiteral("Kysymysteksti"), k);
            label->setCaption(kysymykset[k]);
            label->Tag = k == 1 ? QStringLiteral("Tilit.Tilin_nimi") : QString();
        }
    }
    void TearDown() override
    {
        d->Unload();
        ui::forms().release(*d);
    }
    QStringList lista() const
    {
        const ui::Control& järjestys = *d->control(QStringLiteral("Tulostusjärjestys"));
        QStringList rivit;
        for (int i = 0; i < järjestys.ListCount(); ++i)
            rivit.append(järjestys.List(i));
        return rivit;
    }

    test::ScriptedUiServices ui;
    TulRajausform* d = nullptr;
};

TEST_F(OrderListTest, ChoicesOrQuestionRowsFillTheList)
{
    const Tapaus tapaukset[] = {
        // "+" joins the fields of one choice; the current order in other letter case selects it.
        {"pvm,tilinro", "Tilinro, \"Pvm+Tilinro\"", {"Oletus", "Tilinro", "Pvm,Tilinro"}, 2},
        {"", ", ,  ,", {"Oletus"}, 0},
        {"Muu", "Tilinro", {"Oletus", "Tilinro"}, 0},
        // Without choices the rows' tags, or their captions.
        {"TILIT.TILIN_NIMI", "", {"Oletus", "Tilinro", "Tilit.Tilin_nimi", "Pvm"}, 2},
        // Several items equal to the current order: the last one stays selected.
        {"a", "a,A", {"Oletus", "a", "A"}, 2},
    };
    for (const Tapaus& t : tapaukset) {
        TulostusjärjestysComboon(*d, QString::fromUtf8(t.nykyinen), 3, QString::fromUtf8(t.valinnat));
        EXPECT_EQ(lista(), t.odotettu) << t.valinnat;
        EXPECT_EQ(d->control(QStringLiteral("Tulostusjärjestys"))->ListIndex(), t.valittu) << t.valinnat;
    }
}

}  // namespace
}  // namespace zelvo
