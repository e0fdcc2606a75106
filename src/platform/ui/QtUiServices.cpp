#include "platform/ui/QtUiServices.h"

#include <algorithm>

#include "platform/ui/CapsLock.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FileDialogFilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QUrl>

namespace zelvo::ui {

namespace {

UiServices* installedServices = nullptr;

const QString rtfMimeType = QStringLiteral("text/rtf");

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Ends a local event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

// The window that owns a dialog: the active window while it is shown. A window already hidden
// (a dialog closed by its Ok and unloaded right after) may still be the window system's active
// one for a moment; owned by it, the dialog would be deleted with it while the user answers.
QWidget* dialogOwner()
{
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

// A Yes/No question has no cancel: Esc and the frame's close leave it open until one is chosen,
// instead of passing for a No the user never gave.
class NoCancelFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

UiServices& uiServices()
{
    static QtUiServices qtServices;
    return installedServices ? *installedServices : qtServices;
}

void setUiServices(UiServices* services) { installedServices = services; }

QtUiServices::QtUiServices() { started_.start(); }

MessageResult QtUiServices::showMessage(const MessageRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    dialogOwner());
    // Every text is shown as it stands, never as rich text: some come from downloaded files.
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
        box.setDefaultButton(request.defaultButton == 0 ? yes : no);
        NoCancelFilter noCancel;
        box.installEventFilter(&noCancel);
        box.exec();
        return box.clickedButton() == yes ? MessageResult::Yes : MessageResult::No;
    }
    if (request.buttons == MessageButtons::YesNoCancel) {
        QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Peruuta"), QMessageBox::RejectRole);
        QPushButton* buttons[] = {yes, no, cancel};
        box.setDefaultButton(buttons[std::clamp(request.defaultButton, 0, 2)]);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == yes)
            return MessageResult::Yes;
        return box.clickedButton() == no ? MessageResult::No : MessageResult::Cancel;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageResult::Ok;
}

void QtUiServices::beep() { QApplication::beep(); }

void QtUiServices::setMousePointer(MousePointer pointer)
{
    if (pointer == pointer_)
        return;
    if (pointer_ == MousePointer::Hourglass)
        QGuiApplication::restoreOverrideCursor();
    if (pointer == MousePointer::Hourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pointer_ = pointer;
}

MousePointer QtUiServices::mousePointer() const { return pointer_; }

double QtUiServices::secondsOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double QtUiServices::monotonicSeconds() const { return started_.nsecsElapsed() / 1e9; }

void QtUiServices::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

std::optional<QString> QtUiServices::inputText(const InputRequest& request)
{
    bool accepted = false;
    QString text = QInputDialog::getText(dialogOwner(), request.caption, request.prompt,
                                         QLineEdit::Normal, request.defaultText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<FileDialogResult> QtUiServices::chooseFile(const FileDialogRequest& request)
{
    QFileDialog dialog(dialogOwner(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool mustExist = request.mode == FileDialogMode::Open && (request.flags & FileDialogFileMustExist) != 0;
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (request.mode == FileDialogMode::Save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(parseFileDialogFilter(request.filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = qBound(1, request.filterIndex, int(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    QCheckBox* readOnly = nullptr;
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (request.mode == FileDialogMode::Open && (request.flags & FileDialogHideReadOnly) == 0 && layout) {
        readOnly = new QCheckBox(QStringLiteral("Avaa vain luku -muodossa"), &dialog);
        readOnly->setChecked((request.flags & FileDialogReadOnly) != 0);
        layout->addWidget(readOnly, layout->rowCount(), 0, 1, layout->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.readOnly = readOnly && readOnly->isChecked();
    result.fileName = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    result.filterIndex = filters.isEmpty() ? 1 : int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return result;
}

std::optional<RgbColour> QtUiServices::chooseColour(RgbColour initial)
{
    QColor chosen = QColorDialog::getColor(toQColor(initial), dialogOwner(), QString(),
                                           QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

std::optional<FontChoice> QtUiServices::chooseFont(const FontChoice& initial)
{
    QFont font(initial.name);
    font.setPointSizeF(initial.size > 0 ? initial.size : 10);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool accepted = false;
    QFont chosen = QFontDialog::getFont(&accepted, font, dialogOwner(), QString(),
                                        QFontDialog::DontUseNativeDialog);
    if (!accepted)
        return std::nullopt;
    FontChoice result;
    result.name = chosen.family();
    result.size = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    result.strikeOut = chosen.strikeOut();
    result.colour = initial.colour;  // the font dialog has no colour choice here
    return result;
}

QString QtUiServices::clipboardText(ClipboardFormat format) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    if (format == ClipboardFormat::Rtf)
        return QString::fromLatin1(data->data(rtfMimeType));
    return data->text();
}

void QtUiServices::setClipboardText(const QString& text, ClipboardFormat format)
{
    auto* data = new QMimeData;
    if (format == ClipboardFormat::Rtf)
        data->setData(rtfMimeType, text.toLatin1());
    else
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void QtUiServices::setClipboardImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

KeyboardState QtUiServices::keyboardState() const
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

bool QtUiServices::capsLock() const { return capsLockLocked(); }

void QtUiServices::setCapsLock(bool on) { lockCapsLock(on); }

void QtUiServices::activateWindowOf(QWidget& widget)
{
    QWidget* window = widget.window();
    window->raise();
    window->activateWindow();
    // The window manager activates the window a moment later; wait for it, but not for ever.
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    widget.setFocus(Qt::OtherFocusReason);
}

QPoint QtUiServices::cursorPosition() const { return QCursor::pos(); }

QList<QRect> QtUiServices::screens() const
{
    QList<QRect> geometries;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        geometries.append(primary->geometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            geometries.append(screen->geometry());
    }
    return geometries;
}

bool QtUiServices::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

int QtUiServices::runProgramAndWait(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool QtUiServices::openWithDefaultApplication(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QAction* QtUiServices::runPopupMenu(QMenu& menu, const QPoint& where) { return menu.exec(where); }

void QtUiServices::runModal(QWidget& window)
{
    if (!window.isVisible())
        return;
    QPointer<QWidget> guarded(&window);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (guarded)
        guarded->removeEventFilter(&watcher);
}

QString QtUiServices::defaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

QStringList QtUiServices::printerNames() const { return QPrinterInfo::availablePrinterNames(); }

}  // namespace zelvo::ui
