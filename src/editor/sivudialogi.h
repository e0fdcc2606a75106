#pragma once
// The page set-up "Sivun asetukset": the paper and the four margins of a document.

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zelvo {

class TekstiOhjain;

class frmPageDlg : public QDialog {
    Q_OBJECT
public:
    frmPageDlg();

    QComboBox* cboPaperSize = nullptr;
    // Width, height, left, top, right and bottom, in that order.
    std::array<QLineEdit*, 6> laatikot{};
    QPushButton* Ok = nullptr;
    QPushButton* Peruutus = nullptr;

    // Selects the paper entry that the width and height boxes name.
    void PaperikokoTunnista();

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void paperiValittu(int indeksi);
    void tallenna();
};

// Copies the control's page into Sivuasetukset, shows the dialog and gives the record back to
// the control (unchanged after Peruutus).
void SivuasetuksetMuuta(TekstiOhjain& ohjain);

}  // namespace zelvo
