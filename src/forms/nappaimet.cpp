#include "forms/nappaimet.h"

#include "forms/runkoyhteydet.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

uint8_t capsLockTavu() { return CapsLockLue ? CapsLockLue() : 0; }

void capsLockTavuAseta(uint8_t tavu)
{
    if (CapsLockAseta)
        CapsLockAseta(tavu);
}

}  // namespace

QString NäppäimetSuojaa(const QString& teksti)
{
    QString suojattu;
    suojattu.reserve(teksti.size());
    for (QChar merkki : teksti) {
        if (merkki == u'(')
            suojattu += QStringLiteral("({(})");
        else if (merkki == u')')
            suojattu += QStringLiteral("({)})");
        else if (merkki == u'%')
            suojattu += QStringLiteral("{%}");
        else if (merkki == u'+')
            suojattu += QStringLiteral("{+}");
        else
            suojattu += merkki;
    }
    return suojattu;
}

void NäppäimetLähetä(QString& näppäimet, int16_t lippu)
{
    if (NäppäimetLähetäKesken != 0)
        return;
    NäppäimetLähetäKesken = -1;
    if (lippu == 0)
        näppäimet = NäppäimetSuojaa(näppäimet);
    const bool tilaKäytössä = EiNäppäinstatuksenTarkastusta == 0;
    const uint8_t capsLock = tilaKäytössä ? capsLockTavu() : 0;
    ui::sendKeys(näppäimet);
    if (tilaKäytössä && capsLockTavu() != capsLock)
        capsLockTavuAseta(capsLock);
    NäppäimetLähetäKesken = 0;
}

void NäppäimetLähetä(const QString& näppäimet, int16_t lippu)
{
    QString kopio = näppäimet;
    NäppäimetLähetä(kopio, lippu);
}

void TekstiNäppäile(ui::Control& kontrolli, const QString& teksti)
{
    const ui::ControlRef kohde(&kontrolli);
    const int16_t aiempi = NäppäinLähetysKäynnissä;
    NäppäinLähetysKäynnissä = -1;
    for (QChar merkki : teksti) {
        ui::Control* nyt = kohde.get();
        if (!nyt)
            break;
        if (merkki == u'\r')
            continue;
        const bool rivinvaihto = merkki == u'\n';
        if (rivinvaihto && !nyt->MultiLine())
            continue;
        int16_t koodi = rivinvaihto ? int16_t(13) : int16_t(merkki.unicode());
        nyt->form().onKeyPress(*nyt, koodi);
        nyt = kohde.get();
        if (!nyt || koodi == 0)
            continue;
        TekstiLisää(*nyt, koodi == 13 ? QStringLiteral("\n") : QString(QChar(char16_t(koodi))));
    }
    NäppäinLähetysKäynnissä = aiempi;
}

int16_t VaihtonäppäimetTila()
{
    ui::uiServices().processEvents();
    const ui::KeyboardState tila = ui::uiServices().keyboardState();
    return int16_t((tila.shift ? 1 : 0) + (tila.control ? 2 : 0) + (tila.alt ? 4 : 0));
}

int16_t CapsLockTila() { return EiNäppäinstatuksenTarkastusta != 0 ? 0 : capsLockTavu(); }

void CapsLockVaihda()
{
    if (EiNäppäinstatuksenTarkastusta != 0)
        return;
    capsLockTavuAseta(capsLockTavu() == 0 ? 1 : 0);
}

}  // namespace zelvo
