#include "entry/Add.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <array>

#include "entry/Addrec.h"
#include "entry/Update.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"

TForm3* Form3 = nullptr;

std::vector<std::string> DrawListNewestFirst() {
    std::array<rtl::TDateTime, MaxDraws> dates{};
    const std::int64_t n = ReadDrawTables(dates);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = n - 1; i >= 0; --i)
        lines.push_back(DrawListLine(dates[i], Digits1[i], Digits2[i], Digits3[i]));
    return lines;
}

void FillDrawList(QListWidget* list, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        auto* item = new QListWidgetItem(QString::fromLatin1(line.c_str()));
        item->setSizeHint(QSize(0, 16));
        list->addItem(item);
    }
}

TForm3::TForm3(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Update Database Sub-Menu");
    setFixedSize(346, 222);
    move(0, 156);

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 8, 201, 196);
    QFont listFont("Arial");
    listFont.setPixelSize(13);
    ListBox1->setFont(listFont);
    ListBox1->setStyleSheet("color: black;");
    ListBox1->setUniformItemSizes(true);
    // Each click toggles one line; the selection is not used.
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBox1->installEventFilter(this);

    Button1 = new QPushButton("&Add More Entries", this);
    Button1->setGeometry(224, 24, 113, 33);
    Button2 = new QPushButton("&Make Corrections", this);
    Button2->setGeometry(224, 72, 113, 33);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(224, 176, 113, 33);

    // None of the controls is a tab stop.
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    for (QPushButton* b : {Button1, Button2, BitBtn1}) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
    }

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm3::FormActivate(QObject*) {
    // Without a database the list keeps what it shows.
    if (!DatabaseExists()) return;
    // Cleared before the read, so a failing read leaves it empty.
    ListBox1->clear();
    FillDrawList(ListBox1, DrawListNewestFirst());
}

void TForm3::Button1Click() { ShowAddWinningEntries(this); }

void TForm3::Button2Click() { ShowCorrectionWindow(this); }

void TForm3::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("update");
}

void TForm3::ListBox1KeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("update");
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || activated_) return;
    activated_ = true;
    vcl::Guard([this] { FormActivate(this); });
}

void TForm3::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) activated_ = false;
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Keys of a focused control reach here only when the control passes
    // them on; the window answers only its own.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this) vcl::Guard([&] { FormKeyDown(event); });
    QDialog::keyPressEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress)
        vcl::Guard([&] { ListBox1KeyDown(static_cast<QKeyEvent*>(event)); });
    return QDialog::eventFilter(watched, event);
}

void ShowUpdateSubMenu(QWidget* owner) {
    vcl::ShowModalForm(owner, Form3);
}
