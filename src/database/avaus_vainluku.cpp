// Read-only files: the attribute cleared for one file, and offered for the others of its folder.

#include "database/avaus.h"

#include "core/tiedostot.h"
#include "core/viestit.h"

namespace zelvo {

// Returns 1 just when the attribute was set and is gone afterwards. A file that fails the OnkoFile
// test, one that was not read-only and one whose attribute stayed on all give 0.
int16_t VainLukuMääritysPoista(const QString& tiedosto)
{
    if (!OnkoFile(tiedosto, 1) || !TiedostoVainLuku(tiedosto))
        return 0;
    ViestiruutuNäytä(QStringLiteral("Tiedosto ") + tiedosto
                         + QStringLiteral(" on 'Vain luku' -muodossa (ReadOnly). Tämä tapahtuu esim. jos tiedoston "
                                          "varmuuskopio on palautettu cd-rom -levyltä."),
                     ui::MessageButtons::Ok, ui::MessageIcon::Exclamation);
    TiedostoVainLukuPoista(tiedosto);
    // The attribute is read again instead of assuming the removal worked. If it is still set, the
    // user is told to clear it by hand, and the folder's other files are not offered.
    if (TiedostoVainLuku(tiedosto)) {
        ViestiruutuNäytä(QStringLiteral("Poista resurssien hallinnassa tiedoston ") + tiedosto
                             + QStringLiteral(" määrityksistä 'Vain luku' (ReadOnly) -määritys."),
                         ui::MessageButtons::Ok, ui::MessageIcon::None);
        return 0;
    }
    ViestiruutuNäytä(QStringLiteral("Ohjelma poisti nyt 'Vain luku' (ReadOnly)-määrityksen tiedostostosta '") + tiedosto
                         + u'\'',
                     ui::MessageButtons::Ok, ui::MessageIcon::None);
    HakemistonVainLukuPoista(tiedosto);
    return 1;
}

void HakemistonVainLukuPoista(const QString& tiedosto)
{
    QString kansio = FileHakemisto(tiedosto);
    if (kansio.isEmpty())
        kansio = Käynnistyshakemisto;
    while (kansio.endsWith(u'/') || kansio.endsWith(u'\\'))
        kansio.chop(1);
    const QString kuvio = kansio + QStringLiteral("/*.*");
    // The count is the number of CR LF pairs in the list; with none, no question is asked.
    const int lukumäärä = DirLista(kuvio, 1).count(QStringLiteral("\r\n"));
    if (lukumäärä == 0)
        return;
    const QString kysymys = QStringLiteral("Hakemistossa '") + kansio + QStringLiteral("' on ") + QString::number(lukumäärä)
        + QStringLiteral(" vain luku (Read Only) -tiedostoja. On suositeltavaa, että määritys poistetaan, sillä se estää "
                         "ohjelman tallentamasta ko. tiedostoihin. Poistetaanko ko. tiedostoista Read Only -määritys?");
    // Answer -1 is yes; the second call differs from the counting one by its third argument.
    if (KysymysKylläEi(kysymys, -1) == -1)
        DirLista(kuvio, 1, 1);
}

}  // namespace zelvo
