/*
 * Works out two analyses of a list's rows and prints the second. ListanAbc keeps a running sum
 * between calls and reads the column's total on the first one, by wrapping the list's own query in
 * a Sum. ListanTilasto builds its classes from the field table's limits, fills them through laske
 * and writes them to the printer in tulosta. Both hold a reference to the run, which must outlive
 * them.
 */
#include "lists/listananalyysit.h"

#include "lists/kentanotsikko.h"
#include "lists/listaajo.h"
#include "lists/listankysely.h"
#include "lists/listavirhe.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustekstit.h"

namespace zelvo {

namespace {

const QString Osuusmuoto = QStringLiteral("###0.0");

// The text is read as exact money first, to keep it out of floating point; what Currency cannot
// parse goes through LukuTyypille, and a number it cannot hold becomes zero.
Currency lukuna(const QVariant& arvo)
{
    const QString teksti = arvo.toString().trimmed();
    if (const std::optional<Currency> tarkka = Currency::fromText(teksti))
        return *tarkka;
    return Currency::fromDouble(LukuTyypille(teksti, 0)).value_or(Currency());
}

QString muotoiltuTaiPerus(Currency luku, const QString& muoto)
{
    QString teksti = LukuPerusmuoto(luku).trimmed();
    if (!muoto.isEmpty())
        ArvoMuotoile(teksti, QVariant::fromValue(luku), muoto);
    return teksti;
}

QString osuus(Currency osa, std::optional<Currency> koko)
{
    // A missing or zero total gives 0 instead of a division by zero; 25 out of 200 gives 12.5.
    const double prosentti = !koko || *koko == Currency() ? 0 : osa.toDouble() / koko->toDouble() * 100;
    QString teksti;
    ArvoMuotoile(teksti, prosentti, Osuusmuoto);
    return teksti;
}

QString ilmanHakasulkuja(QString nimi) { return nimi.remove(u'[').remove(u']'); }

}  // namespace

ListanAbc::ListanAbc(const ListaAjo& ajo, const QString& kentännimi) : ajo_(ajo), kentännimi_(kentännimi) {}

QStringList ListanAbc::solut(Currency luku, const QString& muoto)
{
    // The row is added before the shares are worked out, so the cumulative share includes it. A
    // second call for the same row would count it twice.
    kertymä_ += luku;
    if (!kokonaissumma_) {
        // The column's name is the list's own (a heading, an expression, an aggregate), which the
        // table need not have: the total is summed over the list's own rows.
        const QString sql = QStringLiteral("Select Sum([") + kentännimi_ + QStringLiteral("]) From (") +
                            ListanKyselyteksti(ajo_) + u')';
        const std::unique_ptr<jet::Recordset> summa = ListanKyselyAvaa(sql, false);
        kokonaissumma_ = summa->hasCurrentRecord() ? lukuna(KenttäArvo(*summa, 0)) : Currency();
    }
    return {muotoiltuTaiPerus(kertymä_, muoto), osuus(luku, kokonaissumma_), osuus(kertymä_, kokonaissumma_)};
}

ListanTilasto::ListanTilasto(const ListaAjo& ajo) : ajo_(ajo), summakenttä_(ilmanHakasulkuja(ajo.kentät.tilastokentänNimi))
{
    for (const Tilastoluokka& raja : ajo.kentät.tilastoluokat)
        luokat_.append(Luokka{raja.raja, 0, Currency()});
    // The closing class keeps limit 0, which laske does not compare; it takes the values that no
    // limit exceeds.
    luokat_.append(Luokka{});
}

void ListanTilasto::laske(double luku, jet::Recordset& tietueet)
{
    qsizetype j = 0;
    // The first limit above the value wins, so the limits must ascend: with 10 and 20, the value
    // 9.5 goes to class 0, 10 to class 1 and 25 to the last.
    while (j < luokat_.size() - 1 && !(luokat_[j].raja > luku))
        ++j;
    const int sarake = tietueet.fieldIndex(summakenttä_);
    if (sarake < 0)
        ListaVirheNosta(IndeksiVirhe);
    Luokka& luokka = luokat_[j];
    ++luokka.lukumäärä;
    luokka.summa += lukuna(KenttäArvo(tietueet, sarake));
}

void ListanTilasto::tulosta(jet::Recordset& tietueet) const
{
    const int sarake = tietueet.fieldIndex(summakenttä_);
    if (sarake < 0)
        ListaVirheNosta(IndeksiVirhe);
    Taulukkolaji = 6;
    VsPrinterTable(QStringLiteral(">1000;;;;"));
    // Field numbers start at 1 and 0 means none, so a statistics field must exist before this is
    // called.
    const int n = ajo_.kentät.tilastokenttä;
    const ListanKenttä& kenttä = ajo_.kentät.kentät[n - 1];
    VsPrinterTeksti(-1, -1, 0, 0, KentänOtsikkoteksti(kenttä.lauseke, kenttä.optiot), QStringLiteral("Leveä"));

    // The sum field's format: the Muoto of the field at the sum column's position.
    const qsizetype p = sarake;
    const QString muoto = p < ajo_.kentät.kentät.size() ? OptioArvo(QStringLiteral("Muoto"), ajo_.kentät.kentät[p].optiot)
                                                        : QString();
    QString taulukko = QStringLiteral(">800|600|<800|>3000|>3000;|||Lkm|Summa;");
    double alaraja = 0;
    for (qsizetype j = 0; j < luokat_.size(); ++j) {
        const Luokka& luokka = luokat_[j];
        const bool viimeinen = j == luokat_.size() - 1;
        taulukko += LukuPerusmuoto(alaraja + 1).trimmed() + QStringLiteral("|..|") +
                    (viimeinen ? QStringLiteral("n") : LukuPerusmuoto(luokka.raja)) + u'|' +
                    QString::number(luokka.lukumäärä) + u'|' + muotoiltuTaiPerus(luokka.summa, muoto) + u';';
        alaraja = luokka.raja;
    }
    Taulukkolaji = 6;
    VsPrinterTable(taulukko);
}

}  // namespace zelvo
