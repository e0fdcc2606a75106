#include "lists/Listamuutos.h"

#include "lists/listavirhe.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "designer/tiedostovalinta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QScrollBar>

namespace zelvo {

namespace {

using K = ui::ControlKind;
constexpr int N = ui::NoIndex;

const QString Talleta = QStringLiteral("Talleta");
const QString Tiedostonimi = QStringLiteral("Listamallitiedosto");
const QString Otsikko = QStringLiteral("RaportinOtsikko");

// The most print fields an own list holds.
constexpr int KenttiäEnintään = 101;

}  // namespace

Listamuutos::Listamuutos() : Form(ListamuutosNimi) { WinParamNro = 151; }

void Listamuutos::build()
{
    window()->resize(ui::twipsToPixels(11600), ui::twipsToPixels(8500));
    auto osa = [this](K laji, const QString& nimi, int indeksi, const QString& teksti, int32_t vasen, int32_t ylä,
                      int32_t leveys, int32_t korkeus, ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi, säiliö);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        return kontrolli;
    };
    osa(K::Label, QStringLiteral("TiedostoTeksti"), N, QStringLiteral("Listamallitiedosto:"), 120, 150, 1700, 285);
    osa(K::TextBox, Tiedostonimi, N, QString(), 1850, 120, 2200, 300);
    osa(K::Label, QStringLiteral("OtsikkoTeksti"), N, QStringLiteral("Raportin ylätunniste (otsikko):"), 4200, 150,
        2500, 285);
    osa(K::TextBox, Otsikko, N, QString(), 6750, 120, 4700, 300);

    // The tables with their field lists, side by side on a picture wider than the window.
    ui::Control& taulualue = osa(K::PictureBox, QStringLiteral("TaulujenAlue"), N, QString(), 120, 540, 11330, 2220);
    ui::Control& taulukuva =
        osa(K::PictureBox, QStringLiteral("TaulujenAluePicture"), N, QString(), 0, 0, 30000, 2220, &taulualue);
    taulukuva.Tag = QStringLiteral("/ToisenRuudunSisällä");
    osa(K::Label, QStringLiteral("TaulunNimi"), 0, QStringLiteral("Taulut"), 0, 0, 2200, 285, &taulukuva)
        .setFontBold(true);
    osa(K::ListBox, QStringLiteral("TaulunKentät"), 0, QString(), 0, 300, 2200, 1900, &taulukuva);
    auto* vieritys2 = new QScrollBar(Qt::Horizontal);
    addWidgetControl(vieritys2, QStringLiteral("HScroll2")).Move(120, 2770, 11330, 240);

    osa(K::Label, QStringLiteral("RivitiedotTeksti"), N, QStringLiteral("Rivitiedot (tulostettavat kentät):"), 120,
        3080, 4000, 285);
    ui::Control& kuva_alue = osa(K::PictureBox, QStringLiteral("TulostuskuvaAlue"), N, QString(), 120, 3380, 11330, 1060);
    ui::Control& kuva = osa(K::PictureBox, QStringLiteral("Tulostuskuva"), N, QString(), 0, 0, Listakuva::Leveys,
                            Listakuva::Korkeus, &kuva_alue);
    kuva.Tag = QStringLiteral("/EILEVEYSMUUTOSTA/EIKORKEUSMUUTOSTA");
    kuva.widgetAs<ui::CanvasBox>()->setUserScale(Listakuva::Leveys / Listakuva::TwipsiäVaakayksikölle,
                                                 Listakuva::Korkeus / Listakuva::TwipsiäPystyyksikölle);
    ui::Control& laatikko = osa(K::Label, QStringLiteral("Rivikenttä"), 0, QStringLiteral("Label"), 0, 0, 1000, 400, &kuva);
    laatikko.Tag = kuva.Tag;
    laatikko.setBackColor(0xFFFFFF);
    auto* vieritys1 = new QScrollBar(Qt::Horizontal);
    addWidgetControl(vieritys1, QStringLiteral("HScroll1")).Move(120, 4450, 11330, 240);
    vieritys1->setRange(0, Listakuva::Leveys - 11330);
    vieritys1->setSingleStep(200);
    vieritys1->setPageStep(5000);
    vieritys2->setRange(0, 30000 - 11330);
    vieritys2->setSingleStep(200);
    vieritys2->setPageStep(5000);

    osa(K::Label, QStringLiteral("KenttaTeksti"), N, QStringLiteral("Kenttä:"), 120, 4810, 700, 285);
    osa(K::ComboBox, QStringLiteral("KenttaCombo"), N, QString(), 850, 4780, 2600, 315);
    osa(K::Label, QStringLiteral("ArvoTeksti"), N, QStringLiteral("Kentän arvo:"), 3600, 4810, 1100, 285);
    osa(K::TextBox, QStringLiteral("KentänArvo"), N, QString(), 4700, 4780, 3300, 300);
    ui::Control& laskettava = osa(K::Frame, QStringLiteral("LaskettavaKehys"), N, QString(), 8100, 4700, 1500, 480);
    osa(K::OptionButton, QStringLiteral("Laskettava"), 0, QStringLiteral("Kaava"), 60, 150, 700, 285, &laskettava);
    osa(K::OptionButton, QStringLiteral("Laskettava"), 1, QStringLiteral("Kenttä"), 760, 150, 700, 285, &laskettava);
    osa(K::CommandButton, QStringLiteral("UusiKenttä"), N, QStringLiteral("Uusi kenttä"), 9900, 4780, 1550, 345);
    osa(K::CommandButton, QStringLiteral("PoistaKenttä"), N, QStringLiteral("Poista kenttä"), 9900, 5200, 1550, 345);
    osa(K::CommandButton, Talleta, N, QStringLiteral("&Talleta"), 9900, 5620, 1550, 345);

    auto* välilehdet = new ui::TabControl;
    ui::Control& sstab = addWidgetControl(välilehdet, QStringLiteral("SSTab1"));
    sstab.Move(120, 5240, 9650, 2820);
    const QStringList sivut{QStringLiteral("Lomake"), QStringLiteral("Koord"), QStringLiteral("Fontti"),
                            QStringLiteral("Muut")};
    for (int i = 0; i < int(sivut.size()); ++i) {
        ui::Control& sivu = addControl(K::PictureBox, QStringLiteral("TabRaami"), i, &sstab);
        välilehdet->adoptPage(sivu.widget(), sivut[i]);
    }
    rakennaLomakesivu(c(QStringLiteral("TabRaami"), 0));
    rakennaKoordinaattisivu(c(QStringLiteral("TabRaami"), 1));
    rakennaFonttisivu(c(QStringLiteral("TabRaami"), 2));
    rakennaMuutsivu(c(QStringLiteral("TabRaami"), 3));
    osa(K::Label, QStringLiteral("Huomautusteksti"), N, QString(), 120, 8120, 11330, 285);
}

void Listamuutos::rakennaLomakesivu(ui::Control& sivu)
{
    addControl(K::Label, QStringLiteral("TulostuslajiTeksti"), N, &sivu)
        .Move(120, 150, 1300, 285);
    c(QStringLiteral("TulostuslajiTeksti")).setCaption(QStringLiteral("Tulostuslaji:"));
    const QStringList lajit{QStringLiteral("Lista"), QStringLiteral("Graafinen")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& laji = addControl(K::CheckBox, QStringLiteral("Tulostuslaji"), i, &sivu);
        laji.setCaption(lajit[i]);
        laji.Move(1450 + i * 1400, 120, 1300, 300);
    }
    ui::Control& suunta = addControl(K::Frame, QStringLiteral("SuuntaKehys"), N, &sivu);
    suunta.setCaption(QStringLiteral("Suunta"));
    suunta.Move(4400, 60, 2600, 480);
    const QStringList suunnat{QStringLiteral("&Pysty"), QStringLiteral("&Vaaka")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& tapa = addControl(K::OptionButton, QStringLiteral("Tulostustapa"), i, &suunta);
        tapa.setCaption(suunnat[i]);
        tapa.Move(120 + i * 1200, 170, 1100, 285);
    }
    ui::Control& tiedot = addControl(K::Frame, QStringLiteral("LomakeKehys"), N, &sivu);
    tiedot.setCaption(QStringLiteral("Lomakkeen/arkin tietoja:"));
    tiedot.Move(120, 620, 9300, 1700);
    const QStringList otsikot{QStringLiteral("Lajittelu:"), QStringLiteral("Ryhmät:"),
                              QStringLiteral("Tulostusehto (relaatiot):")};
    const QStringList nimet{QStringLiteral("Lajittelukentät"), QStringLiteral("Ryhmät"), QStringLiteral("Tulostusehto")};
    for (int i = 0; i < 3; ++i) {
        ui::Control& teksti = addControl(K::Label, QStringLiteral("LomakeTeksti"), i, &tiedot);
        teksti.setCaption(otsikot[i]);
        teksti.Move(120, 300 + i * 440, 2300, 285);
        ui::Control& kenttä = addControl(K::TextBox, nimet[i], N, &tiedot);
        kenttä.Move(2500, 270 + i * 440, 6650, 300);
        kenttä.Tag = QStringLiteral("/EILEVEYSMUUTOSTA");
    }
}

void Listamuutos::rakennaKoordinaattisivu(ui::Control& sivu)
{
    const QStringList otsikot{QStringLiteral("Kentän otsikko:"), QStringLiteral("Tulostusmuoto:")};
    const QStringList nimet{QStringLiteral("KentänOtsikko"), QStringLiteral("Tulostusmuoto")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& teksti = addControl(K::Label, nimet[i] + QStringLiteral("Teksti"), N, &sivu);
        teksti.setCaption(otsikot[i]);
        teksti.Move(120, 180 + i * 440, 1500, 285);
        addControl(K::TextBox, nimet[i], N, &sivu).Move(1650, 150 + i * 440, 3000, 300);
    }
    // The spin bars 1 to 4 beside the place and size boxes, in this order.
    const QStringList koordOtsikot{QStringLiteral("Y-koordinaatti:"), QStringLiteral("X-koordinaatti:"),
                                   QStringLiteral("Korkeus:"), QStringLiteral("Leveys:")};
    const QStringList koordNimet{QStringLiteral("Ykoord"), QStringLiteral("Xkoord"), QStringLiteral("Korkeus"),
                                 QStringLiteral("Leveys")};
    for (int i = 0; i < 4; ++i) {
        const int32_t ylä = 150 + (i % 2) * 440;
        const int32_t vasen = 4900 + (i / 2) * 2300;
        ui::Control& teksti = addControl(K::Label, koordNimet[i] + QStringLiteral("Teksti"), N, &sivu);
        teksti.setCaption(koordOtsikot[i]);
        teksti.Move(vasen, ylä + 30, 1300, 285);
        addControl(K::TextBox, koordNimet[i], N, &sivu).Move(vasen + 1300, ylä, 600, 300);
        ui::Control& palkki = addControl(K::VScrollBar, QStringLiteral("ScrollausBar"), i + 1, &sivu);
        palkki.Move(vasen + 1900, ylä, 240, 300);
        palkki.setRange(0, 20);
        palkki.setValue(10);
    }
}

void Listamuutos::rakennaFonttisivu(ui::Control& sivu)
{
    ui::Control& kehys = addControl(K::Frame, QStringLiteral("EsikatseluFrame"), N, &sivu);
    kehys.Move(120, 100, 3400, 1000);
    ui::Control& esikatselu = addControl(K::Label, QStringLiteral("Esikatselu"), N, &kehys);
    esikatselu.setCaption(QStringLiteral("Esikatselu"));
    esikatselu.Move(120, 250, 3100, 600);
    const QStringList korostukset{QStringLiteral("&Lihava (bold)"), QStringLiteral("&Kursiivi"), QString(),
                                  QStringLiteral("&Alleviivattu"), QStringLiteral("&Reunus")};
    for (int i : {0, 1, 3, 4}) {
        ui::Control& korostus = addControl(K::CheckBox, QStringLiteral("TekstinKorostukset"), i, &sivu);
        korostus.setCaption(korostukset[i]);
        korostus.Move(120 + (i % 3) * 1700, 1200 + (i / 3) * 380, 1650, 300);
    }
    const QStringList otsikot{QStringLiteral("Fontti:"), QStringLiteral("Fontin koko:")};
    const QStringList nimet{QStringLiteral("FontinNimi"), QStringLiteral("FontinKoko")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& teksti = addControl(K::Label, nimet[i] + QStringLiteral("Teksti"), N, &sivu);
        teksti.setCaption(otsikot[i]);
        teksti.Move(3700, 150 + i * 440, 1200, 285);
        addControl(K::ComboBox, nimet[i], N, &sivu).Move(4900, 120 + i * 440, 2400, 315);
    }
    for (const int koko : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        c(QStringLiteral("FontinKoko")).AddItem(QString::number(koko));
    const QStringList väriOtsikot{QStringLiteral("Fontin väri:"), QStringLiteral("Taustan väri:")};
    for (int i = 0; i < 2; ++i) {
        ui::Control& teksti = addControl(K::Label, QStringLiteral("VäriTeksti"), i, &sivu);
        teksti.setCaption(väriOtsikot[i]);
        teksti.Move(3700, 1040 + i * 440, 1200, 285);
        addControl(K::Label, QStringLiteral("Väriruutu"), i, &sivu).Move(4900, 1020 + i * 440, 600, 300);
    }
}

void Listamuutos::rakennaMuutsivu(ui::Control& sivu)
{
    const QStringList otsikot{QStringLiteral("Pois samat"), QStringLiteral("Graf.ryhmä"), QStringLiteral("Yhteensä:")};
    const QStringList nimet{QStringLiteral("EiSama"), QStringLiteral("GrafRyhmä"), QStringLiteral("SarakeYhteensä")};
    for (int i = 0; i < 3; ++i) {
        ui::Control& kehys = addControl(K::Frame, nimet[i] + QStringLiteral("Kehys"), N, &sivu);
        kehys.setCaption(otsikot[i]);
        kehys.Move(120 + i * 2500, 120, 2300, 520);
        for (int j = 0; j < 2; ++j) {
            ui::Control& vaihtoehto = addControl(K::OptionButton, nimet[i], j, &kehys);
            vaihtoehto.setCaption(j == 0 ? QStringLiteral("Kyllä") : QStringLiteral("Ei"));
            vaihtoehto.Move(120 + j * 1000, 200, 950, 285);
        }
    }
}

void Listamuutos::ListanMuokkaus(QString& tiedosto, const QString&)
{
    // One editing run at a time: a second start brings the open one forward.
    if (isLoaded()) {
        ZOrder();
        return;
    }
    Odota();
    const bool luettu = lue(tiedosto);
    OdotaPois();
    if (!luettu)
        return;
    Load();
    MuokkausTila = 0;
    c(Talleta).setEnabled(false);
    Show();
    while (isLoaded()) {
        ui::uiServices().processEvents();
        if (MuokkausTila != 1 || !isLoaded())
            continue;
        kirjoita();
        MuokkausTila = 0;
    }
}

bool Listamuutos::lue(QString& tiedosto)
{
    if (tiedosto.isEmpty()) {
        const QString valittu = TiedostoValitse(QStringLiteral("*.LST"), QStringLiteral("Valitse muokattava listamääritys"),
                                                QString(), QString());
        if (valittu.isEmpty() || KysymysPeruttu != 0) {
            KysymysPeruttu = 0;
            return false;
        }
        tiedosto = valittu;
    }
    MuokattavaTiedosto = tiedosto;
    OnkoTiedostoa(tiedosto);
    if (VirheLippu != 0 || OmaListaLue(tiedosto, lista_) != OmaListaLuettu::Valmis) {
        MääritystiedostoPuuttuu(QStringLiteral("Zelvo-tulostusohjelmat"), tiedosto);
        return false;
    }
    kentät_ = TulostuskentätLue(lista_.tulostuskentät);
    std::optional<QString> este = MuokkausEste(lista_);
    if (!este && kentät_.size() > KenttiäEnintään)
        este = QStringLiteral("Valitsemaasi listamallia ei voi muokata");
    if (este) {
        ViestiStop(*este);
        return false;
    }
    taulut_.clear();
    for (const QString& taulu : lista_.taulu.split(u',')) {
        if (!taulu.trimmed().isEmpty())
            taulut_ << taulu.trimmed();
    }
    return true;
}

void Listamuutos::onLoad()
{
    setCaption(QStringLiteral("Listojen muokkaus"));
    täytä();
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, WinParamNro);
}

void Listamuutos::täytä()
{
    täyttöKäynnissä_ = true;
    raahausReunat_ = 0;
    raahattavaKenttä_ = -1;
    raahattuKenttänimi_.clear();
    kentännro_ = 0;
    c(Tiedostonimi).setText(MuokattavaTiedosto);
    c(QStringLiteral("Tulostuslaji"), 0).setValue((lista_.tulostuslaji & 1) != 0 ? 1 : 0);
    c(QStringLiteral("Tulostuslaji"), 1).setValue((lista_.tulostuslaji & 2) != 0 ? 1 : 0);
    c(Otsikko).setText(lista_.otsikko);
    c(QStringLiteral("Tulostustapa"), lista_.vaakatasossa ? 1 : 0).setValue(-1);
    c(QStringLiteral("Ryhmät")).setText(lista_.ryhmät);
    c(QStringLiteral("Lajittelukentät")).setText(lista_.järjestys);
    c(QStringLiteral("Tulostusehto")).setText(lista_.tulostusehto);
    taulutNäytä();

    laatikot_.clear();
    const QRect ensimmäinen(100, 100, c(QStringLiteral("Rivikenttä"), 0).Width() / Listakuva::TwipsiäVaakayksikölle,
                            250);
    comboKesken_ = true;
    c(QStringLiteral("KenttaCombo")).Clear();
    for (qsizetype i = 0; i < kentät_.size(); ++i) {
        QRect laatikko = ensimmäinen;
        if (i > 0)
            laatikko.moveLeft(laatikot_[i - 1].left() + laatikot_[i - 1].width() + Listakuva::Väli);
        if (const int merkit = AlkuleveysMerkkeinä(kentät_[i]); merkit != 0)
            laatikko.setWidth(merkit * LeveysyksikköäMerkille);
        laatikot_ << laatikko;
        ui::Control& kenttä = *LoadElement(QStringLiteral("Rivikenttä"), int(i));
        kenttä.setCaption(kentät_[i].arvo);
        kenttä.setVisible(true);
        laatikkoNäytä(int(i));
        c(QStringLiteral("KenttaCombo")).AddItem(kentät_[i].arvo);
    }
    comboKesken_ = false;
    täyttöKäynnissä_ = false;
    c(QStringLiteral("KenttaCombo")).setListIndex(0);
    kenttäValitse(0);
}

void Listamuutos::taulutNäytä()
{
    for (qsizetype i = 0; i < taulut_.size(); ++i) {
        ui::Control& nimi = *LoadElement(QStringLiteral("TaulunNimi"), int(i));
        ui::Control& kentät = *LoadElement(QStringLiteral("TaulunKentät"), int(i));
        if (i > 0) {
            const ui::Control& edellinen = c(QStringLiteral("TaulunKentät"), int(i - 1));
            nimi.setLeft(edellinen.Left() + edellinen.Width() + 1);
            kentät.setLeft(edellinen.Left() + edellinen.Width() + 1);
        }
        nimi.setCaption(taulut_[i]);
        kentät.Clear();
        for (const QString& kenttä : TaulunKenttänimet(taulut_[i]))
            kentät.AddItem(kenttä);
        nimi.setVisible(true);
        kentät.setVisible(true);
    }
}

void Listamuutos::kirjoita()
{
    const QString nimi = c(Tiedostonimi).Text().trimmed();
    const std::optional<QString> tiedosto = OmanListanTiedosto(nimi);
    if (!tiedosto) {
        ViestiStop(QStringLiteral("Virheellinen tiedoston nimi tai levyasemassa virhe: '") + nimi + u'\'');
        return;
    }
    OmaLista lista = lista_;
    lista.taulu = taulut_.join(u',');
    lista.otsikko = c(Otsikko).Text();
    lista.tulostuslaji = int16_t((c(QStringLiteral("Tulostuslaji"), 0).Value() != 0 ? 1 : 0) +
                                 (c(QStringLiteral("Tulostuslaji"), 1).Value() != 0 ? 2 : 0));
    lista.järjestys = c(QStringLiteral("Lajittelukentät")).Text();
    lista.tulostusehto = c(QStringLiteral("Tulostusehto")).Text();
    lista.ryhmät = c(QStringLiteral("Ryhmät")).Text();
    lista.vaakatasossa = c(QStringLiteral("Tulostustapa"), 1).Value() != 0;
    QList<int> leveydet;
    for (const QRect& laatikko : std::as_const(laatikot_))
        leveydet << laatikko.width();
    lista.tulostuskentät = TulostuskentätTekstiksi(kentät_, leveydet);
    Odota();
    const bool talletettu = OmaListaTalleta(lista, *tiedosto, MuokattavaTiedosto);
    OdotaPois();
    if (!talletettu)
        return;
    MuokattavaTiedosto = *tiedosto;
    c(Talleta).setEnabled(false);
    Unload();
    OmatListatValikkoonPäivitys();
    HuomautusNäytä(ui::forms().peek(QStringLiteral("MuvikForm")),
                   QStringLiteral("Muokattu lista talletettu tiedostoon ") + *tiedosto);
}

void Listamuutos::muutettu()
{
    if (!täyttöKäynnissä_)
        c(Talleta).setEnabled(true);
}

void Listamuutos::onActivate()
{
    LaskinKohde = control(Talleta);
    Form::onActivate();
}

void Listamuutos::onQueryUnload(int16_t& peruuta, ui::UnloadMode)
{
    if (!Visible() || !c(Talleta).Enabled())
        return;
    if (KysymysKylläEi(QStringLiteral("Listan muokkausta ei ole talletettu,\r\n"
                                      "hylätäänkö muutos (=poistutaan tallentamatta)?"),
                       0) != -1) {
        RuudutSuljettu = 0;
        peruuta = -1;
        return;
    }
    c(Talleta).setEnabled(false);
}

void Listamuutos::onUnload(int16_t&) { IkkunanPaikka(*this, IkkunanPaikkaTalleta, WinParamNro); }

void Listamuutos::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    KenttäTyyppi = KenttäTeksti0;
    KenttäPituus = PituusRajaton;
    KenttäKielletytMerkit.clear();
    if (nimi == QStringLiteral("KentänArvo") || nimi == Otsikko || nimi == QStringLiteral("Lajittelukentät") ||
        nimi == QStringLiteral("Ryhmät") || nimi == QStringLiteral("Tulostusehto")) {
        KenttäPituus = 70;
        // A double quote would end the value in the file, and a "," ends a field entry.
        KenttäKielletytMerkit = nimi == QStringLiteral("KentänArvo") ? QStringLiteral("\",") : QStringLiteral("\"");
    } else if (nimi == QStringLiteral("KentänOtsikko") || nimi == QStringLiteral("Tulostusmuoto")) {
        KenttäPituus = 20;
        KenttäKielletytMerkit = QStringLiteral("\",");
    } else if (nimi == QStringLiteral("Leveys")) {
        KenttäPituus = 5;
        KenttäTyyppi = KenttäLukuväli;
        KenttäMinimi = 1;
        KenttäMaksimi = 50;
    } else if (nimi == Tiedostonimi) {
        KenttäPituus = 12;
        KenttäIsotKirjaimet = 1;
        KenttäSallitutMerkit = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789.");
    } else if (nimi == QStringLiteral("Xkoord") || nimi == QStringLiteral("Ykoord") || nimi == QStringLiteral("Korkeus")) {
        KenttäTyyppi = KenttäSuodattamaton;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void Listamuutos::onLostFocus(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("KentänArvo"))
        arvoMuutettu();
    else if (nimi == QStringLiteral("KentänOtsikko"))
        otsikkoMuutettu();
    else if (nimi == QStringLiteral("Tulostusmuoto"))
        muotoMuutettu();
    else if (nimi == QStringLiteral("Leveys"))
        leveysMuutettu();
    else if (nimi == QStringLiteral("Korkeus"))
        SiirräKentät();
    Form::onLostFocus(kontrolli);
}

void Listamuutos::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("KenttaCombo")) {
        if (comboKesken_ || kontrolli.ListIndex() < 0)
            return;
        comboKesken_ = true;
        kenttäValitse(kontrolli.ListIndex());
        comboKesken_ = false;
    } else if (nimi == QStringLiteral("Laskettava")) {
        // "Kaava" is the set value of the option.
        kyllä_eiValittu(QStringLiteral("Laskettava"), kontrolli.Index());
    } else if (nimi == QStringLiteral("EiSama") || nimi == QStringLiteral("GrafRyhmä")) {
        kyllä_eiValittu(nimi, kontrolli.Index());
    } else if (nimi == QStringLiteral("SarakeYhteensä")) {
        kyllä_eiValittu(QStringLiteral("YhtSumma"), kontrolli.Index());
    } else if (nimi == QStringLiteral("Tulostuslaji")) {
        tulostuslajiValittu();
    } else if (nimi == QStringLiteral("Tulostustapa")) {
        muutettu();
    } else if (nimi == QStringLiteral("UusiKenttä")) {
        uusiKenttä();
    } else if (nimi == QStringLiteral("PoistaKenttä")) {
        poistaKenttä();
    } else if (nimi == Talleta) {
        Odota();
        MuokkausTila = 1;
        OdotaPois();
    }
}

void Listamuutos::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("HScroll1")) {
        c(QStringLiteral("Tulostuskuva")).setLeft(-kontrolli.Value());
    } else if (nimi == QStringLiteral("HScroll2")) {
        c(QStringLiteral("TaulujenAluePicture")).setLeft(-kontrolli.Value());
    } else if (nimi == QStringLiteral("ScrollausBar")) {
        spinVieritetty(kontrolli);
    } else if (nimi == Otsikko || nimi == Tiedostonimi || nimi == QStringLiteral("Lajittelukentät") ||
               nimi == QStringLiteral("Ryhmät") || nimi == QStringLiteral("Tulostusehto")) {
        // Every change of the list counts: a title or order edit alone is worth saving.
        muutettu();
    }
}

Listamuutos& ListamuutosIkkuna()
{
    if (!ui::forms().isRegistered(ListamuutosNimi))
        ui::forms().registerForm(ListamuutosNimi, [] { return std::make_unique<Listamuutos>(); });
    return static_cast<Listamuutos&>(*ui::forms().instance(ListamuutosNimi));
}

}  // namespace zelvo
