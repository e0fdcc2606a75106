/*
 * Prints one letter per query record by filling formulas into the lines of a form. For each record
 * the related tables are positioned first, because the formulas read their fields from the table
 * slots and not from the query. Then the lines are filled and printed in order, and a page break
 * ends the letter. A failed seek leaves as an exception and ends the printing there.
 */
#include "lists/listakirjeet.h"

#include "lists/listaajo.h"
#include "lists/listansarakkeet.h"
#include "lists/listavirhe.h"

#include "core/odotusruutu.h"
#include "database/kaava.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

void tauluAsemoi(const QString& taulu, const QString& kenttä, jet::Recordset& tietue)
{
    const int paikka = TaulunTieto(0, QStringLiteral("TAULUNRO:") + taulu).toInt();
    jet::clearError();
    if (paikka < 0 || paikka >= TaulupaikkojenLkm)
        return;
    jet::Recordset* taulunTietue = Taulupaikat[size_t(paikka)].tietue();
    if (!taulunTietue)
        return;
    for (int i = 0; i < tietue.fieldCount(); ++i) {
        // The wanted name arrives in upper case from the caller. An item without a field part
        // passes an empty name, which finds no column, so the table stays where it was.
        if (tietue.field(i).def.name.toUpper() != kenttä)
            continue;
        // The key goes to the seek as a value, never as text of a command.
        const QVariant avain = tietue.value(i).value_or(QVariant());
        if (!taulunTietue->seek(QStringLiteral("="), {avain})) {
            const jet::ErrorRecord virhe = jet::lastError();
            throw ListaAjonVirhe{virhe.number, virhe.description, QString()};
        }
        return;
    }
}

}  // namespace

void KirjeenTaulutAsemoi(const QString& luetaulut, jet::Recordset& tietue)
{
    if (luetaulut.isEmpty())
        return;
    for (const QString& kohta : luetaulut.split(QLatin1Char('/'))) {
        const qsizetype piste = kohta.indexOf(QLatin1Char('.'));
        const QString taulu = piste < 0 ? kohta : kohta.left(piste);
        const QString kenttä = piste < 0 ? QString() : kohta.mid(piste + 1).toUpper();
        if (!taulu.isEmpty())
            tauluAsemoi(taulu, kenttä, tietue);
    }
}

QString KirjeenRiviKorvaa(QString rivi, QString& pyyntö)
{
    qsizetype alku = 0;
    for (;;) {
        const qsizetype auki = rivi.indexOf(QLatin1Char('<'), alku);
        if (auki < 0)
            break;
        const qsizetype kiinni = rivi.indexOf(QLatin1Char('>'), auki + 1);
        if (kiinni < 0)
            break;
        const QString kaava = rivi.mid(auki + 1, kiinni - auki - 1);
        pyyntö = kaava;
        const QString arvo = KaavaLaske(kaava, QString());
        rivi.replace(auki, kiinni - auki + 1, arvo);
        // Continues behind the inserted value: in "Hei <A>, <B>" the first formula opens at 4, and
        // the value "Liisa" moves the start to 4 + 5 = 9, the comma.
        alku = auki + arvo.size();
    }
    return rivi;
}

void ListanKirjeetTulosta(ListaAjo& ajo, jet::Recordset& tietueet, qint64 rivejä)
{
    qint64 kirjeitä = 0;
    while (tietueet.hasCurrentRecord()) {
        KirjeenTaulutAsemoi(ajo.määritys.luetaulut, tietueet);
        for (const QString& rivi : std::as_const(ajo.kentät.kirjerivit)) {
            QString optiot;
            VsPrinterTekstirivi(KirjeenRiviKorvaa(rivi, ajo.pyyntö), optiot);
        }
        // The break comes before the move to the next record, so the last letter gets one too.
        VsPrinterSivunsiirto();
        tietueet.moveNext();
        OdotaRuutuNäytä(ListanEdistyminen(++kirjeitä, rivejä, 1));
        if (OdotusKeskeytetty != 0)
            break;
    }
}

}  // namespace zelvo
