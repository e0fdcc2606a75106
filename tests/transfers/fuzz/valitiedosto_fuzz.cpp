// Random data and description files through the readers of file imports: the first line as a
// table line and a header, the rest as records split by the header's separator, and the whole as
// a description file whose fields are taken from the lines. Every read ends, never a crash.

#include "FuzzApplication.h"
#include "transfers/valitiedosto.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    const QString teksti = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList rivit = teksti.split(QStringLiteral("\r\n"));
    VälitiedostonTaulu(rivit.first());
    const QString erotin = VälitiedostonErotin(rivit.first());
    const QList<Otsikkokenttä> otsikko = VälitiedostonOtsikko(rivit.first(), erotin);
    for (qsizetype i = 1; i < rivit.size() && i < 64; ++i)
        VälitiedostonArvot(rivit[i], erotin, int(otsikko.size()));

    const Kuvaustiedosto kuvaus = KuvaustiedostoJäsennä(teksti);
    for (const Kenttämääritys& kenttä : kuvaus.kentät)
        KuvatunKentänArvo(kenttä, rivit);
    return 0;
}
