/*
 * Carries out one backup or restore described by a VarmistusAjo and builds the closing message.
 * VarmuuskopiointiSuorita closes the windows and databases, then either runs the command or calls
 * TiedostotKopioi, and last restarts the program. TiedostotKopioi turns the method into a list of
 * names and copies or packs them one by one, while a restore goes to palauta as one set. Both
 * record each outcome through kirjaa in the same Luettelot, from which the progress window and the
 * closing message are written.
 */
#include "backup/varmuuskopiointiajo.h"

#include "backup/autovarmistus.h"
#include "backup/kopiointiinfo.h"
#include "backup/palautettavat.h"
#include "backup/palautus.h"
#include "backup/turvallinenkopio.h"
#include "core/huomautus.h"
#include "core/odota.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/lopetus.h"
#include "database/tiivistys.h"
#include "forms/ikkunat.h"
#include "forms/runkoyhteydet.h"
#include "help/opasteform.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"
#include "platform/zip/ZipArchive.h"

#include <QFileInfo>
#include <QProcess>

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");
constexpr int ViimeisiäEnintään = 10;

// The list of files of the method, one name or pattern a line.
QString tiedostolista(const VarmistusAjo& ajo)
{
    // The command methods and unknown values end in the default branch with an empty list, and on
    // that TiedostotKopioi returns an empty message without opening the progress window.
    switch (ajo.tapa) {
    case TapaTietokanta: return QStringLiteral("Zelvo.Mdb");
    case TapaOletustiedostot: return ajo.kopioitavatFilet;
    case TapaListatJaLomakkeet: return QStringLiteral("*.LIS\r\n*.LOM\r\n*.LLI\r\n*.TR*");
    case TapaKaikki: return QStringLiteral("*.*");
    case TapaZip: return ajo.palautus ? ajo.arkistonimi : QStringLiteral("Zelvo.mdb");
    default: return QString();
    }
}

// Names as they stand, patterns expanded in the folder the files come from.
QStringList nimetLaajennettuina(const QString& lista, const QString& lähdekansio)
{
    // A pattern without matches adds nothing, while a plain name is taken without checking that
    // the file exists; a missing file shows up later as an error code from the copy.
    QStringList nimet;
    for (const QString& rivi : lista.split(Rivinvaihto)) {
        if (rivi.isEmpty())
            continue;
        if (rivi.contains(u'*') || rivi.contains(u'?'))
            nimet += DirLista(lähdekansio + rivi).split(Rivinvaihto, Qt::SkipEmptyParts);
        else
            nimet += rivi;
    }
    return nimet;
}

// Methods 2 and 3: the command runs without a shell, after the user saw it in full, and the
// program waits for it before it starts again.
void komentoSuorita(const QString& komento)
{
    // splitCommand parts the text at spaces and keeps double-quoted parts together. As no shell
    // reads the command, signs such as | or > reach the program as ordinary arguments. A blank
    // command gives no parts and ends here without a question.
    const QStringList osat = QProcess::splitCommand(komento);
    if (osat.isEmpty())
        return;
    // The question returns -1 for yes; with another answer the command is not run, and the caller
    // goes on to restart the program.
    if (KysymysKylläEi(QStringLiteral("Suoritetaanko komento:\r\n") + komento, 0) != -1)
        return;
    const int koodi = ui::uiServices().runProgramAndWait(osat.first(), osat.mid(1));
    if (koodi != 0)
        ViestiHuutomerkki(QStringLiteral("Komento ") + komento + QStringLiteral(" päättyi virheeseen (") + QString::number(koodi) + u')');
}

// The outcome of one run, file by file: the names that succeeded, and the failed ones with their
// code and reason. An empty valmiit makes the closing message say that nothing was copied or
// restored.
struct Luettelot {
    QStringList valmiit;
    QStringList virheet;
};

// Adds one result to its list and rewrites the matching line of the progress window from the whole
// list, so the line grows with each file. Code 0 means success, and syy is then not used. A
// failure with code 61 is stored as "name(virhe 61:reason)".
void kirjaa(Luettelot& luettelot, KopiointiInfoForm& info, bool palautus, const QString& lähde, int koodi,
            const QString& syy)
{
    if (koodi != 0) {
        luettelot.virheet += lähde + QStringLiteral("(virhe ") + QString::number(koodi) + u':' + syy + u')';
        info.Aseta(2, (palautus ? QStringLiteral("Palautuksessa tuli virhe seuraavissa tiedostoissa: ")
                                : QStringLiteral("Kopioitaessa tuli virhe seuraavissa tiedostoissa: "))
                          + luettelot.virheet.join(QStringLiteral(", ")));
    } else {
        luettelot.valmiit += lähde;
        info.Aseta(1, (palautus ? QStringLiteral("Palautetut tiedostot: ") : QStringLiteral("Kopioidut tiedostot: "))
                          + luettelot.valmiit.join(QStringLiteral(", ")));
    }
}

QString laskuri(int numero, int määrä)
{
    // The second file of five gives "Kopioidaan 2 (5)".
    return QStringLiteral("Kopioidaan ") + QString::number(numero) + QStringLiteral(" (") + QString::number(määrä) + u')';
}

// A restore: the files of the method go into the company folder together or not at all. Files that
// are not the company's own are left where they are and named in the errors.
void palauta(const VarmistusAjo& ajo, const QStringList& nimet, Luettelot& luettelot, KopiointiInfoForm& info,
             QString& tila)
{
    QStringList palautettavat;
    for (const QString& nimi : nimet) {
        // With the zip method the one name is the archive itself, so the test for the company's
        // own files concerns loose files only. A rejected file is recorded as an error and does
        // not stop the rest.
        if (ajo.tapa == TapaZip || PalautettavaTiedosto(nimi))
            palautettavat += nimi;
        else
            kirjaa(luettelot, info, true, ajo.kansio + nimi, PalautusHylätty, QStringLiteral("ei kuulu yrityksen varmuuskopioon"));
    }
    if (palautettavat.isEmpty())
        return;
    int numero = 0;
    // Shared by both branches: the zip branch calls it once itself, and TiedostotPalauta gets it
    // as a callback. The running number counts the calls, and the total leaves out the rejected
    // files.
    const auto edistyminen = [&](const QString& lähde) {
        info.Aseta(0, QStringLiteral("Kopioitava tiedosto: ") + lähde + QStringLiteral(" ==> ")
                          + (ajo.tapa == TapaZip ? Datahakemisto + QStringLiteral("Zelvo.mdb  (puretaan zip-pakkaus)")
                                                 : Datahakemisto + QFileInfo(lähde).fileName())
                          + Rivinvaihto + laskuri(++numero, int(palautettavat.size())));
    };
    PalautusTulos tulos;
    if (ajo.tapa == TapaZip) {
        const QString lähde = ajo.kansio + palautettavat.first();
        edistyminen(lähde);
        tulos = ArkistoPalauta(lähde);
        if (tulos.koodi == zip::ZipArchiveNotFound)
            ViestiHuutomerkki(QStringLiteral("Zip-tiedostoa '") + lähde + QStringLiteral("' ei löydy"));
    } else {
        tulos = TiedostotPalauta(ajo.kansio, palautettavat, edistyminen);
    }
    // The files succeed or fail as one set, so a failure is recorded once, for the folder. No name
    // goes to valmiit, and the closing message then says that nothing was restored, followed by
    // the state text put in tila.
    if (!tulos.onnistui()) {
        kirjaa(luettelot, info, true, ajo.kansio, tulos.koodi, tulos.syy);
        tila = PalautuksenTila(tulos);
        return;
    }
    for (const QString& nimi : palautettavat)
        kirjaa(luettelot, info, true, ajo.kansio + nimi, 0, QString());
}

}  // namespace

QString ViimeisetVarmistuksetTiedosto() { return Datahakemisto + QStringLiteral("Varmuuskopiointi.dat"); }

QString ViimeisetVarmistuksetLisää(const QString& arkisto, const QString& aika, const QString& aiemmat)
{
    QString teksti = arkisto + QStringLiteral(", ") + aika + Rivinvaihto;
    int rivejä = 1;
    // The new line counts as the first, so at most nine earlier ones follow: of ten old lines the
    // last is dropped. The loop also ends at the first empty line, which is what split leaves
    // after the final line break. An archive written again under the same name gets a new line
    // beside its old one.
    for (const QString& rivi : aiemmat.split(Rivinvaihto)) {
        if (rivi.isEmpty() || rivejä >= ViimeisiäEnintään)
            break;
        teksti += rivi + Rivinvaihto;
        ++rivejä;
    }
    return teksti;
}

QString TiedostotKopioi(const VarmistusAjo& ajo)
{
    const QString lista = tiedostolista(ajo);
    if (lista.isEmpty())
        return QString();
    KopiointiInfoForm& info = ui::forms().instance<KopiointiInfoForm>();
    info.Aloita(ajo.palautus ? 3000 : 4500);
    // Patterns are matched where the files come from: the backup folder for a restore, the company
    // folder for a backup.
    const QStringList nimet = nimetLaajennettuina(lista, ajo.palautus ? ajo.kansio : Datahakemisto);
    Luettelot luettelot;
    QString palautuksenTila;
    int numero = 0;
    bool arkistoKirjoitettu = false;
    Odota();
    if (ajo.palautus)
        palauta(ajo, nimet, luettelot, info, palautuksenTila);
    else
        for (const QString& nimi : nimet) {
            Odota();
            const QString kohde = ajo.kansio + (ajo.tapa == TapaZip ? ajo.arkistonimi : nimi);
            // The question is asked only by the two methods that write a single database or
            // archive; the others replace existing files without asking. After a no, the file is
            // passed over and enters neither list, so the closing message says that nothing was
            // copied.
            if ((ajo.tapa == TapaTietokanta || ajo.tapa == TapaZip) && OnkoFile(kohde, 1)
                && KysymysKylläEi(QStringLiteral("Tiedosto ") + kohde + QStringLiteral(" on olemassa. Kopioidaanko päälle?"), 0) != -1)
                continue;
            ++numero;
            info.Aseta(0, QStringLiteral("Kopioitava tiedosto: ") + nimi + QStringLiteral(" ==> ") + kohde
                              + (ajo.tapa == TapaZip ? QStringLiteral("  (pakattuna zip-tiedostoon)") : QString())
                              + Rivinvaihto + laskuri(numero, int(nimet.size())));
            const QString lähde = Datahakemisto + nimi;
            const QString levyllä = PolkuLevyllä(kohde);
            // A failed file gets its code and text in the error list, and the loop goes on with
            // the next one. The target on disk is checked and renamed by the routine called here.
            const int koodi = ajo.tapa == TapaZip ? TiedostoPakkaaTarkistaen(PolkuLevyllä(lähde), levyllä)
                                                  : TiedostoKopioiTarkistaen(PolkuLevyllä(lähde), levyllä);
            arkistoKirjoitettu = arkistoKirjoitettu || (ajo.tapa == TapaZip && koodi == 0);
            kirjaa(luettelot, info, false, lähde, koodi, KopioVirheteksti(koodi));
        }
    OdotaPois();

    QString viesti = !luettelot.valmiit.isEmpty()
        ? (ajo.palautus ? QStringLiteral("Palautettiin seuraavat tiedostot: ") : QStringLiteral("Kopioitiin seuraavat tiedostot: "))
              + luettelot.valmiit.join(QStringLiteral(", ")) + Rivinvaihto
        : (ajo.palautus ? QStringLiteral("YHTÄÄN TIEDOSTOA EI PALAUTETTU") : QStringLiteral("YHTÄÄN TIEDOSTOA EI KOPIOITU")) + Rivinvaihto;
    if (!luettelot.virheet.isEmpty())
        viesti += Rivinvaihto
            + (ajo.palautus ? QStringLiteral("Seuraavia tiedostoja ei saatu palautettua: ")
                            : QStringLiteral("Seuraavia tiedostoja ei saatu kopioitua: "))
            + luettelot.virheet.join(QStringLiteral(", "));
    if (!palautuksenTila.isEmpty())
        viesti += Rivinvaihto + palautuksenTila;
    // Only an archive that was written and read back goes into the list of the last backups.
    if (arkistoKirjoitettu) {
        const QString aika = autovarmistus::Nyt().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        FileTalletaMerkkijonoTiedostoon(ViimeisetVarmistuksetLisää(ajo.kansio + ajo.arkistonimi, aika, ajo.viimeisetVarmistukset),
                                        ViimeisetVarmistuksetTiedosto(), true);
    }
    info.Unload();
    return viesti;
}

// The order matters: windows may refuse to close, so they are asked first, while nothing has been
// shut down yet. The databases are closed before files are copied over or read, and after that
// point the run always ends in a restart.
void VarmuuskopiointiSuorita(const VarmistusAjo& ajo)
{
    // Zero means that a window stayed open. The main window is enabled again and the wait state
    // ended, so that the user can go on working in the same session.
    if (KaikkiRuudutSulje() == 0) {
        if (ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi))
            pääikkuna->setEnabled(true);
        OdotaPois();
        return;
    }
    Odota();
    if (!ajo.palautus)
        OhjelmahakemistoonSiirry();
    ui::uiServices().processEvents();
    TietokantaSulje();
    if (!ajo.palautus)
        OpasteTietokantaSulje();
    if (ajo.tapa == TapaKutsujanKomento || ajo.tapa == TapaYrityksenKomento) {
        OdotaPois();
        komentoSuorita(ajo.komento);
    } else if (const QString viesti = TiedostotKopioi(ajo); !viesti.isEmpty()) {
        VIESTI(viesti);
    }
    // Reached also when files failed or the user declined the command, because the databases have
    // been closed by then and the program needs to open them anew.
    OhjelmaUudelleenkäynnistä(QStringLiteral("/EiKysymystä"));
}

}  // namespace zelvo
