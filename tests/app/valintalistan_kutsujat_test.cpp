// Callers of the real choice list that keep their own copy of its lines: the list shows the lines
// sorted, and every line chosen with the arrow keys gives the caller the line the user saw.

#include "aloitus_kehys.h"

#include "app/paavalikot_toiminnot.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/valintalista.h"
#include "platform/ui/FormRegistry.h"
#include "session/yritysvalinta.h"

namespace zelvo::test {

namespace {

class Valintalistan_kutsujat : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        ValintalistaAsenna();
    }
};

// The companies' folders are listed with their names; whichever line the user takes, that
// company's folder is the one opened.
TEST_F(Valintalistan_kutsujat, EveryLineOfTheCompanyChoiceOpensItsOwnFolder)
{
    yritysLuo(QStringLiteral("Kp002/Zelvo.mdb"), QStringLiteral("Öljy Oy"));
    yritysLuo(QStringLiteral("kp010/Zelvo.mdb"), QStringLiteral("Alfa Oy"));
    yritysLuo(QStringLiteral("KP001/Zelvo.mdb"), QStringLiteral("Beta Oy"));
    for (int rivi = 0; rivi < 3; ++rivi) {
        QStringList näytetyt;
        QString valittu;
        valintalistastaValitse([rivi](const QStringList&) { return rivi; }, näytetyt, valittu);
        QString maski = QStringLiteral("Kp???");
        QString hakemisto;
        ASSERT_EQ(YritysValitse(maski, hakemisto), 1) << rivi;
        ASSERT_EQ(näytetyt.size(), 3);
        EXPECT_EQ(valittu.section(u' ', 0, 0), hakemisto) << rivi << ": " << valittu.toStdString();
    }
}

// The own lists' "Lisää..." lists the list definitions of the folder; whichever line the user
// takes, that definition is printed.
TEST_F(Valintalistan_kutsujat, EveryLineOfTheOwnListChoicePrintsItsOwnDefinition)
{
    for (const char* nimi : {"Kulut.LST", "alv.LST", "Budjetti.LST"})
        tiedostoKirjoita(QString::fromLatin1(nimi), QByteArray("[Lista]\r\n"));
    QStringList tulostetut;
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"),
                            [&tulostetut](const QStringList& argumentit) { tulostetut << argumentit.value(0); });
    for (int rivi = 0; rivi < 3; ++rivi) {
        QStringList näytetyt;
        QString valittu;
        valintalistastaValitse([rivi](const QStringList&) { return rivi; }, näytetyt, valittu);
        tulostetut.clear();
        OmaListaTulosta(QStringLiteral("Lisää..."));
        ASSERT_EQ(näytetyt.size(), 3);
        EXPECT_EQ(tulostetut, QStringList{valittu}) << rivi << ": " << näytetyt.join(u' ').toStdString();
    }
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), {});
}

}  // namespace

}  // namespace zelvo::test
