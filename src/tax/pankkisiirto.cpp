#include "tax/pankkisiirto.h"

#include "tax/alvasetukset.h"
#include "tax/taustalomake.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/tunnukset.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"

#include <QDir>

namespace zelvo {

namespace {

QString asetus(const QString& avain)
{
    return ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Kausiveroilmoitus"), avain).trimmed();
}

// A Finnish account in its short form or any IBAN, with valid check digits.
bool tiliKelpaa(const QString& tili)
{
    const QString ilmanVälejä = QString(tili).remove(u' ');
    if (ilmanVälejä.size() > 2 && ilmanVälejä[0].isLetter() && ilmanVälejä[1].isLetter())
        return IbanTarkasta(ilmanVälejä) == 0;
    return TilinumeroTarkasta(ilmanVälejä) == 0;
}

bool viiteKelpaa(const QString& viite)
{
    QString tarkastettava = viite;
    return !tarkastettava.isEmpty() && ViitenumeroTarkasta(tarkastettava) == 0;
}

}  // namespace

bool PankkisiirtoTulosta(Currency maksettava, bool uusintatulostus)
{
    if (uusintatulostus || LukuAlusta(asetus(QStringLiteral("TulostaPankkisiirto"))) == 0 || maksettava <= Currency())
        return false;
    const QString saajanTili = asetus(QStringLiteral("PankkisiirronMaksunSaajanPankkitili"));
    const QString viite = asetus(QStringLiteral("PankkisiirronViitenro"));
    const QString eiLomaketta = QStringLiteral("Pankkisiirtolomaketta ei tulostettu: ");
    if (!tiliKelpaa(saajanTili)) {
        ViestiHuutomerkki(eiLomaketta + QStringLiteral("maksun saajan pankkitili '") + saajanTili + QStringLiteral("' on virheellinen"));
        return false;
    }
    if (!viiteKelpaa(viite)) {
        ViestiHuutomerkki(eiLomaketta + QStringLiteral("viitenumero '") + viite + QStringLiteral("' on virheellinen"));
        return false;
    }
    VsPrinterSivunsiirto();
    const auto teksti = [](int16_t x, int16_t y, const QString& t) { VsPrinterTeksti(x, y, 0, 0, t, QString()); };
    teksti(25, 32, YrityksenKenttä(QStringLiteral("Yrityksen_nimi")));
    teksti(25, 36, YrityksenKenttä(QStringLiteral("Katuosoite")));
    teksti(25, 40, YrityksenKenttä(QStringLiteral("Pnro")));
    // Ends at the euro box's right edge: from x 180 on, a longer amount would run past the printable
    // area and lose its last digits.
    VsPrinterTeksti(200, 67, 0, 0, RahaTekstiksi(maksettava.toDouble()), QStringLiteral("Kohdistus=\">\""));
    teksti(25, 67, IbanRyhmitä(asetus(QStringLiteral("MaksuPankkitili"))));
    teksti(25, 7, IbanRyhmitä(saajanTili));
    teksti(25, 21, asetus(QStringLiteral("PankkisiirronMaksunSaajanNimi")));
    teksti(125, 57, viite);
    // The program's own copy, never one from the current folder.
    const QString lomake = PolkuLevyllä(QDir(Käynnistyshakemisto).filePath(QStringLiteral("Pankkisiirtolomake.tau")));
    TaustalomakeTulosta(FileLueMerkkijonoksi(lomake).trimmed(), -5, -197);
    return true;
}

}  // namespace zelvo
