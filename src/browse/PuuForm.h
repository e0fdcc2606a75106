#pragma once
// The tree browse "Selaus (puumainen)": the rows of a query as a tree of two levels under one
// root, grouped by their first column and each group named from a group table. Clicking a row
// hands its key at once to the calling control or to the linked fields of a given section and
// key; the window stands beside the calling control and hides when it loses the focus unless
// the user has asked it to stay.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

class QTreeWidget;

namespace zelvo {

// The parameter text of the tree browse being opened (section Puuselaus).
inline QString PuuselausParametrit;

inline const QString PuuFormNimi = QStringLiteral("PuuForm");
inline const QString PysyyRuudussaKomento = QStringLiteral("Pysyy ruudussa");

class PuuForm : public ui::Form, public ui::PopupToiminnot {
public:
    PuuForm();
    ~PuuForm() override;

    // Builds the tree from PuuselausParametrit; run by the window's Load.
    void Alkutoimet();
    void PopupToimintoSuorita() override;

    QTreeWidget* puu() const;
    const QString& ValittuArvo() const { return valittuArvo_; }
    // Chooses the row of the tree that the item stands for (a click on it).
    void solmuValittu();

protected:
    void build() override;

public:
    void onLoad() override;
    void onResize() override;
    void onDeactivate() override;
    void onClick(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    bool pysyy() const;

    QString parametrit_;
    ui::Form* kutsujaForm_ = nullptr;
    ui::ControlRef kutsujaKontrolli_;
    QString määriteltyTaulu_;
    QString määriteltyKenttä_;
    QString valittuArvo_;
};

void PuuFormAsenna();

}  // namespace zelvo
