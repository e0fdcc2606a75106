#pragma once
// UiServices on Qt Widgets, for the real desktop.

#include "platform/ui/UiServices.h"

#include <QElapsedTimer>

namespace zelvo::ui {

class QtUiServices : public UiServices {
public:
    QtUiServices();
    MessageResult showMessage(const MessageRequest& request) override;
    void beep() override;
    void setMousePointer(MousePointer pointer) override;
    MousePointer mousePointer() const override;
    double secondsOfDay() const override;
    double monotonicSeconds() const override;
    void processEvents() override;

private:
    MousePointer pointer_ = MousePointer::Normal;
    QElapsedTimer started_;
};

}  // namespace zelvo::ui
