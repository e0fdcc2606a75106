#include "updater/asennus.h"

#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "updater/luettelo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace zelvo {

namespace {

const QString RiviLoppu = QStringLiteral("\r\n");
const QString Vanhat = QStringLiteral("Vanhat");
const QString Lukkotiedosto = QStringLiteral("ZelvoKp.lock");

struct Asennettava {
    QString nimi;
    bool vanhaOli = false;
};

class Asennus {
public:
    explicit Asennus(const AsennusAsetukset& asetukset) : a_(asetukset), kansio_(asetukset.hakemisto) {}

    AsennuksenTulos aja();
    const QString& loki() const { return loki_; }

private:
    QString polku(const QString& nimi) const { return kansio_.filePath(nimi); }
    void lisää(const QString& rivit);
    bool lukkoOdota(QLockFile& lukko);
    QStringList kopiolista();
    bool vanhatTyhjennä();
    bool vanhatTallenna(QList<Asennettava>& asennettavat);
    bool korvaa(const QList<Asennettava>& asennettavat, const Luettelo& luettelo);
    void lokiTallenna();
    QString käynnistettävä() const;
    void ohjelmaKäynnistä();

    const AsennusAsetukset& a_;
    QDir kansio_;
    QString loki_;
};

void Asennus::lisää(const QString& rivit)
{
    loki_ += rivit;
    if (a_.lokiNäytä)
        a_.lokiNäytä(loki_);
}

// The program holds its lock for as long as it runs; a lock of a process that has gone is taken.
bool Asennus::lukkoOdota(QLockFile& lukko)
{
    lukko.setStaleLockTime(0);
    const QDeadlineTimer loppu(static_cast<qint64>(a_.lukonOdotusSek * 1000));
    while (!lukko.tryLock(100)) {
        if (lukko.error() != QLockFile::LockFailedError || loppu.hasExpired())
            return false;
        ui::uiServices().processEvents();
    }
    return true;
}

// The plain files of the update folder in listed order, the downloaded package and the package
// list left out.
QStringList Asennus::kopiolista()
{
    QStringList nimet;
    const QString lista = DirLista(polku(Päivityshakemisto) + QStringLiteral("/*.*"));
    for (const QString& nimi : lista.split(RiviLoppu, Qt::SkipEmptyParts)) {
        if (nimi.right(4).toLower() == QLatin1String(".zip") || nimi == LuettelonNimi || nimi == AllekirjoituksenNimi)
            continue;
        nimet.append(nimi);
    }
    return nimet;
}

bool Asennus::vanhatTyhjennä()
{
    const QString vanhat = polku(Vanhat);
    const QString lista = DirLista(vanhat + QStringLiteral("/*.*"));
    for (const QString& nimi : lista.split(RiviLoppu, Qt::SkipEmptyParts))
        FilePoista(vanhat + QLatin1Char('/') + nimi);
    HakemistoPoista(vanhat);
    return DirLuo(vanhat);
}

// Every file about to be replaced is copied into "Vanhat" before any is replaced; only a file new
// in this version may be missing.
bool Asennus::vanhatTallenna(QList<Asennettava>& asennettavat)
{
    for (Asennettava& tiedosto : asennettavat) {
        const QFileInfo vanha(polku(tiedosto.nimi));
        if (!vanha.exists() && !vanha.isSymLink())
            continue;
        if (const int virhe = FileKopio(vanha.filePath(), polku(Vanhat) + QLatin1Char('/') + tiedosto.nimi); virhe != 0) {
            lisää(tiedosto.nimi + RiviLoppu + QStringLiteral("*** HUOM! VIRHE ") + QString::number(virhe)
                  + QStringLiteral(" EDELLISEN TIEDOSTON TALLENNUKSESSA HAKEMISTOON VANHAT ***") + RiviLoppu);
            return false;
        }
        tiedosto.vanhaOli = true;
    }
    return true;
}

// A Unix mode (0755) as Qt's permission flags; the owner's bits count for the user too.
QFileDevice::Permissions oikeudetTilasta(int tila)
{
    QFileDevice::Permissions oikeudet;
    const std::pair<int, QFileDevice::Permissions> bitit[] = {
        {0400, QFileDevice::ReadOwner | QFileDevice::ReadUser}, {0200, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {0100, QFileDevice::ExeOwner | QFileDevice::ExeUser},   {040, QFileDevice::ReadGroup},
        {020, QFileDevice::WriteGroup},                         {010, QFileDevice::ExeGroup},
        {04, QFileDevice::ReadOther},                           {02, QFileDevice::WriteOther},
        {01, QFileDevice::ExeOther}};
    for (const auto& [bitti, lippu] : bitit)
        if (tila & bitti)
            oikeudet |= lippu;
    return oikeudet;
}

bool merkkiKirjoita(const QString& polku, const QList<Asennettava>& asennettavat)
{
    QSaveFile merkki(polku);
    if (!merkki.open(QIODevice::WriteOnly))
        return false;
    for (const Asennettava& tiedosto : asennettavat)
        merkki.write((tiedosto.vanhaOli ? "V " : "U ") + tiedosto.nimi.toUtf8() + '\n');
    return merkki.commit();
}

bool Asennus::korvaa(const QList<Asennettava>& asennettavat, const Luettelo& luettelo)
{
    const auto edistyminen = [this, määrä = asennettavat.size()](qsizetype valmiina) {
        if (a_.edistyminen)
            a_.edistyminen(määrä == 0 ? 100 : int(valmiina * 100 / määrä));
    };
    edistyminen(0);
    qsizetype valmiina = 0;
    for (const Asennettava& tiedosto : asennettavat) {
        lisää(tiedosto.nimi + RiviLoppu);
        const QString uusi = polku(Päivityshakemisto) + QLatin1Char('/') + tiedosto.nimi;
        // Copied beside the program file and renamed over it; a replaced file keeps its mode.
        const int virhe = AsennuksenKopioKoukku ? AsennuksenKopioKoukku(uusi, polku(tiedosto.nimi))
                                                : FileKopio(uusi, polku(tiedosto.nimi));
        if (virhe != 0) {
            lisää(QStringLiteral("*** HUOM! VIRHE ") + QString::number(virhe)
                  + QStringLiteral(" EDELLISEN TIEDOSTON KOPIOINNISSA ***") + RiviLoppu);
            return false;
        }
        if (!tiedosto.vanhaOli)
            QFile::setPermissions(polku(tiedosto.nimi), oikeudetTilasta(luettelo.tiedosto(tiedosto.nimi)->oikeudet));
        edistyminen(++valmiina);
    }
    return true;
}

void Asennus::lokiTallenna()
{
    const QString lokiPolku = polku(PäivitysLoki);
    if (FileTalletaMerkkijonoTiedostoon(loki_, lokiPolku) != 0)
        ErrorShow(QStringLiteral("Virhe tiedostoon tallennuksessa, tiedosto='") + lokiPolku + QStringLiteral("'"));
}

// Only the program of this folder is started, whatever the argument names beside it.
QString Asennus::käynnistettävä() const
{
    QString nimi = QFileInfo(a_.käynnistettävä.trimmed()).fileName();
    if (nimi.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        nimi.chop(4);
    if (nimi.compare(PäivitettäväOhjelma, Qt::CaseInsensitive) != 0)
        return {};
    return polku(PäivitettäväOhjelma);
}

void Asennus::ohjelmaKäynnistä()
{
    const QString ohjelma = käynnistettävä();
    if (ohjelma.isEmpty())
        return;
    if (!ui::uiServices().startProgram(ohjelma, {}))
        ViestiStop(QStringLiteral("Ohjelmaa ") + ohjelma + QStringLiteral(" ei saatu käynnistettyä."));
}

AsennuksenTulos Asennus::aja()
{
    Odota();
    lisää(QStringLiteral("Päivityksen lopuksi kopioidaan haetut tiedostot vanhojen tilalle. Odota.") + RiviLoppu);

    QLockFile lukko(polku(Lukkotiedosto));
    if (!lukkoOdota(lukko)) {
        OdotaPois();
        ViestiStop(QStringLiteral("Ohjelma ") + PäivitettäväOhjelma
                   + QStringLiteral(" on yhä käynnissä, joten päivitystä ei voitu asentaa. Sulje ohjelma ja yritä uudestaan."));
        return AsennuksenTulos::OhjelmaKäynnissä;
    }
    if (!KeskeneräinenAsennusPalauta(kansio_.path())) {
        OdotaPois();
        ViestiStop(QStringLiteral("Edellisen keskeytyneen päivityksen tiedostoja ei saatu palautettua hakemistosta Vanhat."));
        return AsennuksenTulos::Epäonnistui;
    }

    const QStringList nimet = kopiolista();
    if (nimet.isEmpty() && DirLista(polku(Päivityshakemisto) + QStringLiteral("/*.*")).isEmpty()) {
        OdotaPois();
        ViestiStop(QStringLiteral("Ei päivitettäviä tiedostoja"));
        return AsennuksenTulos::EiTiedostoja;
    }
    Luettelo luettelo;
    const PaketinVirhe tarkistus = PakettiTarkasta(polku(Päivityshakemisto),
        {.ohjelma = PäivitettäväOhjelmalaji, .käytössäOlevaVersio = a_.käytössäOlevaVersio, .zipTiedostotOhitetaan = true},
        &luettelo);
    if (tarkistus != PaketinVirhe::Ei) {
        OdotaPois();
        ViestiStop(QStringLiteral("Päivityksen tiedostoja ei asennettu. ") + PaketinVirheTeksti(tarkistus));
        lukko.unlock();
        ohjelmaKäynnistä();
        return AsennuksenTulos::TarkistusEpäonnistui;
    }

    QString lista;
    for (const QString& nimi : nimet)
        lista += nimi + RiviLoppu;
    lisää(QStringLiteral("Kopioitavat tiedostot=") + (lista.isEmpty() ? RiviLoppu : lista) + RiviLoppu);

    QList<Asennettava> asennettavat;
    for (const QString& nimi : nimet)
        asennettavat.append({nimi});
    bool onnistui = vanhatTyhjennä();
    if (!onnistui) {
        OdotaPois();
        ViestiStop(QStringLiteral("Ei saatu luotua hakemistoa: ") + polku(Vanhat));
    } else {
        lisää(RiviLoppu + QStringLiteral("Kopioidaan seuraavat tiedostot:") + RiviLoppu);
        onnistui = vanhatTallenna(asennettavat) && merkkiKirjoita(polku(KeskeneräinenAsennus), asennettavat)
                   && korvaa(asennettavat, luettelo);
        if (!onnistui && !KeskeneräinenAsennusPalauta(kansio_.path()))
            lisää(QStringLiteral("*** HUOM! VANHOJA TIEDOSTOJA EI SAATU PALAUTETTUA ***") + RiviLoppu);
        else if (onnistui)
            QFile::remove(polku(KeskeneräinenAsennus));
        if (!onnistui)
            lisää(QStringLiteral("Päivitys peruttiin, ja vanhat tiedostot palautettiin.") + RiviLoppu);
        lokiTallenna();
        OdotaPois();
        const bool käynnistetään = !käynnistettävä().isEmpty();
        if (onnistui)
            VIESTI(QStringLiteral("Päivitys kopioitu. Lista kopioiduista tiedoista on tiedostossa Päivitysloki.prn. "
                                  "Vanhat tiedostot kopioitu hakemistoon ..\\Vanhat.")
                   + (käynnistetään ? QStringLiteral("Nyt ohjelma käynnistetään uudestaan. Käynnistyksen jälkeen tarkasta, "
                                                     "että ohjelman versionumero on päivittynyt uudeksi.")
                                    : QString()));
        else
            ViestiStop(QStringLiteral("Päivitys epäonnistui, ja ohjelman vanhat tiedostot palautettiin. Lista tiedostoista "
                                      "on tiedostossa Päivitysloki.prn.")
                       + (käynnistetään ? QStringLiteral(" Nyt vanha ohjelma käynnistetään uudestaan.") : QString()));
    }
    lukko.unlock();
    ohjelmaKäynnistä();
    return onnistui ? AsennuksenTulos::Asennettu : AsennuksenTulos::Epäonnistui;
}

}  // namespace

bool KeskeneräinenAsennusPalauta(const QString& hakemisto)
{
    const QDir kansio(hakemisto);
    QFile merkki(kansio.filePath(KeskeneräinenAsennus));
    if (!merkki.exists())
        return true;
    if (!merkki.open(QIODevice::ReadOnly))
        return false;
    bool kaikki = true;
    for (const QByteArray& rivi : merkki.readAll().split('\n')) {
        const QString nimi = QString::fromUtf8(rivi.mid(2));
        if (rivi.size() < 3 || !TavallinenNimi(nimi))
            continue;
        const QString ohjelmatiedosto = kansio.filePath(nimi);
        if (rivi.startsWith("V "))
            kaikki = FileKopio(kansio.filePath(Vanhat + QLatin1Char('/') + nimi), ohjelmatiedosto) == 0 && kaikki;
        else if (QFileInfo::exists(ohjelmatiedosto))
            kaikki = QFile::remove(ohjelmatiedosto) && kaikki;
    }
    merkki.close();
    return kaikki && QFile::remove(merkki.fileName());
}

AsennuksenTulos PäivitysAsenna(const AsennusAsetukset& asetukset, QString* loki)
{
    Asennus asennus(asetukset);
    const AsennuksenTulos tulos = asennus.aja();
    if (loki)
        *loki = asennus.loki();
    return tulos;
}

}  // namespace zelvo
