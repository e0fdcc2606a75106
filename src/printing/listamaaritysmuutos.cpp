#include "printing/listamaaritysmuutos.h"

#include "core/kysymykset.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "printing/peruslomake.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

QString TulostettavaListamääritys()
{
    QString nimi;
    QString varasto = TulostusTiedostoParametrit;
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Nimi"), nimi, varasto, QStringLiteral("{Arvo}"));
    return nimi;
}

void ListamääritysNäytä()
{
    const QString nimi = TulostettavaListamääritys();
    VIESTI(QStringLiteral("Listamääritystiedosto: ") + nimi + QStringLiteral("\r\n") + FileLueMerkkijonoksi(nimi));
}

void ListamääritysMuuta()
{
    const QString nimi = TulostettavaListamääritys();
    KysymysOletus = FileLueMerkkijonoksi(nimi);
    // A save that fails (the save routine has told why) shows the box again with the user's edits,
    // until the text is saved or the user cancels.
    for (;;) {
        KenttäPituus = 0;
        KysymysTeksti = QStringLiteral("Listamääritystiedosto: ") + nimi;
        KysymysOtsikko = QStringLiteral("Listamäärityksen katselu/muutos");
        KysymysruutuNäytä(1);
        if (KysymysPeruttu != 0) {
            return;
        }
        // The file keeps CR LF line ends; the save ends the text with a line break of its own.
        QString teksti = KysymysVastaus;
        teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        if (teksti.endsWith(QStringLiteral("\r\n"))) {
            teksti.chop(2);
        }
        PeruslomakeTalteen(nimi);
        if (FileTalletaMerkkijonoTiedostoon(teksti, nimi) == 0) {
            ViestiHuutomerkki(QStringLiteral("Tallennettiin listamääritystiedosto: ") + nimi + QStringLiteral("\r\n")
                              + QStringLiteral("Uutta määritystä käytetään seuraavalla tulostuskerralla"));
            return;
        }
        KysymysOletus = KysymysVastaus;
    }
}

}  // namespace zelvo
