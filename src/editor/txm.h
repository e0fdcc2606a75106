#pragma once
// The header of the editor's own document files (.TXM): the version as a 32-bit little-endian
// number, and in version 23 the 26-byte page record; the document follows the header.

#include "editor/sivuasetukset.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace zelvo {

inline constexpr int32_t TxmVersio = 23;
inline constexpr int32_t TxmVanhaVersio = 20;
inline constexpr int TxmOtsakkeenPituus = 30;
inline constexpr int TxmVanhanOtsakkeenPituus = 4;

// The 30 header bytes of a version 23 file; the paper index is written 0.
QByteArray TxmOtsake(const SivuasetusTietue& sivu);

struct TxmOtsakeTiedot {
    int32_t versio = 0;
    SivuasetusTietue sivu;  // version 20: A4 with 1440-twip margins
    int runkoAlkaa = 0;     // offset of the document
};

// The header at the start of a file; nothing when the version is neither 20 nor 23 or the bytes
// end before the header does.
std::optional<TxmOtsakeTiedot> TxmOtsakeLue(const QByteArray& alku);

}  // namespace zelvo
