// Random print-form definitions read into the field table: never a crash or an overflow. A
// definition read and saved reads back as the same items (background pictures first, as the
// designer saves them) with the same places, sizes, texts and options.

#include "FuzzApplication.h"

#include "core/tiedostot.h"
#include "designer/lomakemaaritys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// The writer writes only lines that read back as the same item, or refuses to save.
bool samat(const zelvo::LomakeKenttä& a, const zelvo::LomakeKenttä& b)
{
    return a.laji == b.laji && a.ykoord == b.ykoord && a.xkoord == b.xkoord && a.korkeus == b.korkeus
           && a.leveys == b.leveys && a.teksti == b.teksti && a.optiot == b.optiot;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    static QTemporaryDir kansio;
    zelvo::Käynnistyshakemisto = kansio.path();
    QDir::setCurrent(kansio.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    {
        QFile tiedosto(Käynnistyshakemisto + QStringLiteral("/Lomake.lom"));
        if (!tiedosto.open(QIODevice::WriteOnly))
            std::abort();
        tiedosto.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString parametrit;
    if (LomakemääritysLue(QStringLiteral("Lomake.lom"), parametrit) != 0)
        return 0;
    QList<LomakeKenttä> luetut = LomakeKentät;
    std::stable_partition(luetut.begin(), luetut.end(), [](const LomakeKenttä& k) { return k.laji == LajiTaustakuva; });
    if (LomakemääritysTalleta(QStringLiteral("Kopio.lom"), parametrit) != 0)
        return 0;
    QString uudetParametrit;
    if (LomakemääritysLue(QStringLiteral("Kopio.lom"), uudetParametrit) != 0 || LomakeKentät.size() != luetut.size()
        || !std::equal(luetut.begin(), luetut.end(), LomakeKentät.begin(), samat))
        std::abort();
    return 0;
}
