/*
 * Fills one list from the table slots and the other from the chosen table's recordset, and keeps
 * the latest choices as texts that the return buttons copy out. Aloitus has to run first: it loads
 * the form and stores the return widget and the options. Clicks then go through onClick to the two
 * list handlers or to palauta. The recordset is not kept between clicks but looked up again by
 * table name. The popup commands pass the table name to two free functions, which print the field
 * listing or write it to a file.
 */
#include "browse/TietokantakentanValinta.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/nayttotiedostot.h"
#include "core/parametriteksti.h"
#include "core/tekstit_arvot.h"
#include "core/viestit.h"
#include "database/kenttamaaritykset.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietojensiirto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/popupvalikko.h"
#include "printing/tulostustyo.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PrintSurface.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace zelvo {

namespace {

// Reads one option of section KentänValinta as a number. The range test stands before the cast
// because converting a double that int16_t cannot hold is undefined in C++; 40000 therefore gives
// 0, and so would NaN, which fails both comparisons.
int16_t valinta(const QString& parametrit, const QString& avain)
{
    QString arvo;
    QString varasto = parametrit;
    ParametriKäsittele(QStringLiteral("KentänValinta"), avain, arvo, varasto, QStringLiteral("{Arvo}"));
    const double luku = LukuAlusta(arvo);
    return luku >= -32768 && luku <= 32767 ? int16_t(luku) : 0;
}

// The open recordset of the table: the lowest open slot of that name, the parameter table's slot 0
// included.
jet::Recordset* taulunTietue(const QString& taulu)
{
    // A negative slot number means that no slot was found; callers then get null and have to test
    // for it.
    const int paikka = DblaskutusTietoja(taulu, QString(), QStringLiteral("taulunro")).toInt();
    return paikka >= 0 ? TaulupaikanTietue(paikka) : nullptr;
}

QWidget* widgetNimellä(const QString& nimi)
{
    // The first match wins when several widgets share the name. With no match the result is null,
    // and the picker opens without a return target.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == nimi)
            return w;
    return nullptr;
}

}  // namespace

TietokantakentänValinta::TietokantakentänValinta() : Form(KentänValintaNimi)
{
    // The same slot number is used in onLoad and onUnload, so the position that is saved is the
    // one restored the next time.
    WinParamNro = KentänValintaIkkunapaikka;
    hookUse.activate = false;
    hookUse.deactivate = false;
}

void TietokantakentänValinta::build()
{
    setCaption(QStringLiteral("Tietokantakentän valinta"));
    // The window is sized in pixels while Move takes twips. At 15 twips to a pixel the right edge
    // of the lists, 3100 + 2900 = 6000 twips, falls on pixel 400, inside the 420.
    window()->resize(420, 420);
    addControl(ui::ControlKind::ListBox, QStringLiteral("Taululista")).Move(100, 100, 2900, 3000);
    addControl(ui::ControlKind::ListBox, QStringLiteral("Kenttälista")).Move(3100, 100, 2900, 3000);
    ui::Control& järjestys = addControl(ui::ControlKind::CheckBox, QStringLiteral("Aakkosjärjestyksessä"));
    järjestys.setCaption(QStringLiteral("Aakkosjärjestyksessä"));
    järjestys.Move(3100, 3150, 2900, 255);
    addControl(ui::ControlKind::Label, QStringLiteral("KäsiteltäväKenttä")).Move(100, 3450, 5900, 500);
    // The lines below address the buttons by their index in this list, so a change of order here
    // must be followed there.
    const QList<std::pair<QString, QString>> painikkeet{
        {QStringLiteral("PalautaTaulunNimi"), QStringLiteral("Palauta &taulun nimi tekstiin")},
        {QStringLiteral("PalautaKentänNimi"), QStringLiteral("Palauta kentän &nimi tekstiin")},
        {QStringLiteral("PalautaKentänArvoTekstiin"), QStringLiteral("Palauta kentän &arvo tekstiin")},
    };
    for (const auto& [nimi, otsikko] : painikkeet)
        addControl(ui::ControlKind::CommandButton, nimi).setCaption(otsikko);
    control(painikkeet[0].first)->Move(100, 4000, 2900, 375);
    control(painikkeet[1].first)->Move(100, 4450, 2900, 375);
    control(painikkeet[2].first)->Move(3100, 4450, 2900, 375);
    // Both field buttons stay disabled until kenttäValittu finds a chosen field.
    control(painikkeet[1].first)->setEnabled(false);
    control(painikkeet[2].first)->setEnabled(false);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(100, 4950, 5900, 255);
}

void TietokantakentänValinta::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, KentänValintaIkkunapaikka);
}

// The cancel argument is left alone, so this handler does not stop the unloading. The choices are
// emptied so that the same object, if loaded again, starts without a chosen table or field.
void TietokantakentänValinta::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, KentänValintaIkkunapaikka);
    ValittuTaulu.clear();
    ValittuKenttä.clear();
    ValitunKentänArvo.clear();
    KentänNimet.clear();
}

void TietokantakentänValinta::Aloitus(QWidget* palautuskontrolli, const QString& parametrit)
{
    // Loading comes first because the controls used below exist only after the form is built.
    Load();
    // The table list is filled only while the window is hidden. When it is already open, the list
    // and the chosen rows stay as they are, and just the return widget and the options change to
    // those of the new opener.
    if (!Visible()) {
        ui::Control& taulut = *control(QStringLiteral("Taululista"));
        taulut.Clear();
        // The last slot is included in the loop. Slots without a name are skipped, and a name held
        // by two slots is added twice; both rows then lead to the same recordset, since the lookup
        // goes by name.
        for (int paikka = 0; paikka <= ViimeinenMahdollinenPaikka; ++paikka) {
            const QString nimi = TaulunNimi(int16_t(paikka));
            if (!nimi.isEmpty())
                taulut.AddItem(nimi);
        }
    }
    Palautustyyppi = valinta(parametrit, QStringLiteral("Palautustyyppi"));
    palautuskontrolli_ = palautuskontrolli;
    control(QStringLiteral("PalautaTaulunNimi"))->setVisible(valinta(parametrit, QStringLiteral("Palautataulu")) != 0);
    control(QStringLiteral("PalautaKentänNimi"))->setVisible(valinta(parametrit, QStringLiteral("Palautakenttä")) != 0);
    control(QStringLiteral("PalautaKentänArvoTekstiin"))
        ->setVisible(valinta(parametrit, QStringLiteral("Palautakentänarvo")) != 0);
    FormNäytä(*this);
}

void TietokantakentänValinta::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    // The sort box shares the handler of the table list, because a change of order means filling
    // the field list again.
    if (nimi == u"Taululista" || nimi == u"Aakkosjärjestyksessä")
        tauluValittu();
    else if (nimi == u"Kenttälista")
        kenttäValittu();
    else if (nimi == u"PalautaTaulunNimi")
        palauta(ValittuTaulu);
    else if (nimi == u"PalautaKentänNimi" && Palautustyyppi == 0)
        palauta(ValittuKenttä);
    else if (nimi == u"PalautaKentänNimi" && Palautustyyppi == 1)
        palauta(QStringLiteral("|<") + ValittuKenttä + QStringLiteral(">|"));
    else if (nimi == u"PalautaKentänArvoTekstiin")
        palauta(ValitunKentänArvo);
}

// Reads the field names afresh from the recordset each time, so unticking the sort box brings back
// the table's own order. Without a chosen row nothing changes.
void TietokantakentänValinta::tauluValittu()
{
    ui::Control& taulut = *control(QStringLiteral("Taululista"));
    if (taulut.ListIndex() < 0)
        return;
    ValittuTaulu = taulut.List(taulut.ListIndex());
    jet::Recordset* tietue = taulunTietue(ValittuTaulu);
    KentänNimet.clear();
    // A table without an open recordset gives an empty field list, and the notice below then
    // reports 0 fields and 0 records.
    if (tietue)
        for (int k = 0; k < tietue->fieldCount(); ++k)
            KentänNimet << tietue->field(k).def.name;
    // Names are compared in lower case by character code, not by the rules of a language; names
    // that differ only in case keep their table order.
    if (control(QStringLiteral("Aakkosjärjestyksessä"))->Value() != 0)
        std::stable_sort(KentänNimet.begin(), KentänNimet.end(),
                         [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    ui::Control& kentät = *control(QStringLiteral("Kenttälista"));
    kentät.Clear();
    for (const QString& nimi : KentänNimet)
        kentät.AddItem(nimi);
    HuomautusNäytä(this, QStringLiteral("Taulussa '%1' on %2 kenttää, tietueita (rivejä) on %3")
                             .arg(ValittuTaulu)
                             .arg(KentänNimet.size())
                             .arg(tietue ? tietue->recordCount() : 0));
}

void TietokantakentänValinta::kenttäValittu()
{
    ui::Control& taulut = *control(QStringLiteral("Taululista"));
    ui::Control& kentät = *control(QStringLiteral("Kenttälista"));
    jet::Recordset* tietue = taulut.ListIndex() >= 0 ? taulunTietue(taulut.List(taulut.ListIndex())) : nullptr;
    // The field is looked up by its name, since a sorted list no longer follows the field numbers.
    // The value stays -1 when no table is chosen, its recordset is not open or no field row is
    // chosen.
    const int nro = tietue && kentät.ListIndex() >= 0 ? tietue->fieldIndex(kentät.List(kentät.ListIndex())) : -1;
    const bool valittu = nro >= 0;
    if (valittu) {
        // The name is qualified with the table: field Nimi of table Tilit becomes "Tilit.Nimi",
        // which onClick returns as such for type 0 and as "|<Tilit.Nimi>|" for type 1.
        ValittuKenttä = taulut.List(taulut.ListIndex()) + QLatin1Char('.') + kentät.List(kentät.ListIndex());
        // A date reads as it is written on the screen; numbers and truth values come as text.
        ValitunKentänArvo = VarTekstiksi(KenttäArvo(*tietue, nro));
        control(QStringLiteral("KäsiteltäväKenttä"))
            ->setCaption(ValittuKenttä + QStringLiteral(" = ") + ValitunKentänArvo + QStringLiteral("\r\nKentän tyyppi= ")
                         + KenttätyyppiTekstinä(tietue->field(nro).def));
    } else {
        control(QStringLiteral("KäsiteltäväKenttä"))->setCaption(QString());
    }
    // The member texts keep their earlier content when no field is found, so disabling the buttons
    // is what stops an old name or value from being returned.
    control(QStringLiteral("PalautaKentänNimi"))->setEnabled(valittu);
    control(QStringLiteral("PalautaKentänArvoTekstiin"))->setEnabled(valittu);
}

void TietokantakentänValinta::palauta(const QString& teksti)
{
    // The QPointer turns null when the return widget is destroyed, so a button pressed after the
    // opener has closed does nothing.
    if (palautuskontrolli_)
        palautuskontrolli_->setProperty("text", teksti);
}

int16_t TietokantakentänValinta::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The list is set before the base class handles the press. The same constants are compared in
    // PopupToimintoSuorita, and as the slash separates commands, a command text cannot contain
    // one.
    if (kontrolli.Name() == u"Taululista" && kontrolli.ListIndex() >= 0)
        PopupKomentolista = KentätEsikatseluunKomento + QLatin1Char('/') + KentätMuistioonKomento;
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void TietokantakentänValinta::PopupToimintoSuorita()
{
    ui::Control& taulut = *control(QStringLiteral("Taululista"));
    const QString taulu = taulut.ListIndex() >= 0 ? taulut.List(taulut.ListIndex()) : QString();
    if (PopupKomento == KentätEsikatseluunKomento)
        TaulunKentätEsikatseluun(taulu);
    else if (PopupKomento == KentätMuistioonKomento)
        TaulunKentätMuistioon(taulu);
    // The command is cleared whether or not it was recognised, so it does not stay behind for a
    // later call.
    PopupKomento.clear();
    PopupValittu = 0;
}

bool TaulunKentätEsikatseluun(const QString& taulu)
{
    // An empty table name, which the popup passes when no row is chosen, is answered here without
    // asking for a listing.
    const QString teksti = taulu.isEmpty() ? QString() : TaulunKentätTeksti(taulu);
    if (teksti.isEmpty())
        return false;
    QString otsikko = QStringLiteral("Taulun ") + taulu + QStringLiteral(" kentät");
    QString alatunniste;
    // -1 means that the print job did not start, so neither the paragraphs nor the closing call
    // may follow.
    if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 2) == -1)
        return false;
    // Each line of the listing becomes its own paragraph; split keeps empty lines, so blank rows
    // stay in the print.
    for (const QString& rivi : teksti.split(QStringLiteral("\r\n")))
        TulostusPinta().paragraph(rivi);
    VsPrinterLoppu();
    return true;
}

QString TaulunKentätMuistioon(const QString& taulu)
{
    const QString teksti = taulu.isEmpty() ? QString() : TaulunKentätTeksti(taulu);
    // An empty path has two meanings: here there was nothing to list and no message is shown,
    // while below the file could not be written and the user is told.
    if (teksti.isEmpty())
        return QString();
    const QString polku = TekstiKatseluun(teksti, QStringLiteral("Taulun_kentat_"));
    if (polku.isEmpty())
        ViestiStop(QStringLiteral("Taulun kenttiä ei voitu tallentaa väliaikaiseen tiedostoon"));
    return polku;
}

void TietokantakentänValintaAsenna()
{
    // The arguments are the object name of the return widget and the parameter text; value() gives
    // an empty string for a missing one. The form is fetched when the opener runs, not at
    // registration.
    IkkunanAvaajaRekisteröi(QStringLiteral("TietokantakentänValinta.Aloitus"), [](const QStringList& argumentit) {
        ui::forms().instance<TietokantakentänValinta>().Aloitus(widgetNimellä(argumentit.value(0)), argumentit.value(1));
    });
}

}  // namespace zelvo
