// The commands of the print-selection dialog: its buttons and labels, the right-click commands of
// the rows and of the list definition, and Ok.

#include "printing/TulRajausform.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/optiolista.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/kenttakuvaus.h"
#include "forms/popupvalikko.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/UiServices.h"
#include "printing/KirjoittimenMarginaalit.h"
#include "printing/kirjoittimet.h"
#include "printing/listamaaritysmuutos.h"
#include "printing/rajausarvot.h"
#include "printing/rajauspikavalinnat.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"
#include "printing/tulrajausnakyma.h"

namespace zelvo {

namespace {

const QString Mistä = QStringLiteral("TulMista");
const QString LueTiedostosta = QStringLiteral("Lue tulostusrajausarvot tiedostosta");
const QString MuutaLista = QStringLiteral("Muuta rajausarvolistaa");
const QString PdfTiedosto = QStringLiteral("Tulostus.pdf");
const QString TiedostoSuodatin = QStringLiteral(
    "PDF-tiedostot (*.pdf)|*.pdf|HTML-tiedostot (*.htm)|*.htm|RTF-tiedostot (*.rtf)|*.rtf|"
    "Tekstitiedostot (*.txt)|*.txt|Kaikki tiedostot (*.*)|*.*");
constexpr int Tiedostoon = 2;

QString rajausarvot(int k)
{
    return OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[size_t(k)]);
}

// Puts a value list into the row's options after checking its items by the row's type; a list with
// an item that is no value of that type leaves the options as they were, with a notice.
void rajausarvotAseta(ui::Form& form, int k, const QString& lista)
{
    QString virheellinen;
    const std::optional<QString> arvot = RajausarvolistaKyselyyn(RajausTyyppi[size_t(k)], lista, virheellinen);
    if (!arvot) {
        HuomautusNäytä(&form, QStringLiteral("Rajausarvo ei kelpaa: ") + virheellinen);
        return;
    }
    RajausMääritys[size_t(k)] = RajausarvotAseta(RajausMääritys[size_t(k)], *arvot);
}

}  // namespace

QString TulRajausform::RivinKomennot(int k)
{
    if (k < 0 || k >= RajausRivejä) {
        return QString();
    }
    QString komennot;
    const int16_t tyyppi = RajausTyyppi[size_t(k)];
    if (tyyppi == RajausPvm) {
        komennot = QStringLiteral("Tämä pvm/Tämä kk/Tämä vuosi/Viime kk/Viime vuosi/Kuukauden eka pvm/Kuukauden vika pvm");
    }
    if (LukuTekstistä(OptioArvo(QStringLiteral("Rajauskenttä"), RajausMääritys[size_t(k)])) == 0) {
        if (!rajausarvot(k).isEmpty()) {
            komennot += QStringLiteral("/Näytä rajausarvot/Poista rajausarvot");
        } else {
            const QString tiedosto = RajausarvotiedostonNimi(RajausMääritys[size_t(k)]);
            if (!tiedosto.isEmpty() && OnkoFile(tiedosto, -1)) {
                komennot += u'/' + LueTiedostosta + u' ' + tiedosto;
            }
        }
        if (tyyppi > 0 && tyyppi != RajausPvm) {
            komennot += u'/' + MuutaLista;
        }
    }
    return komennot;
}

QString TulRajausform::ValittuKirjoitin() const
{
    const QString nimi = c(QStringLiteral("Kirjoitin")).Caption();
    return nimi.trimmed().compare(OletuskirjoitinValinta, Qt::CaseInsensitive) == 0 ? OletuskirjoitinNimi() : nimi;
}

int16_t TulRajausform::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (painike == 2 && kontrolli.Name() == Mistä && kontrolli.Index() >= 0 && kontrolli.Index() < RajausRivejä) {
        FokusAseta(&kontrolli);  // the row commands act on the focused row
        PopupKomentolista = RivinKomennot(kontrolli.Index());
    } else if (painike == 2 && (kontrolli.Name() == QStringLiteral("Picture1") || kontrolli.Name() == QStringLiteral("Picture2"))) {
        PopupKomentolista = QStringLiteral("Näytä listamääritys/Muuta listamääritystä");
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void TulRajausform::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    const int indeksi = kontrolli.Index();
    if (nimi == QStringLiteral("Rajausarvovalinta") && indeksi >= 0) {
        if (ui::Control* kenttä = control(Mistä, indeksi)) {
            FokusAseta(kenttä);
            PopupKomento = MuutaLista;
            PopupToimintoSuorita();
        }
    } else if (nimi == QStringLiteral("TyhjennäValinnat")) {
        valinnatTyhjennä();
    } else if (nimi == QStringLiteral("Tulostusvalinta")) {
        laiteValittu(indeksi);
    } else if (nimi == QStringLiteral("Kirjoitin") || (nimi == QStringLiteral("Selauslabel") && indeksi == 2)) {
        kirjoitinValitse();
    } else if (nimi == QStringLiteral("KirjMarginaalit")) {
        Odota();
        KirjoittimenMarginaalitNäytä();
        OdotaPois();
    } else if (nimi == QStringLiteral("TarraArkki") || (nimi == QStringLiteral("Selauslabel") && indeksi == 0)) {
        tarraArkkiValitse();
    } else if (nimi == QStringLiteral("Tarramääritys") || (nimi == QStringLiteral("Selauslabel") && indeksi == 1)) {
        tarramääritysValitse();
    } else if (nimi == QStringLiteral("Tulostusjärjestys")) {
        c(QStringLiteral("TuljärjestysKenttä")).setCaption(kontrolli.Text());
    } else if (nimi == QStringLiteral("Ok")) {
        ok();
    } else if (nimi == QStringLiteral("Peruutus")) {
        RajausruudunTila = 3;
        Unload();
    } else if (nimi == QStringLiteral("Nakyma")) {
        NäkymäAvaa();
    }
}

// Whether the user sees the control: it and every container it lies in are shown.
bool TulRajausform::näkyvissä(const ui::Control& kontrolli)
{
    for (const ui::Control* k = &kontrolli; k; k = k->container()) {
        if (!k->Visible()) {
            return false;
        }
    }
    return true;
}

void TulRajausform::laiteValittu(int laite)
{
    const bool kirjoittimelle = laite == 1;
    c(QStringLiteral("KirjoitinvalintaTeksti")).setEnabled(kirjoittimelle);
    c(QStringLiteral("Kirjoitin")).setEnabled(kirjoittimelle);
    c(QStringLiteral("Selauslabel"), 2).setEnabled(kirjoittimelle);
}

void TulRajausform::kirjoitinValitse()
{
    ui::Control& kirjoitin = c(QStringLiteral("Kirjoitin"));
    QString valinta = kirjoitin.Caption();
    if (KirjoitinValitse(valinta, QStringLiteral("Valitse kirjoitin")) != 0) {
        kirjoitin.setCaption(valinta);
        c(QStringLiteral("Ok")).setEnabled(true);
    }
}

void TulRajausform::tarraArkkiValitse()
{
    const QString valittu = FileValitse ? FileValitse(QStringLiteral("*.TRA"), QStringLiteral("Mille tarra-arkille tulostetaan"),
                                                      TarraArkkiTiedosto, QString())
                                        : QString();
    TarraArkkiTiedosto = valittu.isEmpty() ? QStringLiteral("TARARKKI.TRA") : valittu;
    c(QStringLiteral("TarraArkki")).setCaption(TarraArkkiTiedosto);
    if (TarraArkkiLue) {
        TarraArkkiLue();
    }
    if (!TarraKirjoitin.isEmpty()) {
        c(QStringLiteral("Kirjoitin")).setCaption(TarraKirjoitin);
    }
}

void TulRajausform::tarramääritysValitse()
{
    TarraTiedosto = FileValitse ? FileValitse(QStringLiteral("*.TR"), QStringLiteral("Mitä tarramääritystä käytetään"),
                                              TarraTiedosto, QString())
                                : QString();
    if (!TarraTiedosto.isEmpty()) {
        c(QStringLiteral("Tarramääritys")).setCaption(TarraTiedosto);
    }
}

void TulRajausform::ok()
{
    if (näkyvissä(c(QStringLiteral("ArvopvmKenttä"))) && !arvopvmTarkista()) {
        ViestiHuutomerkki(VirheTeksti);
        FokusAseta(control(QStringLiteral("ArvopvmKenttä")));
        return;
    }
    for (int k = 0; k < RajausRivejä; ++k) {
        ui::Control* mistä = control(Mistä, k);
        if (!mistä) {
            break;
        }
        const bool pakollinen = LukuTekstistä(OptioArvo(QStringLiteral("Pakollinen"), RajausMääritys[size_t(k)])) != 0;
        if (näkyvissä(*mistä) && pakollinen && RajausLippu1[size_t(k)] == 0 && mistä->Text().trimmed().isEmpty()) {
            const ui::Control* kysymys = control(QStringLiteral("Kysymysteksti"), k);
            VIESTI(QStringLiteral("Kenttään ") + (kysymys ? kysymys->Caption() : QString()) + QStringLiteral("\r\n")
                   + QStringLiteral("on arvo syötettävä"));
            FokusAseta(mistä);
            return;
        }
    }
    if (c(QStringLiteral("Tulostusvalinta"), Tiedostoon).Value() != 0) {
        if (TulostustiedostoNimi.isEmpty()) {
            TulostustiedostoNimi = PdfTiedosto;
        }
        ui::FileDialogRequest pyyntö;
        pyyntö.mode = ui::FileDialogMode::Save;
        pyyntö.filter = TiedostoSuodatin;
        pyyntö.filterIndex = 1;
        pyyntö.fileName = TulostustiedostoNimi;
        pyyntö.flags = ui::FileDialogHideReadOnly;
        const std::optional<ui::FileDialogResult> valinta = ui::uiServices().chooseFile(pyyntö);
        if (!valinta || valinta->fileName.isEmpty() || !PäälleTallennusSallittu(valinta->fileName)) {
            return;
        }
        TulostustiedostoNimi = valinta->fileName;
        OhjelmahakemistoonSiirry();
    }
    RajausruudunTila = 2;
    vastauksetMuistiin();
    OdotusTeksti = QStringLiteral("Tulostusmäärityksen käsittely käynnissä");
    OdotaRuutuNäytä(-2);
    ui::uiServices().processEvents();
    Hide();
}

void TulRajausform::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    const int k = komentorivi();
    if (komento == QStringLiteral("Näytä listamääritys")) {
        listamääritysNäytä();
    } else if (komento == QStringLiteral("Muuta listamääritystä")) {
        listamääritysMuuta();
    } else if (k >= 0) {
        if (komento == QStringLiteral("Kuukauden eka pvm") || komento == QStringLiteral("Kuukauden vika pvm")) {
            const QDate tänään = RajausTänään();
            const QString pvm = komento.endsWith(QStringLiteral("eka pvm")) ? KuukaudenEkaPvm(tänään) : KuukaudenVikaPvm(tänään);
            ui::sendKeyStrokes(ui::literalKeyStrokes(pvm));
        } else if (const std::optional<Pvmväli> väli = PvmväliKomennolle(komento, RajausTänään())) {
            pvmKomento(*väli, k);
        } else if (komento.left(LueTiedostosta.size()) == LueTiedostosta) {
            rajausarvotLue(k);
        } else if (komento == QStringLiteral("Näytä rajausarvot")) {
            VIESTI(QStringLiteral("Rajausarvot= ") + rajausarvot(k));
        } else if (komento == QStringLiteral("Poista rajausarvot")) {
            RajausMääritys[size_t(k)] = OptioArvo(QStringLiteral("\\\\Rajausarvot"), RajausMääritys[size_t(k)]);
        } else if (komento == MuutaLista) {
            rajausarvotMuuta(k);
        }
    }
    PopupValittu = 0;
}

void TulRajausform::pvmKomento(const Pvmväli& väli, int k)
{
    ui::Control& mistä = c(Mistä, k);
    ui::Control* mihin = control(QStringLiteral("TulMihin"), k);
    mistä.setText(väli.mistä);
    RajausArvo1[size_t(k)] = mistä.Text();
    if (mihin) {
        mihin->setText(väli.mihin);
        RajausArvo2[size_t(k)] = mihin->Text();
    }
}

void TulRajausform::rajausarvotLue(int k)
{
    Odota();
    rajausarvotAseta(*this, k, RajausarvotiedostoLue(RajausarvotiedostonNimi(RajausMääritys[size_t(k)])));
    OdotaPois();
}

void TulRajausform::rajausarvotMuuta(int k)
{
    KysymysOletus = rajausarvot(k);
    KenttäPituus = 0;
    KysymysTeksti = QStringLiteral("Anna tulostettavat arvot (pilkulla eroteltuna)");
    KysymysOtsikko = QStringLiteral("Rajausarvojen syöttö");
    KysymysruutuNäytä(1);
    if (KysymysPeruttu != 0) {
        return;
    }
    QString vastaus = KysymysVastaus;
    vastaus.replace(QStringLiteral("\r\n"), QStringLiteral(",")).replace(u'\n', u',');
    rajausarvotAseta(*this, k, vastaus);
}

void TulRajausform::listamääritysNäytä() { ListamääritysNäytä(); }

void TulRajausform::listamääritysMuuta() { ListamääritysMuuta(); }

}  // namespace zelvo
