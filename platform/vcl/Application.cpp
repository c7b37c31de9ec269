#include "vcl/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "vcl/Text.h"
#include "win/Drive.h"
#include "win/Host.h"

namespace vcl {
namespace {

QPointer<QWidget> g_main;

int QtMessageBox(const win::MessageRequest& r) {
    QWidget* owner = static_cast<QWidget*>(r.owner);
    if (!owner) owner = QApplication::activeModalWidget();
    if (!owner) owner = g_main;
    QMessageBox box(owner);
    box.setWindowTitle(QText(r.caption));
    box.setText(QText(r.text).replace("\r\n", "\n"));
    switch (r.icon) {
        case win::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case win::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case win::MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case win::MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case win::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QPushButton* yes = nullptr;
    if (r.buttons == win::MsgButtons::YesNo) {
        yes = box.addButton("&Yes", QMessageBox::YesRole);
        QPushButton* no = box.addButton("&No", QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        box.addButton("OK", QMessageBox::AcceptRole);
    }
    if (r.positioned) {
        box.ensurePolished();
        box.adjustSize();
        box.move(r.x, r.y);
    }
    box.exec();
    if (r.buttons == win::MsgButtons::YesNo) return box.clickedButton() == yes ? win::mrYes : win::mrNo;
    return win::mrOk;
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

std::string& ApplicationHelpFile() {
    static std::string name;
    return name;
}

}  // namespace vcl
