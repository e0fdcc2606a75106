// Random bytes as a help text file: the highest help number and the texts of the numbers it names
// are read. Every read must end in a text or an error number, never a crash or an overflow.

#include "FuzzApplication.h"
#include "core/tiedostot_numerot.h"
#include "help/ohjetiedostot.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
zelvo::test::ScriptedUiServices* scripted = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    scripted = &zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OHJE.DAT"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    int virhe = 0;
    const int16_t numero = TiedostoNumerolleAvaa(path, TilaBinääri, virhe);
    if (numero <= 0)
        return 0;
    int16_t suurin = 0;
    OhjetiedostoSuurinNumero(numero, suurin);
    // The help numbers of the first bytes, and the edges of the index.
    QList<int16_t> numerot{1, 2, OhjenumeroEnintään, suurin, int16_t(suurin + 1), 0, -1, SuurinOhjenumeroPyyntö};
    for (size_t i = 0; i + 1 < size && i < 16; i += 2)
        numerot.append(int16_t(data[i] | (data[i + 1] << 8)));
    for (const int16_t ohje : numerot) {
        QString teksti;
        OhjetiedostoTekstiLue(numero, ohje, teksti);
    }
    TiedostoNumeroSulje(numero);
    scripted->shown.clear();
    return 0;
}
