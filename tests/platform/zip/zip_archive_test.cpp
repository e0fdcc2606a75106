// Packing and unpacking through the zip layer, on temporary folders.

#include "platform/zip/ZipArchive.h"

#include "Muistihuippu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

#include <cstring>

using namespace zelvo::zip;

namespace {

// ASSERT_TRUE inside a helper returns from the helper only, so a file that can't be opened marks
// the test failed but the test goes on. The file is closed when the function ends, so the bytes
// are on disk for the next step.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened gives an empty array, the same as an empty file, so a test that must
// tell the two apart has to ask for the file's existence as well.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An archive made directly with libzip, holding one entry of any name.
void writeRawArchive(const QString& path, const char* entryName)
{
    int error = 0;
    // ZIP_TRUNCATE drops what an existing file held, which lets a test write the same archive name
    // again with another entry.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // The buffer source is made with a last argument of 0, so libzip neither copies nor frees
    // these bytes and reads them only in zip_close. They must stay alive until then, which static
    // storage ensures. The size less one leaves out the closing null: 4 bytes.
    static const char content[] = "evil";
    zip_source_t* source = zip_source_buffer(archive, content, sizeof content - 1, 0);
    // A successful add hands the source over to the archive, so it isn't freed here. The result is
    // the new entry's index, and -1 means failure.
    ASSERT_GE(zip_file_add(archive, entryName, source, 0), 0);
    // The archive is written to disk here, and the handle is freed with it.
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace

TEST(ZipArchive, RoundTripKeepsNamesAndBytes)
{
    QTemporaryDir dir;
    // The length is given because the first byte is zero and would end a plain C string at once: 4
    // raw bytes and the 5 of " Tili" make 9.
    const QByteArray binary("\x00\x01\xff\xfe Tili", 9);
    writeFile(dir.filePath("Zelvo.mdb"), binary);
    writeFile(dir.filePath("Pääkirja.Lis"), "OTSIKKO=Pääkirja\r\n");
    const QString archive = dir.filePath("Varmuus.Zip");

    ASSERT_EQ(packFiles(archive, {{dir.filePath("Zelvo.mdb"), "Zelvo.mdb"},
                                  {dir.filePath("Pääkirja.Lis"), "Pääkirja.Lis"}}),
              ZipOk);
    // The names come back in the order in which they were packed.
    EXPECT_EQ(entryNames(archive), QStringList({"Zelvo.mdb", "Pääkirja.Lis"}));

    // Neither of these two folder levels exists yet, so unpacking has to create both.
    const QString target = dir.filePath("purku/sisempi");
    ASSERT_EQ(unpackAll(archive, target), ZipOk);
    EXPECT_EQ(readFile(target + "/Zelvo.mdb"), binary);
    EXPECT_EQ(readFile(target + "/Pääkirja.Lis"), QByteArray("OTSIKKO=Pääkirja\r\n"));
    // No temporary archive is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST(ZipArchive, FailedPackKeepsTheOldArchive)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("A.TXT"), "vanha");
    const QString archive = dir.filePath("Varmuus.Zip");
    ASSERT_EQ(packFiles(archive, {{dir.filePath("A.TXT"), "A.TXT"}}), ZipOk);
    const QByteArray before = readFile(archive);

    // The first source is good and the second is missing, so the pack fails with one file already
    // acceptable. The old archive must still be there byte for byte.
    EXPECT_NE(packFiles(archive, {{dir.filePath("A.TXT"), "A.TXT"}, {dir.filePath("PUUTTUU.TXT"), "PUUTTUU.TXT"}}),
              ZipOk);
    EXPECT_EQ(readFile(archive), before);
    // The exact list, hidden files included, also shows that the failed pack left no partial file
    // in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"A.TXT", "Varmuus.Zip"}));
}

TEST(ZipArchive, RepackReplacesTheArchiveContents)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("A.TXT"), "a");
    writeFile(dir.filePath("B.TXT"), "b");
    const QString archive = dir.filePath("Varmuus.Zip");
    ASSERT_EQ(packFiles(archive, {{dir.filePath("A.TXT"), "A.TXT"}}), ZipOk);
    // The second pack must not add to the first archive: A.TXT would then still be listed beside
    // B.TXT.
    ASSERT_EQ(packFiles(archive, {{dir.filePath("B.TXT"), "B.TXT"}}), ZipOk);
    EXPECT_EQ(entryNames(archive), QStringList({"B.TXT"}));
}

TEST(ZipArchive, EntriesThatLeaveTheTargetAreRefused)
{
    struct Case {
        const char* name;
        bool safe;
    };
    // Dots count only as a whole path part: "sub/../../evil.txt" goes one level down and two up
    // and so ends beside the target, while "a..b.txt" is an ordinary name. A slash at the end
    // marks a folder entry and is accepted, but an empty part in the middle is not.
    const Case cases[] = {
        {"../evil.txt", false}, {"sub/../../evil.txt", false}, {"/etc/evil", false}, {"..\\evil.txt", false},
        {"C:\\evil.txt", false}, {"", false},                  {"sub/ok.txt", true}, {"a..b.txt", true},
        // Names that Linux reads apart from the archive's meaning, or that the program never writes.
        {"sub/C:evil.txt", false}, {"Zelvo.mdb:stream", false}, {"sub//ok.txt", false}, {"./ok.txt", false},
        {"ok.txt.", false}, {"ok.txt ", false}, {"a\nb.txt", false}, {"a|b.txt", false}, {"a*.txt", false},
        {"a\x7f.txt", false}, {"Kp001/", true}, {"Kp001/Pääkirja.Lis", true}, {".hidden", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSafeEntryName(QString::fromUtf8(c.name)), c.safe) << c.name;

    QTemporaryDir dir;
    const QString archive = dir.filePath("paha.zip");
    // libzip writes the name as it is given, so the refusal tested here is that of unpackAll and
    // doesn't depend on how packFiles treats such a name.
    writeRawArchive(archive, "../evil.txt");
    const QString target = dir.filePath("kohde");
    EXPECT_EQ(unpackAll(archive, target), ZipUnsafeEntryName);
    // From the folder kohde the entry would land one level up, which is this path.
    EXPECT_FALSE(QFile::exists(dir.filePath("evil.txt")));
}

TEST(ZipArchive, ALinkInTheTargetLeadsNoEntryOutside)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("kohde");
    ASSERT_TRUE(QDir().mkpath(target + "/oma"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("ulko")));
    ASSERT_TRUE(QFile::link(dir.filePath("ulko"), target + "/linkki"));
    // This link points to a file that doesn't exist yet. QFile::exists says false for such a link,
    // yet opening it for writing would create the file in ulko.
    ASSERT_TRUE(QFile::link(dir.filePath("ulko/tiedosto.txt"), target + "/oma/tiedosto.txt"));
    // Both names are harmless as text, so the refusal has to come from looking at what already
    // stands in the target: a linked folder on the way, and a link in the place of the file
    // itself.
    for (const char* name : {"linkki/evil.txt", "oma/tiedosto.txt"}) {
        const QString archive = dir.filePath("paha.zip");
        writeRawArchive(archive, name);
        EXPECT_EQ(unpackAll(archive, target), ZipUnsafeEntryName) << name;
    }
    EXPECT_TRUE(QDir(dir.filePath("ulko")).isEmpty());
}

TEST(ZipArchive, MissingOrDamagedArchives)
{
    QTemporaryDir dir;
    EXPECT_EQ(unpackAll(dir.filePath("eiole.zip"), dir.path()), ZipArchiveNotFound);
    writeFile(dir.filePath("roska.zip"), "tämä ei ole zip");
    EXPECT_EQ(unpackAll(dir.filePath("roska.zip"), dir.path()), ZipArchiveUnreadable);
    // entryNames has no result code, so an unreadable archive shows as an empty list.
    EXPECT_TRUE(entryNames(dir.filePath("roska.zip")).isEmpty());
    EXPECT_EQ(packFiles(dir.filePath("tyhja.zip"), {}), ZipNothingToPack);
}

TEST(ZipArchive, SingleEntriesAreReadIntoMemoryWithinTheirLimits)
{
    QTemporaryDir dir;
    QByteArray text;
    // Each row has 11 fixed characters and its digits, 308890 bytes in all. That fits the 1 MB
    // limit of the first read but not the 102400 bytes of the first case below.
    for (int i = 0; i < 20000; ++i)
        text += "<row r=\"" + QByteArray::number(i) + "\"/>";  // some 400 kB, packed about 1:10
    writeFile(dir.filePath("text.xml"), text);
    {
        QFile zeros(dir.filePath("zeros.bin"));  // 8 MB, packed about 1:1000
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
        // Growing a file by resize fills it with zeros, with no need to write them.
        zeros.resize(8 * 1024 * 1024);
    }
    const QString archive = dir.filePath("kirja.xlsx");
    ASSERT_EQ(packFiles(archive, {{dir.filePath("text.xml"), "xl/text.xml"}, {dir.filePath("zeros.bin"), "zeros.bin"}}), ZipOk);

    const ArchiveReader reader(archive);
    ASSERT_EQ(reader.opened(), ZipOk);
    // The same array serves every read. It holds the bytes of an earlier successful read when a
    // failing one starts, so the check for emptiness shows that a failure clears it.
    QByteArray bytes;
    EXPECT_EQ(reader.read("xl/text.xml", {.maxSize = 1024 * 1024, .maxRatio = 100}, bytes), ZipOk);
    EXPECT_EQ(bytes, text);
    const struct {
        const char* entry;
        EntryLimits limits;
        ZipResult result;
    } cases[] = {
        {"xl/text.xml", {.maxSize = 100 * 1024, .maxRatio = 100}, ZipEntryTooLarge},
        {"zeros.bin", {.maxSize = 64 * 1024 * 1024, .maxRatio = 200}, ZipEntryTooLarge},
        {"zeros.bin", {.maxSize = 64 * 1024 * 1024, .maxRatio = 2000}, ZipOk},
        {"puuttuu.xml", {.maxSize = 1024, .maxRatio = 100}, ZipEntryNotFound},
    };
    // zeros.bin is far below 64 MB in both of its cases, so only the ratio decides: about 1000 is
    // over 200 and under 2000.
    for (const auto& c : cases) {
        EXPECT_EQ(reader.read(c.entry, c.limits, bytes), c.result) << c.entry;
        if (c.result != ZipOk)
            EXPECT_TRUE(bytes.isEmpty()) << c.entry;
    }
    // The constructor returns nothing, so a failure to open is asked for afterwards through
    // opened().
    EXPECT_EQ(ArchiveReader(dir.filePath("puuttuu.zip")).opened(), ZipArchiveNotFound);
    EXPECT_EQ(ArchiveReader(dir.filePath("text.xml")).opened(), ZipArchiveUnreadable);

}

TEST(ZipArchive, EntriesAreUnpackedOnlyInTheSizesTheReaderExpects)
{
    // 20 MB of zeros packed to a few kilobytes, beside a small file.
    QTemporaryDir dir;
    {
        QFile zeros(dir.filePath("nollat"));
        ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
        zeros.resize(20 * 1024 * 1024);  // sparse: no disk taken
    }
    writeFile(dir.filePath("pieni"), "pieni");
    const QString archive = dir.filePath("koot.zip");
    ASSERT_EQ(packFiles(archive, {{dir.filePath("nollat"), "nollat"}, {dir.filePath("pieni"), "pieni"}}), ZipOk);
    // The expected sizes are a separate list that the caller gives, compared with what the archive
    // says about its entries.
    const EntrySizes right{{"nollat", 20 * 1024 * 1024}, {"pieni", 5}};
    EXPECT_EQ(unpackAll(archive, dir.filePath("oikein"), &right), ZipOk);
    EXPECT_EQ(QFileInfo(dir.filePath("oikein/nollat")).size(), 20 * 1024 * 1024);

    // Another size, or no size, for an entry refuses the archive before anything is written.
    for (const EntrySizes& wrong : {EntrySizes{{"nollat", 12}, {"pieni", 5}}, EntrySizes{{"pieni", 5}}}) {
        EXPECT_EQ(unpackAll(archive, dir.filePath("vaarin"), &wrong), ZipEntrySizeWrong);
        // A folder that doesn't exist lists as empty too, so this holds whether or not the target
        // was created before the refusal.
        EXPECT_TRUE(QDir(dir.filePath("vaarin")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A directory that says 12 bytes for the zeros: writing stops there, in a child that may
    // write no file over a megabyte, and the entry is not kept.
    QByteArray bytes = readFile(archive);
    // nollat was packed first, so the first local header and the first central directory header
    // found are both its own.
    const qsizetype local = bytes.indexOf(QByteArray("PK\x03\x04", 4));
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GE(local, 0);
    ASSERT_GT(central, local);
    // Sizes in zip headers are little-endian 32-bit numbers: 12 is 0c 00 00 00. The length is
    // given because of the zero bytes.
    const QByteArray twelve("\x0c\x00\x00\x00", 4);
    // The uncompressed size is at byte 22 of a local header and at byte 24 of a central one. Four
    // bytes replace four, so the other offsets in the archive stay right.
    bytes.replace(local + 22, 4, twelve);
    bytes.replace(central + 24, 4, twelve);
    writeFile(archive, bytes);
    const EntrySizes claimed{{"nollat", 12}, {"pieni", 5}};
    EXPECT_TRUE(zelvo::test::MuistihuippuLapsessa([&] { unpackAll(archive, dir.filePath("lapsi"), &claimed); }, 1024 * 1024));
    // The claimed size now agrees with the directory, so a comparison of the two finds nothing
    // wrong. The error has to come from the bytes that really unpack.
    EXPECT_EQ(unpackAll(archive, dir.filePath("valhe"), &claimed), ZipEntrySizeWrong);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("valhe/nollat")));
}

// A file stored by the one-pass writer reads back through every reader here, with the CRC of its
// bytes in the directory, whether it holds megabytes, nothing, or a Finnish name.
TEST(ZipArchive, AStoredFileReadsBackWholeWithItsCrc)
{
    QTemporaryDir dir;
    // The odd 17 bytes keep the size from being a multiple of a power-of-two buffer, so the last
    // block is a partial one.
    QByteArray large(5 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char((i * 7919) >> 3);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"Zelvo.mdb", large}, {"Tyhjä.txt", QByteArray()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = dir.filePath(QString::fromUtf8(c.name));
        writeFile(source, c.bytes);
        const QString archive = dir.filePath("Tallennettu.Zip");
        quint32 crc = 0;
        ASSERT_EQ(packFileStored(archive, {source, QString::fromUtf8(c.name)}, &crc), ZipOk);
        EXPECT_TRUE(entryEqualsFile(archive, QString::fromUtf8(c.name), source));
        EXPECT_TRUE(entryStoredAs(archive, QString::fromUtf8(c.name), c.bytes.size(), crc));
        // One flipped bit must make the answer false, which shows that the CRC is really compared.
        EXPECT_FALSE(entryStoredAs(archive, QString::fromUtf8(c.name), c.bytes.size(), crc ^ 1));
        // A stored file takes its own size, a local header of 30 bytes, a directory header of 46
        // and an end record of 22, with the name in both headers. The empty "Tyhjä.txt" has 10
        // name bytes in UTF-8, so its archive is 20 + 98 = 118 bytes.
        EXPECT_EQ(QFileInfo(archive).size(), c.bytes.size() + 2 * qsizetype(strlen(c.name)) + 30 + 46 + 22);
        const QString target = dir.filePath("purku");
        ASSERT_EQ(unpackAll(archive, target), ZipOk);
        EXPECT_EQ(readFile(target + '/' + QString::fromUtf8(c.name)), c.bytes);
    }
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_EQ(packFileStored(dir.filePath("Puuttuu.Zip"), {dir.filePath("Puuttuu.mdb"), "Puuttuu.mdb"}), ZipSourceUnreadable);
    // A source that can't be read must not leave an empty or partial archive behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Puuttuu.Zip")));
}
