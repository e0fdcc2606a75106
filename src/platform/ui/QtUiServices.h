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

    std::optional<QString> inputText(const InputRequest& request) override;
    std::optional<FileDialogResult> chooseFile(const FileDialogRequest& request) override;
    std::optional<RgbColour> chooseColour(RgbColour initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;

    QString clipboardText(ClipboardFormat format) const override;
    void setClipboardText(const QString& text, ClipboardFormat format) override;
    void setClipboardImage(const QImage& image) override;

    KeyboardState keyboardState() const override;
    bool capsLock() const override;
    void setCapsLock(bool on) override;
    void activateWindowOf(QWidget& widget) override;
    QPoint cursorPosition() const override;
    QList<QRect> screens() const override;

    bool startProgram(const QString& program, const QStringList& arguments) override;
    int runProgramAndWait(const QString& program, const QStringList& arguments) override;
    bool openWithDefaultApplication(const QString& path) override;

    void runModal(QWidget& window) override;
    QAction* runPopupMenu(QMenu& menu, const QPoint& where) override;

    QString defaultPrinterName() const override;
    QStringList printerNames() const override;

private:
    MousePointer pointer_ = MousePointer::Normal;
    QElapsedTimer started_;
};

}  // namespace zelvo::ui
