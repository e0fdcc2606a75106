// Random description files of user-defined forms: their key lines and script modules read, never a
// crash or an overflow. The module table never grows past its bound, and a file read again
// replaces its own modules: the table is the same after the second reading as after the first.

#include "FuzzApplication.h"

#include "browse/omat/kuvaustiedosto.h"
#include "browse/omat/ohjelmointikieli.h"

#include <cstdint>
#include <cstdlib>

namespace {

QList<std::pair<QString, QString>> modulit()
{
    QList<std::pair<QString, QString>> tulos;
    for (const zelvo::OhjelmaModuli& moduli : zelvo::OhjelmaModulit())
        tulos.append({moduli.kuvaustiedosto, moduli.teksti});
    return tulos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    if (size == 0)
        return 0;
    const QString teksti = QString::fromLatin1(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const Kuvausarvo tapa = data[0] % 2 ? Kuvausarvo::Trimmattuna : Kuvausarvo::Sellaisenaan;
    OhjelmaModulitTyhjennä();
    // Another form's module stays through the readings of this file.
    OhjelmaModulitKorvaa(QStringLiteral("Muu.kuv"), {QStringLiteral("MuuOhjelma\rviesti \"x\"\r")});
    QList<Kuvausrivi> rivit;
    KuvausLue(teksti, QStringLiteral("Fuzz.kuv"), tapa, [&](const Kuvausrivi& rivi) { rivit.append(rivi); });
    const auto ensimmäinen = modulit();
    if (ensimmäinen.size() > OhjelmaModulitMax || ensimmäinen.isEmpty()
        || ensimmäinen.first() != std::pair(QStringLiteral("Muu.kuv"), QStringLiteral("MuuOhjelma\rviesti \"x\"\r")))
        std::abort();
    for (const Kuvausrivi& rivi : rivit) {
        if (rivi.avain != rivi.avain.trimmed().toLower())
            std::abort();
    }
    KuvausLue(teksti, QStringLiteral("Fuzz.kuv"), tapa, [](const Kuvausrivi&) {});
    if (modulit() != ensimmäinen)
        std::abort();
    return 0;
}
