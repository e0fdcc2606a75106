/*
 * Prints a document page by page on a QPrinter and shows it two pages at a time in a modal
 * preview. Both paths draw through the control's PrintPage and take the page count and sheet size
 * from the control. For printing, the replaceable dialog yields copies and a range, and
 * SivutTulosta then runs through them on the same printer. The preview changes the control's
 * PrintZoom while it exists and restores it in its destructor, so the control must outlive it.
 */
#include "editor/editoritulostus.h"

#include "core/viestit.h"
#include "editor/frmMDIParent.h"
#include "editor/tekstiohjain.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/UiServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zelvo {

namespace {

std::optional<Tulostusvalinta> työpöydänDialogi(QPrinter& kirjoitin, int sivuja)
{
    QPrintDialog dialogi(&kirjoitin, EditoriKehys());
    dialogi.setMinMax(1, sivuja);
    dialogi.setFromTo(1, sivuja);
    dialogi.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialogi.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialogi.exec() != QDialog::Accepted)
        return std::nullopt;
    Tulostusvalinta valinta;
    valinta.kopiot = std::max(1, kirjoitin.copyCount());
    // Without a page range the field stays empty, which SivutTulosta reads as the whole document.
    if (dialogi.printRange() == QAbstractPrintDialog::PageRange)
        valinta.sivut = std::pair(dialogi.fromPage(), dialogi.toPage());
    return valinta;
}

// A box of the preview: draws its page of the document when the page exists.
class Sivulaatikko : public QWidget {
public:
    // The control and the preview are held by reference, so both must outlive the box.
    Sivulaatikko(const TekstiOhjain& ohjain, const PrintPreview& esikatselu, int laatikko)
        : ohjain_(ohjain), esikatselu_(esikatselu), laatikko_(laatikko)
    {
        setObjectName(laatikko == 0 ? QStringLiteral("Picture1") : QStringLiteral("Picture2"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The page is asked for at every paint, so a scrolled preview needs just a repaint. A 0
        // leaves the box white, as on the right when an odd last page stands on the left.
        const int sivu = esikatselu_.sivuLaatikossa(laatikko_);
        if (sivu > 0)
            ohjain_.PrintPage(p, sivu);
    }

private:
    const TekstiOhjain& ohjain_;
    const PrintPreview& esikatselu_;
    int laatikko_;
};

}  // namespace

Tulostusdialogi& TulostusdialogiKäytössä()
{
    // One static object serves every call, so a dialog assigned through the returned reference
    // stays in use for later prints.
    static Tulostusdialogi dialogi = työpöydänDialogi;
    return dialogi;
}

bool SivutTulosta(TekstiOhjain& ohjain, QPrinter& kirjoitin, const Tulostusvalinta& valinta)
{
    const int sivuja = ohjain.CurrentPages();
    // The range is cut to the document: of five pages, 3 to 9 prints 3 to 5. A range wholly
    // outside, such as 7 to 9, leaves nothing to print and counts as success before the printer is
    // touched.
    const int ensimmäinen = valinta.sivut ? std::max(1, valinta.sivut->first) : 1;
    const int viimeinen = valinta.sivut ? std::min(sivuja, valinta.sivut->second) : sivuja;
    if (ensimmäinen > viimeinen)
        return true;
    // The sheet is the document's page, drawn from its corner; copies are made here, one by one.
    const SivuasetusTietue sivu = ohjain.sivu();
    // Page sizes are in twips, 1440 to an inch, so a width of 12240 gives 8.5 inches.
    kirjoitin.setPageSize(QPageSize(QSizeF(sivu.PageWidth / 1440.0, sivu.PageHeight / 1440.0), QPageSize::Inch));
    kirjoitin.setFullPage(true);
    // The loop below repeats the pages itself; with the dialog's count left in the printer, three
    // copies could come out as nine.
    kirjoitin.setCopyCount(1);
    QPainter piirtäjä;
    if (!piirtäjä.begin(&kirjoitin))
        return false;
    bool onnistui = true;
    bool ensimmäinenArkki = true;
    for (int kopio = 0; kopio < std::max(1, valinta.kopiot) && onnistui; ++kopio) {
        // Copies come out collated: pages 2 to 3 in two copies run 2, 3, 2, 3.
        for (int n = ensimmäinen; n <= viimeinen && onnistui; ++n) {
            // Beginning the painter already opens the first sheet, so a new page is asked for just
            // before the later ones.
            if (!ensimmäinenArkki)
                onnistui = kirjoitin.newPage();
            ensimmäinenArkki = false;
            ohjain.PrintPage(piirtäjä, n);
        }
    }
    // The end call stands first so that the print job is finished even when a page has failed.
    return piirtäjä.end() && onnistui;
}

void AsiakirjaTulosta()
{
    TekstiOhjain* ohjain = EditoriKehys() ? EditoriKehys()->aktiivinenOhjain() : nullptr;
    if (!ohjain)
        return;
    QPrinter kirjoitin(QPrinter::HighResolution);
    const auto valinta = TulostusdialogiKäytössä()(kirjoitin, ohjain->CurrentPages());
    if (!valinta)
        return;
    if (!SivutTulosta(*ohjain, kirjoitin, *valinta))
        ViestiHuutomerkki(QStringLiteral("Tulostus ei onnistunut: ") + kirjoitin.printerName());
}

PrintPreview::PrintPreview(TekstiOhjain& ohjain)
    : ohjain_(ohjain), muistettuZoom_(ohjain.PrintZoom), sivuja_(ohjain.CurrentPages())
{
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Tulostuksen esikatselu"));
    setModal(true);
    const SivuasetusTietue sivu = ohjain.sivu();
    // Two boxes side by side, as tall as most of the screen.
    const QList<QRect> näytöt = ui::uiServices().screens();
    // A screen 768 high gives boxes 537 high, and the width follows the page's proportions: 414
    // for a page of 12240 by 15840 twips.
    const int korkeus = static_cast<int>((näytöt.isEmpty() ? 768 : näytöt.first().height()) * 0.7);
    const int leveys = static_cast<int>(korkeus * double(sivu.PageWidth) / std::max(1, sivu.PageHeight));
    auto* vasen = new Sivulaatikko(ohjain, *this, 0);
    auto* oikea = new Sivulaatikko(ohjain, *this, 1);
    for (QWidget* laatikko : {static_cast<QWidget*>(vasen), static_cast<QWidget*>(oikea)})
        laatikko->setFixedSize(leveys, korkeus);
    VScroll1 = new QScrollBar(Qt::Vertical);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // One scroll step turns two pages: five pages give positions 0 to 2, while one or two pages
    // need no scrolling.
    VScroll1->setRange(0, sivuja_ > 2 ? (sivuja_ - 1) / 2 : 0);
    VScroll1->setPageStep(1);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* sulje = new QPushButton(QStringLiteral("Sulje"));
    sulje->setObjectName(QStringLiteral("Sulje"));
    auto* sivut = new QHBoxLayout;
    sivut->addWidget(vasen);
    sivut->addWidget(oikea);
    sivut->addWidget(VScroll1);
    auto* alaosa = new QHBoxLayout;
    alaosa->addWidget(Label1);
    alaosa->addStretch();
    alaosa->addWidget(sulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(sivut);
    asettelu->addLayout(alaosa);

    // The zoom at which a whole page fits a box (box sizes in twips, 15 to a pixel).
    const auto prosentti = [](int pikselit, int32_t twips) {
        return roundedHalfEvenTo<int>(pikselit * 15.0 * 100.0 / std::max(1, twips)).value_or(100);
    };
    // The tighter direction decides, so that the page fits both ways. A box 537 high with a page
    // of 15840 twips gives 537 * 1500 / 15840, rounded to 51 percent.
    ohjain.PrintZoom = std::min(prosentti(korkeus, sivu.PageHeight), prosentti(leveys, sivu.PageWidth));
    otsikkoPäivitä();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        otsikkoPäivitä();
        update();
        for (QWidget* laatikko : findChildren<Sivulaatikko*>())
            laatikko->update();
    });
    connect(sulje, &QPushButton::clicked, this, &QDialog::accept);
}

PrintPreview::~PrintPreview()
{
    // However the window closes, printing goes on at the zoom it had before.
    ohjain_.PrintZoom = muistettuZoom_;
}

int PrintPreview::sivuLaatikossa(int laatikko) const
{
    // At scroll position 1 the boxes hold pages 3 and 4; in a document of three pages the right
    // one gets 0.
    const int sivu = 2 * VScroll1->value() + 1 + laatikko;
    return sivu <= sivuja_ ? sivu : 0;
}

void PrintPreview::otsikkoPäivitä()
{
    const int v = VScroll1->value();
    Label1->setText(QStringLiteral("Pages  %1 - %2").arg(2 * v + 1).arg(2 * v + 2));
}

void EsikatseluNäytä(TekstiOhjain& ohjain)
{
    // The preview lives on the stack, so the zoom is back in place when this function returns.
    PrintPreview esikatselu(ohjain);
    esikatselu.show();
    ui::uiServices().runModal(esikatselu);
}

}  // namespace zelvo
