#pragma once
// The account mapping files "Siirtomääritys_" + chart-type word + ".mvq", one per chart type in
// the current folder: lines "old account,new account" sorted by the old account, which the
// mapping window reads back and merges with its own pairs when it saves.

#include <QList>
#include <QString>
#include <utility>

namespace zelvo {

using Tilipari = std::pair<double, double>;  // old account, new account

// "Siirtomääritys_Oy.mvq", "…_Yhdistys.mvq", "…_Kiinteistöyhtiö.mvq" by Tilikartan_tyyppi 0, 1, 2;
// no word for another type.
QString MääritystiedostonNimi(int tilikartanTyyppi);
// The pairs of the file's text whose two numbers are both non-zero, in file order.
QList<Tilipari> SiirtomääritysJäsennä(const QString& teksti);
// The file's pairs with the grid's merged in (a grid pair replaces the first file pair of its old
// account, else it is added), sorted by the old account; one "old,new" line each with CR LF.
QString SiirtomääritysTeksti(QList<Tilipari> tiedostosta, const QList<Tilipari>& ruudukosta);

}  // namespace zelvo
