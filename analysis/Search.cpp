/*
 * Searches the stored draws for a digit pattern and builds the "Search Database" window around
 * that search. SearchDatabase reads every draw and zeroes the values the chosen kind ignores. It
 * then scans newest first, once per scan of that kind, and marks each draw it lists so later scans
 * skip it. The window takes three digits from spin edits and a kind from an eleven-button
 * exclusive group. Button1Click checks that a kind is chosen and that the database exists, then
 * fills the list and shows the match count. F1 pressed in the fields, the search button or the
 * list opens the "sea" help topic.
 */
#include "analysis/Search.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPalette>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/GroupBox.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/ListBox.h"
#include "vcl/ListLines.h"
#include "vcl/SpinEdit.h"
#include "win/Host.h"

TForm2* Form2 = nullptr;

namespace {

// Keeps at most n characters; a shorter text is returned unchanged.
std::string Cut(std::string text, std::size_t n) { return text.size() > n ? text.substr(0, n) : text; }

}  // namespace

std::string SearchResultLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3) {
    // " : " and eight blanks: one blank more than the draw lists.
    return DrawLine(date, d1, d2, d3, 9);
}

std::vector<std::string> SearchDatabase(int kind, const TSearchDigits& values) {
    // at() throws std::out_of_range for a kind outside 0 to 10, NoSearchType included, which is
    // why Button1Click rejects NoSearchType before calling.
    const TSearchKind& k = SearchKinds.at(static_cast<std::size_t>(kind));

    // The reader refuses more records than Listed holds.
    const TDraws draws = ReadDraws();
    // The count is a signed 64-bit value so that SearchIndex can step down past 0 to -1 and end
    // the loop.
    const auto count = static_cast<std::int64_t>(draws.size());

    // A type reads only the values it uses.
    TSearchDigits v{};
    // Ignored values become 0. For "- 2 -" with fields 4, 7, 1 the search uses {0, 7, 0}, and its
    // rule reads only position 1.
    for (int p = 0; p < 3; ++p) v[p] = k.UsesValue[p] ? values[p] : 0;

    std::vector<std::string> lines;
    // Listed is shared by all scans, so a draw appears once. With values 1, 1, 2, the draw 1 2 1
    // fits scan 1 ({0,2,1}) and scan 4 ({1,2,0}), but it is listed only under scan 1.
    std::array<bool, MaxDraws> Listed{};
    for (int scan = 0; scan < k.Scans; ++scan)
        for (std::int64_t SearchIndex = count - 1; SearchIndex >= 0; --SearchIndex) {
            const TDrawRecord& r = draws[static_cast<std::size_t>(SearchIndex)];
            const TSearchDigits d = {r.Digit1, r.Digit2, r.Digit3};
            if (Listed[SearchIndex] || !k.Fits(d, v, scan)) continue;
            Listed[SearchIndex] = true;
            lines.push_back(SearchResultLine(r.DrawDate, d[0], d[1], d[2]));
        }
    return lines;
}

std::string EntriesCountText() {
    if (!DatabaseExists()) return "0";
    // The record count is cut to three characters, so 1234 records would show "123".
    return Cut(rtl::IntToStr(CountDraws()), 3);
}

TForm2::TForm2(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Search Database");
    setFixedSize(526, 425);
    CenterOnScreen();
    const QFont arial = vcl::PixelFont("Arial", 13);
    const QString black = "color: black;";

    // The digit fields come first in the tab order.
    auto makeDigit = [this](int left) {
        // Each digit field runs from 0 to 9 in steps of 1 and starts at 0.
        auto* e = vcl::NewSpinEdit(this, QRect(left, 56, 33, 26), 0, 9, 1);
        e->SetValue(0);
        e->setFont(vcl::PixelFont("System", 13));
        return e;
    };
    SpinEdit1 = makeDigit(342);
    SpinEdit2 = makeDigit(382);
    SpinEdit3 = makeDigit(422);
    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);

    RadioGroup1 = vcl::NewGroupBox(" Choose Type of  Search ", arial, this);
    // The palette turns both the group title and the radio texts black; the other widgets are made
    // black by a style sheet further down.
    QPalette blackText = RadioGroup1->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) blackText.setColor(role, Qt::black);
    RadioGroup1->setPalette(blackText);
    RadioGroup1->setGeometry(8, 16, 288, 161);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    auto* grid = new QGridLayout(RadioGroup1);
    // Top to bottom, then the next column: four, four and three.
    for (int i = 0; i < int(SearchKinds.size()); ++i) {
        auto* b = new QRadioButton(SearchKinds[i].Item, RadioGroup1);
        b->setFont(arial);
        RadioGroup1Items[i] = b;
        group_->addButton(b, i);
        // Item i goes to row i % 4 and column i / 4, so "Random (3)" (index 7) lands in row 3,
        // column 1.
        grid->addWidget(b, i % 4, i / 4);
    }
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);

    Label1 = new QLabel("Search Values:", this);
    Label1->setGeometry(350, 16, 120, 18);
    Label4 = new QLabel("1", this);
    Label4->setGeometry(350, 40, 16, 16);
    Label5 = new QLabel("2", this);
    Label5->setGeometry(390, 40, 16, 16);
    Label6 = new QLabel("3", this);
    Label6->setGeometry(430, 40, 16, 16);

    Button1 = new QPushButton("&Begin Search", this);
    Button1->setGeometry(326, 88, 145, 33);
    // Click focus keeps the button out of the tab chain. AnswerKeys still routes its key presses
    // to Button1KeyDown, so F1 works there.
    Button1->setFocusPolicy(Qt::ClickFocus);
    Button1->setAutoDefault(false);
    AnswerKeys(Button1, [this](QKeyEvent* e) { Button1KeyDown(e); });

    ListBox1 = vcl::NewListBox(this, QRect(8, 184, 265, 228), 16);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSortingEnabled(false);
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    // The list takes the window title as its accessible name.
    ListBox1->setAccessibleName(windowTitle());
    AnswerKeys(ListBox1, [this](QKeyEvent* e) { ListBox1KeyDown(e); });

    auto makePanel = [this](int left, int top, int width, int height) {
        auto* p = new QFrame(this);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setGeometry(left, top, width, height);
        return p;
    };
    Panel2 = makePanel(312, 192, 177, 81);
    Label2 = new QLabel("Number of Matches:", Panel2);
    Label2->setGeometry(16, 12, 150, 18);
    Label3 = new QLabel("0", Panel2);
    Label3->setGeometry(16, 44, 150, 18);
    Panel1 = makePanel(280, 296, 241, 81);
    Label7 = new QLabel("Total Number of Entries in Database:", Panel1);
    Label7->setGeometry(8, 12, 228, 18);
    Label8 = new QLabel(" ", Panel1);
    Label8->setGeometry(8, 44, 228, 18);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(432, 390, 89, 33);
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);

    vcl::NameByLabels(SpinEdit1, {Label1, Label4});
    vcl::NameByLabels(SpinEdit2, {Label1, Label5});
    vcl::NameByLabels(SpinEdit3, {Label1, Label6});

    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label4, Label5, Label6, Button1, ListBox1,
                                                       Label2, Label3, Label7, Label8, BitBtn1}) {
        w->setFont(arial);
        w->setStyleSheet(black);
    }
    // Input starts in the first digit field.
    SpinEdit1->setFocus();

    vcl::Connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    vcl::Connect(SpinEdit1, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit1KeyDown(e); });
    vcl::Connect(SpinEdit2, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit2KeyDown(e); });
    vcl::Connect(SpinEdit3, &vcl::TSpinEdit::KeyDown, this, [this](QKeyEvent* e) { SpinEdit3KeyDown(e); });
}

// checkedId gives -1 while no button is checked, the same value as NoSearchType.
int TForm2::ItemIndex() const { return group_->checkedId(); }

void TForm2::SetItemIndex(int index) {
    // An index outside 0 to 10 is ignored and the checked button stays as it was.
    if (index >= 0 && index < int(RadioGroup1Items.size())) RadioGroup1Items[index]->setChecked(true);
}

void TForm2::FormActivate() {
    // The match count stays hidden until a search runs, and the entries count is read again on
    // each activation.
    Label3->hide();
    Label8->setText(QString::fromLatin1(EntriesCountText().c_str()));
}

void TForm2::Button1Click() {
    // The list is emptied before any check, so a missing kind or database leaves it empty.
    ListBox1->clear();
    const int kind = ItemIndex();
    if (kind == NoSearchType) {
        win::ShowMessage("You forgot to select a Search Type");
        return;
    }
    // Without a database the search ends quietly, with no message.
    if (!DatabaseExists()) return;
    const TSearchDigits values = {SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value()};
    vcl::FillDrawList(ListBox1, SearchDatabase(kind, values));
    Label3->show();
    // The shown count is read back from the list after filling.
    Label3->setText(QString::number(ListBox1->count()));
}

// F1 answers from the fields, the button and the list as from the window.
void TForm2::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("sea");
}
void TForm2::SpinEdit1KeyDown(QKeyEvent* event) { FormKeyDown(event); }
void TForm2::SpinEdit2KeyDown(QKeyEvent* event) { FormKeyDown(event); }
void TForm2::SpinEdit3KeyDown(QKeyEvent* event) { FormKeyDown(event); }
void TForm2::Button1KeyDown(QKeyEvent* event) { FormKeyDown(event); }
void TForm2::ListBox1KeyDown(QKeyEvent* event) { FormKeyDown(event); }

void ShowSearchDatabase(QWidget* owner) { vcl::ShowModalForm(owner, Form2); }
