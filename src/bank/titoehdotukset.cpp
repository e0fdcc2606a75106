#include "bank/titoehdotukset.h"

#include "accounts/alvprosenttilista.h"
#include "bank/titokentat.h"

#include "core/luvut.h"
#include "core/tekstit_jako.h"

#include <QRegularExpression>
#include <cmath>

namespace zelvo {

namespace {

const QString Tab = QStringLiteral("\t");
const QString Jakotunnus = QStringLiteral("JAKO:ENNPID");
const QString Jakovirhe = QStringLiteral("Virhe jakoehdon ensimmäisellä rivillä: ");

bool luvuksi(const QString& teksti)
{
    static const QRegularExpression luku(QStringLiteral("^\\s*[+-]?\\d+([.,]\\d*)?\\s*$"));
    return luku.match(teksti).hasMatch();
}

// Posted: the account text begins with a number above 0 (a search code does not).
bool tiliöity(const QString& tili)
{
    return LukuTekstistä(tili) > 0;
}

QString ilmanEtunollia(const QString& teksti)
{
    qsizetype i = 0;
    while (i < teksti.size() && teksti[i] == u'0')
        ++i;
    return teksti.mid(i);
}

QString suunta(const TitoTiliöintirivi& rivi)
{
    return rivi.onPano() ? TitoPano : TitoOtto;
}

// What applying a rule wrote: nothing after a faulty split, else whether it split and its total.
struct Sovellus {
    bool sovellettu = false;
    bool jaettu = false;
    Currency jakosumma;
};

Sovellus jaaTileille(const TitoEhdotus& ehdotus, TitoTiliöintirivi& rivi,
                     const std::function<void(const QString&)>& varoitus)
{
    Sovellus tulos;
    QString määritys = ehdotus[EhdotusJako];
    const QString ensimmäinen = PalautaAlkuosaPalautus(määritys, TitoRivinvaihto);
    if (ensimmäinen.toUpper() != Jakotunnus) {
        if (varoitus)
            varoitus(Jakovirhe + ehdotus[EhdotusJako]);
        return tulos;
    }
    const QString viesti = QString(rivi.selitys).remove(TitoRivinvaihto);
    QStringList tilit;
    QStringList summat;
    QStringList selitykset;
    while (!määritys.isEmpty()) {
        const QString rivinTeksti = PalautaAlkuosaPalautus(määritys, TitoRivinvaihto);
        const QString tunnus = rivinTeksti.left(2);
        if (!(tunnus > QStringLiteral("00")))
            continue;
        const QString loppu = rivinTeksti.mid(3);
        const qsizetype pilkku = loppu.indexOf(u',');
        tilit << (pilkku < 0 ? loppu : loppu.left(pilkku));
        selitykset << (pilkku < 0 ? QString() : loppu.mid(pilkku + 1));
        Currency summa;
        const qsizetype kohta = viesti.indexOf(tunnus + QStringLiteral("="));
        if (kohta >= 0) {
            const QString arvo = viesti.mid(kohta + 3);
            summa = TitoJakosumma(arvo.left(arvo.indexOf(u'/')));
        }
        if (!rivi.onPano())
            summa = -summa;
        tulos.jakosumma += summa;
        summat << RahaTekstiksiPerus(summa.toDouble());
    }
    rivi.vientiselitys = selitykset.join(TitoRivinvaihto);
    rivi.jakosummat = summat.join(TitoRivinvaihto);
    (rivi.onPano() ? rivi.kreditTili : rivi.debetTili) = tilit.join(TitoRivinvaihto);
    (rivi.onPano() ? rivi.debetTili : rivi.kreditTili).clear();
    tulos.sovellettu = true;
    tulos.jaettu = true;
    return tulos;
}

Sovellus sovella(const TitoEhdotus& ehdotus, TitoTiliöintirivi& rivi,
                 const std::function<void(const QString&)>& varoitus)
{
    if (!ehdotus[EhdotusJako].isEmpty())
        return jaaTileille(ehdotus, rivi, varoitus);
    if (rivi.onPano()) {
        rivi.kreditTili = ehdotus[EhdotusKredit];
        rivi.debetTili.clear();
    } else {
        rivi.debetTili = ehdotus[EhdotusDebet];
        rivi.kreditTili.clear();
    }
    rivi.jakosummat.clear();
    rivi.vientiselitys = ehdotus[EhdotusVientiselitys].trimmed();
    if (rivi.vientiselitys.isEmpty())
        rivi.vientiselitys = !rivi.yritys.isEmpty() ? rivi.yritys : rivi.kirjausselite + rivi.vientiselityksenLiite;
    Sovellus tulos;
    tulos.sovellettu = true;
    return tulos;
}

void huomautuksetTee(const TitoEhdotus& ehdotus, TitoTiliöintirivi& rivi, const Sovellus& sovellus)
{
    QString teksti;
    if (rivi.vientiselitys.contains(TitoRivinvaihto)) {
        teksti += QStringLiteral("Tiliotteen summa jaetaan useammalle tilille.") + TitoRivinvaihto;
        if (sovellus.jaettu && rivi.summa != sovellus.jakosumma)
            teksti += QStringLiteral(" HUOM! Titon summa ") + RahaTekstiksi(rivi.summa.toDouble())
                      + QStringLiteral(" jaetaan useammalle tilille,") + TitoRivinvaihto + QStringLiteral(" mutta loppusumma ")
                      + RahaTekstiksi(sovellus.jakosumma.toDouble()) + QStringLiteral(" ei täsmää!") + TitoRivinvaihto;
    }
    if (LukuTekstistä(ehdotus[EhdotusViitePakollinen]) != 0 && rivi.lisäviite.isEmpty())
        teksti += QStringLiteral("Viite puuttuu.") + TitoRivinvaihto;
    QString huomauta = ehdotus[EhdotusHuomauta].trimmed();
    if (!huomauta.isEmpty()) {
        if (!huomauta.endsWith(u'.') && !huomauta.endsWith(u'!') && !huomauta.endsWith(u'?'))
            huomauta += u'.';
        teksti += QStringLiteral(" ") + huomauta + TitoRivinvaihto;
    }
    // Trimming takes the final line break too.
    rivi.huomautukset = teksti.trimmed();
}

void riviLuetteloon(TitoEhdotus& ehdotus, int rivi)
{
    const QString luettelo = (ehdotus[EhdotusRivinrot] + QStringLiteral(",")).trimmed();
    if (!luettelo.contains(QStringLiteral(",") + QString::number(rivi) + QStringLiteral(",")))
        ehdotus[EhdotusRivinrot] = luettelo + QString::number(rivi);
}

}  // namespace

QStringList TitoEhdotusotsikot()
{
    return {QStringLiteral("+/-"),
            QStringLiteral("Debet-tili"),
            QStringLiteral("Kredit-tili"),
            QStringLiteral("Tilin nimi"),
            QStringLiteral("Alv-koodi"),
            QStringLiteral("ALV-prosentti"),
            QStringLiteral("Kirjausselite"),
            QStringLiteral("Yritys"),
            QStringLiteral("Saajan pankkitili"),
            QStringLiteral("Vientiselitysehdotus"),
            QStringLiteral("Käyttölkm"),
            QStringLiteral("Viim.käytetty"),
            QStringLiteral("Luontipvm"),
            QStringLiteral("Viitenumero"),
            QStringLiteral("Viite pakollinen"),
            QStringLiteral("Huomauta"),
            QStringLiteral("Jako tileille"),
            QStringLiteral("Apusarake rivinroista")};
}

TitoEhdotus TitoTyhjäEhdotus()
{
    return TitoEhdotus(TitoEhdotusSarakkeita, QString());
}

void TitoEhdotuksenTiliAseta(TitoEhdotus& ehdotus, const QString& tili, const TitoTilihaku& tilihaku,
                             const QString& puuttuvanNimi)
{
    if (const std::optional<TitoKirjanpidonTili> löytyi = tilihaku(tili.trimmed())) {
        ehdotus[EhdotusTilinNimi] = löytyi->nimi;
        ehdotus[EhdotusAlvKoodi] = QString::number(löytyi->alvKoodi);
        ehdotus[EhdotusAlvProsentti] = AlvEnsimmäinenProsentti(löytyi->alvProsentit);
        return;
    }
    ehdotus[EhdotusTilinNimi] = puuttuvanNimi;
    ehdotus[EhdotusAlvKoodi].clear();
    ehdotus[EhdotusAlvProsentti].clear();
}

QVector<TitoEhdotus> TitoEhdotuksetLue(const QString& tallennettu, const TitoTilihaku& tilihaku)
{
    QVector<TitoEhdotus> ehdotukset;
    QString jäljellä = tallennettu;
    while (!jäljellä.isEmpty()) {
        QString rivi = PalautaAlkuosaPalautus(jäljellä, TitoRivinvaihto);
        TitoEhdotus ehdotus = TitoTyhjäEhdotus();
        ehdotus[EhdotusTilinNimi] = QStringLiteral("*** virheellinen tili ***");
        for (int s = EhdotusDebet; s < TitoEhdotusSarakkeita; ++s) {
            QString kenttä = PalautaAlkuosaPalautus(rivi, Tab);
            if (s == EhdotusJako)
                kenttä.replace(u'|', TitoRivinvaihto);
            if (s != EhdotusTilinNimi && s != EhdotusAlvKoodi && s != EhdotusAlvProsentti)
                ehdotus[s] = kenttä;
            if ((s == EhdotusDebet || s == EhdotusKredit) && !kenttä.trimmed().isEmpty()
                && tilihaku(kenttä.trimmed()))
                TitoEhdotuksenTiliAseta(ehdotus, kenttä, tilihaku, QString());
        }
        if (!ehdotus[EhdotusDebet].isEmpty())
            ehdotus[EhdotusSuunta] = TitoOtto;
        else if (!ehdotus[EhdotusKredit].isEmpty())
            ehdotus[EhdotusSuunta] = TitoPano;
        ehdotukset << ehdotus;
    }
    return ehdotukset;
}

QString TitoEhdotuksetTekstiksi(const QVector<TitoEhdotus>& ehdotukset)
{
    QString teksti;
    for (const TitoEhdotus& ehdotus : ehdotukset) {
        // A rule is kept when it names an account, by number or by search code.
        if (ehdotus[EhdotusDebet].trimmed().isEmpty() && ehdotus[EhdotusKredit].trimmed().isEmpty())
            continue;
        QStringList kentät;
        for (int s = EhdotusDebet; s <= EhdotusJako; ++s) {
            QString kenttä = ehdotus[s].trimmed();
            if (s == EhdotusJako)
                kenttä.replace(TitoRivinvaihto, QStringLiteral("|"));
            kentät << kenttä;
        }
        teksti += kentät.join(Tab) + TitoRivinvaihto;
    }
    return teksti;
}

int TitoViiteehdonPisteet(const QString& viitenumero, const TitoTiliöintirivi& rivi)
{
    const QString ehto = viitenumero.trimmed();
    if (ehto.isEmpty())
        return 0;
    if (ehto.startsWith(QStringLiteral("X:")))
        return rivi.selitys.contains(ehto.mid(2), Qt::CaseSensitive) ? 5 : -1;
    const bool vasen = ehto.startsWith(QStringLiteral("V:"));
    if (vasen || ehto.startsWith(QStringLiteral("O:"))) {
        const QString numerot = ilmanEtunollia(ehto.mid(2));
        const QString viite = ilmanEtunollia(rivi.lisäviite);
        // Digits of zeros only hold for every reference, also a missing one.
        if (numerot.isEmpty())
            return 6;
        return (vasen ? viite.startsWith(numerot) : viite.endsWith(numerot)) ? 6 : -1;
    }
    return !rivi.lisäviite.isEmpty() && rivi.lisäviite.contains(ehto) ? 6 : -1;
}

bool TitoViiteehtoKelpaa(const QString& viitenumero)
{
    const QString t = viitenumero.trimmed();
    if (t.isEmpty() || luvuksi(t) || t.startsWith(QStringLiteral("X:")))
        return true;
    return (t.startsWith(QStringLiteral("V:")) || t.startsWith(QStringLiteral("O:"))) && luvuksi(t.mid(2));
}

int TitoEhdotuksenPisteet(const TitoEhdotus& ehdotus, const TitoTiliöintirivi& rivi)
{
    if (ehdotus[EhdotusSuunta] != suunta(rivi))
        return 0;
    const QString& viite = ehdotus[EhdotusViitenumero];
    const QString saajanTili = ehdotus[EhdotusSaajanTili].trimmed().toLower();
    if (!saajanTili.isEmpty()) {
        if (saajanTili != rivi.saajanPankkitili || TitoViiteehdonPisteet(viite, rivi) < 0)
            return 0;
        return viite.trimmed().isEmpty() ? 91 : 92;
    }
    const QString yritys = ehdotus[EhdotusYritys].trimmed().toLower();
    if (!yritys.isEmpty()) {
        const QString nimi = rivi.yritys.toLower();
        if (!nimi.contains(yritys) || TitoViiteehdonPisteet(viite, rivi) < 0)
            return 0;
        return yritys == nimi ? 90 : 70;
    }
    const QString selite = ehdotus[EhdotusKirjausselite].trimmed().toLower();
    if (!selite.isEmpty()) {
        const QString kirjausselite = rivi.kirjausselite.toLower();
        const int viitepisteet = TitoViiteehdonPisteet(viite, rivi);
        if (!kirjausselite.contains(selite) || viitepisteet < 0)
            return 0;
        return viitepisteet + (selite == kirjausselite ? 20 : 10);
    }
    return 0;
}

void TitoEhdotuksetTee(QVector<TitoEhdotus>& ehdotukset, QVector<TitoTiliöintirivi>& rivit, bool myösTiliöidyt,
                       const std::function<void(const QString&)>& varoitus)
{
    if (myösTiliöidyt)
        for (TitoEhdotus& ehdotus : ehdotukset)
            ehdotus[EhdotusRivinrot].clear();
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        TitoTiliöintirivi& rivi = rivit[i];
        if (rivi.koonti)
            continue;
        if (!myösTiliöidyt && (tiliöity(rivi.debetTili) || tiliöity(rivi.kreditTili)))
            continue;
        int paras = 0;
        qsizetype parasEhdotus = -1;
        Sovellus parhaanSovellus;
        for (qsizetype e = 0; e < ehdotukset.size(); ++e) {
            const int pisteet = TitoEhdotuksenPisteet(ehdotukset[e], rivi);
            if (pisteet <= paras)
                continue;
            const Sovellus sovellus = sovella(ehdotukset[e], rivi, varoitus);
            if (!sovellus.sovellettu)
                continue;
            paras = pisteet;
            parasEhdotus = e;
            parhaanSovellus = sovellus;
        }
        if (parasEhdotus < 0)
            continue;
        riviLuetteloon(ehdotukset[parasEhdotus], static_cast<int>(i + 1));
        huomautuksetTee(ehdotukset[parasEhdotus], rivi, parhaanSovellus);
    }
}

QVector<bool> TitoEhdotuksenTäyttävät(const TitoEhdotus& ehdotus, const QVector<TitoTiliöintirivi>& rivit)
{
    QVector<bool> täyttävät;
    täyttävät.reserve(rivit.size());
    for (const TitoTiliöintirivi& rivi : rivit)
        täyttävät << (!rivi.koonti && TitoEhdotuksenPisteet(ehdotus, rivi) > 0);
    return täyttävät;
}

void TitoEhdotustenKäyttöPäivitä(QVector<TitoEhdotus>& ehdotukset, const QString& tänään)
{
    for (TitoEhdotus& ehdotus : ehdotukset) {
        const auto käyttöjä = ehdotus[EhdotusRivinrot].count(u',');
        if (käyttöjä == 0)
            continue;
        ehdotus[EhdotusViimKäytetty] = tänään;
        const double lkm = LukuTekstistä(ehdotus[EhdotusKäyttölkm]) + static_cast<double>(käyttöjä);
        ehdotus[EhdotusKäyttölkm] = QString::number(static_cast<int64_t>(std::floor(lkm)));
    }
}

void TitoRiviPoistaEhdotuksilta(QVector<TitoEhdotus>& ehdotukset, int rivi)
{
    const QString alkio = QStringLiteral(",") + QString::number(rivi) + QStringLiteral(",");
    for (TitoEhdotus& ehdotus : ehdotukset) {
        QString luettelo = ehdotus[EhdotusRivinrot] + QStringLiteral(",");
        const qsizetype kohta = luettelo.indexOf(alkio);
        if (kohta < 0)
            continue;
        luettelo.remove(kohta, alkio.size() - 1);
        luettelo.chop(1);
        ehdotus[EhdotusRivinrot] = luettelo;
    }
}

Currency TitoJakosumma(const QString& teksti)
{
    return Currency::fromDouble(LukuTekstistä(teksti)).value_or(Currency()).rounded(2);
}

}  // namespace zelvo
