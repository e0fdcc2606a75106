// Random bytes as the number, option and print records of the settings file: each is read into
// the settings, and the record laid out from them reads back to the same record.

#include "FuzzApplication.h"
#include "core/asetustiedosto.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
zelvo::test::ScriptedUiServices* scripted = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    scripted = &zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

namespace {

// The record `index` of the input, as the file's bytes read into the record buffer.
QString record(const uint8_t* data, size_t size, size_t index)
{
    QByteArray bytes(zelvo::AsetusTietuePituus, ' ');
    for (size_t i = 0; i < size_t(zelvo::AsetusTietuePituus); ++i)
        if (index * zelvo::AsetusTietuePituus + i < size)
            bytes[qsizetype(i)] = char(data[index * zelvo::AsetusTietuePituus + i]);
    return QString::fromLatin1(bytes);
}

template <typename Read, typename Write>
void roundTrip(const char* name, const QString& stored, Read read, Write write)
{
    read(stored);
    const QString laidOut = write();
    read(laidOut);
    if (const QString again = write(); again != laidOut) {
        std::fprintf(stderr, "%s: \"%s\" read back as \"%s\"\n", name, laidOut.toLatin1().toHex().constData(), again.toLatin1().toHex().constData());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    roundTrip("numbers", record(data, size, 0), NumeroasetuksetTietueesta, NumeroasetusTietue);
    roundTrip("options", record(data, size, 1), OptiotTietueesta, OptioTietue);
    roundTrip("printing", record(data, size, 2), TulostusasetuksetTietueesta, TulostusasetusTietue);
    scripted->shown.clear();
    return 0;
}
