#include "forms/ikkunaavaajat.h"

#include "ScriptedUiServices.h"


#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(IkkunaAvaajat, RegisteredOpenerGetsItsArgumentsByNameInAnyCase)
{
    test::ScriptedUiServices ui;
    QStringList saatu;
    IkkunanAvaajaRekisteröi(QStringLiteral("Testi.Aloitus"), [&](const QStringList& a) { saatu = a; });
    EXPECT_TRUE(IkkunanAvaajaOnko(QStringLiteral("TESTI.aloitus")));
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("testi.ALOITUS"), {QStringLiteral("1910")}));
    EXPECT_EQ(saatu, QStringList{QStringLiteral("1910")});
    EXPECT_TRUE(ui.shown.empty());
}

TEST(IkkunaAvaajat, MissingOpenerShowsTheNoticeAndFails)
{
    test::ScriptedUiServices ui;
    EXPECT_FALSE(IkkunanAvaajaOnko(QStringLiteral("EiOle.Aloitus")));
    EXPECT_FALSE(IkkunaAvaa(QStringLiteral("EiOle.Aloitus")));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, ToimintoEiKäytettävissäTeksti);
}

}  // namespace
}  // namespace zelvo
