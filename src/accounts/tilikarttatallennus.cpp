#include "accounts/tilikarttatallennus.h"

#include "accounts/tilikarttateksti.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "database/kaikkitiedotpoista.h"

namespace zelvo {

namespace {

// Where the sections of the standard chart end, and the line after which the result prints.
const QString ViimeinenTilit = QStringLiteral("1999/2999/3599/8999/9699/9799/");
const QString VoitonPaikkaTaseessa = QStringLiteral("2375");
constexpr int StandardinTilinronPituus = 5;

bool TiliLisää(const QStringList& rivi)
{
    const QString koodi = rivi.value(TilikarttaKoodi).trimmed();
    const QString numero = TilikarttaOnTilinKoodi(koodi) ? rivi.value(TilikarttaTilinro).trimmed()
                                               : rivi.value(TilikarttaOtsikkonro).trimmed() + u'_' + koodi;
    const QString nimi = rivi.value(TilikarttaNimi).trimmed();
    const QList<std::pair<QString, QVariant>> kentät{
        {QStringLiteral("Tyyppi"), TilikarttaOnTilinKoodi(koodi) ? -1 : koodi.toInt()},
        {QStringLiteral("Tilinro"), numero},
        {QStringLiteral("Tilin_nimi"), nimi},
        {QStringLiteral("Tase_erittely"), 0},
        {QStringLiteral("Laskennallinen_tili"), 0},
        {QStringLiteral("Vuosisaldo_mk"), 0},
        {QStringLiteral("Vuosisaldo_euro"), 0},
        {QStringLiteral("Alkusaldo_mk"), 0},
        {QStringLiteral("Alkusaldo_euro"), 0},
        {QStringLiteral("Edellinen_vuosi_mk"), 0},
        {QStringLiteral("Edellinen_vuosi_euro"), 0},
        {QStringLiteral("Edellinen_vuosi_alkusaldo_mk"), 0},
        {QStringLiteral("Edellinen_vuosi_alkusaldo_euro"), 0},
        {QStringLiteral("Saldoreskontratili"), 0},
        {QStringLiteral("Vientiselitys_kysytään"), -1},
        {QStringLiteral("Tilin_nimi_rtf"), nimi},
        {QStringLiteral("Viralliseen_tulostukseen"), 0},
        {QStringLiteral("Apu_hakukoodi"), QString()},
        {QStringLiteral("Alv_prosentit"), QString()},
        {QStringLiteral("Alv_autom_vastatilit"), QString()},
        {QStringLiteral("Alv_koodi"), 0},
        {QStringLiteral("Tilinrolajittelu"), LukuTekstistä(rivi.value(TilikarttaLajittelu))},
    };
    if (!TauluLisää(TilitNro))
        return false;
    for (const auto& [kenttä, arvo] : kentät) {
        if (!KenttäAseta(TilitNro, kenttä, arvo))
            return false;
    }
    return TauluTalleta(TilitNro);
}

bool ParametritAseta()
{
    if (!TauluEnsimmäinen(ParametritNro) || !TauluEditoi(ParametritNro))
        return false;
    QString muistio = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();
    QString arvo = ViimeinenTilit;
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit"), arvo, muistio,
                       QStringLiteral("{Aseta}"));
    arvo = VoitonPaikkaTaseessa;
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("VoitonPaikkaTaseessa"), arvo, muistio,
                       QStringLiteral("{Aseta}"));
    return KenttäAseta(ParametritNro, QStringLiteral("Perustilikartta"), 1)
        && KenttäAseta(ParametritNro, QStringLiteral("Tilinron_pituus"), StandardinTilinronPituus)
        && KenttäAseta(ParametritNro, QStringLiteral("ParametriMemo"), muistio) && TauluTalleta(ParametritNro);
}

bool TilitJaParametritKirjoita(const QList<QStringList>& rivit)
{
    if (!KaikkiTiedotPoista()) {
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Virhe aikaisempien tietojen poistossa"));
        return false;
    }
    OdotusTeksti = QStringLiteral("Tallennan tilit");
    OdotaRuutuNäytä(-2);
    for (int i = 0; i < rivit.size(); ++i) {
        OdotaRuutuNäytä(20 + (70 * (i + 1)) / rivit.size());
        if (!TiliLisää(rivit[i]))
            return false;
    }
    return ParametritAseta();
}

}  // namespace

bool TilikarttaTallenna(const QList<QStringList>& rivit)
{
    Kirjaustapahtuma tapahtuma;
    if (!tapahtuma.kunnossa()) {
        MoottorinVirheAseta();
        return false;
    }
    const bool kirjoitettu = tapahtuma.tarkista(TilitJaParametritKirjoita(rivit));
    if (!tapahtuma.vahvista()) {
        if (kirjoitettu) {
            // Everything was written but the commit failed.
            MoottorinVirheAseta();
            ErrorShow(QStringLiteral("Virhe tilikartan tallennuksessa"));
        }
        OdotaRuutuNäytä(-1);
        return false;
    }
    OdotaRuutuNäytä(-1);
    ParametritMuistiin();
    return true;
}

}  // namespace zelvo
