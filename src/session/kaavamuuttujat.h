#pragma once
// The bookkeeping variables of formulas: the turnover, the result of the fiscal year, the fiscal
// year, currency marks, sums by tax-form code and texts of the settings memo. The formula evaluator
// asks for them with the request "Muuttuja" when its own variables do not hold a name.

#include <QString>
#include <cstdint>

namespace zelvo {

// The value of the variable (any case) into arvo; -1 when the name is one of the application's
// variables, 0 when not (arvo is then left as it is). While an RTF field is evaluated
// (RtfKenttäLaskennassa) the values are written for RTF: amounts in the money display form with the
// signs of the statements (revenue and a surplus positive), memo texts as RTF paragraphs or tab
// tables.
int16_t KaavamuuttujaArvo(const QString& nimi, const QString& pääte, QString& arvo);

// The closed year whose financial statements print: the figures and the period of the texts come
// from its copy of the chart ("Tilit_20111231") and its dates. Empty while the open year's do.
struct SuljettuTilikausi {
    QString tilit;
    QString kausi;
};
inline SuljettuTilikausi TekstienTilikausi;

}  // namespace zelvo
