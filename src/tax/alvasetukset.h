#pragma once
// What both VAT reports read and check before they print: the VAT accounts of the settings, the
// filing file's name (cleared when the business ID fails), a field of the company record, and the
// end of their print job.

#include <QString>
#include <array>

namespace zelvo {

// The VAT receivable and debt accounts of the settings, checked; false after the stop message that
// ends the report.
bool AlvTilitTarkasta(QString& velkatili, QString& saamistili);
// The filing file named in the settings; empty, after its warning, when the business ID fails.
QString AlvTyvitiedosto();
// A field of the company's Parametrit record as trimmed text.
QString YrityksenKenttä(const QString& kenttä);
// The three rates of the returns' lines in force on the last day of the report's period ("yyyymm",
// "yyyyQn" or "yyyy"); of the fiscal year's last day when the selection is no such period.
std::array<double, 3> KaudenAlvkannat(const QString& yksikuukausi);
// Ends the report's print job and leaves the entry selection for the SQL window.
void AlvTulostusLopeta(const QString& viimeisinKysely);

}  // namespace zelvo
