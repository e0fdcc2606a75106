#pragma once
// The progress window of a backup or restore run: the file in hand, the files done and the files
// that failed, each in a label of its own (InfoLabel 0 to 2).

#include "platform/ui/Form.h"

#include <QString>

namespace zelvo {

class KopiointiInfoForm : public ui::Form {
public:
    KopiointiInfoForm();
    // Shows the window modeless with the done list's label `valmiitKorkeus` twips high.
    void Aloita(int32_t valmiitKorkeus);
    void Aseta(int rivi, const QString& teksti);

protected:
    void build() override;
};

}  // namespace zelvo
