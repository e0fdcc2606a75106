// Random bytes as the start of an editor document of the own format: the header reads or is
// refused, never a crash, and a page it gives lies within the paper the editor lays out, so that
// the text area's width is a sum that fits.

#include "FuzzApplication.h"
#include "editor/txm.h"
#include "editor/yksikot.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    const QByteArray tavut(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TxmOtsakeTiedot> otsake = TxmOtsakeLue(tavut);
    if (!otsake)
        return 0;
    const SivuasetusTietue& s = otsake->sivu;
    const bool sisällä = s.PageWidth >= 1 && s.PageWidth <= 32767 && s.PageHeight >= 1 && s.PageHeight <= 32767
                         && s.PageMarginL >= 0 && s.PageMarginL <= s.PageWidth && s.PageMarginR >= 0
                         && s.PageMarginR <= s.PageWidth && s.PageMarginT >= 0 && s.PageMarginT <= s.PageHeight
                         && s.PageMarginB >= 0 && s.PageMarginB <= s.PageHeight;
    if (!sisällä || otsake->runkoAlkaa > tavut.size())
        std::abort();
    // What the header gives is kept as it is, and writes back as read.
    if (SivuasetusRajoihin(s) != s)
        std::abort();
    if (otsake->versio == TxmVersio && TxmOtsakeLue(TxmOtsake(s))->sivu.PageWidth != s.PageWidth)
        std::abort();
    return 0;
}
