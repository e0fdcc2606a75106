#pragma once
// Background forms (".TAU"): the fixed printed matter of a paper form as a small text of lines,
// drawn onto the current page of the running print job. A setting line is a keyword, "=" and a
// value ("teksti=x,y,text", "tekstioikeastareunasta=x,y,text", "fonttinimi", "fonttikoko",
// "fonttibold", "fonttiväri", "viivaväri", "viivanleveys"); a line that begins with a number draws
// lines "x1,y1,x2,y2[,text]" separated by "/", a segment "ty;N;D;..." repeated N - 1 times D mm
// apart. Positions are millimetres from the page's top left corner; "'" starts a comment. A
// refused setting shows its message; the fonts, colours and widths set stay on the job.

#include <QString>
#include <cstdint>

namespace zelvo {

// Draws the definition with every x moved by dx and every y by dy millimetres.
void TaustalomakeTulosta(const QString& määritys, int16_t dx, int16_t dy);

}  // namespace zelvo
