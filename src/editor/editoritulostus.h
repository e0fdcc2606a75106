#pragma once
// Printing the active document page by page, with copies and a page range, and the two-page
// print preview "Tulostuksen esikatselu".

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPrinter;
class QScrollBar;

namespace zelvo {

class TekstiOhjain;

struct Tulostusvalinta {
    int kopiot = 1;
    // The page range chosen; nothing for all pages.
    std::optional<std::pair<int, int>> sivut;
};

// The print dialog on a printer, with the document's page count as the proposed range and its
// limits; nothing when cancelled. Tests replace it; by default it is the desktop's print dialog.
using Tulostusdialogi = std::function<std::optional<Tulostusvalinta>(QPrinter& kirjoitin, int sivuja)>;
Tulostusdialogi& TulostusdialogiKäytössä();

// Prints the active document; a failing printer is reported.
void AsiakirjaTulosta();
// Prints the pages of a control on a printer, the range in every copy; false when the printer
// failed.
bool SivutTulosta(TekstiOhjain& ohjain, QPrinter& kirjoitin, const Tulostusvalinta& valinta);

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreview(TekstiOhjain& ohjain);
    ~PrintPreview() override;

    QScrollBar* VScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    // The page shown in the left (0) or right (1) box; beyond the document: none.
    int sivuLaatikossa(int laatikko) const;

private:
    void otsikkoPäivitä();
    TekstiOhjain& ohjain_;
    int muistettuZoom_;
    int sivuja_;
};

// Shows the preview of the control modally.
void EsikatseluNäytä(TekstiOhjain& ohjain);

}  // namespace zelvo
