#include "forms/ikkunanpinta.h"

#include "forms/kontrollikoukut.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"

#include <QWidget>

namespace zelvo {

void IkkunanPinnanKomennot(ui::Form& form, std::function<QString()> komennot)
{
    QWidget* ikkuna = form.window();
    ikkuna->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(ikkuna, &QWidget::customContextMenuRequested, ikkuna,
                     [&form, ikkuna, komennot = std::move(komennot)](const QPoint& kohta) {
                         if (ikkuna->childAt(kohta) != nullptr)
                             return;
                         PopupKomentolista = komennot();
                         KontrolliMouseDown(form, nullptr, 2, 0);
                     });
}

}  // namespace zelvo
