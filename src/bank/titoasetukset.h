#pragma once
// The bank statement window's settings in section "TITO" of the settings memo, the filter of its
// file dialog, and the rule of its show-filter pairs.

#include <QString>

namespace zelvo {

inline const QString TitoAsetusosio = QStringLiteral("TITO");

struct TitoAsetukset {
    QString tiedosto;
    int tulostusmuoto = 0;           // 0 the bank's layout, 1 the program's own
    bool tulostaMyösNollatiliotteet = false;
    bool näytäOtot = true;
    bool näytäPanot = true;
    bool näytäTiliöimättömät = true;
    bool näytäTiliöidyt = true;
};

// The settings of the memo text; a missing key gives the default.
TitoAsetukset TitoAsetuksetLue(const QString& muistio);
// The settings set into the memo text, in the window's order; other keys stay. An empty file name
// removes its key.
void TitoAsetuksetAseta(QString& muistio, const TitoAsetukset& asetukset);
// The value of a key of section "TITO" in the memo text; empty when it is missing.
QString TitoAsetusArvo(const QString& muistio, const QString& avain);
// The memo keys of the bookkeeping account and voucher type of a bank account.
QString TitoPankkitilinKpTilinroAvain(const QString& pankkitili);
QString TitoPankkitilinTositelajiAvain(const QString& pankkitili);

// The file dialog's filter and the entry it opens on (1-based; 0 opens on the first entry).
struct TitoTiedostosuodatin {
    QString suodatin;
    int indeksi = 0;
};
TitoTiedostosuodatin TitoTiedostonSuodatin(const QString& tiedostonimi);

// The two boxes of a show-filter pair after the user changed one: when both are off, both come
// back on and the pair's message is given.
struct TitoNäyttöpari {
    bool ensimmäinen = true;
    bool toinen = true;
    QString viesti;                  // empty while at least one box stays on
};
TitoNäyttöpari TitoNäyttöpariTarkista(bool ensimmäinen, bool toinen, const QString& pariviesti);
inline const QString TitoSuuntapariViesti =
    QStringLiteral("Taulukossa täytyy näyttää ainakin toinen valinnoista (otot tai panot)");
inline const QString TitoTiliöintipariViesti =
    QStringLiteral("Taulukossa täytyy näyttää ainakin toinen valinnoista (tiliöimättömät tai tiliöidyt)");

}  // namespace zelvo
