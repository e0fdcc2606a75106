#pragma once
// The current error: the number and message of the last failure that a routine caught and recorded,
// kept until the next one is recorded or the record is cleared. The common error box reads it.

#include <QString>
#include <cstdint>

namespace zelvo {

struct VirheTieto {
    int32_t numero = 0;  // 0: no error
    QString teksti;
};

// Error number of a routine called with an argument it cannot accept.
inline constexpr int32_t VirheNroVirheellinenArgumentti = 5;

// Records a failure as the current error.
void VirheAseta(int32_t numero, const QString& teksti);
// Records the invalid-argument error with the given explanation.
void VirheArgumentti(const QString& teksti);
// Clears the current error.
void VirheNollaa();
const VirheTieto& NykyinenVirhe();

}  // namespace zelvo
