// The keyboard of the tax-form parameter window: Enter and the arrows in the form-62 grid step
// over heading rows, typing on a heading row beeps, and the boxes take no more than their length.

#include "Parametri_ikkunatesti.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/Control.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QApplication>
#include <QKeyEvent>

namespace zelvo::test {
namespace {

// Sends keys straight to the form-62 grid or to a box of the opened window and reads back the
// current row, the beep count, the text or a caption. The memo has to be written before the window
// is opened, and the tab chosen before its controls are used. Each test works on one tab and ends
// by closing the window.
class Parametri_näppäimet : public ParametriIkkunatesti {};

// sendEvent delivers to the given widget before it returns, whatever has the focus, so the result
// can be checked on the next line. The text matters for typing: a line edit inserts the text, not
// the key code.
void Näppäin(QWidget* kohde, int näppäin, const QString& teksti = QString())
{
    QKeyEvent alas(QEvent::KeyPress, näppäin, Qt::NoModifier, teksti);
    QApplication::sendEvent(kohde, &alas);
    QKeyEvent ylös(QEvent::KeyRelease, näppäin, Qt::NoModifier, teksti);
    QApplication::sendEvent(kohde, &ylös);
}

TEST_F(Parametri_näppäimet, TheFormSixtyTwoGridStepsOverHeadingRows)
{
    memo({tallennettu2011(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa();
    ikkuna.c(QStringLiteral("SSTab1")).widgetAs<QTabWidget>()->setCurrentIndex(4);
    grid::DataGrid& g = ikkuna.ruudukko(QStringLiteral("Lomake62Grid"));
    // A reference to the window's own table, so the checks below see what the keys changed.
    const grid::GridArray& t = ikkuna.Lomake62Taulukko;
    // The first rule row right above a heading row.
    int rivi = 0;
    // Column 1 holds the code and is empty on a heading. Codes such as "801", "", "802" on rows 4
    // to 6 stop the search at 4; with no such triple the bound ends it and the assertion below
    // fails.
    while (rivi + 2 < int(t.size()) && !(t[size_t(rivi)][1].size() && t[size_t(rivi + 1)][1].isEmpty() && t[size_t(rivi + 2)][1].size()))
        ++rivi;
    ASSERT_LT(rivi + 2, int(t.size()));
    g.setFocus();
    g.setBookmark(rivi);
    Näppäin(&g, Qt::Key_Down);
    EXPECT_EQ(g.row(), rivi + 2);
    Näppäin(&g, Qt::Key_Up);
    EXPECT_EQ(g.row(), rivi);
    Näppäin(&g, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(g.row(), rivi + 2);
    // The "\r" sent with Enter must not have ended up in the rule.
    EXPECT_EQ(t[size_t(rivi)][2], t[size_t(rivi)][2].trimmed());

    // Typing on a heading row only beeps.
    ikkuna.AloitusKäynnissä = -1;  // stand on the heading row itself
    g.setBookmark(rivi + 1);
    // Back to 0 before the key, so that the window handles it as in normal use.
    ikkuna.AloitusKäynnissä = 0;
    const int ennen = ui.beeps;
    Näppäin(&g, Qt::Key_A, QStringLiteral("a"));
    EXPECT_GT(ui.beeps, ennen);
    EXPECT_EQ(t[size_t(rivi + 1)][2], QString());
    sulje(ikkuna);
}

TEST_F(Parametri_näppäimet, ABoxTakesNoMoreThanItsLength)
{
    memo({tallennettu2011(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa();
    ikkuna.c(QStringLiteral("SSTab1")).widgetAs<QTabWidget>()->setCurrentIndex(1);
    auto* toimiala = ikkuna.c(QStringLiteral("Syöttökenttä"), 5).widgetAs<QLineEdit>();
    ASSERT_NE(toimiala, nullptr);
    toimiala->setFocus();
    // The digit keys are consecutive, so '3' gives Key_0 + 3 = Key_3. The seventh digit no longer
    // fits.
    for (const QChar merkki : QStringLiteral("1234567"))
        Näppäin(toimiala, Qt::Key_0 + merkki.digitValue(), QString(merkki));
    EXPECT_EQ(ikkuna.c(QStringLiteral("Syöttökenttä"), 5).Text(), QStringLiteral("123456"));
    sulje(ikkuna);
}

TEST_F(Parametri_näppäimet, AFormSeventyThreeBoxShowsItsFilingCodeWhenItTakesTheFocus)
{
    memo({tallennettu2011(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa();
    ikkuna.c(QStringLiteral("SSTab1")).widgetAs<QTabWidget>()->setCurrentIndex(5);
    QList<ui::Control*> koodilliset;
    // Not every index need have a control, and a disabled one could not take the focus.
    for (int i = 0; i <= 241; ++i) {
        ui::Control* k = ikkuna.control(QStringLiteral("Syöttökenttä"), i);
        if (k && !k->Tag.isEmpty() && k->widget()->isEnabled())
            koodilliset << k;
    }
    ASSERT_GE(koodilliset.size(), 2);
    ui::Control& tunnus = ikkuna.c(QStringLiteral("Label"), 38);
    EXPECT_EQ(tunnus.Caption(), QStringLiteral("..."));
    koodilliset[1]->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(tunnus.Caption(), QStringLiteral("Kentän TYVI-koodinumero on ") + koodilliset[1]->Tag);
    sulje(ikkuna);
}

}  // namespace
}  // namespace zelvo::test
