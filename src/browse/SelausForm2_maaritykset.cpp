// The browse window's saved definitions: the definition list, applying an entry, and the commands
// that create, rename, make default, update and delete definitions.

#include "browse/SelausForm2.h"
#include "browse/selausmaaritykset.h"
#include "browse/selausruudukko.h"

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/ui/Control.h"

#include <QComboBox>

#include <optional>

namespace zelvo {

namespace {

constexpr int16_t NimenPituus = 40;

std::optional<QString> nimiKysy(const QString& kysymys, const QString& oletus)
{
    KysymysTeksti = kysymys;
    KysymysOletus = oletus;
    KenttäTyyppi = 0;
    KenttäPituus = NimenPituus;
    KenttäIsotKirjaimet = 0;
    KenttäSallitutMerkit.clear();
    KysymysruutuNäytä(0);
    if (KysymysPeruttu != 0)
        return std::nullopt;
    return KysymysVastaus;
}

QString selruutuArvo(const QString& parametrit, const QString& avain)
{
    QString arvo;
    QString varasto = parametrit;
    ParametriKäsittele(QStringLiteral("Selruutu"), avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

}  // namespace

void SelausForm2::määrityslistaTäytä()
{
    ui::Control* lista = control(QStringLiteral("SelausmääritysCombo"));
    lista->Clear();
    lista->AddItem(QStringLiteral("Perusmääritys"));
    lista->setListIndex(0);
    SelausmääritysVarasto varasto(Yksilöintinimi);
    if (!varasto.lue())
        return;
    const int n = varasto.määrä();
    for (int i = 1; i <= n; ++i) {
        const QString teksti = varasto.määritysteksti(i);
        if (!teksti.isEmpty())
            lista->AddItem(Selausmääritys::luettu(teksti).nimi);
    }
    if (n <= 0)
        return;
    const int d = varasto.oletus();
    if (d < lista->ListCount())
        lista->setListIndex(d);
    const QString oletus = d > 0 ? varasto.määritysteksti(d) : QString();
    if (!oletus.isEmpty()) {
        const Selausmääritys m = Selausmääritys::luettu(oletus);
        Kentät = m.kentät;
        Lajittelu = m.lajittelu;
        Filtteri = m.filtteri;
        LukittavatSarakkeet.clear();
    }
}

void SelausForm2::määritysValittu()
{
    if (!Visible())
        return;
    const int k = control(QStringLiteral("SelausmääritysCombo"))->ListIndex();
    if (k > 0) {
        SelausmääritysVarasto varasto(Yksilöintinimi);
        if (!varasto.lue())
            return;
        const QString teksti = varasto.määritysteksti(k);
        if (teksti.isEmpty())
            return;
        ListojenTäyttöKäynnissä = -1;
        control(QStringLiteral("LajitteluCombo"))->Clear();
        control(QStringLiteral("FiltteriCombo"))->Clear();
        ListojenTäyttöKäynnissä = 0;
        control(QStringLiteral("Filtteriarvot"))->setCaption(QString());
        if (ruudukko()->jakoja() > 1)
            ruudukko()->lukittuPoista();
        const Selausmääritys m = Selausmääritys::luettu(teksti);
        Kentät = m.kentät;
        Lajittelu = m.lajittelu;
        Filtteri = m.filtteri;
        LukittavatSarakkeet.clear();
    } else {
        Kentät = selruutuArvo(Avausparametrit, QStringLiteral("Kentät"));
        Lajittelu = selruutuArvo(Avausparametrit, QStringLiteral("Lajittelu"));
        Filtteri = selruutuArvo(Avausparametrit, QStringLiteral("Filtteri"));
        const QString lukitut = selruutuArvo(Avausparametrit, QStringLiteral("LukittavatSarakkeet"));
        LukittavatSarakkeet = lukitut.isEmpty() ? QString() : QLatin1Char(',') + lukitut + QLatin1Char(',');
    }
    SqlKäsittele(1);
    TeePerusmääritykset(1);
}

// A "|" would shift the parts of the stored definition: such a name is refused.
bool SelausForm2::nimiKelpaa(const QString& nimi)
{
    if (!nimi.contains(QLatin1Char('|')))
        return true;
    ViestiStop(QStringLiteral("Selausmäärityksen nimessä ei voi olla merkkiä |"));
    return false;
}

void SelausForm2::SelausmääritysLuoUusi()
{
    SelausmääritysVarasto varasto(Yksilöintinimi);
    if (!varasto.lue()) {
        ErrorShow(QStringLiteral("Selausmäärityksen luonnissa"));
        return;
    }
    if (varasto.määrä() >= SelausmäärityksiäEnintään) {
        ViestiStop(QStringLiteral("Vain 10 selausmääritystä voidaan tehdä"));
        return;
    }
    const std::optional<QString> nimi = nimiKysy(QStringLiteral("Anna uudelle selausmääritykselle nimi:"), QString());
    if (!nimi || nimi->trimmed().isEmpty() || !nimiKelpaa(*nimi))
        return;
    varasto.lisää({*nimi, ValitutSarakkeet.mid(1), Lajittelu, Filtteri});
    if (!varasto.kirjoita()) {
        ErrorShow(QStringLiteral("Selausmäärityksen luonnissa"));
        return;
    }
    control(QStringLiteral("SelausmääritysCombo"))->AddItem(*nimi);
}

void SelausForm2::SelausmääritysMuutaNimi()
{
    ui::Control* lista = control(QStringLiteral("SelausmääritysCombo"));
    const int k = lista->ListIndex();
    if (k <= 0)
        return;
    const std::optional<QString> nimi = nimiKysy(QStringLiteral("Anna uusi nimi selausmääritykselle:"), lista->List(k));
    if (!nimi) {
        HuomautusNäytä(this, QStringLiteral("Selausmäärityksen nimeä ei muutettu"));
        return;
    }
    if (!nimiKelpaa(*nimi))
        return;
    SelausmääritysVarasto varasto(Yksilöintinimi);
    if (!varasto.lue()) {
        ErrorShow(QStringLiteral("Selausmäärityksen nimen muutoksessa"));
        return;
    }
    Selausmääritys m = Selausmääritys::luettu(varasto.määritysteksti(k));
    m.nimi = *nimi;
    varasto.korvaa(k, m);
    if (!varasto.kirjoita()) {
        ErrorShow(QStringLiteral("Selausmäärityksen nimen muutoksessa"));
        return;
    }
    // The entry's text changes in place; the current entry stays.
    if (auto* yhdistelmä = lista->widgetAs<QComboBox>())
        yhdistelmä->setItemText(k, *nimi);
    HuomautusNäytä(this, QStringLiteral("Selausmäärityksen nimi muutettu"));
}

void SelausForm2::SelausmääritysOletukseksi()
{
    SelausmääritysVarasto varasto(Yksilöintinimi);
    if (!varasto.lue()) {
        ErrorShow(QStringLiteral("Selausmäärityksen oletuksen asetuksessa"));
        return;
    }
    varasto.asetaOletus(std::max(0, control(QStringLiteral("SelausmääritysCombo"))->ListIndex()));
    if (!varasto.kirjoita()) {
        ErrorShow(QStringLiteral("Selausmäärityksen oletuksen asetuksessa"));
        return;
    }
    HuomautusNäytä(this, QStringLiteral("Käsiteltävä selausmääritys asetettu oletusarvoksi"));
}

void SelausForm2::SelausmääritysPäivitä()
{
    ui::Control* lista = control(QStringLiteral("SelausmääritysCombo"));
    const int k = lista->ListIndex();
    if (k <= 0)
        return;
    SelausmääritysVarasto varasto(Yksilöintinimi);
    if (!varasto.lue()) {
        ErrorShow(QStringLiteral("Selausmäärityksen päivityksessä"));
        return;
    }
    const Selausmääritys vanha = Selausmääritys::luettu(varasto.määritysteksti(k));
    varasto.korvaa(k, {lista->List(k), vanha.kentät, Lajittelu, Filtteri});
    if (!varasto.kirjoita()) {
        ErrorShow(QStringLiteral("Selausmäärityksen päivityksessä"));
        return;
    }
    // The picked columns become the definition's own, in the form the column commands keep them.
    ValitutSarakkeet = vanha.kentät.isEmpty() ? QString() : QLatin1Char(',') + vanha.kentät;
    HuomautusNäytä(this, QStringLiteral("Selausmääritys päivitetty (filtteri ja lajittelukenttä)"));
}

void SelausForm2::SelausmääritysPoista()
{
    ui::Control* lista = control(QStringLiteral("SelausmääritysCombo"));
    const int k = lista->ListIndex();
    if (k <= 0)
        return;
    const QString nimi = lista->List(k);
    if (KysymysKylläEi(QStringLiteral("Poistetaanko käsiteltävä selausmääritys '") + nimi + QStringLiteral("'?"), 0) == 0) {
        HuomautusNäytä(this, QStringLiteral("Selausmääritystä ei poistettu"));
        return;
    }
    SelausmääritysVarasto varasto(Yksilöintinimi);
    if (!varasto.lue()) {
        ErrorShow(QStringLiteral("Selausmäärityksen poistossa virhe"));
        return;
    }
    varasto.poista(k);
    if (!varasto.kirjoita()) {
        ErrorShow(QStringLiteral("Selausmäärityksen poistossa virhe"));
        return;
    }
    // The entry before the deleted one becomes current and is applied.
    if (auto* yhdistelmä = lista->widgetAs<QComboBox>()) {
        yhdistelmä->blockSignals(true);
        yhdistelmä->removeItem(k);
        yhdistelmä->setCurrentIndex(-1);
        yhdistelmä->blockSignals(false);
    }
    lista->setListIndex(k - 1);
    HuomautusNäytä(this, QStringLiteral("Selausmääritys '") + nimi + QStringLiteral("' poistettu"));
}

}  // namespace zelvo
