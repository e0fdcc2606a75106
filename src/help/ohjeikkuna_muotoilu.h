#pragma once
// The layout of a plain help or tip text in a picture box: words broken into lines by the box's
// width, and the in-text codes "#R" new line, "#B"/"#b" bold, "#K"/"#k" italic, "#A"/"#a" underline,
// "#V" and a hexadecimal digit the text colour, "#T" and a digit the background of the whole box
// (colours from the 16-colour palette). "#" before any other character is printed as it stands.

#include "platform/ui/UiServices.h"

#include <QFont>
#include <QList>
#include <QString>

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// The text that OhjetekstiMuotoile lays out.
inline QString OhjeTeksti;

// One piece of text printed in one style at a place of the box (twips from its top left corner).
struct OhjetekstinPala {
    QString teksti;
    int32_t x = 0;
    int32_t y = 0;
    bool lihava = false;
    bool kursiivi = false;
    bool alleviivattu = false;
    ui::RgbColour väri = 0;
};

struct OhjetekstinAsettelu {
    QList<OhjetekstinPala> palat;
    ui::RgbColour tausta = 0;
};

// Lays the text out in lines of the width (twips), measured in the font with its styles.
OhjetekstinAsettelu OhjetekstiAsettele(const QString& teksti, int32_t rivinLeveys, const QFont& fontti);

// Lays OhjeTeksti out in the picture box, which is cleared and shown first; a text that is empty
// after trimming leaves the box as it is.
void OhjetekstiMuotoile(ui::Form& form, ui::Control& kuvaruutu);

}  // namespace zelvo
