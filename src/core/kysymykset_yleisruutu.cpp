// The general dialog: rows laid out on a character grid measured from the dialog's font.

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/tekstit_merkit.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// Row pitch as a multiple of the text height: at a height of 195, row 3 starts at floor(1.3 * 3 *
// 195) = 760.
constexpr double Riviväli = 1.3;
// Height of the bars painted behind text; it is fixed, whereas labels take the measured
// YleisruutuRivinKorkeus.
constexpr int32_t TekstinKorkeus = 195;
constexpr int32_t PyyhintäOikealle = 11850;

// The general dialog of the form framework, registered under its name; nullptr without one.
ui::Form* yleisForm() { return ui::forms().instance(YleisFormNimi); }
// Only behind the routines below, which return at once when there is no dialog.
ui::Form& lomake() { return *yleisForm(); }

// Width of an "X", measured by YleisruutuAlusta, which must run before anything is placed.
double merkki() { return YleisruutuMerkinLeveys[0]; }

int32_t riviltä(int16_t rivi) { return int32_t(std::floor(Riviväli * rivi * YleisruutuRivinKorkeus)); }

int32_t merkkejä(double lkm) { return int32_t(std::floor(lkm * merkki())); }

QString rivinTagi(int16_t rivinro) { return LukuPerusmuoto(rivinro); }

// Steps before assigning, so a counter at -1 gives tab index 0 first; the order of calls is the
// tab order.
void seuraavaSarkain(ui::Control& c)
{
    RunkoTila::YleisruutuSarkainjärjestys = int16_t(RunkoTila::YleisruutuSarkainjärjestys + 1);
    c.setTabIndex(RunkoTila::YleisruutuSarkainjärjestys);
}

// Element `indeksi` of an array, loaded when it is beyond the design.
ui::Control* alkio(const QString& nimi, int indeksi)
{
    if (indeksi < 0)
        return nullptr;
    return lomake().LoadElement(nimi, indeksi);
}

// Hands the prompt over through the shared text variables, overwriting KysymysTeksti and the text
// position. State 0 writes it plain and does not split it at "/".
void yhdenRivinKehote(int16_t rivi, int16_t sarake, const QString& kehote)
{
    YleisruutuTekstiRivi = rivi;
    YleisruutuTekstiSarake = sarake;
    KysymysTeksti = kehote;
    int16_t tila = 0;
    YleisruutuTekstiAsettele(tila);
}

// Writes one prompt label at a place.
ui::Control* kirjoitaKehote(int32_t ylä, int32_t vasen, const QString& teksti)
{
    // The counter starts at 0 and steps first, so prompts use labels from index 1 up.
    YleisruutuTekstejä = int16_t(YleisruutuTekstejä + 1);
    ui::Control* label = alkio(QStringLiteral("TekstiKentta"), YleisruutuTekstejä);
    if (!label)
        return nullptr;
    label->Move(vasen, ylä, merkkejä(teksti.size() + 1), YleisruutuRivinKorkeus);
    label->setCaption(MerkitDosAnsiksi(teksti));
    label->setVisible(true);
    return label;
}

// The first character code of kuvaus is the field type, the second its length. The right edge is
// returned for the window's width, or 0 when the field cannot be had.
int32_t syöttörivi(int16_t rivi, int16_t sarake, int16_t& leveys, QString& arvo, QString& kuvaus, const QString& kehote)
{
    if (!kehote.trimmed().isEmpty())
        yhdenRivinKehote(rivi, 2, kehote);
    // A length in kuvaus wins over leveys; a caller's leveys of 0 is filled in with the result.
    KenttäPituus = kuvaus.size() >= 2 ? int16_t(kuvaus.at(1).unicode()) : leveys;
    if (leveys == 0)
        leveys = KenttäPituus;
    RunkoTila::YleisruutuSyöttökenttä = int16_t(RunkoTila::YleisruutuSyöttökenttä + 1);
    const int indeksi = RunkoTila::YleisruutuSyöttökenttä;
    ui::Control* kenttä = alkio(QStringLiteral("Syottokentta"), indeksi);
    ui::Control* palkki = alkio(QStringLiteral("ScrollausBar"), indeksi);
    KenttäTyyppi = kuvaus.isEmpty() ? int16_t(0) : int16_t(kuvaus.at(0).unicode());
    // For a type above 0, leading blanks are cut from the caller's arvo as well, not just from the
    // shown text.
    if (KenttäTyyppi > 0) {
        qsizetype alku = 0;
        while (alku < arvo.size() && arvo.at(alku) == QLatin1Char(' '))
            ++alku;
        arvo = arvo.mid(alku);
    }
    if (!kenttä)
        return 0;
    kenttä->Move(merkkejä(sarake), riviltä(rivi), merkkejä(KenttäPituus + 1), YleisruutuRivinKorkeus);
    kenttä->setText(MerkitDosAnsiksi(arvo));
    kenttä->Tag = rivinTagi(RunkoTila::YleisruutuRivinro);
    kenttä->setVisible(true);
    seuraavaSarkain(*kenttä);
    // Stored under the row number that the Tag carries, so the description can be found from the
    // control.
    KysymysKenttäTag[size_t(RunkoTila::YleisruutuRivinro)] = kuvaus;
    if ((KenttäTyyppi == 2 || KenttäTyyppi == 3) && palkki) {
        // A spin button rests at 10: below it steps up, above it down.
        palkki->setRange(0, 20);
        palkki->setValue(10);
        palkki->Move(kenttä->Left() + kenttä->Width(), kenttä->Top(), 255, YleisruutuRivinKorkeus);
        palkki->Tag = kenttä->Tag;
        palkki->setVisible(true);
        return palkki->Left() + palkki->Width();
    }
    return merkkejä(sarake + leveys + 3);
}

// kuvaus holds the number of options as its first character, the preselected option counted from 1
// as its second (0 for none), then the captions split by CR LF. The options sit side by side in
// one frame, whose width is known only once x has passed the last of them.
int32_t valintaryhmä(int16_t rivi, int16_t sarake, const QString& kuvaus, const QString& kehote)
{
    if (RunkoTila::YleisruutuValintaryhmä >= 1)
        return 0;  // two groups at most
    RunkoTila::YleisruutuValintaryhmä = int16_t(RunkoTila::YleisruutuValintaryhmä + 1);
    const int ryhmä = RunkoTila::YleisruutuValintaryhmä;
    ui::Form& f = lomake();
    ui::Control* raami = f.control(QStringLiteral("ValintaRaamit"), ryhmä);
    ui::Control* otsikko = f.control(QStringLiteral("ValintaRaamitTeksti"), ryhmä);
    if (!raami || !otsikko)
        return 0;
    const int vaihtoehtoja = kuvaus.isEmpty() ? 0 : kuvaus.at(0).unicode();
    const int esivalittu = kuvaus.size() >= 2 ? kuvaus.at(1).unicode() : 0;
    const QStringList otsikot = kuvaus.mid(2).split(QStringLiteral("\r\n"));
    // Two rows less a gap of 30: at a text height of 195 that is 507 - 30 = 477.
    const int32_t korkeus = riviltä(2) - 30;
    raami->Tag = rivinTagi(RunkoTila::YleisruutuRivinro);
    seuraavaSarkain(*raami);
    const QString kehoteTeksti = MerkitDosAnsiksi(kehote);
    otsikko->setCaption(kehoteTeksti);
    otsikko->Move(60, (korkeus - YleisruutuRivinKorkeus) / 2, f.TextWidth(kehoteTeksti) + 100, YleisruutuRivinKorkeus);
    otsikko->setVisible(true);
    int32_t x = otsikko->Left() + otsikko->Width() + 300;
    const QString nappi = ryhmä == 0 ? QStringLiteral("ValintaNappi") : QStringLiteral("ValintaNappi2");
    for (int i = 0; i < vaihtoehtoja; ++i) {
        ui::Control* vaihtoehto = alkio(nappi, i);
        if (!vaihtoehto)
            break;
        // value(i) gives an empty caption when fewer captions than options were passed.
        const QString teksti = MerkitDosAnsiksi(otsikot.value(i));
        vaihtoehto->setCaption(teksti);
        const int32_t leveys = f.TextWidth(teksti) + 300;
        vaihtoehto->Move(x, (korkeus - YleisruutuRivinKorkeus) / 2, leveys, YleisruutuRivinKorkeus);
        vaihtoehto->setValue(i + 1 == esivalittu ? -1 : 0);
        vaihtoehto->setVisible(true);
        seuraavaSarkain(*vaihtoehto);
        x += leveys + 300;
    }
    raami->Move(merkkejä(sarake), riviltä(rivi), x, korkeus);
    raami->setVisible(true);
    return raami->Left() + raami->Width();
}

// The text and both buttons share the middle of three text lines. Only a value that reads as 1
// selects yes; any other selects no. The caller's kuvaus is emptied.
int32_t kylläEiRaami(int16_t rivi, int16_t sarake, const QString& arvo, QString& kuvaus, const QString& kehote)
{
    if (RunkoTila::YleisruutuKylläEiRaami >= 5)
        return 0;  // six frames at most
    RunkoTila::YleisruutuKylläEiRaami = int16_t(RunkoTila::YleisruutuKylläEiRaami + 1);
    const int i = RunkoTila::YleisruutuKylläEiRaami;
    ui::Form& f = lomake();
    ui::Control* raami = f.control(QStringLiteral("Raamit"), i);
    ui::Control* teksti = f.control(QStringLiteral("Raamiteksti"), i);
    ui::Control* kyllä = f.control(QStringLiteral("RaamiKylla"), i);
    ui::Control* ei = f.control(QStringLiteral("RaamiEi"), i);
    if (!raami || !teksti || !kyllä || !ei)
        return 0;
    kuvaus.clear();
    const int32_t korkeus = 3 * YleisruutuRivinKorkeus;
    const QString kehoteTeksti = MerkitDosAnsiksi(kehote);
    teksti->setCaption(kehoteTeksti);
    teksti->Move(100, YleisruutuRivinKorkeus, f.TextWidth(kehoteTeksti) + 100, YleisruutuRivinKorkeus);
    teksti->setVisible(true);
    int32_t x = teksti->Left() + teksti->Width() + 200;
    for (ui::Control* nappi : {kyllä, ei}) {
        const int32_t leveys = f.TextWidth(nappi->Caption()) + 300;
        nappi->Move(x, YleisruutuRivinKorkeus, leveys, YleisruutuRivinKorkeus);
        nappi->setVisible(true);
        x += leveys + 200;
    }
    (LukuTekstistä(arvo) == 1 ? kyllä : ei)->setValue(-1);
    raami->Tag = rivinTagi(RunkoTila::YleisruutuRivinro);
    raami->Move(merkkejä(sarake - 1), riviltä(rivi), x, korkeus);
    raami->setVisible(true);
    seuraavaSarkain(*raami);
    seuraavaSarkain(*kyllä);
    seuraavaSarkain(*ei);
    return raami->Left() + raami->Width();
}

// A prompt takes the row itself and pushes the list one row down. rivi is a copy, so the caller
// counts three rows either way.
void yhdistelmäruutu(int16_t rivi, int16_t sarake, int16_t leveys, const QString& kuvaus, const QString& kehote)
{
    if (!kehote.isEmpty()) {
        yhdenRivinKehote(rivi, sarake, kehote);
        ++rivi;
    }
    RunkoTila::YleisruutuYhdistelmäruutu = int16_t(RunkoTila::YleisruutuYhdistelmäruutu + 1);
    ui::Control* ruutu = alkio(QStringLiteral("YleisFormComboBox"), RunkoTila::YleisruutuYhdistelmäruutu);
    if (!ruutu)
        return;
    ruutu->Clear();
    const QStringList rivit = kuvaus.split(QStringLiteral("\r\n"));
    qsizetype pisin = 0;
    for (const QString& r : rivit) {
        ruutu->AddItem(r);
        pisin = std::max(pisin, r.size());
    }
    ruutu->setListIndex(0);
    // Without a given width the longest item sets it: 12 characters make a box of 15.
    const double merkit = leveys > 0 ? leveys + 1 : double(pisin + 3);
    ruutu->Move(merkkejä(sarake - 1), riviltä(rivi), merkkejä(merkit), ruutu->Height());
    ruutu->Tag = rivinTagi(RunkoTila::YleisruutuRivinro);
    ruutu->setVisible(true);
    seuraavaSarkain(*ruutu);
}

// There is a single list, element 0, so a second row of this kind in one dialog refills it.
int32_t lista(int16_t rivi, int16_t sarake, const QString& arvo)
{
    ui::Control* lista = lomake().control(QStringLiteral("ListaBox"), 0);
    if (!lista)
        return 0;
    lista->Clear();
    qsizetype pisin = 0;
    for (const QString& r : MerkitDosAnsiksi(arvo).split(QStringLiteral("\r\n"))) {
        lista->AddItem(r);
        pisin = std::max(pisin, r.size());
    }
    lista->Move(merkkejä(sarake - 1), riviltä(rivi), merkkejä(double(pisin + 1)), 6 * YleisruutuRivinKorkeus);
    // KylläEiVastaus doubles as the index of the preselected line, so it must be set before the
    // row is added.
    lista->setListIndex(KylläEiVastaus);
    lista->Tag = rivinTagi(RunkoTila::YleisruutuRivinro);
    lista->setVisible(true);
    seuraavaSarkain(*lista);
    return lista->Left() + lista->Width();
}

// Row 1 writes to label 0 and later rows to label 1. This kind adds nothing to the row count, so a
// following row with rivi 0 starts at the same place.
void tekstirivi(int16_t rivi, int16_t sarake, int16_t leveys, const QString& arvo)
{
    ui::Control* teksti = alkio(QStringLiteral("TekstiKentta"), RunkoTila::YleisruutuRivinro == 1 ? 0 : 1);
    if (!teksti)
        return;
    teksti->Move(merkkejä(sarake - 1), riviltä(rivi), merkkejä(leveys + 1), 6 * YleisruutuRivinKorkeus);
    teksti->setCaption(arvo);
    teksti->setVisible(true);
}

// Buttons get no tab index here, unlike fields, frames and lists.
void komentonappi(int16_t rivi, int16_t sarake, int16_t leveys, const QString& arvo)
{
    RunkoTila::YleisruutuKomentonappi = int16_t(RunkoTila::YleisruutuKomentonappi + 1);
    ui::Control* nappi = alkio(QStringLiteral("Komentonappain"), RunkoTila::YleisruutuKomentonappi);
    if (!nappi)
        return;
    nappi->Move(merkkejä(sarake - 1), riviltä(rivi), merkkejä(leveys + 1), 2 * YleisruutuRivinKorkeus);
    nappi->setCaption(arvo);
    nappi->Tag = rivinTagi(RunkoTila::YleisruutuRivinro);
    nappi->setVisible(true);
}

}  // namespace

// Has to run before the rows: the form is loaded first, then its font is measured, and the width
// of 50 characters relies on that measure. Clearing YleisruutuAloitettu makes the next
// YleisruutuRiviLisää start its counters afresh.
void YleisruutuAlusta()
{
    Odota();
    if (!yleisForm())
        return;
    ui::Form& f = lomake();
    f.Load();
    f.setCaption(YleisruutuOtsikko);
    f.HelpContextID = 0;
    YleisruutuTekstejä = 0;
    YleisruutuRivinKorkeus = int16_t(f.TextHeight(QStringLiteral("X")));
    YleisruutuMerkinLeveys = {float(f.TextWidth(QStringLiteral("X"))), float(Riviväli)};
    YleisruutuKäynnissä = 0;
    DialogiAuki = 1;
    YleisruutuYksiValinta = 0;
    f.setWidth(merkkejä(50));
    YleisruutuAloitettu = 0;
    KysymysPeruttu = 0;
}

// rivi, leveys, arvo and kuvaus may be changed for the caller. rivi comes back as the next row to
// use: an option group at row 3 returns 5, so calls can be chained. A column of 0 means 30, and a
// row of 0 continues after the previous row.
void YleisruutuRiviLisää(int16_t laji, int16_t& rivi, int16_t sarake, int16_t& leveys, int16_t /*lippu*/,
                         QString& arvo, QString& kuvaus, const QString& kehote)
{
    if (!yleisForm())
        return;
    if (sarake == 0)
        sarake = 30;
    if (rivi == 0)
        rivi = RunkoTila::YleisruutuSeuraavaRivi;
    // Counters start at -1 because the helpers step them before use, which makes the first element
    // 0.
    if (YleisruutuAloitettu == 0) {
        RunkoTila::YleisruutuSyöttökenttä = -1;
        RunkoTila::YleisruutuValintaryhmä = -1;
        RunkoTila::YleisruutuKylläEiRaami = -1;
        RunkoTila::YleisruutuYhdistelmäruutu = -1;
        RunkoTila::YleisruutuKomentonappi = -1;
        RunkoTila::YleisruutuSarkainjärjestys = -1;
        RunkoTila::YleisruutuRivinro = 0;
        YleisruutuRivejä = 0;
        YleisruutuAloitettu = 1;
    }
    // Tested before the step, so rows run from 1 to 100 and 100 is itself used as an index.
    if (RunkoTila::YleisruutuRivinro >= 100)
        return;  // the row tables hold 100 rows
    RunkoTila::YleisruutuRivinro = int16_t(RunkoTila::YleisruutuRivinro + 1);
    YleisruutuKenttäTyypit[size_t(RunkoTila::YleisruutuRivinro)] = laji;
    // An empty description is replaced in the caller's variable: text input gets type 7 and length
    // 30, a date type 3 and length 6. Type 3 also brings the spin button.
    if (kuvaus.isEmpty() && laji == RiviTekstisyöttö)
        kuvaus = QString(QChar(7)) + QChar(30);
    else if (kuvaus.isEmpty() && laji == RiviPäivämäärä)
        kuvaus = QString(QChar(3)) + QChar(6);

    int32_t oikeaReuna = 0;
    int16_t rivejä = 0;
    switch (laji) {
    case RiviSyöttö:
    case RiviTekstisyöttö:
    case RiviPäivämäärä:
        oikeaReuna = syöttörivi(rivi, sarake, leveys, arvo, kuvaus, kehote);
        rivejä = 1;
        break;
    case RiviValintaryhmä:
        oikeaReuna = valintaryhmä(rivi, sarake, kuvaus, kehote);
        rivejä = 2;
        break;
    case RiviKylläEi:
        oikeaReuna = kylläEiRaami(rivi, sarake, arvo, kuvaus, kehote);
        rivejä = 3;
        break;
    case RiviYhdistelmä:
        yhdistelmäruutu(rivi, sarake, leveys, kuvaus, kehote);
        rivejä = 3;
        break;
    case RiviLista:
        oikeaReuna = lista(rivi, sarake, arvo);
        rivejä = 6;
        break;
    case RiviTeksti: tekstirivi(rivi, sarake, leveys, arvo); break;
    case RiviKomento:
        komentonappi(rivi, sarake, leveys, arvo);
        rivejä = 2;
        break;
    default: break;
    }
    rivi = int16_t(rivi + rivejä);
    YleisruutuRivejä = std::max(YleisruutuRivejä, rivi);
    ui::Form& f = lomake();
    // Widens only when the row's edge plus a margin of 200 does not fit: an edge of 7000 in a
    // window of 6000 asks for 7200, held to the first screen's width.
    if (oikeaReuna + 200 > f.Width()) {
        int32_t leveysTwips = oikeaReuna + 200;
        const QList<QRect> näytöt = ui::uiServices().screens();
        if (!näytöt.isEmpty())
            leveysTwips = std::min(leveysTwips, ui::pixelsToTwips(näytöt.first().width()));
        f.setWidth(leveysTwips);
    }
    RunkoTila::YleisruutuSeuraavaRivi = rivi;
}

// Takes its text and place from KysymysTeksti, YleisruutuTekstiRivi and YleisruutuTekstiSarake.
// Adding 64 to a state splits the text at "/" into lines: 69 is state 5, underlined, on several
// lines. States 2 and 4 only touch the painted background and write no label; tila itself is not
// changed.
void YleisruutuTekstiAsettele(int16_t& tila)
{
    if (!yleisForm())
        return;
    ui::Form& f = lomake();
    const int32_t ylä = int32_t(std::floor(Riviväli * YleisruutuTekstiRivi * YleisruutuRivinKorkeus));
    const int32_t vasen = int32_t(std::floor((YleisruutuTekstiSarake - 1) * merkki()));
    const bool jaettu = tila >= 64;
    const int16_t perustila = jaettu ? int16_t(tila - 64) : tila;
    ui::CanvasBox* pohja = f.window();
    const QStringList rivit = jaettu ? KysymysTeksti.split(QLatin1Char('/')) : QStringList{KysymysTeksti};

    auto kirjoita = [&](bool alleviivattu, bool vaaleanpunainen) {
        for (qsizetype i = 0; i < rivit.size(); ++i) {
            // Split lines follow at the plain text height, closer than the rows of the grid.
            ui::Control* label = kirjoitaKehote(ylä + int32_t(i) * YleisruutuRivinKorkeus, vasen, rivit[i]);
            if (!label)
                continue;
            label->setFontUnderline(alleviivattu);
            if (vaaleanpunainen)
                label->setBackColor(ui::QBColor(12));
        }
    };
    switch (perustila) {
    case 0: kirjoita(false, false); break;
    case 1:
        if (pohja)
            pohja->fillBox(vasen, ylä, vasen + KysymysTeksti.size() * 150, ylä + TekstinKorkeus, ui::toQColor(f.ForeColor()));
        kirjoita(false, false);
        break;
    case 2:
        if (pohja)
            pohja->fillBox(vasen, ylä, PyyhintäOikealle, ylä + TekstinKorkeus, ui::toQColor(f.BackColor()));
        break;
    case 3:
        if (pohja)
            pohja->fillBox(vasen, ylä, vasen + KysymysTeksti.size() * 150, ylä + TekstinKorkeus,
                           ui::toQColor(ui::QBColor(12)));
        kirjoita(false, true);
        break;
    case 4:
        if (pohja)
            pohja->Cls();
        break;
    case 5: kirjoita(true, false); break;
    default: break;
    }
}

// valinta goes in as the preselected option and comes back as the chosen one, counted from 1. It
// stays as it was when no button is set or there is no form; the latter also sets KysymysPeruttu.
void ValintaKysy(const QString& kehote, int16_t vaihtoehtoja, int16_t& valinta, const QStringList& vaihtoehdot)
{
    YleisruutuOtsikko.clear();
    if (!yleisForm()) {
        KysymysPeruttu = 1;  // nothing could be asked
        return;
    }
    YleisruutuAlusta();
    int16_t rivi = 3;
    int16_t leveys = 0;
    QString arvo;
    // Built as valintaryhmä reads it: three options with the second preselected give codes 3 and
    // 2, then the captions.
    QString kuvaus = QString(QChar(char16_t(vaihtoehtoja))) + QChar(char16_t(valinta)) + vaihtoehdot.join(QStringLiteral("\r\n"));
    YleisruutuRiviLisää(RiviValintaryhmä, rivi, 1, leveys, 0, arvo, kuvaus, kehote);
    ui::Form& f = lomake();
    // High numbers put both buttons after the option controls, which count up from 0.
    f.control(QStringLiteral("Peruutus"))->setTabIndex(250);
    f.control(QStringLiteral("Ok"))->setTabIndex(251);
    OdotaPois();
    DialogiAuki = 0;
    f.Show(true);
    Odota();
    // The buttons are read before Unload, while the form still holds them. Hidden ones are
    // skipped, as the array may have more elements than there are options.
    for (int i = 0; i <= f.UBound(QStringLiteral("ValintaNappi")); ++i) {
        ui::Control* nappi = f.control(QStringLiteral("ValintaNappi"), i);
        if (nappi && nappi->Visible() && nappi->Value() != 0) {
            valinta = int16_t(i + 1);
            break;
        }
    }
    f.Unload();
}

// Leaves the answer in KylläEiVastaus. While YleisruutuKäynnissä is 0 it is 1 at once, without a
// question; otherwise it is set to 0 before Kysymys is called, so an earlier 1 cannot be taken for
// a yes.
void PalataankoKysy()
{
    HuomautusPoista();
    if (YleisruutuKäynnissä == 0) {
        KylläEiVastaus = 1;
        return;
    }
    KylläEiVastaus = 0;
    KysymysTeksti = QStringLiteral("Jos palataan taaksepäin, niin tietoja\r\nei tallenneta. Palataanko?");
    Kysymys();
}

}  // namespace zelvo
