// The entry of the grid's current row in the edit panel: the entry and its voucher read, every
// panel field filled by program (its change handling runs with the panel marked as being filled),
// the balance-ledger description and the bank-statement button; the save button ends disabled.

#include "journal/PaivakirjanSelaus.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "forms/ruudukot_flex.h"
#include "journal/reskontrakuvaus.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/rtf/RtfReader.h"
#include "platform/ui/UiServices.h"
#include "vouchers/paivakirjalista.h"

#include <QTextEdit>

namespace zelvo {

namespace {

QString Teksti(int16_t paikka, const char16_t* kenttä)
{
    return KenttäLue(paikka, QString::fromUtf16(kenttä)).toString();
}

double Luku(int16_t paikka, const char16_t* kenttä)
{
    return KenttäLue(paikka, QString::fromUtf16(kenttä)).toDouble();
}

// A stored description: rich text when it was written as RTF, plain text otherwise.
void KuvausEditoriin(QTextEdit& editori, const QString& arvo)
{
    editori.clear();
    if (arvo.startsWith(QLatin1String("{\\rtf1")))
        rtf::readRtf(arvo, *editori.document());
    else
        editori.setPlainText(arvo);
}

}  // namespace

void PäiväkirjanSelaus::VienninTiedotRuutuun()
{
    if (täyttöKäynnissä_)
        return;
    täyttöKäynnissä_ = true;
    KenttääKäsitellään = -1;
    const grid::FlexGrid& taulukko = vsFlexGrid1();
    YksilöintiSarake = int16_t(FlexSarakeNimellä(taulukko, QStringLiteral("Yksilöinti")));
    const int rivi = taulukko.currentRow();
    VienninYksilöinti = rivi >= 0 && YksilöintiSarake >= 0
                            ? qint64(grid::gridNumber(taulukko.cellValue(rivi, YksilöintiSarake)))
                            : 0;
    if (VienninYksilöinti == 0) {
        ui::uiServices().beep();
        RuudunTäyttö = -1;
        paneeliTyhjennä();
    } else if (TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), VienninYksilöinti) != 0) {
        ViestiStop(QStringLiteral("Vientiä ei löydy päiväkirjan selauksessa"));
    } else {
        TositteenYksilöinti = qint64(Luku(VientiNro, u"Tositteen_yksilöinti"));
        if (TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), TositteenYksilöinti) != 0) {
            ViestiStop(QStringLiteral("Tositetta ei löydy päiväkirjan selauksessa"));
        } else {
            RuudunTäyttö = -1;
            vientiRuutuun();
        }
    }
    // Events raised by the filling run while the panel is still marked as being filled.
    ui::uiServices().processEvents();
    RuudunTäyttö = 0;
    kontrolli(u"TalletaVienti").setEnabled(false);
    paneeliNäytetty();
    täyttöKäynnissä_ = false;
    KenttääKäsitellään = 0;
}

void PäiväkirjanSelaus::vientiRuutuun()
{
    const Kirjauskytkimet k = Kirjauskytkimet::Lue();
    Syöttökenttä(0).setText(SummaTekstiPerusmuotoon(SummaTekstiksi(Luku(TositeNro, u"Tositenumero"))));
    Syöttökenttä(1).setText(PvmSyöttömuotoon(KenttäLue(TositeNro, QStringLiteral("Pvm"))));
    kuvauksetRuutuun();
    Syöttökenttä(2).setText(Teksti(VientiNro, u"Tilinro"));
    if (k.tositelajit)
        Syöttökenttä(5).setText(Teksti(TositeNro, u"Tositelaji"));
    Syöttökenttä(3).setText(SummaTekstiksi(Luku(VientiNro, u"Vienti_mk")).trimmed());
    Syöttökenttä(14).setText(SummaTekstiksi(Luku(VientiNro, u"Vienti_euro")).trimmed());
    TilinAlvProsentitComboon();
    if (k.kustannuspaikat)
        Syöttökenttä(7).setText(Teksti(VientiNro, u"Kustannuspaikka"));
    if (k.laskentakohteet)
        Syöttökenttä(8).setText(Teksti(VientiNro, u"Laskentakohde"));
    if (k.täsmäytys)
        kontrolli(u"KirjausruudunCheck", 0).setValue(Luku(VientiNro, u"Täsmäytetty") != 0 ? 1 : 0);
    if (k.tarkastus)
        kontrolli(u"KirjausruudunCheck", 1).setValue(Luku(VientiNro, u"Tarkastettava") != 0 ? 1 : 0);
    if (LukuTekstistä(ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("Kirjaukset"),
                                         QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu")))
        != 0)
        kontrolli(u"SeuraavanTilikaudenTosite").setValue(Luku(VientiNro, u"Viennin_tyyppi") == 1 ? 1 : 0);
    if (k.määrä)
        Syöttökenttä(13).setText(LukuTekstiksiPilkulla(Luku(VientiNro, u"Määrä")));
    if (k.projektit) {
        Syöttökenttä(9).setText(Teksti(VientiNro, u"Projekti"));
        Syöttökenttä(10).setText(Teksti(VientiNro, u"Työkohde"));
        Syöttökenttä(11).setText(Teksti(VientiNro, u"Työlaji"));
    }
    if (k.saldoreskontra)
        reskontraRuutuun();

    TitoMemo = Teksti(TositeNro, u"Tito").trimmed();
    ui::Control& tito = kontrolli(u"TitoTulosta");
    tito.setVisible(!TitoMemo.isEmpty());
    if (!TitoMemo.isEmpty()) {
        QString parametrit = Teksti(TositeNro, u"Parametrit");
        ParametriKäsittele(QStringLiteral("Tito"), QStringLiteral("TiliotteenTiliöinnit"), TitonTiliöinnit, parametrit,
                           QStringLiteral("{Arvo}"));
    }
}

void PäiväkirjanSelaus::kuvauksetRuutuun()
{
    if (TekstimuotoilutKäytössä == 0) {
        Syöttökenttä(4).setText(Teksti(VientiNro, u"Vientiselitys"));
        Syöttökenttä(6).setText(Teksti(TositeNro, u"Tositeselitys"));
        return;
    }
    if (auto* editori = kontrolli(u"TXTextControl", 4).widgetAs<QTextEdit>())
        KuvausEditoriin(*editori, Teksti(VientiNro, u"Vientiselitys_rtf"));
    if (auto* editori = kontrolli(u"TXTextControl", 6).widgetAs<QTextEdit>())
        KuvausEditoriin(*editori, Teksti(TositeNro, u"Tositeselitys_rtf"));
}

void PäiväkirjanSelaus::reskontraRuutuun()
{
    Syöttökenttä(12).setText(Teksti(VientiNro, u"Saldoreskontra_asnro"));
    const int16_t laji = int16_t(Luku(VientiNro, u"Saldoreskontratyyppi"));
    AlkuperäinenSaldoreskontratyyppi = laji;
    kontrolli(u"SaldoreskontratyyppiCombo").setListIndex(laji);
    KohdistettavaVienti = qint64(Luku(VientiNro, u"Saldoreskontratos_yksilöinti"));

    ui::Control& kuvaus = kontrolli(u"SaldoreskontravastavientiLabel");
    kuvaus.setCaption(QString());
    kuvaus.widget()->setToolTip(QString());
    if (OnSuoritus(laji) && KohdistettavaVienti != 0) {
        Saldoreskontrakohdistus(1);
    } else if (laji == 1 || laji == 2) {
        const bool euroina = Luku(ParametritNro, u"Käsittelyvaluutta") != 0;
        if (const std::optional<Reskontrakuvaus> lasku = LaskunSuorituksetKuvaa(VienninYksilöinti, euroina)) {
            kuvaus.setCaption(lasku->teksti);
            kuvaus.widget()->setToolTip(lasku->vihje);
        }
    }
}

}  // namespace zelvo
