/*
 * Prints an account breakdown in one pass over the chart, in sort-key order. The pass first fixes
 * the layouts, the totals of both balance-sheet parts and the period's result, then lets the sort
 * key of each account decide when a part closes and when the result is due. Each account is sought
 * into the shared TilitNro slot before its fields are read, so the helpers work on whatever record
 * stands there. What gets printed is summed and listed by account number along the way. Those sums
 * are compared with the chart when a part closes, and the lists feed the error page at the end.
 */
#include "reports/taseerittelyt.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"
#include "reports/raporttirutiinit.h"
#include "reports/tilimuutoslista.h"
#include "reports/tilinpaatosasettelu.h"
#include "reports/tulostamattomatsaldotilit.h"

namespace zelvo {

namespace {

const QString Tulostusvalinta = QStringLiteral("Tulostusvalinta");
const QString Tulostus = QStringLiteral("Tulostus");
// A row holding one blank cell, used as the spacing line after headings and totals.
const QString Tyhjä = QStringLiteral(" ");
const QString Viiva = QString(15, u'-');

// The part of the chart being printed: the assets, the liabilities or the income statement.
enum class Osa { Tulos = 0, Vastaavaa = 1, Vastattavaa = 2 };

// One run of the print, built for a single call of aja(). The members carry the state between
// accounts: the open part, the sort key reached, the running sums and the lists of printed account
// numbers.
class Taseerittely {
public:
    Taseerittely(Raporttiajo& ajo, QString& pyyntö) : ajo_(ajo), pyyntö_(pyyntö) {}
    void aja();

private:
    // Amounts of the liabilities part print turned over, so that they read positive.
    Currency etumerkillä(Currency summa) const { return osa_ == Osa::Vastattavaa ? -summa : summa; }
    // Reads the current record of the TilitNro slot, so tiliEsiin() must have sought the account
    // first. The sign follows osa_: a stored -500.00 reads as 500.00 in the liabilities part and
    // stays -500.00 in the other two.
    Currency tilinSumma(const QString& kenttä) const { return etumerkillä(RahaArvo(KenttäLue(TilitNro, kenttä))); }
    static QString tilinKenttä(const QString& kenttä) { return KenttäArvo(KenttäLue(TilitNro, kenttä)).toString(); }
    static int tilinLuku(const QString& kenttä) { return int(ArvoLukuna(KenttäLue(TilitNro, kenttä))); }
    static QString raha(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

    void aloita();
    void tiliEsiin(const QString& tilinro) const;
    void osanOtsikko(const QString& kokonaisena, const QString& kirjassa);
    void otsikkoTulosta(const QString& muoto, const QString& teksti);
    void osaSulje(bool vastaavaa);
    void allekirjoitus();
    void tulosvaihe();
    void tilivaihe();
    void saldorivi(const QString& tilinro);
    void viennit(const QString& tilinro, int erittely);
    void ryhmä(double otsikonLajittelu);
    void summaan(Currency summa, const QString& tilinro);
    void virhesivunOtsikko();
    void loppu();

    Raporttiajo& ajo_;
    QString& pyyntö_;
    bool kokonaan_ = false;
    bool nollatilit_ = false;
    int16_t eiLaskennalliset_ = 0;
    bool tositelajit_ = false;
    QString tilirivimuoto_;
    QString ryhmäotsikkomuoto_;
    QString vientimuoto_;

    Osa osa_ = Osa::Vastaavaa;
    // True until the liabilities part has been closed. It keeps both closing blocks of aja() from
    // running again for the income-statement accounts.
    bool taseAuki_ = true;
    // The sort key the print has reached. aja() sets it for every row and ryhmä() moves it ahead
    // through its group; tulosvaihe() and the part changes compare it with the limits.
    double lajittelu_ = 0;
    // The part totals as the chart gives them, computed before the first account is printed. The
    // liabilities total includes the period's result.
    Currency vastaavaa_;
    Currency vastattavaa_;
    Currency tulos_;
    QString tulosOtsikko_;
    bool tulosTulostettu_ = false;
    // The sums of what was really printed in each part, compared with the chart totals by
    // osaSulje().
    Currency tulostettuVastaavaa_;
    Currency tulostettuVastattavaa_;
    // Account numbers with a comma before each, as ",1700,1701". The second list holds the numbers
    // met more than once, each entered a single time.
    QString tulostetut_;
    QString kahdesti_;
    bool virhesivuOtsikko_ = false;
    // Sum and row count of the group in progress, reset by ryhmä(). They are members because
    // tulosvaihe() adds the result to them when it falls inside a group.
    Currency ryhmäsumma_;
    int ryhmärivit_ = 0;
};

// A sum of the chart's year balances, exactly.
Currency tilienSumma(Raporttiajo& ajo, const QString& sql, const QVariantList& arvot)
{
    // A query without rows counts as zero, so an empty range of the chart does not stop the print.
    std::unique_ptr<jet::Recordset> summa = ajo.apukysely(sql, arvot);
    return summa->eof() ? Currency() : RahaArvo(Raporttiajo::sarake(*summa, 0));
}

void Taseerittely::aloita()
{
    kokonaan_ = ajo_.kokonaan();
    nollatilit_ = ajo_.luku(Tulostusvalinta, QStringLiteral("Nollatilit")) != 0;
    eiLaskennalliset_ = int16_t(ajo_.luku(Tulostusvalinta, QStringLiteral("EiLaskennallisetTilit")));
    tositelajit_ = ArvoLukuna(KenttäLue(ParametritNro, QStringLiteral("Tositelajit_käytössä"))) != 0;
    // Inside a larger print the job is already running, so a new one is started only for a print
    // of its own. This has to come before the first heading.
    if (kokonaan_) {
        QString otsikko = ajo_.arvo(Tulostus, QStringLiteral("Otsikko"));
        QString alatunniste = ajo_.arvo(Tulostus, QStringLiteral("AlareunanOtsikko"));
        VsPrinterAloita(otsikko, alatunniste, int16_t(ajo_.luku(Tulostus, QStringLiteral("TulVaakatasossa"))),
                        int16_t(ajo_.luku(Tulostus, QStringLiteral("Tulostuslaite"))), 0, QString());
    }
    // The three layouts are equally wide, 1400+7000+2000 = 8400+2000 = 1000+1400+2000+4000+2000 =
    // 10400, so amounts end at the same right edge in account, heading and entry rows.
    tilirivimuoto_ = ajo_.muoto(QStringLiteral("|1400|7000|>2000;"));
    ryhmäotsikkomuoto_ = ajo_.muoto(QStringLiteral("|8400|>2000;"));
    vientimuoto_ = ajo_.muoto(QStringLiteral("|>1000|>1400|2000|4000|>2000;"));

    // These totals cover every account of the range that is not calculated, whatever its breakdown
    // setting, which is what makes them a check on the printed rows. The second is turned over to
    // match the sign the liabilities rows are printed with.
    vastaavaa_ = tilienSumma(ajo_, QStringLiteral("Select sum(vuosisaldo_euro) as Vastaavaa from tilit Where "
                                                  "Nz(Laskennallinen_Tili,0)=0 and TilinroLajittelu <= ?"),
                             {LajitteluavaimenRaja(VoitonPaikat[1])});
    vastattavaa_ = -tilienSumma(ajo_, QStringLiteral("Select sum(vuosisaldo_euro) as Vastattavaa from tilit Where "
                                                     "Nz(Laskennallinen_Tili,0)=0 and TilinroLajittelu > ? and "
                                                     "TilinroLajittelu <= ?"),
                                {LajitteluavaimenRaja(VoitonPaikat[1]), LajitteluavaimenRaja(VoitonPaikat[2])});
    osanOtsikko(QStringLiteral("VASTAAVAA"), QStringLiteral("TASE-ERITTELYT: VASTAAVAA"));
    osa_ = Osa::Vastaavaa;
    taseAuki_ = true;

    QString lauseke = QStringLiteral("Vuosisaldo_euro");
    Currency tappio;
    // The calculation reports failure through the shared error state, so that is cleared first; an
    // older error would otherwise end this run.
    VirheNollaa();
    TilikaudenTulosLaske(lauseke, tulosOtsikko_, &tappio);
    if (NykyinenVirhe().numero != 0)
        Raporttiajo::virhe(NykyinenVirhe().numero, NykyinenVirhe().teksti);
    // The figure comes back with the chart's sign and is turned over before it joins the
    // liabilities. With accounts summing to -800.00 and a figure of -200.00, the total becomes
    // 800.00 + 200.00 = 1000.00.
    tulos_ = -tappio;
    vastattavaa_ += tulos_;
}

void Taseerittely::tiliEsiin(const QString& tilinro) const
{
    // The seek leaves the account as the slot's current record, replacing the one before, so
    // anything still needed from the earlier account must be read beforehand. A missing account
    // stops the run.
    if (TiliOnko(tilinro, 1) != -1)
        ajo_.pysäytä(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei ole"));
}

// A part's heading: the short one in a print of its own, the long one inside the statements book.
void Taseerittely::osanOtsikko(const QString& kokonaisena, const QString& kirjassa)
{
    if (kokonaan_)
        otsikkoTulosta(QStringLiteral("500|3000;"), kokonaisena);
    else
        otsikkoTulosta(QStringLiteral("500|6000;"), kirjassa);
}

void Taseerittely::otsikkoTulosta(const QString& muoto, const QString& teksti)
{
    // The large font is set for this table and cleared after it, so that the following tables keep
    // their own look.
    VsPrinterTableAtribuutit(2, QStringLiteral("Fonttikoko=14"));
    ajo_.tulosta(muoto, QList<QStringList>{{teksti}, {Tyhjä}}, true);
    SarakeattribuutitTyhjennä();
}

// The part's total from the chart, followed by the difference to the printed sum when they differ.
void Taseerittely::osaSulje(bool vastaavaa)
{
    const Currency yhteensä = vastaavaa ? vastaavaa_ : vastattavaa_;
    const Currency tulostettu = vastaavaa ? tulostettuVastaavaa_ : tulostettuVastattavaa_;
    QList<QStringList> rivit{{QString(), vastaavaa ? QStringLiteral("VASTAAVAA YHTEENSÄ") : QStringLiteral("VASTATTAVAA YHTEENSÄ"),
                              raha(yhteensä)}};
    // The difference is rounded to cents before the test, so a remainder smaller than a cent adds
    // no warning row. With 1000.00 in the chart and 900.00 printed, the row reports a difference
    // of 100 and the printed 900.00.
    if (const Currency ero = SenteiksiPyöristäen(yhteensä - tulostettu); ero != Currency())
        rivit.append({QString(),
                      (vastaavaa ? QStringLiteral("Huom! Ero tulostetuista  ") : QStringLiteral("Huom! Ero tulostetuista "))
                          + LukuTekstiksiPilkulla(ero.toDouble()) + QStringLiteral("! Tulostetut="),
                      raha(tulostettu)});
    ajo_.tulosta(tilirivimuoto_, rivit, true);
}

void Taseerittely::allekirjoitus()
{
    ajo_.tulosta(QStringLiteral("500|10000;"),
                 QList<QStringList>{{Tyhjä}, {Tyhjä}, {QStringLiteral("Paikka, pvm ja allekirjoitus: ") + QString(50, u'_')}},
                 true);
}

// The period's result, once, at the first point past its position in the chart.
void Taseerittely::tulosvaihe()
{
    // A position of 0 means the chart names no place for the result; aja() then prints it when the
    // liabilities part closes. The key must be past the limit, not merely equal to it.
    if (tulosTulostettu_ || VoitonPaikat[0] == 0 || float(lajittelu_) <= LajitteluavaimenRaja(VoitonPaikat[0]))
        return;
    ajo_.tulosta(tilirivimuoto_, QList<QStringList>{{QString(), tulosOtsikko_, raha(tulos_)}, {Tyhjä}});
    // Inside a group the result becomes a row of that group and counts in its total. Called from
    // the main loop it has no such effect, because ryhmä() resets both values before it prints.
    ryhmäsumma_ += tulos_;
    ++ryhmärivit_;
    // The printed sum of the open part grows with the result; in the income-statement part there
    // is no sum to keep.
    if (osa_ == Osa::Vastaavaa)
        tulostettuVastaavaa_ += tulos_;
    else if (osa_ == Osa::Vastattavaa)
        tulostettuVastattavaa_ += tulos_;
    tulosTulostettu_ = true;
}

void Taseerittely::summaan(Currency summa, const QString& tilinro)
{
    // Income-statement accounts enter neither sum, but their numbers are still listed below, so
    // double printing is noticed there too.
    if (osa_ == Osa::Vastaavaa)
        tulostettuVastaavaa_ += summa;
    else if (osa_ == Osa::Vastattavaa)
        tulostettuVastattavaa_ += summa;
    // Commas on both sides make the search match whole numbers: looking for ",170," does not hit
    // ",1700,".
    const QString haettava = u',' + tilinro + u',';
    if (!(tulostetut_ + u',').contains(haettava))
        tulostetut_ += u',' + tilinro;
    else if (!(kahdesti_ + u',').contains(haettava))
        kahdesti_ += u',' + tilinro;
}

// The account that the main loop stands on, by its breakdown setting.
void Taseerittely::tilivaihe()
{
    // The tests read the slot's current record, which aja() has just sought.
    if (OtetaankoTiliMukaan(eiLaskennalliset_) == 0)
        return;
    const int erittely = tilinLuku(QStringLiteral("Tase_erittely"));
    // The ledger flag matters for headings alone: a heading with setting 0 and the flag set still
    // prints its group, while a posting account with setting 0 passes this test and then matches
    // no branch below.
    if (erittely == 0 && tilinLuku(QStringLiteral("Saldoreskontratili")) == 0)
        return;
    const QString tilinro = tilinKenttä(QStringLiteral("Tilinro"));
    // Type 0 or above is a heading, and it prints as a group whatever its non-zero setting is. The
    // settings 1, 2 and 3 are told apart for posting accounts only.
    if (tilinLuku(QStringLiteral("Tyyppi")) >= 0)
        ryhmä(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Tilinrolajittelu"))));
    else if (erittely == 1)
        saldorivi(tilinro);
    else if (erittely == 2 || erittely == 3)
        viennit(tilinro, erittely);
}

void Taseerittely::saldorivi(const QString& tilinro)
{
    const Currency saldo = tilinSumma(QStringLiteral("Vuosisaldo_euro"));
    // Recorded before the zero test, so an account whose zero row is left out still counts as
    // handled.
    summaan(saldo, tilinro);
    if (saldo != Currency() || nollatilit_)
        ajo_.tulosta(tilirivimuoto_, QList<QStringList>{{tilinro, tilinKenttä(QStringLiteral("Tilin_nimi")), raha(saldo)}, {Tyhjä}},
                     true);
}

// An account with its entries of the fiscal year, closing at its balance: the opening balance and
// the entries. Setting 3 prints the opening balance as a row of its own; setting 2 lists only the
// entries, yet its closing figure is the account's balance as well.
void Taseerittely::viennit(const QString& tilinro, int erittely)
{
    const Currency alkusaldo = tilinSumma(QStringLiteral("Alkusaldo_euro"));
    const Currency saldo = tilinSumma(QStringLiteral("Vuosisaldo_euro"));
    const QString nimi = tilinKenttä(QStringLiteral("Tilin_nimi"));
    std::unique_ptr<jet::Recordset> rivit = ajo_.apukysely(
        QStringLiteral("Select Vienti.Tositelaji, Vienti.Tositenumero, Vienti.Pvm, Tositeselitys, Tositeselitys_Rtf, "
                       "Vientiselitys, Vientiselitys_Rtf, Vienti_euro from Vienti, Tosite where "
                       "Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti and Vienti.Viennin_tyyppi=0 and Vienti.Tilinro=? "
                       "order by Vienti.Tositelaji, Vienti.Tositenumero"),
        {tilinro});
    // Nothing is printed or recorded for an account without entries and balance, unless zero
    // accounts are wanted. With setting 3 a non-zero opening balance is reason enough to print it.
    if (rivit->eof() && saldo == Currency() && !nollatilit_ && (erittely == 2 || alkusaldo == Currency()))
        return;
    ajo_.tulosta(tilirivimuoto_, QStringList{tilinro, nimi, QString()}, true);
    // The running figure starts from the opening balance under both settings. An opening 100.00
    // with entries 50.00 and -30.00 closes at 120.00.
    Currency kertymä = alkusaldo;
    if (erittely == 3)
        ajo_.tulosta(tilirivimuoto_, QStringList{QString(), QStringLiteral("Alkusaldo"), raha(alkusaldo)}, true);
    // Without entries there is nothing to add up, so the closing figure is the balance stored in
    // the chart.
    if (rivit->eof())
        kertymä = saldo;
    for (; !rivit->eof(); rivit->moveNext()) {
        // Columns are read by their place in the select list, 0 to 7; changing the order of that
        // list means changing these numbers as well.
        const auto kenttä = [&rivit](int nro) { return KenttäArvo(Raporttiajo::sarake(*rivit, nro)).toString().trimmed(); };
        const Currency summa = etumerkillä(RahaArvo(Raporttiajo::sarake(*rivit, 7)));
        kertymä += summa;
        ajo_.tulosta(vientimuoto_,
                     QStringList{tositelajit_ ? kenttä(0) : QString(), kenttä(1), PvmNäytölle(Raporttiajo::sarake(*rivit, 2)),
                                 SelityksetYhdistä(kenttä(3), kenttä(4), kenttä(5), kenttä(6)), raha(summa)});
    }
    ajo_.tulosta(vientimuoto_, QStringList{QString(), QString(), QString(), QString(), Viiva}, true);
    ajo_.tulosta(vientimuoto_, QList<QStringList>{{QString(), QString(), QString(), QString(), raha(kertymä)}, {Tyhjä}}, true);
    // The figure summed from the entries is recorded, not the chart's balance, so entries that
    // disagree with the chart show up as a difference when the part closes.
    summaan(kertymä, tilinro);
}

// A heading's group: the balances of the posting accounts after it up to the next heading, with
// the group's total. The accounts' own settings are not consulted here.
void Taseerittely::ryhmä(double otsikonLajittelu)
{
    // Read before the loop, because tiliEsiin() replaces the heading as the current record of the
    // slot.
    const QString otsikko = tilinKenttä(QStringLiteral("Tilin_nimi"));
    // The query runs from the heading to the end of the chart and the loop stops at the next
    // heading. Headings therefore stay in the result even when zero accounts are left out: without
    // them the group would have no end.
    std::unique_ptr<jet::Recordset> tilit = ajo_.apukysely(
        QStringLiteral("Select Tilinro, Tilinrolajittelu from Tilit where Nz(Laskennallinen_Tili,0)=0 and ")
            + (nollatilit_ ? QString() : QStringLiteral(" (tyyppi<>-1 or Vuosisaldo_euro<>0) and "))
            + QStringLiteral(" TilinroLajittelu>? order by tilinrolajittelu"),
        {LajitteluavaimenRaja(otsikonLajittelu)});
    if (tilit->eof())
        return;
    ryhmäsumma_ = Currency();
    ryhmärivit_ = 0;
    bool otsikkoTulostettu = false;
    for (; !tilit->eof(); tilit->moveNext()) {
        const QString tilinro = KenttäArvo(Raporttiajo::sarake(*tilit, 0)).toString();
        tiliEsiin(tilinro);
        // A heading of any level ends the group.
        if (tilinLuku(QStringLiteral("Tyyppi")) >= 0) {
            // The sort key moves on to the account after the heading that ended the group.
            if (tilit->moveNext(), !tilit->eof())
                lajittelu_ = ArvoLukuna(Raporttiajo::sarake(*tilit, 1));
            break;
        }
        lajittelu_ = ArvoLukuna(Raporttiajo::sarake(*tilit, 1));
        if (OtetaankoTiliMukaan(eiLaskennalliset_) != 0) {
            // The heading waits for the first accepted account, so a group whose accounts are all
            // left out prints no empty heading.
            if (!otsikkoTulostettu) {
                ajo_.tulosta(ryhmäotsikkomuoto_, QStringList{otsikko}, true);
                otsikkoTulostettu = true;
            }
            const Currency saldo = tilinSumma(QStringLiteral("Vuosisaldo_euro"));
            // The main loop visits these accounts again after the heading. One that also has a
            // breakdown setting of its own is then recorded a second time and ends up on the error
            // page.
            summaan(saldo, tilinro);
            ryhmäsumma_ += saldo;
            ajo_.tulosta(tilirivimuoto_, QStringList{tilinro, tilinKenttä(QStringLiteral("Tilin_nimi")), raha(saldo)});
            ++ryhmärivit_;
        }
        tulosvaihe();
    }
    // Catches a result that belongs between this group and the next. With the limit at 2370, a
    // last account at 2360, a heading at 2400 and an account at 2410, the key has moved to 2410,
    // so the result is printed here and counted in this group's total.
    tulosvaihe();
    if (ryhmärivit_ > 0) {
        ajo_.tulosta(tilirivimuoto_, QStringList{QString(), QString(), Viiva}, true);
        ajo_.tulosta(tilirivimuoto_, QList<QStringList>{{QString(), QString(), raha(ryhmäsumma_)}, {Tyhjä}}, true);
    }
}

void Taseerittely::virhesivunOtsikko()
{
    VsPrinterSivunsiirto();
    ajo_.tulosta(QStringLiteral("500|6000;"), QList<QStringList>{{QStringLiteral("TASE-ERITTELYN VIRHEET")}, {Tyhjä}}, true);
    // Lets loppu() put both kinds of error on one page with a single heading.
    virhesivuOtsikko_ = true;
}

// The signature of the last part, the accounts printed twice and the balance accounts that
// nothing printed, with the offer to give those the setting "Saldo".
void Taseerittely::loppu()
{
    allekirjoitus();
    if (!kahdesti_.isEmpty()) {
        // The list starts with a comma, which mid(1) drops from the printed text.
        virhesivunOtsikko();
        ajo_.tulosta(QStringLiteral("500|8000;"),
                     QList<QStringList>{{QStringLiteral("Tilit, jotka tulostettiin usemman kerran ja joiden summa laskettiin "
                                                        "usempaan kertaan yhteissummiin:")},
                                        {kahdesti_.mid(1)}},
                     true);
    }
    QString kentät, tilit, rivit, tekstirivit;
    VirheNollaa();
    const int16_t löytyi = TulostamattomatSaldotilitHae(1, tulostetut_, kentät, tilit, rivit, tekstirivit);
    if (NykyinenVirhe().numero != 0)
        Raporttiajo::virhe(NykyinenVirhe().numero, NykyinenVirhe().teksti);
    // The value -1 means that accounts were found; otherwise there is nothing more to report or
    // ask.
    if (löytyi != -1)
        return;
    if (!virhesivuOtsikko_)
        virhesivunOtsikko();
    ajo_.tulosta(QStringLiteral("500|8000;"),
                 QList<QStringList>{{QStringLiteral("Saldolliset tasetilit, joita ei erittelyyn tulostettu:")}, {Tyhjä}}, true);
    // The rows arrive as finished table text and are appended straight to the layout and column
    // headings.
    ajo_.tulosta(QStringLiteral("500|1000|5000|>1400;|Tilinro|Tilin nimi|Saldo;") + rivit, true);
    // The numbers are separated by commas, so two commas mean three accounts.
    const QString määrä = QString::number(tilit.count(u',') + 1);
    ViestiHuutomerkki(QStringLiteral("Taseen saldollisista tileistä ei ") + määrä
                      + QStringLiteral(" tiliä tulostettu tase-erittelyyn, tilinrot:\r\n") + tilit);
    // A yes, returned as -1, stores setting 1 for the listed accounts, so that a later print shows
    // their balances. The pages already printed do not change.
    if (KysymysKylläEi(QStringLiteral("Laitetaanko puuttuville ") + määrä
                           + QStringLiteral(" tileille tase-erittelymääritykseksi saldon tulostus tase-erittelyssä?"),
                       0)
        == -1)
        TilienMääritysMuuta(tilit, QStringLiteral("Tase_erittely"), 1);
}

void Taseerittely::aja()
{
    aloita();
    // An account whose calculated-account flag holds no value (as older databases leave it) is a
    // real account: it is printed and counted in the parts' totals.
    std::unique_ptr<jet::Recordset> tilit = ajo_.kysely(
        QStringLiteral("Select * from Tilit where Nz(Laskennallinen_Tili,0)=0 ")
        + (nollatilit_ ? QString() : QStringLiteral(" and (tyyppi<>-1 or Vuosisaldo_euro<>0 or Tase_erittely>1) "))
        + QStringLiteral(" order by TilinroLajittelu "));
    const int tilinroSarake = Raporttiajo::sarakeNro(*tilit, QStringLiteral("Tilinro"));
    const int lajitteluSarake = Raporttiajo::sarakeNro(*tilit, QStringLiteral("Tilinrolajittelu"));
    for (; !tilit->eof(); tilit->moveNext()) {
        const QString tilinro = KenttäArvo(Raporttiajo::sarake(*tilit, tilinroSarake)).toString();
        lajittelu_ = ArvoLukuna(Raporttiajo::sarake(*tilit, lajitteluSarake));
        // Sought anew for each row, since a group printed for the previous row has left the slot
        // on another account.
        tiliEsiin(tilinro);
        VsPrinterTilaaSivulla(5);
        tulosvaihe();
        // The first account past the assets limit closes that part and opens the liabilities
        // before it is printed itself. If its key is also past the second limit, both parts close
        // in this same round.
        if (float(lajittelu_) > LajitteluavaimenRaja(VoitonPaikat[1]) && osa_ == Osa::Vastaavaa && taseAuki_) {
            osaSulje(true);
            allekirjoitus();
            VsPrinterSivunsiirto();
            osanOtsikko(QStringLiteral("VASTATTAVAA"), QStringLiteral("TASE-ERITTELYT: VASTATTAVAA"));
            osa_ = Osa::Vastattavaa;
        }
        if (float(lajittelu_) > LajitteluavaimenRaja(VoitonPaikat[2]) && taseAuki_) {
            // The liabilities total already contains the result, so a result not yet printed must
            // be printed and added before the part closes; otherwise the closing would show it as
            // a difference.
            if (!tulosTulostettu_) {
                ajo_.tulosta(tilirivimuoto_, QStringList{QString(), tulosOtsikko_, raha(tulos_)});
                tulostettuVastattavaa_ += tulos_;
                tulosTulostettu_ = true;
            }
            osaSulje(false);
            allekirjoitus();
            VsPrinterSivunsiirto();
            // The page count is taken after the page break, so it is the number of the page the
            // income-statement part starts on. It travels back to the caller in the request text.
            ToimintopyyntöAseta(pyyntö_, QStringLiteral("Tase_erittely"), QStringLiteral("TulosErittelyidenSivunro"),
                                QString::number(TulostusPinta().pageCount()));
            taseAuki_ = false;
            osa_ = Osa::Tulos;
            otsikkoTulosta(QStringLiteral("500|6000;"), QStringLiteral("TULOSLASKELMAERITTELYT"));
        }
        // Comes after the part changes, because the sign of the amounts and the sum they enter
        // both follow osa_.
        tilivaihe();
    }
    loppu();
}

}  // namespace

void TaseErittelytTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Tase-erittelyiden tulostus"), QStringLiteral("tase-erittelyiden tulostuksessa"),
                                QStringLiteral("Tase-erittelyiden tulostuksessa")};
    // The run object lives for this call alone, so no sums or lists carry over to the next print.
    // The request is held by reference, which lets the page number reach the caller.
    RaporttiSuorita(pyyntö, kuvaus, [&pyyntö](Raporttiajo& ajo) { Taseerittely(ajo, pyyntö).aja(); });
}

}  // namespace zelvo
