#pragma once
// The grid command "Muu tulostus (rtf-teksti)": an RTF letter that the user picks printed once per
// record into the preview, one letter a page, its "|<" formula ">|" placeholders filled from the
// record and the table rows it comes from.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}

// The letter's proposal when no one answers the default-file request.
inline const QString RtfKirjeOletus = QStringLiteral("Saate.rtf");

// -1 when the recordset has no records ("Ei tulostettavia tietoja"), else 0. A cancelled choice or
// an empty letter prints nothing and opens no preview. After the letters the recordset stands on
// its first record. The parameter text is not read.
int16_t RtfKirjeetTulosta(jet::Recordset& tietue, const QString& parametrit);

}  // namespace zelvo
