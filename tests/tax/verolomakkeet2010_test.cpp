// The 2010 tax-form run on the company: its refusals, form 6B's record through page 3 line by line
// against its golden file, the filing file with its records in order, a filing run stopped by one
// error line, and the print run's pages over their images.

#include "Lomakevaihetesti.h"
#include "Sivutekstit.h"

#include "tax/tyviaineisto.h"
#include "tax/verolomake6b_s1.h"
#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakkeet2010.h"

#include "core/tiedostot.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace zelvo::test {
namespace {

// Gives an empty array for a missing file, which the tests catch by asserting that the content is
// not empty. The bytes are read as they are, since line ends are part of what is compared.
QByteArray tiedostonSisältö(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tests start from complete settings and spoil one thing at a time, so an expected error or
// refusal has a single cause. ajaVuosi() goes through the whole year, while the record test calls
// the page functions itself through the base's aja().
class Verolomakkeet2010Ajo : public Lomakevaihetesti {
protected:
    Verolomakkeet2010Ajo() { vuosi = 2010; }

    // A company whose pages 1 to 3 are complete and valid, its settings saved as the 2010 window
    // saves them.
    void aineisto() override
    {
        Lomakevaihetesti::aineisto();
        // Address, postal code and contact person are filled because the tests that write the file
        // rely on a run without a single error line.
        sql(QStringLiteral("UPDATE Parametrit SET Katuosoite='Katu 1', Pnro='00100 Helsinki', Yhteyshlö='Maija Meikäläinen'"));
        // The form year is 2010 but the entries are of 2011, inside the company's fiscal period,
        // which ends 31.12.2011. Records therefore end in 10 while the periods in the data say
        // 2011.
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Myynti"),
                           {{QStringLiteral("3000"), -1000}, {QStringLiteral("1910"), 1000}});
        yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 6, 10), QStringLiteral("Edustus"),
                           {{QStringLiteral("6800"), 301}, {QStringLiteral("1910"), -301}});
        asetukset([](Verolomakeparametrit& p) {
            const QString v = VerolomakkeetOsio;
            p.aseta(v, QStringLiteral("ToimialaKoodina"), QStringLiteral("62010"));
            p.aseta(v, QStringLiteral("ToimialaTekstinä"), QStringLiteral("Ohjelmistot"));
            p.aseta(v, QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000785"));
            p.aseta(v, QStringLiteral("BIC"), QStringLiteral("NDEAFIHH"));
            // This date is written with dots and no leading zero, while the dividend dates below
            // are eight digits without separators; a valid run has to accept each in its place.
            p.aseta(v, QStringLiteral("LykkäysMyönnettyViimeinenJättöpvm"), QStringLiteral("31.5.2011"));
            p.asetaRuutu(v, QStringLiteral("OsakkaanaVäliyhteisössä"), 1);
            p.asetaRuutu(v, QStringLiteral("TilinpäätösOnVahvistettuYhtiökokouksessa"), 1);
            // The shares make 12,5 + 87,5 = 100. Each row has ten cells, and the two rows fill
            // different amount columns, so the record is tried with both filled and empty ones.
            p.asetaOsakasluettelo({{QStringLiteral("Osakas Yksi"), QStringLiteral("131052-308T"), QStringLiteral("12,5"), QString(),
                                    QString(), QString(), QStringLiteral("S:250"), QString(), QString(), QString()},
                                   {QStringLiteral("Osakas Kaksi"), QStringLiteral("1572860-0"), QStringLiteral("87,5"), QString(),
                                    QString(), QStringLiteral("S:1000"), QString(), QString(), QString(), QStringLiteral("S:5")}});
            p.asetaHuoneistoluettelo({{QStringLiteral("131052-308T"), QStringLiteral("As Oy Koti"),
                                       QStringLiteral("01012011-31122011"), QStringLiteral("S:85000")}});
            p.aseta(v, QStringLiteral("Osingonjako_Osinko"), QStringLiteral("S:5000"));
            p.aseta(v, QStringLiteral("Osingonjako_PäätösTehtyPvm"), QStringLiteral("15032011"));
            p.aseta(v, QStringLiteral("Osingonjako_OsinkoNostettavissaPvm"), QStringLiteral("31032011"));
            p.aseta(v, QStringLiteral("OsakepääomanMuutos_OsakelkmMuutoksenJälkeen"), QStringLiteral("150 kpl"));
            p.aseta(v, QStringLiteral("OsakepääomanMuutos_POnKorotus"), QStringLiteral("2"));
            // Income 330 comes from the sales account, 1000, and 368 from the entertainment entry
            // of 301. Both the golden record and the print test rest on these bookings.
            p.aseta(TuloverolaskelmaOsio, QStringLiteral("330"), QStringLiteral("T:3000"));
            p.aseta(TuloverolaskelmaOsio, QStringLiteral("368"), QStringLiteral("T:6800"));
            // Page 4's answers.
            p.aseta(VerolomakevuodenOsio(2010), QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("1"));
            p.aseta(v, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
            p.aseta(v, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
        });
        // A print run stops with a run-time error at the first page image it cannot find, so the
        // images of all pages are set up here and in the next call.
        sivukuvat({QStringLiteral("Verolomake2010_6b_s1.bmp"), QStringLiteral("Verolomake2010_72.bmp"),
                   QStringLiteral("Verolomake2010_6b_s2.bmp"), QStringLiteral("Verolomake2010_6b_s3.bmp")});
        sivukuvat({QStringLiteral("Verolomake2010_6b_s4.bmp"), QStringLiteral("Verolomake2010_73.bmp"),
                   QStringLiteral("Verolomake2010_8A.bmp"), QStringLiteral("Verolomake2010_62_s1.bmp"),
                   QStringLiteral("Verolomake2010_62_s2.bmp")});
        tiedosto = QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.txt"));
        // Seconds since midnight: 46800 + 300 + 9 = 47109, which is 13:05:09. The record test
        // expects it as 130509, so the two have to be changed together.
        ui.clock = 3600 * 13 + 60 * 5 + 9;
    }

    // The whole run into a fresh job.
    std::shared_ptr<const print::PrintDocument> ajaVuosi(int16_t tila)
    {
        QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
        // EXPECT is used because the function returns a value, which ASSERT does not allow.
        EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        QString pyyntö = QStringLiteral("{Tulostus=[Kokonaan=\"-1\"]}");
        Verolomakkeet2010Tulosta(tila, pyyntö);
        // The caller gets a share in the document and can go on reading it after the job has
        // ended.
        return TulostusPinta().document();
    }
    static QString kaikkiTekstit(const print::PrintDocument& d)
    {
        // Page numbers start at 1 here. Items are joined by line breaks, so a search finds a text
        // within one item but not one that runs over two.
        QStringList t;
        for (int sivu = 1; sivu <= d.pageCount(); ++sivu)
            t << d.pageTexts(sivu);
        return t.join(u'\n');
    }

    QString tiedosto;
};

TEST_F(Verolomakkeet2010Ajo, TheRecordOfForm6BThroughPageThreeMatchesItsGoldenFile)
{
    // Runs pages 1 to 3 alone as a filing run of one record. Page 4 and the other forms are left
    // out, so a difference from the golden file lies in these pages.
    const Ajo a = aja(QStringLiteral("VSY06B"), [](Verolomakeajo& ajo) {
        Verolomake6BSivu1(ajo);
        Lomake6bSivut2ja3(ajo, {});
    }, 9);
    // An error line would mean that the data of aineisto() is no longer valid, which is easier to
    // see here than from the differences below.
    EXPECT_TRUE(a.virheet.isEmpty()) << a.virheet.toStdString();
    QString odotettu = QString::fromUtf8(tiedostonSisältö(QStringLiteral(ZELVO_TAX_AINEISTO "/Verolomake6B2010_tietue.txt")));
    ASSERT_FALSE(odotettu.isEmpty());
    // The making time is today's date followed by the clock set in aineisto(), 14 digits in all,
    // so the golden file holds a mark in its place.
    odotettu.replace(QStringLiteral("{tehty}"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("130509"));
    // The record separates lines by CR LF and the golden file by a bare line feed. Empty lines are
    // dropped on both sides and so are not compared.
    const QStringList rivit = a.tietue.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList odotetut = odotettu.split(u'\n', Qt::SkipEmptyParts);
    // Goes to the longer of the two lists. value() gives an empty string past the end, so a
    // missing or extra line shows up as a difference with its number instead of a read out of
    // range.
    for (qsizetype i = 0; i < std::max(rivit.size(), odotetut.size()); ++i)
        EXPECT_EQ(rivit.value(i), odotetut.value(i)) << "line " << i + 1;
}

TEST_F(Verolomakkeet2010Ajo, TheFilingFileHoldsTheFourRecordsInOrderAndKeepsTheEarlierFile)
{
    // The earlier content has to turn up in tyvi.Bak, which shows that the run kept the old file
    // before writing the new one.
    ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(QStringLiteral("vanha"), tiedosto), 0);
    const auto d = ajaVuosi(9);
    const QByteArray teksti = tiedostonSisältö(tiedosto);
    ASSERT_FALSE(teksti.isEmpty()) << kaikkiTekstit(*d).toStdString();
    EXPECT_TRUE(teksti.startsWith("000:VSY06B10\r\n045:x\r\n046:14d\r\n198:"));
    EXPECT_TRUE(teksti.endsWith("999:4\r\n") && !teksti.endsWith("\r\n\r\n"));
    QStringList kehys;
    // Keeps just the opening and closing lines, so the order of the records can be checked without
    // their fields. The match is at the start of a line, where the field code stands.
    for (const QString& rivi : QString::fromLatin1(teksti).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (rivi.startsWith(QStringLiteral("000:")) || rivi.startsWith(QStringLiteral("999:")))
            kehys << rivi;
    EXPECT_EQ(kehys, (QStringList{QStringLiteral("000:VSY06B10"), QStringLiteral("999:1"), QStringLiteral("000:VSY07310"),
                                  QStringLiteral("999:2"), QStringLiteral("000:VSY08A10"), QStringLiteral("999:3"),
                                  QStringLiteral("000:VSY06210"), QStringLiteral("999:4")}));
    // The identity codes go into the file in Windows-1252.
    EXPECT_TRUE(teksti.contains("703:131052-308T\r\n"));
    EXPECT_TRUE(teksti.contains("020:Testiyritys Oy\r\n"));
    // The letter ä is the same single byte in Latin-1 and Windows-1252, so toLatin1() gives the
    // bytes expected in the file.
    EXPECT_TRUE(teksti.contains(QStringLiteral("035:Maija Meikäläinen\r\n").toLatin1()));
    EXPECT_EQ(tiedostonSisältö(QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.Bak"))), QByteArray("vanha\r\n"));
    const QString yhteenveto = kaikkiTekstit(*d);
    EXPECT_TRUE(yhteenveto.contains(QStringLiteral("Tehty Tyvi-aineisto (vuoden 2010 tyvi-muoto) lomakkeista 6B, 62, 73 ja 8A")));
    // A filing run of 2010 prints no checking lists.
    EXPECT_EQ(d->pageCount(), 1) << yhteenveto.toStdString();
}

TEST_F(Verolomakkeet2010Ajo, OneErrorLineWritesNoFileAndNoBackup)
{
    // A fiscal period that ends before it starts.
    sql(QStringLiteral("UPDATE Parametrit SET Tilikauden_alkupvm=#1/1/2012#"));
    // The new start date was written straight to the table, so it must be read in before the run
    // can see it.
    parametritLue();
    const auto d = ajaVuosi(9);
    EXPECT_FALSE(QFile::exists(tiedosto));
    // No backup is made either: the run decides that the file cannot be written before it touches
    // anything on disk.
    EXPECT_FALSE(QFile::exists(QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.Bak"))));
    const QString yhteenveto = kaikkiTekstit(*d);
    EXPECT_TRUE(yhteenveto.contains(QStringLiteral("HUOM! VIRHE: TYVI-AINEISTOA EI TEHTY")));
    // The summary still names the file that was to be written.
    EXPECT_TRUE(yhteenveto.contains(tiedosto));
    // Both dates have the right form here; the start 01012012 is later than the end 31122011, and
    // that is reported with the same message as a badly written period.
    EXPECT_TRUE(yhteenveto.contains(QStringLiteral("6B:Sivu 1: Tilikausi. Pvm:n pitää olla muodossa ppkkvvvv-ppkkvvvv: 01012012-31122011")))
        << yhteenveto.toStdString();
}

TEST_F(Verolomakkeet2010Ajo, TheRunRefusesWithoutTheYearsSettingsOrAFileName)
{
    // The other settings stay complete, so the version 0 alone makes the run refuse.
    asetukset([](Verolomakeparametrit& p) { p.aseta(VerolomakevuodenOsio(2010), ParametriVersioAvain, QStringLiteral("0")); });
    ajaVuosi(2);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Parametreissa (Ylläpidot => Parametrit => 2010 Verolomakeparametrit) ei ole vielä "
                                            "määritelty vuoden 2010 verolomakeparametreja. Ne on määriteltävä ennenkuin "
                                            "verolomakkeet voidaan tulostaa."));
    // The settings refusal leaves the caller's job open, so it is ended before ajaVuosi() opens
    // another.
    VsPrinterLoppu();

    asetukset([](Verolomakeparametrit& p) {
        // Makes the settings count as saved again, so that the run gets as far as the empty file
        // name.
        p.leimaa(QStringLiteral("14d"));
        p.aseta(TyviOsio, TiedostonNimiAvain, QString());
    });
    ajaVuosi(9);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Parametreissa (Tulostukset-sivulla) ei ole määritelty Tyvi-aineiston tiedoston nimeä."));
    EXPECT_FALSE(QFile::exists(tiedosto));
}

TEST_F(Verolomakkeet2010Ajo, ThePrintRunDrawsThePagesInOrderOverTheirImages)
{
    asetukset([](Verolomakeparametrit& p) {
        QList<QStringList> osakkaat;
        // Five shareholders of 20 each again make 100, so the shares stay consistent with a longer
        // list.
        for (int r = 1; r <= 5; ++r)
            osakkaat << QStringList{QStringLiteral("Osakas %1").arg(r), QStringLiteral("1572860-0"), QStringLiteral("20")};
        p.asetaOsakasluettelo(osakkaat);
    });
    const auto d = ajaVuosi(2);
    // Finds a page by the place and size of its picture in millimetres and gives the page number
    // from 1, or 0 when no picture fits. Both the exact checks and the one for a page after 3 fail
    // on 0.
    const auto kuvanSivu = [&](double x, double y, double leveys, double korkeus) {
        // Half a millimetre of tolerance absorbs the conversion between twips and millimetres, yet
        // still tells the images apart, as their rectangles differ by at least one millimetre in
        // some measure.
        const auto lähellä = [](double a, double b) { return std::abs(a - b) < 0.5; };
        for (size_t s = 0; s < d->pages().size(); ++s)
            for (const print::PageItem& item : d->pages()[s].items)
                if (const auto* k = std::get_if<print::PictureItem>(&item)) {
                    const QRectF r = k->rect;
                    if (lähellä(r.x() / TwipsMillissä, x) && lähellä(r.y() / TwipsMillissä, y)
                        && lähellä(r.width() / TwipsMillissä, leveys) && lähellä(r.height() / TwipsMillissä, korkeus))
                        return int(s) + 1;
                }
        return 0;
    };
    // 6B pages 1 to 3, then form 72 after the record.
    EXPECT_EQ(kuvanSivu(-5, -1, 210, 290), 1);
    EXPECT_EQ(kuvanSivu(-6, -2, 210, 293), 2);
    EXPECT_EQ(kuvanSivu(-10, 1, 209, 292), 3);
    // The page number is left open and only has to come after the three pages of 6B, so extra
    // sheets in between do not break the check.
    EXPECT_GT(kuvanSivu(-5, -4, 210, 296), 3);
    // The income ends at the right column of page 2 at its row.
    bool löytyi = false;
    // Balance -1000 of account 3000 is printed as a positive 1 000 with the cents three spaces
    // apart. The right edge is compared, 174 mm, because amounts are aligned to it; the left edge
    // would move with the number of digits.
    for (const Sivuteksti& t : SivujenTekstit(*d))
        löytyi = löytyi || (t.sivu == 2 && t.teksti == QStringLiteral("1 000   00") && std::abs(t.oikea - 174) < 0.6 && std::abs(t.ylä - 23) < 0.5);
    EXPECT_TRUE(löytyi);
}

}  // namespace
}  // namespace zelvo::test
