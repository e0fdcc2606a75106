// The guide database: its table-creation text, the creation of a missing file, and the opening
// with its error cases. A guide database that cannot be made or opened switches the guides off for
// the run with a message, instead of ending the program under windows that may hold unsaved work.

#include "help/opasteform.h"

#include "core/loki.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/rakenne.h"
#include "database/tietokanta.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace zelvo {

namespace {

// One repair of a file that will not open is tried per run; a file that stays unopenable then
// switches the guides off.
constexpr int KorjauksiaEnintään = 1;

QString numero(int luku) { return LukuPerusmuoto(double(luku)); }

void Ok(const QString& teksti, ui::MessageIcon kuvake = ui::MessageIcon::None)
{
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, kuvake);
}

}  // namespace

// The text describes the one table Opaste: its name and an equals sign, then a slash before each
// field with its type and attributes, closed by CR LF. Yksilöinti is also the index name that
// tiedostoAvaa selects and päivitä seeks by, and the sizes 60, 50 and 100 are repeated as
// constants in the editor, so a change here has to be made there too.
void OpasteForm::DbOpasteTietokantaKentätLuo(QString& luoTaulut)
{
    luoTaulut = QStringLiteral("Opaste=")
        + QStringLiteral("/Yksilöinti,LONG,IDX,PRIM,AUTOINC ")
        + QStringLiteral("/Ohjeen_otsikko,TXT,60")
        + QStringLiteral("/Viitenimi,TXT,50")
        + QStringLiteral("/ViiteFormiNimi,TXT,50")
        + QStringLiteral("/ViiteFormiCaption,TXT,50")
        + QStringLiteral("/ViiteFormiKentänNimi,TXT")
        + QStringLiteral("/ViiteFormiKentänIndeksi,INT")
        + QStringLiteral("/Tekijä,TXT,3 /Luontiaika,DATE /Muutosaika,DATE")
        + QStringLiteral("/Tyyppi,INT")
        + QStringLiteral("/Prioriteetti,INT")
        + QStringLiteral("/Huomautusmuoto,INT")
        + QStringLiteral("/Taso1,BOOLEAN")
        + QStringLiteral("/Taso2,BOOLEAN")
        + QStringLiteral("/Taso3,BOOLEAN")
        + QStringLiteral("/ToolTipText,TXT,50")
        + QStringLiteral("/Lyhyt_ohje,TXT,100")
        + QStringLiteral("/Ohje,MEMO")
        + QStringLiteral("/Parametrit,MEMO")
        + QStringLiteral("\r\n");
}

// The flag goes up before the message box, so an opening attempted while the box waits returns at
// once. The reason in syy goes to the log; the user gets the fixed text with the file name.
void OpasteForm::palveluPois(const QString& syy)
{
    OpasteEiKäytössä = -1;
    OdotaRuutuNäytä(-1);
    OdotaPois();
    LokiKirjoita(QStringLiteral("Opasteet poissa käytöstä: ") + syy);
    Ok(QStringLiteral("Kenttien opasteita ei voi käyttää ennen ohjelman uudelleenkäynnistystä, koska opasteiden "
                      "tietokanta '")
           + OpasteTiedosto + QStringLiteral("' ei ole käytettävissä."),
       ui::MessageIcon::Exclamation);
}

// Returns nothing: tiedostoAvaa learns the outcome from OpasteEiKäytössä, which each failure path
// here sets through palveluPois and success leaves at 0. OpasteTiedosto has to hold the path
// already.
void OpasteForm::OpasteTietokantaLuo()
{
    Odota();
    if (KysymysKylläEi(QStringLiteral("Opaste-ohjelmien tietokantaa '") + OpasteTiedosto
                           + QStringLiteral("'\r\nei löydy, luodaanko tietokanta?"),
                       -1)
        != -1) {
        palveluPois(QStringLiteral("tietokantaa ei luotu"));
        return;
    }
    OdotusTeksti = QStringLiteral("Luodaan opasteen tietokanta");
    OdotaRuutuNäytä(0);
    LokiKirjoita(QStringLiteral("Luodaan opasteen tietokanta"));
    std::unique_ptr<jet::Database> uusi = jet::Database::create(OpasteTiedosto, jet::FinnishLocale);
    if (!uusi) {
        // Copied before the messages go out, because a later engine call may replace the last
        // error.
        const jet::ErrorRecord virhe = jet::lastError();
        LokiKirjoita(QStringLiteral("Ei voi luoda tietokantaa") + numero(virhe.number) + u' ' + virhe.description);
        OdotaRuutuNäytä(-1);
        Ok(QStringLiteral("Ei voi luoda tietokantaa '") + OpasteTiedosto + QStringLiteral("'\r\nVirhe")
               + numero(virhe.number) + u':' + virhe.description,
           ui::MessageIcon::Stop);
        palveluPois(QStringLiteral("tietokantaa ei voi luoda"));
        return;
    }
    QString luoTaulut;
    DbOpasteTietokantaKentätLuo(luoTaulut);
    // The guide text declares no field properties, so none are collected.
    QString ominaisuudet;
    const bool rakennettu = TietokantarakenneRakenna(*uusi, luoTaulut, ominaisuudet, [](int valmiit, int kaikki) {
        // The floating-point division keeps the fraction until the rounding: 1 of 3 shows 33, 2 of
        // 3 shows 67.
        OdotaRuutuNäytä(std::nearbyint(100.0 * valmiit / kaikki));
    });
    if (!rakennettu) {
        // A table the engine refused leaves a file without it; it is not kept to fail at every start.
        const jet::ErrorRecord virhe = jet::lastError();
        // The error was copied first because closing clears it. The file is closed and released
        // before its removal, since Windows normally refuses to delete a file that is held open.
        uusi->close();
        uusi.reset();
        QFile::remove(OpasteTiedosto);
        OdotaRuutuNäytä(-1);
        Ok(QStringLiteral("Virhe tietokannan '") + OpasteTiedosto + QStringLiteral("' luonnissa")
           + numero(virhe.number) + u'/' + virhe.description);
        LokiKirjoita(QStringLiteral("Virhe tietokannan luonnissa") + numero(virhe.number) + u' ' + virhe.description);
        palveluPois(QStringLiteral("tietokannan luonti epäonnistui"));
        return;
    }
    LokiKirjoita(QStringLiteral("Tietokanta luotu"));
    // The new file is not handed over open: tiedostoAvaa opens it in its next pass like an
    // existing one.
    uusi->close();
    OdotaRuutuNäytä(-1);
}

// Each pass starts the opening from scratch. The loop goes round again after a created file, after
// VainLukuMääritysPoista returned 1, or after a successful repair; the other failures go through
// palveluPois and end in false.
bool OpasteForm::tiedostoAvaa()
{
    for (;;) {
        Odota();
        OpasteTiedosto = QDir(Käynnistyshakemisto).filePath(OpasteTiedostonNimi);
        LokiKirjoita(QStringLiteral("Avataan opasteen tietokanta"));
        // A database still open from before closes first: its closing would clear this opening's error.
        OpasteTaulu.reset();
        OpasteTietokanta.reset();
        OpasteTietokanta = jet::Database::open(OpasteTiedosto);
        if (OpasteTietokanta) {
            OpasteTaulu = OpasteTietokanta->openRecordset(QStringLiteral("Opaste"), jet::RecordsetType::Table);
            // Success needs the file, the table and its index. A file that opens but lacks the
            // table or the index goes on to the error handling below. The index stays selected for
            // the seek in päivitä.
            if (OpasteTaulu && OpasteTaulu->setIndex(QStringLiteral("Yksilöinti")))
                return true;
        }
        const jet::ErrorRecord virhe = jet::lastError();
        switch (virhe.number) {
        case jet::FileNotFound:
            OpasteTietokantaLuo();
            if (OpasteEiKäytössä != 0)
                return false;
            continue;
        case jet::CouldNotLockFile:
        case jet::LockCountExceeded:
            Ok(QStringLiteral("Zelvo-ohjelma edellyttää, että \r\ntiedostossa AUTOEXEC.BAT on rivi SHARE /L:500\r\n"
                              "Olethan Zelvo-ohjelman asennuksen jälkeen käynnistänyt tietokoneen uudestaan ennen "
                              "ohjelman käynnistystä"),
               ui::MessageIcon::Stop);
            palveluPois(QStringLiteral("tietokanta lukittu"));
            return false;
        case jet::CannotOpenFile:
            if (VainLukuMääritysPoista(OpasteTiedosto) == 1)
                continue;
            palveluPois(QStringLiteral("tietokantaa ei voi avata"));
            return false;
        default:
            // An error with no case of its own goes on to the repair below the switch.
            break;
        }
        const QString teksti = numero(virhe.number) + u' ' + virhe.description;
        LokiKirjoita(QStringLiteral("Virhe tietokannan avauksessa") + teksti);
        Ok(QStringLiteral("Virhe tietokannan avauksessa:\r\n") + teksti, ui::MessageIcon::Stop);
        // repairDatabase works on the path, so whatever this pass opened is let go first, the
        // recordset before its database.
        OpasteTaulu.reset();
        if (OpasteTietokanta)
            OpasteTietokanta->close();
        OpasteTietokanta.reset();
        // The repair keeps the damaged file beside the rebuilt one.
        if (korjauksia_ >= KorjauksiaEnintään || !jet::workspace::repairDatabase(OpasteTiedosto)) {
            palveluPois(QStringLiteral("tietokannan korjaus ei onnistunut"));
            return false;
        }
        // Counted after a successful repair and kept between openings: 0 becomes 1, and the next
        // error that reaches this point finds 1 >= 1 and switches the guides off without another
        // repair.
        ++korjauksia_;
    }
}

void OpasteForm::DbOpasteTietokantaAvaa()
{
    if (TietokantaAuki == 0 || OpasteAuki != 0 || OpasteEiKäytössä != 0)
        return;
    // View 1 is the option "Käsiteltävän kentän ohjeet". The button is set along with the variable
    // so that an editor window already built shows the same choice.
    NäytettävätOhjeet = 1;
    if (ui::Control* näytä = control(QStringLiteral("MitkäOhjeet"), 1))
        näytä->setValue(-1);
    if (!tiedostoAvaa()) {
        // The database may have opened without its table, so both are dropped and no half-open
        // state remains while OpasteAuki is 0.
        OpasteTaulu.reset();
        OpasteTietokanta.reset();
        return;
    }
    OpasteAuki = -1;
    OdotaPois();
}

// The order matters: the grid holds a plain pointer to the recordset in OpasteRivit, so it is
// emptied first, then the recordsets go, and the database they came from goes last. With
// OpasteAuki back at 0, DbOpasteTietokantaAvaa no longer returns early and can open the file
// again.
void OpasteTietokantaSulje()
{
    OpasteForm& opaste = OpasteFormi();
    if (grid::DataGrid* ruudukko = opaste.Selausruutu())
        ruudukko->setRows({});
    opaste.OpasteRivit.reset();
    opaste.OpasteTaulu.reset();
    if (OpasteTietokanta)
        OpasteTietokanta->close();
    OpasteTietokanta.reset();
    opaste.OpasteAuki = 0;
}

}  // namespace zelvo
