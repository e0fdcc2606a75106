// The choice list, reached through the window registered under its name.

#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"

#include <QStringList>

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");

// Runs the window's entry; false when no window offers one.
bool kysy(const QString& kysymys, int32_t& valinta, QString& lista, QString& optiot, int32_t& tulos)
{
    ui::Form* ikkuna = ui::forms().instance(ValintalistaFormNimi);
    QString otsikko;
    return ui::callByName<ui::ValintalistaSuoritus>(ikkuna, [&](ui::ValintalistaSuoritus& k) {
        tulos = k.ValintalistaSuorita(kysymys, otsikko, valinta, lista, optiot);
    });
}

QStringList rivit(const QString& lista)
{
    QStringList r = lista.split(Rivinvaihto);
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// Row `rivi` (from 1) of the list as shown, found in the list as given: the same text, the same
// copy among equal rows (sorting keeps equal rows in their order).
int32_t annetunListanRivi(const QString& annettu, const QString& näytetty, int32_t rivi)
{
    const QStringList näytetyt = rivit(näytetty);
    if (rivi < 1 || rivi > näytetyt.size())
        return rivi;
    const QString& teksti = näytetyt[rivi - 1];
    const qsizetype kopio = näytetyt.mid(0, rivi - 1).count(teksti);
    const QStringList annetut = rivit(annettu);
    qsizetype nähty = 0;
    for (qsizetype i = 0; i < annetut.size(); ++i) {
        if (annetut[i] == teksti && nähty++ == kopio)
            return int32_t(i + 1);
    }
    return rivi;
}

}  // namespace

int32_t ValintalistaKysy(int32_t& valinta, const QString& kysymys, QString& lista, const QString& optiot)
{
    QString optioteksti = optiot;  // what the list writes back stays here
    ui::uiServices().processEvents();
    int32_t tulos = 0;
    if (!kysy(kysymys, valinta, lista, optioteksti, tulos))
        KysymysPeruttu = -1;
    valinta = tulos;
    return tulos;
}

int32_t ValintalistaKysyAnnetustaListasta(int32_t& valinta, const QString& kysymys, const QString& lista,
                                          const QString& optiot)
{
    QString näytetty = lista;
    const int32_t rivi = ValintalistaKysy(valinta, kysymys, näytetty, optiot);
    valinta = annetunListanRivi(lista, näytetty, rivi);
    return valinta;
}

}  // namespace zelvo
