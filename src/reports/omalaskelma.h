#pragma once
// The user's own statement: a definition file of heading and sum rows, each sum a selection of
// accounts (sort-key positions, tax-form codes, report codes or the period's result), evaluated
// over the chart and printed with the statement layout's formats and column headings.

#include <QString>

#include <cstdint>

namespace zelvo {

// At most this many period columns in an own statement.
inline constexpr int OmanLaskelmanSarakkeitaEnintään = 11;

// The statement engine's run for an own statement (the definition file named by
// Tulostusvalinta/Valintalistavalinta). palautustapa as the engine's: 0 print into the running
// job, 1 nothing shown, 2 the HTML table file, 3 compute only and replace the request by the lines.
void OmaLaskelmaTulosta(QString& pyyntö, int16_t palautustapa);

}  // namespace zelvo
