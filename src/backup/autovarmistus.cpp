#include "backup/autovarmistus.h"

#include "backup/autovarmistus_asetukset.h"
#include "backup/turvallinenkopio.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "forms/runkoyhteydet.h"
#include "platform/jet/FileFormat.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zelvo::autovarmistus {

namespace {

const QString Aloituspäivät = QStringLiteral("_Viimekäynnistyspäivät_");
const QString Rivinvaihto = QStringLiteral("\r\n");

QString päiväyksenä(const QDate& päivä) { return päivä.toString(QStringLiteral("yyyyMMdd")); }

// The name of the file's archive: its extension (from the first "." among its last five
// characters) replaced by "Zip".
QString arkistonimi(const QString& nimi) { return FileVaihdaTarkenne(nimi, QStringLiteral("Zip")); }

bool kansioVarmista(const QString& kansio)
{
    if (QFileInfo(PolkuLevyllä(kansio)).isDir() || QDir().mkpath(PolkuLevyllä(kansio)))
        return true;
    VIESTI(QStringLiteral("Hakemistoa ") + kansio + QStringLiteral(" ei pystytty luomaan"));
    return false;
}

// Packs one file into the archive under its bare name, checked before it takes the name; a
// database as the engine sees it, with a crashed transaction rolled back and its check passed.
int pakkaa(const QString& tiedosto, const QString& arkisto, Arkistointi arkistointi)
{
    const QString lähde = PolkuLevyllä(tiedosto);
    if (jet::detectFileFormat(lähde) == jet::FileFormat::Sqlite)
        return TietokantaPakkaaTarkistaen(lähde, PolkuLevyllä(arkisto), arkistointi);
    return TiedostoPakkaaTarkistaen(lähde, PolkuLevyllä(arkisto),
                                    arkistointi == Arkistointi::Pitkäaikainen ? zip::ZipMethod::Deflate : zip::ZipMethod::Store);
}

// The names of the folder's files, as they lie on disk.
QStringList kansionTiedostot(const QString& kansio)
{
    return QDir(PolkuLevyllä(kansio)).entryList(QDir::Files | QDir::Hidden);
}

// True when a file of the folder is named eight characters of any kind followed by the rest.
bool löytyyMiltäTahansaPäivältä(const QStringList& tiedostot, const QString& loppu)
{
    return std::any_of(tiedostot.begin(), tiedostot.end(), [&loppu](const QString& nimi) {
        return nimi.size() == 8 + loppu.size() && NimetSamat(nimi.mid(8), loppu);
    });
}

// One run's archives made, and the message it shows at the end.
struct Ajo {
    QString kansio;
    QString päivä;
    QStringList nimet;
    QStringList tehdyt;
    QString viesti;
};

QStringList tiedostolista(const QStringList& nimet)
{
    QStringList tiedostot;
    for (const QString& rivi : nimet) {
        const QString nimi = rivi.trimmed();
        if (nimi.isEmpty())
            continue;
        if (nimi.contains(u'*') || nimi.contains(u'?'))
            tiedostot += DirLista(Datahakemisto + nimi).split(Rivinvaihto, Qt::SkipEmptyParts);
        else
            tiedostot += nimi;
    }
    return tiedostot;
}

// Archives each listed file under the prefix unless the period (or, exactly, the day) has one.
void arkistoi(Ajo& ajo, const QString& etuliite, bool tarkkaNimi)
{
    kansioVarmista(ajo.kansio);
    QStringList virheet;
    const QStringList olemassa = kansionTiedostot(ajo.kansio);
    for (const QString& nimi : tiedostolista(ajo.nimet)) {
        const QString arkisto = ajo.kansio + etuliite + arkistonimi(nimi);
        const bool tehty = tarkkaNimi ? std::any_of(olemassa.begin(), olemassa.end(),
                                                    [&](const QString& n) { return NimetSamat(n, etuliite + arkistonimi(nimi)); })
                                      : löytyyMiltäTahansaPäivältä(olemassa, etuliite.mid(8) + arkistonimi(nimi));
        if (tehty)
            continue;
        const int koodi = pakkaa(Datahakemisto + nimi, arkisto, Arkistointi::Pitkäaikainen);
        if (koodi != 0) {
            virheet += arkisto + QStringLiteral("(virhe ") + QString::number(koodi) + u':' + KopioVirheteksti(koodi) + u')';
            continue;
        }
        ajo.tehdyt += arkisto;
        AutovarLokiin(QStringLiteral("Automaattinen varmistus '") + arkisto + QStringLiteral("' tiedostot:")
                      + ajo.tehdyt.join(QStringLiteral(", ")));
    }
    if (!virheet.isEmpty())
        ajo.viesti += Rivinvaihto + QStringLiteral("Seuraavia tiedostoja ei saatu kopioitua: ") + virheet.join(QStringLiteral(", "));
}

// Keeps the newest n start-day archives of the database.
void aloituspäivätKarsi(const QString& kansio, int jäävät)
{
    const QString loppu = Aloituspäivät + QStringLiteral("Zelvo.Zip");
    QStringList nimet;
    for (const QString& nimi : kansionTiedostot(kansio)) {
        if (nimi.size() == 8 + loppu.size() && NimetSamat(nimi.mid(8), loppu))
            nimet += nimi;
    }
    std::stable_sort(nimet.begin(), nimet.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (qsizetype i = 0; i + jäävät < nimet.size(); ++i)
        QFile::remove(QDir(PolkuLevyllä(kansio)).filePath(nimet.at(i)));
}

}  // namespace

QDateTime Nyt() { return Kello ? Kello() : QDateTime::currentDateTime(); }

int ViikkoNumero(const QDate& päivä)
{
    const int vuodenAlunViikonpäivä = QDate(päivä.year(), 1, 1).dayOfWeek() % 7;  // Sunday 0
    return (päivä.dayOfYear() - 1 + vuodenAlunViikonpäivä) / 7 + 1;
}

QString KäynnistysarkistojenHakemisto(const QString& asetustenHakemisto)
{
    const QString yritys = QDir::cleanPath(QFileInfo(PolkuLevyllä(Datahakemisto)).absoluteFilePath());
    const QString kansio = QDir::cleanPath(QFileInfo(PolkuLevyllä(asetustenHakemisto)).absoluteFilePath());
    if (kansio == yritys || kansio.startsWith(yritys + u'/'))
        return asetustenHakemisto;
    return asetustenHakemisto + QFileInfo(yritys).fileName() + u'/';
}

int16_t KopioiAutoVarmistukseen(QString& tiedosto, const QString& nimi, int16_t korvaa)
{
    if (!tiedosto.contains(u'\\') && !tiedosto.contains(u'/') && !tiedosto.contains(u':'))
        tiedosto = Datahakemisto + tiedosto;
    const QString kansio = AutomaattisetVarmistuksetHakemisto();
    kansioVarmista(kansio);
    const QString arkisto = kansio + päiväyksenä(Nyt().date()) + u'_' + arkistonimi(nimi);
    if (korvaa == 0 && OnkoFile(arkisto, 1))
        return 1;
    // The archive made before a step that changes the books is there to bring them back should
    // the step go wrong: it costs the user about a copy of the file to wait for.
    if (pakkaa(tiedosto, arkisto, Arkistointi::EnnenMuutosta) != 0) {
        AutovarLokiin(QStringLiteral("**VIRHE AUTOVARMISTUKSESSA, yksi file '") + tiedosto + QStringLiteral("' minne:") + arkisto);
        return 2;
    }
    AutovarLokiin(QStringLiteral("Autovarmistus, yksi file '") + tiedosto + QStringLiteral("' minne:") + arkisto);
    return 0;
}

void VarmuuskopiointiTee(const QString& parametrit)
{
    Odota();
    const AutovarAsetukset asetukset = AutovarAsetuksetLue();
    Ajo ajo;
    ajo.kansio = KäynnistysarkistojenHakemisto(AutovarHakemisto(asetukset));
    // What a killed backup or restore left half-written.
    for (const QString& kansio : {ajo.kansio, AutomaattisetVarmistuksetHakemisto(), Datahakemisto})
        KeskeneräisetPoista(PolkuLevyllä(kansio));
    const QDate tänään = Nyt().date();
    ajo.päivä = päiväyksenä(tänään);

    QString teksti = parametrit, aikatyyppi, tiedostot;
    ParametriKäsittele(QStringLiteral("Autovarmistus"), QStringLiteral("Aikatyyppi"), aikatyyppi, teksti, QStringLiteral("{Arvo}"));
    ParametriKäsittele(QStringLiteral("Autovarmistus"), QStringLiteral("Tiedostot"), tiedostot, teksti, QStringLiteral("{Arvo}"));
    tiedostot.replace(u';', Rivinvaihto);
    ajo.nimet = tiedostot.trimmed().isEmpty() ? QStringList{QStringLiteral("Zelvo.mdb")}
                                              : tiedostot.split(Rivinvaihto, Qt::SkipEmptyParts);
    AutovarAsetukset jaksot = asetukset;
    if (!aikatyyppi.isEmpty()) {
        jaksot = AutovarAsetuksetTekstistä(aikatyyppi);
        jaksot.viimeiset = 0;
    }

    const QString vuosi = tänään.toString(QStringLiteral("yyyy"));
    if (jaksot.päivittäin)
        arkistoi(ajo, ajo.päivä + QStringLiteral("_Päivä_") + ajo.päivä + u'_', false);
    if (jaksot.viikoittain)
        arkistoi(ajo, ajo.päivä + QStringLiteral("_Viikko_") + vuosi + QString::number(ViikkoNumero(tänään)) + u'_', false);
    if (jaksot.kuukausittain)
        arkistoi(ajo, ajo.päivä + QStringLiteral("_Kuukausi_") + tänään.toString(QStringLiteral("yyyyMM")) + u'_', false);
    if (jaksot.vuosittain)
        arkistoi(ajo, ajo.päivä + QStringLiteral("_Vuosi_") + vuosi + u'_', false);
    if (jaksot.viimeiset > 0) {
        // Only a start-day archive made and checked now counts among the kept ones.
        const qsizetype ennen = ajo.tehdyt.size();
        arkistoi(ajo, ajo.päivä + Aloituspäivät, true);
        if (ajo.tehdyt.size() > ennen)
            aloituspäivätKarsi(ajo.kansio, jaksot.viimeiset);
    }
    OdotaPois();
    if (!ajo.tehdyt.isEmpty())
        ajo.viesti += QStringLiteral("Automaattinen varmuuskopiointi kopioi seuraavat tiedostot: ")
            + ajo.tehdyt.join(QStringLiteral(", ")) + Rivinvaihto;
    if (!ajo.viesti.isEmpty())
        VIESTI(ajo.viesti);
}

}  // namespace zelvo::autovarmistus
