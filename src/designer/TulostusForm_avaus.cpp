// Opening the designer: choosing the definition, putting its fields onto the sheet, arranging the
// row fields, and the right-click commands.

#include "designer/TulostusForm.h"

#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/optiolista.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kenttamaaritykset.h"
#include "database/taulut_haku.h"
#include "designer/kuvatiedosto.h"
#include "designer/lomakemaaritys.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/KehysTila.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRegularExpression>

#include <array>
#include <chrono>
#include <climits>
#include <cmath>

namespace zelvo {

namespace {

// A label keeps this size while its field gives none (sheet units).
constexpr double LabelinLeveys = 1500;
constexpr double LabelinKorkeus = 285;
constexpr double RivikentänYlälaita = 100;
// The metafiles of a form's pictures draw together in at most this time, whatever their number.
constexpr std::chrono::milliseconds KuvienPiirtoaika{10000};

bool onLaskulomake(const QString& nimi)
{
    const QString iso = nimi.toUpper();
    return iso.startsWith(u"LASKU") || iso.startsWith(u"KATLASKU") || iso.startsWith(u"HYVLASKU")
           || iso.startsWith(u"POSLASKU");
}

// The number is cut toward zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
int kokonaisluku(const QString& teksti) { return int(std::trunc(LukuAlusta(teksti))); }

}  // namespace

// The three arguments go into members first, because TulostuslomakkeenValinta takes them from
// there. Its result 0 means that the choice was cancelled or the form could not be read, and then
// the window is not shown.
void TulostusForm::TulostusFormMääritys(const QString& tiedostot, const QString& kysymys, const QString& määritys)
{
    tiedostot_ = tiedostot;
    kysymys_ = kysymys;
    LomakeTiedosto = määritys;
    Odota();
    if (TulostuslomakkeenValinta() == 0)
        return;
    // TulostuslomakkeenValinta has already ended its wait with OdotaPois, so a new one is started
    // around Show.
    Odota();
    Show();
    OdotaPois();
}

// Returns -1 when the chosen form is on the sheet, otherwise 0. RuutuAvautumassa is -1 for the
// whole opening, so every way out has to set it back to 0 and end the wait.
int16_t TulostusForm::TulostuslomakkeenValinta()
{
    RuutuAvautumassa = -1;
    Odota();
    // Must be asked before Load. It decides whether the window's place is restored, and whether a
    // failed reading unloads the window or leaves an already open designer loaded.
    const bool oliAuki = isLoaded();
    const QString nimi = FileValitse ? FileValitse(tiedostot_, kysymys_, LomakeTiedosto, QString()) : QString();
    // On cancelling, LomakeTiedosto and the sheet stay as they were. The cancel flag is cleared
    // here so that it does not remain set for the next question.
    if (nimi.isEmpty() || KysymysPeruttu != 0) {
        KysymysPeruttu = 0;
        RuutuAvautumassa = 0;
        OdotaPois();
        return 0;
    }
    Load();
    if (!oliAuki)
        IkkunanPaikka(*this, IkkunanPaikkaPalauta, TulostusFormIkkunapaikka);
    LomakeTiedosto = nimi;
    c(QStringLiteral("LomakkeenNimi")).setText(nimi);
    // The last three letters choose the type code: x.lom gives 0 and x.tar gives 1. With another
    // ending the earlier code stays in force.
    const QString loppu = nimi.right(3).toUpper();
    if (loppu == u"LOM")
        LomakeTyyppiKoodi = 0;
    else if (loppu == u"TAR")
        LomakeTyyppiKoodi = 1;
    // Both lists belong to the previous form. LomakeRuudulle may fill the first again, and
    // emptying the second makes taulutTarjoa rebuild its buttons or list when it next has tables
    // to offer.
    lomakkeenTaulut_.clear();
    tauluvalintaTaulut_.clear();

    if (LomakeRuudulle(LomakeTiedosto) != 0) {
        // The reader has told why; an empty designer is not shown.
        RuutuAvautumassa = 0;
        OdotaPois();
        if (!oliAuki)
            Unload();
        return 0;
    }
    // For type 1 without tables from a definition file, the table is taken from the data fields'
    // own "table.field" texts. The list holds one character per table, whose code is the table
    // number: table 5 becomes the character with code 5.
    if (lomakkeenTaulut_.isEmpty() && LomakeTyyppiKoodi == 1 && !lomakkeenTaulu_.isEmpty()) {
        const QVariant paikka = TaulunTieto(0, QStringLiteral("TAULUNRO:") + lomakkeenTaulu_);
        if (paikka.isValid())
            lomakkeenTaulut_ = QString(QChar(char16_t(paikka.toInt())));
    }

    ui::Control& zoom = c(QStringLiteral("LomakeZoomCombo"));
    // The flag stays up until the list is filled, its first entry chosen and ZoomAseta run once.
    // It must come down again, as the zoom list is used by hand after this.
    zoomOhita_ = true;
    zoom.Clear();
    // Gives 15 entries, from 100 % to 800 % in steps of 50, so index 0 chosen below is 100 %.
    for (int prosentti = 100; prosentti <= 800; prosentti += 50)
        zoom.AddItem(QString::number(prosentti) + QStringLiteral(" %"));
    zoom.setListIndex(0);
    ZoomAseta();
    zoomOhita_ = false;

    // The sizes follow the font chosen: the font name's handling lists them.
    ui::Control& fontit = c(QStringLiteral("FontinNimi"));
    // The same flag makes TauluvalintaCombo_Click return at once, so it is held up just for the
    // filling.
    valintaKäynnissä_ = true;
    fontit.Clear();
    for (const QString& perhe : QFontDatabase::families())
        fontit.AddItem(perhe);
    valintaKäynnissä_ = false;

    // The first label ends selected.
    QList<int> labelit;
    // At most two objects that are not pictures are gathered and then selected backwards: with a
    // picture at 0 and labels at 1 and 2, the order is 2, then 1. A form without labels selects
    // nothing here.
    for (int i = 0; i < arkki_->kohteet.size() && labelit.size() < 2; ++i)
        if (!arkki_->kohteet[i].onKuva())
            labelit.append(i);
    for (auto it = labelit.crbegin(); it != labelit.crend(); ++it)
        KenttäValitse(*it);
    c(QStringLiteral("RuudunScaleTop")).setText(LukuTekstinä(arkki_->mittakaava.ylälaita));

    // Pending events are handled while RuutuAvautumassa is still -1, so handlers run by them see
    // the window as still opening.
    QCoreApplication::processEvents();
    RuutuAvautumassa = 0;
    OdotaPois();
    return -1;
}

// Works on a copy of the parameters, so whatever ParametriKäsittele does to its store,
// lomakeParametrit_ stays as it was read. The result is empty if the call leaves arvo untouched.
QString TulostusForm::parametri(const QString& avain) const
{
    QString arvo;
    QString varasto = lomakeParametrit_;
    ParametriKäsittele(QStringLiteral("Parametrit"), avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

// Returns 0 when the form is on the sheet and -1 when reading fails; in that case the sheet is not
// touched. The parameters have to be read first, because the settings, the paper size and the
// tables below are all taken from them through parametri.
int16_t TulostusForm::LomakeRuudulle(const QString& nimi)
{
    Odota();
    if (LomakemääritysLue(nimi, lomakeParametrit_) != 0)
        return -1;
    laskulomakeAsetukset();

    // The object and field numbers kept outside the lists are reset together with them, since an
    // old index would point into an emptied list. The scale returns to its default before
    // lomakeasetukset, which starts from that extent.
    Lomakearkki& arkki = *arkki_;
    arkki.kohteet.clear();
    arkki.viivat.clear();
    arkki.taustakuva = QImage();
    arkki.rivialue = -1;
    arkki.kahvaKohde = -1;
    arkki.mittakaava = Arkkimittakaava{};
    taustakuvaKenttä_ = -1;
    näytettyKohde_ = EiKohdetta;
    lomakkeenTaulu_.clear();
    lomakeasetukset();
    määritysfileTaulut(parametri(QStringLiteral("Määritysfile")));

    c(QStringLiteral("KenttaCombo")).Clear();
    Piirtoaika kuvienAika(KuvienPiirtoaika);
    // LomakeKenttäLkm gives the index of the last field, not their number, hence the <=.
    // DialogiAuki is 1 while the earlier fields are placed and 0 for the last: with three fields
    // it is 1, 1, 0.
    for (int i = 0; i <= LomakeKenttäLkm(); ++i) {
        DialogiAuki = i < LomakeKenttäLkm() ? 1 : 0;
        kenttäArkille(i, kuvienAika);
        DialogiAuki = 0;
        c(QStringLiteral("KenttaCombo")).AddItem(QStringLiteral("%1 ").arg(i, 3) + LomakeKentät[i].teksti);
    }
    // The pictures share one time budget, so those left out gather in one list and are told in a
    // single message after the loop.
    if (!kuvienAika.eiEhditty.isEmpty())
        VIESTI(QStringLiteral("Kaikkia lomakkeen kuvia ei ehditty piirtää, joten nämä kuvat jätettiin tyhjiksi:\r\n")
               + kuvienAika.eiEhditty.join(QStringLiteral("\r\n")));
    // Row fields read before their row area stand on it as the later ones do.
    for (int i = 0; i < arkki.rivialue; ++i)
        if (arkki.kohteet[i].laji == LajiRivikenttä)
            arkki.kohteet[i].paikka.moveTop(arkki.kohteet[arkki.rivialue].paikka.top() + RivikentänYlälaita);
    ui::Control& lista = c(QStringLiteral("KenttaCombo"));
    // A form with no fields leaves the list without a selection. Otherwise the first field is
    // chosen and the list's click handling is run for it.
    if (lista.ListCount() > 0) {
        lista.setListIndex(0);
        onClick(lista);
    }
    arkki.update();
    return 0;
}

// Each parameter holds the index of an option button in its group: AlvErittelyrivi=2 selects
// TulAlvErittely(2). An index with no button leaves the group as it is. For other forms the
// choices are just hidden.
void TulostusForm::laskulomakeAsetukset()
{
    laskuLomake_ = onLaskulomake(LomakeTiedosto);
    c(QStringLiteral("LomakkeenMäärityksiä")).setVisible(laskuLomake_);
    if (!laskuLomake_)
        return;
    const std::array<std::pair<const char16_t*, const char16_t*>, 4> valinnat{{
        {u"TulYhtSummarivi", u"TulostaYhteissummarivi"},
        {u"TulAlvErittely", u"AlvErittelyrivi"},
        {u"TulValuutalla", u"TulValuutalla"},
        {u"TulLaskunAlvErittelyMkEuro", u"TulLaskunAlvErittelyMkEuro"},
    }};
    for (const auto& [nappi, avain] : valinnat)
        if (ui::Control* valittu = control(QString::fromUtf16(nappi), kokonaisluku(parametri(QString::fromUtf16(avain)))))
            valittu->setValue(-1);
    c(QStringLiteral("AlvTekstimääritys")).setText(parametri(QStringLiteral("AlvTekstimääritys")));
    // Has to follow the loop above, because it reads the button just set: the tax text can be
    // edited only when TulAlvErittely(2) is on.
    const bool määriteltävä = c(QStringLiteral("TulAlvErittely"), 2).Value() != 0;
    c(QStringLiteral("Alvriviteksti")).setEnabled(määriteltävä);
    c(QStringLiteral("AlvTekstimääritys")).setEnabled(määriteltävä);
}

// Sizes are applied from the general to the particular: the default extent, then the paper, then
// the form's own height and width, so that the form's own size wins over the paper's.
void TulostusForm::lomakeasetukset()
{
    const Arkkimittakaava& mittakaava = arkki_->mittakaava;
    c(QStringLiteral("LomakeKorkeus")).setText(QString::number(int(mittakaava.laajuus.height() / PisteMm)));
    c(QStringLiteral("LomakeLeveys")).setText(QString::number(int(mittakaava.laajuus.width() / PisteMm)));
    // Choosing the paper by program does what the user's choice does: A4 and A3 size the boxes and
    // the sheet, turned when the form prints in landscape.
    c(QStringLiteral("Tulostusvaakatasossa")).setValue(kokonaisluku(parametri(QStringLiteral("TulostusVaakatasossa"))) == 1);
    const int paperinKoko = kokonaisluku(parametri(QStringLiteral("PaperinKoko")));
    if (ui::Control* paperi = control(QStringLiteral("LomakePaperi"), paperinKoko)) {
        paperi->setValue(-1);
        LomakePaperi_Click(paperinKoko);
    }
    const int korkeus = kokonaisluku(parametri(QStringLiteral("Lomakekorkeus")));
    const int leveys = kokonaisluku(parametri(QStringLiteral("Lomakeleveys")));
    if (korkeus != 0)
        c(QStringLiteral("LomakeKorkeus")).setText(QString::number(korkeus));
    if (leveys != 0)
        c(QStringLiteral("LomakeLeveys")).setText(QString::number(leveys));
    // One given measure is enough. lomakekokoAseta reads both boxes, so if only the height is 150,
    // the width stays what the paper or the default put there.
    if (korkeus != 0 || leveys != 0)
        lomakekokoAseta();
    c(QStringLiteral("Taustalomake")).setText(parametri(QStringLiteral("Taustalomake")));
    const QString kirjoitin = parametri(QStringLiteral("Oletuskirjoitin"));
    c(QStringLiteral("LomakkeenOletuskirjoitin")).setCaption(kirjoitin.isEmpty() ? QStringLiteral("Oletuskirjoitin") : kirjoitin);
    // The parameter holds its line breaks as character 3; they are turned back into real ones for
    // the text box.
    c(QStringLiteral("Tekstimuunnokset"))
        .setText(parametri(QStringLiteral("Tekstimuunnokset")).replace(QChar(3), QStringLiteral("\r\n")));
}

// Takes the millimetres from the two boxes and sets the extent and the base screen size by the
// same ratio: a sheet twice the default width gets twice the default screen width.
void TulostusForm::lomakekokoAseta()
{
    // The sheet keeps its units the same size on the screen: its extent and its screen size grow
    // together.
    Arkkimittakaava& mittakaava = arkki_->mittakaava;
    const QSizeF laajuus(LukuAlusta(c(QStringLiteral("LomakeLeveys")).Text()) * PisteMm,
                         LukuAlusta(c(QStringLiteral("LomakeKorkeus")).Text()) * PisteMm);
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negatives. The old size then stays.
    if (!(laajuus.width() > 0 && laajuus.height() > 0))
        return;
    // The ratio is taken from a fresh default scale and not from the current one, so repeated
    // calls do not build on each other.
    const Arkkimittakaava perus;
    mittakaava.perusKoko = QSizeF(perus.perusKoko.width() * laajuus.width() / perus.laajuus.width(),
                                  perus.perusKoko.height() * laajuus.height() / perus.laajuus.height());
    mittakaava.laajuus = laajuus;
    vierityspalkitAseta();
    arkki_->update();
}

// Fills lomakkeenTaulut_ from the Taulu= line of the definition file. Without a file name or such
// a line the list is left as it is, and the caller may then find a table by other means.
void TulostusForm::määritysfileTaulut(const QString& määritysfile)
{
    if (määritysfile.trimmed().isEmpty())
        return;
    // With Taulu="Asiakas,Tilaus" the opening quote is removed and the text cut at the next one,
    // leaving Asiakas,Tilaus. A single quote ends the list too.
    QString lista = MrkJonoVälissä(FileLueMerkkijonoksi(määritysfile), QStringLiteral("Taulu="), QStringLiteral("\r\n"));
    if (lista.startsWith(QLatin1Char('"')))
        lista.remove(0, 1);
    const qsizetype loppu = lista.indexOf(QRegularExpression(QStringLiteral("[\"']")));
    if (loppu >= 0)
        lista.truncate(loppu);
    if (lista.isEmpty())
        return;
    // Table 0 is offered first, ahead of the tables named in the file. The contains check below
    // keeps a table from appearing twice.
    lomakkeenTaulut_ = QString(QChar(char16_t(0)));
    // The loop ends when lista is empty, so it relies on PalautaAlkuosa taking the handled name
    // off the list, also for a name that is skipped.
    while (!lista.isEmpty()) {
        QString taulu;
        PalautaAlkuosa(taulu, lista, QStringLiteral(","));
        taulu = taulu.trimmed();
        // Taulunro counts from one and the list from zero: 3 is stored as 2. An unknown name reads
        // as 0 and becomes -1, which is reported and passed over.
        const int paikka = KenttämääritysHae(QString(), QStringLiteral("Taulunro"), taulu).toInt() - 1;
        if (paikka < 0) {
            VIESTI(QStringLiteral("Määrityksessä olevaa taulua ") + taulu + QStringLiteral(" ei ole"));
            continue;
        }
        const QChar merkki{char16_t(paikka)};
        if (!lomakkeenTaulut_.contains(merkki))
            lomakkeenTaulut_ += merkki;
    }
}

// Turns one field, given in millimetres, into a sheet object in sheet units. A background picture
// becomes no object, so object and field indices can differ: if field 0 is the background, field 1
// is object 0. That is why each object carries its field's number.
void TulostusForm::kenttäArkille(int i, Piirtoaika& kuvienAika)
{
    const LomakeKenttä& kenttä = LomakeKentät[i];
    Lomakearkki& arkki = *arkki_;
    if (kenttä.laji == LajiTaustakuva) {
        arkki.taustakuva = KuvaTiedostosta(kenttä.teksti, nullptr, &kuvienAika);
        taustakuvaKenttä_ = i;
        return;
    }
    ArkinKohde kohde;
    kohde.kenttä = i;
    kohde.laji = kenttä.laji;
    // A line's end point is no size: its handle keeps the label's own size at the start point.
    const bool koko = kenttä.laji != LajiViiva;
    // Width and height fall back separately: a field with width 0 and height 10 gets the label's
    // 1500 as width but keeps its own height.
    kohde.paikka = QRectF(kenttä.xkoord * PisteMm, kenttä.ykoord * PisteMm,
                          koko && kenttä.leveys != 0 ? kenttä.leveys * PisteMm : LabelinLeveys,
                          koko && kenttä.korkeus != 0 ? kenttä.korkeus * PisteMm : LabelinKorkeus);
    // A row field's top comes from the row area, not from its own coordinate: with the area at
    // 4000 it is 4100. Before the area has been read it is 100, and LomakeRuudulle moves it
    // afterwards.
    if (kenttä.laji == LajiRivikenttä)
        kohde.paikka.moveTop(arkki.rivialue >= 0 ? arkki.kohteet[arkki.rivialue].paikka.top() + RivikentänYlälaita
                                                 : RivikentänYlälaita);
    switch (kenttä.laji) {
    case LajiKenttä:
    case LajiRivikenttä:
    case LajiVakioteksti: {
        // Asiakas.Nimi gives Asiakas. Each later data field with a dot replaces the value, so the
        // last one counts.
        if (kenttä.laji == LajiKenttä && kenttä.teksti.contains(QLatin1Char('.')))
            lomakkeenTaulu_ = kenttä.teksti.left(kenttä.teksti.indexOf(QLatin1Char('.')));
        kohde.teksti = kenttä.teksti;
        const QString fontti = OptioArvo(QStringLiteral("Fontti"), kenttä.optiot).trimmed();
        kohde.fontti.setFamily(fontti.isEmpty() ? QStringLiteral("Arial") : fontti);
        const QString koko = OptioArvo(QStringLiteral("Fonttikoko"), kenttä.optiot);
        // A missing, zero or negative size becomes 10, as a font's point size must be above zero.
        kohde.fontti.setPointSizeF(koko.isEmpty() || LukuAlusta(koko) <= 0 ? 10 : LukuAlusta(koko));
        kohde.fontti.setBold(LukuAlusta(OptioArvo(QStringLiteral("Leveä"), kenttä.optiot)) != 0);
        kohde.fontti.setItalic(LukuAlusta(OptioArvo(QStringLiteral("Kursiivi"), kenttä.optiot)) != 0);
        kohde.fontti.setUnderline(LukuAlusta(OptioArvo(QStringLiteral("Alleviivattu"), kenttä.optiot)) != 0);
        kohde.reunat = int16_t(kokonaisluku(OptioArvo(QStringLiteral("Reunat"), kenttä.optiot)));
        // The object must be in the list before KenttäValitse, which is given its index. The label
        // kinds return here and so do not reach the common append at the end.
        arkki.kohteet.append(kohde);
        KenttäValitse(int(arkki.kohteet.size()) - 1);
        return;
    }
    case LajiKuva:
        kohde.kuva = KuvaTiedostosta(kenttä.teksti, nullptr, &kuvienAika);
        break;
    case LajiRivialue:
        // The size before appending is the index this object is about to get: with four objects
        // already there, the area becomes object 4.
        arkki.rivialue = int(arkki.kohteet.size());
        break;
    case LajiViiva:
        // The line is kept by its field number in a list of its own, and the object appended below
        // is its handle.
        arkki.viivat.append(ArkinViiva{i});
        break;
    default:
        break;
    }
    arkki.kohteet.append(kohde);
}

// Gives the object that shows a field: ArkkiKohde for the background picture, an index into
// kohteet for others, EiKohdetta when there is none. The test for a negative number is needed
// because taustakuvaKenttä_ is -1 when the form has no background.
int TulostusForm::KenttäKohdeHae(int kenttä) const
{
    if (kenttä >= 0 && kenttä == taustakuvaKenttä_)
        return ArkkiKohde;
    for (int i = 0; i < arkki_->kohteet.size(); ++i)
        if (arkki_->kohteet[i].kenttä == kenttä)
            return i;
    return EiKohdetta;
}

// Moves overlapping row fields apart. Returns -1 when something was moved, and 0 when nothing was
// or the form has no row area.
int16_t TulostusForm::AlueenKentätJärjestä()
{
    Lomakearkki& arkki = *arkki_;
    if (arkki.rivialue < 0)
        return 0;
    QList<int> rivikentät;
    QList<QRectF> paikat;
    for (int i = 0; i < arkki.kohteet.size(); ++i)
        if (arkki.kohteet[i].kenttä >= 0 && arkki.kohteet[i].laji == LajiRivikenttä) {
            rivikentät.append(i);
            paikat.append(arkki.kohteet[i].paikka);
        }
    // RivikentätErilleen changes paikat in place and returns positions in that list, not object
    // indices. If the row fields are objects 2, 5 and 6 and it returns 1, object 5 is the one
    // moved.
    const QList<int> siirretyt = RivikentätErilleen(paikat);
    for (const int j : siirretyt) {
        arkki.kohteet[rivikentät[j]].paikka = paikat[j];
        // The shown object is forgotten first, so that KenttäValitse starts afresh even when this
        // field was the one shown.
        näytettyKohde_ = EiKohdetta;
        KenttäValitse(rivikentät[j]);
    }
    arkki.update();
    if (siirretyt.isEmpty())
        return 0;
    VIESTI(QStringLiteral("Rivialueen kenttiä oli päällekkäin, päällekkäisiä siirrettiin"));
    return -1;
}

// Selects the row fields again one after another, with DialogiAuki up meanwhile; other kinds just
// advance the progress figure.
void TulostusForm::KaikkiKentätUudestaanRuudulle()
{
    OdotusTeksti = QStringLiteral("Kenttien käsittely käynnissä");
    OdotaRuutuNäytä(0);
    DialogiAuki = 1;
    const int viimeinen = LomakeKenttäLkm();
    for (int i = 0; i <= viimeinen; ++i) {
        const int kohde = KenttäKohdeHae(i);
        if (kohde >= 0 && LomakeKentät[i].laji == LajiRivikenttä) {
            näytettyKohde_ = EiKohdetta;
            KenttäValitse(kohde);
        }
        // With last index 4, field 1 shows 25. A single field has last index 0 and shows 100
        // without dividing by it.
        OdotaRuutuNäytä(viimeinen > 0 ? i * 100.0 / viimeinen : 100);
    }
    DialogiAuki = 0;
    OdotaRuutuNäytä(-1);
}

// Builds the slash-separated command list. The order matters to whoever reads a command by its
// position, as the two commands in the middle are present only when a point is given.
void TulostusForm::PopUpValinnatAseta(double x, double y)
{
    PopupKomentolista = QStringLiteral(
        "Siirrä kaikkia kenttiä pystytasossa/Siirrä alapuolella olevia pystytasossa/Siirrä kaikkia kenttiä vaakatasossa");
    // A point counts only when both coordinates differ from zero. It is kept for UusiKenttäLisää,
    // which places a new field there when called with 1.
    if (x != 0 && y != 0) {
        // Rounded and held within 16 bits: 40000 becomes 32767 instead of wrapping to a negative
        // place.
        popupX_ = clampedTo<int16_t>(std::nearbyint(x), INT16_MIN, INT16_MAX);
        popupY_ = clampedTo<int16_t>(std::nearbyint(y), INT16_MIN, INT16_MAX);
        PopupKomentolista += QStringLiteral("/Käs.kentän arvot uuden oletusarvoksi/Lisää tietokenttä");
    } else {
        popupX_ = 0;
        popupY_ = 0;
    }
    PopupKomentolista += QStringLiteral("/Muuta kaikkien kenttien fontti/Muuta kaikkien kenttien fonttikoko");
    QString pyyntö = Toimintopyyntö(QStringLiteral("TulostusFormPopUpToiminnot"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("TulostusForm"), QStringLiteral("LomakkeenNimi"),
                        c(QStringLiteral("LomakkeenNimi")).Text());
    // The answer is joined on as it comes, so it has to begin with a slash for its first command
    // to stay apart from the last one here.
    if (ToimintopyyntöSuorita(pyyntö) == -1)
        PopupKomentolista += ToimintopyyntöArvo(pyyntö, QStringLiteral("TulostusForm"), QStringLiteral("LisääPopUpToiminnot"));
}

}  // namespace zelvo
