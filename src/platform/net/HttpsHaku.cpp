#include "platform/net/HttpsHaku.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace zelvo::net {

namespace {

struct Vastaanotto {
    QByteArray data;
    qint64 suurinKoko = 0;
    bool liianSuuri = false;
};

size_t vastaanota(char* tavut, size_t koko, size_t määrä, void* käyttäjä)
{
    auto* vastaanotto = static_cast<Vastaanotto*>(käyttäjä);
    const size_t pituus = koko * määrä;
    if (vastaanotto->data.size() + static_cast<qint64>(pituus) > vastaanotto->suurinKoko) {
        vastaanotto->liianSuuri = true;
        return 0;  // ends the transfer with an error
    }
    vastaanotto->data.append(tavut, static_cast<qsizetype>(pituus));
    return pituus;
}

void curlAlusta()
{
    static std::once_flag kerran;
    std::call_once(kerran, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::optional<QByteArray> HttpsHae(const QString& osoite, const HakuAsetukset& asetukset)
{
    if (!osoite.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return std::nullopt;
    curlAlusta();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return std::nullopt;

    Vastaanotto vastaanotto;
    vastaanotto.suurinKoko = asetukset.suurinKoko;
    const QByteArray osoiteTavuina = osoite.toUtf8();
    const QByteArray varmenteet = asetukset.varmenteet.toLocal8Bit();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, osoiteTavuina.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!varmenteet.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, varmenteet.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, asetukset.yhteysAikaraja);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, asetukset.kokonaisAikaraja);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1024L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, asetukset.hitaanSiirronAikaraja);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(asetukset.suurinKoko));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &vastaanota);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &vastaanotto);

    if (curl_easy_perform(c) != CURLE_OK || vastaanotto.liianSuuri)
        return std::nullopt;
    long tila = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &tila);
    if (tila != 200)
        return std::nullopt;
    return vastaanotto.data;
}

}  // namespace zelvo::net
