// The colour choice: the palette in its boxes, a click's colour value, Peruuta and the frame close.

#include "Kehys.h"

#include "forms/varivalinta.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QTest>
#include <QTemporaryDir>

using namespace zelvo;

namespace {

class Värivalinta : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());  // the window position file stays in the test's folder
        VärivalintaFormAsenna();
        ValittuVäri = 0;
    }
    void TearDown() override
    {
        Kehys::TearDown();
        QDir::setCurrent(previous);
    }
    static ui::Form& valinta() { return *ui::forms().instance(VärivalintaFormNimi); }
    void valitse(std::function<void()> toimi)
    {
        ui.modalActions.push_back([toimi](QWidget&) { toimi(); });
        valinta().Show(true);
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(Värivalinta, BoxesSideBySideInPaletteOrder)
{
    valinta().Load();
    ASSERT_EQ(valinta().UBound("Värilaatikko"), 15);
    for (int i = 1; i < 16; ++i) {
        const ui::Control* laatikko = valinta().control("Värilaatikko", i);
        EXPECT_TRUE(laatikko->Visible());
        EXPECT_EQ(laatikko->Left(), valinta().control("Värilaatikko", i - 1)->Left() + laatikko->Width());
    }
    EXPECT_EQ(valinta().control("Värilaatikko", 12)->BackColor(), 0x0000FFu);
}

TEST_F(Värivalinta, ChoiceCancelAndFrameClose)
{
    const struct {
        int laatikko;
        int32_t väri;
    } tapaukset[] = {{0, 0}, {1, 0x800000}, {6, 0x008080}, {12, 0x0000FF}, {15, 0xFFFFFF}};
    for (const auto& t : tapaukset) {
        valitse([&] { QTest::mouseClick(valinta().control("Värilaatikko", t.laatikko)->widget(), Qt::LeftButton); });
        EXPECT_EQ(ValittuVäri, t.väri) << t.laatikko;
        EXPECT_FALSE(valinta().Visible());
    }
    valitse([] { valinta().control("Peruutus")->Click(); });
    EXPECT_EQ(ValittuVäri, -1);

    ValittuVäri = 0x0000FF;
    valitse([] {});  // closed from its frame
    EXPECT_EQ(ValittuVäri, -1);
}

}  // namespace
