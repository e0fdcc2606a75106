#pragma once
// The run of a confirmed backup or restore: the other windows and the databases are closed, the
// chosen method copies, packs or unpacks its files (or runs the company's own command), the
// outcome is told in one message, the list of the last zip backups is kept, and the program
// starts again. A window that refuses to close stops the run with the program still running.

#include <QString>

#include <cstdint>

namespace zelvo {

// The methods of the window (the option buttons Suoritustapa).
enum Suoritustapa : int16_t {
    TapaTietokanta = 0,
    TapaOletustiedostot = 1,
    TapaKutsujanKomento = 2,
    TapaYrityksenKomento = 3,
    TapaListatJaLomakkeet = 4,
    TapaKaikki = 5,
    TapaZip = 6,
};

struct VarmistusAjo {
    bool palautus = false;
    int16_t tapa = TapaZip;
    QString kansio;       // the target of a backup, the source of a restore; ends in "/"
    QString arkistonimi;  // method 6: the name typed with ".zip"
    QString kopioitavatFilet;  // method 1's list, one a line
    QString komento;      // methods 2 and 3
    QString viimeisetVarmistukset;  // Varmuuskopiointi.dat as read when the window opened
};

// The list of the last zip backups, in the company folder.
QString ViimeisetVarmistuksetTiedosto();

// Runs it and restarts the program, unless a window refused to close.
void VarmuuskopiointiSuorita(const VarmistusAjo& ajo);

// The copy step alone, after the databases are closed: returns the closing message.
QString TiedostotKopioi(const VarmistusAjo& ajo);

// The new text of Varmuuskopiointi.dat: the archive first with the date and time, then the
// earlier lines, at most ten in all.
QString ViimeisetVarmistuksetLisää(const QString& arkisto, const QString& aika, const QString& aiemmat);

}  // namespace zelvo
