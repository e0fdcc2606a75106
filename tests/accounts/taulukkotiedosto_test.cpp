// The chart import's workbook readers keep to what the window can show: a small file that names
// rows, columns or sheets by the million, or carries a huge entry, reads in little memory and
// writes nothing to disk, and the sheets' parts are read once.

#include "accounts/taulukkotiedosto.h"

#include "Muistihuippu.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

constexpr qint64 Mt = 1024 * 1024;

struct Osa {
    QString nimi;
    QByteArray sisältö;
    qint64 nollia = 0;  // in place of the content: that many zero bytes
};

// An .xlsx archive of the parts, in the test's folder.
QString työkirja(const QTemporaryDir& kansio, const QList<Osa>& osat)
{
    QList<zip::ZipEntrySource> lähteet;
    for (const Osa& osa : osat) {
        const QString polku = kansio.filePath(QStringLiteral("osat/") + osa.nimi);
        QDir().mkpath(QFileInfo(polku).absolutePath());
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(osa.sisältö);
        if (osa.nollia > 0)
            f.resize(osa.nollia);  // sparse: no disk taken
        lähteet.append({polku, osa.nimi});
    }
    const QString polku = kansio.filePath(QStringLiteral("kirja.xlsx"));
    QFile::remove(polku);
    EXPECT_EQ(zip::packFiles(polku, lähteet), zip::ZipOk);
    QDir(kansio.filePath(QStringLiteral("osat"))).removeRecursively();
    return polku;
}

// A workbook of `taulukoita` sheet entries that all name the one sheet part.
QList<Osa> yhdenOsanTyökirja(int taulukoita, const QByteArray& rivit)
{
    QByteArray taulukot;
    for (int i = 1; i <= taulukoita; ++i)
        taulukot += "<sheet name=\"T" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) + "\" r:id=\"rId1\"/>";
    return {
        {QStringLiteral("xl/workbook.xml"),
         "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>" + taulukot
             + "</sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>" + rivit + "</sheetData></worksheet>"},
    };
}

TEST(TaulukkotiedostonMuisti, AWorkbookOfFarRowsAndColumnsReadsInLittleMemory)
{
    QTemporaryDir kansio;
    QByteArray tyhjätSolut;
    for (int r = 1; r <= 1000; ++r)
        tyhjätSolut += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) + "\"/></row>";
    const QString kaukaisetRivit = työkirja(kansio, yhdenOsanTyökirja(200, "<row r=\"1048576\"/>"));
    QTemporaryDir toinen;
    const QString kaukaisetSolut = työkirja(toinen, yhdenOsanTyökirja(1, tyhjätSolut));
    const QString xls = qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/../accounts/data/moniviittaus.xls");
    const struct {
        QString polku;
        qsizetype taulukoita;
        qsizetype rivejä;  // of each sheet
    } tapaukset[] = {
        // 200 entries of a sheet whose only row is the last one: the list offers 30, the window
        // shows the field names' row and 1001 records of each.
        {kaukaisetRivit, TaulukkotiedostonTaulujaEnintään, TaulukonTietueitaEnintään + 1},
        // 1000 rows of one empty cell in the last column: the window shows 21 fields.
        {kaukaisetSolut, 1, 1000},
        // 400 sheet entries of an .xls workbook pointing at one sheet whose only number lies in
        // its last row and column, past what the window shows.
        {xls, TaulukkotiedostonTaulujaEnintään, 0},
    };
    for (const auto& t : tapaukset) {
        const std::optional<qint64> kasvu = test::MuistihuippuLapsessa([&] { TaulukkotiedostoLue(t.polku); });
        ASSERT_TRUE(kasvu) << t.polku.toStdString();
        EXPECT_LT(*kasvu, 200 * Mt) << t.polku.toStdString();
        const Taulukkotiedosto luettu = TaulukkotiedostoLue(t.polku);
        ASSERT_TRUE(luettu.luettu) << luettu.virhe.toStdString();
        ASSERT_EQ(luettu.rivit.size(), t.taulukoita);
        EXPECT_EQ(luettu.taulut.size(), t.taulukoita);
        for (const QList<QStringList>& rivit : luettu.rivit) {
            ASSERT_EQ(rivit.size(), t.rivejä);
            for (const QStringList& rivi : rivit)
                EXPECT_TRUE(rivi.isEmpty());
        }
    }
}

TEST(TaulukkotiedostonMuisti, AHugeEntryIsNeverUnpackedToDiskAndAHugeSheetIsRefused)
{
    // 100 MB of zeros beside the workbook's parts is not read at all: nothing is written.
    QTemporaryDir kansio;
    QList<Osa> osat = yhdenOsanTyökirja(1, "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Koodi</t></is></c></row>");
    osat.append({QStringLiteral("xl/media/nollat.bin"), {}, 100 * Mt});
    const QString lisäosa = työkirja(kansio, osat);
    const std::optional<qint64> kasvu = test::MuistihuippuLapsessa([&] { TaulukkotiedostoLue(lisäosa); }, Mt);
    ASSERT_TRUE(kasvu);
    EXPECT_LT(*kasvu, 200 * Mt);
    const Taulukkotiedosto luettu = TaulukkotiedostoLue(lisäosa);
    ASSERT_TRUE(luettu.luettu) << luettu.virhe.toStdString();
    EXPECT_EQ(luettu.rivit, (QList<QList<QStringList>>{{{QStringLiteral("Koodi")}}}));

    // A sheet part that unpacks to far more than its packed bytes is refused once it passes its bound.
    QTemporaryDir toinen;
    const QString suuriTaulukko = työkirja(toinen, yhdenOsanTyökirja(1, QByteArray(8 * Mt, ' ')));
    const std::optional<qint64> suurenKasvu = test::MuistihuippuLapsessa([&] { TaulukkotiedostoLue(suuriTaulukko); }, Mt);
    ASSERT_TRUE(suurenKasvu);
    EXPECT_LT(*suurenKasvu, 200 * Mt);
    const Taulukkotiedosto hylätty = TaulukkotiedostoLue(suuriTaulukko);
    EXPECT_FALSE(hylätty.luettu);
    EXPECT_EQ(hylätty.virhe, QStringLiteral("Työkirjan osa 'xl/worksheets/sheet1.xml' on purettuna liian suuri."));
}

// `merkkejä` letters drawn at random from a pool of random letters, so that the text packs no
// better than plain text does.
QByteArray satunnaisteksti(QRandomGenerator& arpa, qsizetype merkkejä)
{
    static const QByteArray varasto = [] {
        QRandomGenerator alku(135);
        QByteArray kirjaimet(64 * 1024, 'a');
        for (char& kirjain : kirjaimet)
            kirjain = char('a' + alku.bounded(26));
        return kirjaimet;
    }();
    QByteArray teksti;
    while (teksti.size() < merkkejä)
        teksti += varasto.mid(arpa.bounded(varasto.size() - 512), 512);
    return teksti.left(merkkejä);
}

// The peak memory of reading the workbook as the chart import window does: its table list first,
// then the sheet the user chooses.
std::optional<qint64> ikkunanLukuMuistissa(const QString& polku, int valittu)
{
    return test::MuistihuippuLapsessa([&] {
        TaulukkotiedostoLue(polku, EiTauluja);
        TaulukkotiedostoLue(polku, valittu);
    });
}

TEST(TaulukkotiedostonMuisti, OnlyTheChosenSheetIsReadItsCellsCutToAField)
{
    // 30 sheets of their own, each of 2000 cells of 1000 letters: 60 MB of text (120 MB as Qt
    // holds it) if every sheet and cell were kept whole.
    QTemporaryDir kansio;
    QRandomGenerator arpa(6141);
    QByteArray taulukot, suhteet;
    QList<Osa> osat;
    for (int t = 1; t <= TaulukkotiedostonTaulujaEnintään; ++t) {
        const QByteArray n = QByteArray::number(t);
        taulukot += "<sheet name=\"T" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        suhteet += "<Relationship Id=\"rId" + n + "\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        QByteArray rivit;
        for (int r = 1; r <= 100; ++r) {
            rivit += "<row r=\"" + QByteArray::number(r) + "\">";
            for (int s = 0; s < 20; ++s)
                rivit += "<c t=\"inlineStr\"><is><t>" + satunnaisteksti(arpa, 1000) + "</t></is></c>";
            rivit += "</row>";
        }
        osat.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(t), "<worksheet><sheetData>" + rivit + "</sheetData></worksheet>"});
    }
    osat.append({QStringLiteral("xl/workbook.xml"),
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>" + taulukot
                     + "</sheets></workbook>"});
    osat.append({QStringLiteral("xl/_rels/workbook.xml.rels"), "<Relationships>" + suhteet + "</Relationships>"});
    const QString polku = työkirja(kansio, osat);

    const std::optional<qint64> kasvu = ikkunanLukuMuistissa(polku, 6);
    ASSERT_TRUE(kasvu);
    EXPECT_LT(*kasvu, 30 * Mt);
    const Taulukkotiedosto lista = TaulukkotiedostoLue(polku, EiTauluja);
    ASSERT_TRUE(lista.luettu) << lista.virhe.toStdString();
    EXPECT_EQ(lista.taulut.size(), TaulukkotiedostonTaulujaEnintään);
    for (const QList<QStringList>& rivit : lista.rivit)
        EXPECT_TRUE(rivit.isEmpty());
    const Taulukkotiedosto valittu = TaulukkotiedostoLue(polku, 6);
    ASSERT_TRUE(valittu.luettu) << valittu.virhe.toStdString();
    ASSERT_EQ(valittu.rivit[6].size(), 100);
    EXPECT_TRUE(valittu.rivit[5].isEmpty());
    EXPECT_EQ(valittu.rivit[6][99].size(), 20);
    EXPECT_EQ(valittu.rivit[6][99][19].size(), TaulukonSolunPituusEnintään);
}

TEST(TaulukkotiedostonMuisti, SharedStringsAreKeptOnlyAsTheShownCellsNeedThem)
{
    // 12 million shared strings, of which the sheet's two cells show the first and the last. A
    // blank now and then between them keeps the part from packing past what a part may.
    QTemporaryDir kansio;
    constexpr qsizetype Tekstejä = 12'000'000;
    QRandomGenerator arpa(6141);
    QByteArray jaetut = "<sst><si><t>Koodi</t></si>";
    jaetut.reserve(jaetut.size() + 6 * Tekstejä);
    for (qsizetype i = 2; i < Tekstejä; ++i) {
        jaetut += "<si/>";
        if (arpa.bounded(8) == 0)
            jaetut += ' ';
    }
    jaetut += "<si><t>Nimi</t></si></sst>";
    QList<Osa> osat = yhdenOsanTyökirja(
        1, "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>" + QByteArray::number(Tekstejä - 1)
               + "</v></c></row>");
    osat.append({QStringLiteral("xl/sharedStrings.xml"), jaetut});
    const QString polku = työkirja(kansio, osat);
    jaetut.clear();
    jaetut.squeeze();

    const std::optional<qint64> kasvu = ikkunanLukuMuistissa(polku, 0);
    ASSERT_TRUE(kasvu);
    EXPECT_LT(*kasvu, 30 * Mt);
    const Taulukkotiedosto luettu = TaulukkotiedostoLue(polku, 0);
    ASSERT_TRUE(luettu.luettu) << luettu.virhe.toStdString();
    EXPECT_EQ(luettu.rivit, (QList<QList<QStringList>>{{{QStringLiteral("Koodi"), QStringLiteral("Nimi")}}}));
}

TEST(TaulukkotiedostonMuisti, OneHugeTextIsCutBeforeItIsHeld)
{
    // One 60 MB text (120 MB as Qt would hold it) in a sheet's cell, in the shared string a
    // shown cell uses, and as an attribute of a row; the field keeps its first characters.
    constexpr qsizetype Merkkejä = 60 * Mt;
    QRandomGenerator arpa(6141);
    QByteArray pitkä = satunnaisteksti(arpa, Merkkejä);
    const QString alku = QString::fromLatin1(pitkä.left(TaulukonSolunPituusEnintään));
    const QByteArray koodi = "<c r=\"A1\" t=\"inlineStr\"><is><t>Koodi</t></is></c>";
    const struct {
        const char* missä;
        QList<Osa> osat;
        QStringList rivi;
    } tapaukset[] = {
        {"solussa", yhdenOsanTyökirja(1, "<row r=\"1\">" + koodi + "<c r=\"B1\" t=\"inlineStr\"><is><t>" + pitkä + "</t></is></c></row>"),
         {QStringLiteral("Koodi"), alku}},
        {"jaetussa tekstissä",
         yhdenOsanTyökirja(1, "<row r=\"1\">" + koodi + "<c r=\"B1\" t=\"s\"><v>1</v></c></row>")
             << Osa{QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>Muu</t></si><si><t>" + pitkä + "</t></si></sst>"},
         {QStringLiteral("Koodi"), alku}},
        {"rivin määreessä", yhdenOsanTyökirja(1, "<row r=\"1\" spans=\"" + pitkä + "\">" + koodi + "</row>"), {QStringLiteral("Koodi")}},
    };
    pitkä.clear();
    pitkä.squeeze();
    for (const auto& t : tapaukset) {
        QTemporaryDir kansio;
        const QString polku = työkirja(kansio, t.osat);
        const std::optional<qint64> kasvu = ikkunanLukuMuistissa(polku, 0);
        ASSERT_TRUE(kasvu) << t.missä;
        EXPECT_LT(*kasvu, 30 * Mt) << t.missä;
        const Taulukkotiedosto luettu = TaulukkotiedostoLue(polku, 0);
        ASSERT_TRUE(luettu.luettu) << t.missä << ": " << luettu.virhe.toStdString();
        EXPECT_EQ(luettu.rivit, (QList<QList<QStringList>>{{t.rivi}})) << t.missä;
    }
}

}  // namespace
}  // namespace zelvo
