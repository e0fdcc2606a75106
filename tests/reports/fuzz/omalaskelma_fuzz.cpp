// Random own statement definitions ("<name>.mää") read line by line as the statement and its
// editor read them: never a crash or an overflow. A row read and saved keeps what it holds and
// reads back from the saved line as itself, the option line's sign switch reads back from the
// line written for it, and a name that gives a path gives one inside the program folder.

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
        // Saved, it keeps its level, text and sum definition (up to the blanks around the last
        // field: a line is trimmed when read), and the saved line reads back as itself.
        const std::optional<Omalaskelmarivi> tallennettu = OmalaskelmariviLue(OmalaskelmariviTekstiksi(*rivi));
        if (!tallennettu || tallennettu->taso != rivi->taso || tallennettu->teksti != rivi->teksti
            || tallennettu->tilit.trimmed() != rivi->tilit.trimmed())
            std::abort();
        const std::optional<Omalaskelmarivi> uudelleen = OmalaskelmariviLue(OmalaskelmariviTekstiksi(*tallennettu));
        if (!uudelleen || *uudelleen != *tallennettu)
            std::abort();
    }
    // The first line as the name of a definition.
    const QString nimi = teksti.section(u'\n', 0, 0);
    const QString polku = OmalaskelmanPolku(OmalaskelmanTiedostonimi(nimi));
    if (!polku.isEmpty() && !QDir::cleanPath(polku).startsWith(Ohjelmakansio + u'/'))
        std::abort();
    return 0;
}
