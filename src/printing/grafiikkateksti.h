#pragma once
// A bar chart drawn from a text table: a heading line of series names separated by TAB, and rows
// of a label and one value per series, each row ended by CR LF. The statement engine and the
// statement grid window draw their account amounts with it.

#include "printing/grafiikkatulostus.h"

#include <QString>

#include <optional>

namespace zelvo {

// The chart of the text, or nothing when it has no series or fewer than two rows. A row's label
// is its first field, trimmed, in lower case, cut to 17 characters; a value is read by its leading
// number ("." as the decimal point). More than ten series is an error (empty result, error set).
std::optional<Kaaviotiedot> KaavioTekstistä(const QString& otsikkorivi, const QString& rivit, const QString& otsikko,
                                            const QString& alaviite, bool* virhe = nullptr);

// Opens the chart window GrafForm with the chart of the text. Every CR LF in the heading line,
// the title and the footnote becomes a blank (also in the caller's title and footnote). A failure
// shows the common error box "Graafisen tulostuksen teko ei onnistu".
void GrafiikkaTekstistä(QString otsikkorivi, const QString& rivit, QString& otsikko, QString& alaviite);

}  // namespace zelvo
