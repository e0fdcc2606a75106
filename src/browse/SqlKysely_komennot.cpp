// The SQL query window's query files, value lists and right-click commands.

#include "browse/SqlKysely.h"

#include "browse/selausasennus.h"
#include "browse/selausruudukko.h"
#include "browse/sqlajo.h"
#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/odotusruutu.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kyselyform.h"
#include "forms/popupvalikko.h"
#include "help/rtfeditori.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "printing/excelvienti.h"
#include "printing/grafiikkatulostus.h"
#include "printing/rtfkirjeet.h"
#include "printing/ruudukkovienti.h"
#include "printing/wordvienti.h"

namespace zelvo {

namespace {

const QString Otsikko = QStringLiteral("Sql-kysely");
const QString RiviVaihto = QStringLiteral("\r\n");
// Shared by the menu in ruudukkoValikko and the comparison in PopupToimintoSuorita, so the offered
// label and the recognised one stay the same.
const QString SqlEurotäyttöKomento = QStringLiteral("Täytä tyhjät eurokentät mk-summista");

// The value list of a column is a file of the current folder named after the column. A column's
// name is the query's own (an alias can hold anything), so only its last part after any folder
// separator names the file; empty when no plain name is left.
QString arvotiedostonNimi(const QString& kenttä)
{
    // Both separators are made the same first, so "Myynti\Summa" and "Myynti/Summa" both give
    // "Summa.Arv". A name ending in a separator, such as "Summa/", leaves nothing and is refused,
    // as are "." and "..".
    QString nimi = kenttä;
    nimi.replace(u'\\', u'/');
    nimi = nimi.section(u'/', -1).trimmed();
    if (nimi.isEmpty() || nimi == u"." || nimi == u"..")
        return QString();
    return nimi + QStringLiteral(".Arv");
}

}  // namespace

// Assigns the list afresh instead of adding to it, so commands from an earlier click do not pile
// up. A slash separates the commands, and ruudukkoValikko appends its own after these.
void SqlKysely::FormMouseDown()
{
    PopupKomentolista = QStringLiteral("Lue sql-määritys/Tallenna sql-määritys");
    if (!ViimeisinSqlKysely.isEmpty())
        PopupKomentolista += QStringLiteral("/Ohjelman viimeksi käsittelemä SQL-kysely");
    PopupKomentolista += QStringLiteral("/Uusi sql-näkymäruutu");
}

// Builds the right-click list in two steps: the base commands for any control but Sulje, then the
// column commands when the click hits a usable column of either view. The list has to be complete
// before the base form handles the click at the end.
int16_t SqlKysely::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"Sulje")
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    FormMouseDown();
    if (nimi == u"Selausruutu" || nimi == u"vsFlexArray1") {
        const bool listana = nimi == u"vsFlexArray1";
        const QPoint kohta(ui::twipsToPixels(x), ui::twipsToPixels(y));
        // The two views find the column differently: the list needs just the horizontal position,
        // the table the whole point. Both take pixels, hence the conversion from twips.
        const int sarake = listana ? lista()->columnAt(kohta.x()) : taulukko()->sarakeKohdassa(kohta);
        // Kept for the command that runs later, because PopupToimintoSuorita gets the command text
        // but no column.
        ValittuSarake = int16_t(sarake);
        // Column 0 of the list view has no field of the result behind it. Returning here also
        // guarantees that ruudukkoValikko gets a result and a field number that is not negative.
        if (sarake < 0 || (listana && sarake == 0) || !tulos())
            return 0;
        ruudukkoValikko(listana, sarake);
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

// Appends the commands that depend on the clicked column, the view and the number of rows. Expects
// a result to exist and a column that onMouseDown has already accepted.
void SqlKysely::ruudukkoValikko(bool listana, int sarake)
{
    jet::Recordset& rivit = *tulos();
    // The list view's fields start from its column 1: a click on list column 3 means field 2,
    // while table column 3 is field 3. valitunSarakkeenKenttä repeats this rule, so the two must
    // change together.
    const int kenttänro = listana ? sarake - 1 : sarake;
    const QString kenttä = kenttänro < rivit.fieldCount() ? rivit.field(kenttänro).def.name : QString();
    const bool muistio = !kenttä.isEmpty() && rivit.field(kenttänro).def.type == jet::DataType::Memo;
    // Saving, exporting and printing need at least one row; the commands after this block are
    // offered for an empty result too.
    if (SqlRivimäärä(rivit) > 0) {
        PopupKomentolista += QStringLiteral("/Tallenna arvot sarakkeesta '") + kenttä + QLatin1Char('\'');
        if (!listana)
            PopupKomentolista += QStringLiteral("/Tallenna csv-muodossa");
        if (muistio)
            PopupKomentolista += QStringLiteral("/Näytä memo-kentän arvo");
        PopupKomentolista += QStringLiteral("/Siirrä tiedot Exceliin/Siirrä tiedot Wordiin/Graafinen tulostus")
                             + QStringLiteral("/Muu tulostus (rtf-teksti)");
        if (listana)
            PopupKomentolista += QStringLiteral("/Tallenna HTML-muodossa");
        PopupKomentolista += QLatin1Char('/') + SqlEurotäyttöKomento;
    }
    // Offered in the table view alone, because SyötäArvoSarakkeeseen uses ValittuSarake directly
    // as the field number, without the list view's shift by one.
    if (!listana && !kenttä.isEmpty())
        PopupKomentolista += QStringLiteral("/Syötä arvo sarakkeen '") + kenttä + QStringLiteral("' tietueisiin");
    // The label names the state the command switches to, not the present one: while EiMuotoiluja
    // is 0 the formats are in use and the menu offers to drop them.
    PopupKomentolista += EiMuotoiluja == 0 ? QStringLiteral("/Ei muotoiluja") : QStringLiteral("/Sarakemuotoilut käytössä");
}

// Turns the remembered column into a field name at the time the command runs. Gives an empty name
// when there is no result or the number falls outside its fields, such as list column 0, which
// becomes -1; callers treat empty as nothing to do.
QString SqlKysely::valitunSarakkeenKenttä() const
{
    jet::Recordset* rivit = tulos();
    const int kenttänro = listanäkymä() ? ValittuSarake - 1 : ValittuSarake;
    if (!rivit || kenttänro < 0 || kenttänro >= rivit->fieldCount())
        return QString();
    return rivit->field(kenttänro).def.name;
}

void SqlKysely::SqlMääritysLue()
{
    const QString nimi = FileValitse ? FileValitse(QStringLiteral("*.SQL"), QStringLiteral("Sql-määrityksen luku"),
                                                   SqlTiedostonNimi, QString())
                                     : QString();
    // An empty name, which is also the outcome when no FileValitse has been set, clears the
    // caption but leaves the query text and SqlTiedostonNimi as they were.
    if (nimi.isEmpty()) {
        setCaption(QString());
        return;
    }
    SqlTiedostonNimi = nimi;
    setCaption(Otsikko + QStringLiteral(": ") + nimi);
    setKyselyteksti(FileLueMerkkijonoksi(nimi));
    HuomautusNäytä(this, QStringLiteral("Sql-luettu tiedostosta ") + nimi);
    // Only a plain select runs by itself: a file may hold a statement that changes the books.
    if (SqlKyselyAjetaanLuettaessa(kyselyteksti()))
        SuoritaKysely();
}

void SqlKysely::SqlMääritysTallenna()
{
    KysymysTeksti = QStringLiteral("Tiedosto, johon sql-määritys tallennetaan");
    QString alku = SqlTiedostonNimi;
    // The default answer is the part before the first dot, so "Myynti.SQL" is offered as "Myynti".
    // The question forbids dots and the ending is put back after the answer.
    KysymysOletus = alku.section(QLatin1Char('.'), 0, 0);
    KenttäKielletytMerkit = QStringLiteral(".");
    KenttäPituus = 50;
    KysymysruutuNäytä(0);
    // The question's settings are shared variables, so the ban on dots is lifted before any
    // return; otherwise it would still be set for the next question.
    KenttäKielletytMerkit.clear();
    if (KysymysPeruttu != 0)
        return;
    const QString vastaus = KysymysVastaus.trimmed();
    if (vastaus.isEmpty()) {
        VIESTI(QStringLiteral("Tiedoston nimi ei saa olla tyhjä, sql-määritystä ei tallenneta"));
        return;
    }
    SqlTiedostonNimi = vastaus + QStringLiteral(".SQL");
    QString teksti = kyselyteksti();
    // Spaces and line ends after the statement are dropped from the saved text; the query box
    // keeps its own text.
    while (!teksti.isEmpty() && teksti.back().isSpace())
        teksti.chop(1);
    if (FileTalletaMerkkijonoTiedostoon(teksti, SqlTiedostonNimi) != 0) {
        ViestiStop(QStringLiteral("Virheellinen tiedoston nimi, sql-määritystä ei tallennettu"));
        setCaption(Otsikko);
        return;
    }
    HuomautusNäytä(this, QStringLiteral("Sql-määritys tallennettu tiedostoon ") + SqlTiedostonNimi);
    setCaption(Otsikko + QStringLiteral(": ") + SqlTiedostonNimi);
}

// Walks the whole result and gathers the column's values in memory, one per line, then writes them
// in a single save. Empty and repeated values are written as they come, so the file has one line
// per row.
void SqlKysely::arvotTallenna(const QString& kenttä)
{
    jet::Recordset* rivit = tulos();
    if (!rivit || kenttä.isEmpty())
        return;
    const QString tiedosto = arvotiedostonNimi(kenttä);
    if (tiedosto.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Sarakkeen nimestä '") + kenttä
                          + QStringLiteral("' ei saa tiedoston nimeä, arvoja ei tallennettu"));
        return;
    }
    const int nro = rivit->fieldIndex(kenttä);
    OdotusTeksti = QStringLiteral("Tallennetaan ") + kenttä + QStringLiteral(" tiedot tiedostoon '") + tiedosto + u'\'';
    OdotaRuutuNäytä(0);
    const qint64 kaikki = SqlRivimäärä(*rivit);
    QString teksti;
    qint64 määrä = 0;
    // This moves the result's own current record, the same one memoNäytä reads. After the loop it
    // is put on the first row, not back to where it was.
    for (bool on = rivit->moveFirst(); on && rivit->hasCurrentRecord(); on = rivit->moveNext()) {
        teksti += KenttäArvo(*rivit, nro).toString() + RiviVaihto;
        ++määrä;
        // Reading takes the first 90 per cent of the progress: row 50 of 200 shows 22.5. The
        // division is reached only inside the loop, so an empty result does not divide by zero.
        OdotaRuutuNäytä(double(määrä) * 90 / double(kaikki));
    }
    rivit->moveFirst();
    OdotaRuutuNäytä(95);
    // The saving adds the closing line end.
    const bool tallennettu = FileTalletaMerkkijonoTiedostoon(teksti, tiedosto) == 0;
    // Comes before the check of the outcome, so the progress is ended after a failed save as well.
    OdotaRuutuNäytä(-1);
    if (!tallennettu)
        return;
    HuomautusNäytä(this, QStringLiteral("Tallennettu %1 kpl ").arg(määrä) + kenttä + QStringLiteral(" tietoa tiedostoon '")
                             + tiedosto + QLatin1Char('\''));
}

void SqlKysely::memoNäytä()
{
    const QString kenttä = valitunSarakkeenKenttä();
    jet::Recordset* rivit = tulos();
    // The order of the tests matters: a missing result gives an empty field name, so the pointer
    // is not used when it is null.
    if (kenttä.isEmpty() || !rivit->hasCurrentRecord())
        return;
    QString parametrit;
    QString arvo = QStringLiteral("Näkymä");
    // The calls build up one parameter text, each adding its setting to parametrit; arvo is a
    // named variable because it is reused for the next value.
    ParametriKäsittele(QStringLiteral("Apukomento"), QStringLiteral("Toiminto"), arvo, parametrit, QStringLiteral("{Aseta}"));
    arvo = QStringLiteral("Ok");
    ParametriKäsittele(QStringLiteral("Apukomento"), QStringLiteral("Nimitys"), arvo, parametrit, QStringLiteral("{Aseta}"));
    arvo = QStringLiteral("-1");
    ParametriKäsittele(QStringLiteral("Teksti"), QStringLiteral("EiRtfMuodossa"), arvo, parametrit, QStringLiteral("{Aseta}"));
    QString teksti = KenttäArvo(*rivit, rivit->fieldIndex(kenttä)).toString();
    ui::forms().instance<RtfEdit>().FormAloitus(parametrit, teksti);
}

// Runs the command whose text is in PopupKomento. The texts must match the labels built in
// FormMouseDown and ruudukkoValikko letter for letter, apart from the first two, which are
// compared in lower case. An unknown text does nothing but is still cleared.
void SqlKysely::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    const QString pienin = komento.toLower();
    jet::Recordset* rivit = tulos();
    if (pienin == u"lue sql-määritys") {
        SqlMääritysLue();
    } else if (pienin == u"tallenna sql-määritys") {
        SqlMääritysTallenna();
    } else if (komento == u"Uusi sql-näkymäruutu") {
        TeeUusiSqlNäkymäruutu();
    } else if (komento == u"Näytä memo-kentän arvo" && rivit) {
        memoNäytä();
    } else if (komento == u"Siirrä tiedot Exceliin" && rivit) {
        SiirräExceliin(*rivit, QString());
    } else if (komento == u"Siirrä tiedot Wordiin" && rivit) {
        SiirräWordiin(*rivit, QString());
    } else if (komento == u"Muu tulostus (rtf-teksti)" && rivit) {
        RtfKirjeetTulosta(*rivit, QString());
    } else if (komento == u"Tallenna HTML-muodossa") {
        TallennaHtml(sidottuTaulukko(), QString());
    } else if (komento == u"Tallenna csv-muodossa") {
        TallennaCsv(sidottuTaulukko(), QString());
    } else if (komento == u"Ohjelman viimeksi käsittelemä SQL-kysely") {
        setKyselyteksti(ViimeisinSqlKysely);
        HuomautusNäytä(this, QStringLiteral("Ohjelman viimeksi sisäisesti käsittelemä sql-kysely"));
        SuoritaKysely();
    } else if (komento == u"Graafinen tulostus" && rivit) {
        GrafiikkaTulosta(*rivit, QString(), QString(), QString());
    } else if (komento.left(20) == u"Syötä arvo sarakkeen") {
        SyötäArvoSarakkeeseen();
    } else if (komento == SqlEurotäyttöKomento) {
        SqlKyselyPäivitäMkSummatEuroiksi();
    } else if (komento.left(26) == u"Tallenna arvot sarakkeesta") {
        arvotTallenna(valitunSarakkeenKenttä());
    } else if (komento == u"Ei muotoiluja" || komento == u"Sarakemuotoilut käytössä") {
        // The flag is set before the query is run again, and the column formats are set last, on
        // the new result.
        EiMuotoiluja = komento == u"Ei muotoiluja" ? -1 : 0;
        SuoritaKysely();
        AsetaSarakkeidenFormaatti();
    }
    // Cleared after every branch, so a finished command does not remain as the chosen one.
    PopupValittu = 0;
    PopupKomento.clear();
}

void SqlKyselyAsenna()
{
    // The standard window is fetched when the opener is called, not when it is registered. A call
    // without arguments passes an empty parameter text, since value(0) of an empty list is an
    // empty string.
    IkkunanAvaajaRekisteröi(QStringLiteral("SqlKysely.FormAloita"), [](const QStringList& argumentit) {
        SqlKyselyVakioikkuna().FormAloita(argumentit.value(0));
    });
}

}  // namespace zelvo
