// The whole 2011 tax-form run on a company made from the delivered standard chart, with the
// default rules put in through the settings store and a year of entries: the filing file line by
// line against the expected file, form 6B's income-statement and equity fields against the
// official statements' figures for the same accounts, the checking lists' totals against their
// own statements, and the print run over the drawn page images written to PDF.

#include "Pdfteksti.h"
#include "Lomakevaihetesti.h"
#include "Verolomaketesti.h"

#include "tax/oletussaannot.h"
#include "tax/tyviaineisto.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomaketulostus.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/tiedostot.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"
#include "reports/omalaskelma.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace zelvo::test {
namespace {

const QStringList Laskelmat{QStringLiteral("Virallinen tuloslaskelma.mää"), QStringLiteral("Virallinen vastaavaa.mää"),
                            QStringLiteral("Virallinen vastattavaa.mää")};

class Perustilikartan2011Ajo : public Lomakevaihetesti {
protected:
    Perustilikartan2011Ajo() { yritys.perustilikartastaTee(QStringLiteral(ZELVO_PERUSTILIKARTTA)); }

    void aineisto() override
    {
        Lomakevaihetesti::aineisto();
        // The statement positions, as the program reads them with the company's parameters.
        ViimeinenTilitLue();
        yritys.lisääPerustilikartanVuosi();
        sql(QStringLiteral("UPDATE Parametrit SET Katuosoite='Katu 1', Pnro='00100 Helsinki', Yhteyshlö='Maija Meikäläinen'"));
        parametritLue();
        sivukuvat({QStringLiteral("Verolomake2011_6b_s1.bmp"), QStringLiteral("Verolomake2011_6b_s2.bmp"),
                   QStringLiteral("Verolomake2011_6b_s3.bmp"), QStringLiteral("Verolomake2011_6b_s4.bmp"),
                   QStringLiteral("Verolomake2011_72.bmp"), QStringLiteral("Verolomake2011_73.bmp"),
                   QStringLiteral("Verolomake2011_8A.bmp"), QStringLiteral("Verolomake2011_62_s1.bmp"),
                   QStringLiteral("Verolomake2010_62_s2.bmp")});
        for (const QString& nimi : Laskelmat)
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(ZELVO_OMATLASKELMAT_KANSIO)).filePath(nimi),
                                    QDir(Käynnistyshakemisto).filePath(nimi)));
        asetukset([](Verolomakeparametrit& p) {
            p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaKoodina"), QStringLiteral("62010"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaTekstinä"), QStringLiteral("Ohjelmistot"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000785"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("BIC"), QStringLiteral("NDEAFIHH"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
            p.aseta(VerolomakevuodenOsio(2011), QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("3"));
            // The default rules, as the parameter window's command puts them in.
            for (const auto& [osio, säännöt] : {std::pair{Verolomake62Osio, Lomake62Oletussäännöt()},
                                                std::pair{TuloverolaskelmaOsio, TuloverolaskelmaOletussäännöt()},
                                                std::pair{VarallisuuslaskelmaOsio, VarallisuuslaskelmaOletussäännöt()}})
                for (const Oletussääntö& s : säännöt)
                    p.aseta(osio, QString::fromUtf16(s.koodi), QString::fromUtf16(s.sääntö));
            p.aseta(Verolomake6BOsio, QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"),
                    QString::fromUtf16(ErätJoitaEiOtetaHuomioonOletus));
            for (int i = 0; i < int(Laskelmat.size()); ++i)
                p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(i), Laskelmat[i]);
        });
    }

    // The run into a preview job; the printed table rows, their cells joined by "|".
    QStringList aja(int16_t tila)
    {
        QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
        EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        QString pyyntö = QStringLiteral("{Tulostus=[Kokonaan=\"-1\"]}");
        Verolomakkeet2011Tulosta(tila, pyyntö);
        dokumentti = TulostusPinta().document();
        QStringList rivit;
        for (const print::FlowBlock& lohko : dokumentti->flow())
            if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
                for (const print::FlowRow& rivi : taulukko->rows) {
                    QStringList solut;
                    for (const auto& solu : rivi.cells)
                        solut << solu.text;
                    rivit << solut.join(u'|');
                }
        return rivit;
    }
    QString tyviteksti() const
    {
        QFile tiedosto(QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.txt")));
        EXPECT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        return QString::fromLatin1(tiedosto.readAll());
    }
    // The filed values by field code (a repeated code keeps its first value).
    static std::map<QString, QString> kentät(const QString& teksti)
    {
        std::map<QString, QString> k;
        for (const QString& rivi : teksti.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            k.emplace(rivi.left(3), rivi.mid(4));
        return k;
    }
    // The rows of an own statement computed by the statement engine: kind, account, text, amount.
    static QList<QStringList> laskelma(const QString& nimi)
    {
        QString pyyntö;
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm"), QStringLiteral("1"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat0"),
                            QStringLiteral("Vuosisaldo_euro"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Tulostusvalinta"), QStringLiteral("Valintalistavalinta"), nimi);
        OmaLaskelmaTulosta(pyyntö, 3);
        QList<QStringList> rivit;
        for (const QString& rivi : pyyntö.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            rivit << rivi.split(u'\t');
        return rivit;
    }

    std::shared_ptr<const print::PrintDocument> dokumentti;
};

// The lines of a filing text with the time of making (198) and the day of signing (754) as the
// expected file writes them.
QStringList yleisiksi(const QString& teksti)
{
    QStringList rivit = teksti.split(QStringLiteral("\r\n"));
    for (QString& rivi : rivit) {
        if (rivi.startsWith(QStringLiteral("198:")))
            rivi = QStringLiteral("198:<tehty>");
        else if (rivi.startsWith(QStringLiteral("754:")))
            rivi = QStringLiteral("754:<allekirjoituspäivä>");
    }
    return rivit;
}

TEST_F(Perustilikartan2011Ajo, TheFilingFileIsTheExpectedOneLineByLine)
{
    aja(9);
    const QString teksti = tyviteksti();
    EXPECT_TRUE(teksti.endsWith(QStringLiteral("\r\n")) && !teksti.endsWith(QStringLiteral("\r\n\r\n")));
    // The time of making from the scripted clock, on every record; the day of signing today.
    const QString tehty = TyviaineistonTekohetki().toString(QStringLiteral("ddMMyyyyhhmmss"));
    const QStringList rivit = teksti.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.filter(QRegularExpression(QStringLiteral("^198:"))), QStringList(4, QStringLiteral("198:") + tehty));
    EXPECT_EQ(rivit.filter(QRegularExpression(QStringLiteral("^754:"))),
              QStringList{QStringLiteral("754:") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy"))});
    EXPECT_EQ(rivit.filter(QRegularExpression(QStringLiteral("^(000|999):"))),
              (QStringList{"000:VSY06B11", "999:1", "000:VSY07311", "999:2", "000:VSY08A11", "999:3", "000:VSY06211", "999:4"}));

    QFile odotettu(QStringLiteral(ZELVO_TAX_ODOTETUT "/verolomakkeet2011_perustilikartta.txt"));
    ASSERT_TRUE(odotettu.open(QIODevice::ReadOnly));
    const QStringList odotetut = QString::fromLatin1(odotettu.readAll()).split(QStringLiteral("\r\n"));
    const QStringList saadut = yleisiksi(teksti);
    for (qsizetype i = 0; i < std::max(odotetut.size(), saadut.size()); ++i)
        ASSERT_EQ(saadut.value(i, QStringLiteral("<none>")), odotetut.value(i, QStringLiteral("<none>"))) << "line " << i + 1;
}

TEST_F(Perustilikartan2011Ajo, FormSixBsIncomeStatementAndEquityFieldsAreTheStatementsFigures)
{
    aja(9);
    const std::map<QString, QString> filed = kentät(tyviteksti());
    const auto arvo = [&](const char* koodi) {
        const auto k = filed.find(QString::fromLatin1(koodi));
        return k == filed.end() ? std::optional<double>() : std::optional<double>(LukuTekstistä(k->second));
    };
    // The tax-form codes of each account.
    std::map<QString, QStringList> koodit;
    for (const QVariantList& rivi : yritys.rivit(QStringLiteral("SELECT Tilinro, Verolomakekoodi FROM Tilit WHERE Tyyppi=-1")))
        koodit[rivi[0].toString()] = rivi[1].toString().split(u',', Qt::SkipEmptyParts);
    const QList<QStringList> tuloslaskelma = laskelma(Laskelmat[0]);
    const QList<QStringList> vastattavaa = laskelma(Laskelmat[2]);

    // Each income-tax field is the statement's amounts of the accounts its default rule names:
    // the income as the statement shows it, the costs with their sign turned.
    int tilejä = 0;
    for (const Oletussääntö& s : TuloverolaskelmaOletussäännöt()) {
        const QString koodi = QString::fromUtf16(s.koodi);
        const QStringList nimetyt = QString::fromUtf16(s.sääntö).mid(3).split(u',');
        double summa = 0;
        for (const QStringList& rivi : tuloslaskelma) {
            if (rivi[0] != u"T" || rivi[1].isEmpty())
                continue;
            const QStringList& tilin = koodit[rivi[1]];
            if (std::any_of(nimetyt.begin(), nimetyt.end(), [&](const QString& k) { return tilin.contains(k); })) {
                summa += LukuTekstistä(rivi[3]);
                ++tilejä;
            }
        }
        const double odotettu = koodi.toInt() < 359 ? summa : -summa;
        EXPECT_EQ(arvo(koodi.toLatin1().constData()).value_or(-1e9), std::round(odotettu * 100) / 100) << koodi.toStdString();
    }
    EXPECT_GE(tilejä, 9);  // every income-statement account of the year but the reserve's
    // The equity of page 4 and the year's result are the balance sheet's.
    const auto rivi = [](const QList<QStringList>& laskelma, const QString& tilinroTaiTeksti) {
        for (const QStringList& r : laskelma)
            if (r[1] == tilinroTaiTeksti || r[2] == tilinroTaiTeksti)
                return LukuTekstistä(r[3]);
        ADD_FAILURE() << "no row " << tilinroTaiTeksti.toStdString();
        return 0.0;
    };
    EXPECT_EQ(arvo("470"), rivi(vastattavaa, QStringLiteral("2000")));
    EXPECT_EQ(arvo("474"), rivi(vastattavaa, QStringLiteral("2251")));
    EXPECT_EQ(arvo("476"), rivi(tuloslaskelma, QStringLiteral("TILIKAUDEN VOITTO (TAPPIO)")));
    EXPECT_EQ(arvo("476"), Yritysaineisto::PerustilikartanVuodenVoitto);
    EXPECT_EQ(arvo("477"), std::nullopt);
    EXPECT_EQ(arvo("478"), rivi(vastattavaa, QStringLiteral("OMA PÄÄOMA YHTEENSÄ")));
    EXPECT_EQ(arvo("460"), rivi(vastattavaa, QStringLiteral("VIERAS PÄÄOMA YHTEENSÄ")));
    EXPECT_EQ(arvo("435"), rivi(laskelma(Laskelmat[1]), QStringLiteral("VASTAAVAA YHTEENSÄ")));
}

TEST_F(Perustilikartan2011Ajo, EachCheckingListsTotalsAreItsOwnStatements)
{
    const QStringList rivit = aja(9);
    // The printed lists, each from its column heading on: of each row with an amount its account,
    // text and amount.
    QList<QStringList> listat;
    for (const QString& r : rivit) {
        const QStringList solut = r.split(u'|');
        if (solut.value(2) == u"Tili" && solut.value(4) == u"Vuosisaldo euro")
            listat.append(QStringList());
        else if (!listat.isEmpty() && solut.size() > 5 && !solut[5].isEmpty())
            listat.last() << solut[2] + u'|' + solut[4] + u'=' + solut[5];
    }
    ASSERT_EQ(listat.size(), Laskelmat.size());
    for (qsizetype i = 0; i < Laskelmat.size(); ++i) {
        QStringList summat;
        int summarivejä = 0;
        for (const QStringList& r : laskelma(Laskelmat[i])) {
            if (r[0] != u"T" && r[0].toInt() <= 5)
                continue;
            summat << r[1] + u'|' + r[2] + u'=' + RahaTekstiksi(LukuTekstistä(r[3]));
            summarivejä += r[0] != u"T";
        }
        EXPECT_GT(summarivejä, 3);
        EXPECT_EQ(listat[i], summat) << Laskelmat[i].toStdString();
    }
    // The account that only form 62 takes is said to be outside form 6B.
    EXPECT_TRUE(rivit.contains(QStringLiteral("||2481||Toimintavaraus|1 000,00|||Tiliä ei tulostettu verolomake 6B:ssä|")));
}

TEST_F(Perustilikartan2011Ajo, ThePrintRunDrawsTheFormsOverTheirImagesAndWritesToPdf)
{
    aja(2);
    // Form 6B's four pages, 73, 8A and form 62's two, each over its image; form 72 needs five
    // shareholders.
    int kuvallisia = 0;
    for (const print::Page& sivu : dokumentti->pages())
        kuvallisia += std::any_of(sivu.items.begin(), sivu.items.end(),
                                  [](const print::PageItem& i) { return std::holds_alternative<print::PictureItem>(i); });
    EXPECT_EQ(kuvallisia, 8);

    const QString pdf = QDir(Käynnistyshakemisto).filePath(QStringLiteral("Verolomakkeet.pdf"));
    ASSERT_TRUE(print::writePdf(*dokumentti, pdf));
    const std::optional<QString> teksti = PdfTeksti(pdf);
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList sivut = teksti->split(u'\f');
    ASSERT_GE(sivut.size(), 8);
    // An amount as the forms print it, the cents in their own box.
    const auto summa = [](const QString& teksti) {
        return QRegularExpression(QStringLiteral("(^|\\s)") + teksti.split(QRegularExpression(QStringLiteral("[ ,]"))).join(QStringLiteral("\\s+"))
                                  + QStringLiteral("(\\s|$)"));
    };
    EXPECT_TRUE(sivut[1].contains(summa(QStringLiteral("15 000,00")))) << sivut[1].toStdString();
    EXPECT_TRUE(sivut[1].contains(summa(QStringLiteral("15 035,55"))));
    // The business income is the book profit: the operating reserve's increase is deducted (395).
    EXPECT_TRUE(sivut[2].contains(summa(QStringLiteral("573,21"))));
    EXPECT_FALSE(sivut[2].contains(summa(QStringLiteral("1 573,21"))));
    EXPECT_TRUE(sivut[3].contains(summa(QStringLiteral("50 573,21"))));
    const QString kaikki = sivut.join(u'\f');
    EXPECT_TRUE(kaikki.contains(QStringLiteral("Tarkastuslaskelma, jossa viitteet verolomake 6B:n kenttiin")));
    EXPECT_TRUE(kaikki.contains(QStringLiteral("Tiliä ei tulostettu verolomake 6B:ssä")));
    EXPECT_FALSE(kaikki.contains(QStringLiteral("havaitut virheet")));
}

}  // namespace
}  // namespace zelvo::test
