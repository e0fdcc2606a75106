#pragma once
// The display names of the VAT codes of accounts, and the list of the codes in use.

#include <QString>
#include <cstdint>

namespace zelvo {

// The name of a VAT code; for -1 the codes in use in ascending order, joined by ","; for a code
// not in use "Alv-koodi", the code with a blank in the sign place and " EI OLE KÄYTÖSSÄ".
QString AlvKoodiNimi(int16_t& koodi);

}  // namespace zelvo
