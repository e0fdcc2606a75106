// The voucher entry window on the test company: opening proposes the voucher, typed rows go
// through the row check from the fields, and the balanced voucher is saved from the Ok button;
// after a restore refused for a rule of the file's own, the vouchers keep every entry.

#include "Kirjauskanta.h"
#include "Vierasobjektit.h"

#include "backup/palautus.h"
#include "database/avaus.h"
#include "session/sovellustoiminto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

class Kirjausikkuna : public ::testing::Test {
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
    void rivi(const char* tilinro, const char* mk, const char* euro)
    {
        ikkuna().TietoKenttä(2).setText(QString::fromLatin1(tilinro));
        ikkuna().TietoKenttä(3).setText(QString::fromLatin1(mk));
        ikkuna().TietoKenttä(14).setText(QString::fromLatin1(euro));
        static_cast<QAbstractButton*>(ikkuna().control(QStringLiteral("Ok"))->widget())->click();
    }
    test::Kirjauskanta kanta;
};

TEST_F(Kirjausikkuna, OpeningProposesTheVoucherAndOkSavesItOnceItBalances)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    EXPECT_EQ(f.Caption(), QStringLiteral("Kirjaus päiväkirjaan"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("42"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("310311"));

    rivi("1910", "59,46", "10");
    EXPECT_EQ(f.Tila.ViimeinenRivi(), 0);
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("-10,00"));
    EXPECT_TRUE(f.TietoKenttä(2).Text().isEmpty());
    EXPECT_EQ(f.control(QStringLiteral("SummaLabel"), 0)->Caption(), QStringLiteral("59,46"));

    // Opening again while it is shown keeps the voucher.
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    EXPECT_EQ(f.Tila.ViimeinenRivi(), 0);

    rivi("3000", "-59,46", "-10");
    EXPECT_EQ(f.päiväkirjalista().rowCount(), 2);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=42")), 2);
    EXPECT_TRUE(f.Tila.rivit.isEmpty());
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("43"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("310311"));
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Tallennettiin tosite 42 tileille 1910,3000"));
    EXPECT_EQ(f.control(QStringLiteral("SummaLabel"), 2)->Caption(), QStringLiteral("0,00"));

    // The continued voucher takes the saved header and locks it.
    f.JatkotositeAloita();
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("42"));
    EXPECT_FALSE(f.TietoKenttä(0).Enabled());
    EXPECT_TRUE(f.control(QStringLiteral("JatkotositeEnabled"))->Visible());
}

TEST_F(Kirjausikkuna, DateOutsideTheYearTurnsTheFieldRed)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    f.TietoKenttä(1).setText(QStringLiteral("311210"));
    EXPECT_FALSE(f.KirjausPvmTarkasta());
    EXPECT_EQ(f.TietoKenttä(1).BackColor(), 0x0000FFu);
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Päivämäärä ei ole tilikauden rajoissa"));
    f.TietoKenttä(1).setText(QStringLiteral("010111"));
    EXPECT_TRUE(f.KirjausPvmTarkasta());
    EXPECT_EQ(f.TietoKenttä(1).BackColor(), ui::QBColor(15));
}

// March's VAT is settled once the settlement has stamped its entries: a date typed in March is
// taken with a word that the return stands; April's is taken without one.
TEST_F(Kirjausikkuna, ADateInAMonthWhoseVatIsSettledIsTakenWithAWarning)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    rivi("1910", "59,46", "10");
    rivi("3000", "-59,46", "-10");
    kanta.sql(QStringLiteral("Update Vienti set Alv_käsitelty=1 where Tositenumero=42"));
    const auto päivä = [&](const char* pvm) {
        f.TietoKenttä(1).SetFocus();
        f.TietoKenttä(1).setText(QString::fromLatin1(pvm));
        f.TietoKenttä(2).SetFocus();
        return f.control(QStringLiteral("Huomautusteksti"))->Caption();
    };
    EXPECT_EQ(päivä("150311"), QStringLiteral("Kuukauden 3/2011 alv on jo tilitetty (alv-automaattikirjaus on tehty): tämän "
                                             "kuukauden kirjaukset eivät enää muuta tilitettyä alv-laskelmaa"));
    EXPECT_EQ(f.TietoKenttä(1).BackColor(), ui::QBColor(15));
    // The next voucher of the month keeps the notice of its save in view.
    rivi("1910", "59,46", "10");
    rivi("3000", "-59,46", "-10");
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Tallennettiin tosite 43 tileille 1910,3000"));
    f.control(QStringLiteral("Huomautusteksti"))->setCaption(QString());
    EXPECT_EQ(päivä("010411"), QString());
}

TEST_F(Kirjausikkuna, AVoucherWithoutANumberAboveZeroTakesNoRowAndSavesNothing)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    kanta.viestit();
    for (const char* numero : {"", "0", "-3"}) {
        f.TietoKenttä(0).setText(QString::fromLatin1(numero));
        rivi("1910", "59,46", "10");
        EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tositenumero puuttuu: anna tositteelle numero, joka on suurempi kuin 0")})
            << numero;
        EXPECT_TRUE(f.Tila.rivit.isEmpty());
    }
    // A voucher of rows taken while the number was good is not saved once the number is gone.
    f.TietoKenttä(0).setText(QStringLiteral("42"));
    rivi("1910", "59,46", "10");
    f.TietoKenttä(0).setText(QString());
    f.TallennaTosite();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tositenumero puuttuu: anna tositteelle numero, joka on suurempi kuin 0")});
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti")), 0);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select Viimeinen_tositenro from Parametrit")), 41.0);
}

TEST_F(Kirjausikkuna, AfterAFailedSaveOkOnTheEmptyRowSavesTheVoucherAgain)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    sqlite3* db = Tietokanta->handle();
    ASSERT_EQ(sqlite3_exec(db,
                           "create temp trigger vika before insert on Vienti begin select raise(abort, 'levy täynnä'); end;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    rivi("1910", "59,46", "10");
    rivi("3000", "-59,46", "-10");
    EXPECT_EQ(f.Tila.rivit.size(), 2);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti")), 0);
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(),
              QStringLiteral("Tositetta ei tallennettu ==> tallenna uudelleen painamalla Ok tyhjällä rivillä"));
    ASSERT_EQ(sqlite3_exec(db, "drop trigger temp.vika", nullptr, nullptr, nullptr), SQLITE_OK);

    kanta.viestit();
    rivi("", "0,00", "0,00");
    EXPECT_TRUE(kanta.viestit().isEmpty());
    EXPECT_TRUE(f.Tila.rivit.isEmpty());
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, Vienti_euro from Vienti where Tositenumero=42 order by Yksilöinti")),
              (QList<QVariantList>{{"1910", 10.0}, {"3000", -10.0}}));
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Tallennettiin tosite 42 tileille 1910,3000"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("43"));
}

// A backup whose entry table carries a rule of its own (a unique account number that replaces the
// earlier entry) is restored through the restore, and two vouchers on one account are then typed
// into the window: both entries stay in the books.
class VierasRakenne : public Kirjausikkuna {
protected:
    // Types the row into the window's fields and clicks Ok.
    void kirjoitaRivi(const char* tilinro, const char* euro)
    {
        for (const auto& [kenttä, teksti] : {std::pair{2, tilinro}, std::pair{14, euro}}) {
            QWidget* w = ikkuna().TietoKenttä(kenttä).widget();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, QString::fromLatin1(teksti));
        }
        QTest::mouseClick(ikkuna().control(QStringLiteral("Ok"))->widget(), Qt::LeftButton);
    }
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
    kirjoitaRivi("1910", "100");
    kirjoitaRivi("3000", "-100");
    kirjoitaRivi("1910", "25,50");
    kirjoitaRivi("3000", "-25,50");
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, Vienti_euro from Vienti where Tilinro='1910' and Tositenumero>41 "
                                         "order by Tositenumero")),
              (QList<QVariantList>{{42, 100.0}, {43, 25.5}}));
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("select total(Vienti_euro) from Vienti where Tilinro='1910'")).toDouble(),
                     ennen + 125.5);
}

}  // namespace
}  // namespace zelvo
