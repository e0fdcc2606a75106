// Document files: the own format's header, the formats by name, page values through RTF and
// HTML, and the failures that leave no window.

#include "EditoriTesti.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/asiakirjatiedostot.h"
#include "editor/frmMDIParent.h"
#include "editor/kiinteatkuvat.h"
#include "editor/tekstiohjain.h"
#include "editor/txm.h"
#include "platform/rtf/RtfPageSetup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextCursor>
#include <QTextTable>
#include <QtEndian>

#include <csignal>

#include <sys/resource.h>

using namespace zelvo;

namespace {

QByteArray tavut(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int32_t luku(const QByteArray& b, int kohta)
{
    return qFromLittleEndian<int32_t>(b.constData() + kohta);
}

// Writes the active document on a disk that takes no file over `raja` bytes.
bool kirjoitaRajalla(const QString& nimi, rlim_t raja)
{
    rlimit ennen{};
    if (getrlimit(RLIMIT_FSIZE, &ennen) != 0)
        throw std::runtime_error("getrlimit");
    const auto vanhaSignaali = std::signal(SIGXFSZ, SIG_IGN);
    rlimit rajattu = ennen;
    rajattu.rlim_cur = raja;
    if (setrlimit(RLIMIT_FSIZE, &rajattu) != 0)
        throw std::runtime_error("setrlimit");
    const bool onnistui = AsiakirjaKirjoita(nimi);
    setrlimit(RLIMIT_FSIZE, &ennen);
    std::signal(SIGXFSZ, vanhaSignaali);
    return onnistui;
}

int ikkunoita()
{
    return static_cast<int>(EditoriKehys()->alue().subWindowList().size());
}

}  // namespace

class Tiedostot : public test::EditoriTesti {
protected:
    void SetUp() override { EditoriNäytä(); }
};

TEST_F(Tiedostot, OwnFormatStartsWithVersionAndPageRecordAndReopensAsSaved)
{
    SivuasetusTietue sivu = ohjain().sivu();
    sivu.PageMarginL = 1418;
    sivu.PageMarginB = 851;
    ohjain().setSivu(sivu);
    ohjain().setPlainText(QStringLiteral("Hyvä asiakas"));
    const QString nimi = polku(QStringLiteral("kirje.txm"));
    // A longer file of the same name is replaced whole.
    tiedosto(QStringLiteral("kirje.txm"), QByteArray(5000, 'x'));
    ASSERT_TRUE(AsiakirjaKirjoita(nimi));

    const QByteArray b = tavut(nimi);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("17000000"));
    EXPECT_EQ(luku(b, 4), 1418);
    EXPECT_EQ(luku(b, 8), 1440);
    EXPECT_EQ(luku(b, 12), 1440);
    EXPECT_EQ(luku(b, 16), 851);
    EXPECT_EQ(luku(b, 20), 16837);
    EXPECT_EQ(luku(b, 24), 11906);
    EXPECT_EQ(b.mid(28, 2), QByteArray(2, '\0'));
    EXPECT_TRUE(b.mid(30).startsWith("{\\rtf1"));
    EXPECT_FALSE(b.contains("xxxx"));
    EXPECT_EQ(aktiivinen().Caption(), nimi.toUpper());

    AsiakirjaAvaa(nimi);
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Hyvä asiakas"));
    EXPECT_EQ(ohjain().sivu().PageMarginL, 1418);
    EXPECT_EQ(Sivuasetukset.PageMarginB, 851);
}

TEST_F(Tiedostot, Version20OpensOnA4WithInchMarginsAndOtherVersionsOpenNothing)
{
    QByteArray vanha = QByteArray::fromHex("14000000");
    vanha += "{\\rtf1\\ansi Vanha kirje\\par}";
    AsiakirjaAvaa(tiedosto(QStringLiteral("vanha.txm"), vanha));
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Vanha kirje"));
    const SivuasetusTietue odotettu{1440, 1440, 1440, 1440, 16837, 11906, 0};
    EXPECT_EQ(ohjain().sivu(), odotettu);

    const int ennen = ikkunoita();
    const QString väärä = tiedosto(QStringLiteral("vaara.txm"), QByteArray::fromHex("15000000") + QByteArray(40, 'a'));
    AsiakirjaAvaa(QLatin1Char('"') + väärä + QLatin1Char('"'));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Väärän tyyppinen tiedosto: ") + väärä);
    QCoreApplication::processEvents();
    EXPECT_EQ(ikkunoita(), ennen);
    // The slot is free again for the next window.
    EXPECT_NE(Asiakirjatila.back().Vapaa, 0);

    // A cancelled open dialog opens nothing.
    AsiakirjaAvaa(QString());
    EXPECT_EQ(ui.fileRequests.last().title, QStringLiteral("Avaa tiedosto"));
    EXPECT_EQ(ikkunoita(), ennen);

    AsiakirjaAvaa(polku(QStringLiteral("puuttuu.txm")));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei voi avata tiedostoa: ") + polku(QStringLiteral("puuttuu.txm")));
}

TEST_F(Tiedostot, PageValuesBeyondThePaperAreBroughtWithinItWhenRead)
{
    // Margins at the ends of the 32-bit range, a paper of no size and one of 300 metres.
    QByteArray otsake = QByteArray::fromHex("17000000");
    for (const int32_t arvo : {INT32_MIN, INT32_MAX, 2000, -5, 0, 17'000'000}) {
        char le[4];
        qToLittleEndian(arvo, le);
        otsake.append(le, 4);
    }
    otsake.append(2, '\0');
    AsiakirjaAvaa(tiedosto(QStringLiteral("rajat.txm"), otsake + "{\\rtf1\\ansi Rajat\\par}"));
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Rajat"));
    const SivuasetusTietue odotettu{0, 1, 2000, 0, 1, 32767, 0};
    EXPECT_EQ(ohjain().sivu(), odotettu);
    EXPECT_EQ(Sivuasetukset, odotettu);
    EXPECT_GE(ohjain().lineWrapColumnOrWidth(), 1);

    // An RTF page wider than the paper can be.
    AsiakirjaAvaa(tiedosto(QStringLiteral("leveä.rtf"), "{\\rtf1\\paperw2000000000\\margl1999999999 Leveä\\par}"));
    EXPECT_EQ(ohjain().sivu().PageWidth, 32767);
    EXPECT_EQ(ohjain().sivu().PageMarginL, 32767);
    EXPECT_EQ(ohjain().lineWrapColumnOrWidth(), 1);
}

TEST_F(Tiedostot, FormatsFollowTheNameAndCarryThePage)
{
    EXPECT_EQ(TallennusmuotoNimestä(QStringLiteral("/t/KIRJE.HTML")), MuotoHtml);
    EXPECT_EQ(TallennusmuotoNimestä(QStringLiteral("/t/a.Htm")), MuotoHtml);
    EXPECT_EQ(TallennusmuotoNimestä(QStringLiteral("/t/a.doc")), MuotoWord);
    EXPECT_EQ(TallennusmuotoNimestä(QStringLiteral("/t/a.txt")), MuotoTeksti);
    EXPECT_EQ(TallennusmuotoNimestä(QStringLiteral("/t/muistio.abc")), MuotoOma);

    ohjain().setHtml(QStringLiteral("<p><b>Lasku</b> 12</p>"));
    SivuasetusTietue sivu = ohjain().sivu();
    sivu.PageMarginT = 2000;
    sivu.PageWidth = 12240;
    ohjain().setSivu(sivu);
    const QString html = polku(QStringLiteral("KIRJE.HTML"));
    ASSERT_TRUE(AsiakirjaKirjoita(html));
    EXPECT_TRUE(tavut(html).contains("<b") || tavut(html).contains("font-weight"));
    const QString rtf = polku(QStringLiteral("kirje.rtf"));
    ASSERT_TRUE(AsiakirjaKirjoita(rtf));
    EXPECT_TRUE(tavut(rtf).contains("\\paperw12240"));

    for (const QString& nimi : {html, rtf}) {
        AsiakirjaAvaa(nimi);
        EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Lasku 12")) << nimi.toStdString();
        EXPECT_EQ(ohjain().sivu().PageMarginT, 2000);
        EXPECT_EQ(ohjain().sivu().PageWidth, 12240);
        EXPECT_TRUE(ohjain().textCursor().document()->toHtml().contains(QLatin1String("font-weight")));
    }
    // A file that names no page value leaves the window's page as it was (A4).
    AsiakirjaAvaa(tiedosto(QStringLiteral("tyhja.rtf"), "{\\rtf1 Ei sivua\\par}"));
    EXPECT_EQ(ohjain().sivu().PageWidth, 11906);
}

TEST_F(Tiedostot, UnknownEndingIsSavedInTheOwnFormatAndReopensAsSaved)
{
    ohjain().setHtml(QStringLiteral("<p><i>Muistio</i></p>"));
    const QString nimi = polku(QStringLiteral("muistio.abc"));
    ASSERT_TRUE(AsiakirjaKirjoita(nimi));
    EXPECT_EQ(tavut(nimi).left(4), QByteArray::fromHex("17000000"));
    AsiakirjaAvaa(nimi);
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Muistio"));
    // A plain text file with such an ending still opens as text.
    AsiakirjaAvaa(tiedosto(QStringLiteral("lue.me"), "Rivi 1\nRivi 2"));
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Rivi 1\nRivi 2"));
}

TEST_F(Tiedostot, AnOwnFormatSaveThatFailsKeepsTheEarlierFileAndTheDocument)
{
    const QString nimi = polku(QStringLiteral("kirje.txm"));
    ohjain().setPlainText(QStringLiteral("Ensimmäinen versio"));
    ASSERT_TRUE(AsiakirjaKirjoita(nimi));
    const QByteArray tallennettu = tavut(nimi);
    ASSERT_LT(tallennettu.size(), 8000);

    // The disk takes no file over 8000 bytes: the header fits, a long body does not.
    const QString pitkä = QString(20000, QLatin1Char('a'));
    ohjain().setPlainText(pitkä);
    EXPECT_FALSE(kirjoitaRajalla(nimi, 8000));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Can't save file: ") + nimi);
    EXPECT_TRUE(tavut(nimi) == tallennettu) << "the earlier file stays whole";
    EXPECT_EQ(ohjain().toPlainText(), pitkä);
}

// The same in the other file kinds: a save that the disk cuts short is told, the earlier file
// stays whole and the document stays changed under its old caption.
TEST_F(Tiedostot, ASaveThatFailsInAnyFormatKeepsTheEarlierFileAndTheDocument)
{
    for (const char* pääte : {"rtf", "htm", "doc", "txt"}) {
        const QString nimi = polku(QStringLiteral("kirje.") + QLatin1String(pääte));
        ohjain().setPlainText(QStringLiteral("Ensimmäinen versio"));
        ASSERT_TRUE(AsiakirjaKirjoita(nimi)) << pääte;
        const QByteArray tallennettu = tavut(nimi);
        const QString pitkä = QString(20000, QLatin1Char('a'));
        ohjain().setPlainText(pitkä);
        AsiakirjanTila(aktiivinen()).Muuttunut = -1;
        aktiivinen().setCaption(QStringLiteral("Asiakirja"));

        EXPECT_FALSE(kirjoitaRajalla(nimi, 8000)) << pääte;
        EXPECT_EQ(ui.lastText(), QStringLiteral("Can't save file: ") + nimi) << pääte;
        EXPECT_TRUE(tavut(nimi) == tallennettu) << pääte << ": the earlier file stays whole";
        EXPECT_EQ(ohjain().toPlainText(), pitkä) << pääte;
        EXPECT_EQ(AsiakirjanTila(aktiivinen()).Muuttunut, -1) << pääte;
        EXPECT_EQ(aktiivinen().Caption(), QStringLiteral("Asiakirja")) << pääte;
    }
}

TEST_F(Tiedostot, ATableAndItsTextsComeBackFromEachRichFormat)
{
    for (const char* pääte : {"txm", "rtf", "htm", "doc"}) {
        ohjain().clear();
        QTextCursor kohta = ohjain().textCursor();
        kohta.insertText(QStringLiteral("Erittely {a} [b] = \"c\""));
        QTextTable* taulukko = kohta.insertTable(2, 2);
        const QStringList solut{QStringLiteral("Tili"), QStringLiteral("Määrä"), QStringLiteral("1910"),
                                QStringLiteral("-12,05")};
        for (int i = 0; i < 4; ++i)
            taulukko->cellAt(i / 2, i % 2).firstCursorPosition().insertText(solut[i]);
        const QString nimi = polku(QStringLiteral("taulukko.") + QLatin1String(pääte));
        ASSERT_TRUE(AsiakirjaKirjoita(nimi)) << pääte;
        ohjain().clear();
        AsiakirjaAvaa(nimi);
        const QTextDocument& asiakirja = *ohjain().document();
        EXPECT_TRUE(asiakirja.toPlainText().startsWith(QStringLiteral("Erittely {a} [b] = \"c\""))) << pääte;
        QTextTable* luettu = nullptr;
        for (QTextBlock b = asiakirja.begin(); b.isValid() && !luettu; b = b.next())
            luettu = QTextCursor(b).currentTable();
        ASSERT_NE(luettu, nullptr) << pääte;
        ASSERT_EQ(luettu->rows(), 2) << pääte;
        ASSERT_EQ(luettu->columns(), 2) << pääte;
        for (int i = 0; i < 4; ++i) {
            QTextCursor solu = luettu->cellAt(i / 2, i % 2).firstCursorPosition();
            solu.setPosition(luettu->cellAt(i / 2, i % 2).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(solu.selectedText(), solut[i]) << pääte;
        }
    }
}

TEST_F(Tiedostot, AnImageComesBackWithItsSizeAndPixelsFromTheOwnFormatRtfAndWord)
{
    for (const char* pääte : {"txm", "rtf", "doc"}) {
        ohjain().clear();
        QImage kuva(20, 10, QImage::Format_RGB32);
        kuva.fill(QColor(200, 10, 30));
        const QString kuvatiedosto = polku(QStringLiteral("logo.png"));
        ASSERT_TRUE(kuva.save(kuvatiedosto));
        ohjain().textCursor().insertText(QStringLiteral("Logo: "));
        ASSERT_TRUE(ohjain().ObjectInsertAsChar(kuvatiedosto));
        ASSERT_TRUE(QFile::remove(kuvatiedosto)) << "the saved file must carry the picture itself";
        const QString nimi = polku(QStringLiteral("kuva.") + QLatin1String(pääte));
        ASSERT_TRUE(AsiakirjaKirjoita(nimi)) << pääte;
        ohjain().clear();
        AsiakirjaAvaa(nimi);
        QTextImageFormat luettu;
        for (QTextBlock b = ohjain().document()->begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isImageFormat())
                    luettu = f.fragment().charFormat().toImageFormat();
        ASSERT_TRUE(luettu.isValid()) << pääte;
        EXPECT_NEAR(luettu.width(), 20, 1) << pääte;
        EXPECT_NEAR(luettu.height(), 10, 1) << pääte;
        const QImage takaisin = ohjain().document()->resource(QTextDocument::ImageResource, QUrl(luettu.name())).value<QImage>();
        ASSERT_FALSE(takaisin.isNull()) << pääte;
        EXPECT_EQ(takaisin.size(), QSize(20, 10)) << pääte;
        EXPECT_EQ(QColor(takaisin.pixel(5, 5)), QColor(200, 10, 30)) << pääte;
    }
}

TEST_F(Tiedostot, SavingAsksForANameOnlyForANewDocument)
{
    ohjain().setPlainText(QStringLiteral("Uusi"));
    // A cancelled dialog writes nothing.
    AsiakirjaTallenna();
    EXPECT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests.last().title, QStringLiteral("Save As"));
    EXPECT_EQ(aktiivinen().Caption(), QStringLiteral("Asiakirja"));

    const QString nimi = polku(QStringLiteral("kirje.rtf"));
    tiedostoVastaus(nimi);
    AsiakirjaTallenna();
    EXPECT_EQ(aktiivinen().Caption(), nimi.toUpper());
    // The caption is the path in capitals: saving again writes the file it names, in the disk's
    // own spelling, without a dialog.
    AsiakirjaAvaa(nimi);
    ohjain().setPlainText(QStringLiteral("Muutettu"));
    AsiakirjaTallenna();
    EXPECT_EQ(ui.fileRequests.size(), 2);
    EXPECT_TRUE(tavut(nimi).contains("Muutettu"));

    // A path that cannot be written is told.
    const QString huono = polku(QStringLiteral("ei/ole/kansio.rtf"));
    EXPECT_FALSE(AsiakirjaKirjoita(huono));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Can't save file: ") + huono);
}

// Two files whose names differ only in capitals: saving writes the one the document came from.
TEST_F(Tiedostot, SavingWritesTheFileTheDocumentCameFromWhenNamesDifferOnlyInCapitals)
{
    for (const char* oma : {"Kirje.rtf", "kirje.rtf"}) {
        const QString toinen = polku(QString::fromUtf8(oma) == QLatin1String("Kirje.rtf") ? QStringLiteral("kirje.rtf")
                                                                                       : QStringLiteral("Kirje.rtf"));
        tiedosto(QStringLiteral("Kirje.rtf"), "{\\rtf1 Iso\\par}");
        tiedosto(QStringLiteral("kirje.rtf"), "{\\rtf1 Pieni\\par}");
        const QByteArray toisenSisältö = tavut(toinen);
        AsiakirjaAvaa(polku(QString::fromUtf8(oma)));
        ohjain().setPlainText(QStringLiteral("Muutettu"));
        AsiakirjaTallenna();
        EXPECT_TRUE(tavut(polku(QString::fromUtf8(oma))).contains("Muutettu")) << oma;
        EXPECT_TRUE(tavut(toinen) == toisenSisältö) << oma << ": the other file is left alone";
        EXPECT_TRUE(ui.fileRequests.isEmpty());
    }
}

// A binary Word file that cannot be converted opens no window of its bytes, which a save would
// write over the file; a Word name holding plain text still opens as text.
TEST_F(Tiedostot, ABinaryWordFileThatCannotBeReadOpensNoWindow)
{
    const QByteArray word = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0') + "Teksti";
    const QString nimi = tiedosto(QStringLiteral("vanha.doc"), word);
    const int ennen = ikkunoita();
    AsiakirjaAvaa(nimi);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei voi lukea tiedostoa: ") + nimi);
    EXPECT_EQ(ikkunoita(), ennen);
    EXPECT_TRUE(tavut(nimi) == word);

    AsiakirjaAvaa(tiedosto(QStringLiteral("muistio.doc"), "Rivi"));
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Rivi"));
}

// A file that cannot be read in the format its name gives opens no window, so that Tallenna
// cannot write what was made of it over the file: a picture under an .rtf or .htm name, an
// own-format file cut short, with junk after its header or binary data beyond its end.
TEST_F(Tiedostot, AFileThatCannotBeReadInItsFormatOpensNoWindow)
{
    QImage kuva(16, 16, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    QByteArray png;
    QBuffer puskuri(&png);
    ASSERT_TRUE(puskuri.open(QIODevice::WriteOnly) && kuva.save(&puskuri, "PNG"));
    ohjain().setPlainText(QStringLiteral("Hyvä asiakas, tässä kirjeemme koko teksti."));
    ASSERT_TRUE(AsiakirjaKirjoita(polku(QStringLiteral("kirje.txm"))));
    const QByteArray kirje = tavut(polku(QStringLiteral("kirje.txm")));
    const qsizetype runko = kirje.size() - TxmOtsakkeenPituus;
    const std::pair<const char*, QByteArray> tiedostot[] = {
        {"kuva.rtf", png},
        {"kuva.htm", png},
        {"puolikas.txm", kirje.left(TxmOtsakkeenPituus + runko / 2)},
        {"roskaa.txm", kirje.left(TxmOtsakkeenPituus) + png},
        // Binary data longer than any count, or than the file.
        {"ylivuoto.txm", kirje.left(TxmOtsakkeenPituus) + "{\\rtf1\\ansi {\\bin99999999999999999999 x}}"},
        {"lyhyt.txm", kirje.left(TxmOtsakkeenPituus) + "{\\rtf1\\ansi {\\bin500 x}}"},
    };
    for (const auto& [nimi, sisältö] : tiedostot) {
        SCOPED_TRACE(nimi);
        const QString polku = tiedosto(QString::fromLatin1(nimi), sisältö);
        const int ennen = ikkunoita();
        AsiakirjaAvaa(polku);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.lastText(), QStringLiteral("Ei voi lukea tiedostoa: ") + polku);
        EXPECT_EQ(ikkunoita(), ennen);
        EXPECT_TRUE(tavut(polku) == sisältö);
    }

    // A whole file of each kind still opens.
    AsiakirjaAvaa(polku(QStringLiteral("kirje.txm")));
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Hyvä asiakas, tässä kirjeemme koko teksti."));
    AsiakirjaAvaa(tiedosto(QStringLiteral("tyhja.rtf"), QByteArray()));
    EXPECT_EQ(ohjain().toPlainText(), QString());

    // Nor is such a file put into a document at the caret.
    for (const char* nimi : {"lisa.rtf", "lisa.txt"}) {
        SCOPED_TRACE(nimi);
        const QString polku = tiedosto(QString::fromLatin1(nimi), png);
        tiedostoVastaus(polku);
        TekstiLisää();
        EXPECT_EQ(ui.lastText(), QStringLiteral("Ei voi lisätä tiedostoa: ") + polku);
        EXPECT_EQ(ohjain().toPlainText(), QString());
    }
}

TEST_F(Tiedostot, InsertingAFileAtTheCaret)
{
    ohjain().setPlainText(QStringLiteral("Alku "));
    ohjain().moveCursor(QTextCursor::End);
    tiedostoVastaus(tiedosto(QStringLiteral("lisa.rtf"), "{\\rtf1 {\\b lihava}\\par}"));
    TekstiLisää();
    EXPECT_EQ(ohjain().toPlainText(), QStringLiteral("Alku lihava"));
    EXPECT_EQ(ui.fileRequests.last().title, QStringLiteral("Lisää teksti"));
    tiedostoVastaus(polku(QStringLiteral("puuttuu.txt")));
    TekstiLisää();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei voi lisätä tiedostoa: ") + polku(QStringLiteral("puuttuu.txt")));
}

// Paragraph frames and tab stops, a picture in the line (its file gone) and a picture at a fixed place of the
// page, after a table, come back from every file kind that keeps formatting.
TEST_F(Tiedostot, FramesAndPicturesComeBackFromEveryRichFormat)
{
    for (const char* pääte : {"txm", "rtf", "htm", "doc"}) {
        ohjain().clear();
        ohjain().setSivu(SivuasetusTietue{1000, 1100, 1200, 1300, 15840, 12240, 0});
        QTextCursor kohta = ohjain().textCursor();
        QTextTable* taulukko = kohta.insertTable(1, 2);
        taulukko->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Tili"));
        kohta.movePosition(QTextCursor::End);
        kohta.insertText(QStringLiteral("Kehys"));
        kohta.insertBlock();
        kohta.insertText(QStringLiteral("Kuva "));
        ohjain().setTextCursor(kohta);
        QImage kuva(20, 10, QImage::Format_RGB32);
        kuva.fill(QColor(200, 10, 30));
        const QString kuvatiedosto = polku(QStringLiteral("logo.png"));
        ASSERT_TRUE(kuva.save(kuvatiedosto));
        ASSERT_TRUE(ohjain().ObjectInsertAsChar(kuvatiedosto));
        ASSERT_TRUE(ohjain().ObjectInsertFixed(kuvatiedosto, 1000, 0));
        ASSERT_TRUE(QFile::remove(kuvatiedosto));
        const int kehyskappale = ohjain().document()->lastBlock().previous().blockNumber();
        ohjain().valitse(ohjain().document()->lastBlock().previous().position(), 1);
        ohjain().setFrameStyle(rtf::FrameLeft | rtf::FrameTop | rtf::FrameDoubleLines);
        ohjain().setFrameLineWidth(60);
        ohjain().setFrameDistance(40);
        // Tab stops at 2 cm and, right-aligned, at 10 cm: 1134 and 5670 twips, 75.6 and 378 pixels.
        QTextBlockFormat sarkaimet;
        sarkaimet.setTabPositions({QTextOption::Tab(1134 / 15.0, QTextOption::LeftTab),
                                   QTextOption::Tab(5670 / 15.0, QTextOption::RightTab)});
        QTextCursor(ohjain().document()->findBlockByNumber(kehyskappale)).mergeBlockFormat(sarkaimet);

        const QString nimi = polku(QStringLiteral("kehys.") + QLatin1String(pääte));
        ASSERT_TRUE(AsiakirjaKirjoita(nimi)) << pääte;
        ohjain().clear();
        AsiakirjaAvaa(nimi);
        const QTextDocument& luettu = *ohjain().document();
        const QTextBlock kehys = luettu.findBlockByNumber(kehyskappale);
        ASSERT_EQ(kehys.text(), QStringLiteral("Kehys")) << pääte;
        EXPECT_EQ(kehys.blockFormat().intProperty(rtf::ParagraphFrameStyleProperty), 1 + 4 + 64) << pääte;
        EXPECT_EQ(kehys.blockFormat().intProperty(rtf::ParagraphFrameWidthProperty), 60) << pääte;
        EXPECT_EQ(kehys.blockFormat().intProperty(rtf::ParagraphFrameDistanceProperty), 40) << pääte;
        EXPECT_EQ(kehys.next().blockFormat().intProperty(rtf::ParagraphFrameStyleProperty), 0) << pääte;
        const QList<QTextOption::Tab> pysäkit = kehys.blockFormat().tabPositions();
        ASSERT_EQ(pysäkit.size(), 2) << pääte;
        EXPECT_NEAR(pysäkit[0].position, 75.6, 0.01) << pääte;
        EXPECT_EQ(pysäkit[0].type, QTextOption::LeftTab) << pääte;
        EXPECT_NEAR(pysäkit[1].position, 378, 0.01) << pääte;
        EXPECT_EQ(pysäkit[1].type, QTextOption::RightTab) << pääte;

        std::vector<QTextImageFormat> rivissä;
        for (QTextBlock b = luettu.begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isImageFormat())
                    rivissä.push_back(f.fragment().charFormat().toImageFormat());
        ASSERT_EQ(rivissä.size(), 1u) << pääte;
        const QImage takaisin = luettu.resource(QTextDocument::ImageResource, QUrl(rivissä[0].name())).value<QImage>();
        ASSERT_EQ(takaisin.size(), QSize(20, 10)) << pääte;
        EXPECT_EQ(QColor(takaisin.pixel(5, 5)), QColor(200, 10, 30)) << pääte;
        // The fixed picture: 1000 twips from the left edge, at the top margin; 20 × 10 pixels.
        const std::vector<KiinteäKuva> kiinteät = KiinteätKuvat(luettu);
        ASSERT_EQ(kiinteät.size(), 1u) << pääte;
        EXPECT_EQ(kiinteät[0].alue, QRectF(1000, 1100, 300, 150)) << pääte;
        ASSERT_FALSE(kiinteät[0].kuva.isNull()) << pääte;
        EXPECT_EQ(QColor(kiinteät[0].kuva.pixel(5, 5)), QColor(200, 10, 30)) << pääte;
    }
}

// Finnish letters, the euro, quotes and braces, and letters the Windows code page lacks come back
// the same from every file kind, plain text too.
TEST_F(Tiedostot, EveryCharacterOfTheTextComesBackFromEveryFormat)
{
    const QString teksti = QStringLiteral("Äijä öljyä å € 12,50 \"x\" {a} [b] \\c\nŐrség Ωmega → ✓");
    for (const char* pääte : {"txm", "rtf", "htm", "doc", "txt"}) {
        ohjain().setPlainText(teksti);
        const QString nimi = polku(QStringLiteral("merkit.") + QLatin1String(pääte));
        ASSERT_TRUE(AsiakirjaKirjoita(nimi)) << pääte;
        ohjain().clear();
        AsiakirjaAvaa(nimi);
        EXPECT_EQ(ohjain().toPlainText(), teksti) << pääte;
    }
    // A text the code page holds whole is written in it, as other programs read plain text.
    ohjain().setPlainText(QStringLiteral("Äijä €"));
    ASSERT_TRUE(AsiakirjaKirjoita(polku(QStringLiteral("ansi.txt"))));
    EXPECT_EQ(tavut(polku(QStringLiteral("ansi.txt"))), QByteArray("\xC4ij\xE4 \x80"));
    // A picture in it is no letter the code page lacks; its place shows as "?".
    QImage kuva(4, 4, QImage::Format_RGB32);
    kuva.fill(Qt::blue);
    ASSERT_TRUE(kuva.save(polku(QStringLiteral("piste.png"))));
    ohjain().moveCursor(QTextCursor::End);
    ASSERT_TRUE(ohjain().ObjectInsertAsChar(polku(QStringLiteral("piste.png"))));
    ASSERT_TRUE(AsiakirjaKirjoita(polku(QStringLiteral("ansi.txt"))));
    EXPECT_EQ(tavut(polku(QStringLiteral("ansi.txt"))), QByteArray("\xC4ij\xE4 \x80?"));
}

// "Tallenna nimellä" onto a file that exists asks first, Ei being the default: Ei keeps the file
// and shows the dialog again; Kyllä writes over it.
TEST_F(Tiedostot, SaveAsOntoAnExistingFileAsksFirstAndNoKeepsIt)
{
    const QString sopimus = tiedosto(QStringLiteral("sopimus.txt"), "allekirjoitettu");
    ohjain().setPlainText(QStringLiteral("luonnos"));
    tiedostoVastaus(sopimus);
    ui.answers.push_back(ui::MessageResult::No);
    AsiakirjaTallennaNimellä();  // the second dialog is cancelled
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tiedosto ") + sopimus + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(ui.shown[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    EXPECT_EQ(ui.fileRequests.size(), 2);
    EXPECT_EQ(tavut(sopimus), QByteArray("allekirjoitettu"));

    tiedostoVastaus(sopimus);
    ui.answers.push_back(ui::MessageResult::Yes);
    AsiakirjaTallennaNimellä();
    EXPECT_TRUE(tavut(sopimus).contains("luonnos"));
}
