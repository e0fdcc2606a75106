// The EU-trade and reverse-charge sections of both VAT reports, what they hand to the return, and
// the VAT receivable that the VAT calculation carries from one month to the next.

#include "Alvlaskelmatesti.h"

#include "tax/alvvalvonta.h"

namespace zelvo {
namespace {

using namespace test;

const QString D(15, u'-');

QString r(double euro) { return raha(euro); }

// The rows of a section: from its heading to the row before the next bold one.
QStringList osio(const QStringList& rivit, const QString& otsikko)
{
    const qsizetype alku = rivit.indexOf(u'*' + otsikko);
    if (alku < 0)
        return {};
    qsizetype loppu = alku + 1;
    while (loppu < rivit.size() && !rivit[loppu].startsWith(u'*'))
        ++loppu;
    return rivit.mid(alku, loppu - alku);
}

class Yhteisokauppa : public Alvlaskelmatesti {};

TEST_F(Yhteisokauppa, MarchPrintsTheFourSectionsOfTheCalculation)
{
    const QStringList rivit = aja();
    EXPECT_EQ(osio(rivit, "Yhteisöhankinnat"), (QStringList{"*Yhteisöhankinnat", "4150 Tavaraostot EU|" + r(1000) + "| 24|" + r(1000) + "|" + r(240),
                                                           "|" + D + "||" + D + "|" + D, "|" + r(1000) + "||" + r(1000) + "|" + r(240), " "}));
    EXPECT_EQ(osio(rivit, "Yhteisöhankintojen alv-velka"),
              (QStringList{"*Yhteisöhankintojen alv-velka", "2943 Yhteisöhankintojen alv-velka|" + r(-240) + "| 24|" + r(-1000) + "|" + r(-240),
                           "|" + D + "||" + D + "|" + D, "|" + r(-240) + "||" + r(-1000) + "|" + r(-240), " "}));
    EXPECT_EQ(osio(rivit, "Yhteisöhankintojen alv-saaminen").mid(0, 2),
              (QStringList{"*Yhteisöhankintojen alv-saaminen", "1744 Yhteisöhankintojen alv-saaminen|" + r(240) + "| 24|" + r(1000) + "|" + r(240)}));
    EXPECT_EQ(osio(rivit, "Yhteisömyynti"), (QStringList{"*Yhteisömyynti", "3110 Tavaramyynti EU|" + r(-400), "|" + D, "|" + r(-400)}));
    // The services, the reverse charge and code 12 are the periodic return's: not read here.
    EXPECT_TRUE(osio(rivit, "Yhteisöhankinnat (palvelut)").isEmpty());
    const AlvKertymät& k = viimeisin.kertymät;
    EXPECT_EQ(k.koodisumma(32), *Currency::fromText("1000"));
    EXPECT_EQ(k.koodisumma(33), Currency());
    EXPECT_EQ(viimeisin.valvonta.kenttä(205), *Currency::fromText("240"));
    EXPECT_EQ(viimeisin.valvonta.kenttä(210), *Currency::fromText("400"));
    EXPECT_EQ(viimeisin.valvonta.kenttä(211), *Currency::fromText("1000"));
}

TEST_F(Yhteisokauppa, GroupsOfOneMonthAndWhatTheyHandOn)
{
    tyhjennä();
    tosite(QDate(2011, 5, 10), {{"4150", 1000, 32, 22}, {"2943", -220, 43, 22}, {"1744", 220, 44, 22}, {"2943", -50, 43, 0},
                                {"3110", -5000, 11, 0}, {"3110", -1, 11, 24}});
    const QStringList rivit = aja(kuukaudelle(5));
    EXPECT_EQ(osio(rivit, "Yhteisöhankinnat").value(1), "4150 Tavaraostot EU|" + r(1000) + "| 22|" + r(1000) + "|" + r(220));
    // The booked VAT with its base computed back; rate 0 has none.
    EXPECT_EQ(osio(rivit, "Yhteisöhankintojen alv-velka").mid(1, 2),
              (QStringList{"2943 Yhteisöhankintojen alv-velka|" + r(-50) + "| 0|" + r(0) + "|" + r(-50),
                           "2943 Yhteisöhankintojen alv-velka|" + r(-220) + "| 22|" + r(-1000) + "|" + r(-220)}));
    // The sales of every rate in one row per account.
    EXPECT_EQ(osio(rivit, "Yhteisömyynti").value(1), "3110 Tavaramyynti EU|" + r(-5001));
    const Valvontaluvut& v = viimeisin.valvonta;
    EXPECT_EQ(LukuTekstinä(v.kenttä(211)), "1000") << "only the purchase, not its tax, reaches the return";
    EXPECT_EQ(LukuTekstinä(v.kenttä(205)), "270");
    EXPECT_EQ(LukuTekstinä(v.kenttä(206)), "220");
    EXPECT_EQ(LukuTekstinä(v.kenttä(210)), "5001");
    EXPECT_EQ(LukuTekstinä(v.maksettava), "50") << "the debt raises the payable tax, the receivable lowers it";
}

TEST_F(Yhteisokauppa, ThePeriodicReturnReadsElevenCodesWithItsHeadings)
{
    tosite(QDate(2011, 3, 20), {{"4172", 1000, 72, 23}, {"3120", -150, 12, 0}});
    const QStringList rivit = ilmanTäytettä(tulostaTekstinä(ilmoituksenOsat, pyyntö()));
    // The reverse charge's tax is the buyer's: in parentheses.
    const QStringList käänteinen = osio(rivit, "Rakennusalan käänteinen alv (alv-koodi 72, laskelman kohta 320)");
    ASSERT_EQ(käänteinen.size(), 6);
    EXPECT_EQ(käänteinen[1], "4172 Rakentamispalvelujen ostot|" + r(1000) + "| 23|" + r(1000) + "|(" + r(230) + ")");
    EXPECT_EQ(käänteinen[4], "|" + r(1800) + "||" + r(1800) + "|(" + r(422) + ")");
    for (const char* otsikko : {"Yhteisöhankinnat (tavarat)", "Yhteisöhankinnat (palvelut)", "Yhteisöhankintojen (tavarat) alv-velka",
                                "Yhteisöhankintojen (palvelut) alv-velka", "Rakennusalan käänteinen alv-velka (alv-koodi 73, laskelman kohta 318)",
                                "Yhteisöhankintojen (tavarat) alv-saaminen", "Yhteisöhankintojen (palvelut) alv-saaminen",
                                "Rakennusalan käänteinen alv-saaminen (alv-koodi 74, laskelman kohta 307)",
                                "Veroton tavaramyynti muihin eu-maihin", "Veroton palvelumyynti muihin eu-maihin"})
        EXPECT_FALSE(osio(rivit, QString::fromUtf8(otsikko)).isEmpty()) << otsikko;
    const AlvKertymät& k = ilmoituksenKertymät;
    QStringList summat;
    for (int16_t koodi : {32, 33, 72, 43, 46, 73, 44, 47, 74, 11, 12})
        summat << QString::number(koodi) + u'=' + LukuTekstinä(k.koodisumma(koodi));
    EXPECT_EQ(summat, (QStringList{"32=1000", "33=300", "72=1800", "43=-240", "46=-72", "73=-192", "44=240", "47=72", "74=192", "11=-400",
                                   "12=-300"}));
    EXPECT_TRUE(k.tilitys.rivit().size() > 0);
    for (const AlvTilitysrivi& rivi : k.tilitys.rivit())
        EXPECT_LT(rivi.alvKoodi, 91) << "the return carries no receivable";
}

// The receivable carry over the months: what is read from the month before, the rows 93/94 and
// 92/91 it adds (account amount text), and the net payable.
TEST_F(Yhteisokauppa, TheReceivableIsCarriedToTheNextMonth)
{
    tyhjennä();
    asetus(QStringLiteral("Alv_saaminen_käsitellään_automaattisesti_tilillä"), QStringLiteral("1745"));
    const auto kantorivit = [] {
        QStringList rivit;
        for (const AlvTilitysrivi& r : viimeisin.kertymät.tilitys.rivit())
            if (r.alvKoodi > 90)
                rivit << QStringLiteral("%1 %2 %3 %4").arg(r.alvKoodi).arg(r.tilinro, LukuTekstinä(r.summa), r.teksti);
        return rivit;
    };
    // May: 100 of sales tax, 250 deductible: 150 stays as a receivable for June.
    tosite(QDate(2011, 5, 10), {{"2950", -100, 50, 24}, {"1760", 250, 60, 24}});
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(kuukaudelle(5));
    EXPECT_EQ(kantorivit(), (QStringList{"92 2939 -150 Jää alv-saamiseksi", "91 1745 150 Alv-saaminen kesäkuulle"}));
    EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(208)), "-150");
    ASSERT_TRUE(viimeisin.kirjattu);

    // June: 250 of sales tax less the 150 carried: 100 to pay, no new receivable.
    tosite(QDate(2011, 6, 10), {{"2950", -250, 50, 24}});
    aja(kuukaudelle(6));
    EXPECT_EQ(kantorivit(), (QStringList{"93 2939 150 Alv-saaminen toukokuulta", "94 1745 -150 Alv-saamisen osuus toukokuulta"}));
    EXPECT_EQ(LukuTekstinä(viimeisin.kertymät.siirtyväSaaminen), "150");
    EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(207)), "150");
    EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(208)), "100");

    // A net of exactly 0 still carries, with rows of 0; the first quarter reads December before it
    // and names April.
    tyhjennä();
    tosite(QDate(2010, 12, 31), {{"1745", 40, 91, 0}});
    tosite(QDate(2011, 1, 10), {{"2950", -40, 50, 24}});
    aja(kuukaudelle(1));
    EXPECT_EQ(kantorivit(), (QStringList{"93 2939 40 Alv-saaminen joulukuulta", "94 1745 -40 Alv-saamisen osuus joulukuulta",
                                         "92 2939 0 Jää alv-saamiseksi", "91 1745 0 Alv-saaminen helmikuulle"}));
    aja(pyyntö(" and (Format(Vienti.pvm,'yyyyQ')='20111')", "1", "2011Q1", "2011 Q1"));
    EXPECT_EQ(kantorivit(), (QStringList{"93 2939 40 Alv-saaminen joulukuulta", "94 1745 -40 Alv-saamisen osuus joulukuulta",
                                         "92 2939 0 Jää alv-saamiseksi", "91 1745 0 Alv-saaminen huhtikuulle"}));
    // A period that is neither a month nor a quarter reads nothing and carries nothing.
    aja(pyyntö(" and (Format(Vienti.pvm,'yyyy')='2011')", "1", QString(), "2011"));
    EXPECT_TRUE(kantorivit().isEmpty());
    EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(208)), "40");
}

TEST_F(Yhteisokauppa, WithoutTheReceivableAccountNothingIsCarriedAndMarksAreCut)
{
    tyhjennä();
    sql("UPDATE Parametrit SET Käsittelyvaluutta=0");
    parametritLue();
    tosite(QDate(2011, 5, 10), {{"2950", -100, 50, 24}, {"1760", 250, 60, 24}});
    sql("UPDATE Vienti SET Vienti_mk=Vienti_euro");
    sql("UPDATE Vienti SET Vienti_mk=987.65 WHERE Alv_koodi=60");
    aja(kuukaudelle(5));
    for (const AlvTilitysrivi& rivi : viimeisin.kertymät.tilitys.rivit())
        EXPECT_LT(rivi.alvKoodi, 91);
    EXPECT_EQ(LukuTekstinä(viimeisin.kertymät.vähennettäväAlv), "987") << "the deductible VAT is cut to whole marks";
    EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(208)), "-887");
}

}  // namespace
}  // namespace zelvo
