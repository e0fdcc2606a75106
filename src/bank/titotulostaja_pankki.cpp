// The statement print in the bank's layout: a header per statement repeated at the top of its
// pages, then the transactions with their information lines, balances and sums.

#include "bank/titokentat.h"
#include "bank/titolisatieto.h"
#include "bank/titotulostaja.h"
#include "core/paivamaarat.h"
#include "database/avaus_palvelut.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"

#include <QDate>

namespace zelvo {

namespace {

const QString Viiva = QStringLiteral("<SivunLevyinenViiva>");
// Printed in the posting column of a transaction without an account.
const QString Tiliöimätön = QString(8, u'_');

}  // namespace

// Prints the header as a series of tables through otsakeTaulu(), which also stores them for the
// tops of the statement's later pages. Their order here is therefore the order on each of those
// pages.
void TitoTulostaja::pankinOtsake()
{
    // Emptied before the page break, so that the new page does not open with the previous
    // statement's header.
    SivunAlkurivit.clear();
    // The first statement needs no page break. For later ones TulostusKorostusLkm, which
    // otsakeTaulu() prints as the page number, goes back to zero first, so that numbering starts
    // over with each statement.
    if (tiliotettaTulostettu_) {
        TulostusKorostusLkm = 0;
        VsPrinterSivunsiirto();
    }
    tiliotettaTulostettu_ = true;
    // Each statement starts pages of its own: its first transaction shows its booking date even
    // when the statement before ended on the same day.
    viimeinenKirjauspvm_.clear();
    const TitoTiliote& t = tiliote_;
    const QString tulostettu = QStringLiteral("Zelvo-kirjanpito ") + Ohjelmaversio + QStringLiteral(" tulostanut ")
                               + PvmNäytölle(QDate::currentDate());
    otsakeTaulu(taulukko(QStringLiteral("|5000|3000|>2000;"),
                         {{t.yhteystieto1, QStringLiteral("TILIOTE") + TitoLukuVälilyönnillä(t.numero),
                           QStringLiteral("Sivu #TulostuksenSivunro#")},
                          {t.yhteystieto2},
                          {QString(), QStringLiteral("Kausi"), QStringLiteral("Päivämäärä")},
                          {tulostettu, TitoKausi(t), TitoPvmTekstiksi(t.luontipvm)}}));
    otsakeTaulu(taulukko(QStringLiteral("|10000;"), {{Viiva}}));
    // Without a limit the cell is empty, but the row with the account number is still printed.
    const QString limiitti = t.tililimiitti == Currency()
                                 ? QString()
                                 : QStringLiteral("Tilin limiitti: ") + TitoSummaTulosteeseen(t.tililimiitti);
    otsakeTaulu(taulukko(QStringLiteral("|4000|3000|3000;"),
                         {{t.omistaja, t.tilinNimi}, {QString(), t.tilinumero, limiitti}}));
    otsakeTaulu(taulukko(QStringLiteral("|4000|1500|4000;"),
                         {{QString(), QStringLiteral("IBAN"), t.iban}, {QString(), QStringLiteral("SWIFT"), t.bic}}));
    otsakeTaulu(taulukko(QStringLiteral("|7000|>2000;"), {{QString(), QStringLiteral("Valuutta")}, {QString(), t.valuutta}}));
    otsakeTaulu(taulukko(QStringLiteral("|10000;"), {{Viiva}}));
    otsakeTaulu(taulukko(QStringLiteral("|4100|1300|1000|1500|1200;"),
                         {{QStringLiteral("Arkistointitunnus"), QStringLiteral("Maksup"), QStringLiteral("Tap.no"),
                           QStringLiteral("Tiliöinti"), QString()},
                          {QStringLiteral("Saajan tilinumero"), QStringLiteral("Arvopäivä")},
                          {QStringLiteral("Saaja/Maksaja")},
                          {QStringLiteral("Viesti")}}));
    otsakeTaulu(taulukko(QStringLiteral("|10000;"), {{Viiva}}));
    // Printed with tulosta() and not otsakeTaulu(), so the opening balance stands on the
    // statement's first page and is not repeated on later ones.
    tulosta(taulukko(QStringLiteral("|4100|2500|1500|>2500;"),
                     {{QString(), TitoPvmTekstiksi(t.alkusaldonPvm), QStringLiteral("Alkusaldo:"),
                       TitoSummaTulosteeseen(t.alkusaldo)}}),
            true);
}

// Prints the transaction at once as up to four tables: the booking date when it changes, the main
// rows, the name, and the remaining details. Unlike the own layout nothing waits for the message,
// which comes through pankinLisätieto().
void TitoTulostaja::pankinTapahtuma(const TitoTapahtuma& tapahtuma, const TitoTiliöintirivi& rivi)
{
    if (tapahtuma.kirjauspvm != viimeinenKirjauspvm_) {
        tulosta(taulukko(QStringLiteral("|4300;"),
                         {{QStringLiteral("Kirjauspäivä ") + TitoPvmTekstiksi(tapahtuma.kirjauspvm)}}),
                true);
        viimeinenKirjauspvm_ = tapahtuma.kirjauspvm;
    }
    VsPrinterTilaaSivulla(7);
    // The blank row separates the transaction from the one before it.
    QList<QStringList> rivit{{QStringLiteral(" ")}};
    if (tapahtuma.tapahtumalaji == u"3")
        rivit << QStringList{QStringLiteral("Panon korjaus:")};
    else if (tapahtuma.tapahtumalaji == u"4")
        rivit << QStringList{QStringLiteral("Oton korjaus:")};
    // Debit is tried before credit, and underscores take the place of a missing account.
    const QString tili = TitoYliNollan(rivi.debetTili)    ? rivi.debetTili
                         : TitoYliNollan(rivi.kreditTili) ? rivi.kreditTili
                                                          : Tiliöimätön;
    QString summa = TitoSummaTulosteeseen(tapahtuma.summa);
    // Parentheses mark a sum below the top level, as in the own layout.
    if (tapahtuma.taso() > 0)
        summa = u'(' + summa + u')';
    // Seven cells for the seven columns of the format; the empty one before the sum keeps the sum
    // in the last column.
    rivit << QStringList{tapahtuma.arkistointitunnus, tapahtuma.kuittikoodi + tapahtuma.välitystapa,
                         TitoPäiväJaKuu(tapahtuma.maksupvm), tapahtuma.tapahtumanumero, tili, QString(), summa};
    QString taulu = taulukko(QStringLiteral("|3400|700|1300|>1000|1500|>1200|>1500;"), rivit);
    // The payee's account and the value date make one more row, closed only by the date.
    if (!tapahtuma.saajanTili.isEmpty())
        taulu += u'|' + tapahtuma.tilinMuutosmerkki + tapahtuma.saajanTili;
    const bool arvopäivä = TitoYliNollan(tapahtuma.arvopvm);
    if (arvopäivä)
        taulu += QStringLiteral("||") + TitoPäiväJaKuu(tapahtuma.arvopvm) + u';';
    tulosta(taulu, true);
    if (!tapahtuma.nimi.isEmpty())
        tulosta(taulukko(QStringLiteral("|5500|>700;"), {{tapahtuma.nimi, u'/' + tapahtuma.nimenLähde}}), true);
    // A value date above zero already went into the main table. Here it is printed only when it is
    // present but not above zero, so it never appears twice: "000000" shows as "00.00." in the
    // third column.
    QList<QStringList> lisät;
    if (!tapahtuma.arvopvm.isEmpty() && !arvopäivä)
        lisät << QStringList{QString(), QString(), TitoPäiväJaKuu(tapahtuma.arvopvm)};
    if (!tapahtuma.kirjausselite.trimmed().isEmpty())
        lisät << QStringList{tapahtuma.kirjausselite};
    if (!tapahtuma.viite.isEmpty())
        lisät << QStringList{tapahtuma.viite};
    // The table is left out when none of the three details is present.
    if (!lisät.isEmpty())
        tulosta(taulukko(QStringLiteral("|3600|500|1000|>1200|1500|1200|>2000;"), lisät), true);
}

// Types 00 and 07 are printed from the pieces that TitoLisätiedonPalat() makes of the raw
// information, and types AN, 11 and 81 print nothing. Any other type uses the rows already split
// in the record, so an unfamiliar type still shows.
void TitoTulostaja::pankinLisätieto(const TitoLisätieto& lisätieto)
{
    const QString& t = lisätieto.tyyppi;
    QList<QStringList> rivit;
    if (t == u"00" || t == u"07") {
        for (const QString& pala : TitoLisätiedonPalat(lisätieto.tieto))
            rivit << QStringList{pala};
    } else if (t != u"AN" && t != u"11" && t != u"81") {
        for (const QString& rivi : lisätieto.rivit)
            rivit << QStringList{rivi};
    }
    if (!rivit.isEmpty())
        tulosta(taulukko(QStringLiteral("|8000;"), rivit), true);
}

// Prints the closing balance and the available amount under the columns of the opening balance
// row; the two formats are equal and should be changed together.
void TitoTulostaja::pankinSaldo(const TitoSaldo& saldo)
{
    tulosta(taulukko(QStringLiteral("|4100|2500|1500|>2500;"),
                     {{QString(), TitoPvmTekstiksi(saldo.kirjauspvm), QStringLiteral("Loppusaldo:"),
                       TitoSummaTulosteeseen(saldo.saldo)},
                      {QString(), QString(), QStringLiteral("Käyttövara:"), TitoSummaTulosteeseen(saldo.käytettävissä)},
                      {QStringLiteral(" ")}}),
            true);
}

// Prints each sum record as it comes. It does not look at the last-of-month and last-of-file
// flags, so month and year sums can appear under any statement that carries them, unlike in
// omaKertymät().
void TitoTulostaja::pankinKertymät(const TitoKertymät& k)
{
    const QString& koodi = k.jaksokoodi;
    // Corrections hold the deposits in the second count and sum and the withdrawals in the first,
    // opposite to the ordinary sums at the end of this method.
    if (k.korjaukset) {
        const QString edessä = QStringLiteral("Korjaukset: ");
        tulosta(taulukko(QStringLiteral("|2000|2500|1300|>1500|>4500;"),
                         {{QString(), edessä + TitoKertymänNimi(koodi, true), QStringLiteral("Kpl"),
                           TitoLukuVälilyönnillä(k.lukumäärä2), TitoSummaTulosteeseen(k.summa2)},
                          {QString(), edessä + TitoKertymänNimi(koodi, false), QStringLiteral("Kpl"),
                           TitoLukuVälilyönnillä(k.lukumäärä1), TitoSummaTulosteeseen(k.summa1)},
                          {QStringLiteral(" ")}}),
                true);
        return;
    }
    // Room is asked for only at code 1; the sums of the other codes are printed without a check of
    // their own.
    if (koodi == u"1")
        VsPrinterTilaaSivulla(8);
    // Only codes 1 and 2 show counts. For the others the cell is empty but still there, so the
    // sums keep their column.
    const bool kappaleet = koodi == u"1" || koodi == u"2";
    auto lukumäärä = [kappaleet](int64_t n) {
        return kappaleet ? TitoLukuVälilyönnillä(n) + QStringLiteral(" kpl") : QString();
    };
    tulosta(taulukko(QStringLiteral("|4400|2500|>1700|>2000;"),
                     {{QString(), TitoKertymänNimi(koodi, true), lukumäärä(k.lukumäärä1), TitoSummaTulosteeseen(k.summa1)},
                      {QString(), TitoKertymänNimi(koodi, false), lukumäärä(k.lukumäärä2), TitoSummaTulosteeseen(k.summa2)},
                      {QStringLiteral(" ")}}),
            true);
}

}  // namespace zelvo
