#pragma once
// "Omien laskelmien määritys": the editor of the own statement definitions of the program folder.
// A grid of the definition's rows (level, text, sum definition), the edit fields of the selected
// row with its level options, row insertion and deletion, level shifts of the rows below a row,
// saving under the combo box's name with ".mää", and a test print of the saved definition.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString TulostusmääritysFormNimi = QStringLiteral("TulostusmääritysForm");

// The request of the editor's test print of the definition file.
QString TestitulostuksenPyyntö(const QString& tiedostonimi, bool summienKääntö);

class TulostusmääritysForm : public ui::Form, public ui::PopupToiminnot {
public:
    TulostusmääritysForm();

    // Opens the editor on the first definition of the program folder, or on a new one.
    void Aloitus();
    void Perusmääritykset();
    // Loads the definition named by the combo box's selected item.
    void LueMääritysLevyltä();
    // toiminta 0 saves and closes, 1 saves and keeps the window; 0 on success, -1 on failure.
    int16_t TalletaMääritysLevylle(int16_t toiminta);
    void ValittuKäsiteltäväRivi();
    void PopupToimintoSuorita() override;

    grid::FlexGrid& flex() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;

    // The grid row the last right click was on.
    int PopupRivi = -1;

protected:
    void build() override;
    void onLoad() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    int valittuTaso() const;
    void tasoValittu(int taso);
    void riviPäivitä();
    void riviLisää();
    void riviPoista();
    void tasotSiirrä(int muutos);
    void rivitPoistaAlkaen(int rivi);
    void testitulostus();
    void riviAseta(int rivi, int taso, const QString& teksti, const QString& tilit);
    bool dataRivi(int rivi) const;
    void tallennettavissa(bool päällä);

    // Set while the program itself fills the fields, so their changes are no edits.
    bool täytetään_ = false;
};

TulostusmääritysForm& TulostusmääritysIkkuna();

}  // namespace zelvo
