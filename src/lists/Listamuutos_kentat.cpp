// The list editor's print fields: the selected field on the attribute pages, its attributes
// written back into its options, the row of boxes laid out again, new and deleted fields.

#include "lists/Listamuutos.h"

#include "lists/listankentat.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/viestit.h"
#include "forms/kenttatarkistus.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Colours.h"

#include <QColor>

#include <cmath>

namespace zelvo {

namespace {

const QString Rivikenttä = QStringLiteral("Rivikenttä");
const QString KenttaCombo = QStringLiteral("KenttaCombo");
const QString Uusikenttä = QStringLiteral("Uusikenttä");

// Text colours stored as system colours (the high bit set) show as the window text, black.
ui::RgbColour väriLuvusta(const QString& arvo)
{
    // Reads a colour written as hexadecimal with &H or as a decimal number. "16777215" gives
    // white, "&H80000008" has the high bit set and gives black, and unreadable hexadecimal digits
    // give black too.
    const QString teksti = arvo.trimmed();
    bool luettu = false;
    const qint64 luku = teksti.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)
                            ? teksti.mid(2).toLongLong(&luettu, 16)
                            : qint64(LukuAlusta(teksti));
    if (teksti.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive) && !luettu)
        return 0;
    return (luku & 0x80000000LL) != 0 ? 0 : ui::RgbColour(luku & 0xFFFFFF);
}

// Quotes a value for an option entry: Summa becomes \"Summa"\Otsikko. An empty value leaves
// \\Otsikko, the form kyllä_eiValittu uses to take an entry out.
QString lainattuTaiTyhjä(const QString& arvo) { return arvo.isEmpty() ? QString() : u'"' + arvo + u'"'; }

}  // namespace

// Goes from left to right, as each position depends on the box before it: 100 + 400 + 200 puts the
// second box at 700. The first box is neither moved nor redrawn, so a caller that changes it must
// show it itself.
void Listamuutos::SiirräKentät()
{
    for (qsizetype i = 1; i < laatikot_.size(); ++i) {
        laatikot_[i].moveLeft(laatikot_[i - 1].left() + laatikot_[i - 1].width() + Listakuva::Väli);
        laatikkoNäytä(int(i));
    }
}

// Converts layout units to twips: a top of 100 and a height of 250 become 200 and 500. laatikot_
// holds the true position, and the control only follows it.
void Listamuutos::laatikkoNäytä(int i)
{
    const QRect& l = laatikot_[i];
    c(Rivikenttä, i).Move(l.left() * Listakuva::TwipsiäVaakayksikölle, l.top() * Listakuva::TwipsiäPystyyksikölle,
                          l.width() * Listakuva::TwipsiäVaakayksikölle, l.height() * Listakuva::TwipsiäPystyyksikölle);
}

// Makes `i` the selected field and refills the attribute pages. An index outside the fields is
// ignored.
void Listamuutos::kenttäValitse(int i)
{
    if (i < 0 || i >= kentät_.size())
        return;
    // What was typed for the field shown so far stays with it, as on leaving the box.
    if (i != kentännro_ && kentännro_ < kentät_.size()) {
        // These four write into the field at kentännro_, so it must still be the old number. The
        // width comes last because leveysMuutettu refills the pages, which would wipe out typed
        // texts not yet stored.
        arvoMuutettu();
        otsikkoMuutettu();
        muotoMuutettu();
        leveysMuutettu();
    }
    kentännro_ = i;
    KentänTiedotRuutuun(i);
}

// Marks the four corners of the selected box, after clearing the marks of the previous one. During
// a drag only the clearing is done.
void Listamuutos::merkitPiirrä(int i)
{
    auto* kuva = c(QStringLiteral("Tulostuskuva")).widgetAs<ui::CanvasBox>();
    kuva->Cls();
    if (raahausReunat_ != 0)
        return;
    const QRect& l = laatikot_[i];
    const double vaaka = 30.0 / Listakuva::TwipsiäVaakayksikölle;
    // Half a mark is 30 twips both ways, which makes 30 units across but 15 down, so that the mark
    // looks square.
    const double pysty = qRound(30.0 / Listakuva::TwipsiäPystyyksikölle);
    // left() + width() is used because right() of a QRect is one less.
    for (const int x : {l.left(), l.left() + l.width()}) {
        for (const int y : {l.top(), l.top() + l.height()})
            kuva->drawBox(x - vaaka, y - pysty, x + vaaka, y + pysty, Qt::black);
    }
}

// Fills every attribute page from the field and its box. Setting the controls raises their events,
// so one flag stops this method from entering itself and the other keeps those events from being
// taken as edits.
void Listamuutos::KentänTiedotRuutuun(int i)
{
    if (valintaKesken_ || i < 0 || i >= kentät_.size())
        return;
    valintaKesken_ = true;
    täyttöKäynnissä_ = true;
    const Tulostuskenttä& kenttä = kentät_[i];
    const QRect& l = laatikot_[i];
    c(QStringLiteral("KentänArvo")).setText(kenttä.arvo);
    c(QStringLiteral("Tulostusmuoto")).setEnabled(true);
    c(QStringLiteral("TulostusmuotoTeksti")).setEnabled(true);
    c(QStringLiteral("Tulostusmuoto")).setText(OptioArvo(QStringLiteral("Muoto"), kenttä.optiot));
    c(QStringLiteral("Ykoord")).setText(QString::number(int(l.top() / 56.7 + 0.5)));
    c(QStringLiteral("Xkoord")).setText(QString::number(int(l.left() / 50.0 + 0.5)));
    // Rounded to whole characters of 50 units: a width of 530 gives 10.6 and shows as 11.
    c(QStringLiteral("Leveys")).setText(QString::number(int(l.width() / 50.0 + 0.5)));
    c(QStringLiteral("Korkeus")).setText(QString::number(int(l.height() / 56.7 + 0.5)));
    merkitPiirrä(i);
    // Skipped when the combo box started the selection or is being refilled.
    if (!comboKesken_) {
        comboKesken_ = true;
        c(KenttaCombo).setListIndex(i);
        comboKesken_ = false;
    }

    ui::Control& laatikko = c(Rivikenttä, i);
    ui::Control& fontit = c(QStringLiteral("FontinNimi"));
    fontit.Clear();
    fontit.AddItem(laatikko.FontName());
    fontit.setListIndex(0);
    // A field without a font size is shown at 10.
    double koko = LukuAlusta(OptioArvo(QStringLiteral("Fonttikoko"), kenttä.optiot));
    if (koko == 0)
        koko = 10;
    ui::Control& esikatselu = c(QStringLiteral("Esikatselu"));
    esikatselu.setFontSize(koko);
    ui::Control& koot = c(QStringLiteral("FontinKoko"));
    for (int k = 0; k < koot.ListCount(); ++k) {
        // Takes the first listed size that is large enough, which relies on the list rising. If
        // every size is smaller, the selection stays as it was.
        if (LukuAlusta(koot.List(k)) >= koko) {
            koot.setListIndex(k);
            break;
        }
    }
    auto päällä = [&](const QString& nimi) { return OptioPäällä(nimi, kenttä.optiot); };
    esikatselu.setFontBold(päällä(QStringLiteral("Leveä")));
    esikatselu.setFontUnderline(päällä(QStringLiteral("Alleviivattu")));
    // The font is read after bold and underline were set, so that adding italics keeps them.
    QFont fontti = esikatselu.widget()->font();
    fontti.setItalic(päällä(QStringLiteral("Kursiivi")));
    esikatselu.widget()->setFont(fontti);
    c(QStringLiteral("TekstinKorostukset"), 0).setValue(päällä(QStringLiteral("Leveä")) ? 1 : 0);
    c(QStringLiteral("TekstinKorostukset"), 1).setValue(päällä(QStringLiteral("Kursiivi")) ? 1 : 0);
    c(QStringLiteral("TekstinKorostukset"), 3).setValue(päällä(QStringLiteral("Alleviivattu")) ? 1 : 0);
    c(QStringLiteral("TekstinKorostukset"), 4).setValue(päällä(QStringLiteral("Reunat")) ? 1 : 0);

    const ui::RgbColour teksti =
        väriLuvusta(OptioArvoOletus(QStringLiteral("MerkinVäri"), kenttä.optiot, QStringLiteral("&H80000008")));
    const ui::RgbColour tausta =
        väriLuvusta(OptioArvoOletus(QStringLiteral("TaustanVäri"), kenttä.optiot, QStringLiteral("16777215")));
    for (ui::Control* kohde : {&esikatselu, &c(QStringLiteral("Väriruutu"), 0), &laatikko})
        kohde->setForeColor(teksti);
    for (ui::Control* kohde : {&esikatselu, &c(QStringLiteral("EsikatseluFrame")), &c(QStringLiteral("Väriruutu"), 1),
                               &laatikko})
        kohde->setBackColor(tausta);
    // A white box is left unfilled.
    laatikko.widget()->setAutoFillBackground(tausta != 0xFFFFFF);

    c(QStringLiteral("KentänOtsikko")).setText(OptioArvo(QStringLiteral("Otsikko"), kenttä.optiot));
    // The second of each pair is "Ei" ("Kenttä"), the first "Kyllä" ("Kaava").
    const std::pair<QString, QString> parit[] = {{QStringLiteral("GrafRyhmä"), QStringLiteral("GrafRyhmä")},
                                                 {QStringLiteral("SarakeYhteensä"), QStringLiteral("YhtSumma")},
                                                 {QStringLiteral("Laskettava"), QStringLiteral("Laskettava")},
                                                 {QStringLiteral("EiSama"), QStringLiteral("EiSama")}};
    for (const auto& [pari, optio] : parit)
        c(pari, päällä(optio) ? 0 : 1).setValue(-1);
    täyttöKäynnissä_ = false;
    valintaKesken_ = false;
}

// Keeps the three places that show an expression in step: the field itself, the caption of its box
// and its combo entry.
void Listamuutos::kenttäArvoksi(int i, const QString& arvo)
{
    kentät_[i].arvo = arvo;
    c(Rivikenttä, i).setCaption(arvo);
    // The flag can already be set, as when choosing another combo entry stores the typed text
    // first. It is therefore put back to its old value and not simply cleared.
    const bool edellinen = comboKesken_;
    comboKesken_ = true;
    ui::Control& combo = c(KenttaCombo);
    // Clear loses the selection, so its index is kept and set again after the refill.
    const int valittu = combo.ListIndex();
    // The combo box changes an entry by its items only: the row is filled again.
    combo.Clear();
    for (const Tulostuskenttä& kenttä : std::as_const(kentät_))
        combo.AddItem(kenttä.arvo);
    combo.setListIndex(valittu);
    comboKesken_ = edellinen;
    muutettu();
}

// Called both on leaving the box and before another field is selected; the comparison makes a
// second call harmless.
void Listamuutos::arvoMuutettu()
{
    const int i = kentännro_;
    const QString teksti = c(QStringLiteral("KentänArvo")).Text();
    if (i < kentät_.size() && teksti != kentät_[i].arvo)
        kenttäArvoksi(i, teksti);
}

void Listamuutos::otsikkoMuutettu()
{
    const int i = kentännro_;
    const QString teksti = c(QStringLiteral("KentänOtsikko")).Text();
    if (i >= kentät_.size() || teksti == OptioArvo(QStringLiteral("Otsikko"), kentät_[i].optiot))
        return;
    const QString otsikko = teksti.trimmed();
    // Given an entry of the form \value\name, OptioArvo returns the option text with that entry
    // changed, whereas with a bare name it returns the value.
    kentät_[i].optiot =
        OptioArvo(u'\\' + lainattuTaiTyhjä(otsikko) + QStringLiteral("\\Otsikko"), kentät_[i].optiot);
    muutettu();
}

void Listamuutos::muotoMuutettu()
{
    const int i = kentännro_;
    ui::Control& laatikko = c(QStringLiteral("Tulostusmuoto"));
    if (i >= kentät_.size() || laatikko.Text() == OptioArvo(QStringLiteral("Muoto"), kentät_[i].optiot))
        return;
    const QString muoto = laatikko.Text().trimmed();
    QString koe;
    // The format is tried out on the number 123 before it is stored. A refused one is reported and
    // cleared from the box, and this call leaves the options alone.
    if (!muoto.isEmpty() && ArvoMuotoile(koe, QStringLiteral("123"), muoto) != 0) {
        HuomautusNäytä(this, QStringLiteral("Virheellinen tulostusmuoto: '") + muoto + u'\'');
        laatikko.setText(QString());
        return;
    }
    kentät_[i].optiot = OptioArvo(u'\\' + lainattuTaiTyhjä(muoto) + QStringLiteral("\\Muoto"), kentät_[i].optiot);
    muutettu();
}

// Takes a typed width in characters. Zero and negative numbers are ignored, and so is the number
// already shown: a box of 530 units shows 11, and typing 11 keeps the 530.
void Listamuutos::leveysMuutettu()
{
    const int i = kentännro_;
    if (i >= kentät_.size())
        return;
    const double merkit = LukuAlusta(c(QStringLiteral("Leveys")).Text());
    // A box dragged to a width between two characters keeps it until another number is typed.
    if (merkit <= 0 || merkit == int(laatikot_[i].width() / 50.0 + 0.5))
        return;
    const int leveys = qRound(merkit * LeveysyksikköäMerkille);
    laatikot_[i].setWidth(leveys);
    // Needed besides SiirräKentät, which does not redraw the first box.
    laatikkoNäytä(i);
    SiirräKentät();
    KentänTiedotRuutuun(i);
    muutettu();
}

// Choice 0 means yes and stores the value "tosi"; the other choice leaves no entry at all. Clicks
// raised while the pages are being filled are ignored.
void Listamuutos::kyllä_eiValittu(const QString& optio, int vaihtoehto)
{
    const int i = kentännro_;
    if (täyttöKäynnissä_ || i >= kentät_.size())
        return;
    const QString ennen = kentät_[i].optiot;
    // Every entry of the option goes, so that a default of the field cannot show through.
    QString optiot = ennen;
    // One pass may leave another entry of the same name, so entries are removed until none gives a
    // value.
    while (!OptioArvo(optio, optiot).isEmpty())
        optiot = OptioArvo(QStringLiteral("\\\\") + optio, optiot);
    if (vaihtoehto == 0)
        optiot = OptioArvo(QStringLiteral("\\tosi\\") + optio, optiot);
    kentät_[i].optiot = optiot;
    if (optiot != ennen)
        muutettu();
}

// At least one print kind stays ticked: unticking the last one ticks the first box again.
void Listamuutos::tulostuslajiValittu()
{
    if (c(QStringLiteral("Tulostuslaji"), 0).Value() == 0 && c(QStringLiteral("Tulostuslaji"), 1).Value() == 0)
        c(QStringLiteral("Tulostuslaji"), 0).setValue(1);
    muutettu();
}

void Listamuutos::spinVieritetty(ui::Control& palkki)
{
    // 10 is the bar's rest position, so a change back to it is no step. The flag stops the changes
    // made here from starting another round.
    if (spinKesken_ || palkki.Value() == 10)
        return;
    spinKesken_ = true;
    double askel = 1;
    const int i = kentännro_;
    if (palkki.Index() == 2 && i < laatikot_.size()) {
        // The upper limit keeps the box inside the picture: for a width of 500 it is (30000 - 500)
        // / 50 = 590.
        LukuRullaa(*this, 2, c(QStringLiteral("Xkoord")), 1,
                   std::trunc((Listakuva::Leveys - laatikot_[i].width()) / 50.0), askel);
    } else if (palkki.Index() == 4) {
        LukuRullaa(*this, 4, c(QStringLiteral("Leveys")), 1, 50, askel);
        // Applied at once, because stepping the number does not make the width box lose focus.
        leveysMuutettu();
    } else {
        palkki.setValue(10);
    }
    spinKesken_ = false;
}

// Inserts the new field in front of the selected one and selects it: with A and B and B selected,
// the row becomes A, new, B. Nothing happens once the field limit is reached.
void Listamuutos::uusiKenttä()
{
    const int i = kentännro_;
    if (kentät_.size() >= TulostuskenttiäEnintään || i >= kentät_.size())
        return;
    Tulostuskenttä uusi;
    uusi.arvo = Uusikenttä;
    // The new box copies the place and height of the selected one, and SiirräKentät then pushes
    // the later boxes to the right.
    QRect laatikko = laatikot_[i];
    laatikko.setWidth(300);
    kentät_.insert(i, uusi);
    laatikot_.insert(i, laatikko);
    const int viimeinen = int(kentät_.size()) - 1;
    // A box control can only be added at the end of the array, so the captions from the insertion
    // point on are dealt out again.
    ui::Control& uusiLaatikko = *LoadElement(Rivikenttä, viimeinen);
    uusiLaatikko.setVisible(true);
    for (int k = viimeinen; k >= i; --k)
        c(Rivikenttä, k).setCaption(kentät_[k].arvo);
    kenttäArvoksi(i, Uusikenttä);
    SiirräKentät();
    // SiirräKentät skips the first box, which is the new one when i is 0.
    laatikkoNäytä(i);
    c(KenttaCombo).setListIndex(i);
    // kentännro_ already equals i, so nothing from the pages, which still show the old field, is
    // written into the new one.
    kenttäValitse(i);
}

void Listamuutos::poistaKenttä()
{
    const int i = kentännro_;
    if (kentät_.size() <= 1) {
        VIESTI(QStringLiteral("Tulostuslistassa täytyy olla vähintään yksi kenttä ==>\r\n"
                              "Viimeistä kenttää ei saa poistaa"));
        return;
    }
    if (KysymysKylläEi(QStringLiteral("Poistetaanko kenttä (") + c(Rivikenttä, i).Caption() + QStringLiteral(") listasta?"),
                       0) != -1)
        return;
    Odota();
    // Both lists lose the same index, so that field and box keep matching.
    kentät_.removeAt(i);
    laatikot_.removeAt(i);
    const int viimeinen = int(kentät_.size());
    // The new size is the index of the box left over. It is hidden rather than removed: deleting
    // the second of three fields hides box 2, and box 1 takes over the third field.
    c(Rivikenttä, viimeinen).setVisible(false);
    for (int k = i; k < viimeinen; ++k) {
        c(Rivikenttä, k).setCaption(kentät_[k].arvo);
        laatikkoNäytä(k);
    }
    const bool edellinen = comboKesken_;
    comboKesken_ = true;
    c(KenttaCombo).Clear();
    for (const Tulostuskenttä& kenttä : std::as_const(kentät_))
        c(KenttaCombo).AddItem(kenttä.arvo);
    comboKesken_ = edellinen;
    // The next field moves into the gap and is selected. After deleting the last of three (i = 2),
    // the choice falls back to min(2, 1) = 1.
    const int valittu = std::min(i, viimeinen - 1);
    // The boxes still show the deleted field: nothing of theirs is kept.
    kentännro_ = valittu;
    SiirräKentät();
    c(KenttaCombo).setListIndex(valittu);
    kenttäValitse(valittu);
    muutettu();
    OdotaPois();
}

}  // namespace zelvo
