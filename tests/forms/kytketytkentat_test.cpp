// Linked fields between windows.

#include "Kehys.h"

#include "core/odota.h"
#include "forms/kytketytkentat.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>

using namespace zelvo;

namespace {

class Kytkennät : public test::Kehys {
protected:
    test::KehysForm& toinen()
    {
        auto& lomake = ui::forms().create<test::KehysForm>(QStringLiteral("ToinenForm"));
        lomake.Load();
        return lomake;
    }
    int käytössä() const
    {
        int n = 0;
        for (const KytkettyKenttä& k : KytketytKentät)
            n += !k.osio.isEmpty() && k.kontrolli ? 1 : 0;
        return n;
    }
};

TEST_F(Kytkennät, RegistrationTakesTheTwinsTextOrEmptiesTheControl)
{
    test::KehysForm& b = toinen();
    c("Teksti").setText("vanha");
    KytketytKentätRekisteröi(&form(), 0, "Tilit", "Tilinro", &c("Teksti"));
    EXPECT_EQ(c("Teksti").Text(), "");
    c("Teksti").setText("1910");
    b.control("Teksti")->setText("x");
    KytketytKentätRekisteröi(&b, 0, "TILIT", "tilinro", b.control("Teksti"));
    EXPECT_EQ(b.control("Teksti")->Text(), "1910");
    KytketytKentätRekisteröi(&b, 0, "Tilit", "Tilinro", b.control("Teksti"));
    EXPECT_EQ(käytössä(), 2) << "the same control under the same pair is registered once";
    KytketytKentätRekisteröi(&b, 0, "Tositelaji", "Koodi", b.control("Teksti"));
    EXPECT_EQ(käytössä(), 3);

    QString teksti;
    KytkettyKenttäTeksti(&b, "tilit", "TILINRO", teksti);
    EXPECT_EQ(teksti, "1910");

    QString lista;
    KytketytKentätRekisteröi(nullptr, 2, {}, {}, nullptr, &lista);
    EXPECT_EQ(lista, " 0 TILIT , TILINRO , KehysForm\r\n 1 TILIT , TILINRO , ToinenForm\r\n"
                     " 2 TOSITELAJI , KOODI , ToinenForm\r\n");
}

TEST_F(Kytkennät, FullTableRefusesAndRemovalFreesEntries)
{
    test::KehysForm& b = toinen();
    for (int i = 0; i < KytkettyjäEnintään; ++i)
        KytketytKentätRekisteröi(&form(), 0, "Osio", QString::number(i), &c("Teksti"));
    b.control("Teksti")->setText("oma");
    KytketytKentätRekisteröi(&b, 0, "Osio", "x", b.control("Teksti"));
    EXPECT_EQ(käytössä(), 51);
    EXPECT_EQ(b.control("Teksti")->Text(), "oma");

    KytketytKentätRekisteröi(&form(), 1, "jokin", {}, &c("Teksti"));
    EXPECT_EQ(käytössä(), 50) << "a section frees only the control's first entry";
    KytketytKentätRekisteröi(&b, 0, "Osio", "x", b.control("Teksti"));
    KytketytKentätRekisteröi(&form(), 1, {}, {}, nullptr);
    EXPECT_EQ(käytössä(), 1) << "an empty section frees the form's entries, not the other form's";
}

TEST_F(Kytkennät, CopyFollowsTheSettingAndTheConfirmation)
{
    test::KehysForm& b = toinen();
    KytketytKentätRekisteröi(&form(), 0, "Tilit", "Tilinro", &c("Teksti"));
    KytketytKentätRekisteröi(&b, 0, "Tilit", "Tilinro", b.control("Teksti"));
    int muutoksia = 0;
    QObject::connect(qobject_cast<QLineEdit*>(b.control("Teksti")->widget()), &QLineEdit::textChanged,
                     [&] { ++muutoksia; });

    QString arvo = "  1910 ";
    KytketytKentätPäivitä(&form(), "tilit", "tilinro", arvo);
    EXPECT_EQ(arvo, "1910");
    EXPECT_EQ(c("Teksti").Text(), "1910");
    EXPECT_EQ(b.control("Teksti")->Text(), "1910");
    EXPECT_EQ(muutoksia, 1);
    KytketytKentätPäivitä(&form(), "Tilit", "Tilinro", arvo);
    EXPECT_EQ(muutoksia, 1) << "an equal text is not written again";

    yritysAvaa();
    parametriAseta("ParPäivRuudutAutom", false);
    ui.pointer = zelvo::ui::MousePointer::Normal;
    arvo = "2000";
    KytketytKentätPäivitä(&form(), "Tilit", "Tilinro", arvo);
    EXPECT_EQ(c("Teksti").Text(), "1910") << "without automatic copying nothing is written";
    EXPECT_EQ(ui.pointer, zelvo::ui::MousePointer::Normal);
    KytketytKentätPäivitä(&form(), "Tilit", "Tilinro", arvo, QStringLiteral("{Paluu=[Ok=\"-1\"]}"));
    EXPECT_EQ(b.control("Teksti")->Text(), "2000");

    arvo = "3000";
    KytketytKentätPäivitä(&form(), "", "Tilinro", arvo);
    EXPECT_EQ(c("Teksti").Text(), "2000");
}

TEST_F(Kytkennät, EntriesOfAnUnloadedWindowAreNeverWritten)
{
    test::KehysForm& b = toinen();
    KytketytKentätRekisteröi(&b, 0, "Tilit", "Tilinro", b.control("Teksti"));
    b.Unload();
    QCoreApplication::processEvents();
    QString arvo = "1910";
    KytketytKentätPäivitä(&form(), "Tilit", "Tilinro", arvo);
    EXPECT_EQ(käytössä(), 0);
}

}  // namespace
