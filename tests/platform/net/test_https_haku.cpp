/*
 * Fetches documents over HTTPS from a test server that serves a temporary folder, and checks that
 * a fetch gives either the whole document or nothing. The set-up writes the files first, then
 * starts the server and puts its certificate into the settings that the tests pass to HttpsHae.
 * Extra files beside a document make the server redirect or cut off the reply.
 */
#include "HttpsTestipalvelin.h"
#include "platform/net/HttpsHaku.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// An ASSERT here ends only this helper, not the test that called it, and it needs a function
// returning void.
void kirjoita(const QString& polku, const QByteArray& data)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class HttpsHakuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kirjoita(kansio.filePath(QStringLiteral("info.txt")), QByteArray("Uusin versio:\n14e\n<loppu>\n"));
        kirjoita(kansio.filePath(QStringLiteral("iso.bin")), QByteArray(5000, 'x'));
        kirjoita(kansio.filePath(QStringLiteral("katkaistu.bin")), QByteArray(3000, 'y'));
        // The empty file marks katkaistu.bin as one whose reply is broken off, so its 3000 bytes
        // must not come back as a shorter document.
        kirjoita(kansio.filePath(QStringLiteral("katkaistu.bin.katkaise")), QByteArray());
        palvelin = std::make_unique<test::HttpsTestipalvelin>(kansio.path());
        ASSERT_TRUE(palvelin->käynnissä());
        asetukset.varmenteet = palvelin->varmenne();
    }

    // Declared before the server, so it is destroyed after it and the folder outlives the server
    // that reads it.
    QTemporaryDir kansio;
    std::unique_ptr<test::HttpsTestipalvelin> palvelin;
    net::HakuAsetukset asetukset;
};

TEST_F(HttpsHakuTest, FetchesTheWholeDocumentFromATrustedServer)
{
    const auto data = net::HttpsHae(palvelin->osoite(QStringLiteral("info.txt")), asetukset);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, QByteArray("Uusin versio:\n14e\n<loppu>\n"));
}

TEST_F(HttpsHakuTest, EveryFailureIsNothingFetched)
{
    // An https redirect is followed; one to plain http is refused.
    kirjoita(kansio.filePath(QStringLiteral("siirretty.txt.ohjaus")), palvelin->osoite(QStringLiteral("info.txt")).toUtf8());
    kirjoita(kansio.filePath(QStringLiteral("http.txt.ohjaus")), palvelin->httpOsoite(QStringLiteral("info.txt")).toUtf8());
    EXPECT_TRUE(net::HttpsHae(palvelin->osoite(QStringLiteral("siirretty.txt")), asetukset).has_value());
    EXPECT_FALSE(net::HttpsHae(palvelin->osoite(QStringLiteral("http.txt")), asetukset).has_value());

    EXPECT_FALSE(net::HttpsHae(palvelin->httpOsoite(QStringLiteral("info.txt")), asetukset).has_value());
    EXPECT_FALSE(net::HttpsHae(palvelin->osoite(QStringLiteral("puuttuu.txt")), asetukset).has_value());
    EXPECT_FALSE(net::HttpsHae(palvelin->osoite(QStringLiteral("katkaistu.bin")), asetukset).has_value());

    // The server's certificate is not trusted without the test's certificate file.
    EXPECT_FALSE(net::HttpsHae(palvelin->osoite(QStringLiteral("info.txt"))).has_value());

    // The copy keeps the certificate, so only the size limit can make the difference: 5000 bytes
    // exceed 4096 and are refused, while the 26 bytes of info.txt pass.
    net::HakuAsetukset pieni = asetukset;
    pieni.suurinKoko = 4096;
    EXPECT_FALSE(net::HttpsHae(palvelin->osoite(QStringLiteral("iso.bin")), pieni).has_value());
    EXPECT_TRUE(net::HttpsHae(palvelin->osoite(QStringLiteral("info.txt")), pieni).has_value());
}

}  // namespace
