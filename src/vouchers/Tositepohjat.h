#pragma once
// The voucher templates window: the company's templates, one at a time in an editable grid. In
// maintain mode (0) a shown template is taken back into the list with "Päivitä" and the list is
// saved into the templates file; in apply mode (1) "Hyväksy kirjaus" feeds the shown template's
// rows one by one through the entry window's row check. Cells marked asked at entry are green.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"
#include "vouchers/tositepohjatiedosto.h"

#include <QList>
#include <QString>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString TositepohjatNimi = QStringLiteral("Tositepohjat");

class Tositepohjat : public ui::Form, public ui::PopupToiminnot {
public:
    Tositepohjat();

    // 0 maintain, any other value apply.
    void Aloitus(int16_t ApuToimintatapa);
    // Shows the template chosen in the list.
    void TositepohjanTiedotRuutuun();
    void PopupToimintoSuorita() override;
    void PäivitäTositepohja_Click();
    void TallennaTositepohjat_Click();
    // Tositepohjat_kirjaus.cpp: the shown template's rows into the entry window.
    void HyväksyKirjaus_Click();

    grid::FlexGrid& flex() const;
    // Whether a cell carries the asked mark, and the mark set or cleared.
    bool Kysytään(int rivi, int sarake) const;
    void setKysytään(int rivi, int sarake, bool kysytään);

    int16_t TositepohjienToimintatapa = 0;
    // The templates of the list, parallel to the entries of TositepohjaCombo; in maintain mode the
    // last one is "Uusi tositepohja".
    QList<Tositepohja> TositepohjienRivit;
    int16_t TositepohjanRivimäärä = 1;
    QString EdellinenSoluteksti;
    int PopupRivi = -1;
    int PopupSarake = -1;
    // The file in use, settled at the first opening.
    QString TositepohjatTiedosto;
    bool YhteisetTositepohjat = false;
    QString LisäPopupKomennot;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    ui::Control& kontrolli(const char16_t* nimi) const;
    void ruudukkoAlusta();
    void listaTäytä();
    bool ennenMuokkausta(int rivi, int sarake);
    void muokattu(int rivi, int sarake);
    // Column 2 gets the name of the account in column 1, when there is one.
    void tilinNimi(int rivi);
    // A new empty row at the end when the row is the grid's last.
    void viimeinenRiviVarmista(int rivi);
    void ruudukkoNäppäin(int16_t& näppäin, int16_t vaihto);
    void sarakkeetSovita();
    void muutettu();

    bool ruutuunSiirto_ = false;
};

}  // namespace zelvo
