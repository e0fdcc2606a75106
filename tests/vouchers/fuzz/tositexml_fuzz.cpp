// Random bytes as a file of vouchers in XML: decoded by its declaration and read into vouchers,
// never a crash or an overflow; every amount read is one the company database gives back unchanged.

#include "FuzzApplication.h"
#include "platform/jet/FieldValue.h"
#include "vouchers/tositexml.h"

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
    test::fuzzMessagesClear();
    const QString teksti = TositetiedotTekstiksi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const XmlTosite& tosite : TositetiedotLue(teksti)) {
        for (const Vientirivi& rivi : tosite.rivit) {
            if (!jet::currencyStoresExactly(rivi.euro) || !jet::currencyStoresExactly(rivi.mk))
                std::abort();
        }
    }
    XmlViitteetPurettu(teksti.left(256));
    return 0;
}
