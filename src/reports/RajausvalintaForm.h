#pragma once
// The entry selection dialog "Rajausvalinta", opened from a period row of the report selection
// window: it proposes each entry field's smallest and largest value, shows the selection text and
// the number of matching entries while the user edits, and on Ok hands the text back.

#include "platform/ui/Form.h"
#include "reports/rajausvalintatila.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString RajausvalintaFormNimi = QStringLiteral("RajausvalintaForm");
inline constexpr int16_t RajausvalintaFormIkkunapaikka = 187;

class RajausvalintaForm : public ui::Form {
public:
    RajausvalintaForm();

    // Shows the dialog and waits until it is accepted or cancelled (RajausvalintaruudunTila 2 or
    // 3); accepted, the text receives the selection text. A non-zero edellinenVuosi offers the
    // previous year's entries when the company keeps them.
    void Aloitus(QString& teksti, int16_t& edellinenVuosi);
    // Builds the selection from the boxes and shows it with the number of its entries.
    void TeeKysely();

    const Rajausvalinta& valinta() const { return valinta_; }

    void onLoad() override;
    void onUnload(int16_t& peruuta) override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    void ehdotuksetLue(const QString& taulu, const QString& ehto, int alku);
    void laatikotLue();
    void vuosiValitse(bool edellinen);

    Rajausvalinta valinta_;
    bool valintaKelpaa_ = true;  // the boxes read last gave a condition
};

}  // namespace zelvo
