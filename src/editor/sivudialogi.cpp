/*
 * Lets the user edit the paper and margins through the shared record Sivuasetukset.
 * SivuasetuksetMuuta fills the record from the control, the dialog's constructor reads it into
 * text boxes, and only tallenna writes the boxes back. The paper list and the size boxes follow
 * each other: choosing a paper fills the boxes, and leaving a size box selects the entry that
 * fits. Each edit of a box decides anew whether Ok can be pressed.
 */
#include "editor/sivudialogi.h"

#include "editor/sivuasetukset.h"
#include "editor/tekstiohjain.h"
#include "editor/yksikot.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvo {

namespace {

// Indices into laatikot. The array of values in the constructor follows the same order, so a
// change here has to be made there too.
enum Laatikko { Leveys, Korkeus, Vasen, Ylä, Oikea, Ala };

}  // namespace

frmPageDlg::frmPageDlg()
{
    setObjectName(QStringLiteral("frmPageDlg"));
    setWindowTitle(QStringLiteral("Sivun asetukset"));
    setModal(true);
    const auto rivi = [this](QGridLayout& ruudukko, int r, const QString& otsikko, Laatikko laatikko) {
        auto* kenttä = new QLineEdit;
        // The name is the label without its marks: "&Leveys:" becomes "Leveys".
        kenttä->setObjectName(QString(otsikko).remove(u'&').remove(u':'));
        auto* selite = new QLabel(otsikko);
        selite->setBuddy(kenttä);
        ruudukko.addWidget(selite, r, 0);
        ruudukko.addWidget(kenttä, r, 1);
        ruudukko.addWidget(new QLabel(MittayksikönNimi()), r, 2);
        laatikot[laatikko] = kenttä;
    };
    auto* paperi = new QGroupBox(QStringLiteral("&Paperi"));
    auto* paperiRuudukko = new QGridLayout(paperi);
    cboPaperSize = new QComboBox;
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    // The entries follow Paperikoot, so an index in the list is also an index there; the user's
    // own size comes last, at Paperikoot.size().
    for (const Paperikoko& koko : Paperikoot)
        cboPaperSize->addItem(QString::fromUtf8(koko.nimi));
    cboPaperSize->addItem(KäyttäjänPaperikokoNimi);
    paperiRuudukko->addWidget(cboPaperSize, 0, 0, 1, 3);
    rivi(*paperiRuudukko, 1, QStringLiteral("&Leveys:"), Leveys);
    rivi(*paperiRuudukko, 2, QStringLiteral("&Korkeus:"), Korkeus);
    auto* marginaalit = new QGroupBox(QStringLiteral("Sivun marginaalit"));
    auto* marginaaliRuudukko = new QGridLayout(marginaalit);
    rivi(*marginaaliRuudukko, 0, QStringLiteral("&Vasen:"), Vasen);
    rivi(*marginaaliRuudukko, 1, QStringLiteral("&Ylä:"), Ylä);
    rivi(*marginaaliRuudukko, 2, QStringLiteral("&Oikea:"), Oikea);
    rivi(*marginaaliRuudukko, 3, QStringLiteral("&Alareuna:"), Ala);
    Ok = new QPushButton(QStringLiteral("Ok"));
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setDefault(true);
    Peruutus = new QPushButton(QStringLiteral("Peruutus"));
    Peruutus->setObjectName(QStringLiteral("Peruutus"));
    auto* napit = new QHBoxLayout;
    napit->addStretch();
    napit->addWidget(Ok);
    napit->addWidget(Peruutus);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(paperi);
    asettelu->addWidget(marginaalit);
    asettelu->addLayout(napit);

    const SivuasetusTietue& s = Sivuasetukset;
    const int32_t arvot[] = {s.PageWidth, s.PageHeight, s.PageMarginL, s.PageMarginT, s.PageMarginR, s.PageMarginB};
    for (size_t i = 0; i < laatikot.size(); ++i)
        laatikot[i]->setText(Twips2DlgString(arvot[i]));
    // Needs the boxes filled, as it reads the size from their text and not from the record.
    PaperikokoTunnista();

    // Reads all six boxes at every change, since a length may suit or not depending on the others.
    // A text that gives no length is passed on as an empty value.
    const auto tarkista = [this] {
        Sivuarvot a;
        a.leveys = DlgString2Twips(laatikot[Leveys]->text());
        a.korkeus = DlgString2Twips(laatikot[Korkeus]->text());
        a.vasen = DlgString2Twips(laatikot[Vasen]->text());
        a.ylä = DlgString2Twips(laatikot[Ylä]->text());
        a.oikea = DlgString2Twips(laatikot[Oikea]->text());
        a.ala = DlgString2Twips(laatikot[Ala]->text());
        Ok->setEnabled(SivuarvotKelpaavat(a));
    };
    for (QLineEdit* laatikko : laatikot)
        connect(laatikko, &QLineEdit::textChanged, this, tarkista);
    // The boxes were filled before the signals were connected, so the first check is made by hand.
    tarkista();
    laatikot[Leveys]->installEventFilter(this);
    laatikot[Korkeus]->installEventFilter(this);
    // activated comes only from the user's choice. The setCurrentIndex in PaperikokoTunnista does
    // not raise it, so recognising a paper does not rewrite the boxes.
    connect(cboPaperSize, &QComboBox::activated, this, &frmPageDlg::paperiValittu);
    connect(Ok, &QPushButton::clicked, this, &frmPageDlg::tallenna);
    connect(Peruutus, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPageDlg::PaperikokoTunnista()
{
    // The namespace has to be named, because the method hides the free function of the same name.
    cboPaperSize->setCurrentIndex(zelvo::PaperikokoTunnista(DlgString2Twips(laatikot[Leveys]->text()),
                                                            DlgString2Twips(laatikot[Korkeus]->text())));
}

bool frmPageDlg::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The paper is recognised when a size box loses the focus, not at each key, so the list does
    // not jump about while a number is half typed. The event goes on to the box in any case.
    if (tapahtuma->type() == QEvent::FocusOut && (kohde == laatikot[Leveys] || kohde == laatikot[Korkeus]))
        PaperikokoTunnista();
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmPageDlg::paperiValittu(int indeksi)
{
    // The last entry, the user's own size, has no measures and leaves the boxes as they are.
    if (indeksi < 0 || indeksi >= static_cast<int>(Paperikoot.size()))
        return;
    // Setting the text raises textChanged, so the state of Ok is checked again after each box.
    laatikot[Leveys]->setText(Twips2DlgString(Paperikoot[indeksi].leveys));
    laatikot[Korkeus]->setText(Twips2DlgString(Paperikoot[indeksi].korkeus));
}

void frmPageDlg::tallenna()
{
    const auto twipsit = [this](Laatikko laatikko) { return DlgString2Twips(laatikot[laatikko]->text()).value_or(0); };
    Sivuasetukset.PageMarginL = twipsit(Vasen);
    Sivuasetukset.PageMarginT = twipsit(Ylä);
    Sivuasetukset.PageMarginR = twipsit(Oikea);
    Sivuasetukset.PageMarginB = twipsit(Ala);
    Sivuasetukset.PageWidth = twipsit(Leveys);
    Sivuasetukset.PageHeight = twipsit(Korkeus);
    Sivuasetukset.Paperikoko = static_cast<int16_t>(cboPaperSize->currentIndex());
    accept();
}

void SivuasetuksetMuuta(TekstiOhjain& ohjain)
{
    // Kept aside because the record is about to be overwritten. The copying has to come before the
    // dialog is made, as its constructor reads the record.
    const SivuasetusTietue nyt = ohjain.sivu();
    Sivuasetukset.PageMarginL = nyt.PageMarginL;
    Sivuasetukset.PageMarginT = nyt.PageMarginT;
    Sivuasetukset.PageMarginR = nyt.PageMarginR;
    Sivuasetukset.PageMarginB = nyt.PageMarginB;
    Sivuasetukset.PageWidth = nyt.PageWidth;
    Sivuasetukset.PageHeight = nyt.PageHeight;
    {
        frmPageDlg dialogi;
        dialogi.show();
        ui::uiServices().runModal(dialogi);
    }
    // The dialog's result need not be asked: after Peruutus the record still holds the lengths
    // copied above. Starting from the control's own page keeps its Paperikoko, which is not copied
    // either way.
    SivuasetusTietue uusi = nyt;
    uusi.PageMarginL = Sivuasetukset.PageMarginL;
    uusi.PageMarginT = Sivuasetukset.PageMarginT;
    uusi.PageMarginR = Sivuasetukset.PageMarginR;
    uusi.PageMarginB = Sivuasetukset.PageMarginB;
    uusi.PageWidth = Sivuasetukset.PageWidth;
    uusi.PageHeight = Sivuasetukset.PageHeight;
    ohjain.setSivu(uusi);
}

}  // namespace zelvo
