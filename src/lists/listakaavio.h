#pragma once
// The chart of a list: the rows of the open query as a bar chart in the program's chart window.
// The series are the fields marked GrafRyhmä, or when none is marked the currency and
// floating-point fields (at most ten either way); each row is labelled by the definition's heading
// columns.

#include <optional>

namespace zelvo {

struct ListaAjo;
struct Kaaviotiedot;

namespace jet {
class Recordset;
}

inline constexpr int KaavionRivinimikkeenPituus = 17;

// The chart of the query from its first row; nothing, after the notice, when there is no series
// or fewer than two rows. A cancel in the progress window ends the rows walked so far.
std::optional<Kaaviotiedot> ListanKaavioTee(const ListaAjo& ajo, jet::Recordset& tietueet);

// Makes the chart, hands it to the chart window (shown beside the preview) and puts the query
// back on its first row for the list.
void ListanKaavioPiirrä(const ListaAjo& ajo, jet::Recordset& tietueet);

}  // namespace zelvo
