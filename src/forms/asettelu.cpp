#include "forms/asettelu.h"

#include "core/luvut.h"
#include "core/odota.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/ruutunappain.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"

#include <QWidget>
#include <cmath>

namespace zelvo {

namespace {

constexpr int32_t VälilehtiSiirto = 75000;

int32_t pyöristä(double arvo) { return int32_t(std::lround(arvo)); }

struct Kertoimet {
    double korkeus = 1;
    double leveys = 1;
    double fonttikoko = 0;  // the common font size
};

Kertoimet kertoimet(const Kontrollitaulukko& t, int32_t leveys, int32_t korkeus)
{
    Kertoimet k;
    if (PerusasetusPalautetaan != 0) {
        k.fonttikoko = t.AlkuFonttikoko;
        return k;
    }
    k.korkeus = t.AlkuKorkeus != 0 ? double(korkeus) / t.AlkuKorkeus : 1;
    k.leveys = t.AlkuLeveys != 0 ? double(leveys) / t.AlkuLeveys : 1;
    k.fonttikoko = k.leveys >= k.korkeus ? k.korkeus * t.AlkuFonttikoko + 0.5
                                         : (k.korkeus + k.leveys) / 2 * t.AlkuFonttikoko + 0.5;
    return k;
}

double fonttikerroin(const QString& tagi)
{
    const qsizetype paikka = tagi.indexOf(QStringLiteral("/FONTSIZEKERROIN"));
    if (paikka < 0)
        return 1;
    const double kerroin = LukuAlusta(tagi.mid(paikka + 17));
    return kerroin <= 0 || kerroin > 20 ? 1 : kerroin;
}

void fonttiAseta(ui::Control& kontrolli, const QString& tagi, const Kontrollitaulukko& t, const Kertoimet& k)
{
    if (tagi.contains(QStringLiteral("/EIKORKEUSMUUTOSTA")) || tagi.contains(QStringLiteral("/EIFONTMUUTOS")))
        return;
    const double kerroin = fonttikerroin(tagi);
    kontrolli.setFontName(QStringLiteral("Arial"));
    if (tagi.contains(QStringLiteral("/TAULUKKO")))
        kontrolli.setFontSize(k.leveys * t.AlkuFonttikoko * kerroin + 0.5);
    else
        kontrolli.setFontSize(k.fonttikoko * kerroin);
}

void kontrolliAsettele(ui::Form& form, ui::Control& kontrolli, Kontrollitaulukko& t, int i, const Kertoimet& k,
                       bool fontit)
{
    if (!t.varaa(i))
        return;
    const auto s = size_t(i);
    const QString tagi = kontrolli.Tag.toUpper();
    if (!t.tallennettu(i)) {
        t.TopTaulu[s] = kontrolli.Top();
        t.LeftTaulu[s] = kontrolli.Left();
        t.HeightTaulu[s] = kontrolli.Height();
        t.WidthTaulu[s] = kontrolli.Width();
    }
    if (fontit)
        fonttiAseta(kontrolli, tagi, t, k);
    if (tagi.contains(QStringLiteral("/EICONTROLMUUTOSTA")))
        return;
    if (tagi.contains(QStringLiteral("/VAKIOREUNAT"))) {
        kontrolli.setHeight(t.HeightTaulu[s] + form.ScaleHeight() - t.AlkuKorkeus);
        kontrolli.setWidth(t.WidthTaulu[s] + form.ScaleWidth() - t.AlkuLeveys);
        return;
    }
    const auto* kuva = kontrolli.widgetAs<ui::CanvasBox>();
    const bool kokoPysyy = kuva && kuva->hasPicture();
    int32_t korkeus = kontrolli.Height();
    int32_t leveys = kontrolli.Width();
    if (!kokoPysyy) {
        if (!tagi.contains(QStringLiteral("/EIKORKEUSMUUTOSTA")))
            korkeus = pyöristä(k.korkeus * t.HeightTaulu[s]);
        if (!tagi.contains(QStringLiteral("/EILEVEYSMUUTOSTA")))
            leveys = pyöristä(k.leveys * t.WidthTaulu[s]);
    }
    int32_t ylä = 0;
    if (tagi.contains(QStringLiteral("/ALAREUNA")))
        ylä = form.ScaleHeight() - korkeus;
    else if (tagi.contains(QStringLiteral("/YLÄREUNA")))
        ylä = 0;
    else if (tagi.contains(QStringLiteral("/TOPVAKIOALAREUNASTA")))
        ylä = t.TopTaulu[s] + form.Height() - t.AlkuKorkeus;
    else
        ylä = pyöristä(k.korkeus * t.TopTaulu[s]);
    const int32_t siirto = kontrolli.Left() < -10000 ? VälilehtiSiirto : 0;
    int32_t vasen = 0;
    if (tagi.contains(QStringLiteral("/VASENREUNA")))
        vasen = -siirto;
    else if (tagi.contains(QStringLiteral("/OIKEAREUNA")))
        vasen = form.ScaleWidth() - leveys - siirto;
    else
        vasen = pyöristä(k.leveys * t.LeftTaulu[s]) - siirto;
    kontrolli.Move(vasen, ylä, leveys, korkeus);
}

void näytölläPidä(ui::Form& form)
{
    if (form.Left() > NäytönLeveys() && PääikkunaToisellaNäytöllä == 0)
        form.setLeft(1000);
    if (form.Top() > NäytönKorkeus())
        form.setTop(1000);
}

// Lays the controls out; the pass's own steps 9 to 13.
void asettele(ui::Form& form, Kontrollitaulukko& t, int16_t asetus, int16_t näkyvänä, int32_t leveys, int32_t korkeus)
{
    QWidget* ikkuna = form.window();
    const bool piilossa = näkyvänä == 0 && ikkuna;
    if (piilossa)
        ikkuna->setUpdatesEnabled(false);
    if (t.AlkuLeveys == 0)
        FormLoadYleinen(form, t);
    const Kertoimet k = kertoimet(t, leveys, korkeus);
    const std::vector<ui::Control*> kontrollit = form.controls();
    for (size_t i = 0; i < kontrollit.size(); ++i)
        kontrolliAsettele(form, *kontrollit[i], t, int(i), k, asetus >= 2);
    näytölläPidä(form);
    if (piilossa && form.window())
        form.window()->setUpdatesEnabled(true);
}

}  // namespace

int16_t FormVähimmäiskoko(ui::Form& form, int32_t minimileveys, int32_t minimikorkeus)
{
    if (form.Width() < minimileveys) {
        form.setWidth(minimileveys);
        return -1;
    }
    if (form.Height() < minimikorkeus) {
        form.setHeight(minimikorkeus);
        return -1;
    }
    return 0;
}

int16_t FormResizeYleinen(ui::Form& form, Kontrollitaulukko& t, int16_t NäkyvänäAsettelu)
{
    if (ModaaliNäyttöKäynnissä != 0)
        NäkyvänäAsettelu = 1;
    if (RunkoTila::AsetteluKäynnissä != 0 || KokoMuutosEsto != 0 || !form.isLoaded()
        || form.windowState() == ui::WindowState::Minimized
        || (form.Width() == t.AlkuLeveys && form.Height() == t.AlkuKorkeus))
        return 0;
    RunkoTila::AsetteluKäynnissä = -1;
    Odota();
    const int16_t asetus = FonttikokomuutosAsetus();
    if (PerusasetusPalautetaan != 0) {
        const auto oma = form.controls().size();
        if (oma < t.TopTaulu.size()) {
            form.setTop(t.TopTaulu[oma]);
            form.setLeft(t.LeftTaulu[oma]);
            form.setHeight(t.HeightTaulu[oma]);
            form.setWidth(t.WidthTaulu[oma]);
        }
    }
    int32_t korkeus = form.Height();
    int32_t leveys = form.Width();
    if (form.windowState() == ui::WindowState::Maximized) {
        korkeus = NäytönKorkeus();
        leveys = NäytönLeveys();
    }
    if (FormVähimmäiskoko(form, pyöristä(t.AlkuLeveys * 0.3), pyöristä(t.AlkuKorkeus * 0.3)) == 0 && asetus >= 1)
        asettele(form, t, asetus, NäkyvänäAsettelu, leveys, korkeus);
    OdotaPois();
    RunkoTila::AsetteluKäynnissä = 0;
    PerusasetusPalautetaan = 0;
    return 0;
}

}  // namespace zelvo
