/*
 * Prepares a label layout for a list print run and connects it with the selection dialog.
 * TarramääritysValmistele reads the layout, chooses and loads the sheet, and fills the run's list
 * definition from the layout's own table and fields or from a definition file that it names. It
 * has to run before TarravalinnatNäytä, which shows the sheet name and printer it left in the
 * shared TarraArkkiTiedosto and TarraKirjoitin. TarravalinnatLue later takes the label counts from
 * the same window into the run.
 */
#include "lists/tarrahaara.h"

#include "lists/listaajo.h"
#include "lists/tarraarkki.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "designer/lomakemaaritys.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

namespace {

const QString Parametrit = QStringLiteral("Parametrit");

// The parameter text is taken by value, so the caller's text stays unchanged whatever the routine
// does with its copy.
QString parametri(QString parametrit, const QString& osio, const QString& avain)
{
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, parametrit, QStringLiteral("{Arvo}"));
    return arvo;
}

// The company's default sheet, the caller's preset, or the delivered one, then read.
void tarraArkkiValitse(const ListaAjo& ajo)
{
    // The later assignment wins: a preset replaces the company's default. When neither is given,
    // the name already in TarraArkkiTiedosto is kept, and the delivered sheet is used only if that
    // is empty.
    const QString muistio = KenttäLueVirhein(ParametritNro, QStringLiteral("ParametriMemo"), 1).toString();
    if (const QString oletus = parametri(muistio, Parametrit, QStringLiteral("OletustarraArkki")); !oletus.isEmpty())
        TarraArkkiTiedosto = oletus;
    if (const QString esiasetus = parametri(ajo.esiasetukset, Parametrit, QStringLiteral("TarraArkki"));
        !esiasetus.isEmpty())
        TarraArkkiTiedosto = esiasetus;
    if (TarraArkkiTiedosto.isEmpty())
        TarraArkkiTiedosto = OletusTarraArkki;
    TarramääritysLue(TarraArkkiTiedosto);
}

bool oletuskirjoitin(const QString& kirjoitin)
{
    // Both forms occur after a load: empty when the sheet had no printer line, the key when the
    // line named no printer.
    return kirjoitin.isEmpty() || kirjoitin.toUpper() == OletusTarrakirjoitinAvain;
}

ui::Control* kontrolli(ui::Form& form, const QString& nimi) { return form.control(nimi); }

// A missing box counts as 0. Negative input also becomes 0, and 40000 becomes 32767.
int16_t lukuna(const ui::Control* laatikko)
{
    return laatikko ? clampedTo<int16_t>(LukuAlusta(laatikko->Text()), 0, INT16_MAX) : int16_t(0);
}

}  // namespace

// The name must end there, so a sheet file ending in ".TRA" is not taken for a layout.
bool TarratiedostoOnko(const QString& tiedosto) { return tiedosto.endsWith(QStringLiteral(".TR"), Qt::CaseInsensitive); }

TarramääritysLuettu TarramääritysValmistele(ListaAjo& ajo)
{
    Listamääritys& m = ajo.määritys;
    // One label per record and no empty ones, unless TarravalinnatLue replaces these.
    ajo.tarroja = 1;
    ajo.tyhjiäTarroja = 0;
    QString parametrit;
    if (LomakemääritysLue(ajo.tiedosto, parametrit) != 0)
        return TarramääritysLuettu::Puuttuu;
    // Kept for the print, which looks up the layout's orientation in it.
    ajo.tarraParametrit = parametrit;
    QString nimi = ajo.tiedosto;
    ParametriKäsittele(QStringLiteral("Tiedosto"), QStringLiteral("Nimi"), nimi, TulostusTiedostoParametrit,
                       QStringLiteral("{Aseta}"));
    ajo.pyyntö = QStringLiteral("Parametrit=") + parametrit;
    QString taulu = parametri(parametrit, Parametrit, QStringLiteral("Taulu"));
    const QString kentät = parametri(parametrit, Parametrit, QStringLiteral("Kentät"));
    // A layout saved without its table: the data fields name it.
    if (taulu.isEmpty())
        taulu = TarrakenttienTaulu(kentät.split(QLatin1Char(','), Qt::SkipEmptyParts));
    // Stored once per run, so a later label file does not replace the printer remembered first.
    if (ajo.palautettavaKirjoitin.isEmpty())
        ajo.palautettavaKirjoitin = TulostusKirjoittimenNimi();
    tarraArkkiValitse(ajo);

    const QString määritystiedosto = parametri(parametrit, Parametrit, QStringLiteral("Määritysfile"));
    // Without a definition file there are three outcomes: table and fields make the list, fields
    // without a table stop the file, and a layout without fields prints fixed content with no
    // field questions.
    if (määritystiedosto.isEmpty()) {
        if (!taulu.isEmpty() && !kentät.isEmpty()) {
            m.taulu = taulu;
            // Field lists are held with a comma before each field: "Nimi,Osoite" becomes
            // ",Nimi,Osoite".
            m.tulostuskentät = QLatin1Char(',') + kentät;
        } else if (!kentät.isEmpty()) {
            // Data fields that no table serves would print empty labels.
            VIESTI(QStringLiteral("Tarramäärityksen ") + ajo.tiedosto
                   + QStringLiteral(" kentille ei ole määritelty taulua, joten tarroja ei tulosteta"));
            return TarramääritysLuettu::Keskeytetty;
        } else {
            m.eiKysytäKenttiä = true;
        }
    } else {
        // The layout's fields come first, without selection questions of their own.
        QStringList omat = kentät.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // "Nimi" becomes "Nimi;EiRajausKysymystä=-1". These fields must stay ahead of the
        // definition's own, because TarranRiviteksti finds the column of a layout row by the row's
        // number.
        for (QString& kenttä : omat)
            kenttä += QStringLiteral(";EiRajausKysymystä=-1");
        m.taulu = taulu;
        m.tulostuskentät = omat.isEmpty() ? QString() : QLatin1Char(',') + omat.join(QLatin1Char(','));
        // The definition is read into the same m that already holds the layout's table and fields.
        if (ListamääritysLue(määritystiedosto, ajo.pyyntö, m) != MääritysLuettu::Valmis)
            return TarramääritysLuettu::Keskeytetty;
    }
    // The file prints labels, without a page header and margins, whatever its definition says.
    m.tulostuslaji = TulostuslajiTarrat;
    // Set after the definition has been read, so that its own value cannot remain.
    m.tulMarginaalit = 1;
    return TarramääritysLuettu::Valmis;
}

void TarravalinnatNäytä(const ListaAjo& ajo, ui::Form& rajausikkuna)
{
    // Each control is looked up by name, and one that the window lacks is passed over.
    for (const char* kehys : {"TulostustapaRaamit", "TulrajausOtsikkoFrame", "PaperinSuuntaFrame"}) {
        if (ui::Control* c = kontrolli(rajausikkuna, QString::fromUtf8(kehys)))
            c->setVisible(false);
    }
    if (ui::Control* c = kontrolli(rajausikkuna, QStringLiteral("TarraValintaFrame")))
        c->setVisible(true);
    if (ui::Control* c = kontrolli(rajausikkuna, QStringLiteral("Tarramääritys")))
        c->setCaption(ajo.tiedosto);
    if (ui::Control* c = kontrolli(rajausikkuna, QStringLiteral("TarraArkki")))
        c->setCaption(TarraArkkiTiedosto);
    // For the default printer the window's present caption is left as it is.
    if (ui::Control* c = kontrolli(rajausikkuna, QStringLiteral("Kirjoitin")); c && !oletuskirjoitin(TarraKirjoitin))
        c->setCaption(TarraKirjoitin);
}

void TarravalinnatLue(ListaAjo& ajo, ui::Form& rajausikkuna)
{
    // An empty or missing box gives 0, and TarratTulosta then prints no labels.
    ajo.tarroja = lukuna(kontrolli(rajausikkuna, QStringLiteral("Tarralkm")));
    ajo.tyhjiäTarroja = lukuna(kontrolli(rajausikkuna, QStringLiteral("TyhjiäTarrojaAlkuunLkm")));
}

}  // namespace zelvo
