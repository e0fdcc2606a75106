/*
 * Turns a definition's comma-separated field list into the field table that the query and print
 * stages use. KenttätaulukkoRakenna cuts off one entry at a time, expands its special forms,
 * merges its options and then passes it to helpers that extend the select lists and record sums,
 * chart groups and statistics limits. Expressions and options are also copied to the process-wide
 * arrays, so building a table replaces the current list's entries there.
 */
#include "lists/listankentat.h"

#include "lists/listamaaritys.h"
#include "lists/listavirhe.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/pvmkentat.h"
#include "core/tekstit_jako.h"
#include "core/tiedostot.h"
#include "database/kenttamaaritykset.h"
#include "database/taulut_haku.h"
#include "printing/taulukkotulostus.h"

namespace zelvo {

namespace {

// The special forms of an expression: the sales price with VAT, and one key of a parameter-text
// field. Changes the expression and the own options and gives the generated options.
QString erikoismuodot(QString& lauseke, QString& omat)
{
    const QString iso = lauseke.toUpper();
    if (iso == QStringLiteral("&MYYNTIHINTA") || iso == QStringLiteral("&MYYNTIHINTA_EURO")) {
        const bool euro = iso.endsWith(QStringLiteral("_EURO"));
        const QString hinta = euro ? QStringLiteral("Myyntihinta_euro") : QStringLiteral("Myyntihinta");
        // The price plus its VAT share: a price of 100 at 24 percent gives 100+100*24/100 = 124.
        lauseke = hinta + QLatin1Char('+') + hinta + QStringLiteral("*[Alv_prosentti]/100");
        // The format is looked up by the plain price name here, because the caller's later lookup
        // of defaults sees the expanded expression instead.
        QString muoto = KentänOletusmääritys(QStringLiteral("MYYNTIHINTA"));
        if (muoto.isEmpty())
            muoto = QStringLiteral("MUOTO=\"########0.00\"");
        omat += QLatin1Char(';') + muoto + QStringLiteral(";Laskettava=tosi;Otsikko=\"") +
                (euro ? QStringLiteral("[Hinta euro sis alv]") : QStringLiteral("[Hinta mk sis alv]")) +
                QLatin1Char('"');
        // The options are already in the own options, so nothing is generated. Returning here also
        // keeps the [Alv_prosentti] just added from being taken for a key below.
        return QString();
    }
    if (lauseke.startsWith(QLatin1Char('&')))
        return QString();
    const qsizetype hakasulku = lauseke.indexOf(QLatin1Char('['));
    if (hakasulku < 0)
        return QString();
    const qsizetype loppu = lauseke.indexOf(QLatin1Char(']'), hakasulku);
    // Without a closing bracket the key runs to the end. "Teksti[A1:Nimi]" becomes the expression
    // "Teksti" with ValitaanOsa=A1:Nimi and the heading Nimi; a key without a colon is its own
    // heading.
    const QString osa = lauseke.mid(hakasulku + 1, loppu < 0 ? -1 : loppu - hakasulku - 1);
    lauseke = lauseke.left(hakasulku);
    omat += QStringLiteral(";EiRajausKysymystä=-1;ValitaanOsa=") + osa;
    const qsizetype kaksoispiste = osa.indexOf(QLatin1Char(':'));
    return QStringLiteral(";Otsikko=") + (kaksoispiste < 0 ? osa : osa.mid(kaksoispiste + 1)) +
           QStringLiteral(";Pituus=25");
}

void kyselyynLisää(ListanKenttä& kenttä, Kenttätaulukko& taulukko)
{
    const QString otsikko = OptioArvo(QStringLiteral("Otsikko"), kenttä.optiot);
    QString kohta = kenttä.lauseke;
    // A name containing "%" is put in brackets for the query, unless the expression already has
    // brackets of its own.
    if (kohta.contains(QLatin1Char('%')) && !kohta.contains(QLatin1Char('[')))
        kohta = NimiHakasulkuihin(kohta);
    // A heading that starts with "[" adds no alias here.
    if (!otsikko.isEmpty() && !otsikko.startsWith(QLatin1Char('[')))
        kohta += QStringLiteral(" as [") + otsikko + QLatin1Char(']');
    taulukko.aliaksellinen += QLatin1Char(',') + kohta;
    const QString rajauskenttä = OptioArvo(QStringLiteral("Rajauskenttä"), kenttä.optiot);
    // A field with a nonzero Rajauskenttä stays out of the select list and is counted instead;
    // lippujenMukaan subtracts that count to find printed columns.
    if (rajauskenttä.isEmpty() || LukuAlusta(rajauskenttä) == 0)
        taulukko.valintalista += QLatin1Char(',') + kohta.section(QLatin1Char('{'), 0, 0);
    else
        ++taulukko.rajauskenttiä;
}

void tilastokenttäAseta(int16_t numero, const QString& optiot, Kenttätaulukko& taulukko)
{
    const QString rajat = OptioArvo(QStringLiteral("Tilasto"), optiot);
    if (rajat.isEmpty())
        return;
    const QStringList osat = rajat.split(QLatin1Char('/'));
    if (osat.size() > TilastorajojaEnintään)
        ListaVirheNosta(IndeksiVirhe);
    // A later field with limits replaces an earlier one, so a list has one statistics field at
    // most. "10/20" gives the limits 10 and 20, in the order written.
    taulukko.tilastokenttä = numero;
    taulukko.tilastokentänNimi = OptioArvo(QStringLiteral("Tilastokenttä"), optiot);
    taulukko.tilastoluokat.clear();
    for (const QString& raja : osat)
        taulukko.tilastoluokat.append(Tilastoluokka{LukuAlusta(raja), 0, 0});
}

void lippujenMukaan(ListanKenttä& kenttä, int16_t numero, Kenttätaulukko& taulukko)
{
    const QString& optiot = kenttä.optiot;
    // The printed column is the field number less one and less the selection-only fields so far:
    // field 4 after one such field is column 2. Chart groups beyond the maximum are left out
    // without an error.
    if (OptioPäällä(QStringLiteral("GrafRyhmä"), optiot) && taulukko.kaavioryhmät.size() < KaavioryhmiäEnintään) {
        taulukko.kaavioryhmät.append(Kaavioryhmä{static_cast<int16_t>(numero - 1 - taulukko.rajauskenttiä),
                                                 taulukko.rajauskenttiä});
    }
    // The two sums are independent flags, so a field with both adds two to the count of sum
    // fields.
    if (OptioPäällä(QStringLiteral("YhtSumma"), optiot)) {
        kenttä.summaliput |= YhteissummaLippu;
        ++taulukko.summakenttiä;
    }
    if (OptioPäällä(QStringLiteral("Välisumma"), optiot)) {
        kenttä.summaliput |= VälisummaLippu;
        ++taulukko.summakenttiä;
    }
    kenttä.raporttirivi = !OptioArvo(QStringLiteral("RaporttiRivi"), optiot).isEmpty();
    kenttä.eiSama = OptioPäällä(QStringLiteral("EiSama"), optiot);
    tilastokenttäAseta(numero, optiot, taulukko);
    VsPrinterTableAtribuutit(static_cast<int16_t>(numero - 1 - taulukko.rajauskenttiä), optiot);
}

bool kirjelomakeLue(const QString& tiedosto, QStringList& rivit)
{
    if (!OnkoFile(tiedosto, 1)) {
        MääritystiedostoPuuttuu(QStringLiteral("Zelvo kirjetulostus"), tiedosto);
        return false;
    }
    constexpr int kirjerivejäEnintään = 99;
    rivit = FileLueMerkkijonoksi(tiedosto).split(QStringLiteral("\r\n"));
    // Lines past the 99th are dropped.
    if (rivit.size() > kirjerivejäEnintään)
        rivit = rivit.mid(0, kirjerivejäEnintään);
    return true;
}

}  // namespace

// Both 1 and -1 switch an option on, since the test is for a number other than zero.
bool OptioPäällä(const QString& avain, const QString& optiot) { return LukuAlusta(OptioArvo(avain, optiot)) != 0; }

// Joining option groups that may be empty leaves separators at the ends: no own options and the
// default "Pituus=8" make ";Pituus=8", which becomes "Pituus=8". Separators in the middle stay.
QString KenttäoptiotReunoitta(QString optiot)
{
    while (optiot.startsWith(QLatin1Char(';')))
        optiot.remove(0, 1);
    while (optiot.endsWith(QLatin1Char(';')))
        optiot.chop(1);
    return optiot;
}

QString KentänOletusoptiot(const QString& lauseke)
{
    // "Tuote.Nimi" is looked up as "Nimi".
    const qsizetype piste = lauseke.indexOf(QLatin1Char('.'));
    return KentänOletusmääritys(piste < 0 ? lauseke : lauseke.mid(piste + 1));
}

QString KenttäluettelonSeuraavaKohta(QString& luettelo, bool sulutHuomioidaan)
{
    if (sulutHuomioidaan)
        return PalautaAlkuosaSulkeidenUlkopuolelta(luettelo, QStringLiteral(","), QString());
    const qsizetype pilkku = luettelo.indexOf(QLatin1Char(','));
    const QString kohta = pilkku < 0 ? luettelo : luettelo.left(pilkku);
    // What remains after the comma goes back into the caller's list, and an empty remainder ends
    // the builder's loop: "a,b" returns "a" and leaves "b".
    luettelo = pilkku < 0 ? QString() : luettelo.mid(pilkku + 1);
    return kohta;
}

QString KenttäluetteloIlmanAlkupilkkuja(const QString& kentät)
{
    QString luettelo = kentät;
    while (luettelo.startsWith(QLatin1Char(',')))
        luettelo.remove(0, 1);
    return luettelo.trimmed();
}

bool KenttätaulukkoRakenna(const Listamääritys& määritys, Kenttätaulukko& taulukko)
{
    // The table is emptied before the form file is read, so after a false return it holds no
    // fields, while the process-wide arrays are still untouched.
    taulukko = Kenttätaulukko();
    if (!määritys.lomaketiedosto.isEmpty() && !kirjelomakeLue(määritys.lomaketiedosto, taulukko.kirjerivit))
        return false;

    QString luettelo = KenttäluetteloIlmanAlkupilkkuja(määritys.tulostuskentät);
    while (!luettelo.isEmpty()) {
        if (taulukko.kentät.size() >= ListanKenttiäEnintään)
            ListaVirheNosta(IndeksiVirhe);
        const QString kohta = KenttäluettelonSeuraavaKohta(luettelo, määritys.sulutHuomioidaan);
        const qsizetype puolipiste = kohta.indexOf(QLatin1Char(';'));
        ListanKenttä kenttä;
        kenttä.lauseke = puolipiste < 0 ? kohta : kohta.left(puolipiste);
        QString omat = puolipiste < 0 ? QString() : kohta.mid(puolipiste + 1);
        PvmMuuttujatKorvaa(kenttä.lauseke);
        // Must run before the defaults are looked up, as it may shorten the expression to the bare
        // name that they are stored under.
        const QString tehdyt = erikoismuodot(kenttä.lauseke, omat);
        kenttä.optiot = KenttäoptiotReunoitta(omat + QLatin1Char(';') + KentänOletusoptiot(kenttä.lauseke) + tehdyt);

        const auto numero = static_cast<int16_t>(taulukko.kentät.size() + 1);
        // A KYSYMYS field only asks the user something: it gets a number and a place in the table
        // but no column in the query.
        if (kenttä.lauseke.toUpper() != QStringLiteral("KYSYMYS"))
            kyselyynLisää(kenttä, taulukko);
        // Runs after kyselyynLisää, whose count of selection-only fields it needs for the column
        // numbers.
        lippujenMukaan(kenttä, numero, taulukko);
        // Only entries 1 to the field count are written, so readers must take the count from the
        // table.
        ListanKentät[numero] = kenttä.lauseke;
        ListanKenttäOptiot[numero] = kenttä.optiot;
        taulukko.kentät.append(kenttä);
    }
    taulukko.aliaksellinen = KenttäluetteloIlmanAlkupilkkuja(taulukko.aliaksellinen);
    taulukko.valintalista = KenttäluetteloIlmanAlkupilkkuja(taulukko.valintalista);
    taulukko.eiKaavioryhmiä = taulukko.kaavioryhmät.isEmpty();
    return true;
}

}  // namespace zelvo
