// Random lines of a voucher transfer file split into their fields, never a crash; and an amount
// written into a line reads back as the same amount, to the last of its four decimals.

#include "FuzzApplication.h"
#include "transfers/siirtotiedosto.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    const QString teksti = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& rivi : teksti.split(QStringLiteral("\r\n"))) {
        const QString jaettava = rivi.trimmed();
        if (jaettava.isEmpty())
            continue;
        const Siirtorivi osat = SiirtoriviJaa(jaettava);
        SiirtorivinTilinroKelpaa(osat);
    }
    // The first eight bytes as the amount of a line, in the plain form the program writes.
    if (size >= 8) {
        int64_t yksiköt = 0;
        std::memcpy(&yksiköt, data, sizeof yksiköt);
        const Currency summa = Currency::fromUnits(yksiköt);
        const Siirtorivi rivi = SiirtoriviJaa(QStringLiteral("1.2.2011,1910,") + summa.toText() + QStringLiteral(",Selitys"));
        if (rivi.summa != summa)
            std::abort();
    }
    return 0;
}
