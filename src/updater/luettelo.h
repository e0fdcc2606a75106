#pragma once
// The signed package list of a program update. Every package carries "luettelo.txt": the program
// kind, the version and the SHA-256 and size of each file, and "luettelo.sig": the Ed25519 signature of that
// list by a trusted key, 128 hexadecimal digits. Nothing is installed unless the signature, every
// hash and the set of files check.
//
// luettelo.txt, UTF-8, one entry a line:
//   ohjelma=kirjanpito
//   versio=14e
//   tiedosto=<sha256, 64 hex digits> <mode, octal> <size in bytes> <plain file name>

#include <QByteArray>
#include <QList>
#include <QString>

namespace zelvo {

inline const QString LuettelonNimi = QStringLiteral("luettelo.txt");
inline const QString AllekirjoituksenNimi = QStringLiteral("luettelo.sig");

struct LuettelonTiedosto {
    QString nimi;
    QByteArray sha256;   // 32 bytes
    int oikeudet = 0644; // the mode of a file that is new in this version
    qint64 koko = 0;     // bytes
};

struct Luettelo {
    QString ohjelma;
    QString versio;
    QList<LuettelonTiedosto> tiedostot;
    const LuettelonTiedosto* tiedosto(const QString& nimi) const;
};

enum class PaketinVirhe {
    Ei,
    EiLuetteloa,
    EiAllekirjoitusta,
    EiLuotettujaAvaimia,
    AllekirjoitusVäärä,
    LuetteloVirheellinen,
    VääräOhjelma,
    TiedostoPuuttuu,
    YlimääräinenTiedosto,
    TiivisteVäärä,
    EiUudempi,
};

// The user's message for a refusal.
QString PaketinVirheTeksti(PaketinVirhe virhe);

// The trusted public keys (32 bytes each): those compiled in, unless a test replaced the list.
QList<QByteArray>& LuotetutAvaimet();
// The keys of a key list text (the format of data/update/trusted_keys.txt); invalid lines skipped.
QList<QByteArray> AvainlistaLue(const QString& teksti);

// Reads a list text; false when a line is not an entry, a name is not plain, a name repeats, or
// the kind, version or files are missing.
bool LuetteloLue(const QByteArray& teksti, Luettelo& luettelo);
// The list's text as the release tool writes it.
QByteArray LuetteloTekstiksi(const Luettelo& luettelo);

// True when the name is a plain file name: no folder part, no "..", no control characters.
bool TavallinenNimi(const QString& nimi);

// True when the signature of the list bytes is by one of the keys.
bool AllekirjoitusTäsmää(const QByteArray& teksti, const QByteArray& allekirjoitus, const QList<QByteArray>& avaimet);

struct PaketinTarkistus {
    QString ohjelma;              // the kind the package must be for
    QString käytössäOlevaVersio;  // when set, the package's version must be newer
    bool zipTiedostotOhitetaan = false;  // the downloaded package may lie beside the files
};

// Checks a package's list text and its signature's text: signed by a trusted key, readable, for
// the program kind and (when asked) newer than the version in use. The list read goes into
// `luettelo`.
PaketinVirhe LuetteloTarkasta(const QByteArray& teksti, const QByteArray& allekirjoitusteksti, const PaketinTarkistus& tarkistus,
                              Luettelo& luettelo);

// Checks the unpacked package in the folder: the signed list, no file beyond it, no sub-folder,
// every file's hash. The list read goes into `luettelo`.
PaketinVirhe PakettiTarkasta(const QString& kansio, const PaketinTarkistus& tarkistus, Luettelo* luettelo = nullptr);

// SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray TiedostonTiiviste(const QString& polku);

}  // namespace zelvo
