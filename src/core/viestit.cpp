/*
 * Puts every box through ViestiruutuNäytä, which builds the request and returns the user's answer.
 * The OK boxes and questions first convert their text and call OdotaPois; ViestiSuoraan does
 * neither. Only VIESTI is timed: it counts quick repeats before showing the box and stores the
 * closing time after it. ErrorShow builds its text from the current error record and ends in
 * VIESTI, so error boxes count as repeats too.
 */
#include "core/viestit.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tekstit_merkit.h"
#include "core/valitysmuuttujat.h"
#include "core/virhe.h"

namespace zelvo {

namespace {

constexpr double PikaViestinRaja = 0.3;  // seconds between boxes that count as a flood
constexpr int16_t PikaViestejäEnintään = 3;
constexpr double VuorokaudenSekunnit = 86400;

// Counts quick repeats of the plain OK box; a flood makes the next focus move skip once.
void ViestiToistoLaske()
{
    double väli = ui::uiServices().secondsOfDay() - RunkoTila::ViestiSuljettuAika;
    // Example: closed at 86399.9 and now 0.1 gives -86399.8, which becomes 0.2 s and still counts
    // as quick.
    if (väli < 0)
        väli += VuorokaudenSekunnit;  // the previous box closed before midnight
    if (väli < PikaViestinRaja) {
        ++RunkoTila::ViestiPikaLkm;
        // Three quick repeats pass; the fourth sets the flag. One slower box starts the count
        // again from 0 but leaves a flag already set.
        if (RunkoTila::ViestiPikaLkm > PikaViestejäEnintään)
            ViestiToistoEsto = -1;
    } else {
        RunkoTila::ViestiPikaLkm = 0;
    }
}

void OkRuutu(QString& teksti, ui::MessageIcon kuvake)
{
    // Written back through the reference, so the caller's variable holds the converted text after
    // the box.
    teksti = MerkitDosAnsiksi(teksti);
    OdotaPois();
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, kuvake);
}

bool KylläEiRuutu(const QString& kysymys, bool oletusKyllä)
{
    OdotaPois();
    // Cleared so that a cancel left by an earlier question is not taken for this one.
    KysymysPeruttu = 0;
    const ui::MessageResult vastaus = ViestiruutuNäytä(
        MerkitDosAnsiksi(kysymys), ui::MessageButtons::YesNo, ui::MessageIcon::None, oletusKyllä ? 0 : 1);
    // Any result other than Yes counts as No.
    return vastaus == ui::MessageResult::Yes;
}

QString OmaVirheteksti(int32_t numero, const QString& virheteksti)
{
    switch (numero) {
    case 9: return QStringLiteral("Taulukko ylittyi");
    case 3021: return QStringLiteral("Tietuetta ei ole (tauluun ei ole avattu tietoa)");
    case 3191: return QStringLiteral("Kenttä on jo tietokannassa, ei voi lisätä uudestaan");
    default: return virheteksti;
    }
}

}  // namespace

ui::MessageResult ViestiruutuNäytä(const QString& teksti, ui::MessageButtons painikkeet,
                                    ui::MessageIcon kuvake, int oletuspainike)
{
    ui::MessageRequest pyyntö;
    pyyntö.caption = SovelluksenOtsikko;
    pyyntö.text = teksti;
    pyyntö.buttons = painikkeet;
    pyyntö.icon = kuvake;
    pyyntö.defaultButton = oletuspainike;
    return ui::uiServices().showMessage(pyyntö);
}

void VIESTI(QString& teksti)
{
    ViestiToistoLaske();
    OkRuutu(teksti, ui::MessageIcon::None);
    // Taken after the modal box returns, so the time the user spends reading is not part of the
    // next gap.
    RunkoTila::ViestiSuljettuAika = ui::uiServices().secondsOfDay();
}

void VIESTI(const QString& teksti)
{
    // The copy gives the conversion something to write to, and as a non-const variable it selects
    // the other overload instead of calling this one again.
    QString kopio = teksti;
    VIESTI(kopio);
}

void ViestiHuutomerkki(QString& teksti) { OkRuutu(teksti, ui::MessageIcon::Exclamation); }

void ViestiHuutomerkki(const QString& teksti)
{
    QString kopio = teksti;
    ViestiHuutomerkki(kopio);
}

void ViestiStop(QString& teksti) { OkRuutu(teksti, ui::MessageIcon::Stop); }

void ViestiStop(const QString& teksti)
{
    QString kopio = teksti;
    ViestiStop(kopio);
}

void ViestiStop2(const QString& teksti) { ViestiStop(teksti); }

void ViestiSuoraan(const QString& teksti)
{
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

int16_t KysymysKylläEi(const QString& kysymys, int16_t oletusKyllä)
{
    return KylläEiRuutu(kysymys, oletusKyllä != 0) ? -1 : 0;
}

// KylläEiVastaus is read as the default before the answer overwrites it. Only 1 makes Yes the
// default here; a -1 gives No, unlike in KysymysKylläEi.
void Kysymys() { KylläEiVastaus = KylläEiRuutu(KysymysTeksti, KylläEiVastaus == 1) ? 1 : 0; }

void KysymysKutsu() { Kysymys(); }

QString VirheruudunTeksti(int32_t numero, const QString& virheteksti, const QString& kohta)
{
    const QString rivinvaihto = QStringLiteral("\r\n");
    QString teksti = QStringLiteral("VIRHE") + rivinvaihto + rivinvaihto + OmaVirheteksti(numero, virheteksti)
                     + rivinvaihto;
    // Zero and negative numbers get no number line.
    if (numero > 0)
        teksti += QStringLiteral("Virhenro: ") + LukuPerusmuoto(static_cast<double>(numero));
    if (!kohta.isEmpty())
        teksti += rivinvaihto + QStringLiteral("Virhekohta:") + kohta;
    if (numero == 484)
        teksti += rivinvaihto
                  + QStringLiteral("Ohjelma edellyttää että ainakin yksi kirjoitin on asennettu windowsiin.");
    return teksti;
}

void ErrorShow(const QString& kohta)
{
    const VirheTieto& virhe = NykyinenVirhe();
    QString teksti = VirheruudunTeksti(virhe.numero, virhe.teksti, kohta);
    ui::uiServices().beep();
    VIESTI(teksti);
}

}  // namespace zelvo
