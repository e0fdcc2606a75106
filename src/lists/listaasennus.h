#pragma once
// Start-up wiring of the list engine: the opener "TkTulostus" by which menus, shortcuts, popups
// and requests print lists, and the municipality names the lists print beside their codes.

#include <QString>
#include <QVariant>

#include <functional>

namespace zelvo {

void ListatAsenna(std::function<QString(const QVariant& kuntanumero)> kuntaNimi);

}  // namespace zelvo
