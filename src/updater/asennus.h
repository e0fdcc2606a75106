#pragma once
// The updater's run: after the program has let go of its lock, the files of the update folder
// are checked against their signed list and copied over the program's files, each replaced one
// kept in "Vanhat" first. A failure puts every replaced file back and the old program starts
// again; an install that was cut off midway is put back at the next run, before anything else.

#include <QString>

#include <functional>

namespace zelvo {

// The update folder in the program folder, holding the new files until the updater installs them.
// (The updater itself is the file "Päivitys" of the program folder, so the folder is named apart.)
inline const QString Päivityshakemisto = QStringLiteral("Päivitystiedostot");

// The program the updater starts again, from its own folder.
inline const QString PäivitettäväOhjelma = QStringLiteral("ZelvoKp");
// The kind of program the packages must be for.
inline const QString PäivitettäväOhjelmalaji = QStringLiteral("kirjanpito");

// The mark of an install under way in the program folder: one line a file, "V " for a replaced
// file (its old copy in "Vanhat"), "U " for a file new in this version.
inline const QString KeskeneräinenAsennus = QStringLiteral("Päivitys.kesken");
inline const QString PäivitysLoki = QStringLiteral("Päivitysloki.prn");

// Replaces a program file by the new one; 0 or an error number (core/tiedostot.h). Tests install a
// failing copy; without one FileKopio does it.
inline std::function<int(const QString& uusi, const QString& ohjelmatiedosto)> AsennuksenKopioKoukku;

struct AsennusAsetukset {
    QString hakemisto;             // the program folder
    QString käynnistettävä;        // the command-line argument: the program to start at the end
    double lukonOdotusSek = 60;    // how long the program may take to end
    // The installed program's version: a package that is not newer is refused. Empty: not checked.
    QString käytössäOlevaVersio;
    // How far the copying has got, 0 to 100: 0 before the first file, then after each file.
    std::function<void(int prosentti)> edistyminen;
    // Shows each line added to the log, as it is added.
    std::function<void(const QString& loki)> lokiNäytä;
};

enum class AsennuksenTulos {
    Asennettu,
    EiTiedostoja,        // nothing to install; nothing changed
    OhjelmaKäynnissä,    // the program did not end within the wait; nothing changed
    TarkistusEpäonnistui,// the files are not the signed package's; nothing changed
    Epäonnistui,         // a file could not be saved or replaced; every replaced file put back
};

// The whole run, with its messages; starts the program at the end (also after a failure, then
// the old one). The log text is returned through `loki`.
AsennuksenTulos PäivitysAsenna(const AsennusAsetukset& asetukset, QString* loki = nullptr);

// Puts back an install cut off midway, when its mark lies in the folder; true when there was none
// or every file was put back.
bool KeskeneräinenAsennusPalauta(const QString& hakemisto);

}  // namespace zelvo
