// What the entry window keeps from going into the books wrong: a voucher number another voucher
// has (the proposal is always free, and a number or date changed after the first row holds for
// every row), amounts misread, and a balance-ledger line without its party.

#include "Kirjauskanta.h"

#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "core/ikkunapaikat.h"
#include "platform/ui/FormRegistry.h"
#include "session/sovellustoiminto.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

class Kirjaussuojat : public ::testing::Test {
protected:
    void SetUp() override
    {
        IkkunapaikatSulje();
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=0, Mk_käytössä=0, Euro_käytössä=-1, "
                                 "Viimeinen_tositenro=2, Viimeinen_kirjauspvm=#3/31/2011#"));
        for (int n : {1, 2, 3})
            kanta.yritys.lisääTosite(QString(), n, QDate(2011, 3, n), QStringLiteral("t"),
                                     {{QStringLiteral("1910"), 10}, {QStringLiteral("3000"), -10}});
    }
    void TearDown() override { ui::forms().reset(); }
    KirjausForm& avaa()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
        return ui::forms().instance<KirjausForm>();
    }
    void rivi(KirjausForm& f, const QString& tilinro, const QString& euro)
    {
        f.TietoKenttä(2).setText(tilinro);
        f.TietoKenttä(14).setText(euro);
        static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    }
    int viennit(int numero)
    {
        return kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=%1").arg(numero)).toInt();
    }
    test::Kirjauskanta kanta;
};

TEST_F(Kirjaussuojat, ANumberInUseIsRefusedAndTheProposalIsFree)
{
    KirjausForm& f = avaa();
    // The counter says 2, but 3 is taken: the proposal skips it.
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("4"));

    f.TietoKenttä(0).setText(QStringLiteral("2"));
    f.TietoKenttä(1).setText(QStringLiteral("150311"));
    kanta.viestit();
    rivi(f, QStringLiteral("1910"), QStringLiteral("20"));
    const QStringList viestit = kanta.viestit();
    ASSERT_FALSE(viestit.isEmpty());
    EXPECT_TRUE(viestit.last().contains(QStringLiteral("Tositenumero 2 on jo käytössä"))) << viestit.last().toStdString();
    EXPECT_EQ(f.Vientirivitaulukko().size(), 0u);

    // A free number is taken; the next proposal again skips what is in use.
    f.TietoKenttä(0).setText(QStringLiteral("4"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("20"));
    rivi(f, QStringLiteral("3000"), QStringLiteral("-20"));
    EXPECT_EQ(viennit(4), 2);
    EXPECT_EQ(viennit(2), 2);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("5"));
}

// Another window (the VAT settlement) saves a voucher under the number this window proposes: the
// proposal moves on to the next free number when the voucher is saved, and says so.
TEST_F(Kirjaussuojat, AProposalTakenWhileTheWindowIsOpenMovesToTheNextFreeNumber)
{
    KirjausForm& f = avaa();
    ASSERT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("4"));
    const auto tilitys = [this](int numero) {
        kanta.yritys.lisääTosite(QString(), numero, QDate(2011, 3, 31), QStringLiteral("Alv-tilitys"),
                                 {{QStringLiteral("2939"), 24}, {QStringLiteral("1910"), -24}});
    };
    // Taken before the first row.
    tilitys(4);
    f.TietoKenttä(1).setText(QStringLiteral("150311"));
    kanta.viestit();
    rivi(f, QStringLiteral("1910"), QStringLiteral("20"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("5"));
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(),
              QStringLiteral("Tositenumero 4 tuli käyttöön muualla, tositteen numero on nyt 5"));
    rivi(f, QStringLiteral("3000"), QStringLiteral("-20"));
    EXPECT_EQ(viennit(5), 2);
    EXPECT_EQ(viennit(4), 2);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("6"));

    // Taken between the first row and the save: every row goes under the next free number.
    rivi(f, QStringLiteral("1910"), QStringLiteral("30"));
    tilitys(6);
    rivi(f, QStringLiteral("3000"), QStringLiteral("-30"));
    EXPECT_EQ(viennit(7), 2);
    EXPECT_EQ(viennit(6), 2);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("8"));
    const QStringList viestit = kanta.viestit();
    EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'\n').toStdString();
}

TEST_F(Kirjaussuojat, ANumberChangedAfterTheFirstRowHoldsForTheWholeVoucher)
{
    KirjausForm& f = avaa();
    f.TietoKenttä(0).setText(QStringLiteral("4"));
    f.TietoKenttä(1).setText(QStringLiteral("150311"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("20"));
    f.TietoKenttä(0).setText(QStringLiteral("30"));
    f.TietoKenttä(1).setText(QStringLiteral("160311"));
    rivi(f, QStringLiteral("3000"), QStringLiteral("-20"));
    EXPECT_EQ(viennit(4), 0);
    EXPECT_EQ(viennit(30), 2);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=30 and Pvm=")
                         + QString::number(QDate(1899, 12, 30).daysTo(QDate(2011, 3, 16))))
                  .toInt(),
              2);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select Tositenumero from Tosite where Yksilöinti=(select max(Yksilöinti) from Tosite)")).toInt(), 30);

    // Changed to a number in use before the balancing row, the voucher is not saved.
    f.TietoKenttä(0).setText(QStringLiteral("31"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("5"));
    f.TietoKenttä(0).setText(QStringLiteral("3"));
    rivi(f, QStringLiteral("3000"), QStringLiteral("-5"));
    EXPECT_EQ(viennit(3), 2);
    EXPECT_EQ(viennit(31), 0);
    EXPECT_EQ(f.Vientirivitaulukko().size(), 1u);
}

// Typed amounts in the entry window: thousands separators are read as meant, and more decimals
// than cents are refused, never rounded away.
TEST_F(Kirjaussuojat, TypedAmountsAreReadAsMeantOrRefused)
{
    KirjausForm& f = avaa();
    f.TietoKenttä(0).setText(QStringLiteral("4"));
    f.TietoKenttä(1).setText(QStringLiteral("150311"));
    kanta.viestit();
    for (const char* väärin : {"12,345", "1.234", "1.23.4", "12a"}) {
        rivi(f, QStringLiteral("1910"), QString::fromLatin1(väärin));
        const QStringList viestit = kanta.viestit();
        ASSERT_FALSE(viestit.isEmpty()) << väärin;
        EXPECT_TRUE(viestit.last().contains(QString::fromLatin1(väärin))) << viestit.last().toStdString();
        EXPECT_EQ(f.Vientirivitaulukko().size(), 0u) << väärin;
    }
    rivi(f, QStringLiteral("1910"), QStringLiteral("1.234,56"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("1,000.50"));
    rivi(f, QStringLiteral("3000"), QStringLiteral("-2 235,06"));
    const QList<QVariantList> viennit =
        kanta.rivit(QStringLiteral("select Tilinro, Vienti_euro from Vienti where Tositenumero=4 order by Yksilöinti"));
    ASSERT_EQ(viennit.size(), 3);
    EXPECT_DOUBLE_EQ(viennit[0][1].toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(viennit[1][1].toDouble(), 1000.50);
    EXPECT_DOUBLE_EQ(viennit[2][1].toDouble(), -2235.06);
}

// The balance-ledger kind and party come before Ok in the Tab order, and a line on a ledger
// account without a party is asked about.
TEST_F(Kirjaussuojat, ALedgerLineWithoutAPartyIsAskedAbout)
{
    kanta.sql(QStringLiteral("Update Parametrit set Saldoreskontra_käytössä=-1"));
    kanta.sql(QStringLiteral("Update Tilit set Saldoreskontratili=2 where Tilinro='1700'"));
    KirjausForm& f = avaa();
    QWidget* ok = f.control(QStringLiteral("Ok"))->widget();
    QWidget* asiakas = f.TietoKenttä(12).widget();
    QStringList järjestys;
    for (QWidget* w = f.TietoKenttä(4).widget()->nextInFocusChain(); w && w != ok && järjestys.size() < 200; w = w->nextInFocusChain())
        järjestys << (w == asiakas ? QStringLiteral("asiakas") : QString());
    EXPECT_TRUE(järjestys.contains(QStringLiteral("asiakas"))) << "the party field comes before Ok";

    f.TietoKenttä(0).setText(QStringLiteral("4"));
    f.TietoKenttä(1).setText(QStringLiteral("150311"));
    kanta.ui.answers.push_back(ui::MessageResult::No);
    rivi(f, QStringLiteral("1700"), QStringLiteral("124"));
    ASSERT_FALSE(kanta.ui.shown.isEmpty());
    EXPECT_TRUE(kanta.ui.shown.last().text.startsWith(QStringLiteral("Tili 1700 on saldoreskontratili, mutta viennillä ei ole asiakasnumeroa")));
    EXPECT_EQ(f.Vientirivitaulukko().size(), 0u);
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    rivi(f, QStringLiteral("1700"), QStringLiteral("124"));
    EXPECT_EQ(f.Vientirivitaulukko().size(), 1u);
}

}  // namespace
}  // namespace zelvo
