#include "tax/ParametritVerolomake.h"

#include "tax/parametrit_kentat.h"

#include "session/omatlaskelmavalinnat.h"
#include "core/ikkunapaikat.h"
#include "core/viestit.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "forms/kytketytkentat.h"
#include "forms/listat.h"
#include "forms/ruuduntaytto.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

namespace {

constexpr int16_t Ikkunapaikka = 203;

// The pairs of boxes of which only one may be ticked: the second is unticked.
constexpr std::pair<int, int> Valintaparit[] = {{6, 7}, {8, 9}};

}  // namespace

ParametritVerolomake::ParametritVerolomake(const Parametrivuosi& vuosi)
    : Form(vuosi.lomake()), parametrit(QString(), vuosi.vuosi), vuosi_(vuosi)
{
    WinParamNro = Ikkunapaikka;
}

ParametritVerolomake2011::ParametritVerolomake2011() : ParametritVerolomake(Parametrivuosi2011()) {}
ParametritVerolomake2010::ParametritVerolomake2010() : ParametritVerolomake(Parametrivuosi2010()) {}
ParametritVerolomake2009::ParametritVerolomake2009() : ParametritVerolomake(Parametrivuosi2009()) {}

ui::Control& ParametritVerolomake::c(const QString& nimi, int indeksi) const { return *control(nimi, indeksi); }

grid::DataGrid& ParametritVerolomake::ruudukko(const QString& nimi, int indeksi) const
{
    return *c(nimi, indeksi).widgetAs<grid::DataGrid>();
}

void ParametritVerolomake::onLoad()
{
    setCaption(vuosi_.otsikko());
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
    tarkastuslistatTäytä();
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
}

// The checking-list boxes offer "ei" and the own statement definitions of the program folder.
void ParametritVerolomake::tarkastuslistatTäytä()
{
    const QString lista = OmatLaskelmatValinnoiksi();
    if (lista.isEmpty())
        return;
    for (int i = 0; i < 4; ++i) {
        int32_t valittu = 0;
        ComboTäytä(c(QStringLiteral("ValintalistaCombo"), i), lista, valittu);
    }
}

// Ctrl+Enter presses Ok while the window is active.
void ParametritVerolomake::onActivate()
{
    LaskinKohde = control(QStringLiteral("Ok"));
    Form::onActivate();
}

void ParametritVerolomake::Aloitus()
{
    if (isLoaded() && Visible()) {
        ZOrder();
        return;
    }
    if (!isLoaded())
        Load();
    AloitusKäynnissä = -1;
    TiedotRuutuun();
    AloitusKäynnissä = 0;
    FormNäytä(*this);

    // The memo read again: the next year's stamp, and whether any form-62 rule was ever stored.
    const Verolomakeparametrit tallennetut = Verolomakeparametrit::Lue(vuosi_.vuosi);
    SeuraavanVuodenVersio = int16_t(qRound(tallennetut.luku(vuosi_.osio(1), ParametriVersioAvain)));
    const QString& memo = tallennetut.memo();
    if (SeuraavanVuodenVersio > 0)
        ViestiHuutomerkki(vuosi_.seuraavaVuosiKäsiteltyViesti());
    if (!memo.contains(QStringLiteral("Verolomake62"), Qt::CaseSensitive)) {
        // On a first use of both years the load has put every default in already.
        const bool latausLaittoiOletukset = TämänVuodenVersio < 1 && EdellisenVuodenVersio == 0;
        if (!latausLaittoiOletukset)
            LaitaLomake62KenttiinOletuslaskentasäännöt();
        c(QStringLiteral("Ok")).setEnabled(true);
    }
    if (SeuraavanVuodenVersio != 0)
        c(QStringLiteral("Ok")).setEnabled(false);
}

void ParametritVerolomake::KentänArvoMuutettu()
{
    if (RuutuaTäytetään == -1)
        return;
    c(QStringLiteral("Ok")).setEnabled(true);
}

void ParametritVerolomake::onChange(ui::Control& control)
{
    Form::onChange(control);
    if (control.Name() == QStringLiteral("Syöttökenttä"))
        KentänArvoMuutettu();
}

void ParametritVerolomake::onClick(ui::Control& control)
{
    Form::onClick(control);
    if (control.Name() == QStringLiteral("ValintaCheck"))
        valintaKlikattu(control.Index());
    else if (control.Name() == QStringLiteral("ValintalistaCombo"))
        KentänArvoMuutettu();
    else if (control.Name() == QStringLiteral("Ok"))
        okKlikattu();
    else if (control.Name() == QStringLiteral("Peruuta")) {
        KontrolliLostFocus(*this, &control);
        FormSulje(*this);
    }
}

// Every way of closing asks first while Ok is enabled; a closing that goes on keeps the place. A
// rule still being typed in a grid cell is finished first, so that it counts as a change too.
void ParametritVerolomake::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    ruudukotPäivitä();
    MuutosHylätäänkö(*this, cancel, int16_t(mode));
    if (cancel != 0)
        return;
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
}

void ParametritVerolomake::valintaKlikattu(int indeksi)
{
    KentänArvoMuutettu();
    for (const auto& [ensimmäinen, toinen] : Valintaparit) {
        if (indeksi != ensimmäinen && indeksi != toinen)
            continue;
        if (c(QStringLiteral("ValintaCheck"), ensimmäinen).Value() != 0 && c(QStringLiteral("ValintaCheck"), toinen).Value() != 0) {
            ViestiHuutomerkki(QStringLiteral("Vain toinen voidaan valita"));
            c(QStringLiteral("ValintaCheck"), toinen).setValue(0);
        }
    }
}

}  // namespace zelvo
