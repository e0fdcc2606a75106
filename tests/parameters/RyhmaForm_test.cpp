// The group table window on a table of a 16-bit key, a name and a memo: the window per table, the
// negative key, the new record, the extra field's type check and its amount kept in the memo.

#include "Parametrikanta.h"

#include "core/luvut.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "parameters/RyhmaForm.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Parametrikanta;

const QString Rahakenttä = QStringLiteral("{Lisäkysymys2=[Nimitys=\"Lisätietoa\"][Tyyppi=\"Currency\"]}");

// The test company with a group table of its own in the next free slot.
int16_t Ryhmätaulu(Parametrikanta& kanta, bool lisätietoa = true)
{
    kanta.sql(QStringLiteral("Create table Ryhmätesti (Ryhmä SHORT, Nimi TEXT(50), %1 MEMO, Luontipvm DATETIME, "
                             "Muutospvm DATETIME)")
                  .arg(lisätietoa ? QStringLiteral("Lisätietoa") : QStringLiteral("Parametrit")));
    kanta.sql(QStringLiteral("Create index Ryhmä on Ryhmätesti (Ryhmä)"));
    kanta.sql(QStringLiteral("Insert into Ryhmätesti (Ryhmä, Nimi) values (1, 'Yksi')"));
    kanta.sql(QStringLiteral("Insert into Ryhmätesti (Ryhmä, Nimi) values (2, 'Kaksi')"));
    EXPECT_TRUE(TaulutKerää());
    const int16_t paikka = TaulunroNimelläKaikista(QStringLiteral("Ryhmätesti"));
    EXPECT_GT(paikka, 0);
    return paikka;
}

QString Memo(int ryhmä, const QString& kenttä)
{
    auto rivi = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Ryhmätesti where Ryhmä=%2").arg(kenttä).arg(ryhmä),
                                          jet::RecordsetType::Dynaset);
    return rivi && rivi->hasCurrentRecord() ? rivi->value(0).value_or(QVariant()).toString() : QStringLiteral("<ei riviä>");
}

TEST(RyhmaForm, OneWindowPerTableWithKeyAndNameOnlyWithoutAnExtraField)
{
    Parametrikanta kanta;
    int16_t paikka = Ryhmätaulu(kanta);
    RyhmäForm* f = RyhmäForm::RyhmienYlläpito(paikka);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Tag, QStringLiteral("Ryhmäylläpito:Ryhmätesti"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Ryhmänimien ylläpito (Ryhmä)"));
    EXPECT_EQ(f->kentät(), QStringLiteral("Ryhmä/Nimi"));
    EXPECT_FALSE(f->TietoKenttä(2).Visible());
    EXPECT_FALSE(f->TietoKenttä(0).Text().isEmpty());
    EXPECT_EQ(RyhmäForm::RyhmienYlläpito(paikka), f);
    int16_t tilit = TilitNro;
    RyhmäForm* toinen = RyhmäForm::RyhmienYlläpito(tilit);
    ASSERT_NE(toinen, nullptr);
    EXPECT_NE(toinen, f);
}

TEST(RyhmaForm, NegativeKeyIsSoughtAsZeroAndANewKeyPreparesARecord)
{
    Parametrikanta kanta;
    int16_t paikka = Ryhmätaulu(kanta);
    RyhmäForm& f = *RyhmäForm::RyhmienYlläpito(paikka);
    kanta.viestit();
    f.TietoKenttä(0).setText(QStringLiteral("-5"));
    f.HaeTietue();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Pienin Ryhmätesti on 0")});
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("0"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Uusi Ryhmätesti"));
    EXPECT_TRUE(f.uusiTietue());

    f.TietoKenttä(0).setText(QStringLiteral("12"));
    f.HaeTietue();
    f.TietoKenttä(1).setText(QStringLiteral("Kaksitoista"));
    f.Talleta_Click();
    EXPECT_EQ(Memo(12, QStringLiteral("Nimi")), QStringLiteral("Kaksitoista"));
    // The save leaves both buttons off until the next fetch.
    EXPECT_FALSE(f.control(QStringLiteral("Talleta"))->Enabled());
    EXPECT_FALSE(f.control(QStringLiteral("Poista"))->Enabled());
    f.HaeTietue();
    EXPECT_TRUE(f.control(QStringLiteral("Poista"))->Enabled());
}

// A name typed and not saved holds up the closing of every window (the program's quit and restart)
// with a question; No keeps the window, Yes drops the change.
TEST(RyhmaForm, AnUnsavedNameAsksBeforeTheWindowsAreClosed)
{
    Parametrikanta kanta;
    int16_t paikka = Ryhmätaulu(kanta);
    RyhmäForm& f = *RyhmäForm::RyhmienYlläpito(paikka);
    QWidget* nimi = f.TietoKenttä(1).widget();
    nimi->setFocus();
    QTest::keyClick(nimi, Qt::Key_X);
    ASSERT_TRUE(f.control(QStringLiteral("Talleta"))->Enabled());
    kanta.sulkeminenKysyyEnnenHylkäystä(f);
    EXPECT_EQ(Memo(1, QStringLiteral("Nimi")), QStringLiteral("Yksi"));
}

TEST(RyhmaForm, AmountOfTheExtraFieldIsKeptInTheMemoWithoutSeparators)
{
    for (bool lisätietoa : {true, false}) {
        SCOPED_TRACE(lisätietoa);
        Parametrikanta kanta;
        int16_t paikka = Ryhmätaulu(kanta, lisätietoa);
        RyhmäForm& f = *RyhmäForm::RyhmienYlläpito(paikka, Rahakenttä);
        ASSERT_TRUE(f.TietoKenttä(2).Visible());
        EXPECT_EQ(f.control(QStringLiteral("Ryhmäteksti"), 2)->Caption(), QStringLiteral("Lisätietoa"));
        f.TietoKenttä(0).setText(QStringLiteral("2"));
        f.HaeTietue();
        f.TietoKenttä(2).setText(QStringLiteral("1 234,50"));
        f.Talleta_Click();
        const QString kenttä = lisätietoa ? QStringLiteral("Lisätietoa") : QStringLiteral("Parametrit");
        EXPECT_EQ(Memo(2, kenttä), QStringLiteral("{Lisätieto=[Lisätietoa=\"1234,5\"]}"));
        f.HaeTietue();
        EXPECT_DOUBLE_EQ(LukuTekstistä(f.TietoKenttä(2).Text()), 1234.5);
        EXPECT_TRUE(f.TietoKenttä(2).Text().endsWith(QStringLiteral(",50")));
    }
}

// The extra amount typed key by key is stored as typed or refused with the reason, and never as
// another amount: a point typed between thousands becomes a decimal comma, so "10.000" is no 10
// and "1.234,56" no 1,23.
TEST(RyhmaForm, ATypedExtraAmountIsStoredAsTypedOrRefused)
{
    Parametrikanta kanta;
    int16_t paikka = Ryhmätaulu(kanta);
    RyhmäForm& f = *RyhmäForm::RyhmienYlläpito(paikka, Rahakenttä);
    QApplication::setActiveWindow(f.window());
    (void)QTest::qWaitForWindowActive(f.window(), 1000);
    const QString kahdellaJaPuolella = QStringLiteral("{Lisätieto=[Lisätietoa=\"2,5\"]}");
    for (const char* kirjoitettu : {"2.5", "10.000", "1.234,56", "12,345"}) {
        SCOPED_TRACE(kirjoitettu);
        f.TietoKenttä(0).setText(QStringLiteral("2"));
        f.HaeTietue();
        ui::Control& summa = f.TietoKenttä(2);
        summa.SetFocus();
        QCoreApplication::processEvents();
        summa.setSelStart(0);
        summa.setSelLength(int32_t(summa.Text().size()));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(kirjoitettu));
        f.TietoKenttä(1).SetFocus();
        summa.SetFocus();
        f.TietoKenttä(1).SetFocus();
        QCoreApplication::processEvents();
        kanta.viestit();
        f.Talleta_Click();
        EXPECT_EQ(Memo(2, QStringLiteral("Lisätietoa")), kahdellaJaPuolella);
        if (QByteArray(kirjoitettu) != "2.5")
            EXPECT_TRUE(kanta.viestit().join(u'|').contains(QStringLiteral("desimaalia")));
    }
}

TEST(RyhmaForm, WrongExtraFieldTypeIsTold)
{
    Parametrikanta kanta;
    int16_t paikka = Ryhmätaulu(kanta);
    kanta.viestit();
    RyhmäForm& f = *RyhmäForm::RyhmienYlläpito(paikka, QStringLiteral("{Lisäkysymys2=[Nimitys=\"Määrä\"][Tyyppi=\"Text\"]}"));
    EXPECT_TRUE(kanta.viestit().contains(QStringLiteral("Virheellinen lisäkentän tyyppi ryhmäselauksessa")));
    EXPECT_TRUE(f.TietoKenttä(2).Visible());
}

}  // namespace
}  // namespace zelvo
