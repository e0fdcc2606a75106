#pragma once
// The main window's menu tree as data: every item with its array name, fixed index, caption,
// parent and action, in the order the items are laid onto the window.

#include <QString>

#include <functional>
#include <vector>

namespace zelvo {

namespace ui {
class MenuItem;
}

struct Päävalikkokohta {
    QString nimi;
    int indeksi;  // ui::NoIndex for a menu head
    QString otsikko;
    QString yläNimi;  // empty for a menu of the bar
    int yläIndeksi;
    // Nothing for a submenu head: it only runs the common cursor steps.
    std::function<void(ui::MenuItem&)> toiminto;
    // The common steps around the action: the wait cursor, then the pending events and the
    // normal pointer.
    bool kursori = true;
    QString pikanäppäin;
    bool näkyvä = true;
    // The main window carries the item out itself (its window list and the quit).
    bool ikkunanOma = false;
};

const std::vector<Päävalikkokohta>& Päävalikkopuu();
// The item of the tree by name (any case) and index; nullptr when it is not one of the tree's.
const Päävalikkokohta* PäävalikkokohtaEtsi(const QString& nimi, int indeksi);

}  // namespace zelvo
