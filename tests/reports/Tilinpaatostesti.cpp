/*
 * Builds statement requests, runs the statement engine on the open company and checks the
 * resulting lines against SQL queries and against each other. A computing run overwrites its
 * request text with the result lines, which are then split by bars and compared in whole cents.
 * Printing goes through a plain function pointer, so the statement kind and the place for the
 * finished request travel in two file-level variables that have to be set before the run. The
 * dispatcher's requests are caught by registering a capturing routine in place of the statement
 * routine.
 */
#include "Tilinpaatostesti.h"

#include "session/sovellustoiminto.h"
#include "core/luvut_perusmuoto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "reports/raportit.h"
#include "reports/raporttirutiinit.h"
#include "reports/tilinpaatoslaskelma.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace zelvo::test {

namespace {

// These two stand in for parameters of laskelmaTulosta: tulostaTekstinä takes a plain function
// pointer, which cannot carry captured values.
int tulostettavaLaji = 0;
QString* jätettyPyyntö = nullptr;

void laskelmaTulosta(QString& pyyntö)
{
    TuloslaskelmaTaseTulosta(pyyntö, int16_t(tulostettavaLaji), 0);
    if (jätettyPyyntö)
        *jätettyPyyntö = pyyntö;
}

// Amounts are compared as whole cents, because doubles that came through text or SQL need not
// match to the last bit: 30.25 becomes 3025.
qint64 sentit(const QString& teksti) { return std::llround(LukuAlusta(teksti) * 100); }
qint64 sentit(const QVariant& arvo) { return std::llround(arvo.toDouble() * 100); }

// The amounts of a line by its caption's start (account lines by their number).
QStringList summat(const QStringList& rivit, const QString& alku)
{
    // The first matching line wins. The first three fields are dropped, so "T|3000|Myynti|5|7"
    // gives 5 and 7.
    for (const QString& rivi : rivit) {
        if (rivi.startsWith(alku))
            return rivi.split(u'|').mid(3);
    }
    ADD_FAILURE() << "no line " << alku.toStdString();
    return {};
}

}  // namespace

QString LaskelmanPyyntö(const QStringList& lausekkeet, const QStringList& otsikot)
{
    QString teksti;
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm"),
                        QString::number(lausekkeet.size()));
    // Column keys count from 0: two expressions give the count 2 and the keys SqlSaldovalinnat0
    // and SqlSaldovalinnat1.
    for (qsizetype i = 0; i < lausekkeet.size(); ++i) {
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat") + QString::number(i),
                            lausekkeet[i]);
        // A list of headings shorter than the expressions is allowed; value(i) then gives an empty
        // text.
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti") + QString::number(i),
                            otsikot.value(i));
    }
    return teksti;
}

QStringList LaskelmaLaske(int laji, QString pyyntö)
{
    // The run replaces the request with its result, which is why the parameter is a copy.
    TuloslaskelmaTaseTulosta(pyyntö, int16_t(laji), 3);
    QStringList rivit;
    for (QString rivi : pyyntö.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // Two closing tabs would become two empty amounts, and callers that take the last amount
        // as the row's total would read an empty one.
        if (rivi.endsWith(QStringLiteral("\t\t")))
            rivi.chop(2);
        rivit << rivi.replace(u'\t', u'|');
    }
    return rivit;
}

QStringList Tilinpaatostesti::tulostaLaji(int laji, const QString& pyyntö)
{
    tulostettavaLaji = laji;
    jätettyPyyntö = &viimeisinPyyntö;
    const QStringList rivit = tulostaTekstinä(laskelmaTulosta, pyyntö);
    // The pointer leads into this fixture object, so it must not outlive the run.
    jätettyPyyntö = nullptr;
    return rivit;
}

void LaskelmienTäsmäävyysTarkasta(const Suorakysely& rivit)
{
    const QStringList luettelo = LaskelmaLaske(2, LaskelmanPyyntö({QStringLiteral("Vuosisaldo_euro")}, {}));
    QHash<QString, qint64> luettelosta;
    for (const QString& rivi : luettelo) {
        const QStringList kentät = rivi.split(u'|');
        if (kentät[0] == u"T")
            luettelosta.insert(kentät[1], sentit(kentät.value(3)));
    }
    qint64 kaikki = 0;
    const QList<QVariantList> tilit = rivit(QStringLiteral(
        "SELECT Tilinro, coalesce(Vuosisaldo_euro, 0), coalesce(Alkusaldo_euro, 0) + coalesce((SELECT sum(Vienti_euro) "
        "FROM Vienti v WHERE v.Tilinro = t.Tilinro AND Viennin_tyyppi = 0 AND v.Tositenumero > 0), 0) FROM Tilit t "
        "WHERE Tyyppi = -1"));
    // (The ledger's closing balance: the opening balance and the year's vouchers; the balance-ledger
    // entries carried over from the year before belong to the opening balance.)
    ASSERT_FALSE(tilit.isEmpty());
    for (const QVariantList& tili : tilit) {
        const QString tilinro = tili[0].toString();
        // An account missing from the list reads as 0 here, so it passes only when its balance is
        // zero.
        EXPECT_EQ(luettelosta.value(tilinro), sentit(tili[1])) << tilinro.toStdString();
        EXPECT_EQ(sentit(tili[1]), sentit(tili[2])) << "ledger closing balance of " << tilinro.toStdString();
        kaikki += sentit(tili[1]);
    }
    // The last line of the balance list carries the sum of all the accounts.
    EXPECT_EQ(sentit(luettelo.last().split(u'|').value(3)), kaikki);

    QString lauseke = QStringLiteral("Vuosisaldo_euro"), otsikko;
    Currency tulos;
    TilikaudenTulosLaske(lauseke, otsikko, &tulos);
    // Currency counts ten-thousandths, so 12.34 is 123400 units and 1234 cents.
    const qint64 tuloksenSentit = tulos.units() / 100;
    const QStringList tuloslaskelma = LaskelmaLaske(0, LaskelmanPyyntö({QStringLiteral("Vuosisaldo_euro")}, {}));
    // The income statement shows the result with the opposite sign to TilikaudenTulosLaske, the
    // balance sheet with the same sign.
    EXPECT_EQ(sentit(summat(tuloslaskelma, QStringLiteral("-1||TILIKAUDEN")).value(0)), -tuloksenSentit);
    const QStringList tase = LaskelmaLaske(1, LaskelmanPyyntö({QStringLiteral("Vuosisaldo_euro")}, {}));
    EXPECT_EQ(sentit(summat(tase, QStringLiteral("T||Tilikauden")).value(0)), tuloksenSentit);
    EXPECT_EQ(sentit(summat(tase, QStringLiteral("-1||VASTAAVAA yhteensä")).value(0)),
              -sentit(summat(tase, QStringLiteral("-1||VASTATTAVAA YHTEENSÄ")).value(0)));
    EXPECT_TRUE(tase.filter(QStringLiteral("Tase eroittaa")).isEmpty());
}

QString LaskelmanDispatcherinPyyntö(const QString& tulostusnimi)
{
    QString saatu;
    // The capture takes the routine's place, so the dispatcher fills in the request but no
    // statement is run.
    PyyntörutiiniRekisteröi(QStringLiteral("TuloslaskelmaTaseTulosta"),
                            [&saatu](QString& pyyntö, const QStringList&) { saatu = pyyntö; });
    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"),
                        QStringLiteral("TULERIKOISKÄSITTELY"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), tulostusnimi);
    SovellusToiminto(pyyntö);
    // The registered lambda refers to the local saatu, so the reports are installed again before
    // returning.
    RaportitAsenna();
    return saatu;
}

void KuukausiJaMuutosTarkasta()
{
    const QStringList vuosi = LaskelmaLaske(0, LaskelmanPyyntö({QStringLiteral("Vuosisaldo_euro")}, {}));
    const QStringList kuukaudet = LaskelmaLaske(0, LaskelmanDispatcherinPyyntö(QStringLiteral("tuloslaskelma_kk")));
    ASSERT_GT(summat(kuukaudet, QStringLiteral("-9")).size(), 2);
    // The fixed totals by their order (their captions follow the signs of the columns), the
    // accounts by their numbers.
    const QStringList vuodenSummat = vuosi.filter(QRegularExpression(QStringLiteral("^-1\\|")));
    int tarkastettuja = 0;
    int summia = 0;
    for (const QString& rivi : kuukaudet) {
        const QStringList kentät = rivi.split(u'|');
        if (kentät[0] != u"T" && kentät[0] != u"-1")
            continue;
        const QStringList määrät = kentät.mid(3);
        qint64 yhteensä = 0;
        // The last column is the row's total and is left out of the sum it is compared with.
        for (qsizetype i = 0; i + 1 < määrät.size(); ++i)
            yhteensä += sentit(määrät[i]);
        EXPECT_EQ(yhteensä, sentit(määrät.last())) << rivi.toStdString();
        // The closing bar makes the account number match whole: "T|300|" does not find account
        // 3000.
        const QString vuodelta = kentät[0] == u"T" ? summat(vuosi, kentät.mid(0, 2).join(u'|') + u'|').value(0)
                                                   : vuodenSummat.value(summia++).section(u'|', 3, 3);
        EXPECT_EQ(sentit(määrät.last()), sentit(vuodelta)) << rivi.toStdString();
        ++tarkastettuja;
    }
    // Equal counts show that the monthly statement lacks none of the year's fixed totals.
    EXPECT_EQ(summia, vuodenSummat.size());
    // Guards against a loop that skipped every line and so compared nothing.
    EXPECT_GT(tarkastettuja, 5);

    const QStringList muutos = LaskelmaLaske(1, LaskelmanDispatcherinPyyntö(QStringLiteral("tase_muutos")));
    tarkastettuja = 0;
    for (const QString& rivi : muutos) {
        const QStringList kentät = rivi.split(u'|');
        if (kentät[0] != u"T" && kentät[0] != u"-1")
            continue;
        // The third amount column has to be the sum of the first two.
        EXPECT_EQ(sentit(kentät.value(3)) + sentit(kentät.value(4)), sentit(kentät.value(5))) << rivi.toStdString();
        ++tarkastettuja;
    }
    EXPECT_GT(tarkastettuja, 5);
}

}  // namespace zelvo::test
