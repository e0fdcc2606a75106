#pragma once
// Fetching one document over HTTPS. Only https addresses are fetched, redirects only to https
// addresses; the server's certificate and host name are always checked. Every failure (a refused
// address, DNS, TLS, a status other than 200, a time-out, a document over the size limit) gives
// no result: the caller's "nothing was fetched".

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvo::net {

struct HakuAsetukset {
    qint64 suurinKoko = 64 * 1024 * 1024;   // bytes; a larger document counts as not fetched
    long yhteysAikaraja = 20;                // seconds to connect
    long kokonaisAikaraja = 600;             // seconds for the whole transfer
    long hitaanSiirronAikaraja = 60;         // seconds below one kilobyte a second
    // A certificate file to trust instead of the system's certificates (a local test server only).
    QString varmenteet;
};

// The document at the address, whole; nothing on any failure.
std::optional<QByteArray> HttpsHae(const QString& osoite, const HakuAsetukset& asetukset = {});

}  // namespace zelvo::net
