#pragma once
// The requests by which a list hands its selection or its printing to the reports built in code:
// the selection by the application's report selection window, the whole list as one report, and
// every record of the list query (with an optional final summary) to a report. All go through the
// run's request text, which the dispatcher answers into.

#include <cstdint>

namespace zelvo {

struct ListaAjo;

namespace jet {
class Recordset;
}

enum class Rajaustulos { Hylätty, Keskeytetty, Valmis };

// The selection request of a definition with TULRAJAUSFORMI; its answers set the title, the
// orientation and the device. Hylätty when the dispatcher refused it (the stop box has been
// shown), Keskeytetty when the user broke off.
Rajaustulos RajauspyyntöSuorita(ListaAjo& ajo);
// The whole-list request of a definition with TULERIKOISLISTA, sent into the open print job.
void KokolistapyyntöSuorita(ListaAjo& ajo);
// One request per record of the query for a definition with TULERIKOISKÄSITTELY; the answers may
// ask for a page break after a record (never after the last one) and for the final summary.
void TietuepyynnötSuorita(ListaAjo& ajo, jet::Recordset& tietueet);
// The final summary of the per-record report, when one of its answers asked for it.
void LoppuyhteenvetoSuorita(ListaAjo& ajo);

}  // namespace zelvo
