// Random input to the number, date and identifier routines. The text reads never crash; a whole
// number or an amount in cents written by the program reads back as the same value, and so does a
// date between the years 100 and 9999.

#include "FuzzApplication.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/tunnukset.h"

#include <QDate>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
zelvo::test::ScriptedUiServices* scripted = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    scripted = &zelvo::test::startFuzzApplication(argc, argv);
    return 0;
}

namespace {

void readsOfText(const QString& text)
{
    using namespace zelvo;
    const double luku = LukuTekstistä(text);
    LukuAlusta(text);
    SummaTekstiPerusmuotoon(text);
    Pyöristä(luku, 2);
    PvmTekstistä(text);
    PvmPaikallisesti(text);
    TilinumeroTarkasta(text);
    TilinumeroLyhyeksi(text);
    TilinumeroIbaniksi(text);
    IbanTilinumeroksi(text);
    IbanTarkasta(text);
    IbanRyhmitä(text);
    QString viite = text;
    ViitenumeroTarkasta(viite);
    QString viesti;
    SotuTarkasta(text, viesti);
    YtunnusTarkasta(text, viesti);
}

void roundTrips(int64_t seed)
{
    using namespace zelvo;
    // A whole number of up to 15 digits in the plain form.
    const double whole = double(seed % 1'000'000'000'000'000LL);
    if (LukuAlusta(LukuPerusmuoto(whole)) != whole)
        std::abort();
    // An amount in cents of up to 13 digits as the program shows money.
    const double cents = double(seed % 10'000'000'000'000LL);
    if (std::round(LukuTekstistä(RahaTekstiksi(cents / 100)) * 100) != cents)
        std::abort();
    // A date of Jet's range in the program's own form.
    const QDate date = QDate(100, 1, 1).addDays(std::abs(seed % 3'615'000));
    if (PvmTekstistä(PvmNäytölle(date)) != date)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readsOfText(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    readsOfText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    int64_t seed = 0;
    std::memcpy(&seed, data, std::min(size, sizeof seed));
    roundTrips(seed);
    scripted->shown.clear();
    return 0;
}
