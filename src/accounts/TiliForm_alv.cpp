// The VAT section of the account window: the code choice, the default counter accounts of the
// percentages and the names of the counter and extra VAT accounts.

#include "accounts/TiliForm.h"

#include "accounts/alvmaaritys.h"

#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/formikoukut.h"
#include "session/alvkoodinimi.h"

#include <QComboBox>

namespace zelvo {

int TiliForm::valittuAlvKoodi() const
{
    return c(QStringLiteral("AlvMääritysCombo")).Text().trimmed().section(u' ', 0, 0).toInt();
}

void TiliForm::alvKoodiNäytä(int koodi)
{
    ui::Control& koodit = c(QStringLiteral("AlvMääritysCombo"));
    auto* lista = koodit.widgetAs<QComboBox>();
    // A line added for the previous account's code that is not in use goes.
    int16_t kaikki = -1;
    const int käytössä = int(AlvKoodiNimi(kaikki).count(u',')) + 1;
    while (lista->count() > käytössä)
        lista->removeItem(lista->count() - 1);
    int32_t rivi = -1;
    for (int32_t i = 0; i < koodit.ListCount() && rivi < 0; ++i)
        if (koodit.List(i).trimmed().section(u' ', 0, 0).toInt() == koodi)
            rivi = i;
    if (rivi < 0) {
        // A stored code not in use is shown as such and kept by a save, never replaced unseen.
        koodit.AddItem(AlvKoodinRivi(int16_t(koodi)));
        rivi = koodit.ListCount() - 1;
    }
    koodit.setListIndex(rivi);
    // The choice runs also when the line stays the one already chosen.
    alvKoodiValittu();
}

void TiliForm::alvKoodiValittu()
{
    Kentänmuutos();
    const AlvKoodinKentät kentät = AlvKoodinKentätKoodille(valittuAlvKoodi());
    if (kentät.vastatilitTyhjennetään)
        TietoKenttä(2).setText(QString());
    TietoKenttä(2).setEnabled(kentät.vastatilit);
    c(QStringLiteral("Label"), 4).setEnabled(kentät.vastatilit);
    c(QStringLiteral("AlvProsentitCombo")).setEnabled(kentät.prosentit);
    c(QStringLiteral("Label"), 3).setEnabled(kentät.prosentit);
    for (ui::Control* k : {&c(QStringLiteral("Label"), 10), &c(QStringLiteral("Label"), 11), &TietoKenttä(11), &TietoKenttä(12),
                           &c(QStringLiteral("YhteisöhankintojenAlvVelkatiliLabel")),
                           &c(QStringLiteral("YhteisöhankintojenAlvSaamistiliLabel"))})
        k->setVisible(kentät.lisätilit);
    if (kentät.lisätilit) {
        c(QStringLiteral("Label"), 10).setCaption(kentät.velkatiliOtsikko);
        c(QStringLiteral("Label"), 11).setCaption(kentät.saamistiliOtsikko);
    }
}

void TiliForm::AlvProsenttienOletusvastatilit()
{
    if (OnkoFormNäkyvissä(this) == 0 || !TietoKenttä(2).Enabled())
        return;
    const Oletusvastatilit oletus = AlvOletusvastatilit(c(QStringLiteral("AlvProsentitCombo")).Text(), AlvMäärityksetTeksti);
    TietoKenttä(2).setText(oletus.vastatilit);
    // Only some of the rates have a default: the others keep their places for the user to fill.
    if (!oletus.vastatilit.isEmpty() && !oletus.puuttuvat.isEmpty())
        HuomautusNäytä(this, QStringLiteral("Alv-prosentille ") + oletus.puuttuvat.join(QStringLiteral(", "))
                                 + QStringLiteral(" ei ole oletusvastatiliä, anna vastatili sen kohdalle"));
}

void TiliForm::Alv_vastatilien_nimet()
{
    const QString teksti = TietoKenttä(2).Text().trimmed();
    QStringList rivit;
    if (!teksti.isEmpty())
        for (const QString& osa : teksti.split(u',')) {
            const QString tili = osa.trimmed();
            rivit << tili + u'=' + TilinNimiSoluun(QStringLiteral("TilinNimi"), {tili, 2}).toString();
        }
    c(QStringLiteral("AlvVastatilitCaption")).setCaption(rivit.join(u'\r'));
    LueMuokattavaTiliMuistiin();
}

void TiliForm::Alv_yhteisöhankintatilienNimet(int indeksi)
{
    if (indeksi != 11 && indeksi != 12)
        return;
    const QString tili = TietoKenttä(indeksi).Text();
    const QString nimi = TiliOnko(tili, 1) != 0 ? KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString()
                                                : QStringLiteral("Tiliä ") + tili + QStringLiteral(" ei ole");
    c(indeksi == 11 ? QStringLiteral("YhteisöhankintojenAlvVelkatiliLabel") : QStringLiteral("YhteisöhankintojenAlvSaamistiliLabel"))
        .setCaption(nimi);
    LueMuokattavaTiliMuistiin();
}

}  // namespace zelvo
