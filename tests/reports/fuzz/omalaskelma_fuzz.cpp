// Random own statement definitions ("<name>.mää") read line by line as the statement and its
// editor read them: never a crash or an overflow. A row read and written back reads back the same
// row, the option line's sign switch reads back from the line written for it, and a name that gives
// a path gives one inside the program folder.

#include "FuzzApplication.h"

#include "core/tiedostot.h"
#include "reports/omalaskelmatiedosto.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

const QString Ohjelmakansio = QStringLiteral("/ohjelma");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    zelvo::Käynnistyshakemisto = Ohjelmakansio;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    const QString teksti = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList rivit = teksti.split(u'\n');
    const int kääntö = OmalaskelmanSummienKääntö(rivit.takeFirst().remove(u'\r'));
    if (OmalaskelmanSummienKääntö(OmalaskelmanOptiorivi(kääntö)) != kääntö)
        std::abort();
    for (const QString& raaka : rivit) {
        const std::optional<Omalaskelmarivi> rivi = OmalaskelmariviLue(QString(raaka).remove(u'\r'));
        if (!rivi)
            continue;
        const std::optional<Omalaskelmarivi> uudelleen = OmalaskelmariviLue(OmalaskelmariviTekstiksi(*rivi));
        if (!uudelleen || *uudelleen != *rivi)
            std::abort();
    }
    // The first line as the name of a definition.
    const QString nimi = teksti.section(u'\n', 0, 0);
    const QString polku = OmalaskelmanPolku(OmalaskelmanTiedostonimi(nimi));
    if (!polku.isEmpty() && !QDir::cleanPath(polku).startsWith(Ohjelmakansio + u'/'))
        std::abort();
    return 0;
}
