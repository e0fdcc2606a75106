#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

namespace zelvo::ui {

namespace {

UiServices* installedServices = nullptr;

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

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
                    QApplication::activeWindow());
    if (request.buttons == MessageButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
        box.setDefaultButton(request.defaultButton == 0 ? yes : no);
        box.exec();
        return box.clickedButton() == yes ? MessageResult::Yes : MessageResult::No;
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

}  // namespace zelvo::ui
