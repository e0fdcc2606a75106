// Value placeholders of the editor's text box, filled by the print output's placeholder filler.

#include "help/rtfeditori.h"

#include "printing/rtfvakiot.h"

#include <QTextEdit>

namespace zelvo {

int16_t RtfEdit::RtfMuutaVakiot(QTextEdit& rtfBox)
{
    return RtfVakiotKorvaa(*rtfBox.document());
}

}  // namespace zelvo
