#pragma once
// Typing into the tax-form window's rule grids as the keyboard does: the grid brought up on its
// tab, a key pressed and released, and a rule cell typed character by character into its editor.

#include "tax/ParametritVerolomake.h"
#include "tax/saantoruudukot.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zelvo::test {

// The window's grid on its tab, with the focus.
inline grid::DataGrid& ruudukkoEsiin(ParametritVerolomake& ikkuna, const QString& nimi, int välilehti)
{
    ikkuna.c(QStringLiteral("SSTab1")).widgetAs<ui::TabControl>()->setTab(välilehti);
    grid::DataGrid& g = ikkuna.ruudukko(nimi);
    g.setFocus();
    return g;
}

inline void näppäin(QWidget* kohde, int näppäin, const QString& teksti = QString())
{
    QKeyEvent alas(QEvent::KeyPress, näppäin, Qt::NoModifier, teksti);
    QApplication::sendEvent(kohde, &alas);
    QKeyEvent ylös(QEvent::KeyRelease, näppäin, Qt::NoModifier, teksti);
    QApplication::sendEvent(kohde, &ylös);
}

// Types the characters into the row's rule cell; the cell's editor text as it then stands.
inline QString kirjoitaSääntö(grid::DataGrid& g, int rivi, const QString& merkit)
{
    g.setCurrentIndex(g.model()->index(rivi, SääntöSarake));
    for (const QChar merkki : merkit) {
        QWidget* kohde = g.cellEditor() ? static_cast<QWidget*>(g.cellEditor()) : &g;
        näppäin(kohde, merkki.toUpper().unicode(), QString(merkki));
    }
    return g.cellEditor() ? g.cellEditor()->text() : QString();
}

}  // namespace zelvo::test
