/*
 * Finds the company folder to work in and adds new ones. YritysValitse reads the folder list and
 * the command line, builds a line for YrityksetLista from the database in each folder, and then
 * takes the folder the command line chose or asks the user. A database that fails to open there
 * goes through avausvirheKäsittele, which either lets the list go on or ends the program.
 * YritysLisää copies an empty database into the next free folder and restarts with that folder as
 * a proposal, which komentorivinHakemisto reads in the new copy.
 */
#include "session/yritysvalinta.h"

#include "session/uudelleenkaynnistys.h"
#include "session/yritysvalinta_lista.h"
#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tekstit_listat.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "forms/ikkunat.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

#include <QDir>

#include <algorithm>

namespace zelvo {

namespace {

const QString RiviVaihto = QStringLiteral("\r\n");
// Written in lower case because the switches are looked up in a lower-cased copy of the command
// line.
const QString HakemistoValitsin = QStringLiteral("/yrityksenhakemisto:");
const QString EhdotusValitsin = QStringLiteral("/yritysvainehdotus");
const QString TietokannanNimi = QStringLiteral("Zelvo.Mdb");

QStringList rivit(const QString& lista) { return lista.split(RiviVaihto, Qt::SkipEmptyParts); }

QString ilmanViimeistäRivinvaihtoa(QString lista)
{
    if (lista.endsWith(RiviVaihto))
        lista.chop(RiviVaihto.size());
    return lista;
}

// The folder named on the command line, and whether it is only proposed.
struct AnnettuHakemisto {
    QString nimi;
    bool vainEhdotus = false;
};

// The switch is found in any letter case, but the name is cut from the original text at the same
// position and keeps its spelling. "/YrityksenHakemisto:\Kp002 /YritysVainEhdotus" gives Kp002
// with vainEhdotus true. The name ends at the first blank, so a folder name with a blank in it
// cannot be passed this way.
AnnettuHakemisto komentorivinHakemisto()
{
    AnnettuHakemisto annettu;
    const QString pienin = Komentorivi.toLower();
    const qsizetype kohta = pienin.indexOf(HakemistoValitsin);
    if (Komentorivi.isEmpty() || kohta < 0)
        return annettu;
    QString nimi = Komentorivi.mid(kohta + HakemistoValitsin.size()).trimmed();
    if (const qsizetype väli = nimi.indexOf(u' '); väli >= 0)
        nimi = nimi.left(väli);
    nimi = nimi.trimmed();
    // A folder may come written as the company folder value is kept, with its leading "\".
    while (nimi.startsWith(u'\\') || nimi.startsWith(u'/'))
        nimi.remove(0, 1);
    annettu.nimi = nimi;
    annettu.vainEhdotus = pienin.contains(EhdotusValitsin);
    return annettu;
}

// How a database that failed to open is handled; true when the list goes on with the folder marked.
bool avausvirheKäsittele(const jet::ErrorRecord& virhe, const QString& polku, const QString& hakemisto)
{
    // Only the default case can return true, and only if the user picks to go on. The named errors
    // break out to OhjelmaLopeta below and return false, which yrityksenRivi passes on as
    // Lopetettu and YritysValitse as -1.
    switch (virhe.number) {
    case jet::NotValidPassword:
        VIESTI(QStringLiteral("Tietokannan salasana väärin. Koska tietokannassa on salasana, täytyy salasana syöttää."));
        break;
    case jet::CouldNotLockFile:
    case jet::LockCountExceeded:
        ViestiStop(QStringLiteral("Tässä käyttöjärjestelmässä ohjelma edellyttää, että \r\ntiedostossa AUTOEXEC.BAT on "
                                  "rivi SHARE /L:500\r\nOlethan Zelvo-ohjelman asennuksen jälkeen käynnistänyt "
                                  "tietokoneen uudestaan ennen ohjelman käynnistystä"));
        break;
    case jet::CannotOpenFile:
        if (TiedostoVainLuku(polku)) {
            ViestiHuutomerkki(QStringLiteral("Tietokanta ") + polku
                              + QStringLiteral(" on 'Vain luku' -muodossa (ReadOnly). Tämä tapahtuu esim. jos "
                                               "tietokannan varmuuskopio on palautettu cd-rom -levyltä."));
            TiedostoVainLukuPoista(polku);
            // The attribute is tested again because removing it can fail, and the message depends
            // on the outcome. In both cases this run ends, so the database is not tried again
            // before the next start.
            if (TiedostoVainLuku(polku))
                VIESTI(QStringLiteral("Poista resurssien hallinnassa tiedoston määrityksistä 'Vain luku' (ReadOnly) "
                                      "-määritys."));
            else
                VIESTI(QStringLiteral("Ohjelma poisti nyt 'Vain luku' (ReadOnly)-määrityksen, joten käynnistämällä "
                                      "ohjelman uudestaan, pääset jatkamaan."));
        } else {
            VIESTI(QStringLiteral("Virhe 3051: ") + virhe.description
                   + QStringLiteral("\r\n\r\nOhjelman tietokanta Zelvo.mdb on lukittu toiselle käyttäjälle tai "
                                    "tiedosto määritelty 'Vain luku'-muotoon (ReadOnly)\r\nJos on palautettu "
                                    "cd-rom-levyltä tietokanta/varmuuskopio, kyse on todennäköisesti 'Vain luku' "
                                    "ongelmasta, joten poista resurssien hallinnassa tiedoston määrityksistä 'Vain "
                                    "luku' (ReadOnly) -määritys."));
        }
        break;
    default:
        ViestiStop(QStringLiteral("Virhe tietokannan avauksessa, tietokanta=") + polku + RiviVaihto
                   + LukuPerusmuoto(double(virhe.number)) + u' ' + virhe.description);
        return KäynnistysvirheKorjaa(polku, hakemisto) == 1;
    }
    OhjelmaLopeta();
    return false;
}

// The company name of the database's parameters, trimmed; empty when it has none.
QString yrityksenNimi(jet::Database& tietokanta)
{
    auto parametrit = tietokanta.openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
    if (!parametrit || !parametrit->hasCurrentRecord())
        return QString();
    return KenttäArvo(parametrit->value(QStringLiteral("Yrityksen_nimi")).value_or(QVariant())).toString().trimmed();
}

enum class Rivi { Valmis, Lopetettu };

// The folder's line of the company list: a folder whose database is missing gets its name alone
// after a warning, one that fails to open is marked when the user goes on.
Rivi yrityksenRivi(const QString& hakemisto, QString& rivi)
{
    const QString tiedosto = hakemisto + u'\\' + TietokannanNimi;
    rivi = hakemisto;
    const bool puuttuu = !OnkoFile(tiedosto, 1);
    const QString polku = PolkuLevyllä(tiedosto);
    std::unique_ptr<jet::Database> tietokanta = puuttuu ? nullptr : jet::Database::open(polku);
    // The error is read right after the failed open, before another database call can replace it.
    const jet::ErrorRecord virhe = tietokanta ? jet::ErrorRecord{} : jet::lastError();
    // The open can report a missing file even when OnkoFile found it, so both cases share the
    // warning. The folder still keeps its line, since the rows must match the folder list one to
    // one.
    if (puuttuu || (!tietokanta && virhe.number == jet::FileNotFound)) {
        // The path as it lies on this system.
        const QString näytettävä = QDir::current().absoluteFilePath(PolkuLevyllä(hakemisto) + QStringLiteral("/Zelvo.mdb"));
        ViestiHuutomerkki(QStringLiteral("Tietokantaa ") + QDir::toNativeSeparators(näytettävä) + QStringLiteral(" ei ole"));
        return Rivi::Valmis;
    }
    if (!tietokanta) {
        if (!avausvirheKäsittele(virhe, polku, hakemisto))
            return Rivi::Lopetettu;
        rivi += VirheellinenTietokantaMerkintä;
        return Rivi::Valmis;
    }
    rivi += u' ' + yrityksenNimi(*tietokanta);
    tietokanta->close();
    return Rivi::Valmis;
}

// The line of the folder chosen on the command line: its database is opened, and any fault of it
// told, by the start-up's own opening, so a folder that cannot be read here keeps its name alone.
QString valitunYrityksenRivi(const QString& hakemisto)
{
    const QString tiedosto = hakemisto + u'\\' + TietokannanNimi;
    std::unique_ptr<jet::Database> tietokanta =
        OnkoFile(tiedosto, 1) ? jet::Database::open(PolkuLevyllä(tiedosto)) : nullptr;
    if (!tietokanta)
        return hakemisto;
    const QString rivi = hakemisto + u' ' + yrityksenNimi(*tietokanta);
    tietokanta->close();
    return rivi;
}

// The company chosen last, so that the list stands on it at the next start.
const QString ViimeisinYritysTiedosto = QStringLiteral("Viimeisin_yritys.txt");

QString viimeisinYritys()
{
    return OnkoFile(ViimeisinYritysTiedosto, 1) ? FileLueMerkkijonoksi(ViimeisinYritysTiedosto).trimmed() : QString();
}

int16_t valittu(QString& hakemisto, const QString& kansio)
{
    hakemisto = kansio;
    // The file is written only when the choice changed. The comparison is exact, so a name that
    // differs just in letter case is written again as the folder list spells it.
    if (viimeisinYritys() != kansio)
        FileTalletaMerkkijonoTiedostoon(kansio, ViimeisinYritysTiedosto);
    return 1;
}

void pääikkunanHuomautus(const QString& teksti) { HuomautusNäytä(ui::forms().loadedForm(PääikkunaNimi), teksti); }

void epäonnistuiJaUudelleen()
{
    // Used after YritysLisää has closed the windows, when it can't simply return to where the user
    // was. The empty request makes the restart pass on the company folder in use.
    ViestiHuutomerkki(QStringLiteral("Yritystä ei lisätty"));
    OhjelmaUudelleenkäynnistäRuudutSulkien(QString());
}

// The next folder name after the highest number that is not on disk yet; empty when every number
// is taken.
QString uusiHakemisto(const QString& etuliite, int suurin)
{
    // Numbers run on from suurin and wrap after 999: 7 gives "008", while 999 gives "00" + "1000",
    // whose last three characters are "000", and then "001". A thousand steps therefore try each
    // three-digit number once. A plain file of the same name also blocks a number.
    for (int askel = 1; askel <= 1000; ++askel) {
        const QString numero = QStringLiteral("00") + QString::number(suurin + askel);
        const QString nimi = etuliite + numero.right(3);
        if (!OnkoHakemisto(nimi) && !OnkoFile(nimi, 1))
            return nimi;
    }
    return QString();
}

}  // namespace

int YrityshakemistonNumero(const QString& hakemisto)
{
    // "Kp012" gives 12 and "Kp01a" gives 1. A name such as "Kp1" gives 0, because its last three
    // characters start with a letter. The result never exceeds 999.
    const QString loppu = hakemisto.right(3);
    int numero = 0;
    for (const QChar merkki : loppu) {
        if (!merkki.isDigit())
            break;
        numero = numero * 10 + merkki.digitValue();
    }
    return numero;
}

QString TyhjätTietokannat()
{
    // A diskette drive has no counterpart here: the empty databases come from the start folder.
    return DirLista(QStringLiteral("Tyhjä*.mdb"));
}

int32_t OletusTyhjätietokantaKohta(const QString& ehdokkaat)
{
    if (!SovellusToimintoKoukku)
        return 0;
    QString pyyntö;
    QString arvo = QStringLiteral("OletusTyhjätietokanta");
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), arvo, pyyntö,
                       QStringLiteral("{Aseta}"));
    // The hook answers in the same text it was given; a result other than -1 is taken as no
    // answer.
    if (SovellusToimintoKoukku(pyyntö) != -1)
        return 0;
    QString vastaus;
    ParametriKäsittele(QStringLiteral("OletusTyhjätietokanta"), QStringLiteral("Paluuarvo"), vastaus, pyyntö,
                       QStringLiteral("{Arvo}"));
    // Positions are counted over the same non-empty rows from which YritysLisää later picks the
    // file, so the two agree. An answer that is not among the candidates gives 0.
    const QStringList rivilista = rivit(ehdokkaat);
    for (qsizetype i = 0; i < rivilista.size(); ++i) {
        if (rivilista[i].compare(vastaus, Qt::CaseInsensitive) == 0)
            return int32_t(i + 1);
    }
    return 0;
}

int16_t YritysValitse(QString& maski, QString& hakemisto)
{
    hakemisto.clear();
    const AnnettuHakemisto annettu = komentorivinHakemisto();
    const QStringList kansiot = rivit(HakemistotLista(maski));
    // One less than the number of folders: four folders give 3, and both one folder and none give
    // 0.
    YrityksiäLkm = int16_t(std::max<qsizetype>(0, kansiot.size() - 1));
    int32_t oletus = 1;
    if (kansiot.isEmpty())
        return 0;
    // The pre-selected row is decided in steps: the first row, then the folder chosen last, then a
    // folder the command line proposes, each overriding the one before.
    const QString viimeisin = viimeisinYritys();
    for (qsizetype i = 0; i < kansiot.size(); ++i) {
        if (kansiot[i].compare(viimeisin, Qt::CaseInsensitive) == 0)
            oletus = int32_t(i + 1);
    }

    // The list holds every company folder, also when the command line chooses one of them: the
    // windows that work on several companies take their set from it.
    YrityksetLista.clear();
    // Stays empty unless the command line names an existing folder without the proposal flag. A
    // name that matches no folder is ignored, and the user is asked as usual.
    QString annettuKansio;
    for (qsizetype i = 0; i < kansiot.size(); ++i) {
        const QString& kansio = kansiot[i];
        if (!annettu.nimi.isEmpty() && kansio.compare(annettu.nimi, Qt::CaseInsensitive) == 0) {
            if (!annettu.vainEhdotus) {
                annettuKansio = kansio;
                YrityksetLista += valitunYrityksenRivi(kansio) + RiviVaihto;
                continue;
            }
            oletus = int32_t(i + 1);
        }
        QString rivi;
        if (yrityksenRivi(kansio, rivi) == Rivi::Lopetettu)
            return -1;
        YrityksetLista += rivi + RiviVaihto;
    }
    if (!annettuKansio.isEmpty())
        return valittu(hakemisto, annettuKansio);

    OdotaPois();
    int32_t valinta = oletus;
    // KysymysPeruttu is shared by the questions, so a cancel left from an earlier one would
    // otherwise read as a cancel of this one.
    KysymysPeruttu = 0;
    ValintalistaKysyAnnetustaListasta(valinta, QStringLiteral("Valitse käsiteltävä yritys"), ilmanViimeistäRivinvaihtoa(YrityksetLista));
    Odota();
    // The question writes the chosen row into valinta. Row 1 is kansiot[0], which holds because
    // the loop added one line per folder in folder order; the range check guards the index.
    if (KysymysPeruttu != 0 || valinta < 1 || valinta > kansiot.size())
        return -1;
    return valittu(hakemisto, kansiot[valinta - 1]);
}

void KäynnistyshakemistoTarkista()
{
    if (HakemistotLista(YrityshakemistoMaski).trimmed().isEmpty())
        return;
    ViestiHuutomerkki(QStringLiteral("Ohjelman käynnistyshakemistossa on tietokanta Zelvo.mdb, joten ohjelma ei "
                                     "käynnistyksessä etsi alahakemistoja (=muita yrityksiä).")
                      + QStringLiteral(" Ota varmuuskopio ja poista ohjelmahakemistosta tietokanta Zelvo.mdb (Ylläpidot "
                                       "=> Apuohjelmat => Ohjelman lisätoiminnot => Poista tietokanta Zelvo.mdb)"));
}

int16_t KäynnistysvirheKorjaa(const QString& tietokanta, const QString& /*hakemisto*/)
{
    const QString kysymys = QStringLiteral("*** HUOM! Virhe tietokannassa: ") + QDir::currentPath() + u'\\' + tietokanta
        + QStringLiteral(" *** ") + RiviVaihto + QStringLiteral("Valitse suoritettava toiminto");
    const int32_t valittu = ValintalistaSuorita(kysymys, QStringLiteral("*** VIRHE OHJELMAN KÄYNNISTYKSESSÄ***"), 0,
                                                QStringLiteral("Jatka virheestä välittämättä\r\nOhjelman lopetus"),
                                                QStringLiteral("[EiLajitella=-1]"));
    // Row 1 is the choice to go on. Row 2 ends the program, and so does a cancel, for which
    // ValintalistaSuorita returns 0.
    if (valittu == 1) {
        RuutuAvautumassa = 0;
        OdotaPois();
        return 1;
    }
    OhjelmaLopeta();
    return 0;
}

int16_t YritysLisää(QString& maski, QString& /*teksti*/)
{
    Odota();
    const QStringList kansiot = rivit(HakemistotLista(maski));
    // Gaps are not filled first: Kp001 and Kp003 give 3, so the new folder is Kp004.
    int suurin = 0;
    for (const QString& kansio : kansiot)
        suurin = std::max(suurin, YrityshakemistonNumero(kansio));
    const qsizetype jokeri = [&] {
        const qsizetype kysymys = maski.indexOf(u'?');
        const qsizetype tähti = maski.indexOf(u'*');
        if (kysymys < 0)
            return tähti < 0 ? maski.size() : tähti;
        return tähti < 0 ? kysymys : std::min(kysymys, tähti);
    }();
    const QString etuliite = maski.left(jokeri);

    int32_t valinta = 1;
    KysymysPeruttu = 0;
    const QString lisäys = QStringLiteral("Uuden yrityksen lisäys");
    ValintalistaKysyAnnetustaListasta(valinta, QStringLiteral("Valitse käsiteltävä toiminto"), lisäys);
    Odota();
    if (KysymysPeruttu != 0 || valinta != 1) {
        KysymysPeruttu = 0;
        OdotaPois();
        return 0;
    }
    if (KysymysKylläEi(QStringLiteral("Lisätäänkö yritys"), 0) != -1) {
        pääikkunanHuomautus(QStringLiteral("Yritystä ei lisätty"));
        OdotaPois();
        return 0;
    }
    // Up to here the user can back out with the windows untouched. Once they are closed, the
    // failures and the cancel below end in a restart rather than a return to the old state.
    if (KaikkiRuudutSulje() == 0) {
        ViestiStop(QStringLiteral("Ohjelman lopetus ei onnistunut, yritystä ei lisätä"));
        OdotaPois();
        return 0;
    }

    Odota();
    const QString ehdokkaat = TyhjätTietokannat();
    if (rivit(ehdokkaat).isEmpty()) {
        ViestiStop(QStringLiteral("Yhtään lisäyritystietokantaa ei löytynyt käsiteltävästä hakemistosta tai "
                                  "levykkeeltä => lisäyritystä ei voi asentaa"));
        epäonnistuiJaUudelleen();
        return 0;
    }
    const int32_t valittu =
        ValintalistaSuorita(QStringLiteral("Valitse lisäyritykselle tietokanta"), QStringLiteral("Aloitustietojen valinta"),
                            OletusTyhjätietokantaKohta(ehdokkaat), ilmanViimeistäRivinvaihtoa(ehdokkaat),
                            QStringLiteral("[EiLajitella=1]"));
    if (valittu < 1) {
        KysymysPeruttu = 0;
        epäonnistuiJaUudelleen();
        return 0;
    }
    const QString lähde = rivit(ehdokkaat).value(valittu - 1);

    // The open database is closed before files are copied, as the one in the start folder may
    // itself be the source of the copy below.
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    TiedostotSuljeKaikki();
    Odota();
    // With no company folders yet, the prefix "Kp" gives Kp001 for the present company and, with
    // suurin raised to 1, Kp002 for the new one.
    if (kansiot.isEmpty()) {
        // The start folder's database becomes the first company.
        const QString ensimmäinen = etuliite + QStringLiteral("001");
        DirLuo(ensimmäinen);
        // A folder that could not be created shows up here as a failed copy, since FileKopio gives
        // 0 on success. A database already in the folder counts as an error and is not
        // overwritten.
        if (OnkoFile(ensimmäinen + QStringLiteral("\\ZELVO.MDB"), 1)
            || FileKopio(QStringLiteral("ZELVO.MDB"), ensimmäinen + QStringLiteral("\\ZELVO.MDB")) != 0) {
            ViestiStop(QStringLiteral("Virhe tietokannan kopioinnissa (") + ensimmäinen + QStringLiteral("\\ZELVO.MDB)"));
            epäonnistuiJaUudelleen();
            return 0;
        }
        // Renamed only after the copy succeeded, so a failed copy leaves the original in place. If
        // it kept its name, the next start would use it and not look for sub-folders.
        FileNimeäBakiksi(QStringLiteral("Zelvo.mdb"));
        suurin = std::max(suurin, 1);
    }
    const QString uusi = uusiHakemisto(etuliite, suurin);
    if (uusi.isEmpty() || !DirLuo(uusi) || FileKopio(lähde, uusi + u'\\' + TietokannanNimi) != 0) {
        OdotaPois();
        ViestiStop(QStringLiteral("Virhe tietokannan kopioinnissa (") + uusi + u')' + RiviVaihto
                   + QStringLiteral("Yritystä ei voitu lisätä!"));
        epäonnistuiJaUudelleen();
        return 0;
    }

    ViestiHuutomerkki(QStringLiteral("Yritys lisätty, nyt ohjelma käynnistyy uudestaan. Kun ohjelma on käynnistynyt, "
                                     "niin parametreissa voit syöttää yrityksen nimen ja muut tiedot."));
    // The file can still be here when it lay beside existing company folders or when the renaming
    // failed; the start would then not offer the new company.
    if (OnkoFile(QStringLiteral("Zelvo.mdb"), 1))
        ViestiHuutomerkki(QStringLiteral("Ohjelman käynnistyshakemistossa on tietokanta Zelvo.mdb, joten ohjelma ei "
                                         "käynnistyksessä etsi alahakemistoja.")
                          + QStringLiteral(" Kun käynnistät ohjelman uudestaan ota varmuuskopio tietokannasta "
                                           "levykkeelle (Ylläpidot => Varmuuskopiointi),")
                          + QStringLiteral(" ja tämän jälkeen poista ohjelmahakemistosta tietokanta Zelvo.mdb (Ylläpidot "
                                           "=> Apuohjelmat => Ohjelman lisätoiminnot => Poista tietokanta Zelvo.mdb)"));
    // "/EiKysymystä" skips the restart's own notice, as the user was told just above. The proposal
    // flag makes the new copy pre-select the folder and still ask, instead of taking it at once.
    OhjelmaUudelleenkäynnistäRuudutSulkien(QStringLiteral("/EiKysymystä /YritysVainEhdotus /YrityksenHakemisto:") + uusi);
    return 0;
}

}  // namespace zelvo
