#pragma once
// The definitions file read at every start-up opening: named constants and formulas, field
// default options, the date and amount display formats.

#include <cstdint>

namespace zelvo {

// The index of the last entry of each table of the definitions file; -1 when empty.
inline int16_t VakioLkm = -1;
inline int16_t KaavaLkm = -1;
inline int16_t KenttäOletusLkm = -1;

// Reads MääritystiedostoNimi of the current folder into the tables and tells the dispatcher; a
// missing file ends the program.
void MääritystiedostoLue();

}  // namespace zelvo
