// Random metafiles drawn as a print form's picture: every one ends as a picture or as none, never
// a crash, an overflow or an allocation by sizes the file does not hold. libwmf draws in a child
// process, so a metafile that keeps it drawing ends at the drawing's time limit.

#include "designer/kuvatiedosto.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zelvo::MetatiedostoKuvaksi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
