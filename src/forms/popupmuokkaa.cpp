#include "forms/popupmuokkaa.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiServices.h"

#include <QDir>

namespace zelvo {

namespace {

enum Muokkaa : int16_t {
    Leikkaa = 1, Kopioi, Liitä, Tyhjennä, SyötäTekstiä, TulostaRuutu, Perusasetus, Pienennä, RuudunTietoja,
    TekstiEsikatseluun
};

bool onLista(const ui::Control* kontrolli) { return kontrolli && kontrolli->kind() == ui::ControlKind::ListBox; }

void ruudunTiedot(ui::Form& form)
{
    VIESTI(QStringLiteral("Tietoja käsiteltävästä ruudusta (formista)\r\n") + QStringLiteral("Formin nimi=") + form.Name()
           + QStringLiteral("\r\nOtsikko=") + form.Caption() + QStringLiteral("\r\nKäsiteltävä hakemisto=")
           + QDir::currentPath() + QStringLiteral("\r\nDatahakemisto=") + Datahakemisto + QStringLiteral("\r\n"));
}

// Two columns, 500 and 15000 twips wide, the text in the second. The cells are given as they
// are, so a text with ";" or "|" prints whole instead of splitting into rows and columns.
void tekstiEsikatseluun(ui::Form& form, ui::Control& kontrolli)
{
    QString leike;
    print::TableData taulukko;
    taulukko.columns = {print::TableColumn{500}, print::TableColumn{15000}};
    const bool lista = onLista(&kontrolli);
    if (lista) {
        for (int32_t i = 0; i < kontrolli.ListCount(); ++i) {
            leike += kontrolli.List(i) + QStringLiteral("\r\n");
            taulukko.rows.push_back({QString(), LukuTekstinä(double(i + 1)) + u' ' + kontrolli.List(i)});
        }
        taulukko.rows.push_back({QString()});  // a list ends with an empty row
    } else {
        leike = kontrolli.Text();
        taulukko.rows.push_back({QString(), leike});
    }
    ui::uiServices().setClipboardText(QString());
    ui::uiServices().setClipboardText(leike);
    if (!runkoKoukut().tekstiEsikatseluun || !runkoKoukut().tekstiEsikatseluun(taulukko, !lista))
        return;
    HuomautusNäytä(&form, QStringLiteral("Teksti tulostettu esikatseluruutuun ja kopioitu leiketauluun"));
}

}  // namespace

void PopupMuokkaaSuorita(ui::Form& form, ui::Control* kontrolli, int16_t alakohta)
{
    const bool tekstiä = kontrolli && (OnkoTekstikontrolli(kontrolli) || onLista(kontrolli));
    // A masked field's text never leaves it.
    const bool salainen = OnkoSalasanakenttä(kontrolli);
    switch (alakohta) {
    case Leikkaa:
        if (tekstiä && !salainen) {
            ui::uiServices().setClipboardText(kontrolli->Text());
            kontrolli->setText(QString());
        }
        break;
    case Kopioi:
        if (tekstiä && !salainen) {
            const QString valinta = kontrolli->SelText();
            ui::uiServices().setClipboardText(valinta.isEmpty() ? kontrolli->Text() : valinta);
        }
        break;
    case Liitä: {
        const QString leike = ui::uiServices().clipboardText();
        if (tekstiä && !leike.isEmpty()) {
            TekstiNäppäile(*kontrolli, leike);
            ui::uiServices().processEvents();
        }
        break;
    }
    case Tyhjennä:
        if (tekstiä)
            kontrolli->setText(QString());
        break;
    case SyötäTekstiä:
        if (tekstiä && !salainen && runkoKoukut().tekstinSyöttö)
            runkoKoukut().tekstinSyöttö(*kontrolli);
        break;
    case TulostaRuutu:
        if (runkoKoukut().ikkunaTulosta)
            runkoKoukut().ikkunaTulosta(form);
        break;
    case Perusasetus: RuutuPerusasetukseen(form); break;
    case Pienennä: RuutuPienennä(form); break;
    case RuudunTietoja: ruudunTiedot(form); break;
    case TekstiEsikatseluun:
        if (tekstiä)
            tekstiEsikatseluun(form, *kontrolli);
        break;
    default: break;
    }
}

}  // namespace zelvo
