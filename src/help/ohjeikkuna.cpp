#include "help/ohjeikkuna.h"

#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tekstit_perus.h"
#include "core/tiedostot_numerot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "help/ohjeform.h"
#include "help/ohjemuutosform.h"
#include "help/ohjeperusform.h"
#include "help/ohjetiedostot.h"
#include "help/opasteform.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/LateBound.h"

namespace zelvo {

namespace {

constexpr int16_t VasenPainike = 1;
constexpr int16_t OikeaPainike = 2;
constexpr int16_t VaihtoPohjassa = 1;
// The window or control lacks what the request needs of it.
constexpr int32_t VirhePuuttuvaOminaisuus = 438;

const QString VinkinNumerokenttä = QStringLiteral("VinkkiKäsNro");

// The popup's "Kentän ohje" showed the guide text in the help window during this request.
bool kenttäOhjeNäytetty = false;

QString opasteRtf(ui::Form& form, ui::Control* kontrolli)
{
    return OpasteOhjeRtfKoukku ? MrkVälilyönnitPois(OpasteOhjeRtfKoukku(form, kontrolli)) : QString();
}

// Reports the error that ended a request: a file handle that is not valid only the first time.
void virheIlmoita(int32_t virhe)
{
    if (virhe == VirhePuuttuvaOminaisuus) {
        VIESTI(QStringLiteral("Kentän ohjetietoa ei ole saatavilla"));
        return;
    }
    if (virhe == VirheVirheellinenNumero) {
        if (Virhe52Ilmoitettu != 0)
            return;
        Virhe52Ilmoitettu = -1;
    }
    VIESTI(QStringLiteral("Virhe ") + QString::number(virhe) + QStringLiteral(" ohjetekstin käsittelyssä"));
}

// The tip's number into the window's label.
bool vinkinNumeroAseta(ui::Form& form, int16_t numero)
{
    ui::Control* kenttä = form.control(VinkinNumerokenttä);
    if (!kenttä)
        return false;
    kenttä->setCaption(QString::number(numero));
    return true;
}

void pyyntöLopeta()
{
    OdotaPois();
    OhjeNäytössä = 0;
    OhjeNäytäKäynnissä = 0;
    PopupKomentolista.clear();
}

// What the request shows, in order; 0 or the error that ended it.
int32_t näytäOhjeet(ui::Form& form, ui::Control* kontrolli, int16_t& liput, int16_t ohjenumero, int16_t painike,
                    int16_t vaihto)
{
    OhjeNäytäTapa = painike;
    if (painike == VasenPainike) {
        ohjeForm().OhjetietoPiilota();
        return 0;
    }
    OhjetiedostotAvaa();
    if (painike == OikeaPainike && vaihto == VaihtoPohjassa) {
        if (liput != OhjeLippuVinkki)
            return OhjetekstitMuokkaa(kontrolli, ohjenumero);
        if (!vinkinNumeroAseta(form, ohjenumero))
            return VirhePuuttuvaOminaisuus;
        return VinkkiMuokkaa(kontrolli, ohjenumero);
    }
    if (OhjetiedostoPuuttuu[OhjeikkunanTiedosto] != 0)
        return 0;
    if (liput == 0)
        liput = OhjeLiputOletus;
    // The guide text already shown by the popup's "Kentän ohje" is not shown a second time.
    if ((liput & OhjeLippuIkkuna) && painike == OikeaPainike && !kenttäOhjeNäytetty) {
        QString teksti = opasteRtf(form, kontrolli);
        if (teksti.isEmpty()) {
            teksti = MrkVälilyönnitPois(OhjetekstiLue(OhjeikkunanTiedosto, ohjenumero));
            if (OhjetiedostoVirhe != 0)
                return OhjetiedostoVirhe;
        }
        OhjeKontrollille(form, kontrolli, teksti);
    }
    if (liput & OhjeLippuHuomautus) {
        const QString teksti = MrkVälilyönnitPois(OhjetekstiLue(OhjerivinTiedosto, ohjenumero));
        if (OhjetiedostoVirhe != 0)
            return OhjetiedostoVirhe;
        HuomautusNäytäViiveellä(&form, teksti);
    }
    if ((liput & OhjeLippuKeltainen) && ohjeForm().Tag == QStringLiteral("0")) {
        const QString teksti = MrkVälilyönnitPois(OhjetekstiLue(KeltaisenOhjeenTiedosto, ohjenumero));
        if (OhjetiedostoVirhe != 0)
            return OhjetiedostoVirhe;
        if (OnkoAktiivinenForm(form) != 0 && !teksti.isEmpty()) {
            if (!kontrolli)
                return VirhePuuttuvaOminaisuus;
            ohjeForm().KontrollinOhjeNäytä(form, *kontrolli, teksti);
        }
    }
    if (liput & OhjeLippuVinkki) {
        const QString teksti = OhjetekstiLue(VinkkienTiedosto, ohjenumero);
        if (OhjetiedostoVirhe != 0)
            return OhjetiedostoVirhe;
        if (!vinkinNumeroAseta(form, ohjenumero))
            return VirhePuuttuvaOminaisuus;
        KysymysTeksti = teksti;
    }
    return 0;
}

// A request of the main window's tips, without a window of its own: guarded as every request,
// with the help files open; an error that ends it is reported. Nothing while another one runs.
template <typename Toimi>
void vinkkipyyntö(Toimi&& toimi)
{
    if (OhjeNäytäKäynnissä != 0 || RuutujenSulkeminenKäynnissä != 0)
        return;
    OhjeNäytäKäynnissä = -1;
    OhjetiedostotAvaa();
    if (OhjetiedostoPuuttuu[OhjeikkunanTiedosto] == 0) {
        if (const int32_t virhe = toimi(); virhe != 0)
            virheIlmoita(virhe);
    }
    pyyntöLopeta();
}

// A tip, or with -2 the number of the last tip.
QString vinkkiLue(int16_t numero)
{
    QString teksti;
    vinkkipyyntö([&] {
        teksti = OhjetekstiLue(VinkkienTiedosto, numero);
        if (OhjetiedostoVirhe != 0)
            teksti.clear();
        return OhjetiedostoVirhe;
    });
    return teksti;
}

}  // namespace

void OhjeNäytä(ui::Form& form, ui::Control* kontrolli, int16_t& liput, int16_t ohjenumero, int16_t painike,
              int16_t vaihto)
{
    NäppäinViimeisin = 0;
    ViimeisinVaihtotila = 0;
    NäppäinKoodiEdellinen = 0;
    if (OhjeNäytäKäynnissä != 0 || RuutujenSulkeminenKäynnissä != 0)
        return;
    kenttäOhjeNäytetty = false;
    if (PopupValikkoNäytä(form, kontrolli, liput, ohjenumero, painike, vaihto) == -1) {
        ui::callByName<ui::PopupToiminnot>(&form, [](ui::PopupToiminnot& kohde) { kohde.PopupToimintoSuorita(); });
        return;
    }
    OhjeNäytäKäynnissä = -1;
    if (ohjenumero != 0) {
        if (const int32_t virhe = näytäOhjeet(form, kontrolli, liput, ohjenumero, painike, vaihto); virhe != 0)
            virheIlmoita(virhe);
    }
    pyyntöLopeta();
}

int16_t VinkkienLukumäärä() { return int16_t(LukuAlusta(vinkkiLue(SuurinOhjenumeroPyyntö))); }

QString VinkkiTeksti(int16_t numero) { return MrkVälilyönnitPois(vinkkiLue(numero)); }

void VinkkiMuokkaus(int16_t numero)
{
    vinkkipyyntö([numero] { return VinkkiMuokkaa(nullptr, numero); });
}

namespace {

// The help window text of the field's number, or of its window's. Read without the notice of a
// missing text: the caller tells once when neither has one.
QString numeronOhje(const ui::Form& form, const ui::Control* kontrolli)
{
    const auto* numerot = dynamic_cast<const KentänOhjenumerot*>(&form);
    if (!numerot)
        return QString();
    OhjetiedostotAvaa();
    if (OhjetiedostoPuuttuu[OhjeikkunanTiedosto] != 0)
        return QString();
    QString teksti;
    for (const int16_t numero : {numerot->KentänOhjenumero(kontrolli), numerot->IkkunanOhjenumero()}) {
        if (numero > 0 && teksti.isEmpty())
            teksti = MrkVälilyönnitPois(OhjetekstiLueIlmoituksetta(OhjeikkunanTiedosto, numero));
    }
    OhjeNäytössä = 0;
    return teksti;
}

}  // namespace

void KentänOhjeNäytä(ui::Form& form, ui::Control* kontrolli)
{
    QString teksti = opasteRtf(form, kontrolli);
    if (teksti.isEmpty())
        teksti = numeronOhje(form, kontrolli);
    kenttäOhjeNäytetty = !teksti.isEmpty();
    if (teksti.isEmpty()) {
        VIESTI(QStringLiteral("Kentän ohjetietoa ei ole saatavilla"));
        return;
    }
    OhjeKontrollille(form, kontrolli, teksti);
}

void OhjeAsenna()
{
    runkoKoukut().kenttäOhje = [](ui::Form& form, ui::Control* kontrolli) { KentänOhjeNäytä(form, kontrolli); };
    runkoKoukut().ohjetietoPois = [] { ohjeForm().OhjetietoPoisRuudusta(); };
    OpasteOhjeRtfKoukku = [](ui::Form& form, ui::Control* kontrolli) {
        return OpasteFormi().OpasteOhjeRtf(&form, kontrolli);
    };
    OpasteOhjeNimelläRtfKoukku = [](const QString& viitenimi) { return OpasteFormi().OpasteOhjeNimelläRtf(viitenimi); };
}

}  // namespace zelvo
