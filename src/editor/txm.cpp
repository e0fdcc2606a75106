#include "editor/txm.h"

#include "editor/yksikot.h"

#include <QtEndian>

namespace zelvo {

namespace {

void lisää32(QByteArray& tavut, int32_t arvo)
{
    char le[4];
    qToLittleEndian(arvo, le);
    tavut.append(le, 4);
}

int32_t luku32(const QByteArray& tavut, int kohta)
{
    return qFromLittleEndian<int32_t>(tavut.constData() + kohta);
}

}  // namespace

QByteArray TxmOtsake(const SivuasetusTietue& sivu)
{
    QByteArray tavut;
    lisää32(tavut, TxmVersio);
    for (const int32_t arvo : {sivu.PageMarginL, sivu.PageMarginT, sivu.PageMarginR, sivu.PageMarginB, sivu.PageHeight,
                               sivu.PageWidth})
        lisää32(tavut, arvo);
    tavut.append(2, '\0');
    return tavut;
}

std::optional<TxmOtsakeTiedot> TxmOtsakeLue(const QByteArray& alku)
{
    if (alku.size() < TxmVanhanOtsakkeenPituus)
        return std::nullopt;
    TxmOtsakeTiedot tiedot;
    tiedot.versio = luku32(alku, 0);
    if (tiedot.versio == TxmVanhaVersio) {
        tiedot.runkoAlkaa = TxmVanhanOtsakkeenPituus;
        return tiedot;
    }
    if (tiedot.versio != TxmVersio || alku.size() < TxmOtsakkeenPituus)
        return std::nullopt;
    SivuasetusTietue& s = tiedot.sivu;
    s.PageMarginL = luku32(alku, 4);
    s.PageMarginT = luku32(alku, 8);
    s.PageMarginR = luku32(alku, 12);
    s.PageMarginB = luku32(alku, 16);
    s.PageHeight = luku32(alku, 20);
    s.PageWidth = luku32(alku, 24);
    s = SivuasetusRajoihin(s);
    s.Paperikoko = qFromLittleEndian<int16_t>(alku.constData() + 28);
    tiedot.runkoAlkaa = TxmOtsakkeenPituus;
    return tiedot;
}

}  // namespace zelvo
