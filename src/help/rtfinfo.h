#pragma once
// The info window "Info": a rich text shown beside the window it concerns (the automatic field
// guide, a record's note). It is never closed while the program runs: with nothing to show it is
// moved off the screen.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString InfoRtfNimi = QStringLiteral("InfoRtf");
// Where the window waits off the screen, twips from the screen's top left corner.
inline constexpr int32_t InfoRtfPoissa = -6000;

class InfoRtf : public ui::Form {
public:
    InfoRtf();

    // Shows the RTF text beside the form (the active form when none is given); a text whose plain
    // text is blank moves the window away instead.
    void RtfRuutuun(ui::Form* formi, const QString& rtfTeksti);
    // Moves the window off the screen.
    void rtfPois();

    // True while RtfRuutuun runs.
    bool InfoRtfKäsittelyssä = false;

protected:
    void build() override;
    // The window passes none of its events to the shared hooks.
    void onGotFocus(ui::Control&) override {}
    void onLostFocus(ui::Control&) override {}
    void onKeyDown(ui::Control&, int16_t&, int16_t&) override {}
    void onKeyPress(ui::Control&, int16_t&) override {}
    int16_t onMouseDown(ui::Control&, int16_t, int16_t, double, double) override { return 0; }
    void onMouseMove(ui::Control&, int16_t, int16_t, double, double) override {}
};

// The one info window, made on first use.
InfoRtf& InfoRtfIkkuna();

}  // namespace zelvo
