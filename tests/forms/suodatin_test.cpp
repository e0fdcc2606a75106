// The filter dialog: expressions for number, text and date columns, wildcards, values that cannot
// change the expression, and the dialog's flow with a browse window.

#include "Kehys.h"

#include "core/valitysmuuttujat.h"
#include "forms/suodatin.h"
#include "forms/suodatin_lauseke.h"
#include "platform/ui/FormRegistry.h"
#include "ruudukot_tilit.h"

#include <QApplication>
#include <QTest>
#include <QDir>
#include <QTemporaryDir>

using namespace zelvo;

namespace {

// Three typed values, a lower bound, an upper bound and a contained text, become one condition for
// a browse window. SuodatinLausekeMuodosta builds it according to the column's type and gives no
// value when a bound does not fit that type. The same conditions are then run against a real table
// to see which rows they pick. Last comes the dialog, which finds the column's type through a
// hook, lets the user type, and returns -1 with a new expression, possibly empty, or 0 with the
// old one kept.
TEST(SuodatinLauseke, BuiltFromTheValues)
{
    struct Tapaus {
        int16_t tyyppi;
        SuodatinArvot arvot;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {4, {"10", "", ""}, "Vie.Summa>=10"},
        {4, {"10", "20,5", ""}, "Vie.Summa>=10 and Vie.Summa<=20.5"},
        {10, {"Ab", "", ""}, "Vie.Summa>='Ab'"},
        {8, {"010224", "311224", ""}, "Vie.Summa>=DateValue ('01/02/24') and Vie.Summa<=DateValue ('31/12/24')"},
        {10, {"", "", "kat"}, "Vie.Summa LIKE \"*kat*\""},
        {10, {"", "", "k?t"}, "Vie.Summa LIKE \"k?t\""},
        {4, {"", "5", "1#"}, "Vie.Summa<=5 and Vie.Summa LIKE \"1#\""},
        {10, {"", "", ""}, ""},
        // Quotes stay inside their value.
        {10, {"a' or 'x'='x", "", "b\" or \"1"}, "Vie.Summa>='a'' or ''x''=''x' and Vie.Summa LIKE \"*b\"\" or \"\"1*\""},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(SuodatinLausekeMuodosta("Vie.Summa", t.tyyppi, t.arvot).value_or("?"), t.odotettu) << t.odotettu.toStdString();
}

TEST(SuodatinLauseke, ABoundOfTheWrongKindGivesNoExpression)
{
    // Text after the number makes the bound no number at all, so it never gets into an expression.
    EXPECT_FALSE(SuodatinLausekeMuodosta("Summa", 4, {"1 or 1=1", "", ""}));
    // A date must be six digits, day, month and year; one with points is refused.
    EXPECT_FALSE(SuodatinLausekeMuodosta("Pvm", 8, {"", "1.2.24", ""}));
}

// The expressions run as the browse window runs them: typed texts that look like SQL find the rows
// that hold those very texts and nothing else.
class SuodatinKannassa : public test::RuudukkoKehys {
protected:
    // Returns the account numbers that meet the condition, in order.
    QStringList tilit(const QString& ehto)
    {
        QStringList numerot;
        auto rs = db->openRecordset(QStringLiteral("SELECT Tilinro FROM Tilit WHERE ") + ehto + QStringLiteral(" ORDER BY Tilinro"));
        EXPECT_TRUE(rs) << ehto.toStdString();
        // The check above does not stop the helper, so the loop itself guards against a missing
        // recordset; that and an empty result both give an empty list.
        for (bool on = rs && rs->moveFirst(); on && !rs->eof(); on = rs->moveNext())
            numerot.append(rs->value(0).value_or(QVariant()).toString());
        return numerot;
    }
};

TEST_F(SuodatinKannassa, TypedTextsStayValues)
{
    // The names themselves look like SQL, so a text taken literally has a row to find, and one
    // taken as SQL would bring in others.
    lisää({{"1000", "Kassa", 5}, {"1910", "b\" or \"1", 12.5}, {"2000", "x' or 'x'='x", 20},
           {"3000", "50% [alennus]", 0}});
    const struct {
        int16_t tyyppi;
        SuodatinArvot arvot;
        QStringList rivit;
    } tapaukset[] = {
        {10, {"", "", "b\" or \"1"}, {"1910"}},
        {10, {"x' or 'x'='x", "", ""}, {"2000"}},
        {10, {"", "a' or 'x'='x", ""}, {"3000"}},
        {10, {"", "", "%"}, {"3000"}},
        {10, {"", "", "_"}, {}},
        {10, {"", "", "') or 1=1 --"}, {}},
        {10, {"", "", "ass"}, {"1000"}},
        {5, {"10", "20,0", ""}, {"1910", "2000"}},
    };
    for (const auto& t : tapaukset) {
        const QString kenttä = t.tyyppi == 5 ? QStringLiteral("Saldo") : QStringLiteral("Tilin_nimi");
        const std::optional<QString> ehto = SuodatinLausekeMuodosta(kenttä, t.tyyppi, t.arvot);
        ASSERT_TRUE(ehto);
        EXPECT_EQ(tilit(*ehto), t.rivit) << ehto->toStdString();
    }
}

class FiltteriDialogi : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        // The working directory belongs to the whole process, so it is saved here and put back in
        // TearDown.
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());  // the window position file stays in the test's folder
        FiltteriFormAsenna();
        // Plays the browse window's part of telling a column's type; no value means that the
        // column is unknown.
        FiltteriKenttätyyppi = [](ui::Form&, const QString& kenttä) -> std::optional<int16_t> {
            if (kenttä == "Summa")
                return int16_t(4);
            if (kenttä == "Selite")
                return int16_t(10);
            if (kenttä == "Pvm")
                return int16_t(SuodatinPvmTyyppi);
            return std::nullopt;
        };
        // The asking window must be visible, as a hidden one gets no filter.
        form().Show();
    }
    void TearDown() override
    {
        FiltteriKenttätyyppi = nullptr;
        Kehys::TearDown();
        // The process has to leave the folder before the fixture's destruction removes it.
        QDir::setCurrent(previous);
    }
    static FiltteriForm& filtteri() { return dynamic_cast<FiltteriForm&>(*ui::forms().instance(FiltteriFormNimi)); }
    static ui::Control& osa(const QString& nimi) { return *filtteri().control(nimi); }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(FiltteriDialogi, AskedWithTheTablePrefixKeptInTheExpression)
{
    QString kenttäLajina;
    // Queued in advance, because FiltteriKysy does not return until the dialog is closed.
    ui.modalActions.push_back([&](QWidget&) {
        kenttäLajina = QString::number(filtteri().Kenttälaji);
        // The spaces around the number are dropped: the expression has 5.
        osa("MinArvo").setText(" 5 ");
        osa("KentässäOltava").setText("1");
        osa("Ok").Click();
    });
    QString lauseke;
    // The hook knows just "Summa", so the type is looked up without the prefix, while the
    // expression keeps "Vienti.Summa".
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "Vienti.Summa", lauseke), -1);
    EXPECT_EQ(lauseke, "Vienti.Summa>=5 and Vienti.Summa LIKE \"*1*\"");
    EXPECT_EQ(kenttäLajina, "1");  // a number column

    // The contained text stays for the next use; Poista empties all.
    QString jäljellä;
    ui.modalActions.push_back([&](QWidget&) {
        jäljellä = osa("KentässäOltava").Text();
        // Poista also ends the dialog, and the -1 with an empty expression means that the filter
        // is to be removed.
        osa("Poista").Click();
    });
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "Summa", lauseke), -1);
    EXPECT_EQ(jäljellä, "1");
    EXPECT_EQ(lauseke, "");
}

// Dates typed into the dialog as a user types them: a calendar date becomes the engine's date
// value, and every impossible date (month 13 or 0, 31 February, 29 February of a common year, day 0
// or 32) is refused with the same message, no filter set.
TEST_F(FiltteriDialogi, TypedDatesPassOnlyAsCalendarDates)
{
    const struct {
        const char* pienin;
        const char* suurin;
        const char* lauseke;  // none: refused
    } tapaukset[] = {
        {"290224", "311299", "Pvm>=DateValue ('29/02/24') and Pvm<=DateValue ('31/12/99')"},
        {"011311", "", nullptr},
        {"", "011311", nullptr},
        {"010011", "", nullptr},
        {"310211", "", nullptr},
        {"290227", "", nullptr},
        {"000111", "", nullptr},
        {"320111", "", nullptr},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.pienin) + " / " + t.suurin);
        ui.shown.clear();
        QString kirjoitettu;
        ui.modalActions.push_back([&](QWidget&) {
            // Real key presses into the widget, unlike setText, pass through whatever the control
            // does with typed characters.
            for (const auto& [kenttä, teksti] : {std::pair{"MinArvo", t.pienin}, std::pair{"MaxArvo", t.suurin}}) {
                QWidget* ruutu = osa(kenttä).widget();
                ruutu->setFocus();
                QTest::keyClicks(ruutu, QString::fromLatin1(teksti));
                // Collects what the controls really took in, for example "290224|311299|", so a
                // refusal below is known to concern the date and not a lost key.
                kirjoitettu += osa(kenttä).Text() + u'|';
            }
            QTest::mouseClick(osa("Ok").widget(), Qt::LeftButton);
        });
        // A recognisable old text, to show that a refusal leaves it untouched.
        QString lauseke = "vanha";
        const int16_t tulos = filtteri().FiltteriKysy(form(), "Pvm", lauseke);
        EXPECT_EQ(kirjoitettu, QString::fromLatin1(t.pienin) + u'|' + QString::fromLatin1(t.suurin) + u'|');
        if (t.lauseke) {
            EXPECT_EQ(tulos, -1);
            EXPECT_EQ(lauseke, QString::fromUtf8(t.lauseke));
            EXPECT_TRUE(ui.shown.isEmpty());
        } else {
            EXPECT_EQ(tulos, 0);
            EXPECT_EQ(lauseke, "vanha");
            EXPECT_EQ(ui.lastText(), "Virheellinen filtterin arvo");
        }
    }
}

TEST_F(FiltteriDialogi, RemovedUnknownOrClosed)
{
    QString lauseke = "vanha";
    // The name "EI" asks for the filter to be removed: the expression is emptied and no dialog is
    // run.
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "EI", lauseke), -1);
    EXPECT_EQ(lauseke, "");
    EXPECT_TRUE(ui.modalsRun.isEmpty());

    lauseke = "vanha";
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "Vienti.Tuntematon", lauseke), 0);
    // A prefix with nothing after the point is refused like an unknown column, and the message
    // shows the part before the point.
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "Vienti.", lauseke), 0);
    EXPECT_EQ(ui.lastText(), "Virheellinen filtterikenttä: Vienti");
    EXPECT_EQ(lauseke, "vanha");

    ui.modalActions.push_back([](QWidget&) { osa("MinArvo").setText("abc"); });  // then closed from its frame
    // Closing without Ok throws away the typed "abc", yet the answer is -1 with an empty
    // expression, not 0.
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "Selite", lauseke), -1);
    EXPECT_EQ(lauseke, "");

    form().Hide();
    // With the asking window hidden the answer is 0.
    EXPECT_EQ(filtteri().FiltteriKysy(form(), "Selite", lauseke), 0);
}

}  // namespace
