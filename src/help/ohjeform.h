#pragma once
// The floating yellow field-help label: a borderless one-line window under a control or near the
// mouse pointer. A timer watches the pointer: the label shows once the pointer has rested a second
// inside the control's area (at once when the previous label was left or asked for at most 1.5
// seconds before), goes away after 5 seconds and does not come back until the pointer has left the
// area, and is taken down when the pointer leaves. The window is shown and hidden by its size; its
// Tag holds the label state, "0" none showing, "1" showing.

#include "platform/ui/Form.h"

#include <QString>
#include <QTimer>

#include <cstdint>

namespace zelvo {

inline const QString OhjeFormNimi = QStringLiteral("OhjeForm");

// The area (screen twips) inside which the pointer keeps the label alive.
inline int32_t OhjeKohdeYlä = 0;
inline int32_t OhjeKohdeVasen = 0;
inline int32_t OhjeKohdeKorkeus = 0;
inline int32_t OhjeKohdeLeveys = 0;

class OhjeForm : public ui::Form {
public:
    OhjeForm();

    // Shows a label with the text for the control of the window, or near the mouse pointer when
    // käytäHiiriKoord is not 0; timerAika is the timer's interval in milliseconds, 0 meaning 50
    // (written back).
    void OhjetietoRuutuun(ui::Form& formi, ui::Control* kontrolli, const QString& ohjetekstiTieto,
                          int16_t& timerAika, int16_t käytäHiiriKoord);
    // Takes the label off the screen; the timer goes on and its next tick hides the label.
    void OhjetietoPoisRuudusta();
    // The label under a control, seen at once (help by number).
    void KontrollinOhjeNäytä(ui::Form& formi, ui::Control& kontrolli, const QString& teksti);
    // Stops the timer and hides the label (a left click).
    void OhjetietoPiilota();
    // One tick of the timer.
    void Timer1Tick();

    // The timer's interval in milliseconds, 0 while it is stopped.
    int32_t Timer1Interval() const;
    // The label window's place and size in screen twips; width or height 0 is not seen.
    int32_t ikkunanVasen() const { return vasen_; }
    int32_t ikkunanYlä() const { return ylä_; }
    int32_t ikkunanLeveys() const { return leveys_; }
    int32_t ikkunanKorkeus() const { return korkeus_; }
    QString ohjeteksti() const;

    // When the pointer was first seen inside the area (0 not yet), when a label was last asked for
    // or lost by the pointer leaving, and when a label was last made visible; seconds of day.
    float HiiriSaapui = 0;
    float OhjePyydetty = 0;
    float OhjeNäytetty = 0;

protected:
    void build() override;

private:
    // The area and the label's place for a control: just under it, its right end 200 twips in.
    void kontrollinAlue(ui::Form& formi, ui::Control& kontrolli);
    void otsikkoAseta(const QString& teksti);
    int32_t tekstinLeveys() const;
    void näytäOhje();
    void kokoAseta(int32_t leveys, int32_t korkeus);
    void sijoita();
    void ajastinKäyntiin(int32_t millisekunnit);

    QTimer ajastin_;
    int32_t vasen_ = 0;
    int32_t ylä_ = 0;
    int32_t leveys_ = 0;
    int32_t korkeus_ = 0;
};

// The label window of the program, made on first use.
OhjeForm& ohjeForm();
// Makes the label window, unseen (width and height 0); the main window does this while it loads.
void OhjeFormAloita();

}  // namespace zelvo
