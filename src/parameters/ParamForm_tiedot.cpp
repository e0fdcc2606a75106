// The transfer between the Parametrit record and the controls of the parameters dialog, driven by
// the table of stored items.

#include "parameters/ParamForm.h"

#include "session/ohjelmatila.h"
#include "core/huomautus.h"
#include "core/kaannokset.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "forms/ikkunat.h"
#include "parameters/parametrimuodot.h"
#include "parameters/parametritaulu.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiServices.h"

#include <functional>

namespace zelvo {

namespace {

using M = ParametriMuoto;
using K = ParametriKopio;

// Moves parameters between the Parametrit record and the controls of the dialog, one row of
// ParametriRivit at a time. A row names a control, a muoto and a place of storage: a field of the
// record or, when the field name is empty, a key in the memo text. ParamTiedotRuutuun fills the
// controls through ParametriTäyttö, and ParamTiedotRuudustaTauluun has the matching switch for the
// way back, so a change to how one muoto is read needs the same change in how it is written. Some
// rows also have a copy in a global variable, found by the row's K value.
int16_t* LippuKopio(K kopio)
{
    switch (kopio) {
    case K::Tekstimuotoilut: return &TekstimuotoilutKäytössä;
    case K::EiNäppäinstatuksenTarkastusta: return &EiNäppäinstatuksenTarkastusta;
    case K::ForminOtsikkoonYrityksenNimi: return &ForminOtsikkoonYrityksenNimi;
    case K::OhjeNäytäOhjerivi: return &OhjeNäytäOhjerivi;
    case K::OhjeNäytäRtfOhje: return &OhjeNäytäRtfOhje;
    case K::TulostusYrityksenNimi: return &TulostusYrityksenNimi;
    case K::TulostuksiinKuluvaPäiväJaKlo: return &TulostuksiinKuluvaPäiväJaKlo;
    case K::ToinenKieliKäytössä: return &ToinenKieliKäytössä;
    default: return nullptr;
    }
}

// The value of a copy as the filling reads it.
QString KopioTekstinä(K kopio)
{
    // This copy is text and not a flag, so LippuKopio has no address for it and returns null; the
    // save handles it apart in the same way.
    if (kopio == K::ToisenKielenNimitys)
        return ToisenKielenNimitys;
    const int16_t* lippu = LippuKopio(kopio);
    return lippu ? QString::number(*lippu) : QString();
}

QString MemoArvo(const QString& memo, const QString& osio, const QString& avain)
{
    QString arvo;
    // ParametriKäsittele is given a copy of the memo, so the caller's text stays as it was.
    QString kopio = memo;
    ParametriKäsittele(osio, avain, arvo, kopio, QStringLiteral("{Arvo}"));
    return arvo;
}

void MemoAseta(QString& memo, const QString& osio, const QString& avain, const QString& arvo)
{
    QString asetettava = arvo;
    ParametriKäsittele(osio, avain, asetettava, memo, QStringLiteral("{Aseta}"));
}

// Returns the index of the first chosen button, or -1 when none is chosen. UBound is itself a
// valid index, so the loop includes it, and indexes without a control are skipped.
int ValittuVaihtoehto(ParamForm& f, const QString& nimi)
{
    for (int i = 0; i <= f.UBound(nimi); ++i)
        if (ui::Control* o = f.control(nimi, i); o && o->Value() != 0)
            return i;
    return -1;
}

// An index without a button does nothing, so a stored number outside the set leaves the choice as
// it was.
void VaihtoehtoValitse(ParamForm& f, const QString& nimi, int indeksi)
{
    if (ui::Control* o = f.control(nimi, indeksi))
        o->setValue(1);
}

}  // namespace

// Fills the controls of one row; the dialog's own rules run for every box and option set.
class ParametriTäyttö {
public:
    ParametriTäyttö(ParamForm& f, const QString& memo) : f_(f), memo_(memo) {}

    void rivi(const ParametriRivi& r)
    {
        // The row decides the source in this order: the running program's copy, the memo when the
        // row has no field name, and otherwise the field of the record.
        const QString arvo = r.näytetäänKopiosta ? KopioTekstinä(r.kopio)
                             : r.kenttä.isEmpty() ? MemoArvo(memo_, r.osio, r.avain)
                                                  : KenttäLue(ParametritNro, r.kenttä).toString();
        ui::Control& k = f_.c(r.kontrolli, r.indeksi);
        switch (r.muoto) {
        case M::Teksti:
        case M::Trimmattu:
            k.setText(arvo);
            break;
        case M::Totuus:
        case M::Lippu:
        case M::LippuEtumerkillä:
        case M::LippuMiinus:
            valitse(k, MuistiolippuPäällä(arvo));
            break;
        case M::Pvm:
            k.setText(PvmMuotoile(1, KenttäLue(ParametritNro, r.kenttä)));
            break;
        case M::Vaihtoehto:
            // An empty value leaves the buttons alone, except in TilikartanTyyppiOption, where the
            // first button is then chosen.
            if (!arvo.isEmpty())
                VaihtoehtoValitse(f_, r.kontrolli, arvo.trimmed().toInt());
            else if (r.kontrolli == QStringLiteral("TilikartanTyyppiOption"))
                VaihtoehtoValitse(f_, r.kontrolli, 0);
            break;
        case M::TilinronPituus:
            // The buttons start at length 4, so a stored 5 chooses button 1; the save adds the 4
            // back.
            if (!arvo.isEmpty())
                VaihtoehtoValitse(f_, r.kontrolli, arvo.trimmed().toInt() - 4);
            break;
        case M::Kokonaisluku:
            k.setText(arvo.isEmpty() ? QStringLiteral("0") : arvo.trimmed());
            break;
        case M::Luku:
            k.setText(arvo.trimmed());
            break;
        case M::Valuutta:
            // Button 0 is chosen first as the default, and a stored number other than zero then
            // moves the choice to button 1.
            VaihtoehtoValitse(f_, r.kontrolli, 0);
            if (LukuAlusta(arvo.trimmed()) != 0)
                VaihtoehtoValitse(f_, r.kontrolli, 1);
            break;
        case M::Omapääomatyyppi:
            VaihtoehtoValitse(f_, r.kontrolli, LukuAlusta(arvo.trimmed()) != 0 ? 1 : 0);
            break;
        case M::PvmJaKlo: {
            // One stored number covers two boxes: 0 clears both, 1 ticks only box 18 and 2 ticks
            // both.
            const double n = LukuAlusta(arvo.trimmed());
            valitse(f_.ValintaCheck(18), n >= 1);
            valitse(f_.ValintaCheck(19), n == 2);
            break;
        }
        case M::Määritystiedosto:
            if (!arvo.isEmpty()) {
                // If no row equals the stored name, löytyi stays -1 and the list is left with no
                // row selected. An empty stored name does not touch the list.
                int löytyi = -1;
                for (int i = 0; i < k.ListCount() && löytyi < 0; ++i)
                    if (k.List(i) == arvo)
                        löytyi = i;
                k.setListIndex(löytyi);
            }
            break;
        case M::AlvMääritykset:
            f_.alvMäärityksetRuutuun(arvo);
            break;
        case M::ViimeisetTilit: {
            // The accounts share one stored text but have consecutive entry fields from r.indeksi
            // on, so the split must give at least ViimeisiäTilejä parts.
            const QStringList osat = ViimeisetTilitOsiin(arvo);
            for (int i = 0; i < ViimeisiäTilejä; ++i)
                f_.Syöttökenttä(r.indeksi + i).setText(osat[i]);
            break;
        }
        }
    }

private:
    void valitse(ui::Control& k, bool päällä)
    {
        k.setValue(päällä ? 1 : 0);
        f_.valintaSääntö(k);
    }

    ParamForm& f_;
    // Only a reference is kept, so the memo string must outlive this object; ParamTiedotRuutuun
    // holds both as locals and declares the memo first.
    const QString& memo_;
};

void ParamForm::ParamTiedotRuutuun()
{
    Odota();
    // täyttö_ is true while the code sets the controls, the default definitions below included,
    // which tells these changes from the user's own.
    täyttö_ = true;
    c(QStringLiteral("Ok")).setEnabled(false);
    const QString memo = KenttäLue(ParametritNro, ParametriMuistio).toString();
    ParametriTäyttö täyttö(*this, memo);
    for (const ParametriRivi& rivi : ParametriRivit())
        täyttö.rivi(rivi);

    const QString taulu = Syöttökenttä(24).Text().trimmed();
    // The closing date is looked up only when field 24 names a table and fields 42 and 43 are both
    // empty, so a date already given is never replaced.
    if (!taulu.isEmpty() && Syöttökenttä(42).Text().isEmpty() && Syöttökenttä(43).Text().isEmpty())
        Syöttökenttä(43).setText(EdellisenVuodenLoppupvm(taulu));

    // The version kept in the memo tells whether the defaults are still missing. This must come
    // after the rows are filled, because Tasekirjan_Oletusmääritykset looks at what the controls
    // hold and keeps what is usable.
    if (TasekirjanOletuksetPuuttuvat(MemoArvo(memo, VersioOsio, VersioAvain))) {
        Tasekirjan_Oletusmääritykset();
        VIESTI(QStringLiteral("Zelvo-kirjanpito-ohjelmaan on lisätty tasekirjan tulostus. Ohjelma laittoi parametrien "
                              "Tasekirja-sivulle oletusmääritykset."));
    }
    täyttö_ = false;
    OdotaPois();
}

bool ParamForm::ParamTiedotRuudustaTauluun()
{
    Odota();
    c(QStringLiteral("Ok")).setEnabled(false);
    jet::Recordset* tietue = TaulupaikanTietue(ParametritNro);
    // Without a record open for editing nothing is written, and the dialog stays open with false
    // as the result.
    if (!tietue || !TauluEditoi(ParametritNro)) {
        OdotaPois();
        return false;
    }
    // The memo as it is now in the record: keys written meanwhile by other windows stay.
    QString memo = KenttäArvo(*tietue, tietue->fieldIndex(ParametriMuistio)).toString();
    // The running program takes the new values only once the record is stored.
    std::vector<std::function<void()>> kopiot;
    const auto kopioi = [&](K kopio, int16_t lippu, const QString& teksti) {
        // The closures run after the loop has ended, so they hold the text and the flag by value;
        // the pointer is to a global and stays valid.
        if (kopio == K::ToisenKielenNimitys)
            kopiot.push_back([teksti] { ToisenKielenNimitys = teksti; });
        else if (int16_t* kohde = LippuKopio(kopio))
            kopiot.push_back([kohde, lippu] { *kohde = lippu; });
    };

    for (const ParametriRivi& r : ParametriRivit()) {
        ui::Control& k = c(r.kontrolli, r.indeksi);
        QString arvo;
        QVariant kenttäarvo;
        switch (r.muoto) {
        case M::Teksti:
            arvo = k.Text();
            break;
        case M::Trimmattu:
            arvo = k.Text().trimmed();
            break;
        case M::Totuus:
            kenttäarvo = k.Value() != 0;
            break;
        case M::Lippu:
        case M::LippuEtumerkillä:
        case M::LippuMiinus:
            arvo = MuistiolippuTeksti(r.muoto, k.Value() != 0);
            break;
        case M::Pvm:
            kenttäarvo = k.Text().trimmed();
            break;
        case M::Vaihtoehto: {
            const int valittu = ValittuVaihtoehto(*this, r.kontrolli);
            // With no button chosen the whole row is skipped, so the stored field keeps its value
            // instead of receiving -1.
            if (valittu < 0)
                continue;
            kenttäarvo = valittu;
            break;
        }
        case M::TilinronPituus: {
            const int valittu = ValittuVaihtoehto(*this, r.kontrolli);
            if (valittu < 0)
                continue;
            kenttäarvo = valittu + 4;
            break;
        }
        case M::Kokonaisluku:
            kenttäarvo = LukuAlusta(k.Text().trimmed());
            break;
        case M::Luku:
            kenttäarvo = k.Text().trimmed();
            break;
        case M::Valuutta:
            kenttäarvo = ValittuVaihtoehto(*this, r.kontrolli) == 1 ? 1 : 0;
            break;
        case M::Omapääomatyyppi:
            // The memo holds -1 for button 1 and an empty text for the other case; the filling
            // tests only whether the number differs from zero.
            arvo = ValittuVaihtoehto(*this, r.kontrolli) == 1 ? QStringLiteral("-1") : QString();
            break;
        case M::PvmJaKlo:
            arvo = QString::number((ValintaCheck(18).Value() != 0 ? 1 : 0) + (ValintaCheck(19).Value() != 0 ? 1 : 0));
            break;
        case M::Määritystiedosto:
            // Only a text containing ".mää" counts as a file name; for other texts in the control
            // an empty value is stored.
            arvo = k.Text().contains(QStringLiteral(".mää")) ? k.Text() : QString();
            break;
        case M::AlvMääritykset:
            // The text is built from AlvMääritysTaulukko and not from the row's control.
            arvo = AlvMäärityksetTekstiksi(AlvMääritysTaulukko);
            break;
        case M::ViimeisetTilit: {
            QStringList osat;
            for (int i = 0; i < ViimeisiäTilejä; ++i)
                osat << Syöttökenttä(r.indeksi + i).Text();
            arvo = ViimeisetTilitTekstiksi(osat);
            break;
        }
        }
        // Memo rows only collect into the local memo text, which goes to the record after the
        // loop. A field row stores kenttäarvo if its case set one, and otherwise the text in arvo.
        if (r.kenttä.isEmpty())
            MemoAseta(memo, r.osio, r.avain, arvo);
        else
            KenttäTalleta(ParametritNro, r.kenttä, kenttäarvo.isValid() ? kenttäarvo : QVariant(arvo));
        if (r.kopio != K::Ei) {
            // The copy must have the same coding as its readers expect: -1 or 0 for LippuMiinus,
            // the number 0 to 2 for PvmJaKlo, and 1 or 0 for the rest.
            const int16_t lippu = r.muoto == M::LippuMiinus ? int16_t(k.Value() != 0 ? -1 : 0)
                                  : r.muoto == M::PvmJaKlo   ? int16_t(arvo.toInt())
                                                             : int16_t(k.Value() != 0 ? 1 : 0);
            kopioi(r.kopio, lippu, arvo);
        }
    }
    // The program version goes in with the same save, and the next filling reads it to decide
    // about the default definitions.
    MemoAseta(memo, VersioOsio, VersioAvain, Ohjelmaversio);
    KenttäTalleta(ParametritNro, ParametriMuistio, memo);
    // Earlier errors are cleared first, and the description is read before cancelUpdate, so the
    // message tells why this update failed.
    jet::clearError();
    if (!tietue->update()) {
        const QString syy = jet::lastError().description;
        tietue->cancelUpdate();
        OdotaPois();
        ViestiStop(QStringLiteral("Parametritietoja ei voitu tallettaa: ") + syy
                   + QStringLiteral("\r\nTallennetut parametrit ovat ennallaan."));
        return false;
    }

    for (const auto& kopio : kopiot)
        kopio();
    KielikäännösTiedosto.clear();
    if (Pääikkuna) {
        // Menu items are only made visible here: emptying field 26 or 36 does not hide an item
        // that already shows.
        const auto näytä = [](int indeksi) {
            if (ui::MenuItem* kohta = Pääikkuna->menu(QStringLiteral("KirjausAlaValikko"), indeksi))
                kohta->setVisible(true);
        };
        if (!Syöttökenttä(26).Text().trimmed().isEmpty())
            näytä(2);
        if (!Syöttökenttä(36).Text().trimmed().isEmpty())
            näytä(3);
        if (ui::MenuItem* alv = Pääikkuna->menu(QStringLiteral("Tulostukset3"), 3))
            alv->setEnabled(ValintaCheck(29).Value() == 0);
    }
    ParametritMuistiin();
    HuomautusNäytä(Pääikkuna, QStringLiteral("Parametritiedot talletettu"));
    // The controls are read for the last time above. From here on the code uses no member of the
    // dialog, as it has been unloaded.
    Unload();
    ui::uiServices().processEvents();
    if (ui::Form* kirjaus = ui::forms().loadedForm(QStringLiteral("KirjausForm")))
        FormPura(*kirjaus);
    OdotaPois();
    return true;
}

}  // namespace zelvo
