/*
 * Computes, prints and files the balance sheet page of form 6B and the closing answers of its
 * record. Amounts come from rules in the run's settings or from form 8A, and the sections work
 * through shared state in Verolomakeajo: kokonaissumma and välisumma collect, summaKäännetään
 * turns signs, tilitMerkitään and merkintäkenttä steer the marking of accounts. A section clears
 * the totals it uses, so assets and liabilities return theirs by value before the next one
 * overwrites them. Assets and liabilities must both be done before the net assets, and a cancel is
 * looked for between the sections.
 */
#include "tax/verolomake6b_s4.h"

#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomake6b_s2summat.h"
#include "tax/verolomake6b_s4_kentat.h"
#include "tax/verolomake73.h"
#include "tax/verolomake8a.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakearvot.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakesaanto.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <QRegularExpression>

#include <span>

namespace zelvo {

namespace {

using namespace verolomakekentat::lomake6b_s4;
using verolomakekentat::Summakohta;

constexpr int PalanPituus = 70;

// The array order is also the filing order. The returned amounts are dropped, because the callers
// read their sums from the run's totals.
void kentätTulosta(Verolomakeajo& ajo, std::span<const Summakohta> kentät)
{
    for (const Summakohta& k : kentät)
        VarallisuuskenttäTulosta(ajo, QString::fromLatin1(k.koodi), k.x, k.y);
}

void merkki(int x, int y) { VsPrinterTeksti(int16_t(x), int16_t(y), 0, 0, QStringLiteral("X"), QString()); }

// Files the subtotal collected since the last clearing, then clears it so that the next group
// starts from zero. The grand total in kokonaissumma is left alone. The code doubles as the
// caption of an error line.
void välisummaTulosta(Verolomakeajo& ajo, const char* koodi, float y)
{
    const QString k = QString::fromLatin1(koodi);
    LomakesummaTarkistaen(ajo, k, k, ajo.välisumma.toDouble(), Vastaavaa, y);
    ajo.välisumma = Currency();
}

// A value of form 8A into both totals and its own field.
void osakearvoTulosta(Verolomakeajo& ajo, const char* koodi, Currency arvo, float y)
{
    ajo.kokonaissumma += arvo;
    ajo.välisumma += arvo;
    const QString k = QString::fromLatin1(koodi);
    LomakesummaTarkistaen(ajo, k, k, arvo.toDouble(), Vastaavaa, y);
}

// Runs the body of form 8A in the middle of the asset column and returns its three sums, or three
// zeros when no function was given. The print position is saved around the call because the body
// works on the same run.
Osakesummat osakkeetLaske(Verolomakeajo& ajo, const Osakelaskenta& osakkeet)
{
    if (!osakkeet)
        return {};
    const int x = ajo.x;
    const float y = ajo.y;
    // Up only during the call: osakearvoTulosta adds the three sums to the totals itself, so
    // counting them here as well would double them.
    ajo.summiinEiLasketa = true;
    ajo.summalajinLisä = QStringLiteral(" (lomakkeella 8A)");
    const Osakesummat summat = osakkeet(ajo);
    ajo.summiinEiLasketa = false;
    ajo.summalajinLisä.clear();
    ajo.x = x;
    ajo.y = y;
    return summat;
}

// Prints the asset column from top to bottom and returns its total. The order of the calls carries
// the arithmetic: each subtotal covers exactly what was added since the previous one, so a field
// moved across a välisummaTulosta call changes both subtotals.
Currency vastaavaa(Verolomakeajo& ajo, const Osakelaskenta& osakkeet)
{
    ajo.tilitMerkitään = true;
    ajo.kokonaissumma = Currency();
    ajo.välisumma = Currency();
    kentätTulosta(ajo, Aineettomat);
    // One run gives all three values, though 424 and 430 are not needed until further down the
    // column.
    const Osakesummat summat = osakkeetLaske(ajo, osakkeet);
    osakearvoTulosta(ajo, "405", summat.käyttöomaisuus, 54);
    kentätTulosta(ajo, Saamiset);
    välisummaTulosta(ajo, "410", 86);
    kentätTulosta(ajo, Vaihtoomaisuus);
    välisummaTulosta(ajo, "418", 136);
    kentätTulosta(ajo, Rahoitus1);
    osakearvoTulosta(ajo, "424", summat.rahoitusomaisuus, 172);
    kentätTulosta(ajo, Rahoitus2);
    välisummaTulosta(ajo, "429", 204);
    osakearvoTulosta(ajo, "430", summat.muutSijoitukset, 211);
    const Asettelu& asettelu = VuodenAsettelu(ajo.vuosi);
    kentätTulosta(ajo, asettelu.muutSijoitukset);
    // Where 434 is a rule field its line is filed once: by its rule, else with 0.
    if (asettelu.sääntö434) {
        if (ajo.asetus(VarallisuuslaskelmaOsio, QStringLiteral("434")).isEmpty())
            ajo.rivi(QStringLiteral("434"), QStringLiteral("0"));
    } else {
        // The subtotal was cleared at 429, so it now holds 430 and the fields after it: 1000 in
        // 430 and 200 in 431 give 1200 here.
        välisummaTulosta(ajo, "434", 236);
    }
    // Lowered here so that the fields printed later without marking, such as 461 and 462, do not
    // record their accounts.
    ajo.tilitMerkitään = false;
    const Currency yhteensä = ajo.kokonaissumma;
    LomakesummaSellaisenaan(ajo, QStringLiteral("435"), yhteensä.toDouble(), Vastaavaa, 245);
    return yhteensä;
}

// Liabilities are summed with the sign turned. Both flags are lowered again before the total is
// filed, and the total is returned because velkajakoTarkasta clears kokonaissumma.
Currency velat(Verolomakeajo& ajo)
{
    ajo.tilitMerkitään = true;
    ajo.summaKäännetään = true;
    ajo.kokonaissumma = Currency();
    kentätTulosta(ajo, Velat);
    ajo.summaKäännetään = false;
    ajo.tilitMerkitään = false;
    const Currency yhteensä = ajo.kokonaissumma;
    LomakesummaSellaisenaan(ajo, QStringLiteral("460"), yhteensä.toDouble(), Vastattavaa, 87);
    return yhteensä;
}

// Prints and files 461 and 462, then compares their sum with the liabilities total, both rounded
// to two decimals. With 1000.00 in 460, the parts 600.00 and 399.99 give the error line; the run
// goes on regardless.
void velkajakoTarkasta(Verolomakeajo& ajo, Currency velatYhteensä)
{
    ajo.kokonaissumma = Currency();
    ajo.summaKäännetään = true;
    kentätTulosta(ajo, Velkajako);
    ajo.summaKäännetään = false;
    if (ajo.kokonaissumma.rounded(2) != velatYhteensä.rounded(2))
        ajo.virheLisää(QStringLiteral(": Velat yhteensä (460) on eri kuin Lyhyt aikaiset velat (461) ja pitkäaikaiset velat "
                                      "(462) yhteensä"));
}

// A figure whose sign chooses between two fields: not negative the first, else the second with
// the sign turned.
void etumerkillä(Verolomakeajo& ajo, double summa, const char* positiivinen, float yPositiivinen, const char* negatiivinen,
                 float yNegatiivinen)
{
    // Zero goes to the first field. A figure of -250 is filed as 250 in the second one, so the
    // amount handed on is not negative in either branch.
    ajo.kenttäkuvaus.clear();
    if (summa >= 0)
        LomakesummaTarkistaen(ajo, QString::fromLatin1(positiivinen), QString(), summa, Vastattavaa, yPositiivinen);
    else
        LomakesummaTarkistaen(ajo, QString::fromLatin1(negatiivinen), QString(), -summa, Vastattavaa, yNegatiivinen);
}

// Builds the equity total in kokonaissumma step by step: the fields with rules, the earlier years'
// result, the result of the year, the items in Erot, and last the total in 478. The clearing at
// the top must come before the first field and must not be repeated between the steps.
void omaPääoma(Verolomakeajo& ajo)
{
    ajo.tilitMerkitään = true;
    ajo.summaKäännetään = true;
    ajo.kokonaissumma = Currency();
    kentätTulosta(ajo, Omapääoma);

    // The 474 rule is evaluated directly instead of through VarallisuuskenttäTulosta, since the
    // sign of its result decides between 474 and 475. The marking field therefore has to be set by
    // hand first.
    ajo.merkintäkenttä = QStringLiteral("474");
    ajo.kenttäkuvaus.clear();
    const Currency aiemmat = LaskentasääntöLaske(ajo.asetus(VarallisuuslaskelmaOsio, QStringLiteral("474")), ajo);
    ajo.summaKäännetään = false;
    etumerkillä(ajo, aiemmat.toDouble(), "474", 152, "475", 158);

    ajo.tilitMerkitään = false;
    // The result of the year is positive for a loss.
    const double tulos = ajo.tulos;
    // Subtracting turns the sign: a profit of 5000 is held as -5000, raises the total by 5000 and
    // goes to 476 as 5000. A loss of 300 lowers the total by 300 and goes to 477 as 300.
    ajo.kokonaissumma -= Currency::fromDouble(tulos).value_or(Currency());
    etumerkillä(ajo, -tulos, "476", 164, "477", 170);

    for (const Summakohta& k : Erot) {
        ajo.summaKäännetään = true;
        VarallisuuskenttäTulosta(ajo, QString::fromLatin1(k.koodi), k.x, k.y);
    }
    ajo.summaKäännetään = false;
    LomakesummaSellaisenaan(ajo, QStringLiteral("478"), ajo.kokonaissumma.toDouble(), Vastattavaa, 207);
}

// The parameter must be exactly 1, 2 or 3. It picks the mark's place and is filed as 177: 2 marks
// x = 110 and files "2". Another value, 0 included, gets no mark and no line, just the error.
void tilintarkastus(Verolomakeajo& ajo)
{
    const QString osio = VerolomakevuodenOsio(ajo.vuosi);
    const double suoritettu = ajo.parametrit.luku(osio, QStringLiteral("TilintarkastusSuoritettu"));
    const int merkinX[] = {95, 110, 135};
    if (suoritettu == 1 || suoritettu == 2 || suoritettu == 3) {
        const int tila = int(suoritettu);
        merkki(merkinX[tila - 1], 224);
        ajo.rivi(QStringLiteral("177"), QString::number(tila));
    } else {
        ajo.virheLisää(QStringLiteral("177: Tilintarkastuksen suoritustilaa ei ole määritelty parametreissa."));
    }
    // With 2 in the parameter, a 2011 form stops here without 178, while the 2010 form goes on and
    // answers it.
    if (int(suoritettu) != 1 && !VuodenAsettelu(ajo.vuosi).kertomusAina)
        return;
    // The key states a negative, so a value other than 0 means that there are no adverse
    // statements and is filed as 1; a value of 0 is filed as 2.
    if (ajo.parametrit.luku(osio, QStringLiteral("TilintarkastuskertomusEiSisälläKielteisiäLausuntoja")) != 0) {
        merkki(114, 235);
        ajo.rivi(QStringLiteral("178"), QStringLiteral("1"));
    } else {
        merkki(95, 235);
        ajo.rivi(QStringLiteral("178"), QStringLiteral("2"));
    }
}

// 179 is answered either way, but the year goes out as 531 only after a yes. It is passed on as
// the text found in the settings.
void omistajanvaihdos(Verolomakeajo& ajo)
{
    if (ajo.parametrit.luku(VerolomakkeetOsio, QStringLiteral("OsakepääomanMuutos_OnkoYliPuoletVaihtanutOmistajaa")) != 0) {
        merkki(113, 263);
        ajo.rivi(QStringLiteral("179"), QStringLiteral("1"));
        const QString vuosi = ajo.asetus(VerolomakkeetOsio, QStringLiteral("OsakepääomanMuutos_VuosiJolloinVaihtoTapahtunut"));
        VsPrinterTeksti(166, 262, 0, 0, vuosi, QString());
        ajo.rivi(QStringLiteral("531"), vuosi);
    } else {
        merkki(100, 263);
        ajo.rivi(QStringLiteral("179"), QStringLiteral("2"));
    }
}

// Dates the form by the run's own time stamp, not by the clock, so every use of ajo.tehty agrees.
// A missing name or position adds an error line, yet 755 and 043 are filed even when empty.
void allekirjoitus(Verolomakeajo& ajo)
{
    const QDate tänään = ajo.tehty.date();
    VsPrinterTeksti(30, 277, 0, 0, PvmMuotoile(23, tänään), QString());
    ajo.rivi(QStringLiteral("754"), PvmMuotoile(20, tänään));
    const QString nimi = ajo.asetus(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"));
    VsPrinterTeksti(70, 280, 0, 0, nimi, QString());
    ajo.rivi(QStringLiteral("755"), nimi);
    if (nimi.isEmpty())
        ajo.virhelista += QStringLiteral("6B:755: Veroilmoituksen allekirjoittaja puuttuu\r\n");
    ajo.rivi(QStringLiteral("047"), QStringLiteral("x"));
    const QString asema = ajo.asetus(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"));
    ajo.rivi(QStringLiteral("043"), asema);
    if (asema.isEmpty())
        ajo.virhelista += QStringLiteral("6B:043: Veroilmoituksen allekirjoittajan asema yrityksessä puuttuu\r\n");
}

// 757 and 756 are filed with 0 or 1 in every run. The list of attachments follows when either kind
// exists and the list has text.
void tyviliitteet(Verolomakeajo& ajo)
{
    const bool paperi = ajo.parametrit.luku(TyviOsio, QStringLiteral("TyviaineistonLisäksiOnPaperiliitteitä")) != 0;
    const bool pdf = ajo.parametrit.luku(TyviOsio, QStringLiteral("TyviaineistonLisäksiOnPDFliitteitä")) != 0;
    ajo.rivi(QStringLiteral("757"), paperi ? QStringLiteral("1") : QStringLiteral("0"));
    ajo.rivi(QStringLiteral("756"), pdf ? QStringLiteral("1") : QStringLiteral("0"));
    if (!paperi && !pdf)
        return;
    const QStringList palat = PaperiliiteluetteloPaloina(ajo.asetus(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä")));
    if (palat.isEmpty())
        return;
    // The count is of pieces, not of lines in the list: a single line of 150 characters files 3
    // here and then three 758 lines.
    ajo.rivi(QStringLiteral("002"), QString::number(palat.size()));
    for (const QString& pala : palat)
        ajo.rivi(QStringLiteral("758"), pala);
}

// The order of the calls is the order of the lines in the record. An attachment box that is not
// chosen leaves neither a mark nor a line.
void lopetuskentät(Verolomakeajo& ajo)
{
    tilintarkastus(ajo);
    omistajanvaihdos(ajo);
    const QString osio = VerolomakevuodenOsio(ajo.vuosi);
    for (const Liiteruutu& r : VuodenAsettelu(ajo.vuosi).liitteet) {
        if (ajo.parametrit.luku(osio, QString::fromUtf8(r.avain)) != 0) {
            merkki(r.x, r.y);
            ajo.rivi(QString::fromLatin1(r.koodi), QStringLiteral("1"));
        }
    }
    allekirjoitus(ajo);
    tyviliitteet(ajo);
}

// A sum that cannot be held as Currency becomes 0.
Currency euroiksi(double summa) { return Currency::fromDouble(summa).value_or(Currency()); }

}  // namespace

// Filled by position: the total first, then the taxable part. The tax-free sum of form 73 is not
// passed on.
Osinkosummat Lomake73Osinkosummat(Verolomakeajo& ajo)
{
    const Lomake73Summat summat = Lomake73Laske(ajo);
    return {euroiksi(summat.yhteensä), euroiksi(summat.veronalainen)};
}

// Filled by position, so the order of the form's tables decides what lands in 405, 424 and 430.
Osakesummat Lomake8aOsakesummat(Verolomakeajo& ajo)
{
    const Lomake8aArvot arvot = Lomake8aLaske(ajo);
    return {euroiksi(arvot.taulukot[0]), euroiksi(arvot.taulukot[1]), euroiksi(arvot.taulukot[2])};
}

void Lomake6bSivut2ja4(Verolomakeajo& ajo)
{
    if (!ajo.keskeytetty() && Lomake6bSivut2ja3(ajo, Lomake73Osinkosummat))
        Lomake6bSivu4(ajo, Lomake8aOsakesummat);
}

// The marking field is set before the rule is evaluated, so that accounts met there belong to this
// code. The sign follows summaKäännetään as the caller left it. Without a rule ajo.summa is
// zeroed, so the previous field's amount does not linger.
Currency VarallisuuskenttäTulosta(Verolomakeajo& ajo, const QString& koodi, int x, float y)
{
    const QString avain = koodi.trimmed();
    ajo.merkintäkenttä = avain;
    const QString sääntö = ajo.asetus(VarallisuuslaskelmaOsio, avain);
    if (sääntö.isEmpty()) {
        ajo.summa = 0;
        return Currency();
    }
    ajo.kenttäkuvaus = QStringLiteral("Varallisuuslaskelman kenttä ") + avain;
    const Currency summa = LaskentasääntöLaske(sääntö, ajo);
    LomakesummaTarkistaen(ajo, avain, ajo.kenttäkuvaus, summa.toDouble(), x, y);
    return summa;
}

bool Lomake6bSivu4(Verolomakeajo& ajo, const Osakelaskenta& osakkeet)
{
    ajo.lomakekohta = QStringLiteral("6B:Sivu 4: ");
    ajo.virhekohta = 630;
    // Clears what earlier pages may have left: a sign flag still up would turn the assets as well.
    ajo.summaKäännetään = false;
    ajo.summasarake = 0;
    if (!ajo.tyviajo()) {
        ajo.sivukuva(QString::fromLatin1(VuodenAsettelu(ajo.vuosi).kuva), -0.5, 0.1, 21, 30);
        VsPrinterTeksti(50, 9, 0, 0, KenttäLue(ParametritNro, QStringLiteral("Ly_tunnus")).toString(), QString());
    }
    ajo.raportti.eteneminen(45);

    const Currency varat = vastaavaa(ajo, osakkeet);
    ajo.raportti.eteneminen(46);
    if (ajo.keskeytetty())
        return false;
    const Currency velatYhteensä = velat(ajo);
    velkajakoTarkasta(ajo, velatYhteensä);
    ajo.raportti.eteneminen(47);
    if (ajo.keskeytetty())
        return false;
    // Rounded before the sign is tested, so a difference of -0.004 counts as zero and goes to 573
    // instead of 574.
    etumerkillä(ajo, Pyöristä((varat - velatYhteensä).toDouble(), 2), "573", 106, "574", 112);
    omaPääoma(ajo);
    ajo.raportti.eteneminen(48);
    if (ajo.keskeytetty())
        return false;
    lopetuskentät(ajo);
    return true;
}

// A line of 150 characters gives pieces of 70, 70 and 10. An empty line never enters the inner
// loop. The length is counted in QString's UTF-16 units.
QStringList PaperiliiteluetteloPaloina(const QString& luettelo)
{
    // A line end of any kind ends a line, so that no piece carries one into the filing file.
    const QString teksti = luettelo.trimmed();
    QStringList palat;
    if (teksti.isEmpty())
        return palat;
    for (const QString& rivi : teksti.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        for (qsizetype alku = 0; alku < rivi.size(); alku += PalanPituus)
            palat << rivi.mid(alku, PalanPituus);
    }
    return palat;
}

}  // namespace zelvo
