/*
 * A modal window that lists the stored draws. Each activation clears the list and refills it from
 * DrawListNewestFirst, but only when the database exists. Close is the only control the
 * constructor connects, and a help key pressed in the window opens the "dis" help topic.
 */
#include "entry/Win.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "entry/Add.h"
#include "store/Draws.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/ListBox.h"
#include "vcl/ListLines.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Winning Lotto Entries");
    setFixedSize(353, 266);
    CenterOnScreen();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(256, 224, 89, 33);
    ListBox1 = vcl::NewListBox(this, QRect(8, 8, 241, 244), 16);
    ListBox1->setFont(vcl::PixelFont("Arial", 13));
    ListBox1->setStyleSheet("color: black;");
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // No label stands beside the list: the window's caption names it.
    ListBox1->setAccessibleName(windowTitle());

    // Neither control is a tab stop.
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);
    setTabOrder(BitBtn1, ListBox1);

    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm7::FormActivate() {
    // Without a database the list is left exactly as it was, not cleared.
    if (!DatabaseExists()) return;
    ListBox1->clear();
    vcl::FillDrawList(ListBox1, DrawListNewestFirst());
}

void TForm7::FormKeyDown(QKeyEvent* event) {
    // Every key other than the help key passes through without any action here.
    if (vcl::IsHelpKey(event)) vcl::HelpJump("dis");
}

void ShowWinningEntries(QWidget* owner) {
    vcl::ShowModalForm(owner, Form7);
}
