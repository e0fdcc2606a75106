// The controls of the report selection window at their design places (twips).

#include "reports/KpTulRajausForm.h"

#include "platform/ui/Twips.h"

#include <QComboBox>

namespace zelvo {

namespace {

// The member order matches the arguments of Move, so each brace list reads left, top, width,
// height. For a control inside a frame or picture box the left and top count from that container,
// not from the window.
struct Paikka {
    int32_t vasen, ylä, leveys, korkeus;
};

// The check boxes' places on the rows panel, in the order of Valintaruutu.
constexpr std::array<Paikka, ValintaruutujenLkm> RuutujenPaikat{{
    {240, 3000, 5000, 255}, {240, 3240, 5000, 255}, {240, 3480, 5000, 255}, {240, 3720, 5000, 255},
    {240, 3960, 4395, 255}, {240, 4200, 4395, 255}, {240, 4440, 4755, 255}, {6000, 3000, 4500, 255},
    {6000, 3240, 4500, 255}, {6000, 3480, 2040, 255}, {8040, 3480, 2400, 255}, {6000, 3720, 4500, 255},
    {5760, 5640, 4620, 255},
}};

}  // namespace

// Containers are created before the controls placed in them, because each child is handed a
// reference to its already existing container. The names and indices given here are the keys by
// which c() finds the controls, and c() dereferences what it finds without a check, so a name or
// index changed here has to be changed at its lookups too.
void KpTulRajausForm::build()
{
    window()->resize(ui::twipsToPixels(11100), ui::twipsToPixels(9240));
    using K = ui::ControlKind;
    constexpr int Ei = ui::NoIndex;
    // Creates, captions and places one control. Without a container argument it is added with a
    // null container, and an empty text leaves the caption untouched. The returned reference lets
    // the caller hide the control at once or use it as the container of later ones.
    const auto lisää = [this](K laji, const QString& nimi, int indeksi, const QString& teksti, Paikka p,
                              ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi, säiliö);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        kontrolli.Move(p.vasen, p.ylä, p.leveys, p.korkeus);
        // The combo boxes accept only choices from their lists, so code reading them need not
        // expect free text.
        if (laji == K::ComboBox)
            kontrolli.widgetAs<QComboBox>()->setEditable(false);
        return kontrolli;
    };

    ui::Control& otsikko = lisää(K::Frame, QStringLiteral("TulrajausOtsikkoFrame"), Ei, QStringLiteral("Tulostuksen otsikko"),
                                 {120, 0, 9255, 615});
    lisää(K::TextBox, QStringLiteral("TulostusOtsikko"), Ei, QString(), {120, 240, 9015, 285}, &otsikko);

    ui::Control& laite = lisää(K::Frame, QStringLiteral("TulostuslaiteRaami"), Ei, QStringLiteral("Tulostetaan"),
                               {120, 600, 9255, 830});
    const std::array<QString, 6> laitteet{QStringLiteral("&Ruudulle"), QStringLiteral("&Kirjoittimelle"),
                                          QStringLiteral("Tiedostoon"), QStringLiteral("Teksturiin"),
                                          QStringLiteral("Wordiin"), QStringLiteral("Exceliin")};
    constexpr std::array<Paikka, 6> laitepaikat{{{2280, 240, 1695, 255}, {120, 240, 2055, 255}, {4080, 240, 1575, 255},
                                                 {5760, 240, 1695, 255}, {7560, 240, 1575, 255}, {7560, 480, 1575, 255}}};
    // The index identifies the output device and does not follow the order on screen: index 1, the
    // printer, stands leftmost at 120, while index 0, the screen, stands beside it at 2280.
    // Captions and places must therefore be reordered together or not at all.
    for (int i = 0; i < 6; ++i)
        lisää(K::OptionButton, QStringLiteral("Tulostusvalinta"), i, laitteet[size_t(i)], laitepaikat[size_t(i)], &laite);
    lisää(K::Label, QStringLiteral("KirjoitinvalintaTeksti"), Ei, QStringLiteral("Kirjoitin:"), {120, 480, 975, 255}, &laite);
    lisää(K::Label, QStringLiteral("Kirjoitin"), Ei, QStringLiteral("Kirjoitin"), {1560, 480, 3975, 255}, &laite);
    // This label belongs to the same control array as the labels of the period rows below, which
    // take the indices from 0 upwards. Index 10 stays unique only as long as
    // AikavalintarivejäEnintään is at most 10.
    lisää(K::Label, QStringLiteral("Selauslabel"), 10, QStringLiteral("S"), {1320, 495, 165, 225}, &laite);

    ui::Control& suunta = lisää(K::Frame, QStringLiteral("PaperinSuuntaFrame"), Ei, QString(), {120, 1440, 9255, 520});
    lisää(K::Label, QStringLiteral("Label3"), Ei, QStringLiteral("Paperin suunta:"), {120, 195, 2535, 255}, &suunta);
    lisää(K::OptionButton, QStringLiteral("Tulostustapa"), 0, QStringLiteral("Pysty"), {1560, 160, 1455, 255}, &suunta);
    lisää(K::OptionButton, QStringLiteral("Tulostustapa"), 1, QStringLiteral("Vaaka"), {3120, 160, 1455, 255}, &suunta);

    lisää(K::Label, QStringLiteral("Tulostusjärjestyslabel"), Ei, QStringLiteral("Tulostusjärjestys:"), {120, 2085, 1935, 255});
    lisää(K::ComboBox, QStringLiteral("Tulostusjärjestys"), Ei, QString(), {1800, 2040, 4452, 288});
    lisää(K::Label, QStringLiteral("TuljärjestysKenttä"), Ei, QStringLiteral("TuljärjestysKenttä"), {6360, 2040, 4692, 252})
        .setVisible(false);

    lisää(K::CommandButton, QStringLiteral("Ok"), Ei, QStringLiteral("&Ok"), {10080, 120, 975, 540});
    ui::Control& peruutus = lisää(K::CommandButton, QStringLiteral("Peruutus"), Ei, QStringLiteral("&Peruuta"), {10080, 840, 975, 540});
    peruutus.Tag = QStringLiteral("ESC");
    peruutus.Cancel = true;
    lisää(K::CommandButton, QStringLiteral("Nakyma"), Ei, QStringLiteral("&Näkymä"), {10080, 1440, 975, 495});
    lisää(K::PictureBox, QStringLiteral("KirjMarginaalit"), Ei, QString(), {9480, 120, 510, 510});
    lisää(K::VScrollBar, QStringLiteral("VScroll1"), Ei, QString(), {9480, 1440, 435, 6012}).setVisible(false);
    // Hidden from the start. At this place it reaches from 9360 to 10560 and would cover part of
    // the cancel button, which begins at 10080 on the same height.
    lisää(K::TextBox, QStringLiteral("AutoTilinro"), Ei, QString(), {9360, 840, 1200, 345}).setVisible(false);

    // The rows lie on an inner panel within an outer one, and their places count from the inner
    // panel. Something at top 480 on the panel is thus at 2520 + 120 + 480 = 3120 in the window,
    // borders aside.
    ui::Control& näkymä = lisää(K::PictureBox, QStringLiteral("Picture2"), Ei, QString(), {120, 2520, 10932, 6255});
    ui::Control& rivit = lisää(K::PictureBox, QStringLiteral("Picture1"), Ei, QString(), {120, 120, 10692, 6015}, &näkymä);
    lisää(K::Label, QStringLiteral("Huomautusteksti"), Ei, QString(), {120, 8880, 10815, 255});

    lisää(K::Label, QStringLiteral("MistäTeksti"), Ei, QStringLiteral("Mitkä arvot"), {5160, 120, 4725, 255}, &rivit);
    for (int i = 0; i < AikavalintarivejäEnintään; ++i) {
        // Rows follow each other at 360 twips: row 0 is at 480 and row 2 at 1200. All four
        // controls of a row share the index i, so one number addresses the whole row, while the
        // captions count from one and leave the first row unnumbered.
        const int32_t ylä = 480 + 360 * i;
        lisää(K::Label, QStringLiteral("AikavalintaLabel"), i,
              i == 0 ? QStringLiteral("Aikavalinta:") : QStringLiteral("Aikavalinta%1:").arg(i + 1), {120, ylä, 1935, 255}, &rivit);
        lisää(K::ComboBox, QStringLiteral("AikavalintaCombo"), i, QString(), {2160, ylä, 2895, 315}, &rivit);
        lisää(K::TextBox, QStringLiteral("AikavalintaArvot"), i, QString(), {5160, ylä, 5275, 285}, &rivit);
        lisää(K::Label, QStringLiteral("Selauslabel"), i, QStringLiteral("S"), {10440, ylä, 168, 228}, &rivit);
    }
    // Only account row 0 is built here, and both its label and its box start hidden.
    lisää(K::Label, QStringLiteral("TilivalintaLabel"), 0, QStringLiteral("Mitkä tilit:"), {120, 2520, 1932, 252}, &rivit)
        .setVisible(false);
    lisää(K::TextBox, QStringLiteral("TilivalintaArvot"), 0, QString(), {2160, 2640, 8292, 285}, &rivit).setVisible(false);
    // Name, index and caption come from the description of the check box, the place from
    // RuutujenPaikat at the same position, so the two must keep one order. A negative index in the
    // description means a control outside any array. A check box added without a place would get a
    // zero-sized rectangle, because the array fills missing entries with zeros; a surplus place
    // does not compile.
    for (int r = 0; r < ValintaruutujenLkm; ++r) {
        const ValintaruudunKuvaus& kuvaus = ValintaruutuKuvaus(Valintaruutu(r));
        lisää(K::CheckBox, kuvaus.kontrolli, kuvaus.indeksi < 0 ? Ei : kuvaus.indeksi, kuvaus.otsikko,
              RuutujenPaikat[size_t(r)], &rivit);
    }
    lisää(K::Label, QStringLiteral("Valintalistateksti"), Ei, QStringLiteral("Kysymysteksti:"), {4920, 4120, 1575, 255}, &rivit);
    lisää(K::ComboBox, QStringLiteral("ValintalistaCombo"), Ei, QString(), {6720, 4080, 3735, 315}, &rivit);
    ui::Control& valuutta = lisää(K::Frame, QStringLiteral("MkVaiEuroFrame"), Ei, QString(), {5880, 4320, 1935, 400}, &rivit);
    lisää(K::OptionButton, QStringLiteral("MkVaiEuroOption"), 0, QStringLiteral("Mk"), {120, 120, 735, 255}, &valuutta);
    lisää(K::OptionButton, QStringLiteral("MkVaiEuroOption"), 1, QStringLiteral("Euro"), {960, 120, 855, 255}, &valuutta);
    lisää(K::ComboBox, QStringLiteral("TulostustarkkuusCombo"), Ei, QString(), {8160, 4440, 2295, 315}, &rivit);
    lisää(K::Label, QStringLiteral("EdellisetTulostusvalinnatLabel"), Ei,
          QStringLiteral("Edelliset käytetyt rajausvalinnat tässä tulostuksessa:"), {120, 4800, 4335, 255}, &rivit);
    lisää(K::ComboBox, QStringLiteral("EdellisetTulostusvalinnatCombo"), Ei, QString(), {120, 5040, 5055, 315}, &rivit);
    lisää(K::Label, QStringLiteral("Label1"), Ei, QStringLiteral("Talletetut rajausvalinnat:"), {5760, 4800, 2655, 255}, &rivit);
    lisää(K::ComboBox, QStringLiteral("TalletetutRajausvalinnatCombo"), Ei, QString(), {5760, 5040, 4815, 315}, &rivit);
    lisää(K::CommandButton, QStringLiteral("TalletaValinnatRajausvalintaan"), Ei,
          QStringLiteral("Lisää valinnat rajausvalintoihin"), {5760, 5400, 2775, 255}, &rivit);
    // The frame takes the area from 1440 to 2535 on the panel, where period rows with i = 3 and i
    // = 4 would stand (1560 and 1920). It starts hidden so that it does not cover them.
    ui::Control& vaihtoehdot = lisää(K::Frame, QStringLiteral("VaihtoehtokysymysFrame"), Ei, QStringLiteral("Valintakysymys"),
                                     {2760, 1440, 6615, 1095}, &rivit);
    vaihtoehdot.setVisible(false);
    for (int i = 0; i < 8; ++i)
        lisää(K::OptionButton, QStringLiteral("Valintakysymys"), i, QStringLiteral("kysymys"),
              {120 + (i % 3) * 2160, 240 + (i / 3) * 270, 2040, 255}, &vaihtoehdot);
    lisää(K::Label, QStringLiteral("Kysymysteksti"), 0, QStringLiteral("Kysymysteksti"), {120, 2760, 2400, 255}, &rivit)
        .setVisible(false);
    lisää(K::TextBox, QStringLiteral("TulMista"), 0, QString(), {5280, 2760, 2400, 285}, &rivit).setVisible(false);
}

}  // namespace zelvo
