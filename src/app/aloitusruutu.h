#pragma once
// The start window: the fixed text and the step counter, in front of everything while the
// program starts.

#include "platform/ui/Form.h"

namespace zelvo {

class KäynnistysForm : public ui::Form {
public:
    KäynnistysForm();

protected:
    void build() override;
    void onLoad() override;
};

// Sets the step counter of the start window, brings the window to the front and repaints it; nothing once the window is gone.
void KäynnistyslaskuriAseta(const QString& teksti);
// The counter's text, empty when the start window is not loaded.
QString Käynnistyslaskuri();

}  // namespace zelvo
