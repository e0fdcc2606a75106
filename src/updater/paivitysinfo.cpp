#include "updater/paivitysinfo.h"

#include "updater/versiot.h"

#include <QStringList>

namespace zelvo {

namespace {

constexpr int SuurinVersiomäärä = 100;
const QString RiviLoppu = QStringLiteral("\r\n");

}  // namespace

Päivitysinfo PäivitysinfoLue(const QString& teksti)
{
    Päivitysinfo info;
    QStringList rivit = QString(teksti).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (QString& rivi : rivit)
        rivi = rivi.trimmed();
    qsizetype i = 0;
    while (i < rivit.size()) {
        if (rivit.at(i).isEmpty()) {
            ++i;
            continue;
        }
        const QString avain = rivit.at(i++).toLower();
        QStringList arvorivit;
        while (i < rivit.size() && rivit.at(i).toLower() != QLatin1String("<loppu>"))
            arvorivit.append(rivit.at(i++));
        ++i;  // past "<loppu>"
        // The split leaves an empty last line after a final line end: it is no value line.
        if (i > rivit.size() && !arvorivit.isEmpty() && arvorivit.last().isEmpty())
            arvorivit.removeLast();
        QString arvoteksti;
        for (const QString& r : arvorivit)
            arvoteksti += r + RiviLoppu;
        const QString yhdistetty = arvorivit.join(QString());

        if (avain == QLatin1String("yleisinfo:"))
            info.yleisinfo = arvoteksti;
        else if (avain == QLatin1String("huomautuspopupstopmerkki:"))
            info.huomautusStop = arvoteksti;
        else if (avain == QLatin1String("huomautuspopuphuutomerkki:"))
            info.huomautusHuutomerkki = arvoteksti;
        else if (avain == QLatin1String("huomautuspopup:"))
            info.huomautus = arvoteksti;
        else if (avain == QLatin1String("uusin versio:"))
            info.uusinVersio = yhdistetty;
        else if (avain == QLatin1String("tarkistekoodi:"))
            info.tarkistekoodi = yhdistetty;
        else if (avain == QLatin1String("versio:")) {
            if (info.versiot.size() < SuurinVersiomäärä && !arvorivit.isEmpty())
                info.versiot.append({arvorivit.first(), QStringList(arvorivit.mid(1)).join(RiviLoppu)
                                                            + (arvorivit.size() > 1 ? RiviLoppu : QString())});
        } else if (avain != QLatin1String("ohjelma:") && avain != QLatin1String("tarkistekoodi2:")
                   && avain != QLatin1String("tarkistekoodi3:") && avain != QLatin1String("varalla1:")
                   && avain != QLatin1String("varalla2:"))
            info.virheet.append({avain, arvoteksti});
    }
    return info;
}

QString MääritysvirheTeksti(const Määritysvirhe& virhe)
{
    return QStringLiteral("Päivitysmääritystiedostossa virheellinen määritys:\r\n'") + virhe.avain
           + QStringLiteral("'\r\nMäärityksen tieto:\r\n") + virhe.arvo + RiviLoppu;
}

Päivityspäätös PäivitysPäätä(const Päivitysinfo& info, const QString& käytössä)
{
    const QString& uusin = info.uusinVersio;
    if (!info.virheet.isEmpty())
        return {false, QStringLiteral("Luettavassa määrityksessä oli virhe => ei voi päivittää.")};
    if (!VersioOnUudempi(uusin, käytössä)) {
        if (uusin == käytössä)
            return {false, QStringLiteral("Käytössä on sama ohjelmaversio (") + käytössä
                               + QStringLiteral(") kuin päivityskin. Eli ei voida hakea uudempaa versiota.")};
        return {false, QStringLiteral("Käytössä on uudempi ohjelmaversio (") + käytössä
                           + QStringLiteral(") kuin saatava päivitys (") + uusin
                           + QStringLiteral("). Eli ei voida hakea uudempaa versiota.")};
    }
    if (käytössä.left(2) != uusin.left(2))
        return {false, QStringLiteral("Käytössä oleva ohjelmaversio on ") + käytössä
                           + QStringLiteral(". Päivitys vaatii, että käytössä on vähintään versio ") + uusin.left(2).toLower()};
    if (info.tarkistekoodi.size() > 2)
        return {true, {}};
    return {false, QStringLiteral("HUOM! Haetussa info-tiedostossa ei ole päivityksen tarkistelukua.")};
}

QString MuutoksetTekstiksi(const Päivitysinfo& info, const QString& käytössä, bool kaikki)
{
    QString teksti;
    for (const Versiotieto& v : info.versiot) {
        if (kaikki || VersioOnUudempi(v.versio, käytössä))
            teksti += QStringLiteral("Versio ") + v.versio + QStringLiteral(":") + RiviLoppu + v.muutokset
                      + QString(100, QLatin1Char('-')) + RiviLoppu;
    }
    return teksti;
}

}  // namespace zelvo
