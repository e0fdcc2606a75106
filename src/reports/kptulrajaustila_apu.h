#pragma once
// Small helpers that the report selection window's state files share.

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace zelvo::tulrajaus {

inline const QString CrLf = QStringLiteral("\r\n");

// The sign-padded form of a whole number: " 0", " 1", "-1".
inline QString etumerkillä(int luku) { return LukuPerusmuoto(double(luku)); }

inline int kokonaisluvuksi(double luku) { return int(std::lround(std::clamp(luku, -32768.0, 32767.0))); }

inline void aseta(QString& varasto, const QString& osio, const QString& avain, const QString& arvo)
{
    QString asetettava = arvo;
    ParametriKäsittele(osio, avain, asetettava, varasto, QStringLiteral("{Aseta}"));
}

inline QString arvo(const QString& varasto, const QString& osio, const QString& avain)
{
    QString luettu;
    QString lähde = varasto;
    ParametriKäsittele(osio, avain, luettu, lähde, QStringLiteral("{Arvo}"));
    return luettu;
}

}  // namespace zelvo::tulrajaus
