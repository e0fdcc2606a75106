#pragma once
// The program update from the internet: the information file and the package fetched over HTTPS
// from the update server, the package checked (its check number as a transmission check, then its
// signature and files) before it becomes the update folder and the updater takes over.

#include "platform/net/HttpsHaku.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

// The update server (a setting): its address up to the host, https only.
inline QString Päivityspalvelin = QStringLiteral("https://paivitys.zelvo.fi");
// Time-outs, size limit and (for a test server) the trusted certificate of the fetches.
inline net::HakuAsetukset PäivityksenHakuasetukset;
// The code that, typed on the fetch button, switches the update window's test mode on (a setting).
inline QString PäivityksenTestikoodi = QStringLiteral("5183");

// The server address of a file for the program kind 1 to 4; empty for another kind.
QString PäivitysOsoite(int16_t ohjelmalaji, const QString& tiedosto);

// The information file as text (Windows-1252, line ends CR LF); empty when nothing was fetched.
QString PäivitysinfoHae(int16_t ohjelmalaji);

// Downloads, checks and prepares the package, backs the company database up and starts the
// updater; the program ends in every case. `näytä` adds a line to the window's progress text.
void OhjelmapäivitysHae(int16_t ohjelmalaji, const QString& odotettuTarkiste, bool testitila,
                        const std::function<void(const QString&)>& näytä);

}  // namespace zelvo
