// The file tool's right-click commands: appending the input text to files, converting the line ends
// of an update information file, comparing two files and a file's check number.

#include "maintenance/Tiedostokasittely.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "forms/popupvalikko.h"
#include "platform/ui/UiServices.h"
#include "updater/tarkisteluku.h"

namespace zelvo {

namespace {

const QString LisääYhteenKomento = QStringLiteral("Lisää syötettävä tieto tiedoston loppuun");
const QString LisääKaikkiinKomento = QStringLiteral("Lisää syötettävä tieto valittujen tiedostojen loppuun");
const QString MuutaEnteritKomento = QStringLiteral("Muuta tiedoston enterit");
const QString Vertaile = QStringLiteral("Vertaile tiedostoja");
const QString Tarkistesumma = QStringLiteral("Laske tarkistesumma");
const QString Tiedostot = QStringLiteral("Tiedostot");
const QString Syöte = QStringLiteral("SyötettäväTieto");
const QString Info = QStringLiteral("Info");
const QString Rivinvaihto = QStringLiteral("\r\n");
// Characters shown from each file, starting at the first difference.
constexpr int Otteen = 20;
// From this length on, VertaileTiedostoja shows only a part of the texts.
constexpr int LyhennettäväPituus = 20000;
// Length of that part in characters.
constexpr int Ikkunan = 500;
// Characters shown before the first difference, so that it is seen in its surroundings.
constexpr int IkkunaEnnen = 50;

// Blanks only, as the text boxes' own trimming does.
bool Tyhjä(const QString& teksti)
{
    for (QChar merkki : teksti)
        if (merkki != u' ')
            return false;
    return true;
}

// The input box's lines end in CR LF, as in the files.
QString Rivit(QString teksti)
{
    // Going through plain line feeds first keeps an existing CR LF from getting a second CR:
    // "a\r\nb\nc" becomes "a\r\nb\r\nc".
    teksti.replace(Rivinvaihto, QStringLiteral("\n"));
    return teksti.replace(u'\n', Rivinvaihto);
}

}  // namespace

QString Tiedostokäsittely::PopupKomennot(int sarja) const
{
    QString komennot;
    if (sarja == 0) {
        // Each command is added with a "/" before it. In the first set a text in the input box
        // brings the appending commands, and an empty or blank box leaves room for the line end
        // conversion.
        const bool tekstiä = !Tyhjä(c(Syöte, 0).Text());
        const ui::Control& lista = c(Tiedostot, 0);
        const QString valittu = lista.ListIndex() >= 0 ? lista.List(lista.ListIndex()) : QString();
        if (tekstiä && !ValittuTiedosto[0].isEmpty())
            komennot += u'/' + LisääYhteenKomento;
        if (tekstiä && lista.ListCount() > 0)
            komennot += u'/' + LisääKaikkiinKomento;
        // Offered only when the chosen entry's name contains "info.txt", because the conversion
        // rewrites the whole file in a form of its own.
        if (!tekstiä && lista.ListCount() > 0 && valittu.contains(QStringLiteral("info.txt"), Qt::CaseInsensitive))
            komennot += u'/' + MuutaEnteritKomento;
    } else if (ValitunKoko[0] == ValitunKoko[1]) {
        // Only the second set offers the comparison, and only for equal sizes: files of different
        // length cannot have the same content.
        komennot += u'/' + Vertaile;
    }
    if (TarkistelukuTila)
        komennot += u'/' + Tarkistesumma;
    return komennot;
}

void Tiedostokäsittely::PopupToimintoSuorita()
{
    // Copied first, because LisääKaikkiin empties the shared command while it is still running.
    const QString komento = PopupKomento;
    if (komento == LisääYhteenKomento)
        LisääTiedostoon();
    else if (komento == LisääKaikkiinKomento)
        LisääKaikkiin();
    else if (komento == MuutaEnteritKomento)
        MuutaEnterit();
    else if (komento == Vertaile)
        VertaileTiedostoja(ValittuTiedosto[0], ValittuTiedosto[1]);
    else if (komento == Tarkistesumma)
        TiedostonTarkisteTarkasta(0, NykyinenTiedosto);
    PopupKomento.clear();
    PopupValittu = 0;
}

bool Tiedostokäsittely::TekstiLisää(const QString& tiedosto)
{
    // The whole file is read and written back with the addition. The line end between them is
    // added in each case, so a text that already ends in one gets an empty line before the
    // addition.
    const QString teksti = FileLueMerkkijonoksi(tiedosto) + Rivinvaihto + Rivit(c(Syöte, 0).Text());
    if (FileTalletaMerkkijonoTiedostoon(teksti, tiedosto) == 0)
        return true;
    ViestiStop(QStringLiteral("Virhe tekstin lisäyksessä tiedoston ") + tiedosto + QStringLiteral(" loppuun"));
    return false;
}

void Tiedostokäsittely::LisääTiedostoon()
{
    // The name is copied so that the question, the write and the message speak of the same file
    // even if the choice changes meanwhile.
    const QString tiedosto = NykyinenTiedosto;
    if (KysymysKylläEi(QStringLiteral("Lisätäänkö teksti tiedoston ") + tiedosto + QStringLiteral(" loppuun"), 0) != -1)
        return;
    if (TekstiLisää(tiedosto))
        VIESTI(QStringLiteral("Lisätty teksti tiedoston ") + tiedosto
               + QStringLiteral(" loppuun. Alkuperäinen tiedosto kopioitu .bak-tiedostoksi."));
}

void Tiedostokäsittely::LisääKaikkiin()
{
    ui::Control& lista = c(Tiedostot, 0);
    // The number is taken once and is also the loop's limit; the question names it before anything
    // is written.
    const int32_t n = lista.ListCount();
    if (KysymysKylläEi(QStringLiteral("Lisätäänkö teksti valittujen ") + QString::number(n) + QStringLiteral(" loppuun"), 0) != -1)
        return;
    OdotusTeksti = QStringLiteral("Lisätään tiedostojen loppuun teksti");
    OdotaRuutuNäytä(0);
    // Cleared before the loop, which processes events, so that the command is not still pending
    // while they are handled.
    PopupKomento.clear();
    PopupValittu = 0;
    int32_t onnistui = 0;
    int32_t epäonnistui = 0;
    for (int32_t k = 0; k < n; ++k) {
        // Choosing the entry makes it the current file; an entry chosen already is chosen again.
        if (lista.ListIndex() == k)
            TiedostoValittu(0);
        else
            lista.setListIndex(k);
        // The choice has to be handled before the next step, since TekstiLisää writes to
        // NykyinenTiedosto and not to the entry k.
        ui::uiServices().processEvents();
        if (TekstiLisää(NykyinenTiedosto))
            ++onnistui;
        else
            ++epäonnistui;
        // The share is counted from the files before this one: with four files it shows 0, 25, 50
        // and 75. The -1 after the loop takes the display away.
        OdotaRuutuNäytä(double(k) * 100.0 / double(n));
    }
    OdotaRuutuNäytä(-1);
    if (epäonnistui == 0)
        VIESTI(QStringLiteral("Lisätty syötetty tieto valittujen tiedostojen loppuun. Aikaisemmat kopioitu .bak-tiedostoiksi."));
    else
        VIESTI(QString::number(onnistui) + QStringLiteral(" oli ok ja VIRHEELLISIÄ OLI") + QString::number(epäonnistui)
               + QStringLiteral(" kpl"));
}

void Tiedostokäsittely::MuutaEnterit()
{
    const QString tiedosto = NykyinenTiedosto;
    QString teksti = FileLueBinäärinä(tiedosto);
    // Zero characters at the end go first, because they would hide the line ends before them from
    // the later trimming.
    while (teksti.endsWith(QChar(0)))
        teksti.chop(1);
    // With all CRs gone the result does not depend on the old line ends, and a second run gives
    // the same text. "a\r\nb\r\n" becomes "a\nb\n", then "a\nb" and finally "a\r\r\nb".
    teksti.remove(u'\r');
    while (teksti.endsWith(u'\n'))
        teksti.chop(1);
    teksti.replace(u'\n', QStringLiteral("\r\r\n"));
    // The notice follows only a save that succeeded; a failed one has shown its error.
    if (FileTalletaMerkkijonoTiedostoon(teksti, tiedosto, true) == 0)
        HuomautusNäytä(this, QStringLiteral("Tiedoston ") + tiedosto + QStringLiteral(" enterit muutettu"));
}

void Tiedostokäsittely::VertaileTiedostoja(const QString& tiedosto1, const QString& tiedosto2)
{
    Odota();
    HuomautusNäytä(this, QStringLiteral("Luetaan tiedosto 1: '") + tiedosto1 + u'\'');
    // Drawn at once, since reading a large file would otherwise hold the notice back.
    Refresh();
    const QString teksti1 = FileLueBinäärinä(tiedosto1);
    HuomautusNäytä(this, QStringLiteral("Luetaan tiedosto 2: '") + tiedosto2 + u'\'');
    Refresh();
    const QString teksti2 = FileLueBinäärinä(tiedosto2);
    OdotaPois();
    const QString lause = QStringLiteral("Tiedostojen '") + tiedosto1 + QStringLiteral("' ja '") + tiedosto2 + QStringLiteral("' sisältö");
    if (teksti1 == teksti2) {
        VIESTI(lause + QStringLiteral(" on yhtenevä"));
        return;
    }
    HuomautusNäytä(this, lause + QStringLiteral(" on erilainen"));
    Refresh();
    // The first differing character, from 1; a character past the end of file 2 differs.
    qsizetype ero = 0;
    // Stops at the first difference or at the end of the shorter text: "abc" and "abd" give 2, and
    // so do "abc" and "ab".
    while (ero < teksti1.size() && ero < teksti2.size() && teksti1[ero] == teksti2[ero])
        ++ero;
    // The position shown to the user counts from 1, while ero stays the index used for cutting and
    // selecting.
    const qsizetype p = ero + 1;
    QString eroteksti;
    // If file 1 ends before any difference, it has no character to show, so the text stays empty
    // and the caption is cleared.
    if (ero < teksti1.size())
        eroteksti = QStringLiteral("Eroavaisia") + QString::number(p) + QStringLiteral(":stä merkistä lähtien") + Rivinvaihto
            + QStringLiteral("File 1: ") + teksti1.mid(ero, Otteen) + Rivinvaihto + QStringLiteral("File 2: ")
            + teksti2.mid(ero, Otteen) + Rivinvaihto;
    c(Info, 0).setCaption(eroteksti);
    ui::Control& laatikko1 = c(Syöte, 0);
    ui::Control& laatikko2 = c(Syöte, 1);
    if (teksti1.size() >= LyhennettäväPituus) {
        // The part begins 50 characters before the difference: position 1000 gives the start 949,
        // and positions up to 51 give 0. Both boxes use the same start, so their texts line up.
        const qsizetype alku = p <= IkkunaEnnen ? 0 : p - IkkunaEnnen - 1;
        laatikko1.setText(teksti1.mid(alku, Ikkunan));
        laatikko2.setText(teksti2.mid(alku, Ikkunan));
        return;
    }
    laatikko1.setText(teksti1);
    // The position is set after the text, as it refers to the text now in the box.
    laatikko1.setSelStart(int32_t(ero));
    laatikko2.setText(teksti2);
    // The second box gets the focus, and ten characters from the difference on are selected in it.
    FokusAseta(&laatikko2);
    laatikko2.setSelStart(int32_t(ero));
    laatikko2.setSelLength(10);
}

}  // namespace zelvo
