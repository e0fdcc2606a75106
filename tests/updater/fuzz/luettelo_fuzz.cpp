// Random bytes as the signed file list of an update package: a list reads or is refused, never a
// crash; a list that reads names only plain files and reads back the same from its own text; and
// a signature verifies only the very bytes it was made for with a trusted key, so a list or a
// signature changed in any byte is refused.

#include "FuzzApplication.h"
#include "updater/luettelo.h"

#include <sodium.h>

#include <cstdint>
#include <cstdlib>

namespace {

unsigned char julkinen[crypto_sign_PUBLICKEYBYTES];
unsigned char salainen[crypto_sign_SECRETKEYBYTES];

QByteArray allekirjoitus(const QByteArray& teksti)
{
    QByteArray tulos(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(tulos.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(teksti.constData()),
                         static_cast<unsigned long long>(teksti.size()), salainen);
    return tulos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    if (sodium_init() < 0)
        std::abort();
    crypto_sign_keypair(julkinen, salainen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    const QByteArray teksti(reinterpret_cast<const char*>(data), qsizetype(size));
    Luettelo luettelo;
    if (LuetteloLue(teksti, luettelo)) {
        for (const LuettelonTiedosto& tiedosto : luettelo.tiedostot) {
            if (!TavallinenNimi(tiedosto.nimi) || tiedosto.sha256.size() != 32 || (tiedosto.oikeudet & ~0755))
                std::abort();
        }
        Luettelo uudelleen;
        if (!LuetteloLue(LuetteloTekstiksi(luettelo), uudelleen) || LuetteloTekstiksi(uudelleen) != LuetteloTekstiksi(luettelo))
            std::abort();
    }
    AvainlistaLue(QString::fromLatin1(teksti));

    const QList<QByteArray> avaimet{QByteArray(reinterpret_cast<const char*>(julkinen), crypto_sign_PUBLICKEYBYTES)};
    const QByteArray oikea = allekirjoitus(teksti);
    if (!AllekirjoitusTäsmää(teksti, oikea, avaimet))
        std::abort();
    // A signature of the input's own bytes, or of nothing else, is no signature of the list.
    if (size >= 64 && AllekirjoitusTäsmää(teksti, teksti.left(64), avaimet))
        std::abort();
    if (size == 0)
        return 0;
    const qsizetype kohta = data[0] % size;
    const uint8_t bitti = uint8_t(1u << (data[size - 1] % 8));
    QByteArray muutettu = teksti;
    muutettu[kohta] = char(muutettu[kohta] ^ bitti);
    QByteArray muutettuAllekirjoitus = oikea;
    muutettuAllekirjoitus[kohta % crypto_sign_BYTES] = char(muutettuAllekirjoitus[kohta % crypto_sign_BYTES] ^ bitti);
    if (AllekirjoitusTäsmää(muutettu, oikea, avaimet) || AllekirjoitusTäsmää(teksti, muutettuAllekirjoitus, avaimet)
        || AllekirjoitusTäsmää(teksti + '\n', oikea, avaimet) || AllekirjoitusTäsmää(teksti, oikea, {}))
        std::abort();
    return 0;
}
