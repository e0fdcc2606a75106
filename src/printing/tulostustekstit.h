#pragma once
// Texts of a print job besides tables: a text in a box at a position in millimetres, with options
// for font, colours, background, frame, alignment and character spacing; a running text line; a
// paragraph between fixed margins; a picture in a box or as the page background; margins and the
// print position from a parameter text; and the base font appended to an RTF text.

#include <QString>

#include <cstdint>

namespace zelvo {

// The last text box of VsPrinterTeksti, reused by the repeat modes.
struct Tekstilaatikko {
    int16_t x = 0;
    int16_t y = 0;
    int16_t leveys = 0;
    int16_t korkeus = 0;
    QString teksti;
    QString optiot;
};

namespace RunkoTila {
inline Tekstilaatikko ViimeisinTekstilaatikko;
}

// Repeat mode of the next VsPrinterTeksti: -1 reuses the last box and options for the new text,
// 2 the same with the new text followed by the last text. Cleared by the call.
inline int16_t TulostusKehys = 0;

// x and y -1 keep the print position (unless the option MyösNegKoord is set); a width of 0 trims
// the text only at the right edge of the printable area. Returns 0.
int16_t VsPrinterTeksti(int16_t x, int16_t y, int16_t leveys, int16_t korkeus, QString teksti, QString optiot);
// A line at the running line position (not above 2 cm, 2 cm from the left), then one line down.
int16_t VsPrinterTekstirivi(QString teksti, QString& optiot);
// The text (plain or RTF) as a paragraph between the margins 1.5 cm, 1 cm and 1.5 cm.
int16_t VsPrinterKappaleTulosta(QString& teksti);
// Kind 3 is a page background; the others a picture in the box. -1 when the file is missing.
int16_t VsKuvaTulosta(int16_t laji, int16_t x, int16_t y, int16_t leveys, int16_t korkeus, QString& tiedosto);
// Sections "Marginaalit" (Vasen, Ylä, Ala in cm; AsetaPerusmääritykset writes the settings' margins
// into the text) and "Tulostuskohta" (Y, X in cm).
int16_t TulostusMarginaalitAseta(QString& parametrit);
// Appends the base print font to a whole RTF document ("{\rtf1 … }"); other texts stay as they are.
void RtfPerusfonttiLisää(QString& rtf);

}  // namespace zelvo
