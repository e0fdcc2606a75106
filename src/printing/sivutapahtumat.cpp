#include "printing/sivutapahtumat.h"

#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

void alkurivitTulosta()
{
    const float tallennettuKoko = TulostusRivinKorkeus;
    if (TulostusKorostusKoko != 0) {
        TulostusRivinKorkeus = TulostusKorostusKoko;
        VsPrinterPerusAsetus(1);
    }
    QStringList rivit = SivunAlkurivit.split(QStringLiteral("\r\n"));
    if (rivit.size() > 1 && rivit.back().isEmpty()) {
        rivit.removeLast();
    }
    static const QRegularExpression sivunro(QStringLiteral("#TulostuksenSivunro#"),
                                            QRegularExpression::CaseInsensitiveOption);
    bool ensimmäinen = true;
    for (QString rivi : rivit) {
        rivi.replace(sivunro, QString::number(TulostusKorostusLkm));
        VsPrinterTable(rivi);
        if (ensimmäinen && TulostusKorostusKoko != 0) {
            TulostusRivinKorkeus = tallennettuKoko;
            VsPrinterPerusAsetus(1);
        }
        ensimmäinen = false;
    }
}

}  // namespace

void UusiSivuTapahtuma()
{
    if (UusiSivuOhitetaan != 0) {
        UusiSivuOhitetaan = 0;
        return;
    }
    if (VsPrinterEiAlaotsikkoMuillesivuille == 0 && !ToistuvaOtsikkotaulukko.trimmed().isEmpty()) {
        const int16_t laji = Taulukkolaji;
        Taulukkolaji = 6;
        VsPrinterTable(ToistuvaOtsikkotaulukko);
        Taulukkolaji = laji;
    }
    ++TulostusKorostusLkm;
    if (!SivunAlkurivit.isEmpty()) {
        alkurivitTulosta();
    }
}

}  // namespace zelvo
