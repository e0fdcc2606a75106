#pragma once
// The note of a record: a rich text kept in the record's memo field "Parametrit" (section
// "Huomautusteksti") with two switches that show it beside the record in maintenance and in browse
// windows. HuomTekstiForm edits the note in a modal dialog, and shows it in the info window when
// the user moves to the record.

#include "platform/ui/Form.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}

inline const QString HuomTekstiFormNimi = QStringLiteral("HuomTekstiForm");

// Bits of HuomTekstiNäytä's level: a maintenance window, a browse window.
inline constexpr int16_t HuomautusYlläpitoruutu = 1;
inline constexpr int16_t HuomautusSelausruutu = 2;

class HuomTekstiForm : public ui::Form {
public:
    HuomTekstiForm();

    // Edits the note of the record set's current record; saves it only after Ok.
    void HuomTekstiMuokkaa(jet::Recordset& dbData);
    // Shows the note of the current record of the active window in the info window, or moves the
    // info window away, once per record.
    void HuomTekstiNäytä(ui::Form* formi, jet::Recordset& dbData, int16_t huomautuksenTasot);

protected:
    void build() override;
    void onClick(ui::Control& kontrolli) override;
    // The dialog passes none of its events to the shared hooks.
    void onGotFocus(ui::Control&) override {}
    void onLostFocus(ui::Control&) override {}
    void onKeyDown(ui::Control&, int16_t&, int16_t&) override {}
    void onKeyPress(ui::Control&, int16_t&) override {}
    int16_t onMouseDown(ui::Control&, int16_t, int16_t, double, double) override { return 0; }
    void onMouseMove(ui::Control&, int16_t, int16_t, double, double) override {}

private:
    bool hyväksytty_ = false;
    QVariant viimeksiNäytetty_;
};

// The dialog, made on first use.
HuomTekstiForm& HuomTekstiFormi();

}  // namespace zelvo
