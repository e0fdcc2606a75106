// Building the user-defined edit form: its fixed controls, and the fields, memo boxes, text labels
// and command buttons that its description adds, laid out row by row.

#include "browse/omat/OmaFormi.h"

#include "browse/omat/kuvaustiedosto.h"
#include "browse/omat/vainnaytettavat.h"
#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "database/metatiedot.h"
#include "forms/formikoukut.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Control.h"

#include <QCoreApplication>

#include <algorithm>

namespace zelvo {

namespace {

using ui::ControlKind;

// Turns the lines of a description into a working window. FormAloitus loads the form, where build
// puts out the fixed controls and the array templates, and then passes each description line to
// avainriviKäsittele, which hands it to the adder for its kind. The adders share a layout cursor,
// seuraavaRivi_ and riviYlä_, and one tab counter, so the order of the lines decides the layout.
// The taulu line has to come before the kenttä lines, because those look their columns up in that
// table. Focus and change events are held back until the window is up, and only then is a record
// fetched.
constexpr int MuistioTyyppi = 12;

// One row of the table that build walks through. An indeksi of ui::NoIndex marks a control that
// stands alone, any other value an element of a control array; the four measures stand in the
// order that Move takes them.
struct Paikka {
    const char* nimi;
    int indeksi;
    ControlKind laji;
    const char* otsikko;
    int vasen, ylä, leveys, korkeus;
};

// The fixed controls and the templates (element 0) of the control arrays, in twips.
const Paikka Paikat[] = {
    {"TietoKenttä", 0, ControlKind::TextBox, "", 1800, 10, 975, 285},
    {"TekstiLabel", 0, ControlKind::Label, "", 120, 10, 1605, 270},
    {"Selauslabel", 0, ControlKind::Label, "S", 2760, 10, 195, 255},
    {"SelButton", 0, ControlKind::CommandButton, "|<", 3495, 10, 375, 300},
    {"SelButton", 1, ControlKind::CommandButton, "<", 3855, 10, 375, 300},
    {"SelButton", 2, ControlKind::CommandButton, ">", 4200, 10, 375, 300},
    {"SelButton", 3, ControlKind::CommandButton, ">|", 4575, 10, 405, 300},
    {"UusiSuurin", ui::NoIndex, ControlKind::CommandButton, "S&uurin+1", 5160, 10, 975, 255},
    {"Luontipvm", ui::NoIndex, ControlKind::Label, "", 6360, 120, 1800, 240},
    {"Muutospvm", ui::NoIndex, ControlKind::Label, "", 6360, 360, 1800, 240},
    {"Sulje", ui::NoIndex, ControlKind::CommandButton, "&Sulje", 9840, 10, 900, 345},
    {"Poista", ui::NoIndex, ControlKind::CommandButton, "&Poista", 8760, 600, 900, 345},
    {"Talleta", ui::NoIndex, ControlKind::CommandButton, "&Talleta", 9840, 600, 900, 330},
    {"KomentoNappula", 0, ControlKind::CommandButton, "Komento", 8760, 840, 1980, 345},
    {"MemoTietokenttä", 0, ControlKind::MultiLineTextBox, "", 1800, 1920, 1335, 525},
    {"MemoTekstiLabel", 0, ControlKind::Label, "", 120, 2040, 1605, 270},
    {"Tekstikenttä", 0, ControlKind::Label, "", 2640, 1320, 4845, 255},
    {"AutoPalautuskenttä", ui::NoIndex, ControlKind::TextBox, "", 0, 0, 100, 100},
    {"AutoOmaPalautuskenttä", ui::NoIndex, ControlKind::TextBox, "", 0, 0, 100, 100},
    {"Huomautusteksti", ui::NoIndex, ControlKind::Label, "", 120, 5160, 10695, 255},
};

// A new element of a control array, copied from its template, or nullptr when the table is full.
ui::Control* uusiElementti(ui::Form& form, const QString& nimi, int indeksi, int enintään)
{
    // Valid indexes run from 0 to enintään - 1, so a limit of 11 allows elements 0 to 10. The
    // callers drop the described item when they get nullptr, and the rest of the description is
    // still read.
    if (indeksi >= enintään) {
        ViestiStop(QStringLiteral("Omassa formissa voi olla enintään ") + QString::number(enintään)
                   + QStringLiteral(" kenttää tyyppiä ") + nimi);
        return nullptr;
    }
    // The template itself serves as the first element; copies are loaded from index 1 on.
    return indeksi == 0 ? form.control(nimi, 0) : form.LoadElement(nimi, indeksi);
}

}  // namespace

OmaFormi::OmaFormi() : Form(QStringLiteral("OmaFormi")) {}

void OmaFormi::build()
{
    setCaption(QStringLiteral("Oma formi"));
    setWidth(10920 + 120);
    setHeight(5550 + 400);
    for (const Paikka& p : Paikat) {
        ui::Control& kontrolli = addControl(p.laji, QString::fromUtf8(p.nimi), p.indeksi);
        kontrolli.setCaption(QString::fromUtf8(p.otsikko));
        kontrolli.Move(p.vasen, p.ylä, p.leveys, p.korkeus);
    }
    c(QStringLiteral("Sulje")).Tag = QStringLiteral("ESC");
    // The enabled state of Talleta doubles as the mark of unsaved changes that the event handlers
    // test, so it has to start out disabled.
    c(QStringLiteral("Talleta")).setEnabled(false);
    for (const char* piilotettu : {"KomentoNappula", "MemoTietokenttä", "MemoTekstiLabel", "Tekstikenttä",
                                   "AutoPalautuskenttä", "AutoOmaPalautuskenttä"}) {
        const QString nimi = QString::fromUtf8(piilotettu);
        // The array templates are found at index 0. The two return boxes have no index, so they
        // are looked up by name alone.
        ui::Control* kontrolli = control(nimi, 0);
        (kontrolli ? *kontrolli : c(nimi)).setVisible(false);
    }
}

void OmaFormi::FormAloitus(const QString& parametrit)
{
    parametrit_ = parametrit;
    kuvaustiedosto_ = ToimintopyyntöArvo(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"));
    // The controls must exist before the lines below read the place of the key field to start the
    // layout.
    Load();
    // The controls made and filled while building are no changes of the user's.
    täyttö_ = -1;
    sarkain_ = 0;
    // With the built-in places the first free row is 10 + 285 + 100 = 395, which leaves a wider
    // gap under the key row than the 20 between later rows.
    seuraavaRivi_ = TietoKenttä(0).Top() + TietoKenttä(0).Height() + 100;
    riviYlä_ = TietoKenttä(0).Top();
    KuvausLue(KuvaustiedostoLue(kuvaustiedosto_), kuvaustiedosto_, Kuvausarvo::Sellaisenaan,
              [this](const Kuvausrivi& rivi) { avainriviKäsittele(rivi.avain, rivi.arvo); });
    kuvauksenOtsikko_ = Caption();
    taulupaikka_ = int16_t(DblaskutusTietoja(taulu_, QString(), QStringLiteral("Taulunro")).toInt());

    ui::Control& huomautus = c(QStringLiteral("Huomautusteksti"));
    // The notice line stands at 5160 and moves only when the rows reach past it. If the next free
    // row is 6000, the line goes to 6200 and the height becomes 6200 + 255 + 500 + 400 = 7355,
    // where 400 is what build added to 5550.
    if (seuraavaRivi_ > huomautus.Top()) {
        huomautus.setTop(seuraavaRivi_ + 200);
        setHeight(huomautus.Top() + huomautus.Height() + 500 + (Height() - 5550));
    }
    // Ties the hidden box to this table and key, so that a key chosen in another window arrives as
    // a change of that box and is handled in onChange.
    KytketytKentätRekisteröi(this, 0, taulu_, avainkenttä_, &c(QStringLiteral("AutoPalautuskenttä")));

    // While this is nonzero, onGotFocus and onLostFocus skip their field handling, so the focus
    // moves caused by showing the window neither fetch a record nor reformat a number.
    DialogiAuki = -1;
    Tag = kuvaustiedosto_;
    asetteluTallennettu_ = true;
    FormLoadYleinen(*this, FormTaulukko(*this));
    Show();
    QCoreApplication::processEvents();
    // Cleared only after the pending events have run, so that change events delivered during
    // showing are still ignored.
    täyttö_ = 0;
    c(QStringLiteral("Talleta")).setEnabled(false);

    QString linkitetty;
    KytkettyKenttäTeksti(this, taulu_, avainkenttä_, linkitetty);
    if (!linkitetty.trimmed().isEmpty()) {
        TietoKenttä(0).setText(linkitetty);
        haeAvaimesta();
    } else {
        SelButton_Click(0);
    }
    DialogiAuki = 0;
    c(QStringLiteral("Talleta")).setEnabled(false);
}

// Only the taulu value is evaluated as a formula; the other values are used as they stand. A line
// with an unknown key is passed over.
void OmaFormi::avainriviKäsittele(const QString& avain, const QString& arvo)
{
    if (avain == QStringLiteral("formi"))
        setCaption(arvo);
    else if (avain == QStringLiteral("taulu"))
        taulu_ = KaavaLaske(arvo, QString());
    else if (avain == QStringLiteral("kenttä"))
        kenttäLisää(arvo);
    else if (avain == QStringLiteral("tekstikenttä"))
        tekstiLisää(arvo);
    else if (avain == QStringLiteral("komentonappula"))
        nappiLisää(arvo);
}

// A name that is empty, not in the table or without a type is left out silently. The tab number is
// taken after these checks and shared by memo boxes and data fields, so tabbing follows the order
// of the description.
void OmaFormi::kenttäLisää(const QString& kuvaus)
{
    const QString nimi = kuvaus.section(u';', 0, 0).trimmed();
    if (nimi.isEmpty()
        || DblaskutusTietoja(taulu_, nimi, QStringLiteral("OnkoKenttää")).toInt() == 0)
        return;
    const int tyyppi = DblaskutusTietoja(taulu_, nimi, QStringLiteral("KentänTyyppi")).toInt();
    if (tyyppi == 0)
        return;
    const int sarkain = ++sarkain_;
    if (tyyppi == MuistioTyyppi)
        muistioLisää(kuvaus, nimi, sarkain);
    else
        tietokenttäLisää(kuvaus, nimi, sarkain);
}

void OmaFormi::muistioLisää(const QString& kuvaus, const QString& nimi, int sarkain)
{
    const int n = int(muistioKuvaukset_.size());
    ui::Control* laatikko = uusiElementti(*this, QStringLiteral("MemoTietokenttä"), n, OmaFormiMuistioitaMax);
    if (!laatikko)
        return;
    ui::Control& otsikko = *(n == 0 ? control(QStringLiteral("MemoTekstiLabel"), 0)
                                    : LoadElement(QStringLiteral("MemoTekstiLabel"), n));
    laatikko->setTop(seuraavaRivi_);
    otsikko.setTop(seuraavaRivi_);
    // A memo box is made about five times as wide as the key field.
    laatikko->setWidth(TietoKenttä(0).Width() / 10 * 50);
    laatikko->Tag = kuvaus;
    laatikko->setTabIndex(sarkain);
    laatikko->widget()->setToolTip(OptioArvo(QStringLiteral("ToolTipText"), kuvaus));
    const QString teksti = OptioArvo(QStringLiteral("Otsikko"), kuvaus);
    otsikko.setCaption(teksti.isEmpty() ? nimi : teksti);
    laatikko->setVisible(true);
    otsikko.setVisible(true);
    // Appended only once the element exists, so the position in this list stays equal to the index
    // of the memo box.
    muistioKuvaukset_.append(kuvaus);
    muistiot_ += (muistiot_.isEmpty() ? QString() : QStringLiteral("/")) + nimi;
    // A memo box moves the next row down but leaves riviYlä_ alone, so a later field that asks for
    // the same row is put beside the previous data field, not beside the memo box.
    seuraavaRivi_ = std::max(seuraavaRivi_, laatikko->Top() + laatikko->Height() + 10);
}

// The first data field is the key field: it takes over element 0 in the place that build gave it.
// Later fields are copies that get their own place, either on a new row or to the right of the
// previous field.
void OmaFormi::tietokenttäLisää(const QString& kuvaus, const QString& nimi, int sarkain)
{
    const int n = int(kenttäKuvaukset_.size());
    ui::Control* kenttä = uusiElementti(*this, QStringLiteral("TietoKenttä"), n, OmaFormiKenttiäMax);
    if (!kenttä)
        return;
    ui::Control& otsikko = *(n == 0 ? control(QStringLiteral("TekstiLabel"), 0)
                                    : LoadElement(QStringLiteral("TekstiLabel"), n));
    if (n > 0) {
        const bool samalleRiville = LukuAlusta(OptioArvo(QStringLiteral("EdKentänTasolle"), kuvaus)) != 0;
        if (samalleRiville) {
            const ui::Control& edellinen = TietoKenttä(n - 1);
            otsikko.setTop(riviYlä_);
            kenttä->setTop(riviYlä_);
            // After a field at 1800 that is 975 wide, the label starts at 1800 + 975 + 100 = 2875,
            // and the box, past a label of 1605, at 2875 + 1605 + 100 = 4580.
            otsikko.setLeft(edellinen.Left() + edellinen.Width() + 100);
            kenttä->setLeft(otsikko.Left() + otsikko.Width() + 100);
        } else {
            otsikko.setTop(seuraavaRivi_);
            kenttä->setTop(seuraavaRivi_);
            riviYlä_ = seuraavaRivi_;
        }
        otsikko.setVisible(true);
        kenttä->setVisible(true);
    }
    kenttä->setTabIndex(sarkain);
    kenttä->Tag = kuvaus;
    kenttä->widget()->setToolTip(OptioArvo(QStringLiteral("ToolTipText"), kuvaus));
    const QString teksti = OptioArvo(QStringLiteral("Otsikko"), kuvaus);
    otsikko.setCaption(teksti.isEmpty() ? nimi : teksti);
    // Lengths up to 10 keep the width of the copied box. Longer ones get a twelfth of the key
    // field's present width per character, at most 50 characters: with 975, a length of 24 gives
    // 1950.
    const int pituus = std::min(50, DblaskutusTietoja(taulu_, nimi, QStringLiteral("KentänPituus")).toInt());
    if (pituus > 10)
        kenttä->setWidth(clampedTo<int32_t>(c(QStringLiteral("TietoKenttä"), 0).Width() / 12.0 * pituus, 0, 32767));
    if (n == 0)
        avainkenttä_ = nimi;
    // The key field fetches rows; an unchanged key is never written back.
    const bool vainNäytetään = n != 0 && VainNäytettäväKenttä(taulu_, nimi);
    if (vainNäytetään) {
        kenttä->widget()->setProperty("readOnly", true);
        ViestiStop(VainNäytettäväViesti(taulu_, nimi));
    }
    kenttäKuvaukset_.append(kuvaus);
    const QString erotin = kentät_.isEmpty() ? QString() : QStringLiteral("/");
    // Both lists get one entry per field, so a position in either one matches the index of the
    // box. That is why a field that is only shown keeps a placeholder instead of being left out.
    kentät_ += erotin + nimi;
    talletettavat_ += erotin + (vainNäytetään ? QStringLiteral("FILLER") : nimi);
    // The larger value wins because the key field ends at 10 + 285 + 20 = 315, above the starting
    // row 395. A field placed on an earlier row must not pull the cursor back up either.
    seuraavaRivi_ = std::max(seuraavaRivi_, kenttä->Top() + kenttä->Height() + 20);
}

void OmaFormi::tekstiLisää(const QString& kuvaus)
{
    ui::Control* teksti = uusiElementti(*this, QStringLiteral("Tekstikenttä"), tekstejä_, OmaFormiTekstejäMax);
    if (!teksti)
        return;
    ++tekstejä_;
    // The text goes to the right of the latest data field, or of the key box when no field has
    // been described yet. It does not move the row cursor.
    const ui::Control& kenttä = TietoKenttä(std::max(0, kenttiä() - 1));
    teksti->Tag = kuvaus;
    teksti->setTop(kenttä.Top());
    teksti->setLeft(kenttä.Left() + kenttä.Width() + 200);
    teksti->setCaption(OptioArvo(QStringLiteral("Arvo"), kuvaus));
    teksti->setVisible(true);
}

void OmaFormi::nappiLisää(const QString& kuvaus)
{
    // Element 0 stays hidden as the template, so the first button is element 1, at 840 + 345 + 200
    // = 1385, and the next one at 1930. The previous button has to be read before the counter
    // grows.
    const ui::Control& edellinen = c(QStringLiteral("KomentoNappula"), nappeja_);
    ui::Control* nappi = LoadElement(QStringLiteral("KomentoNappula"), ++nappeja_);
    nappi->setTop(edellinen.Top() + edellinen.Height() + 200);
    nappi->Tag = kuvaus;
    const QString arvo = OptioArvo(QStringLiteral("Arvo"), kuvaus);
    nappi->setCaption(arvo.isEmpty() ? kuvaus.section(u';', 0, 0) : arvo);
    nappi->setVisible(true);
    // Keeps the button on top where a wide field reaches under it.
    nappi->widget()->raise();
}

}  // namespace zelvo
