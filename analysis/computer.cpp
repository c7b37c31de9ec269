/*
 * Shows and prints the seven pick lists kept in data files in the current directory. The table
 * kBoxes gives each box its memo and label fields through pointers to members, along with its
 * file, its two headings and its place. The constructor builds the widgets from that table.
 * FormCreate then fills each box through ChoiceBoxLines, and SetBox writes the lines both to the
 * memo and to lines_. Printing reads lines_, so the printout holds the same lines the boxes were
 * filled with. The ordinal box is built from the twelve items of ordinal.dat rather than read line
 * by line.
 */
#include "analysis/computer.h"

#include <QShowEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextOption>

#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "store/Draws.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/Jpeg.h"

TForm11* Form11 = nullptr;

const char* const PrintoutNotice =
    "Dulo 3 works these picks out from past draws only; no pick can foretell a draw.";

namespace {

// One box: where it stands, its file, and its headings on screen and on paper.
struct ChoiceBox {
    // Pointers to members let one table entry name the form field that receives the widget created
    // for it.
    QPlainTextEdit* TForm11::*memo;
    QLabel* TForm11::*label;
    const char* file;  // null: built from "ordinal.dat"
    const char* heading;
    const char* printHeading;
    int left, top;
};
constexpr int kTopRow = 32;
constexpr int kBottomRow = 184;
// Entry order is the box index 0 to 6, used for filling and printing; it does not follow the memo
// numbering, so box 2 is Memo1 and box 6 is Memo9.
constexpr ChoiceBox kBoxes[ChoiceBoxCount] = {
    {&TForm11::Memo2, &TForm11::Label2, "hot.dat", "Hot Numbers", "Hot Numbers", 16, kTopRow},
    {&TForm11::Memo3, &TForm11::Label3, "cold.dat", "Cold Numbers", "Cold Numbers", 128, kTopRow},
    {&TForm11::Memo1, &TForm11::Label1, "wm.dat", "Warm Numbers", "Warm Numbers", 240, kTopRow},
    {&TForm11::Memo4, &TForm11::Label4, "oddeven.dat", "Odd/Even Picks", "Odd/Even Picks", 352, kTopRow},
    {&TForm11::Memo5, &TForm11::Label5, nullptr, "Ordinal Picks", "Ordinal Picks", 16, kBottomRow},
    {&TForm11::Memo6, &TForm11::Label6, "pr.dat", "Pairs Picks", "Pairs Picks", 128, kBottomRow},
    {&TForm11::Memo9, &TForm11::Label9, "repeats.dat", "Pct. Repeats", "Percentage Repeats", 240, kBottomRow},
};
constexpr const char* kOrdinalFile = "ordinal.dat";
constexpr int kBoxSize = 97;

// The boxes' font on screen and on paper: Arial 12 point, 16 pixels high.
constexpr int kBoxPoints = 12;
constexpr int kBoxPixels = 16;

// Items of each ordinal pick, as indexes into the twelve items.
constexpr int kOrdinalPicks[5][3] = {{0, 4, 8}, {1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {0, 5, 10}};

// Converts byte by byte, so each byte of a file line becomes one character with no UTF-8 decoding.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Returns every line up to end of file, in order; callers check that the file exists before
// calling.
std::vector<std::string> ReadLines(const std::string& name) {
    rtl::TextFile f;
    f.Assign(name);
    f.Reset();
    std::vector<std::string> lines;
    while (!f.Eof()) lines.push_back(f.ReadLn());
    f.Close();
    return lines;
}

// The sans-serif style hint lets a system without Arial fall back to a similar face.
QFont Arial(int pixels) {
    QFont font = vcl::PixelFont("Arial", pixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

// ---- without widgets ----

TOrdinalItems ReadOrdinalItems(const std::string& fileName) {
    rtl::TextFile f;
    f.Assign(fileName);
    f.Reset();
    TOrdinalItems items;
    // Reads exactly twelve lines whatever the file's length, and substr(0, 1) keeps at most the
    // first character of each.
    for (auto& item : items) item = f.ReadLn().substr(0, 1);
    f.Close();
    return items;
}

std::vector<std::string> OrdinalPicks(const TOrdinalItems& items) {
    std::vector<std::string> picks;
    // Each row of kOrdinalPicks names three item indexes, joined with two spaces; items "3", "7"
    // and "1" at indexes 0, 5 and 10 give the fifth pick "3  7  1".
    for (const auto& p : kOrdinalPicks) picks.push_back(items[p[0]] + "  " + items[p[1]] + "  " + items[p[2]]);
    return picks;
}

std::vector<std::string> ChoiceBoxLines(int box) {
    const char* file = kBoxes[box].file;
    // A null file marks the ordinal box. In both branches a missing file yields no lines, which
    // leaves that box empty.
    if (!file) return rtl::FileExists(kOrdinalFile) ? OrdinalPicks(ReadOrdinalItems(kOrdinalFile))
                                                    : std::vector<std::string>{};
    return rtl::FileExists(file) ? ReadLines(file) : std::vector<std::string>{};
}

TChoiceLines ReadComputerChoices() {
    TChoiceLines boxes;
    // Without the database, every box stays empty even when pick files exist.
    if (!DatabaseExists()) return boxes;
    for (int k = 0; k < ChoiceBoxCount; ++k) boxes[k] = ChoiceBoxLines(k);
    return boxes;
}

void PrintComputerChoices(vcl::TPrinter& printer, const TChoiceLines& boxes,
                          const std::string& databaseName, const std::string& dateText) {
    printer.Title = "Dulo 3 - Computer Choices";
    vcl::TPrintJob job(printer);
    printer.Font = vcl::TPrinterFont{"Arial", kBoxPoints, 0, Qt::black};
    printer.WriteLn("Dulo 3 - Computer Choices");
    printer.WriteLn(databaseName);
    printer.WriteLn(dateText);
    for (int k = 0; k < ChoiceBoxCount; ++k) {
        // Bold and underline apply only to the heading; style is reset to 0 before the box's
        // lines.
        printer.Font.Style = vcl::fsBold | vcl::fsUnderline;
        printer.WriteLn(kBoxes[k].printHeading);
        printer.Font.Style = 0;
        for (const auto& line : boxes[k]) printer.WriteLn(line);
        if (k + 1 < ChoiceBoxCount) printer.WriteLn("");
    }
    // The notice comes after all sections, at size 6 with the style cleared.
    printer.Font.Size = 6;
    printer.Font.Style = 0;
    printer.WriteLn(PrintoutNotice);
    job.End();
}

// ---- the window ----

TForm11::TForm11(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Computer Choices");
    setFixedSize(613, 314);
    CenterOnScreen();

    QFont heading = Arial(11);  // 8 point
    heading.setBold(true);
    heading.setUnderline(true);
    for (const auto& b : kBoxes) {
        auto* label = new QLabel(QString::fromLatin1(b.heading), this);
        label->setFont(heading);
        label->setStyleSheet("color: black;");
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // The label ends two pixels above its box (18 up, 16 high); bottom alignment keeps its
        // text next to the box.
        label->setGeometry(b.left, b.top - 18, kBoxSize, 16);
        // Stores the widget in the field the entry names; the first entry sets Label2.
        this->*b.label = label;

        auto* memo = new QPlainTextEdit(this);
        memo->setGeometry(b.left, b.top, kBoxSize, kBoxSize);
        memo->setReadOnly(true);
        memo->setFocusPolicy(Qt::ClickFocus);  // no tab stop
        memo->setFont(Arial(kBoxPixels));
        memo->setStyleSheet("QPlainTextEdit { color: black; }");
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With no margin and a centred default option, each line is centred across the 97-pixel
        // box. Scroll bars are off, so lines past the box height cannot be scrolled into view.
        memo->document()->setDocumentMargin(0);
        QTextOption centred = memo->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        memo->document()->setDefaultTextOption(centred);
        vcl::NameByLabels(memo, {label});
        this->*b.memo = memo;
    }

    Image1 = new QLabel(this);
    Image1->setGeometry(488, 24, 106, 99);
    Image1->setScaledContents(true);
    const QImage picture = vcl::LoadJpegFile(":/computer.jpg");
    // A picture that fails to load leaves the label blank instead of receiving a null pixmap.
    if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));

    QIcon printIcon = QIcon::fromTheme("document-print", style()->standardIcon(QStyle::SP_FileIcon));
    BitBtn2 = new QPushButton(printIcon, "&Print", this);
    BitBtn2->setGeometry(392, 248, 89, 33);
    BitBtn2->setAutoDefault(false);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(504, 248, 89, 33);
    BitBtn1->setAutoDefault(false);
    // The help key pressed while Close has focus opens the same topic as the form's own handler.
    AnswerKeys(BitBtn1, [this](QKeyEvent* event) { BitBtn1KeyDown(event); });
    setTabOrder(BitBtn1, BitBtn2);

    PrintDialog1.Copies = 1;

    vcl::Connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });

    // Runs after every memo exists, because SetBox writes into them.
    vcl::Guard([this] { FormCreate(); });
}

std::array<QPlainTextEdit*, ChoiceBoxCount> TForm11::Boxes() const {
    std::array<QPlainTextEdit*, ChoiceBoxCount> out{};
    // Follows kBoxes order, so Boxes()[k] and BoxLines()[k] describe the same box.
    for (int k = 0; k < ChoiceBoxCount; ++k) out[k] = this->*kBoxes[k].memo;
    return out;
}

void TForm11::SetBox(int box, std::vector<std::string> lines) {
    QStringList text;
    for (const auto& line : lines) text << Latin1(line);
    (this->*kBoxes[box].memo)->setPlainText(text.join('\n'));
    lines_[box] = std::move(lines);
}

void TForm11::FormCreate() {
    // Without the database, the memos keep their empty text and lines_ stays empty.
    if (!DatabaseExists()) return;
    // Box by box, so the boxes filled before a failing file keep their lines.
    for (int k = 0; k < ChoiceBoxCount; ++k) SetBox(k, ChoiceBoxLines(k));
}

void TForm11::BitBtn2Click() {
    // A cancelled print dialog prints nothing.
    if (!PrintDialog1.Execute(this)) return;
    PrintComputerChoices(vcl::Printer(), lines_, DataFileName, rtl::DateToStr(rtl::Date()));
}

void TForm11::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("pick");
}

void TForm11::BitBtn1KeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("pick");
}

void TForm11::showEvent(QShowEvent* event) {
    vcl::TForm::showEvent(event);
    // Focus moves to Close only when the program shows the window, not when the window system
    // shows it again.
    if (!event->spontaneous()) BitBtn1->setFocus(Qt::OtherFocusReason);
}

void ShowComputerChoices(QWidget* owner) { vcl::ShowModalForm(owner, Form11); }
