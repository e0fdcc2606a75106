#include "printing/rtfkirjeet.h"

#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut_haku.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PrintSurface.h"
#include "platform/rtf/RtfReader.h"
#include "printing/rtfvakiot.h"
#include "printing/ruudukkokentat.h"
#include "printing/tulostustyo.h"

#include <QTextDocument>

namespace zelvo {

namespace {

// The default letter of the recordset: asked of the dispatcher by the first field's source name.
QString ehdotus(const jet::Recordset& tietue)
{
    QString pyyntö = Toimintopyyntö(QStringLiteral("RTF"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Oletustiedosto"), QStringLiteral("Nimi"),
                        tietue.fieldCount() > 0 ? Lähdekentännimi(tietue, 0) : QString());
    if (ToimintopyyntöSuorita(pyyntö) == -1)
        return ToimintopyyntöArvo(pyyntö, QStringLiteral("Oletustiedosto"), QStringLiteral("Paluu"));
    return RtfKirjeOletus;
}

void kirjeetTulosta(jet::Recordset& tietue, qint64 määrä, const QString& kirje)
{
    QString otsikko;
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 1) != 0)
        return;
    OdotaRuutuNäytä(1);
    qint64 i = 0;
    for (bool on = tietue.moveFirst(); on && !tietue.eof(); on = tietue.moveNext(), ++i) {
        IndeksiTiedot(tietue);
        QTextDocument teksti;
        rtf::setRichText(teksti, kirje);
        RtfVakiotKorvaa(teksti);
        TulostusPinta().richParagraph(teksti);
        if (i < määrä - 1)
            VsPrinterSivunsiirto();
        if (määrä > 1)
            OdotaRuutuNäytä(double(i) / double(määrä - 1) * 95);
    }
    OdotaRuutuNäytä(96);
    tietue.moveFirst();
    OdotaRuutuNäytä(97);
    VsPrinterLoppu();
    OdotaRuutuNäytä(98);
}

}  // namespace

int16_t RtfKirjeetTulosta(jet::Recordset& tietue, const QString& /*parametrit*/)
{
    const qint64 määrä = TietueetLaske(tietue);
    if (määrä == 0) {
        ViestiHuutomerkki(QStringLiteral("Ei tulostettavia tietoja"));
        OdotaRuutuNäytä(-1);
        OdotaPois();
        return -1;
    }
    const QString tiedosto =
        FileValitse ? FileValitse(QStringLiteral("*.RTF"), QStringLiteral("Muun tiedoston luku"), ehdotus(tietue), QString())
                    : QString();
    // The letter is read once: each record's letter starts from the unfilled text. An empty letter
    // prints nothing, so no job is started for it.
    const QString kirje = tiedosto.isEmpty() ? QString() : FileLueMerkkijonoksi(tiedosto).trimmed();
    if (!kirje.isEmpty()) {
        OdotusTeksti = QStringLiteral("Tulostetaan teksti");
        OdotaRuutuNäytä(0);
        kirjeetTulosta(tietue, määrä, kirje);
    }
    OdotaRuutuNäytä(-1);
    OdotaPois();
    return 0;
}

}  // namespace zelvo
