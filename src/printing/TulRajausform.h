#pragma once
// The print-selection dialog of the list engine ("Tulostusrajaus"): a from- and a to-box per
// selection row, the title, order, output device and printer, orientation, value date, euros,
// printer margins and the label choices; right-click shortcuts for the rows, value lists, the list
// definition shown or edited, and the view of the query. The dialog keeps the shared row arrays
// current (printing/tulostusrajaus.h, where the engine's use of it is described) and answers
// through RajausruudunTila: 2 when Ok passed its checks (the dialog is then hidden), 3 when it was
// cancelled or closed.

#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>

namespace zelvo {

struct Pvmväli;

inline const QString TulRajausformNimi = QStringLiteral("TulRajausform");
inline constexpr int16_t TulRajausformIkkunapaikka = 10;

class TulRajausform : public ui::Form, public ui::PopupToiminnot, public ui::FormSurfaceEvents {
public:
    TulRajausform();

    // Runs the command in PopupKomento; row commands act on the row whose box has the focus.
    void PopupToimintoSuorita() override;
    // The right-click commands of the from-box of row k.
    static QString RivinKomennot(int k);
    // The printer chosen for the print: the caption of "Kirjoitin", "Oletuskirjoitin" read as the
    // default printer's name.
    QString ValittuKirjoitin() const;

    void onLoad() override;
    void onResize() override;
    void onActivate() override;
    void onDeactivate() override;
    int16_t onFormMouseDown(int16_t painike, int16_t vaihto, double x, double y) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    // The row of a from- or to-box, -1 for any other control.
    static int rivi(const ui::Control& kontrolli);
    // The row whose box has the focus, -1 when none has.
    int komentorivi() const;
    void rivinArvoTallenna(ui::Control& kenttä, int k);
    void mistäKaksoisnapsautus(ui::Control& kenttä, int k);
    void valinnatTyhjennä();
    void laiteValittu(int laite);
    void kirjoitinValitse();
    void tarraArkkiValitse();
    void tarramääritysValitse();
    bool arvopvmTarkista();
    void ok();
    static bool näkyvissä(const ui::Control& kontrolli);
    void muistetutVastauksetAseta();
    void vastauksetMuistiin();
    void pvmKomento(const Pvmväli& väli, int k);
    void rajausarvotLue(int k);
    void rajausarvotMuuta(int k);
    void listamääritysNäytä();
    void listamääritysMuuta();

    bool aktivoitu_ = false;
};

}  // namespace zelvo
