#include "ListaTesti.h"

#include "lists/listamaaritys.h"
#include "lists/toimitettavat.h"

#include "forms/selausnappaimet_pyynto.h"

#include <QFile>
#include <QStringDecoder>

namespace zelvo::test {

TEST(DeliveredDefinitionTest, TextBecomesWindowsLettersWithCrLf)
{
    QByteArray tavut;
    QString virhe;
    // The first line ends in a bare LF and the second already in CR LF; both must come out as one
    // CR LF, without a doubled CR.
    ASSERT_TRUE(ListamääritysToimitettavaksi(QStringLiteral("OTSIKKO=\"Pääkirja €\"\nTAULU=\"Vienti\"\r\n"), tavut, virhe));
    EXPECT_EQ(tavut, QByteArray("OTSIKKO=\"P\xe4\xe4kirja \x80\"\r\nTAULU=\"Vienti\"\r\n"));
}

TEST(DeliveredDefinitionTest, CharactersADefinitionCannotHoldAreRefused)
{
    // Being in windows-1252 is not enough: ™, Ž and the curly quotes have codes there and are
    // still refused, while € passes above. The two QChar values are built from numbers because
    // they have no visible form.
    for (const QString& merkki : {QStringLiteral("™"), QStringLiteral("Ž"), QStringLiteral("”"), QStringLiteral("„"),
                                  QStringLiteral("†"), QString(QChar(0x8F)), QString(QChar(0x15)),
                                  QStringLiteral("Ł"), QStringLiteral("✓")}) {
        QByteArray tavut;
        QString virhe;
        EXPECT_FALSE(ListamääritysToimitettavaksi(QStringLiteral("OTSIKKO=\"a\"\nOTSIKKO=\"") + merkki +
                                                      QStringLiteral("\"\n"),
                                                  tavut, virhe))
            << merkki.toStdString();
        EXPECT_TRUE(virhe.startsWith(QStringLiteral("line 2:"))) << virhe.toStdString();
    }
}

using InstalledDefinitionTest = ListaTesti;

TEST_F(InstalledDefinitionTest, EveryDefinitionIsWindowsTextAndReadsWithoutAMessage)
{
    // The application answers its field-list words; here every word gets a plain field list.
    vastaa = [](QString& pyyntö) -> int16_t {
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"),
                            QStringLiteral("Tilinro"));
        return -1;
    };
    const QDir kansio(QStringLiteral(ZELVO_LISTAT_KANSIO));
    const QStringList nimet = kansio.entryList({QStringLiteral("*.Lis")}, QDir::Files);
    if (nimet.isEmpty())
        GTEST_SKIP() << "no list definitions are delivered";
    for (const QString& nimi : nimet) {
        QFile tiedosto(kansio.filePath(nimi));
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        const QByteArray tavut = tiedosto.readAll();
        // A decoder keeps its error state, so each file gets a new one and a bad file cannot fail
        // the next.
        QStringDecoder koodaus("windows-1252");
        // Storing the result in a QString is what carries out the decoding; hasError has nothing
        // to tell before that.
        const QString teksti = koodaus.decode(tavut);
        EXPECT_FALSE(koodaus.hasError()) << nimi.toStdString();
        EXPECT_TRUE(tavut.endsWith("\r\n")) << nimi.toStdString();
        // Equal counts mean that no LF stands without its CR. For example "a\r\nb\n" would give 2
        // against 1.
        EXPECT_EQ(tavut.count('\n'), tavut.count("\r\n")) << nimi.toStdString();

        Listamääritys määritys;
        QString pyyntö;
        EXPECT_EQ(ListamääritysLue(kansio.filePath(nimi), pyyntö, määritys), MääritysLuettu::Valmis);
        EXPECT_TRUE(ui.shown.isEmpty()) << nimi.toStdString() << ": " << ui.lastText().toStdString();
        // Messages are cleared so that one file's message is not reported under the next file's
        // name.
        ui.shown.clear();
    }
}

}  // namespace zelvo::test
