#include "updater/paivityskansio.h"

#include "core/kaynnistys.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "platform/zip/ZipArchive.h"
#include "updater/asennus.h"
#include "updater/tarkisteluku.h"
#include "updater/versiot.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>

namespace zelvo {

QString OhjelmakansionPolku(const QString& nimi)
{
    return QDir(Käynnistyshakemisto.isEmpty() ? QDir::currentPath() : Käynnistyshakemisto).filePath(nimi);
}

namespace {

// The list and its signature are a few kilobytes.
constexpr zip::EntryLimits LuettelonRajat{.maxSize = 1024 * 1024, .maxRatio = 1000};

// The package checked in its archive before anything of it is unpacked: its signed list, and no
// entry beyond the list's files. `purkuVirhe` gets the zip layer's code when the archive or its
// list cannot be read. `koot` gets the size that each entry must unpack to.
PaketinVirhe ArkistonLuetteloTarkasta(const QString& paketti, const PaketinTarkistus& tarkistus, int& purkuVirhe,
                                      zip::EntrySizes& koot)
{
    const zip::ArchiveReader arkisto(paketti);
    QByteArray teksti, allekirjoitus;
    for (auto [nimi, sisältö, puuttuu] : {std::tuple{LuettelonNimi, &teksti, PaketinVirhe::EiLuetteloa},
                                          std::tuple{AllekirjoituksenNimi, &allekirjoitus, PaketinVirhe::EiAllekirjoitusta}}) {
        const zip::ZipResult luettu = arkisto.read(nimi, LuettelonRajat, *sisältö);
        if (luettu == zip::ZipEntryNotFound)
            return puuttuu;
        if (luettu != zip::ZipOk) {
            purkuVirhe = luettu;
            return PaketinVirhe::EiLuetteloa;
        }
    }
    Luettelo luettelo;
    if (const PaketinVirhe virhe = LuetteloTarkasta(teksti, allekirjoitus, tarkistus, luettelo); virhe != PaketinVirhe::Ei)
        return virhe;
    for (const QString& nimi : zip::entryNames(paketti))
        if (nimi != LuettelonNimi && nimi != AllekirjoituksenNimi && !luettelo.tiedosto(nimi))
            return PaketinVirhe::YlimääräinenTiedosto;
    koot = {{LuettelonNimi, teksti.size()}, {AllekirjoituksenNimi, allekirjoitus.size()}};
    for (const LuettelonTiedosto& tiedosto : luettelo.tiedostot)
        koot.insert(tiedosto.nimi, tiedosto.koko);
    return PaketinVirhe::Ei;
}

}  // namespace

PaketinVirhe PäivityspakettiValmistele(const QString& paketti, int* purkuVirhe)
{
    const QString kohde = OhjelmakansionPolku(Päivityshakemisto);
    const QString purku = OhjelmakansionPolku(Päivityshakemisto + QStringLiteral(".uusi"));
    const QString edellinen = OhjelmakansionPolku(Päivityshakemisto + QStringLiteral(".edellinen"));
    QDir(purku).removeRecursively();
    QDir(edellinen).removeRecursively();
    // Without the running version no package could be shown newer: none is taken.
    if (Ohjelmaversio.trimmed().isEmpty())
        return PaketinVirhe::EiUudempi;
    const PaketinTarkistus tarkistus{.ohjelma = PäivitettäväOhjelmalaji, .käytössäOlevaVersio = Ohjelmaversio};
    int tulos = zip::ZipOk;
    zip::EntrySizes koot;
    PaketinVirhe virhe = ArkistonLuetteloTarkasta(paketti, tarkistus, tulos, koot);
    if (virhe == PaketinVirhe::Ei) {
        // No entry is written past the size its signed list gives; one of another size is a
        // changed file, like one whose hash differs.
        tulos = zip::unpackAll(paketti, purku, &koot);
        if (tulos == zip::ZipEntrySizeWrong) {
            tulos = zip::ZipOk;
            virhe = PaketinVirhe::TiivisteVäärä;
        } else {
            virhe = tulos == zip::ZipOk ? PakettiTarkasta(purku, tarkistus) : PaketinVirhe::EiLuetteloa;
        }
    }
    if (purkuVirhe)
        *purkuVirhe = tulos;
    // The update folder gives way only to a package that passed; a refused one leaves an update
    // verified earlier in place.
    if (virhe == PaketinVirhe::Ei) {
        const bool oliKansio = QFileInfo(kohde).isDir();
        if ((!oliKansio || QDir().rename(kohde, edellinen)) && QDir().rename(purku, kohde)) {
            QDir(edellinen).removeRecursively();
            return virhe;
        }
        if (oliKansio && !QFileInfo(kohde).exists())
            QDir().rename(edellinen, kohde);
        virhe = PaketinVirhe::EiLuetteloa;
    }
    QDir(purku).removeRecursively();
    if (!QFileInfo(kohde).isDir())
        DirLuo(kohde);
    return virhe;
}

void PäivitysohjelmaKäynnistä()
{
    const QString päivitys = OhjelmakansionPolku(Päivitysohjelma);
    const int16_t tulos = TiedostonTarkisteTarkasta(1, päivitys);
    if (tulos != 0) {
        ViestiStop(QStringLiteral("Päivitys-ohjelman tarkisteen laskemisessa virhe ") + QString::number(tulos)
                   + QStringLiteral(". Ohjelmapäivitystä ei voida suorittaa. Ota yhteyttä Rozaveva."));
    } else if (!ui::uiServices().startProgram(päivitys, {PäivitettäväOhjelma})) {
        ViestiStop(QStringLiteral("Virhe päivityksen haun jälkeen. Ei saatu käynnistettyä ") + Päivitysohjelma
                   + QStringLiteral(" -ohjelmaa. Tähän voi olla syynä että käyttäjällä ei ole oikeutta käyttää ko. ohjelmaa."));
    }
    OhjelmaLopetaHeti(0);
}

bool UusiPäivitysohjelmaOnTarkistettu(const QString& polku)
{
    Luettelo luettelo;
    if (PakettiTarkasta(OhjelmakansionPolku(Päivityshakemisto),
                        {.ohjelma = PäivitettäväOhjelmalaji, .zipTiedostotOhitetaan = true}, &luettelo)
        != PaketinVirhe::Ei)
        return false;
    // An older package's updater would take the program back to that version.
    if (VersioOnUudempi(Ohjelmaversio, luettelo.versio))
        return false;
    const LuettelonTiedosto* uusi = luettelo.tiedosto(UusiPäivitysohjelma);
    return uusi && TiedostonTiiviste(polku) == uusi->sha256;
}

}  // namespace zelvo
