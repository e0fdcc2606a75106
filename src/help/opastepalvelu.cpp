// The guide service: the events of the controls, the rows of a control or a reference name, and
// the two lookups of a rich-text guide.

#include "help/opasteform.h"

#include "core/odota.h"
#include "core/viestit.h"
#include "database/rajausehto.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "help/opastenaytto.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

QString kenttäTekstinä(jet::Recordset& rivit, const QString& nimi)
{
    const int i = rivit.fieldIndex(nimi);
    return i < 0 || !rivit.hasCurrentRecord() ? QString() : KenttäArvo(rivit, i).toString();
}

bool onRivejä(const std::unique_ptr<jet::Recordset>& rivit) { return rivit && rivit->hasCurrentRecord(); }

void tapahtumat() { ui::uiServices().processEvents(); }

}  // namespace

ui::Form* OpasteForm::KäsiteltäväFormi() const
{
    return käsiteltäväFormi_ && ui::forms().loaded().contains(käsiteltäväFormi_) ? käsiteltäväFormi_ : nullptr;
}

void OpasteForm::riviValitse(jet::Recordset& rivit, const QString& otsikko) const
{
    if (!rivit.moveFirst() || otsikko.isNull())
        return;
    rivit.moveNext();
    if (rivit.eof()) {
        rivit.moveFirst();
        return;
    }
    for (rivit.moveFirst(); !rivit.eof(); rivit.moveNext()) {
        if (jet::sameName(kenttäTekstinä(rivit, QStringLiteral("Viitenimi")), otsikko))
            return;
    }
    rivit.moveFirst();
}

void OpasteForm::OpasteetRuutuun(const QString& rajausehto)
{
    if (TietokantaAuki == 0 || RivitHaussa != 0)
        return;
    RivitHaussa = -1;
    ui::Form* formi = KäsiteltäväFormi();
    QString ehto;
    if (!rajausehto.isEmpty()) {
        ehto = QStringLiteral(" WHERE [Viitenimi] = ") + SqlTekstiliteraali(rajausehto);
    } else if (NäytettävätOhjeet != 2) {
        ehto = QStringLiteral(" WHERE [ViiteFormiNimi] = ") + SqlTekstiliteraali(formi ? formi->Name() : QString());
        if (NäytettävätOhjeet == 1) {
            ui::Control* kontrolli = KäsiteltäväKontrolli.get();
            const QString nimi = kontrolli ? kontrolli->Name() : (formi ? formi->Name() : QString());
            const int indeksi = kontrolli ? kontrolli->Index() : -2;
            ehto += QStringLiteral(" AND [ViiteFormiKentänNimi] = ") + SqlTekstiliteraali(nimi);
            if (indeksi != ui::NoIndex)
                ehto += QStringLiteral(" AND [ViiteFormiKentänIndeksi] = ") + QString::number(indeksi);
        }
    }
    std::unique_ptr<jet::Recordset> uudet;
    if (OpasteTietokanta)
        uudet = OpasteTietokanta->openRecordset(
            QStringLiteral("SELECT * FROM Opaste") + ehto + QStringLiteral(" ORDER BY [Prioriteetti] DESC"),
            jet::RecordsetType::Dynaset);
    viimeRajaus_ = rajausehto;
    const bool editoriSeuraa = OhjeidenMuokkaustila != 0 && OpasteLopetettu == 0;
    if (uudet && !editoriSeuraa)
        riviValitse(*uudet, formi ? formi->Caption() : QString());
    // The editor's grid takes the new rows before the old ones go.
    if (editoriSeuraa)
        editoriTäytä(uudet);
    else if (grid::DataGrid* ruudukko = Selausruutu())
        ruudukko->setRows({});
    OpasteRivit = std::move(uudet);
    RivitHaussa = 0;
}

int16_t OpasteForm::Opaste(ui::Form* formi, ui::Control* kontrolli, int16_t eventTyyppi, int16_t, int16_t,
                           const QString&)
{
    if (TietokantaAuki == 0 || OpasteKäsittelyssä != 0 || OpasteEiKäytössä != 0 || !formi
        || OnkoFormNäkyvissä(formi) == 0 || PopupValikkoAuki != 0 || ui::forms().active() != formi)
        return 0;
    if (!kontrolli) {
        if (formi->Name() == EdellinenFormiNimi)
            return 0;
        EdellinenFormiNimi = formi->Name();
    } else if (EdellinenKontrolli.get() == kontrolli) {
        EdellinenFormiNimi.clear();
        return 0;
    }
    OpasteKäsittelyssä = -1;
    setKäsiteltäväFormi(formi);
    KäsiteltäväKontrolli = kontrolli;
    EdellinenKontrolli = kontrolli;
    DbOpasteTietokantaAvaa();
    OpasteetRuutuun(QString());
    tapahtumat();
    // The events let run above may have closed the window.
    if (ui::forms().loaded().contains(formi)) {
        if (!onRivejä(OpasteRivit))
            OpasteEiRiviä(*formi);
        else
            OpasteRiviNäytä(*formi, KäsiteltäväKontrolli.get(), eventTyyppi, *OpasteRivit);
    }
    OpasteKäsittelyssä = 0;
    OdotaPois();
    return 0;
}

QString OpasteForm::OpasteOhjeRtf(ui::Form* formi, ui::Control* kontrolli, int16_t, int16_t, int16_t,
                                  const QString&)
{
    setKäsiteltäväFormi(formi);
    KäsiteltäväKontrolli = kontrolli;
    EdellinenKontrolli = kontrolli;
    DbOpasteTietokantaAvaa();
    if (OpasteAuki == 0)
        return QString();
    OpasteetRuutuun(QString());
    if (!onRivejä(OpasteRivit))
        return QString();
    return kenttäTekstinä(*OpasteRivit, QStringLiteral("Ohje")).trimmed();
}

QString OpasteForm::OpasteOhjeNimelläRtf(const QString& linkkiteksti)
{
    DbOpasteTietokantaAvaa();
    if (OpasteAuki == 0)
        return QString();
    OpasteetRuutuun(linkkiteksti);
    if (!onRivejä(OpasteRivit))
        return QString();
    return kenttäTekstinä(*OpasteRivit, QStringLiteral("Ohje")).trimmed();
}

void OpasteForm::MuokkaustilaVaihtui()
{
    // Closing the editor stops only the editor; the service goes on following the controls.
    OpasteLopetettu = 0;
    EdellinenKontrolli = ui::ControlRef();
    EdellinenFormiNimi.clear();
}

OpasteForm& OpasteFormi() { return ui::forms().instance<OpasteForm>(); }

void OhjeidenMuokkaustilaVaihda()
{
    OpasteForm& editori = OpasteFormi();
    if (OhjeidenMuokkaustila == 0) {
        OhjeidenMuokkaustila = -1;
        editori.MuokkaustilaVaihtui();
        FormNäytä(editori);
        VIESTI(QStringLiteral("Ohjeiden muokkaustila"));
    } else {
        OhjeidenMuokkaustila = 0;
        FormSulje(editori);
        editori.MuokkaustilaVaihtui();
        VIESTI(QStringLiteral("Ohjeiden muokkaustila lopetettu"));
    }
}

}  // namespace zelvo
