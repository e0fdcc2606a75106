#pragma once
// The year-end run: closes the current fiscal year of the open company, keeps it in the database
// as the copies Tilit_, Tosite_ and Vienti_ of its end date, carries the balances forward, books
// the result to the retained earnings and opens the next period; then the program ends.

namespace zelvo {

// Returns to the program after a refusal, a No or a failure (the books then unchanged); after a
// completed run the program ends.
void Vuodenvaihdeajo();

}  // namespace zelvo
