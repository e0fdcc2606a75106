#include "bank/titotulostus.h"

#include "bank/titokavely.h"
#include "bank/titotulostaja.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

// Collects the transactions of a stored text and their collective marks.
class Tapahtumaluettelo : public TitoKuuntelija {
public:
    void tapahtuma(const TitoTapahtuma& tapahtuma) override
    {
        TitoTiliöintirivi rivi;
        rivi.summa = tapahtuma.summa;
        rivi.taso = tapahtuma.taso();
        rivit << rivi;
        if (rivi.taso == 0)
            pääTaso_ = rivit.size() - 1;
        else if ((rivi.taso == 1 || rivi.taso == 2) && pääTaso_ >= 0)
            rivit[pääTaso_].koonti = true;
    }
    QVector<TitoTiliöintirivi> rivit;

private:
    qsizetype pääTaso_ = -1;
};

}  // namespace

void TitoTiliotteetTulosta(const QString& teksti, const QVector<TitoTiliöintirivi>& taulu,
                           const TitoTulostusvalinnat& valinnat)
{
    TulostusKorostusLkm = 0;
    QString otsikko;
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, valinnat.pankinMuoto ? 0 : -1, 0, 2) == -1)
        return;
    TitoTulostaja tulostaja(teksti, taulu, valinnat);
    TitoTekstiKäy(teksti, tulostaja);
    VsPrinterLoppu();
}

QVector<TitoTiliöintirivi> TitoTallennetutTiliöinnit(const QString& teksti, const QString& tiliöinnit)
{
    Tapahtumaluettelo luettelo;
    TitoTekstiKäy(teksti, luettelo);
    QVector<TitoTiliöintirivi> rivit = luettelo.rivit;
    const QStringList palat = tiliöinnit.split(u'\t');
    qsizetype pala = 0;
    for (TitoTiliöintirivi& rivi : rivit) {
        if (rivi.koonti)
            continue;
        if (pala >= palat.size())
            break;
        const QString& teksti = palat[pala++];
        if (teksti.startsWith(u'D'))
            rivi.debetTili = teksti.mid(2);
        else if (teksti.startsWith(u'K'))
            rivi.kreditTili = teksti.mid(2);
    }
    return rivit;
}

}  // namespace zelvo
