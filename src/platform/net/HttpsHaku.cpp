/*
 * Fetches one https address into memory through libcurl, which is loaded at the first fetch.
 * HttpsHae checks the scheme, sets up a new handle and runs the transfer in the calling thread,
 * while vastaanota collects the body in a Vastaanotto on the caller's stack. The body is returned
 * only for a final status of 200. Failures give nullopt without a reason.
 */
#include "platform/net/HttpsHaku.h"

#include "platform/dynlib/SharedLibrary.h"

#include <curl/curl.h>

#include <memory>

namespace zelvo::net {

namespace {

struct Vastaanotto {
    QByteArray data;
    qint64 suurinKoko = 0;
    bool liianSuuri = false;
};

// libcurl calls this for each piece of the body. Returning a count other than the piece's length
// makes it stop the transfer.
size_t vastaanota(char* tavut, size_t koko, size_t määrä, void* käyttäjä)
{
    auto* vastaanotto = static_cast<Vastaanotto*>(käyttäjä);
    const size_t pituus = koko * määrä;
    // Tested before appending, so the buffer never passes the limit: with a limit of 1000 and 900
    // bytes held, a piece of 100 fits and one of 101 is refused.
    if (vastaanotto->data.size() + static_cast<qint64>(pituus) > vastaanotto->suurinKoko) {
        vastaanotto->liianSuuri = true;
        return 0;  // ends the transfer with an error
    }
    vastaanotto->data.append(tavut, static_cast<qsizetype>(pituus));
    return pituus;
}

// libcurl's functions that a fetch calls, opened at the first fetch: most runs never fetch, and the
// library pulls in some twenty others (TLS, Kerberos, LDAP, SSH).
struct Curl {
    dynlib::SharedLibrary library{ZELVO_SONAME_LIBCURL};
    ZELVO_LIBRARY_FUNCTION(curl_global_init);
    ZELVO_LIBRARY_FUNCTION(curl_easy_init);
    ZELVO_LIBRARY_FUNCTION(curl_easy_setopt);
    ZELVO_LIBRARY_FUNCTION(curl_easy_perform);
    ZELVO_LIBRARY_FUNCTION(curl_easy_getinfo);
    ZELVO_LIBRARY_FUNCTION(curl_easy_cleanup);
};

// The library initialised; nullptr when it is not there.
const Curl* curlAvaa()
{
    return dynlib::functions<Curl>(
        [](const Curl& curl) { return curl.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
}

}  // namespace

std::optional<QByteArray> HttpsHae(const QString& osoite, const HakuAsetukset& asetukset)
{
    if (!osoite.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return std::nullopt;
    const Curl* kirjasto = curlAvaa();
    if (!kirjasto)
        return std::nullopt;
    // The handle is freed on every return path, through the cleanup function taken from the loaded
    // library.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(kirjasto->curl_easy_init(), kirjasto->curl_easy_cleanup);
    if (!curl)
        return std::nullopt;

    Vastaanotto vastaanotto;
    vastaanotto.suurinKoko = asetukset.suurinKoko;
    const QByteArray osoiteTavuina = osoite.toUtf8();
    const QByteArray varmenteet = asetukset.varmenteet.toLocal8Bit();
    CURL* c = curl.get();
    kirjasto->curl_easy_setopt(c, CURLOPT_URL, osoiteTavuina.constData());
    kirjasto->curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are followed below, so they need their own limit to https; otherwise one could
    // lead to plain http.
    kirjasto->curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    kirjasto->curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    kirjasto->curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    kirjasto->curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    kirjasto->curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a certificate file libcurl keeps its default certificate store.
    if (!varmenteet.isEmpty())
        kirjasto->curl_easy_setopt(c, CURLOPT_CAINFO, varmenteet.constData());
    kirjasto->curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, asetukset.yhteysAikaraja);
    kirjasto->curl_easy_setopt(c, CURLOPT_TIMEOUT, asetukset.kokonaisAikaraja);
    // A transfer slower than 1024 bytes a second for the given number of seconds is ended, well
    // before the total time limit if that is long.
    kirjasto->curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1024L);
    kirjasto->curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, asetukset.hitaanSiirronAikaraja);
    // Refuses a body whose announced size is too large; vastaanota covers those that announce
    // none.
    kirjasto->curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(asetukset.suurinKoko));
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    kirjasto->curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    kirjasto->curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &vastaanota);
    kirjasto->curl_easy_setopt(c, CURLOPT_WRITEDATA, &vastaanotto);

    if (kirjasto->curl_easy_perform(c) != CURLE_OK || vastaanotto.liianSuuri)
        return std::nullopt;
    long tila = 0;
    kirjasto->curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &tila);
    // libcurl counts a 404 as a successful transfer, so without this test an error page would be
    // returned as data.
    if (tila != 200)
        return std::nullopt;
    return vastaanotto.data;
}

}  // namespace zelvo::net
