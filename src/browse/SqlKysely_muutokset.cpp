// The SQL window's commands that write into the rows of the result: a value into a column, the
// euro fill and the edit mode of the table view, in which cells are changed, records added in
// the empty last row and deleted with the Delete key. Each is asked first; the value into a
// column and the edit mode also make the safety archive.

#include "browse/SqlKysely.h"

#include "browse/selausruudukko.h"
#include "browse/sqlajo.h"
#include "browse/sqlmuutokset.h"
#include "browse/tulosmuokkaus.h"
#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

// Goes from the column check through the value, the confirmation and the archive to the write.
// Each return before SqlArvoSarakkeeseen leaves the rows untouched, so a new check belongs above
// that call.
void SqlKysely::SyötäArvoSarakkeeseen()
{
    jet::Recordset* rivit = tulos();
    if (!rivit || !Tietokanta)
        return;
    // The column number is used as the field number as such, which holds for the table view, where
    // the menu offers this command.
    const int kenttä = ValittuSarake;
    const QString este = SqlSarakeEiMuutettavissa(*Tietokanta, *rivit, kenttä);
    if (!este.isEmpty()) {
        ViestiHuutomerkki(este);
        return;
    }
    const QString nimi = rivit->field(kenttä).def.name;
    KysymysTeksti = QStringLiteral("Anna uusi arvo sarakkeelle '") + nimi + QStringLiteral("':");
    // The default answer is a shared variable and may still hold the text of an earlier question,
    // such as the file name offered by SqlMääritysTallenna.
    KysymysOletus.clear();
    KenttäPituus = 20;
    KysymysruutuNäytä(0);
    if (KysymysPeruttu != 0)
        return;
    // An empty answer is not stopped here but goes on as the new value; cancelling is what ends
    // the command.
    const QString arvo = KysymysVastaus;
    const qint64 määrä = SqlRivimäärä(*rivit);
    if (KysymysKylläEi(QStringLiteral("Muutetaanko sarakkeen '%1' arvoksi '%2' %3 tietueessa?\r\n\r\n")
                           .arg(nimi, arvo)
                           .arg(määrä)
                           + QStringLiteral("Tietokannasta tehdään ensin automaattinen varmuuskopio."),
                       0)
        != -1)
        return;
    // The result 2 means that the archive could not be made, and then nothing is written. The file
    // name carries the time and the reason, so the copy can be told from others.
    if (KopioiAutoVarmistukseen(Tietokantatiedosto,
                                u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_sql-sarakkeen_muutosta_Zelvo.Zip"), 0)
        == 2) {
        ViestiStop(QStringLiteral("Varmuuskopiota ei voitu tehdä, joten saraketta ei muutettu. Tiedot ovat ennallaan."));
        return;
    }
    OdotusTeksti = QStringLiteral("Muutos käynnissä");
    OdotaRuutuNäytä(0);
    const QString taulu = rivit->field(kenttä).sourceTable;
    const SqlMuutos muutos = SqlArvoSarakkeeseen(*Tietokanta, *rivit, kenttä, arvo, [määrä](qint64 tehty) {
        // The share is counted from the rows before the change: 50 of 200 shows 25. The lower
        // limit of 1 prevents a division by zero when the result is empty.
        OdotaRuutuNäytä(double(tehty) * 100 / double(std::max<qint64>(määrä, 1)));
    });
    OdotaRuutuNäytä(-1);
    if (!muutos.virhe.isEmpty()) {
        ViestiStop(QStringLiteral("Saraketta ei voitu muuttaa, tiedot ovat ennallaan: ") + muutos.virhe);
        // Running the query again brings the stored values back into view after a failed change.
        // The recordset pointer taken at the start must not be used after this.
        SuoritaKysely();
        return;
    }
    // Browse windows are refreshed just for a table whose name gives a table number; a negative
    // number means the name was not recognised.
    if (TaulunroNimellä(taulu) >= 0)
        SelausIkkunatPäivitä(taulu);
    VIESTI(QStringLiteral("Muutettu %1 tietuetta, sarakkeelle '").arg(määrä) + nimi + QStringLiteral("' uudeksi arvoksi '") + arvo);
    taulukko()->refresh();
}

// Unlike the column change, this asks a single question and makes no archive. The possibility is
// checked before asking, and the query is run again after the message so that the filled amounts
// are shown.
void SqlKysely::SqlKyselyPäivitäMkSummatEuroiksi()
{
    jet::Recordset* rivit = tulos();
    if (!rivit || !Tietokanta)
        return;
    const QString este = SqlEurotäyttöEiMahdollinen(*rivit);
    if (!este.isEmpty()) {
        ViestiHuutomerkki(este);
        return;
    }
    if (KysymysKylläEi(QStringLiteral("Täytetäänkö kyselyn tuloksen tyhjät eurokentät mk-summista?"), 0) != -1)
        return;
    Odota();
    const SqlEurotäyttö täyttö = SqlMkSummatEuroiksi(*Tietokanta, *rivit);
    OdotaPois();
    VIESTI(SqlEurotäytönViesti(täyttö));
    SuoritaKysely();
}

}  // namespace zelvo

namespace zelvo {

// Writes nothing itself: it attaches soluTallenna and riviLisää to the table's model, and the
// changes happen later, as the user edits. There is no further question for a changed cell or an
// added record, so the archive has to be made here.
void SqlKysely::MuokkaustilaValitse()
{
    grid::RecordsetModel* malli = taulukko()->recordsetModel();
    if (!tulos() || !Tietokanta || !malli)
        return;
    if (KysymysKylläEi(QStringLiteral("Sallitaanko kyselyn tietueiden muuttaminen taulukossa?\r\n\r\n")
                           + QStringLiteral("Jokainen muutos tallennetaan heti tietokantaan. Tietokannasta tehdään ensin "
                                            "automaattinen varmuuskopio."),
                       0)
        != -1)
        return;
    if (KopioiAutoVarmistukseen(Tietokantatiedosto,
                                u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_sql-taulukon_muokkausta_Zelvo.Zip"), 0)
        == 2) {
        ViestiStop(QStringLiteral("Varmuuskopiota ei voitu tehdä, joten muokkaustilaa ei valittu. Tiedot ovat ennallaan."));
        return;
    }
    // The mode lasts as long as this result: the next run binds a model of its own.
    malli->setCellWriter([this](int rivi, int sarake, const QVariant& arvo) { return soluTallenna(rivi, sarake, arvo); });
    malli->setRowAdder([this](int sarake, const QVariant& arvo) { return riviLisää(sarake, arvo); });
    // Editing is allowed last, when both handlers are in place, so that an edit has somewhere to
    // go from the start.
    taulukko()->setAllowUpdate(true);
    VIESTI(QStringLiteral("Tietojen muokkaustila valittu"));
}

bool SqlKysely::muokkaustila() const
{
    // The mode has no flag of its own; it is read from the model. A model without the row adder,
    // or no model at all, means that the mode is off.
    const grid::RecordsetModel* malli = taulukko()->recordsetModel();
    return malli && malli->hasRowAdder();
}

bool SqlKysely::soluTallenna(int rivi, int sarake, const QVariant& arvo)
{
    jet::Recordset* rivit = tulos();
    grid::RecordsetModel* malli = taulukko()->recordsetModel();
    if (!rivit || !malli)
        return false;
    // The row on the screen is turned into a bookmark, which identifies the record itself. A row
    // without a bookmark gives false and nothing is saved.
    const std::optional<qint64> kirjanmerkki = malli->bookmarkOfRow(rivi);
    return kirjanmerkki && TulossoluTallenna(*rivit, *kirjanmerkki, sarake, arvo);
}

// Called by the model with the first value typed for a new record, so the column of that value
// decides whether adding is allowed. False tells the model that no record was added.
bool SqlKysely::riviLisää(int sarake, const QVariant& arvo)
{
    jet::Recordset* rivit = tulos();
    if (!rivit || !Tietokanta)
        return false;
    const QString este = SqlSarakeEiMuutettavissa(*Tietokanta, *rivit, sarake);
    if (!este.isEmpty()) {
        ViestiHuutomerkki(este);
        return false;
    }
    const SqlMuutos muutos = SqlRiviLisää(*Tietokanta, *rivit, sarake, arvo.toString());
    if (!muutos.virhe.isEmpty()) {
        ViestiStop(QStringLiteral("Tietuetta ei voitu lisätä, tiedot ovat ennallaan: ") + muutos.virhe);
        return false;
    }
    tulosMuuttui(rivit->field(sarake).sourceTable);
    return true;
}

// Collects the bookmarks first, then checks, asks and deletes. The selection and the bookmarks
// belong to the present result, so they must be used before any new run of the query.
void SqlKysely::rivitPoista()
{
    jet::Recordset* rivit = tulos();
    SelausRuudukko& t = *taulukko();
    grid::RecordsetModel* malli = t.recordsetModel();
    if (!rivit || !malli || !Tietokanta)
        return;
    QList<int> valitut;
    for (const QModelIndex& kohta : t.selectionModel()->selectedRows())
        valitut << kohta.row();
    // The current row stands in only when no whole row is selected.
    if (valitut.isEmpty() && t.currentIndex().isValid())
        valitut << t.currentIndex().row();
    QList<qint64> kirjanmerkit;
    // Rows without a bookmark are left out, and the question counts the bookmarks: three chosen
    // rows of which one has none are asked about as two. If none remain, the command ends
    // silently.
    for (int rivi : valitut)
        if (const std::optional<qint64> merkki = malli->bookmarkOfRow(rivi))
            kirjanmerkit << *merkki;
    if (kirjanmerkit.isEmpty())
        return;
    const QString este = SqlRivitEiPoistettavissa(*rivit);
    if (!este.isEmpty()) {
        ViestiHuutomerkki(este);
        return;
    }
    if (KysymysKylläEi(QStringLiteral("Poistetaanko %1 tietuetta tietokannasta?").arg(kirjanmerkit.size()), 0) != -1)
        return;
    const SqlMuutos muutos = SqlRivitPoista(*Tietokanta, *rivit, kirjanmerkit);
    if (!muutos.virhe.isEmpty()) {
        ViestiStop(QStringLiteral("Tietueita ei voitu poistaa, tiedot ovat ennallaan: ") + muutos.virhe);
        // The query is run again so that the view matches the database after the failure; the
        // local pointers to the result and the model are not used after it.
        SuoritaKysely();
        return;
    }
    tulosMuuttui(SqlTuloksenTaulu(*rivit));
    // The table view is read again from the changed result, so that the deleted rows disappear
    // without running the query.
    malli->reload();
    HuomautusNäytä(this, QStringLiteral("Poistettu %1 tietuetta").arg(muutos.tietueita));
}

// Expects a result to exist, which both callers have checked. The count line is written also when
// the table has no number and no browse windows are refreshed.
void SqlKysely::tulosMuuttui(const QString& taulu)
{
    if (TaulunroNimellä(taulu) >= 0)
        SelausIkkunatPäivitä(taulu);
    tulosrivi(SqlTulosrivi(tulos()->fullRecordCount(), tulos()->fieldCount()));
}

}  // namespace zelvo
