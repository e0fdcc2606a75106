/*
 * Moves a company's books from its old chart of accounts to that of a template database, following
 * a list that gives each old account its new one. The old chart is set aside in the table
 * KopioTilit and Tilit is refilled from the template; then each pair carries its balances, entries
 * and comparison sums over, and the template's settings are taken last. The database work runs
 * inside one transaction, and a false from any step ends it unconfirmed. The steps share the open
 * company database and the current records of its tables, so their order matters. A printed list
 * records each transfer as it is made.
 */
#include "accounts/tilikartanmuunnos.h"

#include "accounts/siirtomaaritys.h"
#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QDate>

#include <array>
#include <sqlite3.h>

namespace zelvo {

namespace {

// The balances that follow an account to its target. KohdeAvaa sets them on a new account and
// SaldotLisää adds them to an existing one, so both must go through the same fields.
const std::array<QString, 6> Saldokentät{
    QStringLiteral("Vuosisaldo_mk"),      QStringLiteral("Vuosisaldo_euro"),      QStringLiteral("Alkusaldo_mk"),
    QStringLiteral("Alkusaldo_euro"),     QStringLiteral("Edellinen_vuosi_mk"), QStringLiteral("Edellinen_vuosi_euro")};

// Section and key of each setting inside ParametriMemo that is taken from the template;
// ParametritOta leaves the rest of the company's memo text as it was.
const std::array<std::pair<QString, QString>, 6> MuistionAvaimet{{
    {QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit")},
    {QStringLiteral("Parametrit"), QStringLiteral("VoitonPaikkaTaseessa")},
    {QStringLiteral("Parametrit"), QStringLiteral("EdVuodenVoittovaratTili")},
    {QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa")},
    {QStringLiteral("Alv"), QStringLiteral("Alv_siirtovelkatili")},
    {QStringLiteral("Alv"), QStringLiteral("Alv_pyöristystili")},
}};

// Every line of the transfer list starts with the same column format.
QString Listarivi(const QString& solut)
{
    return u'|' + QString::number(TulostusVaakasiirto) + QStringLiteral("|5000|>1700|>1700|5000;") + solut;
}

// A value that cannot be read becomes an empty QVariant, which the callers turn into empty text.
QVariant Arvo(jet::Recordset& tietue, const QString& kenttä)
{
    return tietue.value(kenttä).value_or(QVariant());
}

// A field read as a number from its normalised text ("." as the point); Null reads as 0.
double Luku(jet::Recordset& tietue, const QString& kenttä)
{
    return KenttäArvo(tietue, tietue.fieldIndex(kenttä)).toString().trimmed().toDouble();
}

// The template's chart as the company's: every field of the same name, new keys, no change date.
bool MallitilitKopioi(jet::Database& malli)
{
    auto lähde = malli.openRecordset(QStringLiteral("select * from Tilit order by Tilinrolajittelu"),
                                     jet::RecordsetType::Dynaset);
    auto kohde = Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Dynaset);
    if (!lähde || !kohde)
        return false;
    for (; lähde->hasCurrentRecord(); lähde->moveNext()) {
        if (!kohde->addNew())
            return false;
        for (int i = 0; i < lähde->fieldCount(); ++i) {
            const QString kenttä = lähde->field(i).def.name;
            // The row key is left for the company's table to give, and a template field that the
            // company's table does not have is passed over instead of failing the copy.
            if (kenttä.compare(QStringLiteral("Yksilöinti"), Qt::CaseInsensitive) == 0
                || kohde->fieldIndex(kenttä) < 0)
                continue;
            const QVariant arvo = kenttä.compare(QStringLiteral("Muutospvm"), Qt::CaseInsensitive) == 0
                                      ? QVariant()
                                      : lähde->value(i).value_or(QVariant());
            if (!kohde->setValue(kenttä, arvo))
                return false;
        }
        if (!kohde->update())
            return false;
    }
    return true;
}

// Moves the rows of one account that have not moved yet; the numbers are bound.
bool RivitSiirrä(const QString& taulu, const QString& vanha, const QString& kohde)
{
    const QString nimi = jet::quoteName(Tietokanta->storedTableName(taulu));
    jet::SqliteStatement lause;
    // Vanha_tilinro doubles as the mark of a moved row. If 1700 goes to 1800 and 1800 to 1900, a
    // row moved from 1700 now has 1800 as its number but 1700 in the mark, so the second move
    // leaves it alone. Muunna has to empty the marks first, since a Null or an old value would not
    // match ''.
    if (lause.prepare(Tietokanta->handle(), QStringLiteral("UPDATE ") + nimi
                                                 + QStringLiteral(" SET \"Vanha_tilinro\" = \"Tilinro\", \"Tilinro\" = ?"
                                                                  " WHERE \"Tilinro\" = ? AND \"Vanha_tilinro\" = ''"))
        != SQLITE_OK)
        return jet::failFromSqlite(Tietokanta->handle(), SQLITE_ERROR);
    // The values follow the order of the question marks: the new number for SET first, then the
    // old one for WHERE.
    lause.bindAll({kohde, vanha});
    const int tulos = lause.step();
    return tulos == SQLITE_DONE || jet::failFromSqlite(Tietokanta->handle(), tulos);
}

// Accounts merged into one target leave several comparison sums of one period on it: they become
// one row, the first, holding their totals.
bool VertailusummatYhdistä()
{
    const QString nimi = jet::quoteName(Tietokanta->storedTableName(QStringLiteral("Vertailusummat")));
    // The condition ties each inner row m to the outer row v by period and account. A row with
    // Null in either equals no row, not even itself, so neither statement below touches it.
    const QString sama = QStringLiteral(" from ") + nimi
                         + QStringLiteral(" as m where m.\"Vertailukausi\" = v.\"Vertailukausi\" and m.\"Tilinro\" = v.\"Tilinro\"");
    const auto summa = [&](const char* kenttä) {
        return QStringLiteral("\"%1\" = (select sum(m.\"%1\")").arg(QString::fromUtf8(kenttä)) + sama + u')';
    };
    // The totals must be written before the extra rows are deleted, or their sums would be lost.
    // Rows 4 and 9 of one period and account with sums 100 and 50 leave row 4 holding 150; the
    // DELETE then removes row 9, whose key is above the smallest. A row alone in its group is not
    // changed by either.
    const QStringList lauseet{
        QStringLiteral("UPDATE ") + nimi + QStringLiteral(" as v SET ") + summa("Mk_summa") + QStringLiteral(", ")
            + summa("Euro_summa") + QStringLiteral(", ") + summa("Määrä")
            + QStringLiteral(" WHERE (select count(*)") + sama + QStringLiteral(") > 1 and \"Yksilöinti\" = (select min(m.\"Yksilöinti\")")
            + sama + u')',
        QStringLiteral("DELETE FROM ") + nimi + QStringLiteral(" as v WHERE \"Yksilöinti\" > (select min(m.\"Yksilöinti\")") + sama
            + u')'};
    for (const QString& sql : lauseet) {
        jet::SqliteStatement lause;
        if (lause.prepare(Tietokanta->handle(), sql) != SQLITE_OK)
            return jet::failFromSqlite(Tietokanta->handle(), SQLITE_ERROR);
        const int tulos = lause.step();
        if (tulos != SQLITE_DONE)
            return jet::failFromSqlite(Tietokanta->handle(), tulos);
    }
    return true;
}

// Opens an account that the template's chart lacks, with default settings, the name from the
// mapping row and the old account's balances as its first ones. The record is left unsaved:
// TiliSiirrä stores it.
bool KohdeAvaa(const Tilisiirto& siirto, const QString& kohde, jet::Recordset& vanhaTili)
{
    if (!TauluLisää(TilitNro))
        return false;
    const QList<std::pair<QString, QVariant>> kentät{
        {QStringLiteral("Tilinro"), kohde},
        {QStringLiteral("Tilinrolajittelu"), TilinroLajitteluLaske(kohde, QStringLiteral("-1"))},
        {QStringLiteral("Tyyppi"), -1},
        {QStringLiteral("Tilin_nimi"), siirto.nimi},
        {QStringLiteral("Tase_erittely"), 0},
        {QStringLiteral("Saldoreskontratili"), 0},
        {QStringLiteral("Vientiselitys_kysytään"), -1},
        {QStringLiteral("Kustannuspaikka_kysytään"), 0},
        {QStringLiteral("Laskennallinen_tili"), 0},
        {QStringLiteral("Laskentakohde_kysytään"), 0},
        {QStringLiteral("Määrä_kysytään"), 0},
        {QStringLiteral("Apu_hakukoodi"), QString()},
        {QStringLiteral("Alv_prosentit"), QString()},
        {QStringLiteral("Alv_autom_vastatilit"), QString()},
        {QStringLiteral("Alv_koodi"), 0},
    };
    for (const auto& [kenttä, arvo] : kentät) {
        if (!KenttäAseta(TilitNro, kenttä, arvo))
            return false;
    }
    for (const QString& kenttä : Saldokentät) {
        if (!KenttäAseta(TilitNro, kenttä, Luku(vanhaTili, kenttä)))
            return false;
    }
    return true;
}

// Works on the current record of Tilit, so TiliOnko must have found the target just before.
// Balances add up: old accounts with 100 and 50 merged into a target at 0 leave 150. Saving is
// left to TiliSiirrä.
bool SaldotLisää(jet::Recordset& vanhaTili)
{
    if (!TauluEditoi(TilitNro))
        return false;
    for (const QString& kenttä : Saldokentät) {
        if (!KenttäänLisää(TilitNro, kenttä, Luku(vanhaTili, kenttä)))
            return false;
    }
    return true;
}

// One mapping row: the balances onto the target, then the entries and comparison sums.
bool TiliSiirrä(const Tilisiirto& siirto)
{
    const QString vanha = siirto.vanha.trimmed();
    const QString kohde = siirto.kohde.trimmed();
    // The old balances are read from the copy, because Tilit already holds the template's accounts
    // by now.
    auto vanhaTili = Tietokanta->openRecordset(QStringLiteral("select * from KopioTilit where Tilinro = ?"), {vanha});
    if (!vanhaTili)
        return false;
    if (!vanhaTili->hasCurrentRecord()) {
        ViestiHuutomerkki(QStringLiteral("Tiliä ") + vanha + QStringLiteral(" ei löydy vanhasta tilikartasta\?\?\?!!"));
        VsPrinterTable(Listarivi(QStringLiteral("|***VIRHE*** Tiliä ") + vanha
                                 + QStringLiteral(" ei löydy vanhasta tilikartasta\?\?\?!!;")));
        // An old account that is not found is reported and skipped without failing the whole
        // conversion; its entries are not moved.
        return true;
    }
    // The lookup both chooses between adding and opening and sets the record that the next two
    // lines use. A target opened for one row is saved at once, so that a later row with the same
    // target can add to it.
    const bool olemassa = TiliOnko(kohde, 1) == -1;
    const QString kohteenNimi = olemassa ? KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString() : QString();
    if (!(olemassa ? SaldotLisää(*vanhaTili) : KohdeAvaa(siirto, kohde, *vanhaTili)) || !TauluTalleta(TilitNro))
        return false;
    if (!RivitSiirrä(QStringLiteral("Vienti"), vanha, kohde) || !RivitSiirrä(QStringLiteral("Vertailusummat"), vanha, kohde))
        return false;
    const QString alku = u'|' + LukuTekstinä(LukuTekstistä(vanha)) + u' ' + siirto.nimi + u'|'
                         + SummaTekstiksi(Luku(*vanhaTili, QStringLiteral("Vuosisaldo_mk")))
                         + u'|'
                         + SummaTekstiksi(Luku(*vanhaTili, QStringLiteral("Edellinen_vuosi_mk")))
                         + u'|';
    Taulukkolaji = 1;
    VsPrinterTable(Listarivi(alku + (olemassa ? kohde + u' ' + kohteenNimi + u';'
                                              : QStringLiteral("==> avattu tili numerolle ") + kohde)));
    return true;
}

// Fails when the template has no Parametrit row. Most of the company's own parameters stay; only
// the fields named here and the listed memo keys are replaced.
bool ParametritOta(jet::Database& malli)
{
    auto mallin = malli.openRecordset(QStringLiteral("select * from Parametrit"), jet::RecordsetType::Dynaset);
    if (!mallin || !mallin->hasCurrentRecord() || !TauluEnsimmäinen(ParametritNro) || !TauluEditoi(ParametritNro))
        return false;
    if (!KenttäAseta(ParametritNro, QStringLiteral("Alv_määritykset"), Arvo(*mallin, QStringLiteral("Alv_määritykset")).toString()))
        return false;
    for (const QString& kenttä : {QStringLiteral("Tilille_useita_alv_prosentteja"), QStringLiteral("Tilinron_pituus"),
                                 QStringLiteral("Tilikartan_tyyppi"), QStringLiteral("Perustilikartta")}) {
        if (!KenttäAseta(ParametritNro, kenttä, Luku(*mallin, kenttä)))
            return false;
    }
    QString mallinMuistio = Arvo(*mallin, QStringLiteral("ParametriMemo")).toString();
    QString muistio = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();
    // Each setting passes through `arvo`: the first call fetches it from the template's memo and
    // the second puts it into the company's text, which is stored only after the loop.
    for (const auto& [osio, avain] : MuistionAvaimet) {
        QString arvo;
        ParametriKäsittele(osio, avain, arvo, mallinMuistio, QStringLiteral("{Arvo}"));
        ParametriKäsittele(osio, avain, arvo, muistio, QStringLiteral("{Aseta}"));
    }
    return KenttäAseta(ParametritNro, QStringLiteral("ParametriMemo"), muistio) && TauluTalleta(ParametritNro);
}

// Does the database work of the conversion and must run inside the caller's transaction, since it
// returns at the first failure with the earlier changes still in place.
bool Muunna(const QList<Tilisiirto>& siirrot, jet::Database& malli)
{
    // The copy has to succeed before Tilit is emptied, as it is the only source of the old
    // balances and names from here on.
    if (!Tietokanta->execute(QStringLiteral("select * into KopioTilit from Tilit"))
        || !Tietokanta->execute(QStringLiteral("delete from Tilit")))
        return false;
    OdotaRuutuNäytä(10);
    // Marks left by an earlier conversion are cleared here, or RivitSiirrä would take those rows
    // as moved already. The index serves the search of KopioTilit made for each mapping row.
    if (!MallitilitKopioi(malli) || !Tietokanta->execute(QStringLiteral("update Vienti set Vanha_tilinro=''"))
        || !Tietokanta->execute(QStringLiteral("update Vertailusummat set Vanha_tilinro=''"))
        || !Tietokanta->execute(QStringLiteral("create index Tilinro on KopioTilit (Tilinro)")))
        return false;
    for (int i = 0; i < siirrot.size(); ++i) {
        // The rows take the progress from 20 to 90: with 7 rows the first shows 20 + 70 / 7 = 30
        // and the last 90.
        OdotaRuutuNäytä(20 + (70 * (i + 1)) / siirrot.size());
        if (siirrot[i].vanha.trimmed().isEmpty() || siirrot[i].kohde.trimmed().isEmpty())
            continue;
        if (!TiliSiirrä(siirrot[i]))
            return false;
    }
    // The sums are merged only after the last row has moved, because any later move could bring
    // another row to the same period and account.
    return VertailusummatYhdistä() && ParametritOta(malli);
}

}  // namespace

// The checks and the backup come before the first change to the books, so a return before the
// transaction leaves them as they were. `malli` must be open for the whole call.
bool TilikarttaMuunna(const QList<Tilisiirto>& siirrot, jet::Database& malli, const QString& määritystiedosto)
{
    for (const Tilisiirto& siirto : siirrot) {
        if (LukuTekstistä(siirto.kohde) < 1) {
            ViestiHuutomerkki(QStringLiteral("Kaikille tileille ei ole määritelty siirtotiliä"));
            return false;
        }
    }
    // KopioTilit stays in the database after a successful conversion, so this check also stops a
    // second one while the table is there.
    if (Tietokanta->tableNames().contains(QStringLiteral("KopioTilit"), Qt::CaseInsensitive)) {
        ViestiStop(QStringLiteral("Tietokannassa on jo aikaisemman tilikartan vaihdon taulu KopioTilit, "
                                  "tilikarttaa ei vaihdettu. Tiedot ovat ennallaan."));
        return false;
    }
    QList<Siirtopari> parit;
    for (const Tilisiirto& siirto : siirrot)
        parit << Siirtopari{siirto.vanha, siirto.kohde};
    // The mapping is stored ahead of the backup and the transaction, so it remains for another try
    // even if the conversion fails.
    SiirtomääritysTallenna(määritystiedosto, parit);
    const QString varmistus = u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_tilikartan_vaihtoa_Zelvo.Zip");
    if (KopioiAutoVarmistukseen(Tietokantatiedosto, varmistus, 0) == 2) {
        ViestiStop(QStringLiteral("Varmuuskopiota ei voitu tehdä, joten tilikarttaa ei vaihdettu. Tiedot ovat ennallaan."));
        return false;
    }
    OdotusTeksti = QStringLiteral("Siirretään summat");
    OdotaRuutuNäytä(0);
    QString otsikko = QStringLiteral("Siirretään tiedot uuteen tilikarttaan ") + PvmNäytölle(QDate::currentDate());
    QString alatunniste;
    VsPrinterAloita(otsikko, alatunniste, -1, 0, 0);
    VsPrinterTable(Listarivi(QStringLiteral("|Mikä tili|Vuosisaldo mk|Ed. vuosi mk|==>Mille tilille;")));
    bool muunnettu = false;
    {
        // The block ends the transaction object's life before the outcome is printed. The && chain
        // keeps the order: Muunna runs only if the transaction is in order, and `vahvista` is
        // called only if `tarkista` accepts the result.
        Kirjaustapahtuma tapahtuma;
        muunnettu = tapahtuma.tarkista(tapahtuma.kunnossa() && Muunna(siirrot, malli)) && tapahtuma.vahvista();
    }
    if (!muunnettu)
        VsPrinterTable(Listarivi(QStringLiteral("|***VIRHE*** Siirto peruttiin, kirjanpidon tiedot ovat ennallaan;")));
    VsPrinterLoppu();
    OdotaRuutuNäytä(-1);
    if (!muunnettu) {
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Tilikartan vaihto ei onnistunut, tiedot ovat ennallaan. Varmuuskopio ennen vaihtoa: ")
                  + varmistus);
        return false;
    }
    // Run only after a confirmed conversion, because ParametritOta has by then changed the stored
    // parameters.
    ParametritMuistiin();
    return true;
}

}  // namespace zelvo
