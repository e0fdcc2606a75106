#pragma once
// The key figures of the fiscal year: four profitability percentages and five efficiency
// figures, each printed as a fraction in words, the same fraction with the amounts and its value.

#include <QString>

namespace zelvo {

// "tunnusluvut": reads nothing of the request. The amounts are the year balances of the
// processing currency: income-statement ranges by the statement positions and the account groups
// marked in Tilit.Tunnuslukumääritys. Prints into the running job and ends it; with a turnover of
// 0 it prints nothing after its stop message and leaves the job to the requester.
void TunnusluvutTulosta(QString& pyyntö);

}  // namespace zelvo
