/*
 * Lays out an income statement, a balance sheet or a freely defined statement from a list of
 * heading and account rows. valmistele comes first, building the column formats and headings;
 * kävele then adds each account to the running sums of its levels and closes levels as headings
 * arrive. Fixed totals, such as turnover or total assets, are inserted when a row's position
 * passes their limit, and loppurivit adds the closing ones. Finished rows go through lähetä, which
 * stores them in the table and prints them when palautustapa is 0. The level sums, the current and
 * previous level and the fixed position carry the state from row to row.
 */
#include "reports/tilinpaatosasettelu.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <algorithm>

namespace zelvo {

namespace {

const QString Tab = QStringLiteral("\t");
const QString CrLf = QStringLiteral("\r\n");
constexpr int32_t VirheNroTaulukkoYlittyi = 9;

// The amount column's width in twips by the print precision, its gap after it.
int summanLeveys(int tarkkuus)
{
    static constexpr int leveydet[] = {1750, 1220, 900, 660};
    // A precision outside 0 to 3 takes the nearest width, so 5 gives 660.
    return leveydet[std::clamp(tarkkuus, 0, 3)];
}

QString yksikköteksti(int tarkkuus)
{
    // Precisions without a text return an empty string, which valmistele takes as a title without
    // a unit.
    if (tarkkuus == 2)
        return QStringLiteral("luvut tuhansia");
    if (tarkkuus == 3)
        return QStringLiteral("luvut miljoonia");
    return QString();
}

QString luku(int arvo) { return QString::number(arvo); }

// A heading naming a comparison period, a cost centre or a cost object by its code gets the name.
QString sarakkeenOtsikko(QString teksti)
{
    // A semicolon ends a row in the heading strings, so one inside the text has to become a line
    // break first.
    teksti.replace(u';', CrLf);
    static const QString merkit = QStringLiteral(",;+-/*:");
    // A text with any of these marks is kept as it stands and not looked up as a single code.
    if (std::any_of(merkit.begin(), merkit.end(), [&](QChar m) { return teksti.contains(m); }))
        return teksti;
    const QStringList sanat = teksti.simplified().split(u' ');
    if (sanat.size() < 2)
        return teksti;
    // The table number is held by pointer and read only when the word matches.
    struct Haku {
        const char* sana;
        int16_t* paikka;
        const char* kenttä;
    };
    const Haku haut[] = {{"vertailukausi", &VertailukausiNro, "Nimitys"},
                         {"kustannuspaikka", &KustannuspaikkaNro, "Kustannuspaikan_nimi"},
                         {"laskentakohde", &LaskentakohdeNro, "Laskentakohteen_nimi"}};
    for (const Haku& haku : haut) {
        // "Kustannuspaikka 100" becomes "100" followed by the name stored for 100. The leading
        // word and anything after the code are dropped.
        if (sanat[0].toLower() == QLatin1String(haku.sana))
            return sanat[1].toLower() + u' ' + TauluHaeArvo(*haku.paikka, sanat[1], QString::fromLatin1(haku.kenttä));
    }
    return teksti;
}

}  // namespace

// Rounds to whole cents with halves going upwards, for negative amounts too. If a cent is 100
// units, 150 units become 200 while -150 become -100.
Currency SenteiksiPyöristäen(Currency summa)
{
    constexpr int64_t sentti = Currency::Scale / 100;
    const int64_t puolella = summa.units() + sentti / 2;
    int64_t sentit = puolella / sentti;
    // Integer division cuts towards zero, so a negative value with a remainder needs one step down
    // to act as a floor: with 100 units to a cent, -160 gives -110 / 100 = -1, then -2, that is
    // -200 units.
    if (puolella % sentti != 0 && puolella < 0)
        --sentit;
    return Currency::fromUnits(sentit * sentti);
}

// Each level must have its columns from the start, because kävele adds only to columns that a
// level already has.
Laskelmaasettelu::Laskelmaasettelu(Raporttiajo& ajo, Laskelmanasetukset& asetukset) : ajo_(ajo), asetukset_(asetukset)
{
    for (QList<Currency>& taso : tasot_.summat)
        taso = nollat();
}

// Used for the account lines; sum lines go straight to summaTeksti, so at precision 0 the two may
// be formatted differently.
QString Laskelmaasettelu::rahaTeksti(Currency summa) const
{
    if (asetukset_.tarkkuus == 0)
        return RahaTekstiksi(summa.toDouble());
    return summaTeksti(summa);
}

QString Laskelmaasettelu::summaTeksti(Currency summa) const
{
    return SummaTekstiksiTarkkuudella(summa.toDouble(), luku(asetukset_.tarkkuus));
}

// Of the exact sums; a column without turnover has no percentage.
QString Laskelmaasettelu::prosentti(Currency summa, int sarake) const
{
    // The zero test also guards the division below. The units cancel out in the ratio: 250 against
    // a turnover of 1000 gives 25.0%.
    const Currency liikevaihto = asetukset_.liikevaihto.value(sarake);
    if (liikevaihto.units() == 0)
        return QString();
    const double osuus = double(summa.units()) / double(liikevaihto.units()) * 100.0;
    return SummaTekstiksiTarkkuudella(osuus, QStringLiteral("###0.0")) + u'%';
}

void Laskelmaasettelu::valmistele()
{
    const bool tulostetaan = asetukset_.palautustapa == 0;
    const QString yksikkö = yksikköteksti(asetukset_.tarkkuus);
    // The unit is appended to the title in the settings, so a second call would append it again.
    // The page header is set anew only when the title has changed.
    if (!yksikkö.isEmpty()) {
        asetukset_.otsikko += QStringLiteral(" (") + yksikkö + u')';
        if (tulostetaan) {
            QString alatunniste;
            VsPrinterAlustus(asetukset_.otsikko, alatunniste, 0, 0, 0);
        }
    }
    const int n = asetukset_.sarakkeita;
    const bool pros = asetukset_.vertPros;
    const QString w = luku(summanLeveys(asetukset_.tarkkuus));
    // An amount takes two cells, the right-aligned figure and a 700 wide gap that also holds the
    // asterisks. summasolut must give its cells in this same order.
    const QString summa = QStringLiteral("|>") + w + QStringLiteral("|700");
    const QString prosenttisarake = QStringLiteral("|^1200");
    summasarakkeet_.clear();
    for (int i = 0; i < n; ++i)
        summasarakkeet_ += summa + (pros ? prosenttisarake : QString());
    if (tulostetaan) {
        // A heading spans the figure and its gap, 1750 + 700 = 2450 at precision 0, so it stands
        // over both cells of the rows below.
        QString otsikot = QStringLiteral("|500|4500");
        for (int i = 0; i < n; ++i) {
            otsikot += QStringLiteral("|^") + luku(summanLeveys(asetukset_.tarkkuus) + 700);
            if (pros)
                otsikot += (n == 1 ? summa + prosenttisarake : QString()) + prosenttisarake;
        }
        // The heading format is fitted first; the others shrink by the same factor.
        otsikkorivimuoto_ = ajo_.muoto(otsikot + u';');
        // With a single period the percentage layout has an inner and an outer amount column:
        // accounts use the inner one and larger totals the outer one.
        const QString yksiSumma = summa + (pros ? summa + prosenttisarake : QString());
        tilirivimuoto_ = ajo_.muoto(QStringLiteral("|500|4500") + (n >= 2 ? summasarakkeet_ : yksiSumma) + u';');
        const QString rivisummat = n == 1 ? summa + summa + (pros ? prosenttisarake : QString()) : summasarakkeet_;
        // Each level moves the text in by 100 and takes the same from its width, level 3 giving
        // 300 and 4700, so the amounts start at 5000 on every level.
        for (int l = 0; l < int(rivimuodot_.size()); ++l)
            rivimuodot_[size_t(l)] = ajo_.muoto(u'|' + luku(l * 100) + u'|' + luku(5000 - l * 100) + rivisummat + u';');
    }
    sarakeotsikot();
}

// Builds two versions of the headings: one with names looked up and percentage columns, the other
// with the period texts as given.
void Laskelmaasettelu::sarakeotsikot()
{
    const int n = asetukset_.sarakkeita;
    otsikkoteksti_.clear();
    otsikkolista_.clear();
    for (int i = 0; i < n; ++i) {
        const QString teksti = asetukset_.aikavalintatekstit.value(i);
        otsikkoteksti_ += sarakkeenOtsikko(teksti) + Tab;
        // With one period the two extra bars step over the second amount and its gap, so that "%
        // lv" lands on the percentage column.
        if (asetukset_.vertPros)
            otsikkoteksti_ += (n == 1 ? QStringLiteral("||") : QString()) + QStringLiteral("% lv") + Tab;
        otsikkolista_ += teksti + Tab;
    }
    const bool tulostetaan = asetukset_.palautustapa == 0;
    if (tulostetaan && asetukset_.kokonaan) {
        QString rivi = QStringLiteral("|||") + QString(otsikkoteksti_).replace(Tab, QStringLiteral("|")) + u';';
        ajo_.sarakeotsikko(otsikkorivimuoto_, rivi.replace(u'_', u' '), true);
    }
    OdotaRuutuNäytä(-4);
    // The headings open the table as a row of kind -9, with one tab-ended part per column as in
    // the amount rows.
    taulukko_.append({QStringLiteral("-9"), QString(), QString(),
                      asetukset_.palautustapa == 2 ? otsikkoteksti_ : otsikkolista_});
    if (tulostetaan && asetukset_.sarakkeidenOtsikot) {
        QStringList solut{QStringLiteral(" "), QStringLiteral(" ")};
        for (int i = 0; i < n; ++i)
            solut << asetukset_.aikavalintatekstit.value(i);
        ajo_.tulosta(otsikkorivimuoto_, solut, true);
    }
}

// The single way out for finished rows. It stores the amounts with the signs given and leaves the
// sign change of the liabilities side to the print and the chart. A row without kind, number and
// title is dropped.
void Laskelmaasettelu::lähetä(const QString& laji, const QString& tilinro, const QString& otsikko,
                              const QList<Currency>& summat, const QList<bool>& tyhjät, const QStringList& rahatekstit)
{
    if (laji.isEmpty() && tilinro.isEmpty() && otsikko.isEmpty())
        return;
    // Checked before the row is stored or printed.
    if (taulukko_.size() >= LaskelmanRivejäEnintään)
        Raporttiajo::virhe(VirheNroTaulukkoYlittyi, QStringLiteral("Taulukko ylittyi"));
    Laskelmarivi rivi{laji, tilinro, otsikko, QString()};
    // The chart drawn beside the print shows the amounts as the print does.
    const QList<Currency> kaaviolle = tulostettavat(summat);
    QString pelkät;
    bool numeroita = false;
    // A blank column still gets its tab, so the parts stay in step with the columns: 100, blank
    // and 50 give three tabs.
    for (int i = 0; i < summat.size(); ++i) {
        if (tyhjät.value(i)) {
            rivi.summat += Tab;
            pelkät += Tab;
            continue;
        }
        const QString teksti = summat[i].toText();
        // An account with zero in every column is left out of the chart data, though it stays in
        // the table.
        numeroita = numeroita || summat[i].units() != 0;
        pelkät += kaaviolle[i].toText() + Tab;
        rivi.summat += (asetukset_.palautustapa == 2 ? RahaTekstiksi(summat[i].toDouble()) : teksti) + Tab;
    }
    taulukko_.append(rivi);
    if (laji == QStringLiteral("T") && asetukset_.myösGraafinen && !asetukset_.eiYksittäisiäTilejä && numeroita)
        graafitiedot_ += tilinro + u' ' + otsikko + Tab + pelkät + CrLf;
    if (asetukset_.palautustapa == 0)
        tulostaRivi(rivi, summat, tyhjät, rahatekstit);
}

// Gives the cells after the title: amount, mark and, if asked for, percentage for each column.
// With one period and percentages both layouts come to five cells: an account has amount, mark,
// two blanks and percentage, an outer total two blanks, amount, mark and percentage.
QStringList Laskelmaasettelu::summasolut(const QList<Currency>& summat, const QList<bool>& tyhjät,
                                          const QStringList& rahatekstit, bool ulompi, const QString& merkki,
                                          bool tähdetJosSumma, bool tili) const
{
    const bool yksi = asetukset_.sarakkeita == 1;
    QStringList solut;
    if (yksi && ulompi)
        solut << QString() << QString();
    for (int i = 0; i < summat.size(); ++i) {
        QString teksti;
        // A ready text wins over the amount and over the blank flag; the balance difference line
        // uses this for its "Ero=" texts.
        if (i < rahatekstit.size())
            teksti = rahatekstit[i];
        else if (!tyhjät.value(i))
            teksti = tili ? rahaTeksti(summat[i]) : summaTeksti(summat[i]);
        // The fixed totals get their asterisks only beside a printed amount, while a level's mark
        // is put in even if the amount is blank.
        solut << teksti << (tähdetJosSumma ? (teksti.isEmpty() ? QString() : QStringLiteral("****")) : merkki);
        if (asetukset_.vertPros) {
            if (yksi && !ulompi)
                solut << QString() << QString();
            solut << (tyhjät.value(i) ? QString() : prosentti(summat[i], i));
        }
    }
    return solut;
}

// The books keep the equity and liabilities as credits; the printed balance sheet shows that
// side positive, as a Finnish balance sheet does.
QList<Currency> Laskelmaasettelu::tulostettavat(const QList<Currency>& kirjanpidon) const
{
    QList<Currency> summat = kirjanpidon;
    // Set by kiinteätSummat once the assets total has been sent, so only the rows after that total
    // change sign.
    if (vastattavaa_) {
        for (Currency& summa : summat)
            summa = -summa;
    }
    return summat;
}

// The kind picks the layout: T is an account, -1 a fixed total, 0 to 4 a heading and 11 to 14 the
// sum of levels 1 to 4. Other kinds print nothing; the sum of level 0, kind 10, thus stays in the
// table only.
void Laskelmaasettelu::tulostaRivi(const Laskelmarivi& rivi, const QList<Currency>& kirjanpidon, const QList<bool>& tyhjät,
                                   const QStringList& rahatekstit)
{
    const QList<Currency> summat = tulostettavat(kirjanpidon);
    const QString& laji = rivi.laji;
    if (laji == QStringLiteral("T")) {
        // Leaves the account out of the print only; lähetä has already put it in the table.
        if (asetukset_.eiYksittäisiäTilejä)
            return;
        QStringList solut{QString(), rivi.tilinro + u' ' + rivi.otsikko};
        ajo_.tulosta(tilirivimuoto_, solut + summasolut(summat, tyhjät, rahatekstit, false, QString(), false, true));
        return;
    }
    if (laji == QStringLiteral("-1")) {
        QStringList solut = QStringList{QString(), rivi.otsikko} + summasolut(summat, tyhjät, rahatekstit, true, QString(), true, false);
        ajo_.tulosta(rivimuodot_[0], QList<QStringList>{solut, {QStringLiteral(" ")}}, true);
        VsPrinterTilaaSivulla(5);
        return;
    }
    const int koodi = int(LukuAlusta(laji));
    if (koodi >= 0 && koodi <= 4) {
        // Asked for before the heading is printed, so that it can act on where the heading lands.
        VsPrinterTilaaSivulla(koodi <= 2 ? 5 : 4);
        ajo_.tulosta(rivimuodot_[size_t(koodi)], {QString(), rivi.otsikko, QString()}, true);
        return;
    }
    // Level 1 is marked with three asterisks, level 2 with two, level 3 with one and level 4 with
    // none. With one period, levels 1 and 2 stand in the outer amount column.
    if (koodi >= 11 && koodi <= 14) {
        const int taso = koodi - 10;
        const QStringList solut{QString(), rivi.otsikko};
        ajo_.tulosta(rivimuodot_[size_t(taso)],
                     solut + summasolut(summat, tyhjät, rahatekstit, taso < 3, QString(4 - taso, u'*'), false, false), true);
    }
}

// Sends the sums of open levels from the deepest upwards, as far as the smaller of the previous
// and the new level. With accounts under level 3 and a new heading of level 2, the sums of 3 and
// then 2 are sent, as kinds 13 and 12.
void Laskelmaasettelu::tasotSulje(bool summariviin, const QString& summarivinOtsikko)
{
    const int alaraja = std::min(edellinenTaso_, taso_);
    for (int t = syvin_; t >= alaraja; --t) {
        // A level that has gathered nothing since its last closing gives no sum line.
        if (!tasot_.merkitty(t))
            continue;
        // Rounding is done on a copy. The accounts were added exactly to every level, so rounding
        // at one level does not carry into the next.
        QList<Currency> summat = tasot_.taso(t);
        for (Currency& summa : summat)
            summa = SenteiksiPyöristäen(summa);
        // The title of a summing row belongs to the outermost level closed; the deeper sums before
        // it have none.
        lähetä(QStringLiteral("1") + luku(t), QString(), summariviin && t == alaraja ? summarivinOtsikko : QString(), summat);
        tasot_.taso(t) = nollat();
        tasot_.merkitty(t) = false;
        // Marks the level above so that its own sum follows, in the next pass or at a later
        // closing.
        tasot_.merkitty(t - 1) = true;
    }
}

QString Laskelmaasettelu::kiinteänOtsikko(int paikka, int liput, const QString& rivinOtsikko) const
{
    // The flags tell the signs found over all columns: 2 for negative only, 1 for positive only.
    // Mixed columns, or zeros alone, get the wording with both.
    const auto kolmesta = [liput](const char* tappio, const char* voitto, const char* molemmat) {
        if (liput == 2)
            return QString::fromUtf8(tappio);
        if (liput == 1)
            return QString::fromUtf8(voitto);
        return QString::fromUtf8(molemmat);
    };
    const int tyyppi = asetukset_.tilikartanTyyppi;
    switch (paikka) {
    case 1: return QStringLiteral("VASTAAVAA yhteensä");
    case 3:
        if (tyyppi == 1)
            return rivinOtsikko;
        return tyyppi == 2 ? QStringLiteral("KÄYTTÖKATE/HOITOKATE") : QStringLiteral("LIIKEVAIHTO");
    case 4: return kolmesta("LIIKETAPPIO", "LIIKEVOITTO", "LIIKEVOITTO/TAPPIO");
    case 5:
        return kolmesta("TAPPIO ENNEN SATUNNAISIA ERIÄ", "VOITTO ENNEN SATUNNAISIA ERIÄ",
                        "VOITTO/TAPPIO ENNEN SATUNNAISIA ERIÄ");
    case 6:
        return kolmesta("TAPPIO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA", "VOITTO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA",
                        "VOITTO/TAPPIO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA");
    default: return QString();
    }
}

// Moves to the next fixed total. For kinds other than 1 with a chart type other than 0 and 2 the
// position stays put, which the callers take as the sign to stop.
void Laskelmaasettelu::kiinteäEteenpäin()
{
    const int tyyppi = asetukset_.tilikartanTyyppi;
    if (asetukset_.laji != 1 && tyyppi != 0 && tyyppi != 2)
        return;
    int& j = asetukset_.kiinteäPaikka;
    ++j;
    // Chart type 2 has no total at position 4, so it goes from 3 straight to 5.
    if (tyyppi == 2 && j == 4)
        j = 5;
    // Position 2 is reached right after the assets total, which is where the page break between
    // the two sides belongs.
    if (j == 2 && asetukset_.palautustapa == 0 &&
        LukuAlusta(ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("Tulostus"),
                                      QStringLiteral("TaseenVastaavaaJaVastattavaaEriSivuille"))) != 0)
        VsPrinterSivunsiirto();
}

// The totals of the current position and of every further set position the row has passed.
void Laskelmaasettelu::kiinteätSummat(double paikka, const QString& rivinOtsikko, QString* rivilleJää)
{
    int& j = asetukset_.kiinteäPaikka;
    for (;;) {
        // Level -1 gathers every account and is not cleared between the income statement's totals,
        // so each of them is cumulative.
        const QList<Currency> summat = tasot_.taso(-1);
        int liput = 0;
        for (const Currency& summa : summat)
            liput |= (summa.units() > 0 ? 1 : 0) | (summa.units() < 0 ? 2 : 0);
        // The assets total is kept for the comparison in loppurivit. All levels are then cleared
        // so that the liabilities side starts from zero.
        if (j == 1) {
            vastaavaa_ = summat;
            for (QList<Currency>& taso : tasot_.summat)
                taso = nollat();
            tasot_.onSummia.fill(false);
        }
        // Here the row's own name becomes the title of the total, so it is taken from the row to
        // keep it from appearing twice.
        if (asetukset_.laji == 0 && asetukset_.tilikartanTyyppi == 1 && j == 3 && rivilleJää)
            rivilleJää->clear();
        QList<Currency> pyöristetyt = summat;
        for (Currency& summa : pyöristetyt)
            summa = SenteiksiPyöristäen(summa);
        lähetä(QStringLiteral("-1"), QString(), kiinteänOtsikko(j, liput, rivinOtsikko), pyöristetyt);
        // Set only after the total is sent: the assets total keeps its sign and the rows that
        // follow are reversed.
        vastattavaa_ = vastattavaa_ || (asetukset_.laji == 1 && j == 1);
        for (;;) {
            const int ennen = j;
            kiinteäEteenpäin();
            if (j == ennen || j >= asetukset_.kiinteäLoppu)
                return;
            const double raja = VoitonPaikat[size_t(j)];
            // A limit of 0 marks a position not in use and is passed over. If position 4 has 0,
            // position 5 has 4000 and the row is at 4500, the loop skips 4 and goes round again to
            // send the total of 5.
            if (raja != 0 && paikka <= raja)
                return;
            if (raja != 0)
                break;
        }
    }
}

// Each row goes through the same order: find its position, close levels, send due fixed totals,
// then add or send the row itself. Changing the order would put the row's amount into totals that
// should end before it.
bool Laskelmaasettelu::kävele(const QList<Tilirivi>& rivit, const std::function<bool(double)>& eteneminen)
{
    const bool kiinteät = asetukset_.laji == 0 || asetukset_.laji == 1;
    double paikka = 0;
    for (qsizetype k = 0; k < rivit.size(); ++k) {
        const Tilirivi& rivi = rivit[k];
        QString laji = rivi.laji;
        bool summariviin = false;
        bool hiljainen = false;
        // Kinds 8 and 9 close levels 1 and 2 and lend their name to the sum, without a line of
        // their own. TN is an account that is counted but not shown.
        if (laji == QStringLiteral("8") || laji == QStringLiteral("9")) {
            laji = laji == QStringLiteral("8") ? QStringLiteral("1") : QStringLiteral("2");
            summariviin = true;
        } else if (laji == QStringLiteral("TN")) {
            laji = QStringLiteral("T");
            hiljainen = true;
        }
        // Without a given position the first four characters of the account number are used:
        // "170012" is at 1700.
        paikka = rivi.paikka ? *rivi.paikka : LukuAlusta(rivi.tilinro.left(4));
        if (Perustilikartta != 0 && !rivi.tilinro.isEmpty()) {
            if (TiliOnko(rivi.tilinro) == -1)
                paikka = ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("TilinroLajittelu")));
            else
                ViestiStop2(QStringLiteral("Tiliä ") + rivi.tilinro + QStringLiteral(" ei löydy"));
        }
        const int j = asetukset_.kiinteäPaikka;
        bool erääntyy = false;
        if (kiinteät) {
            // In the income statement a heading of kind 0 brings the fixed total whatever its
            // position; other rows do so by passing the current limit.
            if (asetukset_.laji == 0 && laji == QStringLiteral("0")) {
                erääntyy = true;
            } else if (j < asetukset_.kiinteäLoppu && paikka > VoitonPaikat[size_t(j)]) {
                erääntyy = true;
                // Makes tasotSulje close at least down to level 1, so the level sums are out
                // before the fixed total.
                edellinenTaso_ = std::min(edellinenTaso_, 1);
            }
        }
        const bool tili = laji == QStringLiteral("T");
        QString otsikko = rivi.nimi;
        if (!tili || erääntyy) {
            // An account normally stays on the level of the heading above it. One that sets off a
            // fixed total drops to level 0, as the headings before that total no longer cover it.
            taso_ = tili ? 0 : std::clamp(int(LukuAlusta(laji)), 0, 4);
            if (taso_ > syvin_ && !erääntyy)
                syvin_ = taso_;
            tasotSulje(summariviin, otsikko);
        }
        if (erääntyy)
            kiinteätSummat(paikka, rivi.nimi, &otsikko);
        if (tili) {
            // On level 2 the amount is added to levels -1, 0, 1 and 2, which lets each level be
            // summed and cleared on its own.
            for (int t = -1; t <= taso_; ++t) {
                QList<Currency>& summat = tasot_.taso(t);
                for (int i = 0; i < summat.size() && i < rivi.summat.size(); ++i)
                    summat[i] += rivi.summat[i];
                tasot_.merkitty(t) = true;
            }
            if (!hiljainen)
                lähetä(laji, rivi.tilinro, otsikko, rivi.summat);
        } else if (!summariviin && !laji.isEmpty()) {
            lähetä(laji, QString(), otsikko, {});
        }
        edellinenTaso_ = taso_;
        // Progress runs from 50 to 95. A false answer ends the walk at once, without the closing
        // totals of loppurivit.
        if (!eteneminen(50 + 45.0 * double(k + 1) / double(rivit.size())))
            return false;
    }
    loppurivit(paikka);
    return true;
}

// Closes what is still open, then sends the fixed totals not yet reached and the last total of the
// statement.
void Laskelmaasettelu::loppurivit(double viimeinenPaikka)
{
    edellinenTaso_ = 1;
    tasotSulje(false, QString());
    const int tyyppi = asetukset_.tilikartanTyyppi;
    if (asetukset_.laji == 0 && (tyyppi == 0 || tyyppi == 2)) {
        // Later rows can no longer pass the limits, so the remaining positions up to 6 are forced
        // out one call after another. The test for an unmoved position keeps this from looping for
        // ever.
        while (asetukset_.kiinteäPaikka <= 6) {
            const int ennen = asetukset_.kiinteäPaikka;
            taso_ = 0;
            edellinenTaso_ = 0;
            kiinteätSummat(viimeinenPaikka, QString(), nullptr);
            tasotSulje(false, QString());
            if (asetukset_.kiinteäPaikka == ennen)
                break;
        }
    }
    QList<Currency> summat = tasot_.taso(-1);
    QList<Currency> pyöristetyt = summat;
    for (Currency& summa : pyöristetyt)
        summa = SenteiksiPyöristäen(summa);
    if (asetukset_.laji == 0) {
        int liput = 0;
        // These flags differ from those in kiinteätSummat: 1 is negative and 2 is zero or more, so
        // a zero result is titled as a profit or surplus. Columns of both signs get the combined
        // title.
        for (const Currency& summa : summat)
            liput |= summa.units() < 0 ? 1 : 2;
        const bool yhdistys = tyyppi == 1 || tyyppi == 2;
        QString otsikko;
        if (liput == 1)
            otsikko = yhdistys ? QStringLiteral("TILIKAUDEN ALIJÄÄMÄ") : QStringLiteral("TILIKAUDEN TAPPIO");
        else if (liput == 2)
            otsikko = yhdistys ? QStringLiteral("TILIKAUDEN YLIJÄÄMÄ") : QStringLiteral("TILIKAUDEN VOITTO");
        else
            otsikko = yhdistys ? QStringLiteral("TILIKAUDEN YLIJÄÄMÄ/ALIJÄÄMÄ") : QStringLiteral("TILIKAUDEN VOITTO/TAPPIO");
        lähetä(QStringLiteral("-1"), QString(), otsikko, pyöristetyt);
        return;
    }
    if (asetukset_.laji == 2) {
        lähetä(QStringLiteral("-1"), QString(), QString(), pyöristetyt);
        return;
    }
    QString otsikko = QStringLiteral("VASTATTAVAA YHTEENSÄ");
    // Position 2 means that the assets total has been sent and no other since. Otherwise the sum
    // cannot be called the liabilities side and gets a neutral title.
    if (asetukset_.kiinteäPaikka != 2) {
        ViestiStop(QStringLiteral("Parametreissa on määritelty väärin taseen viimeinen VASTAAVAA ja VASTATTAVAA tilit"));
        otsikko = QStringLiteral("YHTEENSÄ");
    }
    lähetä(QStringLiteral("-1"), QString(), otsikko, pyöristetyt);
    QList<Currency> erot;
    QList<bool> tasan;
    QStringList rahat;
    bool eroaa = false;
    for (int i = 0; i < summat.size(); ++i) {
        // The liabilities are kept as credits, so a matching balance adds up to zero: 1000 and
        // -1000 give 0, while 1000 and -990 give 10. Rounding the difference drops anything that
        // comes to less than a cent.
        const Currency ero = SenteiksiPyöristäen(vastaavaa_.value(i) + summat[i]);
        erot << ero;
        tasan << (ero.units() == 0);
        rahat << (ero.units() == 0 ? QString() : QStringLiteral("Ero=") + RahaTekstiksi(ero.toDouble()));
        eroaa = eroaa || ero.units() != 0;
    }
    // Sent only when some column differs; the columns that match are left blank. The ready texts
    // keep the sign worked out here, untouched by the reversal on the liabilities side.
    if (eroaa)
        lähetä(QStringLiteral("-1"), QString(), QStringLiteral("Tase eroittaa"), erot, tasan, rahat);
}

}  // namespace zelvo
