/*
 * The Update Database Sub-Menu window lists the stored draws newest first and opens the entry and
 * correction windows. FormActivate fills the list only when a database exists. Each window opened
 * from here is followed through FollowDrawChanges, so each draw it stores or corrects refills the
 * list. ShowUpdateSubMenu opens the window modally through Form3.
 */
#include "entry/Add.h"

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
#include "vcl/ListBox.h"
#include "vcl/ListLines.h"

TForm3* Form3 = nullptr;

std::vector<std::string> DrawListNewestFirst() {
    const TDraws draws = ReadDraws();
    KeepDigits(draws);
    std::vector<std::string> lines;
    lines.reserve(draws.size());
    // Walks the records from the last one back, so draws A, B, C become the lines for C, B, A.
    for (auto d = draws.rbegin(); d != draws.rend(); ++d) lines.push_back(DrawListLine(*d));
    return lines;
}

TForm3::TForm3(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Update Database Sub-Menu");
    setFixedSize(346, 222);
    move(0, 156);

    ListBox1 = vcl::NewListBox(this, QRect(8, 8, 201, 196), 16);
    ListBox1->setFont(vcl::PixelFont("Arial", 13));
    ListBox1->setStyleSheet("color: black;");
    ListBox1->setUniformItemSizes(true);
    // Each click toggles one line; the selection is not used.
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    // No label stands beside the list: the window's caption names it.
    ListBox1->setAccessibleName(windowTitle());
    AnswerKeys(ListBox1, [this](QKeyEvent* e) { ListBox1KeyDown(e); });

    Button1 = new QPushButton("&Add More Entries", this);
    Button1->setGeometry(224, 24, 113, 33);
    Button2 = new QPushButton("&Make Corrections", this);
    Button2->setGeometry(224, 72, 113, 33);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(224, 176, 113, 33);

    // None of the controls is a tab stop.
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    // With auto-default off, no button becomes the dialog's default button when it takes focus.
    for (QPushButton* b : {Button1, Button2, BitBtn1}) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
    }

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm3::FormActivate() {
    // Without a database the list keeps what it shows.
    if (!DatabaseExists()) return;
    // Cleared before the read, so a failing read leaves it empty.
    ListBox1->clear();
    vcl::FillDrawList(ListBox1, DrawListNewestFirst());
}

void TForm3::Button1Click() {
    // The callback hooks the entry window's DrawsChanged to a rebuild of the list, as Button2Click
    // does for the correction window.
    ShowAddWinningEntries(this, [this](TForm13& entry) { FollowDrawChanges(entry); });
}

void TForm3::Button2Click() {
    ShowCorrectionWindow(this, [this](TForm14& correction) { FollowDrawChanges(correction); });
}

// The form and its list pass a key to the same help topic, so help answers whichever of them has
// focus.
void TForm3::FormKeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "update"); }

void TForm3::ListBox1KeyDown(QKeyEvent* event) { vcl::HelpOnKey(event, "update"); }

void ShowUpdateSubMenu(QWidget* owner) {
    vcl::ShowModalForm(owner, Form3);
}
