#pragma once
// The closed fiscal year that a period's dates fall in: a date range or a month typed for a year
// already closed reads that year's copies of the entries, as the year's own list items do.

#include <QString>

namespace zelvo {

// A year ("2026") or a year and its month ("2026 Tammikuu"), as the period lists write them.
bool OnVuosiTaiKuukausi(const QString& osa);

// The entry table ("Vienti_20101231") of the closed year that holds the whole of a date range
// ("Pvm 010210..280210", "Pvm 010210<280210") or a month ("2010 Helmikuu") while a later year is
// open; empty for any other period.
QString SuljetunVuodenVientitaulu(const QString& osa);

}  // namespace zelvo
