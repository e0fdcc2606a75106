/*
 * Prints the tax return form on page images and builds the electronic filing text alongside, so
 * that both come from the same figures. One object is made for each print: it works out the total
 * to pay while printing the parts chosen in the request, then prints the bank transfer and closing
 * pages. Each part adds its record to a shared Tyviaineisto, and rule errors gather in one text,
 * so the closing page has to come last. The Lomakeajo passed in carries the VAT figures and job
 * state in, and the total, filing text and updated job state back to the caller.
 */
#include "tax/kausiveroilmoituslomake.h"

#include "tax/alvasetukset.h"
#include "tax/alvsummat.h"
#include "tax/laskentasaanto.h"
#include "tax/pankkisiirto.h"
#include "tax/tyviaineisto.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "database/parametrivarasto.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <QDir>
#include <QImage>
#include <array>
#include <cmath>

namespace zelvo {

namespace {

constexpr double TwipsPerCm = 567;
const QString Valinnat = QStringLiteral("Tulostusvalinnat");
const QString Ilmoitus = QStringLiteral("Kausiveroilmoitus");
const QString Muut = QStringLiteral("MuutOmaAloitteisetVerot");

// The value is trimmed, so a setting that holds only blanks counts as empty for the callers.
QString asetus(const QString& avain) { return ParametritMemoArvo(QStringLiteral("Parametrimemo"), Ilmoitus, avain).trimmed(); }

void teksti(int x, int y, const QString& t) { VsPrinterTeksti(int16_t(x), int16_t(y), 0, 0, t, QString()); }

// The place of the next figure: x is the right edge of the amount; y moves by the line step.
struct Kynä {
    // y keeps its fractions and is rounded only when printing, so a fractional step does not drift
    // from the printed lines. From 76 with a step of 8.4 the rows land on 76, 84, 93 and 101.
    int x = 0;
    float y = 0;
    float askel = 0;

    void teksti(const QString& t)
    {
        VsPrinterTeksti(int16_t(x), int16_t(std::nearbyint(y)), 0, 0, t, QStringLiteral("Kohdistus=\">\""));
        y += askel;
    }
    // Euros and cents fall into the form's two boxes: the decimal comma becomes three blanks.
    void summa(Currency arvo) { teksti(RahaTekstiksi(arvo.toDouble()).replace(u',', QStringLiteral("   "))); }
    // Leaves a row blank while keeping the rows below on their own lines.
    void ohita() { y += askel; }
};

// A period code "201103", "2011Q1" or "2011": the year and the month or quarter number (0 none).
struct Kausi {
    int vuosi = 0;
    int numero = 0;
};
Kausi kausiKoodista(const QString& koodi)
{
    // "201103" gives 2011 and 3, "2011Q1" gives 2011 and 1, and "2011" gives 2011 and 0. An empty
    // code gives zero for both.
    return {koodi.left(4).toInt(), int(LukuAlusta(koodi.mid(4).remove(QChar(u'Q'), Qt::CaseInsensitive)))};
}

class Lomaketulostus {
public:
    // Both arguments are kept as references, so they must outlive the object; changes to l_ are
    // seen by the caller directly.
    Lomaketulostus(Raporttiajo& ajo, Lomakeajo& lomake) : ajo_(ajo), l_(lomake) {}

    void tulosta()
    {
        const bool ts = ajo_.luku(Valinnat, QStringLiteral("TsIlmoitetaan")) != 0;
        const bool muut = ajo_.luku(Muut, QStringLiteral("Ilmoita")) != 0;
        // kenttä may be called only when the VAT part exists, hence the test before reading field
        // 308.
        const Currency maksettavaAlv = l_.alv ? kenttä(308) : Currency();
        Currency työnantaja;
        // The VAT and employer parts share page 1, so the page is begun once if either is
        // reported.
        if (l_.alv || ts) {
            sivunAlku(QStringLiteral("Kausiveroilmoitus2011_s1.bmp"), {-0.4, -1, 21.5, 31});
            teksti(23, 42, YrityksenKenttä(QStringLiteral("Yrityksen_nimi")));
            teksti(150, 42, ytunnus_);
            allekirjoitus(256);
            if (l_.alv)
                alvOsa();
            if (ts)
                työnantaja = työnantajaOsa();
        }
        Currency muutVerot;
        if (muut) {
            // Each tax is brought to cents before it is added, so the total is a sum of cent
            // amounts and not one rounding at the end.
            for (int n = 0; n < 5; ++n)
                muutVerot += alv::sentteihin(Currency::fromDouble(LukuTekstistä(rivinArvo(QStringLiteral("MaksettavaVero"), n))).value_or(Currency()));
            muutOsa();
        }
        l_.maksettava = maksettavaAlv + työnantaja + muutVerot;
        const bool uusinta = ajo_.luku(Valinnat, QStringLiteral("Uusintatulostus")) != 0;
        // With none of the parts chosen, the closing page is the job's first page.
        const bool tyhjä = !l_.työAuki;
        // tyhjä has to be taken before this call, because aloita sets työAuki.
        if (tyhjä)
            aloita();
        // The total is complete only here, after all the parts, which is why the transfer page
        // follows the form pages.
        PankkisiirtoTulosta(l_.maksettava, uusinta);
        loppusivu(uusinta, ts, tyhjä);
    }

private:
    // Reads l_.alv without testing it, so the caller must know that the VAT part is there. A field
    // missing from the map counts as zero.
    Currency kenttä(int koodi) const
    {
        const auto löytyi = l_.alv->kentät.find(koodi);
        return löytyi == l_.alv->kentät.end() ? Currency() : löytyi->second;
    }
    // The key is the name, a blank and the row number from 0, as in "MaksettavaVero 0". The keys
    // of eiToimintaa have no blank, as in "EiToimintaa0".
    QString rivinArvo(const QString& avain, int n) const { return ajo_.arvo(Muut, avain + u' ' + QString::number(n)); }
    std::array<QString, 4> eiToimintaa(const QString& avain) const
    {
        std::array<QString, 4> kentät;
        for (size_t i = 0; i < kentät.size(); ++i)
            kentät[i] = ajo_.arvo(Ilmoitus, avain + QString::number(i));
        return kentät;
    }

    // Sets työAuki in the caller's Lomakeajo, so the caller can tell that a job is open and must
    // be ended.
    void aloita()
    {
        QString otsikko, alatunniste;
        VsPrinterAloita(otsikko, alatunniste, 0, 0, 0);
        l_.työAuki = true;
    }

    // A page of the form: its image from the program folder under the page (left, top, width and
    // height in cm); a missing image ends the run as a run-time error.
    void sivunAlku(const QString& kuva, const std::array<double, 4>& paikka)
    {
        // With a job already open the form goes on a new page and the page title is emptied;
        // otherwise the first form page starts the job.
        if (l_.työAuki) {
            VsPrinterSivunsiirto();
            VsPrinterOtsikkoAseta(QString());
        } else {
            aloita();
        }
        const QString polku = PolkuLevyllä(QDir(Käynnistyshakemisto).filePath(kuva));
        const QImage kuvio(polku);
        if (kuvio.isNull())
            Raporttiajo::virhe(53, QStringLiteral("Tiedostoa ei löydy: ") + polku);
        // The centimetres are turned into twips and the print offsets are added to the position
        // only, not to the size. A left edge of -0.4 cm is -226.8 twips before the offset.
        TulostusPinta().drawPicture(kuvio, QRectF(paikka[0] * TwipsPerCm + TulostusVaakasiirto, paikka[1] * TwipsPerCm + TulostusPystysiirto,
                                                  paikka[2] * TwipsPerCm, paikka[3] * TwipsPerCm));
    }

    void allekirjoitus(int y)
    {
        teksti(30, y, PvmNäytölle(QDate::currentDate()));
        teksti(70, y, asetus(QStringLiteral("Allekirjoittaja")));
        teksti(160, y, asetus(QStringLiteral("AllekirjoittajanPuh")));
    }

    // The four values stand side by side, 22 units apart: from x 30 they go to 30, 52, 74 and 96.
    // An empty value leaves its place blank without moving the others.
    void eiToimintaaTulosta(const std::array<QString, 4>& kentät, int x, int y)
    {
        for (size_t i = 0; i < kentät.size(); ++i) {
            if (!kentät[i].isEmpty())
                Kynä{x + 22 * int(i), float(y), 0}.teksti(kentät[i]);
        }
    }

    // Prints the VAT boxes and collects the same values in tiedot for the filing record. Requires
    // l_.alv.
    void alvOsa()
    {
        Alvilmoitustiedot tiedot;
        tiedot.jakso = int(ajo_.luku(Valinnat, QStringLiteral("AlvIlmoitusjakso")));
        const Kausi kausi = kausiKoodista(ajo_.arvo(Valinnat, QStringLiteral("Yksikuukausi0")).trimmed());
        tiedot.kausi = kausi.numero;
        tiedot.vuosi = kausi.vuosi;
        tiedot.puhelin = asetus(QStringLiteral("AllekirjoittajanPuh"));
        tiedot.kentät = l_.alv->kentät;
        tiedot.eiToimintaa = eiToimintaa(QStringLiteral("EiToimintaa"));
        static const std::array<int, 3> rastit{18, 31, 48};
        // The period type picks the box to tick: 0, 1 and 2 give x 18, 31 and 48. The value is
        // clamped to that range so that it cannot index outside the array.
        teksti(rastit[size_t(qBound(0, tiedot.jakso, 2))], 66, QStringLiteral("X"));
        teksti(72, 64, kausi.numero ? QString::number(kausi.numero) : QString());
        teksti(90, 64, QString::number(kausi.vuosi));

        // The rate of each sales line is the one in force in the period, not the form's own.
        Kynä kanta{55, 76, 8.4f};
        // Start and step are the same as for the amounts below, which keeps the three rates level
        // with fields 301 to 303.
        for (double prosentti : l_.alv->kannat)
            kanta.teksti(LukuPerusmuoto(prosentti).trimmed() + QStringLiteral(" %"));
        // The order of the codes is the order of the boxes on the form, and the additions to y
        // step over the gaps between its groups. Field 318 lands at 121, field 308 at 150.2 and
        // field 320 at 212, so adding or removing a code shifts everything under it.
        Kynä k{99, 76, 8.4f};
        for (int koodi : {301, 302, 303, 305, 306})
            k.summa(kenttä(koodi));
        k.y += 3;
        k.summa(kenttä(318));
        k.summa(kenttä(307));
        k.summa(kenttä(317));
        k.y += 4;
        for (int koodi : {308, 309, 311, 312, 313, 314, 319})
            k.summa(kenttä(koodi));
        k.y += 3;
        k.summa(kenttä(320));
        // The separate relief boxes are filled only when there is relief in field 317, which is
        // also printed in the column above.
        if (kenttä(317) != Currency()) {
            Kynä h{189, 217, 8.68f};
            for (int koodi : {315, 316, 317})
                h.summa(kenttä(koodi));
        }
        eiToimintaaTulosta(tiedot.eiToimintaa, 30, 234);
        // The records enter the filing text in the order in which tulosta prints the parts: VAT,
        // employer payments, other taxes.
        VsralvkvLisää(aineisto_, ytunnus_, tehty_, tiedot);
    }

    // The six employer fields from their rules; the withheld tax, the source tax and the
    // employer's contribution count in the total to pay.
    Currency työnantajaOsa()
    {
        Työnantajatiedot tiedot;
        tiedot.jakso = int(ajo_.luku(Valinnat, QStringLiteral("TsIlmoitusjakso")));
        const QString koodi = ajo_.arvo(Valinnat, QStringLiteral("TsYksikuukausi0")).trimmed();
        const Kausi kausi = kausiKoodista(koodi);
        tiedot.kausi = kausi.numero;
        tiedot.vuosi = kausi.vuosi;
        tiedot.eiToimintaa = eiToimintaa(QStringLiteral("TsEiToimintaa"));
        // Only period type 1 has the box at 126; every other value ticks the one at 107.
        teksti(tiedot.jakso == 1 ? 126 : 107, 66, QStringLiteral("X"));
        teksti(159, 64, kausi.numero ? QString::number(kausi.numero) : QString());
        teksti(177, 64, QString::number(kausi.vuosi));

        // The period code is also turned into start and end dates, which limit the entries that
        // the calculation rules read.
        const alv::Alvkausi päivät = alv::kausi(koodi);
        Sääntökausi sääntökausi;
        sääntökausi.vientitaulu = ajo_.arvo(QStringLiteral("Tulostus"), QStringLiteral("TsVientitaulu")).trimmed();
        sääntökausi.alku = päivät.alku;
        sääntökausi.loppu = päivät.loppu;
        // The same mapping as in the VAT calculation: choice 2 means type 1, anything else type 0.
        sääntökausi.vienninTyyppi = ajo_.luku(QStringLiteral("Tulostus"), QStringLiteral("TsMitkäViennit")) == 2 ? 1 : 0;

        // The names are setting keys and are looked up exactly as spelled here. A changed spelling
        // finds no rule, and the field is then left blank without an error.
        static const std::array<std::pair<int, const char16_t*>, 6> kentät{{{601, u"EnnakonpidätyksenAlaisetPalkat"},
                                                                           {602, u"ToimitettuEnnakonpidätys"},
                                                                           {605, u"LähdeveronAlaisetPalkatJaMuutSuoritukset"},
                                                                           {606, u"LähdeveroPalkoistaYms"},
                                                                           {609, u"SosiaaliturvamaksunAlaisetPalkat"},
                                                                           {610, u"MaksettavaTyönanatajanSosiaaliturvamaksu"}}};
        Kynä k{189, 76, 8.15f};
        Currency maksettava;
        for (const auto& [numero, avain] : kentät) {
            const QString sääntö = asetus(QString::fromUtf16(avain));
            // A field without a rule keeps its row on the form but gets no entry in tiedot.kentät,
            // unlike a rule that yields zero, which is both printed and recorded.
            if (sääntö.isEmpty()) {
                k.ohita();
                continue;
            }
            const QString kuvaus = numero == 601 ? QStringLiteral("Ennakonpidätyksen alaiset palkat ja muut suoritukset") : QString();
            // Rule errors are collected in virheet_ for the closing page, and the loop carries on
            // with the next field.
            const Currency summa = KausiveroilmoituksenSääntöLaske(sääntö, kuvaus, sääntökausi, virheet_);
            k.summa(summa);
            tiedot.kentät[numero] = summa;
            // The other three fields are the wage bases of these taxes, so they are printed and
            // recorded but not added to the amount to pay.
            if (numero == 602 || numero == 606 || numero == 610)
                maksettava += summa;
        }
        eiToimintaaTulosta(tiedot.eiToimintaa, 117, 138);
        VsrtaskvLisää(aineisto_, ytunnus_, tehty_, tiedot);
        return maksettava;
    }

    // Prints page 2 and hands all five rows to the filing record, including those left off the
    // paper for lack of a tax number.
    void muutOsa()
    {
        sivunAlku(QStringLiteral("Kausiveroilmoitus2011_s2.bmp"), {-0.1, -0.1, 20.8, 29.6});
        teksti(25, 41, YrityksenKenttä(QStringLiteral("Yrityksen_nimi")));
        teksti(150, 41, ytunnus_);
        QList<Muuvero> rivit;
        for (int n = 0; n < 5; ++n) {
            const Muuvero rivi{rivinArvo(QStringLiteral("Verontunnus"), n), rivinArvo(QStringLiteral("Ilmoitusjakso"), n),
                               rivinArvo(QStringLiteral("Kohdekausi"), n), rivinArvo(QStringLiteral("Vuosi"), n),
                               rivinArvo(QStringLiteral("MaksettavaVero"), n)};
            rivit << rivi;
            if (LukuAlusta(rivi.verontunnus) <= 0)
                continue;
            // The rows are 8 units apart, from 138 for the first to 170 for the fifth. The row
            // number fixes the place, so a skipped row leaves a gap.
            const int y = 138 + 8 * n;
            teksti(30, y, rivi.verontunnus);
            // The period type selects the column, 27 units for each step: 0 gives x 49, 1 gives 76
            // and 2 gives 103.
            teksti(int(std::nearbyint(LukuAlusta(rivi.ilmoitusjakso) * 27 + 49)), y + 2, QStringLiteral("X"));
            // Going through a number drops leading zeros, so "03" prints as 3.
            teksti(110, y, QString::number(qint64(LukuAlusta(rivi.kohdekausi))));
            teksti(130, y, rivi.vuosi);
            Kynä{186, float(y), 0}.summa(Currency::fromDouble(LukuTekstistä(rivi.maksettavaVero)).value_or(Currency()));
        }
        allekirjoitus(253);
        VsrmuukvLisää(aineisto_, ytunnus_, tehty_, rivit);
    }

    // Finishes the filing text, so it must run after all the parts have added their records.
    // ensimmäinenSivu suppresses the page break when the job was started just for this page.
    void loppusivu(bool uusinta, bool ts, bool ensimmäinenSivu)
    {
        if (!ensimmäinenSivu)
            VsPrinterSivunsiirto();
        VsPrinterOtsikkoAseta(QStringLiteral("Kausiveroilmoitus tulostettu")
                              + (uusinta ? QStringLiteral(" (UUSINTATULOSTUS ALV-SELAUKSEN AUTOMAATTIKIRJAUKSISTA)") : QString()));
        const QString muoto = QStringLiteral("1000|10000;");
        // The text is handed to the caller for a reprint too, but only a first print saves it to
        // the file and lists the rule errors.
        l_.tyviaineisto = aineisto_.teksti(true);
        if (!uusinta) {
            // The line about the saved file is printed only when a file is set and saving
            // succeeds.
            if (!l_.tyviTiedosto.isEmpty() && TyviaineistoTallenna(l_.tyviaineisto, l_.tyviTiedosto))
                ajo_.tulosta(muoto, QList<QStringList>{{QStringLiteral("Tallennettu Tyvi-aineisto tiedostoon: ") + l_.tyviTiedosto}, {QString()}});
            if (!virheet_.isEmpty())
                ajo_.tulosta(muoto, QList<QStringList>{{QStringLiteral("Tyvi-aineiston virheet")}, {virheet_}, {QString()}, {QString()}}, true);
        }
        QList<QStringList> rivit;
        if (l_.alv) {
            rivit << QStringList{QStringLiteral("Käsitelty alv-kausi: ") + ajo_.arvo(Valinnat, QStringLiteral("KausiTekstinä"))}
                  << QStringList{QString()};
            bool ensimmäinen = true;
            for (const AlvVerokanta& kanta : l_.alv->muutKannat) {
                // A rate whose tax is zero is not worth a notice. The flag ensimmäinen prints the
                // heading before the first rate that remains, and the blank rows after the list
                // appear only if there was one.
                if (kanta.vero == Currency())
                    continue;
                if (ensimmäinen)
                    rivit << QStringList{QStringLiteral(
                        "HUOM! Alv-laskelmassa oli seuraavia myyntien alv-prosentteja, joita ei tulostettu kausiveroilmoituslomakkeelle "
                        "eriteltynä myyntien alv-kohtiin (summat on kuitenkin huomioitu maksettavan alv:n kohdassa):")};
                ensimmäinen = false;
                rivit << QStringList{QStringLiteral("Alv-prosentti") + LukuPerusmuoto(kanta.prosentti) + QStringLiteral(", verokannan vero: ")
                                     + RahaTekstiksi(kanta.vero.toDouble())};
            }
            if (!ensimmäinen)
                rivit << QStringList{QString()} << QStringList{QString()} << QStringList{QString()};
        }
        if (ts)
            rivit << QStringList{QStringLiteral("Käsitelty työnantajasuoritusten kausi: ") + ajo_.arvo(Valinnat, QStringLiteral("TsKausiTekstinä"))};
        ajo_.tulosta(muoto, rivit);
    }

    Raporttiajo& ajo_;
    Lomakeajo& l_;
    // The business ID and the creation time are read once for each print, so all the records of
    // one filing carry the same values.
    const QString ytunnus_ = YrityksenKenttä(QStringLiteral("Ly_tunnus"));
    const QDateTime tehty_ = TyviaineistonTekohetki();
    Tyviaineisto aineisto_;
    QString virheet_;
};

}  // namespace

// The object lasts only for this call; what the caller needs afterwards is left in lomake.
void KausiveroilmoitusLomakeTulosta(Raporttiajo& ajo, Lomakeajo& lomake) { Lomaketulostus(ajo, lomake).tulosta(); }

}  // namespace zelvo
