#pragma once
// The dialogs that act on the control in Dialogikohde: the paragraph frames "Paragraph Frames",
// the selected image "Image Attributes" and a new table "Table Attributes"; and inserting images.

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zelvo {

class TekstiOhjain;

class frmFramesDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmFramesDlg(TekstiOhjain& ohjain);
    // Left, right, top, bottom and tab lines, then double lines and connected frames.
    std::array<QCheckBox*, 7> valinnat{};
    QComboBox* cboLineWidth = nullptr;
    QComboBox* cboTextDistance = nullptr;
    // The bit values of the boxes the user has clicked.
    int napsautetut = 0;

private:
    void hyväksy();
    TekstiOhjain& ohjain_;
    // The texts the width and distance boxes started with: a box left so keeps its value.
    QString alkuleveys_;
    QString alkuetäisyys_;
};

class frmImageDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmImageDlg(TekstiOhjain& ohjain);
    QGroupBox* reunat = nullptr;
    std::array<QLineEdit*, 4> etäisyydet{};  // left, top, right, bottom

private:
    void hyväksy();
    TekstiOhjain& ohjain_;
};

class frmTableDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmTableDlg(TekstiOhjain& ohjain);
    QComboBox* cboRows = nullptr;
    QComboBox* cboColumns = nullptr;
};

// Shows the dialog modally on Dialogikohde; nothing when it holds no control.
void frmFramesDlgNäytä();
void frmImageDlgNäytä();
void frmTableDlgNäytä();

// Asks an image file and inserts it at the caret, or beside the text x twips from the page's left
// edge and y below the top of the view.
void KuvaLisää(bool kohtaan, TekstiOhjain& ohjain, int x, int y);
// Objects are image files here; as KuvaLisää, with errors ignored.
void ObjektiLisää(bool kohtaan, TekstiOhjain& ohjain, int x, int y);

}  // namespace zelvo
