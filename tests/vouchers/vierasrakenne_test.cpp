// A backup whose entry table carries a rule of its own (a unique account number that replaces the
// earlier entry) is restored through the restore, and two vouchers on one account are then saved
// through the voucher window: both entries stay in the books.

#include "Kirjauskanta.h"
#include "Vierasobjektit.h"

#include "backup/palautus.h"
#include "database/avaus.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/FormRegistry.h"
#include "session/sovellustoiminto.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvo {
namespace {

class VierasRakenne : public ::testing::Test {
protected:
    void SetUp() override
    {
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#"));
    }
    void TearDown() override { ui::forms().reset(); }
    KirjausForm& ikkuna() { return ui::forms().instance<KirjausForm>(); }
    // Types the row into the window's fields and clicks Ok.
    void rivi(const char* tilinro, const char* euro)
    {
        for (const auto& [kenttä, teksti] : {std::pair{2, tilinro}, std::pair{14, euro}}) {
            QWidget* w = ikkuna().TietoKenttä(kenttä).widget();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, QString::fromLatin1(teksti));
        }
        QTest::mouseClick(ikkuna().control(QStringLiteral("Ok"))->widget(), Qt::LeftButton);
    }
    test::Kirjauskanta kanta;
};

TEST_F(VierasRakenne, ABackupWhoseEntryTableReplacesEntriesIsRefusedAndBothVouchersKeepTheirEntries)
{
    QTemporaryDir varmistus;
    const QString tiedosto = varmistus.filePath(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(QFile::copy(kanta.yritys.polku(), tiedosto));
    test::TauluunSääntöLisää(tiedosto, QStringLiteral("Vienti"), QStringLiteral("UNIQUE(Tilinro) ON CONFLICT REPLACE"));

    const PalautusTulos tulos = TiedostoPalauta(tiedosto);
    EXPECT_FALSE(tulos.onnistui());
    EXPECT_TRUE(tulos.syy.contains(QStringLiteral("taulu Vienti: ylimääräinen määritys UNIQUE(Tilinro) ON CONFLICT REPLACE")))
        << tulos.syy.toStdString();
    // The program opens the company file again, as after a restart.
    kanta.yritys.ohjelmaltaSulje();
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    TietokantaAuki = -1;

    const double ennen = kanta.arvo(QStringLiteral("select total(Vienti_euro) from Vienti where Tilinro='1910'")).toDouble();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    rivi("1910", "100");
    rivi("3000", "-100");
    rivi("1910", "25,50");
    rivi("3000", "-25,50");
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, Vienti_euro from Vienti where Tilinro='1910' and Tositenumero>41 "
                                         "order by Tositenumero")),
              (QList<QVariantList>{{42, 100.0}, {43, 25.5}}));
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("select total(Vienti_euro) from Vienti where Tilinro='1910'")).toDouble(),
                     ennen + 125.5);
}

}  // namespace
}  // namespace zelvo
