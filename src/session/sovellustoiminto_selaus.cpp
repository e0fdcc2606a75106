// Browse and popup requests: account browses, the browse key of account fields, the account
// commands of right-click menus, the linked analysis browses and the popup commands they offer.

#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_perheet.h"
#include "core/odota.h"
#include "forms/formikoukut.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruutunappain.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Selausruutu = QStringLiteral("Selausruutu");
const QString Toiminto = QStringLiteral("Toiminto");
const QString Tulostus = QStringLiteral("Tulostus");
const QString Tulostusvalinnat = QStringLiteral("Tulostusvalinnat");

// The captions of the analysis browses whose right-click menu offers the prints of the selection.
const QStringList& tulostavatSelaukset()
{
    // The names must be in lower case, because analyysiselaus lower-cases the caption before it
    // searches the list.
    static const QStringList nimet = {
        QStringLiteral("pääkirjan_analyysiselaus"),          QStringLiteral("kustannuspaikkojen_analyysiselaus"),
        QStringLiteral("laskentakohteiden_analyysiselaus"),  QStringLiteral("projektien_analyysiselaus"),
        QStringLiteral("päiväkirjan_analyysiselaus"),        QStringLiteral("yhteenveto vientisummista"),
    };
    return nimet;
}

// Builds the two account commands for a cell of the column tilinro, and an empty text for other
// columns. A slash starts each command, so lists can be joined by plain appending. For the account
// 1910 the text is /Pääkirjaselaus tilistä 1910/Pääkirjatulostus tilistä 1910. popup recognises
// the chosen command by these same opening words, so a change of wording must be made in both
// places.
QString tilikomennot(const QString& pyyntö)
{
    if (ToimintopyyntöArvo(pyyntö, Selausruutu, QStringLiteral("Kenttä")).toLower() != QStringLiteral("tilinro"))
        return {};
    const QString tili = ToimintopyyntöArvo(pyyntö, Selausruutu, QStringLiteral("AlkionArvo"));
    return QStringLiteral("/Pääkirjaselaus tilistä ") + tili + QStringLiteral("/Pääkirjatulostus tilistä ") + tili;
}

int16_t selruutu(QString& pyyntö, const QString&)
{
    // The table name must match exactly, case included. Other tables get no answer, yet the
    // request still counts as handled.
    if (ToimintopyyntöArvo(pyyntö, QStringLiteral("Selruutu"), QStringLiteral("Taulut")) == QStringLiteral("Tilit"))
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Selruutu"), QStringLiteral("FetchToimintonro"), QStringLiteral("1"));
    return -1;
}

int16_t selaaTilit(QString&, const QString&)
{
    // In any state but 0 the account selection is not opened and the request goes back to the
    // asker as not handled.
    if (ViimeisinVaihtotila != 0)
        return 0;
    IkkunaAvaa(QStringLiteral("TilienValinta.Aloitus"));
    return -1;
}

int16_t popupValinnat(QString& pyyntö, const QString&)
{
    const QString komennot = tilikomennot(pyyntö);
    // Without commands no key is written, but the result is still -1; analyysiselaus answers 0 in
    // the same situation.
    if (!komennot.isEmpty())
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"), komennot);
    return -1;
}

// The open window of the name, its caption read without the company name in front.
ui::Form* avoinIkkunaOtsikolla(const QString& otsikko)
{
    // When several windows have the same caption, the first one in the order of the loaded windows
    // is taken.
    for (ui::Form* form : ui::forms().loaded())
        if (OtsikkoIlmanYrityksenNimeä(*form).compare(otsikko, Qt::CaseInsensitive) == 0)
            return form;
    return nullptr;
}

grid::FlexGrid* analyysiruudukko(ui::Form& form)
{
    // A window need not have a control of this name, so the result can be null and the caller has
    // to test it.
    ui::Control* kontrolli = form.control(QStringLiteral("vsFlexGrid1"));
    return kontrolli ? kontrolli->widgetAs<grid::FlexGrid>() : nullptr;
}

// The selection lines of the target: each named column of the clicked row, a Tab and its text.
QString rajausrivit(const grid::FlexGrid& ruudukko, const QString& sarakkeet)
{
    QString rivit;
    const int rivi = ruudukko.currentRow();
    for (const QString& nimi : sarakkeet.split(u',')) {
        const int sarake = FlexSarakeNimellä(ruudukko, nimi);
        // A column missing from the grid is left out and the others are still collected. Row 0 and
        // below are not data rows, so without a chosen data row the whole text stays empty and
        // linkitettySelaus skips the target.
        if (sarake < 0 || rivi < 1)
            continue;
        // With voucher type 2 and voucher number 15 the text has two lines: Tositelaji, a Tab and
        // 2, then Tositenumero, a Tab and 15.
        rivit += nimi + u'\t' + ruudukko.TextMatrix(rivi, sarake) + CrLf;
    }
    return rivit;
}

// A browse to refresh, with the comma-separated columns of the clicked grid whose values restrict
// it.
struct Kohdeselaus {
    QString otsikko;
    QString sarakkeet;
};

// Expects the clicked caption in lower case. The captions returned may be in mixed case, because
// windows are searched without regard to case.
QList<Kohdeselaus> kohdeselaukset(const QString& klikattu)
{
    const Kohdeselaus päiväkirja{QStringLiteral("Päiväkirjan_analyysiselaus"), QStringLiteral("Tositelaji,Tositenumero")};
    if (klikattu == QStringLiteral("pääkirjan_analyysiselaus"))
        return {päiväkirja, {QStringLiteral("kustannuspaikkojen_analyysiselaus"), QStringLiteral("Kustannuspaikka")}};
    if (klikattu == QStringLiteral("päiväkirjan_analyysiselaus"))
        return {{QStringLiteral("Pääkirjan_analyysiselaus"), QStringLiteral("Tilinumero")},
                {QStringLiteral("Kustannuspaikkojen_analyysiselaus"), QStringLiteral("Kustannuspaikka")},
                {QStringLiteral("Laskentakohteiden_analyysiselaus"), QStringLiteral("Laskentakohde")}};
    if (klikattu == QStringLiteral("kustannuspaikkojen_analyysiselaus") ||
        klikattu == QStringLiteral("laskentakohteiden_analyysiselaus") ||
        klikattu == QStringLiteral("projektien_analyysiselaus"))
        return {päiväkirja};
    // A browse without linked targets gives an empty list, so the click ends as not handled.
    return {};
}

// Refreshes the linked browses from the clicked row; the result of the last target refreshed.
int16_t linkitettySelaus(QString& pyyntö)
{
    const QString nimitys = ToimintopyyntöArvo(pyyntö, Toiminto, QStringLiteral("Nimitys"));
    int16_t tulos = 0;
    for (const Kohdeselaus& kohde : kohdeselaukset(nimitys.toLower())) {
        // The clicked window is searched again for each target, because the routine run for the
        // previous target may have changed which windows are open.
        ui::Form* klikattu = avoinIkkunaOtsikolla(nimitys);
        grid::FlexGrid* ruudukko = klikattu ? analyysiruudukko(*klikattu) : nullptr;
        if (!ruudukko)
            continue;
        const QString rivit = rajausrivit(*ruudukko, kohde.sarakkeet);
        if (rivit.isEmpty())
            continue;
        // These keys are overwritten for each target, so the routine must run within the same
        // round; afterwards the request holds the values of the last target that had selection
        // lines.
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Nimitys"), kohde.otsikko);
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Rajausarvot"), rivit);
        ui::Form* kohdeikkuna = avoinIkkunaOtsikolla(kohde.otsikko);
        // The order of the tests matters: the routine runs only when the target window is open and
        // visible. A hidden or closed target sets the result to 0, whereas a target skipped above
        // leaves the earlier result in place.
        tulos = kohdeikkuna && kohdeikkuna->Visible() &&
                        PyyntörutiiniSuorita(QStringLiteral("AnalyysiselausAutomaatti"), pyyntö)
                    ? -1
                    : 0;
    }
    return tulos;
}

// A click refreshes the linked browses, while a mouse press only collects the commands of the
// right-click menu. Other events are left to the asker.
int16_t analyysiselaus(QString& pyyntö, const QString&)
{
    const QString alatoiminto = ToimintopyyntöArvo(pyyntö, Toiminto, QStringLiteral("Alatoiminto")).toLower();
    if (alatoiminto == QStringLiteral("click"))
        return linkitettySelaus(pyyntö);
    if (alatoiminto != QStringLiteral("mousedown"))
        return 0;
    QString komennot = tilikomennot(pyyntö);
    // The print commands are added after the account commands, so an account cell in one of these
    // browses offers both groups.
    if (tulostavatSelaukset().contains(ToimintopyyntöArvo(pyyntö, Toiminto, QStringLiteral("Nimitys")).toLower()))
        komennot += QStringLiteral("/Päiväkirja/Pääkirja/Tuloslaskelma");
    if (komennot.isEmpty())
        return 0;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"), komennot);
    return -1;
}

// Replaces every occurrence (any case) outside the condition's quoted literals, so that a value
// the user selected is never rewritten into query text.
QString korvaaEhdossa(const QString& ehto, const QString& mitä, const QString& millä)
{
    QString tulos;
    // Holds the quote character that opened the current literal and is null outside literals.
    QChar lainaus;
    for (int i = 0; i < ehto.size();) {
        const QChar c = ehto[i];
        if (!lainaus.isNull()) {
            // Only the character that opened the literal closes it, so an apostrophe between
            // double quotes is plain text. A doubled quote closes the literal and opens it again
            // at once, which leaves its content untouched.
            if (c == lainaus)
                lainaus = QChar();
            tulos += c;
            ++i;
        } else if (c == u'\'' || c == u'"') {
            lainaus = c;
            tulos += c;
            ++i;
        } else if (ehto.mid(i, mitä.size()).compare(mitä, Qt::CaseInsensitive) == 0) {
            // The match is a plain piece of text and not a whole word. The scan goes on after the
            // match in the source, so the replacement itself is never searched again. The searched
            // text must not be empty, since the position moves on by its length. For example,
            // replacing where with and turns where nimi='where' into and nimi='where'.
            tulos += millä;
            i += mitä.size();
        } else {
            tulos += c;
            ++i;
        }
    }
    return tulos;
}

void esiasetuksetAloita(int sarakkeita)
{
    // The presets are global, so those of the previous print are cleared first; otherwise its
    // conditions would carry over into this one.
    TulostusEsiasetukset.clear();
    // At least one column is always announced: a count of 0 is written as 1.
    ToimintopyyntöAseta(TulostusEsiasetukset, Tulostusvalinnat, QStringLiteral("Aikavalintalkm"),
                u' ' + QString::number(std::max(sarakkeita, 1)));
}

// Must come after esiasetuksetAloita, which would clear these keys again, and before the print
// window is opened.
void esiasetuksetLopeta()
{
    PyyntöPoista(TulostusEsiasetukset, Tulostus, QStringLiteral("TulostuskriteeritAuto"));
    ToimintopyyntöAseta(TulostusEsiasetukset, Tulostus, QStringLiteral("EiTulRajausformShow"), QStringLiteral("-1"));
}

void tapahtumatJaKursori()
{
    ui::uiServices().processEvents();
    OdotaPois();
}

// Prints the list without its selection dialog, restricted by the condition.
void listaEhdolla(const QString& lista, const QString& ehto)
{
    // The list joins the two tables itself, so the browse's join condition is replaced by a bare
    // 1, which keeps the and words around it valid. The added space separates the condition from
    // the text before it.
    QString c = korvaaEhdossa(u' ' + ehto, QStringLiteral("tilit.tilinro=vienti.tilinro"), QStringLiteral("1"));
    // The condition continues a query that already has its where. Together with the step before
    // and the one after, where tilit.tilinro=vienti.tilinro and Tosite.pvm=x becomes and 1 and
    // Vienti.pvm=x.
    c = korvaaEhdossa(c, QStringLiteral("where"), QStringLiteral("and"));
    esiasetuksetAloita(1);
    ToimintopyyntöAseta(TulostusEsiasetukset, Tulostus, QStringLiteral("EhdotonTulEhto0"),
                korvaaEhdossa(c, QStringLiteral("Tosite."), QStringLiteral("Vienti.")));
    esiasetuksetLopeta();
    IkkunaAvaa(QStringLiteral("TkTulostus"), {lista});
    PopupKomento.clear();
    tapahtumatJaKursori();
}

void tuloslaskelmaRajauksesta(const QString& pyyntö)
{
    // The browse's condition is appended below to a subquery that has its own where, so its where
    // has to become and.
    const QString ehto = korvaaEhdossa(ToimintopyyntöArvo(pyyntö, Selausruutu, QStringLiteral("SelauksenRajausehdot")),
                                       QStringLiteral("where"), QStringLiteral("and"));
    PopupKomento.clear();
    // The subquery names only the tables that its condition refers to. A table named without need
    // would have no condition tying it to the entries and would multiply the sums.
    QString taulut = QStringLiteral("vienti");
    if (ehto.toLower().contains(QStringLiteral("kustannuspaikka.")))
        taulut += QStringLiteral(",kustannuspaikka");
    if (ehto.toLower().contains(QStringLiteral("laskentakohde.")))
        taulut += QStringLiteral(",laskentakohde");
    QList<std::pair<QString, QString>> sarakkeet;
    for (const QString& valuutta : {QStringLiteral("mk"), QStringLiteral("euro")}) {
        const QString kytkin = valuutta == QStringLiteral("mk") ? QStringLiteral("Mk_käytössä") : QStringLiteral("Euro_käytössä");
        // One column is made for each currency in use, whatever the processing currency is. With
        // both switches on, column 0 is in mk and column 1 in euro.
        if (ParametriPäällä(kytkin))
            sarakkeet << std::pair{QStringLiteral("(select sum(vienti.vienti_") + valuutta + QStringLiteral(") from ") +
                                       taulut + QStringLiteral(" where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro  ") +
                                       ehto + u')',
                                   valuutta};
    }
    esiasetuksetAloita(int(sarakkeet.size()));
    // The sum and its heading share the number k, and the numbers run from 0 without gaps even
    // when only the euro is in use.
    for (int k = 0; k < sarakkeet.size(); ++k) {
        ToimintopyyntöAseta(TulostusEsiasetukset, Tulostus, QStringLiteral("EhdotonTulEhto") + QString::number(k),
                    korvaaEhdossa(sarakkeet[k].first, QStringLiteral("Tosite."), QStringLiteral("Vienti.")));
        ToimintopyyntöAseta(TulostusEsiasetukset, Tulostusvalinnat, QStringLiteral("Aikavalintateksti") + QString::number(k),
                    sarakkeet[k].second);
    }
    esiasetuksetLopeta();
    IkkunaAvaa(QStringLiteral("TkTulostus"), {QStringLiteral("Tuloslaskelma.Lis")});
}

int16_t popup(QString& pyyntö, const QString&)
{
    // Copied because the branches below clear the global command, while its text is still needed
    // to choose the branch and to read the account.
    const QString komento = PopupKomento;
    const QString pienellä = komento.toLower();
    const QString rajaus = ToimintopyyntöArvo(pyyntö, Selausruutu, QStringLiteral("SelauksenRajausehdot"));
    if (komento.startsWith(QStringLiteral("Pääkirjaselaus tilistä"))) {
        IkkunaAvaa(QStringLiteral("PääkirjaselausTilistä"), {komento});
    } else if (pienellä.left(24) == QStringLiteral("pääkirjatulostus tilistä")) {
        Odota();
        // The opening words are 24 characters long, so the rest is the account: "Pääkirjatulostus
        // tilistä 1910" gives 1910 after trimming. As a text literal it is also left alone by the
        // replacements in listaEhdolla.
        listaEhdolla(QStringLiteral("Pääkirja.Lis"),
                     QStringLiteral("and tilinro=") + SqlTekstiliteraali(komento.mid(24).trimmed()));
    } else if (pienellä == QStringLiteral("päiväkirja")) {
        // The browse of all entries runs the journal procedure on the request itself, while the
        // other browses print the journal list restricted by their own condition.
        if (ToimintopyyntöArvo(pyyntö, Toiminto, QStringLiteral("Nimitys")).toLower() ==
            QStringLiteral("analyysiselaus_kaikista_vienneistä")) {
            PopupKomento.clear();
            PyyntörutiiniSuorita(QStringLiteral("PäiväkirjaTulosta"), pyyntö);
        } else {
            Odota();
            listaEhdolla(QStringLiteral("Päiväkirja.Lis"), rajaus);
        }
    } else if (pienellä == QStringLiteral("pääkirja")) {
        Odota();
        listaEhdolla(QStringLiteral("Pääkirja.Lis"), rajaus);
    } else if (pienellä == QStringLiteral("tuloslaskelma")) {
        tuloslaskelmaRajauksesta(pyyntö);
    }
    // Runs for an unknown command as well, so the wait state is ended on each path; the result is
    // 0 whether or not a command was run.
    tapahtumatJaKursori();
    return 0;
}

}  // namespace

// None of these handlers uses the currency suffix they are given; the income statement print picks
// its currencies from the switches of the Parametrit record instead.
std::vector<Pyyntösana> SelausPyynnöt()
{
    return {
        {QStringLiteral("SELRUUTU"), selruutu},
        {QStringLiteral("ANALYYSISELAUS"), analyysiselaus},
        {QStringLiteral("POPUPVALINNAT"), popupValinnat},
        {QStringLiteral("POPUP"), popup},
        {QStringLiteral("SELAA TILIT"), selaaTilit},
    };
}

}  // namespace zelvo
