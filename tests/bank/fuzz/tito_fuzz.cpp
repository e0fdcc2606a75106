// Random bytes as a bank statement file: the read ends in its table or a message, never a crash or
// an overflow, and every amount it hands on is one the company database gives back unchanged.

#include "FuzzApplication.h"
#include "bank/titokentat.h"
#include "bank/titoluku.h"
#include "platform/jet/FieldValue.h"

#include <cstdint>
#include <cstdlib>

namespace {

void storable(zelvo::Currency summa)
{
    if (!zelvo::jet::currencyStoresExactly(summa))
        std::abort();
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
    const QByteArray tavut(reinterpret_cast<const char*>(data), qsizetype(size));
    const TitoLukutulos tulos = TitoTiedostoLue(tavut, QStringLiteral("tiliote.txt"));
    if (tulos.rivit.size() > TitoTapahtumiaEnintään)
        std::abort();
    for (const TitoTiliöintirivi& rivi : tulos.rivit)
        storable(rivi.summa);
    for (const TitoTiliote& tiliote : tulos.tiliotteet) {
        storable(tiliote.alkusaldo);
        storable(tiliote.tililimiitti);
    }
    const TitoSummat& s = tulos.summat;
    for (const Currency summa : {s.alkusaldo, s.panot, s.otot, s.loppusaldo, s.korjausotot, s.korjauspanot})
        storable(summa);
    TitoTositelabelTeksti(s);
    TitoKorjauksiaTeksti(s);

    // The first 19 bytes as one amount field: a refused field is no amount, an accepted one reads
    // back the same when written as the bank writes it.
    const QString kenttä = QString::fromLatin1(tavut.left(19));
    if (const std::optional<Currency> summa = TitoSumma(kenttä, 1)) {
        const int64_t sentit = summa->units() / (Currency::Scale / 100);
        const QString kirjoitettu = QString(sentit < 0 ? u'-' : u'+')
                                    + QString::number(sentit < 0 ? -sentit : sentit).rightJustified(18, u'0');
        if (TitoSumma(kirjoitettu, 1) != summa)
            std::abort();
    }
    return 0;
}
