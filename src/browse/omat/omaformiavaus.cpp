/*
 * Opens the windows that description files define, runs the action attached to an icon and fills
 * the menu of list files. Opening starts from the file name in the parameter text: a loaded window
 * whose Tag is that name is activated again, otherwise the description decides which type of
 * window is created. An icon leads to the same opening or to TkTulostus, by the ending of its
 * target.
 */
#include "browse/omat/omaformiavaus.h"

#include "browse/omat/OmaFormi.h"
#include "browse/omat/OmaSelausformi.h"
#include "browse/omat/kuvaustiedosto.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "forms/selausnappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "lists/tktulostus.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/MenuItem.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace zelvo {

namespace {

// Opens a new window of the type that the description's first "formintyyppi" line names.
void uusiIkkuna(QString& parametrit, const QString& kuvaus, const QString& tiedosto)
{
    const QStringList rivit = kuvaus.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const Kuvausrivi rivi = KuvausriviJaa(KuvausriviSiivoa(rivit[i]));
        if (rivi.avain == QStringLiteral("formintyyppi")) {
            const QString tyyppi = rivi.arvo.toLower();
            // OmaFormi gets only the parameters, while OmaSelausformi is also handed the
            // description text.
            if (tyyppi == QStringLiteral("omaformi"))
                ui::forms().create<OmaFormi>().FormAloitus(parametrit);
            else if (tyyppi == QStringLiteral("omaselausformi"))
                ui::forms().create<OmaSelausformi>().Aloitus(parametrit, kuvaus);
            else
                ViestiStop(QStringLiteral("Virheellinen formin tyyppi: ") + rivit[i]);
            // The first type line settles the matter even when its type is unknown, so only one
            // message is shown.
            return;
        }
    }
    ViestiStop(QStringLiteral("Oman formin tyyppiä ei ole määritelty kuvaustiedostossa '") + tiedosto + u'\'');
}

}  // namespace

void OmaFormiAvaa(QString& parametrit, const QString& kuvaus)
{
    Odota();
    RuutuAvautumassa = -1;
    const QString tiedosto = ToimintopyyntöArvo(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"));
    ui::Form* auki = nullptr;
    for (ui::Form* form : ui::forms().loaded()) {
        // Without the test for an empty Tag, an empty file name would match any window that has no
        // Tag. The comparison minds case.
        if (!form->Tag.isEmpty() && form->Tag == tiedosto) {
            auki = form;
            break;
        }
    }
    if (auki)
        ui::callByName<SelausruudunAktivointi>(auki, [&](SelausruudunAktivointi& a) { a.AktivoiUusillaMäärityksillä(parametrit); });
    else
        uusiIkkuna(parametrit, kuvaus.isEmpty() ? KuvaustiedostoLue(tiedosto) : kuvaus, tiedosto);
    Odota();
    // Waiting events are handled while RuutuAvautumassa is still -1, so their handlers see the
    // opening as in progress.
    QCoreApplication::processEvents();
    RuutuAvautumassa = 0;
    OdotaPois();
}

int16_t IkoniToimintoSuorita(ui::Form&, ui::Control& ikoni)
{
    QString suoritettava = OptioArvo(QStringLiteral("Suorita"), ikoni.Tag);
    // The last four characters in lower case decide the action: "Tilaus.FLM" gives ".flm".
    const QString pääte = suoritettava.right(4).toLower();
    if (pääte == QStringLiteral(".flm")) {
        QString parametrit;
        // Builds the same option that OmaFormiAvaa reads the file name from.
        ToimintopyyntöAseta(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"), suoritettava);
        OmaFormiAvaa(parametrit);
    } else if (pääte == QStringLiteral(".lst") || pääte == QStringLiteral(".lis")) {
        TkTulostus(suoritettava);
    } else {
        ViestiStop(QStringLiteral("Virheellinen toimintamääritys ikonilla"));
    }
    return 0;
}

void OmatListatValikkoon(ui::Form& pääikkuna)
{
    constexpr int Kohtia = 10;
    // Empty parts are skipped, so an empty listing gives no names and the submenu is disabled
    // below.
    QStringList nimet = DirLista(QStringLiteral("*.LST")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The folder listing has no defined order here: the lists are offered by name.
    std::sort(nimet.begin(), nimet.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const int täytetyt = int(std::min<qsizetype>(nimet.size(), Kohtia));
    for (int i = 0; i < täytetyt; ++i) {
        ui::MenuItem* kohta = pääikkuna.menu(QStringLiteral("TulostuksetOmat"), i);
        if (!kohta)
            continue;
        // The tenth item stands for more lists, not for the tenth file: with 10 or more files,
        // nine are shown by name.
        kohta->setCaption(i == Kohtia - 1 ? QStringLiteral("Lisää...") : nimet[i]);
        kohta->setVisible(true);
    }
    if (ui::MenuItem* alavalikko = pääikkuna.menu(QStringLiteral("Tulostusalavalikko"), 9)) {
        alavalikko->setEnabled(täytetyt > 0);
        if (täytetyt > 0) {
            // With 3 lists, items 3 to 9 are hidden. With none the items are left as they are.
            for (int i = täytetyt; i < Kohtia; ++i) {
                if (ui::MenuItem* kohta = pääikkuna.menu(QStringLiteral("TulostuksetOmat"), i))
                    kohta->setVisible(false);
            }
        }
    }
    // The item is only ever enabled here; with a YrityksiäLkm of 0 or 1 it keeps the state it had.
    if (YrityksiäLkm > 1) {
        if (ui::MenuItem* yritykset = pääikkuna.menu(QStringLiteral("MenuTiedosto"), 1))
            yritykset->setEnabled(true);
    }
}

}  // namespace zelvo
