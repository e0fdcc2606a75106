/*
 * Finds windows by caption and acts on the match: AnalyysiselausAvaa focuses or replaces it,
 * AnalyysiselausAutomaatti fills its selection fields and reruns its query. The caption is the
 * link between the two, so the name set at opening is the one a later call must give. Replacing a
 * window runs close, release, create, Load, caption and Aloitus in that order.
 */
#include "browse/analyysi/analyysiselausavaus.h"

#include "browse/analyysi/analyysiselaus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

namespace {

const QString Osio = QStringLiteral("Analyysiselaus");

// The first open window whose caption, without the company name in front, is the name.
ui::Form* ikkunaNimellä(const QString& nimi)
{
    for (ui::Form* form : ui::forms().loaded())
        if (OtsikkoIlmanYrityksenNimeä(*form).compare(nimi, Qt::CaseInsensitive) == 0)
            return form;
    return nullptr;
}

// Cuts at the first point only: "a.b.c" gives "b.c", and a text without a point comes back whole.
QString jälkeenPisteen(const QString& teksti)
{
    const qsizetype piste = teksti.indexOf(u'.');
    return piste < 0 ? teksti : teksti.mid(piste + 1);
}

// Puts one line's value into the first field whose label it names; true when one matched.
bool riviKenttään(OmaAnalyysiselausformi& ikkuna, const QString& rivi)
{
    const qsizetype sarkain = rivi.indexOf(u'\t');
    QString otsake = (sarkain < 0 ? rivi : rivi.left(sarkain)).toLower();
    const QString arvo = sarkain < 0 ? QString() : rivi.mid(sarkain + 1);
    // For the label "Asiakas.Nimi" the comparison text is now "nimi", which matches the captions
    // "Nimi" and "Tilaus.Nimi" alike. A line without a TAB has an empty value, which clears the
    // field.
    otsake = jälkeenPisteen(otsake);
    if (otsake.isEmpty())
        return false;
    const int otsakkeita = ikkuna.UBound(QStringLiteral("TekstiLabel"));
    for (int k = 1; k <= otsakkeita; ++k) {
        const QString teksti = ikkuna.control(QStringLiteral("TekstiLabel"), k)->Caption().toLower();
        if (otsake == teksti || otsake == jälkeenPisteen(teksti)) {
            ikkuna.control(QStringLiteral("TietoKenttä"), k)->setText(arvo);
            return true;
        }
    }
    return false;
}

}  // namespace

void AnalyysiselausAvaa(const QString& sqlKysely, const QString& parametrit)
{
    const QString nimi = ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("Nimitys"));
    if (ui::Form* auki = ikkunaNimellä(nimi)) {
        if (LukuAlusta(ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("SuljeEnsinJosOnKäytössä"))) == 0) {
            auki->SetFocus();
            return;
        }
        FormSulje(*auki);
        // A window that is still loaded after FormSulje is left alone, and the new one opens
        // beside it; one of another form type is not released here.
        if (dynamic_cast<OmaAnalyysiselausformi*>(auki) && !auki->isLoaded())
            ui::forms().release(*auki);
    }
    auto& ikkuna = ui::forms().create<OmaAnalyysiselausformi>();
    ikkuna.Load();
    ikkuna.setCaption(nimi);
    ikkuna.Aloitus(sqlKysely, parametrit);
}

int16_t AnalyysiselausAutomaatti(const QString& parametrit)
{
    Odota();
    int16_t tulos = 0;
    auto* ikkuna = dynamic_cast<OmaAnalyysiselausformi*>(
        ikkunaNimellä(ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("Nimitys"))));
    if (ikkuna && ikkuna->Visible()) {
        bool asetettu = false;
        const QString rajausarvot = ToimintopyyntöArvo(parametrit, Osio, QStringLiteral("Rajausarvot"));
        // riviKenttään stands first because || would skip it once an earlier line had matched.
        for (const QString& rivi : rajausarvot.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            asetettu = riviKenttään(*ikkuna, rivi) || asetettu;
        if (asetettu)
            ikkuna->TeeSqlKysely();
        tulos = -1;
    }
    OdotaPois();
    return tulos;
}

}  // namespace zelvo
