// The save of the tax-form parameter window: every box, list and grid array written into one copy
// of the freshly read settings memo, stamped with the program version, and stored back in one
// record update. Any failure names its step, stores nothing and leaves the window open with its
// edits and Ok enabled; only a successful save closes the window.

#include "tax/ParametritVerolomake.h"

#include "tax/parametrit_kentat.h"
#include "tax/parametrit_luettelot.h"
#include "tax/saantoruudukot.h"

#include "core/odota.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/avaus_palvelut.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "forms/ruuduntaytto.h"
#include "platform/grid/DataGrid.h"

namespace zelvo {

namespace {

QList<QStringList> Rivit(const grid::GridArray& taulukko)
{
    QList<QStringList> rivit;
    for (const std::vector<QString>& rivi : taulukko)
        rivit << QStringList(rivi.begin(), rivi.end());
    return rivit;
}

// A box of several lines gives its lines ended by LF; the memo keeps them ended by CR LF, as typed
// and as the filing run reads them.
QString RivitCrLf(QString teksti)
{
    teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return teksti.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// The grids whose typed cell is committed before the save or the closing, in that order.
constexpr const char16_t* Ruudukot[] = {u"LuetteloOsakkeenomistajistaGrid", u"ErittelyHuoneistoistaGrid", u"VarallisuuslaskelmaGrid",
                                        u"TuloverolaskelmaGrid", u"Lomake62Grid"};

}  // namespace

void ParametritVerolomake::ruudukotPäivitä()
{
    const auto päivitä = [this](const QString& nimi, int indeksi) {
        if (ui::Control* k = control(nimi, indeksi); k && k->widgetAs<grid::DataGrid>())
            k->widgetAs<grid::DataGrid>()->Update();
    };
    for (const char16_t* nimi : Ruudukot)
        päivitä(QString::fromUtf16(nimi), ui::NoIndex);
    for (int i = 0; i < int(Lomake8aTaulut().size()); ++i)
        päivitä(QStringLiteral("Lomake8aGrid"), i);
}

void ParametritVerolomake::okKlikattu()
{
    c(QStringLiteral("Ok")).setEnabled(false);
    ruudukotPäivitä();
    KontrolliLostFocus(*this, &c(QStringLiteral("Ok")));
    TiedotRuudustaTauluun();
}

void ParametritVerolomake::kentätTauluun(Verolomakeparametrit& kopio, int16_t vaihe) const
{
    for (const Parametrikenttä& kenttä : vuosi_.kentät) {
        if (kenttä.vaihe != vaihe)
            continue;
        const QString osio = osionNimi(kenttä.osio);
        const QString avain = QString::fromUtf16(kenttä.avain);
        switch (kenttä.laji) {
        case Parametrilaji::Teksti: kopio.aseta(osio, avain, c(QStringLiteral("Syöttökenttä"), kenttä.indeksi).Text()); break;
        case Parametrilaji::Monirivinen:
            kopio.aseta(osio, avain, RivitCrLf(c(QStringLiteral("Syöttökenttä"), kenttä.indeksi).Text()));
            break;
        case Parametrilaji::Valinta: kopio.asetaRuutu(osio, avain, c(QStringLiteral("ValintaCheck"), kenttä.indeksi).Value()); break;
        case Parametrilaji::Tarkastuslista:
            kopio.aseta(osio, avain, c(QStringLiteral("ValintalistaCombo"), kenttä.indeksi).Text());
            break;
        case Parametrilaji::Korotus:
            // One key for the pair, written once at its first box.
            if (kenttä.indeksi == 8)
                kopio.aseta(osio, avain,
                            KorotuslajinArvo(c(QStringLiteral("ValintaCheck"), 8).Value() != 0, c(QStringLiteral("ValintaCheck"), 9).Value() != 0));
            break;
        }
    }
}

void ParametritVerolomake::lomake73Tauluun(Verolomakeparametrit& kopio) const
{
    for (int16_t indeksi : vuosi_.lomake73Järjestys) {
        if (indeksi < 200) {
            const ui::Control& ruutu = c(QStringLiteral("ValintaCheck"), indeksi);
            kopio.asetaRuutu(Verolomake73Osio, ruutu.Tag, ruutu.Value());
        } else {
            const ui::Control& ruutu = c(QStringLiteral("Syöttökenttä"), indeksi);
            kopio.aseta(Verolomake73Osio, ruutu.Tag, ruutu.Text());
        }
    }
}

// Every row with a code stores its rule under that code (an empty rule removes the key).
void ParametritVerolomake::säännötTauluun(Verolomakeparametrit& kopio, const Sääntöruudukko& r, const grid::GridArray& taulukko)
{
    for (const std::vector<QString>& rivi : taulukko) {
        if (rivi.size() <= SääntöKoodisarake || rivi[SääntöKoodisarake].isEmpty())
            continue;
        kopio.aseta(r.osio, rivi[SääntöKoodisarake], rivi.size() > SääntöSarake ? rivi[SääntöSarake] : QString());
    }
}

bool ParametritVerolomake::TiedotRuudustaTauluun()
{
    Odota();
    RuutuaTäytetään = -1;
    c(QStringLiteral("Ok")).setEnabled(false);

    Verolomakeparametrit kopio(QString(), vuosi_.vuosi);
    int16_t askel = 0;
    const auto vaihe = [&](int16_t numero, const std::function<void()>& teko) {
        if (askel < 0)
            return;
        askel = numero;
        VirheNollaa();
        teko();
        if (NykyinenVirhe().numero != 0)
            askel = int16_t(-numero);
    };
    vaihe(100, [&] { kopio = Verolomakeparametrit::Lue(vuosi_.vuosi); });
    vaihe(200, [&] { kentätTauluun(kopio, 200); });
    vaihe(300, [&] { kentätTauluun(kopio, 300); });
    vaihe(400, [&] {
        kentätTauluun(kopio, 400);
        OsakkeenomistajienLukumäärä = int16_t(OsakkeenomistajatTaulukko.size());
        kopio.asetaOsakasluettelo(LuettelonRivit(OsakkeenomistajatTaulukko));
        HuoneistojenLukumäärä = int16_t(HuoneistotTaulukko.size());
        kopio.asetaHuoneistoluettelo(LuettelonRivit(HuoneistotTaulukko));
        lomake73Tauluun(kopio);
    });
    vaihe(500, [&] {
        kentätTauluun(kopio, 500);
        kentätTauluun(kopio, 600);
        säännötTauluun(kopio, Sääntöruudukot(vuosi_.vuosi).lomake62, Lomake62Taulukko);
        säännötTauluun(kopio, Sääntöruudukot(vuosi_.vuosi).tuloverolaskelma, TuloverolaskelmaTaulukko);
        säännötTauluun(kopio, Sääntöruudukot(vuosi_.vuosi).varallisuuslaskelma, VarallisuuslaskelmaTaulukko);
        kopio.leimaa(Ohjelmaversio);
        const std::span<const Lomake8aTaulu> taulut = Lomake8aTaulut();
        for (size_t i = 0; i < taulut.size(); ++i)
            kopio.asetaOsaketaulukko(taulut[i].avain, Rivit(Lomake8aTaulukot[i]));
        if (!kopio.talleta())
            VirheAseta(-1, QStringLiteral("Verolomakeparametrien tallennus epäonnistui"));
    });

    if (askel < 0) {
        ErrorShow(QStringLiteral("Virhe verolomakeparametrien tallennuksessa. Virhekohta= ") + QString::number(-askel));
        VirheNollaa();
        RuutuaTäytetään = 0;
        c(QStringLiteral("Ok")).setEnabled(true);
        OdotaPois();
        return false;
    }
    parametrit = kopio;
    TämänVuodenVersio = 1;
    FormSulje(*this);
    // The flag is shared by every window: the closed window leaves it clear for the others.
    RuutuaTäytetään = 0;
    OdotaPois();
    return true;
}

}  // namespace zelvo
