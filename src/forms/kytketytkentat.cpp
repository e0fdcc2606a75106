/*
 * Keeps a fixed table of controls from several windows, tied together by section and key, and
 * copies a value entered in one to the others. Registering gives a control the text of a twin
 * already in the table; updating writes a new value into the entries of the pair, subject to the
 * parameter texts of the caller and of the entry. Section and key are upper-cased on the way in,
 * so pairs match regardless of case. A shared flag makes nested updates return, since a write may
 * set off another.
 */
#include "forms/kytketytkentat.h"

#include "core/luvut.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tekstit_perus.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/Form.h"

#include <cmath>

namespace zelvo {

namespace {

// An entry whose control's window has gone is free: nothing may be written into it.
bool vapaa(const KytkettyKenttä& kenttä) { return kenttä.osio.isEmpty() || !kenttä.kontrolli; }

void vapauta(KytkettyKenttä& kenttä) { kenttä = KytkettyKenttä(); }

bool pari(const KytkettyKenttä& kenttä, const QString& osio, const QString& avain)
{
    return !vapaa(kenttä) && kenttä.osio == osio && kenttä.avain == avain;
}

// A key of a parameter text read as a whole number; 0 when missing.
long parametriLuku(const QString& parametrit, const QString& osio, const QString& avain)
{
    QString arvo;
    QString varasto = parametrit;
    ParametriKäsittele(osio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return std::lround(LukuAlusta(arvo));
}

// Scans the whole table before taking a free entry, because the control may already stand under
// the pair further on; then nothing changes, its text included. When the table is full, nothing is
// registered.
void rekisteröi(ui::Form* form, const QString& osio, const QString& avain, ui::Control* kontrolli,
                const std::optional<QString>& parametrit)
{
    if (!kontrolli)
        return;
    QString arvo;
    bool kaksonen = false;
    for (const KytkettyKenttä& kenttä : KytketytKentät) {
        if (!pari(kenttä, osio, avain))
            continue;
        if (kenttä.kontrolli.get() == kontrolli)
            return;
        if (!kaksonen) {
            arvo = kenttä.kontrolli->Text();
            kaksonen = true;
        }
    }
    for (KytkettyKenttä& kenttä : KytketytKentät) {
        if (!vapaa(kenttä))
            continue;
        kenttä = {osio, avain, parametrit.value_or(QString()), form, ui::ControlRef(kontrolli)};
        // Without a twin arvo is empty, so the first control under a pair is cleared.
        kontrolli->setText(arvo);
        return;
    }
}

// The section only picks the mode here and is not compared: empty frees the form's entries, also
// those whose control has gone; any other text frees the first entry of the control.
void poista(ui::Form* form, const QString& osio, ui::Control* kontrolli)
{
    for (KytkettyKenttä& kenttä : KytketytKentät) {
        if (osio.isEmpty()) {
            if (kenttä.form == form && !kenttä.osio.isEmpty())
                vapauta(kenttä);
        } else if (!vapaa(kenttä) && kenttä.kontrolli.get() == kontrolli) {
            vapauta(kenttä);
            return;
        }
    }
}

}  // namespace

void KytketytKentätListaa(QString& lista)
{
    lista.clear();
    for (int i = 0; i < KytkettyjäEnintään; ++i) {
        const KytkettyKenttä& kenttä = KytketytKentät[size_t(i)];
        if (vapaa(kenttä))
            continue;
        lista += LukuPerusmuoto(double(i)) + u' ' + kenttä.osio + QStringLiteral(" , ") + kenttä.avain
                 + QStringLiteral(" , ") + (kenttä.form ? kenttä.form->Caption() : QString()) + QStringLiteral("\r\n");
    }
}

void KytketytKentätRekisteröi(ui::Form* form, int16_t tapa, const QString& osio, const QString& avain,
                              ui::Control* kontrolli, QString* lista, const std::optional<QString>& parametrit)
{
    switch (tapa) {
    case 0: rekisteröi(form, osio.toUpper(), avain.toUpper(), kontrolli, parametrit); break;
    case 1: poista(form, osio, kontrolli); break;
    case 2:
        if (lista)
            KytketytKentätListaa(*lista);
        break;
    default: break;
    }
}

void KytkettyKenttäTeksti(ui::Form* form, const QString& osio, const QString& avain, QString& tulos)
{
    tulos.clear();
    for (const KytkettyKenttä& kenttä : KytketytKentät) {
        if (pari(kenttä, osio.toUpper(), avain.toUpper()) && kenttä.form != form) {
            tulos = kenttä.kontrolli->Text();
            return;
        }
    }
}

void KytketytKentätPäivitä(ui::Form* form, const QString& osio, const QString& avain, QString& arvo,
                           const std::optional<QString>& parametrit)
{
    if (KytkentäPäivitysKäynnissä != 0 || osio.isEmpty() || avain.isEmpty())
        return;
    // Remembered so that a wait begun by the caller goes on after this call.
    const bool odottiJo = KursoriTila == int16_t(ui::MousePointer::Hourglass);
    Odota();
    const QString isoOsio = osio.toUpper();
    const QString isoAvain = avain.toUpper();
    arvo = MrkVälilyönnitPois(arvo);
    const QString kutsujanParametrit = parametrit.value_or(QString());
    const long vahvistettu = parametriLuku(kutsujanParametrit, QStringLiteral("Paluu"), QStringLiteral("Ok"));
    const bool automaattisesti = LukuAlusta(ParametriArvo(QStringLiteral("ParPäivRuudutAutom"), QStringLiteral("-1"))) != 0;
    // With the automatic setting off, only a confirmation of exactly -1 starts the copying, while
    // the entry condition further down accepts any value but 0.
    if (automaattisesti || vahvistettu == -1) {
        KytkentäPäivitysKäynnissä = -1;
        for (KytkettyKenttä& kenttä : KytketytKentät) {
            if (!pari(kenttä, isoOsio, isoAvain))
                continue;
            ui::Control* kontrolli = kenttä.kontrolli.get();
            if (kenttä.form == form) {
                // Controls of the calling window are written without the comparison and the
                // condition below, under a flag that is up only during the write.
                AutomaattiPäivitysKäynnissä = -1;
                kontrolli->setText(arvo);
                AutomaattiPäivitysKäynnissä = 0;
                continue;
            }
            if (MrkVälilyönnitPois(kontrolli->Text()) == arvo)
                continue;
            const long vainKunOk = parametriLuku(kenttä.parametrit, QStringLiteral("Paluuehto"), QStringLiteral("PaluuVainKunOk"));
            // An entry with PaluuVainKunOk -1 keeps its text when the caller's parameters hold no
            // Ok, which reads as 0.
            if (vainKunOk != 0 && vahvistettu == 0)
                continue;
            kontrolli->setText(arvo);
        }
        // Left at -1, the flag would make every later call return at its first check.
        KytkentäPäivitysKäynnissä = 0;
    }
    if (!odottiJo)
        OdotaPois();
}

}  // namespace zelvo
