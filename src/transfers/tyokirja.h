#pragma once
// A spreadsheet workbook given to a reader of text files is refused before a byte of it is read as
// text, with a message that names the command reading a chart of accounts from a workbook.

#include <QString>

namespace zelvo {

inline const QString TyökirjanTilikarttakomento =
    QStringLiteral("Ylläpidot => Apuohjelmat => Ohjelman lisätoiminnot => Lue Excel-muotoinen tilikartta");

// True, after the message, when the file is a workbook.
bool TyökirjaTekstinäTorjuttu(const QString& polku);

}  // namespace zelvo
