#pragma once
// The margin comparison chart: each month of the fiscal year with its turnover, operating profit
// and result from the entries, and beside them the same months of the previous fiscal year when
// its tables are kept.

namespace zelvo {

// Sums the months and hands the labels, series and chart settings to the chart window
// ("FlipperGraf.Aloitus"). The previous year's entries are read only from a table "Vienti_" +
// eight digits that the database holds.
void GraafinenKatevertailuTulosta();

}  // namespace zelvo
