/*
 * Calculates profitability, turnover-time and liquidity figures from the year balances of the
 * accounts and prints them with their formulas. TunnusluvutTulosta runs the work inside the report
 * frame: summatLaske first collects the sums through Summat, by sort-key range or by account
 * group, and tulosta then derives and prints the figures. Signs are turned while collecting, so
 * the later arithmetic and the printed formulas depend on the sign rules in Tunnuslukusummat. A
 * zero turnover must stop the run before printing, because the percentages divide by it without a
 * test.
 */
#include "reports/tunnusluvut.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/raha.h"
#include "core/tekstit_korvaus.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <cmath>

namespace zelvo {

namespace {

const QString EiVoiLaskea = QStringLiteral(" <ei voi laskea>");

// The sums the figures are made of, each with the sign that makes its usual balance positive.
struct Tunnuslukusummat {
    Currency tulos;            // P, the income statement's result
    Currency liikevaihto;      // LV
    Currency liikevoitto;      // LVO
    Currency varausmuutos;     // -G(16)
    Currency valmistevarasto;  // -G(8)
    Currency omaKäyttö;        // -G(9)
    Currency muuttuvatKulut;   // -G(10), negative for costs
    Currency poistot;          // -G(15), negative for costs
    Currency myyntisaamiset;   // G(2)
    Currency saadutEnnakot;    // -G(17)
    Currency ostovelat;        // -G(7)
    Currency maksetutEnnakot;  // G(18)
    Currency ostot;            // G(11)
    Currency vaihtoOmaisuus;   // G(1)
    Currency rahoitusomaisuus; // G(3)
    Currency lyhytVieras;      // -G(6)

    // Costs are already negative, so they are added. With turnover 1000, stock increase 50, own
    // use 0 and costs -400 the margin is 650; the printed formula turns the cost back and shows "-
    // 400".
    Currency myyntikate() const { return liikevaihto + valmistevarasto + omaKäyttö + muuttuvatKulut; }
    // Depreciation is negative, so subtracting it adds it back: 200 - (-50) = 250.
    Currency käyttökate() const { return liikevoitto - poistot; }
    Currency tilikaudenVoitto() const { return tulos - varausmuutos; }
};

class Summat {
public:
    // The balance field is fixed here from the report currency, so the sums of one run are in the
    // same currency. The run is held by reference and must outlive this object.
    explicit Summat(Raporttiajo& ajo) : ajo_(ajo), kenttä_(QStringLiteral("Vuosisaldo_") + valuutta()) {}

    // The sum over the sort keys above position 2 and, when given, at most the upper position.
    Currency väli(std::optional<double> yläraja)
    {
        // The lower limit is exclusive and the upper one inclusive. The ranges share the same
        // start, so a higher upper position gives a longer running subtotal of the income
        // statement, and no upper position takes it to the end.
        QVariantList arvot{LajitteluavaimenRaja(VoitonPaikat[2])};
        QString sql = QStringLiteral("Select sum(") + kenttä_ + QStringLiteral(") from tilit where Tilinrolajittelu>?");
        if (yläraja) {
            sql += QStringLiteral(" and Tilinrolajittelu<=?");
            arvot << LajitteluavaimenRaja(*yläraja);
        }
        return summa(sql, arvot);
    }
    // The sum over the accounts whose group list holds the group.
    Currency ryhmä(int ryhmä)
    {
        // Commas are put around both the list and the number so that whole numbers are compared:
        // group 1 is found in "1,16" but not in "16,11". An account with a Null list gives Null in
        // the comparison and is left out.
        return summa(QStringLiteral("Select sum(") + kenttä_
                         + QStringLiteral(") from Tilit Where instr(1,','+Tilit.Tunnuslukumääritys+',' , ?)>0"),
                     {u',' + QString::number(ryhmä) + u','});
    }

private:
    static QString valuutta() { return Raporttiajo::valuutanPääte() == QLatin1String("mk") ? QStringLiteral("Mk") : QStringLiteral("Euro"); }
    Currency summa(const QString& sql, const QVariantList& arvot)
    {
        std::unique_ptr<jet::Recordset> rivi = ajo_.apukysely(sql, arvot);
        // A query that returns no row counts as zero.
        return rivi->eof() ? Currency() : RahaArvo(Raporttiajo::sarake(*rivi, 0));
    }

    Raporttiajo& ajo_;
    QString kenttä_;
};

// Income, liabilities and other credit balances are stored as negative, so their sums are negated;
// assets and purchases keep their sign. Changing a sign here also changes the derived margins and
// the printed formulas.
Tunnuslukusummat summatLaske(Raporttiajo& ajo)
{
    Summat s(ajo);
    Tunnuslukusummat t;
    t.tulos = -s.väli(std::nullopt);
    t.varausmuutos = -s.ryhmä(16);
    t.liikevaihto = -s.väli(VoitonPaikat[3]);
    t.liikevoitto = -s.väli(VoitonPaikat[4]);
    t.valmistevarasto = -s.ryhmä(8);
    t.omaKäyttö = -s.ryhmä(9);
    t.muuttuvatKulut = -s.ryhmä(10);
    t.poistot = -s.ryhmä(15);
    t.myyntisaamiset = s.ryhmä(2);
    t.saadutEnnakot = -s.ryhmä(17);
    t.ostovelat = -s.ryhmä(7);
    t.maksetutEnnakot = s.ryhmä(18);
    t.ostot = s.ryhmä(11);
    t.vaihtoOmaisuus = s.ryhmä(1);
    t.rahoitusomaisuus = s.ryhmä(3);
    t.lyhytVieras = -s.ryhmä(6);
    return t;
}

QString raha(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

// The divisor must not be zero; TunnusluvutTulosta checks it before anything is printed. A margin
// of 650 on a turnover of 1000 gives 65.
QString prosentti(Currency osoittaja, Currency liikevaihto)
{
    const double arvo = osoittaja.toDouble() * 100 / liikevaihto.toDouble();
    return SummaTekstiksiTarkkuudella(Pyöristä(arvo, 2), QStringLiteral("#####0.0"));
}

// Whole days of 365 × osoittaja / nimittäjä; the failure text when the denominator is 0.
QString päivät(Currency osoittaja, Currency nimittäjä)
{
    if (nimittäjä == Currency())
        return EiVoiLaskea;
    // Adding 0.5 and taking the floor rounds to the nearest day: 365 × 120 / 1000 = 43.8 gives 44.
    return LukuTekstinä(std::floor(365 * osoittaja.toDouble() / nimittäjä.toDouble() + 0.5));
}

QString suhdeluku(Currency osoittaja, Currency nimittäjä)
{
    // Without short-term debt there is no ratio, and the row shows a zero instead of the failure
    // text used for the day counts.
    if (nimittäjä == Currency())
        return QStringLiteral("0,00");
    return SummaTekstiksiTarkkuudella(osoittaja.toDouble() / nimittäjä.toDouble(), QStringLiteral("####0.0"));
}

// The horizontal shift becomes the width of an extra first column, which works as the left margin.
// This is why the row texts begin with "|": their first cell is left empty.
QString muoto(const QString& sarakkeet)
{
    float kerroin = 0;
    return SarakeleveydetSkaalaa(LukuTekstinä(double(TulostusVaakasiirto)) + sarakkeet, kerroin);
}

// A figure row: "x" breaks the line, "w" and "z" draw the fraction line.
void lukurivi(const QString& muoto, const QString& rivi)
{
    // The replacements run over the whole text, column format included, so names and words passed
    // here must not contain a plain x, w or z. The line break goes first, then the short and the
    // long fraction line.
    QString teksti = KorvaaKaikki(muoto + rivi, QStringLiteral("x"), QStringLiteral("\r\n"));
    teksti = KorvaaKaikki(teksti, QStringLiteral("w"), QString(30, u'-'));
    teksti = KorvaaKaikki(teksti, QStringLiteral("z"), QString(50, u'-'));
    Taulukkolaji = 1;
    VsPrinterTable(teksti + u';');
}

// Unlike lukurivi, this adds no closing ";" and replaces no letters; the texts bring their own row
// ends, and "; | ;" leaves a blank row after the explanation.
void selitysrivi(const QString& muoto, const QString& rivi)
{
    Taulukkolaji = 1;
    VsPrinterTable(muoto + rivi);
}

void tulosta(const Tunnuslukusummat& t)
{
    const QString luku = muoto(QStringLiteral("|+3500|+^4500|+^500|+^4500|+^2000;"));
    const QString selitys = muoto(QStringLiteral("|1000|14000;"));
    const QString otsikko = muoto(QStringLiteral("|14000;"));
    const QString LV = raha(t.liikevaihto);
    // Builds a row with the name, the formula in words, the same formula in amounts, and the
    // result. Both fractions are drawn over three lines, with turnover under the line.
    const auto prosenttirivi = [&](const QString& nimi, const QString& sanoin, Currency osoittaja) {
        lukurivi(luku, u'|' + nimi + QStringLiteral(" =| ") + sanoin + QStringLiteral("x 100 * wxLiikevaihto|=|")
                           + raha(osoittaja) + QStringLiteral("x100 * w =x") + LV + u'|' + prosentti(osoittaja, t.liikevaihto)
                           + QStringLiteral("%"));
    };

    VsPrinterTable(otsikko + QStringLiteral("|Kannattavuus"));
    prosenttirivi(QStringLiteral("Myyntikateprosentti"), QStringLiteral("Myyntikate"), t.myyntikate());
    selitysrivi(selitys, QStringLiteral("||Myyntikate = Liikevaihto + Valmistevaraston lisäys + Valmistus omaan käyttöön - "
                                        "Muuttuvat kulut \r\n = ")
                             + LV + QStringLiteral(" + ") + raha(t.valmistevarasto) + QStringLiteral(" + ") + raha(t.omaKäyttö)
                             + QStringLiteral(" - ") + raha(-t.muuttuvatKulut) + QStringLiteral(" = ") + raha(t.myyntikate())
                             + QStringLiteral("; | ;"));
    prosenttirivi(QStringLiteral("Käyttökateprosentti"), QStringLiteral("Käyttökate"), t.käyttökate());
    selitysrivi(selitys, QStringLiteral("||Käyttökate =Liikevoitto + Suunnitelman mukaiset poistot = ") + raha(t.liikevoitto)
                             + QStringLiteral(" + ") + raha(-t.poistot) + QStringLiteral(" = ") + raha(t.käyttökate())
                             + QStringLiteral("; | ;"));
    prosenttirivi(QStringLiteral("Liikevoittoprosentti"), QStringLiteral("Liikevoitto"), t.liikevoitto);
    prosenttirivi(QStringLiteral("Voittoprosentti"), QStringLiteral("Tilikauden voitto"), t.tilikaudenVoitto());
    selitysrivi(selitys, QStringLiteral("||Tilikauden voitto = Tuloslaskelman voitto + vapaaehtoisten varausten muutos = ")
                             + raha(t.tulos) + QStringLiteral(" + ") + raha(-t.varausmuutos) + QStringLiteral(" = ")
                             + raha(t.tilikaudenVoitto()) + QStringLiteral("; | ;"));

    VsPrinterTable(otsikko + QStringLiteral("|Tehokkuus"));
    lukurivi(luku, QStringLiteral("|Myyntisaamisten kiertoaika =| 365 *(Myyntisaamiset - Saadut ennakot)xzxLiikevaihto|=|365 * (")
                       + raha(t.myyntisaamiset) + QStringLiteral(" - ") + raha(t.saadutEnnakot) + QStringLiteral(")xz =x") + LV
                       + u'|' + päivät(t.myyntisaamiset - t.saadutEnnakot, t.liikevaihto) + QStringLiteral(" päivää"));
    // Both the numerator and the divisor can be zero here. Payables 60, advances paid 10 and
    // purchases 600 give 365 × 50 / 600, about 30 days; without purchases the failure text is
    // printed.
    lukurivi(luku, QStringLiteral("|Ostovelkojen kiertoaika =| 365 *(Ostovelat - Maksetut ennakot)xzxOstot|=|365 * (")
                       + raha(t.ostovelat) + QStringLiteral(" - ") + raha(t.maksetutEnnakot) + QStringLiteral(")xz =x")
                       + raha(t.ostot) + u'|' + päivät(t.ostovelat - t.maksetutEnnakot, t.ostot) + QStringLiteral(" päivää"));
    // The divisor is turnover less purchases, so it can be zero even when turnover is not; päivät
    // handles that. Stock 80, turnover 1000 and purchases 600 give 365 × 80 / 400 = 73 days.
    lukurivi(luku, QStringLiteral("|Vaihto-omaisuuden kiertoaika =| 365 * Vaihto-omaisuusxzxLiikevaihto - Ostotx|=|365 * ")
                       + raha(t.vaihtoOmaisuus) + QStringLiteral(" xz =x ") + LV + QStringLiteral(" - ") + raha(t.ostot) + u'|'
                       + päivät(t.vaihtoOmaisuus, t.liikevaihto - t.ostot) + QStringLiteral(" päivää"));
    // The two ratios share the divisor and differ in the stock: with financial assets 300, stock
    // 80 and short-term debt 200, this one is 1.9 and the quick ratio 1.5.
    lukurivi(luku, QStringLiteral("|Current ratio =| Rahoitusomaisuus + Vaihto-omaisuusxzxLyhytaikainen vieras pääoma|=|")
                       + raha(t.rahoitusomaisuus) + QStringLiteral(" + ") + raha(t.vaihtoOmaisuus) + QStringLiteral("xz =x")
                       + raha(t.lyhytVieras) + u'|' + suhdeluku(t.rahoitusomaisuus + t.vaihtoOmaisuus, t.lyhytVieras));
    lukurivi(luku, QStringLiteral("|Quick ratio =| RahoitusomaisuusxzxLyhytaikainen vieras pääoma|=|") + raha(t.rahoitusomaisuus)
                       + QStringLiteral("xz =x") + raha(t.lyhytVieras) + u'|' + suhdeluku(t.rahoitusomaisuus, t.lyhytVieras));
}

}  // namespace

void TunnusluvutTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Tunnuslukujen laskenta"), QStringLiteral("tunnuslukujen laskennassa"),
                                QStringLiteral("Tunnuslukujen tulostuksessa")};
    // The wait state is opened before the report frame and closed after it returns, so the two
    // calls belong together.
    Odota();
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        const Tunnuslukusummat summat = summatLaske(ajo);
        // Tested after the sums and before the first printed row, so a run without turnover leaves
        // no half-printed table.
        if (summat.liikevaihto == Currency())
            ajo.pysäytä(QStringLiteral("Liikevaihto on nolla, ei voi laskea tunnuslukuja"));
        tulosta(summat);
        VsPrinterLoppu();
    });
    OdotaPois();
}

}  // namespace zelvo
