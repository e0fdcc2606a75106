// The statement print in the program's own layout: one heading per account over its statements,
// a title per statement, one line per transaction with its message, and the sums in colour.

#include "bank/titokentat.h"
#include "bank/titotulostaja.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/avaus_palvelut.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"

#include <QDate>

namespace zelvo {

namespace {

// Stands in the message column of a waiting row until omaValmis() puts the real message there.
const QString Viestipaikka = QStringLiteral("<VIESTI>");
// Twelve columns, shared by the corrections and the statement totals. Rows that use it must fill
// the unused cells with empty texts to keep the later ones in place.
const QString Summamuoto = QStringLiteral("|1000|1800|>800|>800|>1200|500|600|>800|>1200|3000|>2500|>1200;");
constexpr double HarmaaOtsikkoAlempana = 1600;
constexpr qsizetype ViitteenPituus = 20;

// An empty text is not a number, although the loop finds nothing wrong in it.
bool vainNumeroita(const QString& teksti)
{
    for (QChar c : teksti)
        if (!c.isDigit())
            return false;
    return !teksti.isEmpty();
}

}  // namespace

// Thirteen columns, used by both the column headings and the transaction lines, so a change here
// must be matched in the heading text of omaOtsake() and in the cell list of omaTapahtuma().
QString TitoTulostaja::omaMuoto()
{
    return TitoLukuVälilyönnillä(TulostusVaakasiirto)
           + QStringLiteral("|800|1700|1500|3000|200|1700|2400|300|700|800|700|>400|>1200;");
}

// Prints the account heading once per account and a title for each statement. SivunAlkurivit is
// rebuilt on each call, so that a page break within the statement repeats the headings and a
// "continued" form of its title.
void TitoTulostaja::omaOtsake()
{
    const TitoTiliote& t = tiliote_;
    const int kk = static_cast<int>(TitoKokonaisluku(t.alkupvm, 3, 2));
    // A statement of another account than the heading names starts a page under a heading of its
    // own account, so that no account's transactions stand under another account's name.
    const bool toinenTili = omaOtsakeTehty_ && t.tilinumero != omanOtsakkeenTili_;
    // The repeated rows are cleared before the page break, or the new page would open under the
    // old account's heading. Clearing the booking date makes the new account's first transaction
    // show its date even if it equals the last one printed.
    if (toinenTili) {
        muistettuKuukausi_ = 0;
        SivunAlkurivit.clear();
        VsPrinterSivunsiirto();
        viimeinenKirjauspvm_.clear();
    }
    if (!omaOtsakeTehty_ || toinenTili) {
        omaOtsakeTehty_ = true;
        omanOtsakkeenTili_ = t.tilinumero;
        TulostusRivinKorkeus = 10;
        TulostusKorostusKoko = 10;
        const QString tulostettu = QStringLiteral("(Zelvo-kirjanpito ") + Ohjelmaversio
                                   + QStringLiteral(" tulostanut ") + PvmNäytölle(QDate::currentDate()) + u')';
        QString tili = t.omistaja + QStringLiteral(", ") + t.tilinNimi + u' ' + t.tilinumero + QStringLiteral(", IBAN ")
                       + t.iban + QStringLiteral(", SWIFT ") + t.bic;
        // A zero limit means there is none to show, and the text is left out.
        if (t.tililimiitti != Currency())
            tili += QStringLiteral(", tilin limiitti: ") + TitoSummaTulosteeseen(t.tililimiitti);
        tili += QStringLiteral(", valuutta ") + t.valuutta;
        otsakeTaulu(taulukko(QStringLiteral("|13000|>2000;"),
                             {{t.yhteystieto1 + QStringLiteral(", ") + t.yhteystieto2 + QString(10, u' ') + tulostettu,
                               QStringLiteral("Sivu #TulostuksenSivunro#")},
                              {tili}})
                    + QStringLiteral(" | ;"));
        // The greater row height is for the account heading; from the column headings on, rows use
        // 7.
        TulostusRivinKorkeus = 7;
        VsPrinterPerusAsetus(1);
        otsakeTaulu(omaMuoto() + QStringLiteral("|Kirjauspvm|<h>Arkistointitunnus|<h>Saajan tilinumero|<m>Saaja/Maksaja||"
                                               "Kirjausselite|Viestitieto/Viitetieto|k,v|Tiliöinti|Maksupvm|<s>Arvopvm|"
                                               "Tap nro|Summa;"));
        // Saved before any statement title is added, so it holds the account and column headings
        // alone. Later statements of the account start again from this copy.
        säilytetytAlkurivit_ = SivunAlkurivit;
    } else {
        // Restored before a possible page break, so that the new page does not repeat the previous
        // statement's title.
        SivunAlkurivit = säilytetytAlkurivit_;
        // A new page starts after the last statement of a month, or when the month whose sums were
        // last printed differs from this one. With sums printed for month 3 and a statement
        // starting in month 4, the page breaks; 0 means that no month is remembered.
        if (edellinenKuukaudenViimeinen_ || (muistettuKuukausi_ != 0 && muistettuKuukausi_ != kk)) {
            muistettuKuukausi_ = 0;
            VsPrinterSivunsiirto();
        } else {
            VsPrinterTilaaSivulla(7);
        }
    }
    tulosta(QStringLiteral("|1000;| ;"), false);
    // Read before the title is printed, since printing moves the position. A title that starts
    // lower than 1600 on the page gets its opening balance in grey.
    const QString harmaa = TulostusPinta().currentY > HarmaaOtsikkoAlempana ? QStringLiteral("<h>") : QString();
    const QString otsikko = taulukko(QStringLiteral("|12000|>2200|>1200;"),
                                     {{QStringLiteral("TILIOTE") + TitoLukuVälilyönnillä(t.numero)
                                           + QStringLiteral(" (kausi ") + TitoKausi(t) + u')',
                                       harmaa + QStringLiteral("Alkusaldo ") + TitoPvmTekstiksi(t.alkusaldonPvm) + u':',
                                       harmaa + TitoSummaTulosteeseen(t.alkusaldo)}});
    tulosta(otsikko, false);
    // Set only after the title itself is printed, so pages begun later in this statement carry the
    // continued form. The ")" that closes the period is what gets extended, and the replacement
    // works on a copy of the title.
    SivunAlkurivit = säilytetytAlkurivit_ + QString(otsikko).replace(u')', QStringLiteral(") JATKUU ED. SIVULTA")) + TitoRivinvaihto;
    tiliotettaTulostettu_ = true;
}

// Builds the transaction's line but does not print it: the message is not known yet, so the line
// waits in odottavaRivi_ for omaValmis(). Only a correction's label is printed at once, above the
// line.
void TitoTulostaja::omaTapahtuma(const TitoTapahtuma& tapahtuma, const TitoTiliöintirivi& rivi)
{
    VsPrinterTilaaSivulla(4);
    if (tapahtuma.tapahtumalaji == u"3")
        tulosta(QStringLiteral("|3000;|Panon korjaus:;"), false);
    else if (tapahtuma.tapahtumalaji == u"4")
        tulosta(QStringLiteral("|3000;|Oton korjaus:;"), false);
    QString kirjauspvm;
    // The date is shown only when it changes. The comparison carries on over statements of the
    // same account, because only a change of account clears it in this layout.
    if (tapahtuma.kirjauspvm != viimeinenKirjauspvm_) {
        kirjauspvm = TitoPvmTekstiksi(tapahtuma.kirjauspvm);
        viimeinenKirjauspvm_ = tapahtuma.kirjauspvm;
    }
    QString saajanTili;
    // The account is grey when its change mark is blank; a mark is printed in front of it and
    // leaves the cell in its normal colour.
    if (!tapahtuma.saajanTili.isEmpty())
        saajanTili = (tapahtuma.tilinMuutosmerkki.trimmed().isEmpty() ? QStringLiteral("<h>") : QString())
                     + tapahtuma.tilinMuutosmerkki + tapahtuma.saajanTili;
    // Debit is tried before credit, so a row with both shows the debit account. With neither above
    // zero the cell stays empty.
    const QString tili = TitoYliNollan(rivi.debetTili)    ? QStringLiteral("<p>") + rivi.debetTili
                         : TitoYliNollan(rivi.kreditTili) ? QStringLiteral("<v>") + rivi.kreditTili
                                                          : QString();
    // Zero is coloured as a deposit. Split amounts come first, each in parentheses on a line of
    // its own, then the transaction's sum: splits of 100 and 50 under 150 make three lines. The
    // sum itself is in parentheses when the transaction is below the top level.
    QString summa = tapahtuma.summa >= Currency() ? QStringLiteral("<v>") : QStringLiteral("<p>");
    for (const QString& osa : rivi.jakosummat.split(TitoRivinvaihto, Qt::SkipEmptyParts))
        summa += u'(' + SummaEtumerkillä(LukuTekstistä(osa)) + u')' + TitoRivinvaihto;
    summa += tapahtuma.taso() > 0 ? u'(' + TitoSummaTulosteeseen(tapahtuma.summa) + u')'
                                  : TitoSummaTulosteeseen(tapahtuma.summa);
    const bool nimi = !tapahtuma.nimi.isEmpty();
    // The cells follow the column order of omaMuoto(). Name and source are filled or left empty
    // together, and the payment date gets the "<s>" tag only when the value date is not above
    // zero.
    const QStringList solut{kirjauspvm,
                            QStringLiteral("<h>") + tapahtuma.arkistointitunnus,
                            saajanTili,
                            nimi ? QStringLiteral("<m>") + tapahtuma.nimi : QString(),
                            nimi ? u'/' + tapahtuma.nimenLähde : QString(),
                            tapahtuma.kirjausselite,
                            Viestipaikka,
                            tapahtuma.kuittikoodi + tapahtuma.välitystapa,
                            tili,
                            (TitoYliNollan(tapahtuma.arvopvm) ? QString() : QStringLiteral("<s>"))
                                + TitoPäiväJaKuu(tapahtuma.maksupvm),
                            QStringLiteral("<s>") + TitoPäiväJaKuu(tapahtuma.arvopvm),
                            tapahtuma.tapahtumanumero,
                            summa};
    // The collective mark of the posting row wins over the transaction's own level code.
    const QString korostus = rivi.koonti                                                ? QStringLiteral("<rtk>")
                             : (tapahtuma.tasokoodi == u"1" || tapahtuma.tasokoodi == u"2") ? QStringLiteral("<rtvk>")
                                                                                        : QString();
    odottavaRivi_ = omaMuoto() + korostus + u'|' + solut.join(u'|') + u';';
}

void TitoTulostaja::omaValmis(const QString& viesti)
{
    // The line is cleared once printed, so a second call without a new transaction prints nothing.
    if (odottavaRivi_.isEmpty())
        return;
    // Exactly 20 digits, counted without surrounding blanks, are shown in grey; 19 digits or a
    // single letter among them keep the normal colour.
    const QString teksti = viesti.trimmed().size() == ViitteenPituus && vainNumeroita(viesti.trimmed())
                               ? QStringLiteral("<h>") + viesti
                               : viesti;
    tulosta(QString(odottavaRivi_).replace(Viestipaikka, teksti), true);
    odottavaRivi_.clear();
}

// Prints one of three rows: corrections, the statement's totals with the closing balance, or month
// and year sums. The last kind depends on the flags that viimeisyysPäätä() set when the statement
// began.
void TitoTulostaja::omaKertymät(const TitoKertymät& k)
{
    const QString& koodi = k.jaksokoodi;
    // In a correction record the deposits are read from the second count and sum and the
    // withdrawals from the first, the other way round from the ordinary sums below.
    if (k.korjaukset) {
        tulosta(taulukko(Summamuoto, {{QString(), QStringLiteral("<s>KORJAUKSET:"), QStringLiteral("<v>KORJAUSPanot"),
                                       QStringLiteral("<v>") + TitoLukuVälilyönnillä(k.lukumäärä2) + QStringLiteral(" kpl"),
                                       QStringLiteral("<v>") + TitoSummaTulosteeseen(k.summa2), QString(),
                                       QStringLiteral("<p>KORJAUS-OTOT"),
                                       QStringLiteral("<p>") + TitoLukuVälilyönnillä(k.lukumäärä1) + QStringLiteral(" kpl"),
                                       QStringLiteral("<p>") + TitoSummaTulosteeseen(k.summa1)}}),
                false);
        return;
    }
    if (koodi == u"1" || koodi == u"2") {
        QStringList rivi{QString(), QStringLiteral("Tiliote yhteensä:")};
        // Both branches add three cells, so the withdrawals and the closing balance stay in their
        // columns when there were no deposits.
        if (k.lukumäärä1 != 0)
            rivi << QStringLiteral("<v>Panot") << QStringLiteral("<v>") + TitoLukuVälilyönnillä(k.lukumäärä1) + QStringLiteral(" kpl")
                 << QStringLiteral("<v>") + TitoSummaTulosteeseen(k.summa1);
        else
            rivi << QStringLiteral("<v>Ei panoja") << QString() << QString();
        rivi << QString();
        if (k.lukumäärä2 != 0)
            rivi << QStringLiteral("<p>Otot") << QStringLiteral("<p>") + TitoLukuVälilyönnillä(k.lukumäärä2) + QStringLiteral(" kpl")
                 << QStringLiteral("<p>") + TitoSummaTulosteeseen(k.summa2);
        else
            rivi << QStringLiteral("<p>Ei ottoja") << QString() << QString();
        // The closing balance stands out only on the last statement of the month or the file; on
        // others it is grey. It comes from saldo_, so the balance must have arrived before the
        // sums.
        const QString harmaa = tiedostonViimeinen_ || kuukaudenViimeinen_ ? QString() : QStringLiteral("<h>");
        rivi << QString() << harmaa + QStringLiteral("Loppusaldo ") + TitoPvmTekstiksi(tiliote_.loppupvm) + u':'
             << harmaa + TitoSummaTulosteeseen(saldo_.saldo);
        tulosta(taulukko(Summamuoto, {rivi}), false);
        return;
    }
    // Month sums wait for the month's last statement. The remaining codes are also printed at the
    // end of the file.
    if (koodi == u"3" ? !kuukaudenViimeinen_ : !(tiedostonViimeinen_ || kuukaudenViimeinen_))
        return;
    // The month is the two digits from the third on: "240315" gives 3. The bound below keeps the
    // index into the month names between 0 and 12.
    const int kk = static_cast<int>(TitoKokonaisluku(tiliote_.alkupvm, 3, 2));
    const QString otsikko = koodi == u"4" ? QStringLiteral("<s>VUODEN ALUSTA")
                                          : QStringLiteral("<s>") + KuukausiNimet[size_t(qBound(0, kk, 12))]
                                                + QStringLiteral(" yhteensä");
    QStringList rivi{QString(), otsikko + u':', QStringLiteral("<v>Panot"), QString(),
                     QStringLiteral("<v>") + TitoSummaTulosteeseen(k.summa1), QString(), QStringLiteral("<p>Otot"), QString(),
                     QStringLiteral("<p>") + TitoSummaTulosteeseen(k.summa2)};
    // The limit adds three cells to the nine above, which fills the twelve columns of the format.
    // That format differs from Summamuoto in two widths, 1500 and 4000 for 3000 and 2500; both
    // pairs make 5500, so the last column stays aligned.
    if (koodi == u"3" && tiliote_.tililimiitti != Currency())
        rivi << QString()
             << QStringLiteral("Tilin limiitti on ") + TitoSummaTulosteeseen(tiliote_.tililimiitti)
                    + QStringLiteral(" ja käyttövara on")
             << TitoSummaTulosteeseen(saldo_.käytettävissä);
    tulosta(taulukko(QStringLiteral("|1000|1800|>800|>800|>1200|500|600|>800|>1200|1500|>4000|>1200;"), {rivi}), false);
    // Only reached when month or year sums were printed; omaOtsake() compares it with the next
    // statement's month to decide on a page break.
    muistettuKuukausi_ = kk;
}

}  // namespace zelvo
