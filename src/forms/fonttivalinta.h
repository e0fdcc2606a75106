#pragma once
// The font dialog of a rich-text box: it starts from the font at the caret, and the chosen font
// goes to the selection (or to the text typed next).

#include "platform/ui/UiServices.h"

class QTextCharFormat;
class QTextEdit;

namespace zelvo {

void ValinnanFonttiValitse(QTextEdit& ruutu);
// The font of a character format as the font dialog takes it.
ui::FontChoice MuodonFontti(const QTextCharFormat& muoto);

}  // namespace zelvo
