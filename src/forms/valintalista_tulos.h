#pragma once
// The result entries of the choice list after Ok, as a bracket list: the chosen row's text in
// single choice; the count, numbers and texts of the marked rows in multiple choice; the marked
// rows and every row when the user typed new entries. Several values of one entry are joined by
// "/" in row order.

#include <QString>
#include <QStringList>
#include <QVector>

namespace zelvo {

struct ValintalistaValinnat {
    const QStringList& rivit;
    const QVector<bool>& merkit;  // one flag per row
    int valinta = 0;              // the chosen row, from 1
    bool moniValinta = false;
    bool uusiaKysytty = false;
};

QString ValintalistaTulos(const ValintalistaValinnat& valinnat);

}  // namespace zelvo
