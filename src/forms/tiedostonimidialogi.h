#pragma once
// The file name dialog: a drive list, a folder list, the folder's files that match a pattern, and a
// name box. Callers set the proposed name, the pattern and the mode, show the dialog modally and read
// back the full name or the cancel flag.

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

inline const QString TiedostonimiDialogiNimi = QStringLiteral("KysyTiedNimiForm");

// In: the proposed name (plain or a full path); out: the chosen file as a full path.
inline QString KysyttyTiedostonimi;
// In: the file list's patterns separated by ";"; empty is "*.*". Taken and cleared at each showing.
inline QString KysyttyTiedostomaski;
// In: 1 save (an existing file is confirmed), 2 open (a missing file is confirmed); 0 after Peruuta.
inline int16_t TiedostokyselynTapa = 0;
inline constexpr int16_t TiedostokyselyTallennus = 1;
inline constexpr int16_t TiedostokyselyAvaus = 2;

class TiedostonimiDialogi : public ui::Form {
public:
    TiedostonimiDialogi();

    // The folder the lists show; kept while the dialog stays loaded.
    const QString& kansio() const { return kansio_; }
    QString kuvio() const { return kuviot_.join(QLatin1Char(';')); }
    // Moves the folder list to another folder, as the user does through the folder or drive list.
    void kansioValitse(const QString& kansio);

    void onActivate() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;

protected:
    void build() override;

private:
    class Näyttöseuranta;
    // What each showing does first: centred, the pattern and the proposed name taken.
    void näytetään();
    void kansioAseta(const QString& kansio);
    void tiedostolistaTäytä();
    void hyväksy();
    void peruuta();

    QString kansio_;
    QStringList kuviot_;
    Näyttöseuranta* seuranta_ = nullptr;
};

// Registers the dialog under its name.
void TiedostonimiDialogiAsenna();

}  // namespace zelvo
