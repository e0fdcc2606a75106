#pragma once
// What the opening, upgrading and maintenance of the company database need of the higher layers:
// the start-up values of the main program, and hooks that the main window, the backup windows and
// the checking run install at start-up. A hook that is not installed is passed over, except the
// safety archive, which falls back to a plain zip of the file (avaus_varmistus.cpp).

#include "database/tiedostonsalasana.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo {

// Set by the start-up before the main window loads.
inline QString Ohjelmaversio = QStringLiteral("14d");
inline QString MääritystiedostoNimi = QStringLiteral("ZelvoKp.Dat");
inline int16_t YrityksiäLkm = 0;

// Zips one file into the automatic-backup folder of the company as "yyyymmdd" + "_" + name;
// 0 done, 1 the archive was there already (kept without `korvaa`), 2 a zip error.
inline std::function<int16_t(const QString& tiedosto, const QString& arkisto, int16_t korvaa)>
    KopioiAutoVarmistukseenKoukku;
int16_t KopioiAutoVarmistukseen(const QString& tiedosto, const QString& arkisto, int16_t korvaa);
// The current time as "hhmm", the head of the safety archives' names.
QString KellonaikaNimeen();

// The automatic backups due at start-up (an empty parameter text reads the backup settings).
inline std::function<int16_t(const QString& parametrit)> VarmuuskopiointiTeeKoukku;
// The rescue menu's windows: automatic-backup settings, backup and restore (parameter text),
// program update from a folder, internet update for a program kind.
inline std::function<void()> AutomaattinenVarmuuskopiointiKoukku;
inline std::function<int16_t(const QString& parametrit)> VarmuuskopiointiAloitaKoukku;
inline std::function<void()> OhjelmaPäivitäLevykkeeltäKoukku;
inline std::function<void(int16_t ohjelmatyyppi)> PäivitysAloitusKoukku;
// "Ota käyttöön tyhjä tietokanta" of the main window's extra functions (mode 8).
inline std::function<int16_t(int16_t tila, const QString& teksti)> LisätoiminnotValikkoKoukku;
// The program kind from the program title: 1 bookkeeping … 4 invoicing, 0 other.
inline std::function<int16_t()> OhjelmaTyyppiKoukku;
// The checking run of the year-end maintenance.
inline std::function<void()> TarkastusajoKoukku;
// Unloads every window but the main window; -1 when all closed, 0 when one refused.
inline std::function<int16_t()> KaikkiRuudutSuljeKoukku;
// Sets the caption of the main window's label KäsiteltäväYritysTeksti and shows it.
inline std::function<void(const QString& otsikko)> KäsiteltäväYritysKoukku;
// The company list once more, after the user declined to create the missing database of a
// company folder: true when another company was chosen (Tietokantatiedosto names its file), false
// when the program is to end.
inline std::function<bool()> YritysUudelleenValitseKoukku;
// Asks the program passwords that company files' stored values hold, each different one once:
// -1 when the user gave every one, or none is set.
inline std::function<int16_t(const QList<TiedostonSalasana>& tallennetut)> SalasanaKysyKoukku;
// The stored passwords of the company's backups that can be read, newest first (empty: none could be).
inline std::function<QList<TiedostonSalasana>()> VarmuuskopioidenSalasanatKoukku;

}  // namespace zelvo
