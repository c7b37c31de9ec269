/*
 * Puts Qt message boxes and the Qt override cursor behind the host layer, and keeps the main
 * window and help file name for the run. InstallQtBackends hands QtMessageBox and QtCursor to win,
 * so each message request then builds its box through NewMessageBox. The box's owner is the
 * request's owner, else the active modal widget, else the main widget. SettleDrive turns a root
 * folder problem into the default error box.
 */
#include "vcl/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "vcl/Text.h"
#include "win/Drive.h"
#include "win/Host.h"

namespace vcl {
namespace {

// A QPointer clears itself when its widget is destroyed, so MainWidget then returns null instead
// of a dangling pointer.
QPointer<QWidget> g_main;

int QtMessageBox(const win::MessageRequest& r) {
    const std::unique_ptr<QMessageBox> box = NewMessageBox(r);
    box->exec();
    // A box that is not Yes/No answers mrOk however it was closed.
    if (r.buttons != win::MsgButtons::YesNo) return win::mrOk;
    QAbstractButton* answer = box->clickedButton();
    // With no clicked button, or one of another role, the answer is No.
    return answer && box->buttonRole(answer) == QMessageBox::YesRole ? win::mrYes : win::mrNo;
}

void QtCursor(win::TCursor c) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    switch (c) {
        case win::TCursor::crDefault: break;
        case win::TCursor::crArrow: QApplication::setOverrideCursor(Qt::ArrowCursor); break;
        case win::TCursor::crHourGlass: QApplication::setOverrideCursor(Qt::WaitCursor); break;
    }
}

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(const win::MessageRequest& r) {
    QWidget* owner = static_cast<QWidget*>(r.owner);
    if (!owner) owner = QApplication::activeModalWidget();
    if (!owner) owner = g_main;
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowTitle(QText(r.caption));
    box->setText(QText(r.text).replace("\r\n", "\n"));
    switch (r.icon) {
        case win::MsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
        case win::MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
        case win::MsgIcon::Warning: box->setIcon(QMessageBox::Warning); break;
        case win::MsgIcon::Error: box->setIcon(QMessageBox::Critical); break;
        case win::MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    }
    if (r.buttons == win::MsgButtons::YesNo) {
        QPushButton* yes = box->addButton("&Yes", QMessageBox::YesRole);
        QPushButton* no = box->addButton("&No", QMessageBox::NoRole);
        box->setDefaultButton(yes);
        box->setEscapeButton(no);
    } else {
        box->addButton("OK", QMessageBox::AcceptRole);
    }
    // The box is polished and sized to its contents before the move, so the given place holds for
    // the box as shown.
    if (r.positioned) {
        box->ensurePolished();
        box->adjustSize();
        box->move(r.x, r.y);
    }
    return box;
}

void InstallQtBackends() {
    win::SetMessageBackend(QtMessageBox);
    win::SetCursorBackend(QtCursor);
}

bool SettleDrive() {
    const std::string problem = win::SettleRootFolder();
    if (problem.empty()) return true;
    win::ShowErrorBox(problem);
    return false;
}

void SetMainWidget(QWidget* widget) { g_main = widget; }

QWidget* MainWidget() { return g_main; }

// A function-local static: one name per process, made on first call, which callers set and read
// through the reference.
std::string& ApplicationHelpFile() {
    static std::string name;
    return name;
}

}  // namespace vcl
