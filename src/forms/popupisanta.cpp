// The right-click menu on the desktop: a Qt menu with the host's fixed positions, shown at the
// mouse pointer through the UI services (a scripted UI chooses from it without blocking).

#include "forms/popupvalikko.h"

#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace zelvo {

namespace {

class QtPopupIsäntä : public PopupIsäntä {
public:
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t& valinta) override
    {
        QMenu menu;
        for (int i = 0; i < PopupPaikkoja; ++i) {
            const PopupKohta& kohta = valikko[size_t(i)];
            if (!kohta.näkyvä)
                continue;
            const auto paikka = int16_t(i + 1);
            if (kohta.alakohdat.empty()) {
                QAction* toiminto = menu.addAction(kohta.teksti);
                toiminto->setEnabled(kohta.käytössä);
                toiminto->setCheckable(kohta.valittu);
                toiminto->setChecked(kohta.valittu);
                QObject::connect(toiminto, &QAction::triggered, [&, paikka] { valittu = paikka; });
                continue;
            }
            QMenu* ala = menu.addMenu(kohta.teksti);
            ala->setEnabled(kohta.käytössä);
            QObject::connect(ala, &QMenu::aboutToShow, [&, paikka] { valittu = paikka; });
            for (size_t j = 0; j < kohta.alakohdat.size(); ++j) {
                const PopupKohta& alakohta = kohta.alakohdat[j];
                if (!alakohta.näkyvä)
                    continue;
                QAction* toiminto = ala->addAction(alakohta.teksti);
                toiminto->setEnabled(alakohta.käytössä);
                const auto numero = int16_t(j + 1);
                QObject::connect(toiminto, &QAction::triggered, [&, paikka, numero] {
                    valittu = paikka;
                    valinta = numero;
                });
            }
        }
        ui::uiServices().runPopupMenu(menu, QCursor::pos());
        return true;
    }
};

PopupIsäntä* asennettu = nullptr;

}  // namespace

void PopupIsäntäAseta(PopupIsäntä* isäntä) { asennettu = isäntä; }

PopupIsäntä& popupIsäntä()
{
    static QtPopupIsäntä qt;
    return asennettu ? *asennettu : qt;
}

}  // namespace zelvo
