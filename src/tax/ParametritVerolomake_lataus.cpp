// The load of the tax-form parameter window: every control filled from one copy of the settings
// memo, stage by stage. An error shows the common error box with its stage, and the load goes on.

#include "tax/ParametritVerolomake.h"

#include "tax/parametrit_luettelot.h"
#include "tax/saantoruudukot.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tunnukset.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "forms/ruuduntaytto.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>

namespace zelvo {

namespace {

// The error of a value that a control cannot take.
constexpr int32_t VirheellinenOminaisuudenArvo = 380;

// The number at the start of a stored text, blanks skipped, rounded to a whole number.
int16_t Lukuarvo(const QString& teksti) { return int16_t(qRound(LukuAlusta(teksti.trimmed()))); }

}  // namespace

QString ParametritVerolomake::arvo(const QString& osio, const QString& avain) const { return parametrit.teksti(osio, avain); }

QString ParametritVerolomake::osionNimi(Parametriosio osio) const
{
    switch (osio) {
    case Parametriosio::Verolomakkeet: return VerolomakkeetOsio;
    case Parametriosio::Vuosi: return vuosi_.osio();
    case Parametriosio::Tyvi: return TyviOsio;
    case Parametriosio::Verolomake6B: return Verolomake6BOsio;
    }
    return QString();
}

// One step of the load under its stage number: a failure shows the error box and the load goes on.
void ParametritVerolomake::vaihe(int16_t numero, const std::function<void()>& askel)
{
    latausvaihe_ = numero;
    VirheNollaa();
    askel();
    latausvirheNäytä();
}

void ParametritVerolomake::latausvirheNäytä()
{
    if (NykyinenVirhe().numero == 0)
        return;
    ErrorShow(QStringLiteral("Virhe verolomakeparametrien luvussa. Virhekohta= ") + QString::number(latausvaihe_));
    VirheNollaa();
}

void ParametritVerolomake::TiedotRuutuun()
{
    Odota();
    RuutuaTäytetään = -1;
    c(QStringLiteral("Ok")).setEnabled(false);

    vaihe(100, [this] {
        parametrit = Verolomakeparametrit::Lue(vuosi_.vuosi);
        EdellisenVuodenVersio = Lukuarvo(arvo(vuosi_.osio(-1), ParametriVersioAvain));
        TämänVuodenVersio = Lukuarvo(arvo(vuosi_.osio(), ParametriVersioAvain));
        if (TämänVuodenVersio < 1 && EdellisenVuodenVersio == 0) {
            const QString oletukset[] = {QStringLiteral("Virallinen tuloslaskelma.mää"), QStringLiteral("Virallinen vastaavaa.mää"),
                                         QStringLiteral("Virallinen vastattavaa.mää")};
            for (int i = 0; i < 3; ++i)
                parametrit.aseta(VerolomakkeetOsio, TarkastuslistanAvain(i), oletukset[i]);
            c(QStringLiteral("Ok")).setEnabled(true);
        }
    });
    vaihe(200, [this] { kentätRuutuun(200); });
    vaihe(300, [this] {
        kentätRuutuun(300);
        ibanTäydennä();
    });
    vaihe(400, [this] {
        kentätRuutuun(400);
        luetteloRuutuun(Osakasluettelo(), vuosi_.osakasluettelonLähtövuosi, OsakkeenomistajatTaulukko, OsakkeenomistajienLukumäärä);
        luetteloRuutuun(Huoneistoluettelo(), vuosi_.huoneistoluettelonLähtövuosi, HuoneistotTaulukko, HuoneistojenLukumäärä);
        lomake73Ruutuun();
    });
    vaihe(500, [this] { kentätRuutuun(500); });
    vaihe(600, [this] {
        sääntöruudukkoRuutuun(Sääntöruudukot(vuosi_.vuosi).lomake62, Lomake62Taulukko);
        c(QStringLiteral("Label"), 82).setCaption(SääntöohjeTeksti());
        sääntöruudukkoRuutuun(Sääntöruudukot(vuosi_.vuosi).tuloverolaskelma, TuloverolaskelmaTaulukko);
        sääntöruudukkoRuutuun(Sääntöruudukot(vuosi_.vuosi).varallisuuslaskelma, VarallisuuslaskelmaTaulukko);
        kentätRuutuun(600);
        lomake8aRuutuun();
    });
    edellisestäVuodestaSiirrä();

    RuutuaTäytetään = 0;
    OdotaPois();
}

void ParametritVerolomake::kentätRuutuun(int16_t vaihe)
{
    for (const Parametrikenttä& kenttä : vuosi_.kentät) {
        if (kenttä.vaihe != vaihe)
            continue;
        kenttäRuutuun(kenttä);
        // A failed box keeps what it showed, and the error box names the stage.
        latausvirheNäytä();
    }
}

void ParametritVerolomake::kenttäRuutuun(const Parametrikenttä& kenttä)
{
    const QString arvoTeksti = arvo(osionNimi(kenttä.osio), QString::fromUtf16(kenttä.avain));
    switch (kenttä.laji) {
    case Parametrilaji::Teksti:
    case Parametrilaji::Monirivinen: c(QStringLiteral("Syöttökenttä"), kenttä.indeksi).setText(arvoTeksti); break;
    case Parametrilaji::Valinta: valintaRuutuun(kenttä.indeksi, arvoTeksti); break;
    case Parametrilaji::Korotus: {
        const int16_t luku = Lukuarvo(arvoTeksti);
        if ((luku == 2 && kenttä.indeksi == 8) || (luku == 3 && kenttä.indeksi == 9))
            valintaRuutuun(kenttä.indeksi, QStringLiteral("1"));
        break;
    }
    case Parametrilaji::Tarkastuslista: {
        ui::Control& lista = c(QStringLiteral("ValintalistaCombo"), kenttä.indeksi);
        if (arvoTeksti.isEmpty())
            break;
        for (int i = 0; i < lista.ListCount(); ++i) {
            if (lista.List(i) == arvoTeksti) {
                lista.setListIndex(i);
                break;
            }
        }
        break;
    }
    }
}

// A box shows the stored number; a change of its state runs its click handler.
void ParametritVerolomake::valintaRuutuun(int indeksi, const QString& arvoTeksti)
{
    const int16_t luku = Lukuarvo(arvoTeksti);
    if (luku < 0 || luku > 2) {
        VirheAseta(VirheellinenOminaisuudenArvo, QStringLiteral("Virheellinen ominaisuuden arvo"));
        return;
    }
    ui::Control& valinta = c(QStringLiteral("ValintaCheck"), indeksi);
    if (valinta.Value() == luku)
        return;
    valinta.setValue(luku);
    valintaKlikattu(indeksi);
}

// A stored account number without its IBAN gets one made from it; the user stores it by saving.
void ParametritVerolomake::ibanTäydennä()
{
    ui::Control& iban = c(QStringLiteral("Syöttökenttä"), 9);
    if (!iban.Text().isEmpty() || c(QStringLiteral("Syöttökenttä"), 12).Text().isEmpty())
        return;
    iban.setText(TilinumeroIbaniksi(arvo(VerolomakkeetOsio, QStringLiteral("Tilinumero"))));
}

// Until the year is saved once, the lists come from the year they start from.
void ParametritVerolomake::luetteloRuutuun(const Luettelo& luettelo, int lähtövuosi, grid::GridArray& taulukko, int16_t& lukumäärä)
{
    const QString avain = luettelo.avain(TämänVuodenVersio >= 1 ? vuosi_.vuosi : lähtövuosi);
    taulukko = LuetteloTaulukoksi(arvo(VerolomakkeetOsio, avain), int(luettelo.sarakkeet.size()), vuosi_.rivinLoppuSoluksi);
    lukumäärä = int16_t(taulukko.size());
    ruudukko(QString::fromUtf16(luettelo.ruudukko)).ReBind();
}

void ParametritVerolomake::lomake73Ruutuun()
{
    for (int16_t indeksi : vuosi_.lomake73Järjestys) {
        const bool valinta = indeksi < 200;
        ui::Control& ruutu = c(valinta ? QStringLiteral("ValintaCheck") : QStringLiteral("Syöttökenttä"), indeksi);
        const QString arvoTeksti = arvo(Verolomake73Osio, ruutu.Tag);
        if (valinta)
            valintaRuutuun(indeksi, arvoTeksti);
        else
            ruutu.setText(arvoTeksti);
        latausvirheNäytä();
    }
}

void ParametritVerolomake::sääntöruudukkoRuutuun(const Sääntöruudukko& r, grid::GridArray& taulukko)
{
    taulukko = SääntöruudukkoTaulukoksi(r, [this](const QString& osio, const QString& avain) { return arvo(osio, avain); });
    ruudukko(QString::fromUtf16(r.ruudukko)).ReBind();
}

void ParametritVerolomake::lomake8aRuutuun()
{
    const std::span<const Lomake8aTaulu> taulut = Lomake8aTaulut();
    for (int i = 0; i < int(taulut.size()); ++i) {
        const Lomake8aTaulu& t = taulut[size_t(i)];
        Lomake8aTaulukot[size_t(i)] = Lomake8aTaulukoksi(arvo(Verolomake8AOsio, t.avain), t.rivejä);
        ruudukko(QStringLiteral("Lomake8aGrid"), i).ReBind();
    }
}

}  // namespace zelvo
