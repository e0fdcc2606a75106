// A field added with the window's defaults for new fields: the format it takes prints as the
// format it was copied from, and its place and size follow the defaults.

#include "Suunnittelija.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "database/kaava.h"
#include "forms/popupvalikko.h"

namespace zelvo::test {
namespace {

// A data field of an amount at 20 mm from the left (1134 units), with a format of two decimals.
const char* const Summa = "LOMAKETYYPPI=Kirjanpito\r\n"
                          "1,10,20,5,40,Vienti.Vienti_euro,Muoto=\"0.00\"\r\n";

class DesignerNewFieldTest : public Suunnittelija {
protected:
    void SetUp() override
    {
        Suunnittelija::SetUp();
        OptioKaavatKäyttöön();  // option values are read as formulas, as in the program
        kirjoita(QStringLiteral("SUMMA.LOM"), QString::fromUtf8(Summa));
        avaa(QStringLiteral("SUMMA.LOM"));
        ASSERT_TRUE(lomake->isLoaded());
    }
    void TearDown() override
    {
        OptioKaavaLaske = nullptr;  // the other designer tests read options as written
        Suunnittelija::TearDown();
    }
    void komento(const QString& teksti)
    {
        PopupKomento = teksti;
        lomake->PopupToimintoSuorita();
    }
    // A field at the popup point with the defaults taken from field 0.
    void lisääPisteeseen(double x, double y)
    {
        valitse(0);
        komento(QStringLiteral("Käs.kentän arvot uuden oletusarvoksi"));
        lomake->PopUpValinnatAseta(x, y);
        komento(QStringLiteral("Lisää tietokenttä"));
    }
};

TEST_F(DesignerNewFieldTest, CopiedFormatPrintsAsTheFieldItWasCopiedFrom)
{
    lisääPisteeseen(4000, 3000);
    ASSERT_EQ(LomakeKenttäLkm(), 1);
    EXPECT_EQ(OptioArvo(QStringLiteral("Muoto"), LomakeKentät[1].optiot), QStringLiteral("0.00"))
        << LomakeKentät[1].optiot.toStdString();
    valitse(1);
    EXPECT_EQ(c(QStringLiteral("Tulostusmuoto")).Text(), QStringLiteral("0.00"));
}

TEST_F(DesignerNewFieldTest, DefaultsAlignTheLeftWithinFiveMillimetresAndSizeTheField)
{
    // The default left is 20 mm = 1134 units; 5 mm is 283.5 units.
    struct Tapaus {
        double x;
        int16_t vasenMm;  // 1134 units are 20 mm; 1434 units floor(25.29 + 0.5) = 25 mm
    };
    const Tapaus tapaukset[] = {{1334, 20}, {1434, 25}, {934, 20}};
    for (const Tapaus& t : tapaukset) {
        lisääPisteeseen(t.x, 3000);
        const int uusi = LomakeKenttäLkm();
        SCOPED_TRACE(t.x);
        EXPECT_EQ(LomakeKentät[uusi].xkoord, t.vasenMm);
        // 5 mm by 40 mm: 283.5 by 2268 units.
        EXPECT_DOUBLE_EQ(kohde(uusi).paikka.height(), 283.5);
        EXPECT_DOUBLE_EQ(kohde(uusi).paikka.width(), 2268);
        EXPECT_EQ(LomakeKentät[uusi].teksti, QStringLiteral("Vienti.Vienti_euro"));
    }
}

}  // namespace
}  // namespace zelvo::test
