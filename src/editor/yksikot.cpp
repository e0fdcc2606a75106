#include "editor/yksikot.h"

#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "platform/numeric/CheckedConversion.h"

#include <algorithm>
#include <cstdlib>

namespace zelvo {

int32_t MittayksikönTwipsit()
{
    return Mittayksikkö == 1 ? 1440 : 567;
}

QString MittayksikönNimi()
{
    return Mittayksikkö == 1 ? QStringLiteral("tuumaa") : QStringLiteral("cm");
}

std::optional<int32_t> DlgString2Twips(const QString& teksti)
{
    QString luettava = teksti;
    return roundedHalfEvenTo<int32_t>(LukuPilkkutekstistä(luettava) * MittayksikönTwipsit());
}

QString Twips2DlgString(int32_t twips)
{
    const double arvo = (twips + 0.0005) / MittayksikönTwipsit();
    return QString::number(arvo, 'f', 2).replace(u'.', DesimaaliErotin);
}

int16_t PaperikokoTunnista(std::optional<int32_t> leveys, std::optional<int32_t> korkeus)
{
    if (!leveys || !korkeus || *leveys > 32767 || *korkeus > 32767)
        return KäyttäjänPaperikoko;
    const auto lähellä = [](int32_t arvo, int32_t mitta) { return std::abs(arvo - mitta) <= 4; };
    for (size_t i = 0; i < Paperikoot.size(); ++i) {
        if (lähellä(*leveys, Paperikoot[i].leveys) && lähellä(*korkeus, Paperikoot[i].korkeus))
            return static_cast<int16_t>(i);
    }
    return KäyttäjänPaperikoko;
}

bool SivuarvotKelpaavat(const Sivuarvot& a)
{
    if (!a.vasen || !a.ylä || !a.oikea || !a.ala || !a.leveys || !a.korkeus)
        return false;
    const auto marginaaliKelpaa = [](int32_t marginaali, int32_t mitta) { return marginaali > 0 && marginaali <= mitta; };
    return *a.leveys > 0 && *a.leveys <= 16383 && *a.korkeus > 0 && *a.korkeus <= 32767 &&
           marginaaliKelpaa(*a.vasen, *a.leveys) && marginaaliKelpaa(*a.oikea, *a.leveys) &&
           marginaaliKelpaa(*a.ylä, *a.korkeus) && marginaaliKelpaa(*a.ala, *a.korkeus);
}

SivuasetusTietue SivuasetusRajoihin(SivuasetusTietue sivu)
{
    constexpr int32_t SuurinMitta = 32767;
    sivu.PageWidth = std::clamp(sivu.PageWidth, 1, SuurinMitta);
    sivu.PageHeight = std::clamp(sivu.PageHeight, 1, SuurinMitta);
    for (int32_t* marginaali : {&sivu.PageMarginL, &sivu.PageMarginR})
        *marginaali = std::clamp(*marginaali, 0, sivu.PageWidth);
    for (int32_t* marginaali : {&sivu.PageMarginT, &sivu.PageMarginB})
        *marginaali = std::clamp(*marginaali, 0, sivu.PageHeight);
    return sivu;
}

}  // namespace zelvo
