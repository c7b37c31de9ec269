// "Computer Choices": the seven boxes from the computer-choice files, the
// ordinal picks, the printout (read back from a PDF file) and the wiring.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextOption>
#include <QTimer>
#include <cstdio>

#include "analysis/computer.h"
#include "rtl/DateTime.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "support/Pdf.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "vcl/Jpeg.h"
#include "vcl/Printer.h"

namespace {

using Lines = std::vector<std::string>;

// The seven files as a rebuild leaves them, with a few lines a rebuild
// would not write: the window shows whatever is stored.
struct ChoiceFile {
    // File name relative to the test's working folder, as passed to test::WriteFile and
    // rtl::DeleteFile.
    const char* name;
    Lines lines;
};
// Kept in box order (hot, cold, warm, odd/even, ordinal, pairs, repeats), so index k names the
// file behind box k. ExpectedBoxes, the missing-file cases and the failure test all rely on that
// order.
const ChoiceFile kFiles[] = {
    {"hot.dat", {"3  7  2", "3  7  0", "7  2  0", "3  2  0", "3  7  4"}},
    {"cold.dat", {"9  8  1", "9  8  6", "8  1  6", "9  1  6", "9  8  5"}},
    {"wm.dat", {"0  4  5", "0  4  6", "0  5  6", "4  5  6"}},
    {"oddeven.dat", {"2  8  3", "6  6  7", "0  4  2", "8  2  0", "4  6  4"}},
    {"ordinal.dat", {"3", "7", "1", "0", "5", "3", "2", "8", "9", "4", "6", "1"}},
    {"pr.dat", {"3  5  4", "3  4  5x and more", "0  1  0"}},
    {"repeats.dat", {"3  1  2", "3  1  0", "1  2  0", "3  2  0", "3  1  4"}},
};
// Derived from ordinal.dat's twelve items, joined by two spaces. The first four picks take items
// k, k+4 and k+8, and the fifth takes items 0, 5 and 10. For example, items 3,5,9 give "3  5  9"
// and items 3,3,6 give "3  3  6".
const Lines kOrdinalPicks = {"3  5  9", "7  3  4", "1  2  6", "0  8  1", "3  3  6"};

TChoiceLines ExpectedBoxes() {
    TChoiceLines out;
    // Box 4 is the only box that shows computed picks instead of its file's lines; every other box
    // expects the file content unchanged.
    for (int k = 0; k < ChoiceBoxCount; ++k) out[k] = k == 4 ? kOrdinalPicks : kFiles[k].lines;
    return out;
}

// Printout headings differ from the window labels: the last one is spelled out as "Percentage
// Repeats" where the window shows "Pct. Repeats".
const char* const kPrintHeadings[ChoiceBoxCount] = {"Hot Numbers",   "Cold Numbers", "Warm Numbers",
                                                    "Odd/Even Picks", "Ordinal Picks", "Pairs Picks",
                                                    "Percentage Repeats"};

using test::PdfLines;
using test::Shell;

// QString::simplified trims the ends and collapses each run of whitespace to one space, so "3  5
// 9" becomes "3 5 9" for the comparison with the text read back from the PDF.
std::string Simplified(const std::string& s) { return QString::fromStdString(s).simplified().toStdString(); }

// What went to the printer: the text and the font's size and style.
struct Printed {
    std::string text;
    int size;
    vcl::TFontStyles style;
    bool operator==(const Printed&) const = default;
};
// Lets gtest print Printed values in failure messages instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Printed& p) {
    return os << '"' << p.text << "\" " << p.size << "pt style " << p.style;
}

// Checks each printed line's font name and colour on the spot, tagging failures with the line's
// text, and returns only text, size and style for one whole-sequence comparison.
std::vector<Printed> PrintedLines() {
    std::vector<Printed> out;
    for (const auto& l : vcl::Printer().Lines()) {
        EXPECT_EQ(l.Font.Name, "Arial") << l.Text;
        EXPECT_EQ(l.Font.Color, QColor(Qt::black)) << l.Text;
        out.push_back({l.Text, l.Font.Size, l.Font.Style});
    }
    return out;
}

// The printout for the boxes' lines: header, sections, notice.
std::vector<Printed> ExpectedPrintout(const TChoiceLines& boxes, const std::string& name, const std::string& date) {
    const vcl::TFontStyles heading = vcl::fsBold | vcl::fsUnderline;
    // Header of three plain 12 pt lines: title, database name, date. Style 0 means neither bold
    // nor underlined.
    std::vector<Printed> out = {{"Dulo 3 - Computer Choices", 12, 0}, {name, 12, 0}, {date, 12, 0}};
    for (int k = 0; k < ChoiceBoxCount; ++k) {
        out.push_back({kPrintHeadings[k], 12, heading});
        for (const auto& line : boxes[k]) out.push_back({line, 12, 0});
        // A blank line separates sections but none follows the last one. With seven empty boxes
        // this gives 3 header lines, 7 headings, 6 blanks and the notice: 17 entries, as in the
        // no-database test.
        if (k < ChoiceBoxCount - 1) out.push_back({"", 12, 0});
    }
    // Only the closing notice uses 6 pt.
    out.push_back({PrintoutNotice, 6, 0});
    return out;
}

Lines MemoLines(const QPlainTextEdit* memo) {
    Lines out;
    // An empty document's text would split into one empty string, so it returns no lines to match
    // an empty expected box.
    if (memo->document()->isEmpty()) return out;
    for (const QString& l : memo->toPlainText().split('\n')) out.push_back(l.toStdString());
    return out;
}

// Redirects every print dialog to a PDF in the temporary folder and records how it was used.
class ComputerTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        pdf = dir + "/choices.pdf";
        // Stands in for the dialog: counts calls, keeps the requested copies, sends output to the
        // current pdf path and returns confirmPrint to accept or cancel the job. The lambda reads
        // pdf when the dialog runs, so a test can change the path after SetUp.
        vcl::SetPrintDialogBackend([this](QPrinter& printer, vcl::TPrintDialog& dialog) {
            ++dialogs;
            copies = dialog.Copies;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            return confirmPrint;
        });
    }
    void TearDown() override {
        // The backend captures this, so it must be removed before the fixture is destroyed.
        // Otherwise a later print would call into a dead object.
        vcl::SetPrintDialogBackend(nullptr);
        WindowTest::TearDown();
    }

    // A database with one record; whether it exists decides if any box is filled at all.
    static void WriteDatabaseFile() { test::WriteDatabase(DataFileName, {{2003, 3, 7, 1, 7, 4}}); }
    static void WriteChoiceFiles() {
        for (const auto& f : kFiles) test::WriteFile(f.name, test::Lines(f.lines));
    }

    std::string pdf;
    // Set to false to cancel the dialog.
    bool confirmPrint = true;
    int dialogs = 0;
    int copies = 0;
};

TEST_F(ComputerTest, BoxesHoldTheFilesAsStoredAndTheOrdinalPicks) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    EXPECT_EQ(ReadComputerChoices(), ExpectedBoxes());
}

TEST_F(ComputerTest, MissingFilesLeaveTheirBoxesEmpty) {
    struct Case {
        const char* what;
        bool database;
        std::vector<int> missing;  // indexes into kFiles
        std::vector<int> emptyBoxes;
    };
    // Without a database every box stays empty even when all seven files exist. With one, only the
    // boxes of missing files are empty.
    const Case cases[] = {
        {"no database: every box empty, files or not", false, {}, {0, 1, 2, 3, 4, 5, 6}},
        {"ordinal.dat missing", true, {4}, {4}},
        {"pr.dat and hot.dat missing", true, {0, 5}, {0, 5}},
        {"no computer-choice file at all", true, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        // Each case starts without a database so an earlier case cannot leave one behind.
        rtl::DeleteFile(DataFileName);
        if (c.database) WriteDatabaseFile();
        // Rewritten each case because the previous case deleted some files.
        WriteChoiceFiles();
        for (int m : c.missing) rtl::DeleteFile(kFiles[m].name);
        TChoiceLines expected = ExpectedBoxes();
        for (int e : c.emptyBoxes) expected[e].clear();
        EXPECT_EQ(ReadComputerChoices(), expected) << c.what;
    }
}

TEST_F(ComputerTest, OrdinalPicksTakeTheFirstCharacterOfEachLine) {
    struct Case {
        const char* what;
        std::string bytes;
        Lines picks;
    };
    // Cases: only the first character of each line counts, so "30" gives 3 and a thirteenth line
    // is ignored. Missing or empty lines become empty items and leave gaps between the two-space
    // separators. An empty file yields five picks of just separators.
    const Case cases[] = {
        {"the worked example", test::Lines({"3", "7", "1", "0", "5", "3", "2", "8", "9", "4", "6", "1"}),
         kOrdinalPicks},
        {"text after the first character is skipped",
         test::Lines({"30", "7 x", "1", "0", "5", "3", "2", "8", "9", "4", "6", "1", "extra"}), kOrdinalPicks},
        {"empty lines and a short file give empty items",
         test::Lines({"3", "", "1", "0", "5", "3", "2"}), {"3  5  ", "  3  ", "1  2  ", "0    ", "3  3  "}},
        {"an empty file", "", {"    ", "    ", "    ", "    ", "    "}},
        {"LF line ends", "3\n7\n1\n0\n5\n3\n2\n8\n9\n4\n6\n1\n", kOrdinalPicks},
    };
    for (const auto& c : cases) {
        test::WriteFile("ordinal.dat", c.bytes);
        EXPECT_EQ(OrdinalPicks(ReadOrdinalItems("ordinal.dat")), c.picks) << c.what;
    }
}

TEST_F(ComputerTest, WindowLayoutFontsAndPicture) {
    TForm11 w;
    EXPECT_EQ(w.windowTitle(), "Computer Choices");
    EXPECT_EQ(w.size(), QSize(613, 314));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());

    const char* headings[ChoiceBoxCount] = {"Hot Numbers",   "Cold Numbers", "Warm Numbers", "Odd/Even Picks",
                                            "Ordinal Picks", "Pairs Picks",  "Pct. Repeats"};
    // The widget numbers do not follow box order: warm is Label1/Memo1 and repeats is
    // Label9/Memo9.
    const QLabel* labels[ChoiceBoxCount] = {w.Label2, w.Label3, w.Label1, w.Label4, w.Label5, w.Label6, w.Label9};
    const auto boxes = w.Boxes();
    EXPECT_EQ(boxes, (std::array<QPlainTextEdit*, ChoiceBoxCount>{w.Memo2, w.Memo3, w.Memo1, w.Memo4, w.Memo5,
                                                                   w.Memo6, w.Memo9}));
    for (int k = 0; k < ChoiceBoxCount; ++k) {
        const QPlainTextEdit* m = boxes[k];
        EXPECT_EQ(m->size(), QSize(97, 97)) << k;
        EXPECT_TRUE(m->isReadOnly()) << k;
        EXPECT_FALSE(m->focusPolicy() & Qt::TabFocus) << k;
        EXPECT_EQ(m->font().family(), "Arial");
        EXPECT_EQ(m->font().pixelSize(), 16);
        EXPECT_FALSE(m->font().bold());
        EXPECT_TRUE(m->document()->defaultTextOption().alignment() & Qt::AlignHCenter) << k;
        EXPECT_EQ(labels[k]->text(), headings[k]);
        EXPECT_TRUE(labels[k]->font().bold() && labels[k]->font().underline()) << k;
        EXPECT_EQ(labels[k]->font().pixelSize(), 11);
        // The heading stands right above its box.
        EXPECT_LT(labels[k]->geometry().bottom(), m->y()) << k;
        // The heading's bottom edge lies within 4 px above its box.
        EXPECT_GE(labels[k]->geometry().bottom(), m->y() - 4) << k;
        EXPECT_EQ(labels[k]->x(), m->x()) << k;
    }
    // Top row hot, cold, warm, odd/even; bottom row ordinal, pairs, repeats.
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(boxes[k]->y(), boxes[0]->y());
        EXPECT_GT(boxes[k]->x(), boxes[k - 1]->geometry().right());
    }
    for (int k : {5, 6}) {
        EXPECT_EQ(boxes[k]->y(), boxes[4]->y());
        EXPECT_GT(boxes[k]->x(), boxes[k - 1]->geometry().right());
    }
    // The bottom row starts below the top row and aligns with it on the left.
    EXPECT_GT(boxes[4]->y(), boxes[0]->geometry().bottom());
    EXPECT_EQ(boxes[4]->x(), boxes[0]->x());

    // The picture, top right, decoded from the program's resources.
    EXPECT_EQ(w.Image1->size(), QSize(106, 99));
    EXPECT_TRUE(w.Image1->hasScaledContents());
    EXPECT_GT(w.Image1->x(), boxes[3]->geometry().right());
    EXPECT_LT(w.Image1->y(), boxes[3]->geometry().bottom());
    // The resource decodes to exactly the image widget's size.
    EXPECT_EQ(vcl::LoadJpegFile(":/computer.jpg").size(), QSize(106, 99));
    EXPECT_FALSE(w.Image1->pixmap().isNull());

    EXPECT_EQ(w.BitBtn2->text(), "&Print");
    EXPECT_FALSE(w.BitBtn2->icon().isNull());
    EXPECT_EQ(w.BitBtn1->text(), "&Close");
    EXPECT_EQ(w.PrintDialog1.Copies, 1);
}

TEST_F(ComputerTest, TheWindowFillsItsBoxesWhenCreated) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    TForm11 w;
    const auto boxes = w.Boxes();
    const auto expected = ExpectedBoxes();
    for (int k = 0; k < ChoiceBoxCount; ++k) EXPECT_EQ(MemoLines(boxes[k]), expected[k]) << k;
    EXPECT_EQ(w.BoxLines(), expected);
    // Nothing is read again later: the boxes keep what they showed.
    for (const auto& f : kFiles) rtl::DeleteFile(f.name);
    ShowActive(&w);
    EXPECT_EQ(MemoLines(w.Memo2), expected[0]);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ComputerTest, AnOrdinalFileThatCannotBeReadStopsTheFillingWithTheErrorBox) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    // Opening ordinal.dat fails with EACCES, which surfaces as "File access denied.".
    rtl::faults::FailOpen("ordinal.dat", EACCES);
    TForm11 w;
    EXPECT_EQ(Shown(), (Lines{"File access denied."}));
    const auto boxes = w.Boxes();
    // Boxes before the ordinal box are filled and the ordinal box and all later ones stay empty,
    // so filling runs in box order and stops at the failure.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(MemoLines(boxes[k]), kFiles[k].lines) << k;
    for (int k = 4; k < ChoiceBoxCount; ++k) EXPECT_TRUE(MemoLines(boxes[k]).empty()) << k;
}

TEST_F(ComputerTest, PrintPrintsHeaderSectionsAndNoticeInTheirFonts) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    // A fixed short date format makes the printed date predictable.
    rtl::ShortDateFormat = "dd.mm.yyyy";
    TForm11 w;
    ShowActive(&w);
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    const std::string today = rtl::FormatDate("dd.mm.yyyy", rtl::Date());

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(messages.shown.empty());
    const auto expected = ExpectedPrintout(ExpectedBoxes(), "lotto.d3d", today);
    EXPECT_EQ(PrintedLines(), expected);
    EXPECT_FALSE(vcl::Printer().Printing());

    // The printer-line checks above have already run; only the PDF read-back is skipped.
    if (Shell("command -v pdftotext").empty()) GTEST_SKIP() << "poppler-utils missing: the paper is not read back";
    Lines paper;
    for (const auto& p : expected)
        if (!p.text.empty()) paper.push_back(Simplified(p.text));
    EXPECT_EQ(PdfLines(pdf), paper);
}

TEST_F(ComputerTest, PrintWithoutDatabasePrintsTheEmptyLayout) {
    // The header names the database as stored, cut or not.
    DataFileName = "a name cut at twenty-five";
    WriteChoiceFiles();
    TForm11 w;
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    // Without a set format the date follows the current ShortDateFormat, the same one the printout
    // uses.
    const std::string today = rtl::DateToStr(rtl::Date());
    const vcl::TFontStyles h = vcl::fsBold | vcl::fsUnderline;
    const std::vector<Printed> expected = {
        {"Dulo 3 - Computer Choices", 12, 0}, {"a name cut at twenty-five", 12, 0}, {today, 12, 0},
        {"Hot Numbers", 12, h},   {"", 12, 0}, {"Cold Numbers", 12, h},  {"", 12, 0},
        {"Warm Numbers", 12, h},  {"", 12, 0}, {"Odd/Even Picks", 12, h}, {"", 12, 0},
        {"Ordinal Picks", 12, h}, {"", 12, 0}, {"Pairs Picks", 12, h},   {"", 12, 0},
        {"Percentage Repeats", 12, h}, {PrintoutNotice, 6, 0},
    };
    EXPECT_EQ(PrintedLines(), expected);
    // Even the empty layout produces a PDF file.
    EXPECT_TRUE(test::Exists(pdf));

    // Printing again repeats the same boxes.
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(PrintedLines(), expected);
    // Each print opens its own dialog, and the second printout matches the first exactly.
    EXPECT_EQ(dialogs, 2);
}

TEST_F(ComputerTest, CancellingTheDialogStartsNoJob) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    confirmPrint = false;
    TForm11 w;
    // The title stays unchanged after a cancelled dialog, so nothing on the printer is touched
    // before the user confirms.
    vcl::Printer().Title = "untouched";
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(test::Exists(pdf));
    EXPECT_EQ(vcl::Printer().Title, "untouched");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ComputerTest, APrinterThatFailsShowsThePrinterErrorAndKeepsTheBoxes) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    // The output folder does not exist, so the printer cannot write the PDF and the error message
    // names that path.
    pdf = dir + "/missing folder/choices.pdf";
    TForm11 w;
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot print on " + pdf + ".");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
    EXPECT_FALSE(vcl::Printer().Printing());
    // The boxes keep their content after a failed print.
    EXPECT_EQ(MemoLines(w.Memo9), kFiles[6].lines);
}

TEST_F(ComputerTest, F1OpensPickFromTheWindowAndTheCloseButtonOnly) {
    TForm11 w;
    ShowActive(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.BitBtn1) << "Close holds the focus when the window opens";
    struct Case {
        const char* where;
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool opens;
    };
    // F1 opens "pick" with the focus on Close, with or without Shift, or on the window itself with
    // Ctrl. It does nothing on Print or a box, and F2 does nothing.
    const Case cases[] = {
        {"Close", w.BitBtn1, Qt::Key_F1, Qt::NoModifier, true},
        {"Close, Shift", w.BitBtn1, Qt::Key_F1, Qt::ShiftModifier, true},
        {"Close, F2", w.BitBtn1, Qt::Key_F2, Qt::NoModifier, false},
        {"Print", w.BitBtn2, Qt::Key_F1, Qt::NoModifier, false},
        {"a box", w.Memo5, Qt::Key_F1, Qt::NoModifier, false},
        {"the window", &w, Qt::Key_F1, Qt::ControlModifier, true},
    };
    for (const auto& c : cases) {
        // Cleared for each case so one case's request cannot satisfy the next.
        help.clear();
        c.focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.focus, c.key, c.mods);
        EXPECT_EQ(help, c.opens ? Lines{"pick"} : Lines{}) << c.where;
    }
}

TEST_F(ComputerTest, TheLauncherShowsTheWindowModallyAndClearsItsInstance) {
    WriteDatabaseFile();
    WriteChoiceFiles();
    bool seen = false;
    // Runs inside the modal loop that ShowComputerChoices starts: it checks the live instance and
    // then clicks Close to end the loop. ASSERT_NE there leaves only the lambda, not the test.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(Form11, nullptr);
        seen = Form11->isModal() && Form11->isVisible() && MemoLines(Form11->Memo2) == kFiles[0].lines;
        QTest::mouseClick(Form11->BitBtn1, Qt::LeftButton);
    });
    ShowComputerChoices(nullptr);
    EXPECT_TRUE(seen);
    // Once the launcher returns, the instance pointer is reset.
    EXPECT_EQ(Form11, nullptr);
}

}  // namespace
