/*
 * Checks how a typed restriction, such as 1900..1999, becomes an SQL condition on one field.
 * RajausehtoSqlksi appends the result, led by " and ", to the condition text it is given; it may
 * also rewrite the field name, so both are changeable arguments. The options string gives the
 * field's type, and when it gives none that fits, the structure of the open database is asked.
 * Some tests compare the SQL text, others also run it against rows. A restriction that cannot be
 * read returns false, shows a message and leaves the earlier condition as it was.
 */
#include "database/rajausehto.h"

#include "ScriptedUiServices.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "kaava_testikanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "database/tietokanta.h"
#include "yritystietokanta_testikanta.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Field types as the options string carries them: text, money and date. With the type given here
// the conversion needs no open database.
const QString Teksti = QStringLiteral("KentänTyyppi=10");
const QString Raha = QStringLiteral("KentänTyyppi=5");
const QString Pvm = QStringLiteral("KentänTyyppi=8");

// optiot points to one of the constants above; lisätty is the text the restriction must add, or
// the message where it must be refused.
struct Tapaus {
    const char* kenttä;
    const QString* optiot;
    const char* rajaus;
    const char* lisätty;
};

// Takes the field name by value, because the conversion may rewrite it, and starts from an empty
// condition, so the result is just what was added.
QString ehtoKentälle(QString kenttä, const QString& rajaus, const QString& optiot)
{
    QString ehto;
    EXPECT_TRUE(RajausehtoSqlksi(ehto, kenttä, rajaus, optiot));
    return ehto;
}

// A quote in the typed text is doubled, so the whole text stays inside one SQL literal: =A'B gives
// 'A''B'. A date restriction can also be a year or a month, which is compared through Format:
// tammikuu 2011 becomes '201101'. Blank input adds nothing and still succeeds.
TEST(RajausehtoTest, TekeeEsimerkkienEhdot)
{
    test::ScriptedUiServices ui;
    // Parts split at commas are joined with or, but several plain equalities become one in list.
    // For text, a bare 1910 means contains, = means exactly, and 19* keeps its own pattern. Ranges
    // and comparisons are written before equalities: 5, 10..20 gives the range first and then =5.
    // Money bounds are put in order, so -100..-200 becomes >=-200 and <=-100. A lone -3 reads as a
    // range without a lower end: 5,-3 gives <3 or =5.
    const Tapaus tapaukset[] = {
        {"Vienti.Tilinro", &Teksti, "1910", " and (Vienti.Tilinro Like '*1910*')"},
        {"Vienti.Tilinro", &Teksti, "=1910", " and (Vienti.Tilinro='1910')"},
        {"Vienti.Tilinro", &Teksti, "=1910,=1920", " and (Vienti.Tilinro in ('1910','1920'))"},
        {"Vienti.Tilinro", &Teksti, "19*", " and (Vienti.Tilinro Like '19*')"},
        {"Vienti.Tilinro", &Teksti, "1900..1999", " and ((Vienti.Tilinro>='1900' and Vienti.Tilinro<='1999'))"},
        {"Vienti.Tilinro", &Teksti, "<>1910", " and (Vienti.Tilinro<>'1910')"},
        {"Vienti.Tilinro", &Teksti, "1910, 2*", " and (Vienti.Tilinro Like '*1910*' or Vienti.Tilinro Like '2*')"},
        {"Vienti.Tilinro", &Teksti, "AB..", " and (Vienti.Tilinro Like '*AB*')"},
        {"Vienti.Tilinro", &Teksti, "=AB..", " and (Vienti.Tilinro>='AB')"},
        {"Vienti.Tilinro", &Teksti, "A=B", " and (Vienti.Tilinro='A=B')"},
        {"Vienti.Tilinro", &Teksti, "<>AB*", " and (Vienti.Tilinro Like 'AB*')"},
        {"Vienti.Tilinro", &Teksti, "=A'B", " and (Vienti.Tilinro='A''B')"},
        {"Vienti.Tilinro", &Teksti, "x') or 1=1 or ('", " and (Vienti.Tilinro='x'') or 1=1 or (''')"},
        {"Vienti.Vienti_euro", &Raha, "100", " and (Vienti.Vienti_euro=100)"},
        {"Vienti.Vienti_euro", &Raha, "100,200", " and (Vienti.Vienti_euro in (100,200))"},
        {"Vienti.Vienti_euro", &Raha, "100-200", " and ((Vienti.Vienti_euro>=100 and Vienti.Vienti_euro<=200))"},
        {"Vienti.Vienti_euro", &Raha, "100..", " and (Vienti.Vienti_euro>=100)"},
        {"Vienti.Vienti_euro", &Raha, "..100", " and (Vienti.Vienti_euro<100)"},
        {"Vienti.Vienti_euro", &Raha, "-100..-200", " and ((Vienti.Vienti_euro>=-200 and Vienti.Vienti_euro<=-100))"},
        {"Vienti.Vienti_euro", &Raha, ">=100,<0", " and (Vienti.Vienti_euro>=100 or Vienti.Vienti_euro<0)"},
        {"Vienti.Vienti_euro", &Raha, "5, 10..20", " and ((Vienti.Vienti_euro>=10 and Vienti.Vienti_euro<=20) or Vienti.Vienti_euro=5)"},
        {"Vienti.Vienti_euro", &Raha, "5,", " and (Vienti.Vienti_euro=5)"},
        {"Vienti.Vienti_euro", &Raha, "1, >5", " and (Vienti.Vienti_euro>5 or Vienti.Vienti_euro=1)"},
        {"Vienti.Vienti_euro", &Raha, "5,-3", " and (Vienti.Vienti_euro<3 or Vienti.Vienti_euro=5)"},
        {"Tosite.Pvm", &Pvm, "1.2.2011", " and (Tosite.Pvm=DateValue('1.2.2011'))"},
        {"Tosite.Pvm", &Pvm, "2011", " and (Format(Tosite.Pvm,'yyyy')='2011')"},
        {"Tosite.Pvm", &Pvm, "1.1.2011..31.3.2011",
         " and ((Tosite.Pvm>=DateValue('1.1.2011') and Tosite.Pvm<=DateValue('31.3.2011')))"},
        {"Tosite.Pvm", &Pvm, "<1.2.2011", " and (Tosite.Pvm<DateValue('1.2.2011'))"},
        {"Tosite.Pvm", &Pvm, "2011..", " and (Format(Tosite.Pvm,'yyyy')='2011')"},
        {"Tosite.Pvm", &Pvm, "tammikuu 2011", " and (Format(Tosite.Pvm,'yyyymm')='201101')"},
        {"Tosite.Pvm", &Pvm, ">=helmikuu 2011, 2010",
         " and (Format(Tosite.Pvm,'yyyymm')>='201102' or Format(Tosite.Pvm,'yyyy')='2010')"},
        {"Tosite.Pvm", &Pvm, "Q2 11", " and (Format(Tosite.Pvm,'yyyymm')='2011Q2')"},
        {"Vienti.Tilinro", &Teksti, "   ", ""},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(ehtoKentälle(QString::fromUtf8(t.kenttä), QString::fromUtf8(t.rajaus), *t.optiot),
                  QString::fromUtf8(t.lisätty))
            << t.rajaus;
    EXPECT_TRUE(ui.shown.isEmpty());
}

// 1e300 cannot be a type code, so the type is taken from the structure of the test database;
// Tilinro is text there, and 19 becomes a contains pattern.
TEST(RajausehtoTest, TyyppikoodiJokaEiMahduKysytäänRakenteesta)
{
    test::Testikanta kanta;
    test::ScriptedUiServices ui;
    EXPECT_EQ(ehtoKentälle(QStringLiteral("Vienti.Tilinro"), QStringLiteral("19"), QStringLiteral("KentänTyyppi=1e300")),
              QStringLiteral(" and (Vienti.Tilinro Like '*19*')"));
}

// A value with a time of day does not equal the bare date, so this field is wrapped in DateValue,
// unlike Tosite.Pvm above. The caller gets the wrapped name back in its own variable.
TEST(RajausehtoTest, AikakenttäVerrataanPäivänä)
{
    QString kenttä = QStringLiteral("Aikaseuranta.Luontipvm");
    QString ehto;
    ASSERT_TRUE(RajausehtoSqlksi(ehto, kenttä, QStringLiteral("1.2.2011,3.2.2011"), Pvm));
    EXPECT_EQ(kenttä, QStringLiteral("DateValue(Aikaseuranta.Luontipvm)"));
    EXPECT_EQ(ehto, QStringLiteral(" and (DateValue(Aikaseuranta.Luontipvm) in (DateValue('1.2.2011'),DateValue('3.2.2011')))"));
}

// The first part is a good date, but 3000 is read neither as a date nor as a year, and one bad
// part refuses the whole restriction. The condition gathered so far must come through unchanged,
// without the good part.
TEST(RajausehtoTest, LukukelvotonPvmJättääMuutEhdotEnnalleen)
{
    test::ScriptedUiServices ui;
    QString kenttä = QStringLiteral("Tosite.Pvm");
    QString ehto = QStringLiteral(" and (Vienti.Tilinro='1910')");
    EXPECT_FALSE(RajausehtoSqlksi(ehto, kenttä, QStringLiteral("1.1.2011,3000"), Pvm)) << ehto.toStdString();
    EXPECT_EQ(ehto, QStringLiteral(" and (Vienti.Tilinro='1910')"));
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Virheellinen pvm-ehto: 3000"));
}

TEST(RajausehtoTest, VäliJonkaPäässäOnVuosiTaiKuvioJaLukukentänEiLukuTorjutaan)
{
    // A range needs two exact ends. A pattern sign (*, ? or #) or a whole year or month has no
    // single place in the order, so it is refused as a bound, though 19* and 2011 are accepted
    // alone. The message names the part at fault: in 1, A..C? it is C?. 3O99 holds the letter O,
    // and a lone = leaves nothing to show after the colon.
    const Tapaus tapaukset[] = {
        {"Vienti.Tilinro", &Teksti, "A*..C", "Virheellinen rajausehto: A*"},
        {"Vienti.Tilinro", &Teksti, "1, A..C?", "Virheellinen rajausehto: C?"},
        {"Vienti.Tilinro", &Teksti, "A#-C", "Virheellinen rajausehto: A#"},
        {"Tosite.Pvm", &Pvm, "2010..2011", "Virheellinen pvm-ehto: 2010"},
        {"Tosite.Pvm", &Pvm, "1.1.2011..maaliskuu 2011", "Virheellinen pvm-ehto: maaliskuu 2011"},
        // A number field's bound that is no number would compare as a text, after every number.
        {"Vienti.Vienti_euro", &Raha, "1 or 1=1", "Virheellinen rajausehto: 1 or 1=1"},
        {"Vienti.Vienti_euro", &Raha, "3000..3O99", "Virheellinen rajausehto: 3O99"},
        {"Vienti.Vienti_euro", &Raha, "5, <3O00", "Virheellinen rajausehto: 3O00"},
        {"Vienti.Vienti_euro", &Raha, "=", "Virheellinen rajausehto: "},
    };
    for (const Tapaus& t : tapaukset) {
        // A new one for each case, so that exactly one message can be required.
        test::ScriptedUiServices ui;
        QString kenttä = QString::fromUtf8(t.kenttä);
        QString ehto = QStringLiteral(" and (Vienti.Pvm>1)");
        EXPECT_FALSE(RajausehtoSqlksi(ehto, kenttä, QString::fromUtf8(t.rajaus), *t.optiot)) << t.rajaus;
        EXPECT_EQ(ehto, QStringLiteral(" and (Vienti.Pvm>1)")) << t.rajaus;
        ASSERT_EQ(ui.shown.size(), 1) << t.rajaus;
        EXPECT_EQ(ui.shown[0].text, QString::fromUtf8(t.lisätty)) << t.rajaus;
    }
}

// A field of a user's own definition whose type the structure does not know (a computed
// expression) may hold texts or numbers: a bound on it would take in every row of the other kind,
// so only equalities are made.
TEST(RajausehtoTest, OmanTyypiltäänTuntemattomanKentänRajaTorjutaan)
{
    test::Testikanta kanta;
    // <> counts as a bound here too, and in 1, A-C one range among the parts is enough to refuse
    // the whole restriction.
    const char* rajat[] = {"<3O00", "3000..3O99", "100..", ">5", "<>A", "..B", "1, A-C"};
    for (const char* raja : rajat) {
        test::ScriptedUiServices ui;
        QString kenttä = QStringLiteral("Left(Vienti.Tilinro,2)");
        QString ehto = QStringLiteral(" and (Vienti.Pvm>1)");
        EXPECT_FALSE(OmanKentänRajausehtoSqlksi(ehto, kenttä, QString::fromUtf8(raja), QString())) << raja;
        EXPECT_EQ(ehto, QStringLiteral(" and (Vienti.Pvm>1)")) << raja;
        ASSERT_FALSE(ui.shown.isEmpty()) << raja;
        EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Virheellinen rajausehto: "))) << raja;
    }
    // Equalities pass, and the quoting goes by the look of the value: 19 is written as a number
    // and AB as a quoted text, in one list.
    test::ScriptedUiServices ui;
    QString kenttä = QStringLiteral("Left(Vienti.Tilinro,2)");
    QString ehto;
    EXPECT_TRUE(OmanKentänRajausehtoSqlksi(ehto, kenttä, QStringLiteral("=19,=AB"), QString()));
    EXPECT_EQ(ehto, QStringLiteral(" and (Left(Vienti.Tilinro,2) in (19,'AB'))"));
}

TEST(RajausehtoTest, NumerokooditVerrataanLukuinaAsetuksenMukaan)
{
    test::Yritystietokanta kanta;
    kanta.ui.answers = {ui::MessageResult::Yes};
    TietokantaAvaa(0);
    ASSERT_EQ(TietokantaAuki, -1);
    // The codes are text, and 3 and 100 fall differently as text and as numbers. With 1..20 and
    // the setting on, Val makes 3 the match. Compared as text the match is 100, since '1' <= '100'
    // <= '20' while '3' > '20'. Bounds that are not numbers, such as A..C, leave the field
    // unwrapped, and so does turning the setting off.
    for (const char* koodi : {"3", "100"}) {
        auto vienti = Tietokanta->openRecordset(QStringLiteral("Vienti"), jet::RecordsetType::Table);
        ASSERT_TRUE(vienti && vienti->addNew() && vienti->setValue(QStringLiteral("Kustannuspaikka"), QString::fromLatin1(koodi))
                    && vienti->update());
    }
    const struct { bool numeroina; const char* kenttä; const char* rajaus; const char* lisätty; const char* kenttäSitten;
                   const char* valittu; } tapaukset[] = {
        {true, "Vienti.Kustannuspaikka", "1..20",
         " and ((Val(Vienti.Kustannuspaikka)>=1 and Val(Vienti.Kustannuspaikka)<=20))", "Val(Vienti.Kustannuspaikka)", "3"},
        {true, "Vienti.Kustannuspaikka", "=5, 1..20",
         " and ((Val(Vienti.Kustannuspaikka)>=1 and Val(Vienti.Kustannuspaikka)<=20) or Val(Vienti.Kustannuspaikka)='5')",
         "Val(Vienti.Kustannuspaikka)", "3"},
        {true, "Vienti.Kustannuspaikka", "A..C",
         " and ((Vienti.Kustannuspaikka>='A' and Vienti.Kustannuspaikka<='C'))", "Vienti.Kustannuspaikka", ""},
        {true, "vienti.kustannuspaikka", "1..20",
         " and ((vienti.kustannuspaikka>='1' and vienti.kustannuspaikka<='20'))", "vienti.kustannuspaikka", "100"},
        {true, "Vienti.Tilinro", "1..20", " and ((Vienti.Tilinro>='1' and Vienti.Tilinro<='20'))", "Vienti.Tilinro", ""},
        {false, "Vienti.Kustannuspaikka", "1..20",
         " and ((Vienti.Kustannuspaikka>='1' and Vienti.Kustannuspaikka<='20'))", "Vienti.Kustannuspaikka", "100"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.rajaus);
        QString asetus = t.numeroina ? QStringLiteral("1") : QStringLiteral("0");
        ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Tulostus"),
                                        QStringLiteral("TulrajauksetNumeroitaJosNumeroita"), asetus));
        QString kenttä = QString::fromUtf8(t.kenttä);
        QString ehto;
        ASSERT_TRUE(RajausehtoSqlksi(ehto, kenttä, QString::fromUtf8(t.rajaus), Teksti));
        EXPECT_EQ(ehto, QString::fromUtf8(t.lisätty));
        EXPECT_EQ(kenttä, QString::fromUtf8(t.kenttäSitten));
        // The condition begins with " and ", which is five characters; cutting them off leaves
        // what can follow where.
        auto rivit = Tietokanta->openRecordset(QStringLiteral("select Kustannuspaikka from Vienti where ") + ehto.mid(5),
                                               jet::RecordsetType::Dynaset);
        ASSERT_TRUE(rivit) << ehto.toStdString();
        QStringList valitut;
        for (; !rivit->eof(); rivit->moveNext())
            valitut << rivit->value(0)->toString();
        EXPECT_EQ(valitut.join(u','), QString::fromLatin1(t.valittu));
    }
}

// The options are empty here, so the field types come from the structure of the open database.
TEST(RajausehtoTest, EhdotValitsevatRivitKannasta)
{
    test::ScriptedUiServices ui;
    test::Testikanta kanta;
    const QDateTime helmi(QDate(2011, 2, 1), QTime(0, 0), Qt::UTC);
    const QDateTime maalis(QDate(2011, 3, 15), QTime(0, 0), Qt::UTC);
    kanta.lisää(QStringLiteral("Vienti"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")},
                                           {QStringLiteral("Pvm"), helmi},
                                           {QStringLiteral("Vienti_euro"), QVariant::fromValue(Currency::fromInteger(100))}});
    kanta.lisää(QStringLiteral("Vienti"), {{QStringLiteral("Tilinro"), QStringLiteral("2910")},
                                           {QStringLiteral("Pvm"), maalis},
                                           {QStringLiteral("Vienti_euro"), QVariant::fromValue(Currency::fromInteger(-50))}});
    struct Rivit {
        const char* kenttä;
        const char* rajaus;
        qint64 rivejä;
    };
    // The counts follow from the two rows, 1910 with 100 on 1.2.2011 and 2910 with -50 on
    // 15.3.2011. 91 is found inside both account numbers, so 2; ..0 leaves 0 itself out and takes
    // -50, so 1; <maaliskuu 2011 compares '201102' with '201103' and takes the February row, so 1.
    const Rivit tapaukset[] = {
        {"Vienti.Tilinro", "19*", 1}, {"Vienti.Tilinro", "91", 2}, {"Vienti.Tilinro", "=1910,=2910", 2},
        {"Vienti.Vienti_euro", "..0", 1}, {"Vienti.Vienti_euro", "-100..200", 2}, {"Vienti.Pvm", "1.2.2011", 1},
        {"Vienti.Pvm", "2011", 2}, {"Vienti.Pvm", ">1.2.2011", 1}, {"Vienti.Pvm", "helmikuu 2011", 1},
        {"Vienti.Pvm", ">=helmikuu 2011", 2}, {"Vienti.Pvm", "<maaliskuu 2011", 1}, {"Vienti.Pvm", "2010", 0},
    };
    for (const Rivit& t : tapaukset) {
        QString kenttä = QString::fromUtf8(t.kenttä);
        QString ehto;
        ASSERT_TRUE(RajausehtoSqlksi(ehto, kenttä, QString::fromUtf8(t.rajaus), QString()));
        auto rivit = Tietokanta->openRecordset(QStringLiteral("select count(*) from Vienti where ") + ehto.mid(5),
                                               jet::RecordsetType::Dynaset);
        ASSERT_TRUE(rivit) << ehto.toStdString();
        EXPECT_EQ(rivit->value(0)->toLongLong(), t.rivejä) << t.rajaus << ": " << ehto.toStdString();
    }
    EXPECT_TRUE(ui.shown.isEmpty());
}

}  // namespace
}  // namespace zelvo
