// The printer text channel, printed to PDF files and read back with the
// poppler tools: what lines reach the paper, in which font, on which page.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <cstdio>
#include <stdexcept>

#include "support/Pdf.h"
#include "support/TestSupport.h"
#include "vcl/Printer.h"

namespace {

using Lines = std::vector<std::string>;

using test::HavePoppler;
using test::PdfPageCount;
using test::PdfPages;
using test::Shell;

// Top and height of the first word of each text line, from pdftotext's
// word boxes.
struct WordBox {
    std::string word;
    double top, height;
};
// Runs pdftotext with -bbox and takes every word element in document order across all pages;
// height is yMax − yMin, e.g. yMin 100.5 and yMax 112.3 give top 100.5 and height 11.8. The regex
// expects the attributes in exactly this order.
std::vector<WordBox> PdfWords(const std::string& pdf) {
    const QString html = QString::fromUtf8(Shell("pdftotext -bbox '" + pdf + "' -").c_str());
    std::vector<WordBox> out;
    QRegularExpression re("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double top = m.captured(1).toDouble();
        out.push_back({m.captured(3).toStdString(), top, m.captured(2).toDouble() - top});
    }
    return out;
}

// The size of each page and the box of each word on it, in points, from
// pdftotext's word boxes.
struct PdfBox {
    double left, top, right, bottom;
};
struct PdfPage {
    double width, height;
    std::vector<PdfBox> words;
};
// One regex has two alternatives: a page match opens a new PdfPage, and each word match is added
// to the latest page. A word found before any page is dropped, and only the page alternative fills
// captures 1 and 2.
std::vector<PdfPage> PdfLayout(const std::string& pdf) {
    const QString html = QString::fromUtf8(Shell("pdftotext -bbox '" + pdf + "' -").c_str());
    std::vector<PdfPage> pages;
    QRegularExpression re("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                          "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words.push_back({m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble()});
    }
    return pages;
}

Lines Texts(const std::vector<vcl::TPrintedLine>& lines) {
    Lines out;
    for (const auto& l : lines) out.push_back(l.Text);
    return out;
}

// Every test shares the one printer object from vcl::Printer(). SetUp resets its font and sends
// its output to a fresh PDF in the temporary folder. TearDown aborts any job still open and clears
// the dialog backend, so neither carries over into the next test.
class PrinterTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        pdf = dir + "/out.pdf";
        printer().Font = vcl::TPrinterFont{};
        PrintTo(pdf);
    }
    void TearDown() override {
        printer().Abort();
        vcl::SetPrintDialogBackend(nullptr);
        TempDirTest::TearDown();
    }
    static vcl::TPrinter& printer() { return vcl::Printer(); }
    static void PrintTo(const std::string& file) {
        // The output format and file name are set on the printer's QPrinter device.
        printer().Device().setOutputFormat(QPrinter::PdfFormat);
        printer().Device().setOutputFileName(QString::fromStdString(file));
    }
    std::string pdf;
};

TEST_F(PrinterTest, EachLineGoesOutInTheFontInForceWhenItIsWritten) {
    auto& p = printer();
    p.BeginDoc();
    p.Font = vcl::TPrinterFont{"Arial", 12, 0, Qt::black};
    p.WriteLn("Header");
    p.Font.Style = vcl::fsBold | vcl::fsUnderline;
    p.WriteLn("Heading");
    p.Font.Style = 0;
    p.WriteLn("3  7  0");
    p.WriteLn("");
    p.Font.Size = 6;
    p.WriteLn("Notice");
    p.EndDoc();

    // Each recorded line keeps the font that was in force when WriteLn was called, not the font at
    // EndDoc.
    const auto& lines = p.Lines();
    ASSERT_EQ(Texts(lines), (Lines{"Header", "Heading", "3  7  0", "", "Notice"}));
    EXPECT_EQ(lines[0].Font, (vcl::TPrinterFont{"Arial", 12, 0, Qt::black}));
    EXPECT_EQ(lines[1].Font.Style, vcl::fsBold | vcl::fsUnderline);
    EXPECT_EQ(lines[2].Font.Style, 0u);
    EXPECT_EQ(lines[4].Font.Size, 6);
    for (const auto& l : lines) EXPECT_EQ(l.Page, 1);
    EXPECT_FALSE(p.Printing());
    EXPECT_FALSE(p.Aborted());

    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing: the paper is not read back";
    // On paper the picks read with single spaces, and the empty line adds no entry of its own.
    EXPECT_EQ(PdfPages(pdf), (std::vector<Lines>{{"Header", "Heading", "3 7 0", "Notice"}}));
    EXPECT_NE(Shell("pdffonts '" + pdf + "'").find("Bold"), std::string::npos) << "the heading is not bold";

    // Lines stand one below the other; the empty line takes its room, and
    // the 6 point line is smaller.
    const auto words = PdfWords(pdf);
    // Six words: Header, Heading, 3, 7, 0 and Notice, so the picks begin at index 2 and Notice is
    // at index 5.
    ASSERT_EQ(words.size(), 6u);  // Header Heading 3 7 0 Notice
    const double header = words[0].top, heading = words[1].top, picks = words[2].top, notice = words[5].top;
    EXPECT_LT(header, heading);
    // Consecutive lines have the same pitch, within 1 point.
    EXPECT_NEAR(picks - heading, heading - header, 1.0);
    // For example, with a 14 point pitch the gap must be more than 21 points, which only happens
    // if the empty line moved the pen down.
    EXPECT_GT(notice - picks, 1.5 * (picks - heading)) << "the empty line left no room";
    EXPECT_LT(words[5].height, 0.7 * words[0].height);
}

TEST_F(PrinterTest, ALineThatNoLongerFitsStartsTheNextPage) {
    auto& p = printer();
    p.Font = vcl::TPrinterFont{"Arial", 12, 0, Qt::black};
    p.BeginDoc();
    const int total = 150;
    for (int i = 1; i <= total; ++i) p.WriteLn("Line " + std::to_string(i));
    // The height and spacing are read from the device while the job is running, so both are in the
    // printer's device units.
    const int height = p.Device().height();
    QFont font("Arial");
    font.setPointSize(12);
    // QFont(font, &device) resolves the font for the printer's resolution, which keeps the line
    // spacing in the same units as the page height.
    const int spacing = QFontMetrics(QFont(font, &p.Device()), &p.Device()).lineSpacing();
    p.EndDoc();

    // Every page but the last holds as many lines as fit, and no more.
    const auto& lines = p.Lines();
    int perPage = 0;
    while (perPage < total && lines[perPage].Page == 1) ++perPage;
    ASSERT_GT(perPage, 10);
    // Together these two checks say the page holds exactly as many lines as fit: with a height of
    // 1000 and a spacing of 20, perPage must be 50.
    EXPECT_LE(perPage * spacing, height);
    EXPECT_GT((perPage + 1) * spacing, height);
    // Line i belongs on page i / perPage + 1; with 50 lines per page, line index 50 starts page 2.
    for (int i = 0; i < total; ++i) EXPECT_EQ(lines[i].Page, i / perPage + 1) << lines[i].Text;
    // A ceiling division: 150 lines at 52 per page gives (150 + 51) / 52 = 3 pages.
    const int pages = (total + perPage - 1) / perPage;
    EXPECT_EQ(p.PageNumber(), pages);

    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing: the paper is not read back";
    EXPECT_EQ(PdfPageCount(pdf), pages);
    const auto paper = PdfPages(pdf);
    ASSERT_EQ(int(paper.size()), pages);
    for (int page = 0; page < pages; ++page) {
        Lines expected;
        for (int i = page * perPage; i < std::min(total, (page + 1) * perPage); ++i) expected.push_back(lines[i].Text);
        EXPECT_EQ(paper[page], expected) << "page " << page + 1;
    }
}

TEST_F(PrinterTest, EveryPageIsPrintedWithinOrdinaryMarginsOrThePrintersOwnWhenWider) {
    // There are 72 points to the inch and 25.4 millimetres to the inch.
    constexpr double kPointsPerMm = 72.0 / 25.4;
    struct Case {
        const char* printer;
        double minimumMm;  // where the printer's printable area begins
        double marginMm;   // where the printout must begin
    };
    const Case cases[] = {
        {"a printer that prints to the edge", 0, 20},
        {"a printer whose printable area begins 30 mm in", 30, 30},
    };
    auto& p = printer();
    // The program's printer keeps its own layout for the tests after this.
    struct KeepLayout {
        QPrinter& device;
        const QPageLayout layout = device.pageLayout();
        ~KeepLayout() { device.setPageLayout(layout); }
    } kept{p.Device()};
    const QPageLayout& ordinary = kept.layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        const double min = c.minimumMm;
        // The last argument sets the minimum margins, standing for a printer whose printable area
        // begins min millimetres in from every edge.
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, ordinary.margins(),
                           ordinary.units(), QMarginsF(min, min, min, min));
        p.Device().setPageLayout(layout);
        p.Font = vcl::TPrinterFont{"Arial", 12, 0, Qt::black};
        p.BeginDoc();
        for (int i = 1; i <= 120; ++i) p.WriteLn("Line " + std::to_string(i));
        p.EndDoc();
        if (!HavePoppler()) GTEST_SKIP() << "poppler-utils missing: the paper is not read back";

        const auto pages = PdfLayout(pdf);
        ASSERT_GE(pages.size(), 2u) << "the lines fill more than a page";
        // Converted to points: 20 mm is about 56.7 points, and 30 mm about 85.0.
        const double margin = c.marginMm * kPointsPerMm;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const PdfPage& page = pages[n];
            SCOPED_TRACE("page " + std::to_string(n + 1));
            ASSERT_FALSE(page.words.empty());
            // The first line starts at the margin's corner: its left edge on
            // the margin, its top within a line below it.
            EXPECT_NEAR(page.words.front().left, margin, 1.0);
            EXPECT_GE(page.words.front().top, margin - 1.0);
            EXPECT_LT(page.words.front().top, margin + 12.0);
            for (const PdfBox& w : page.words) {
                EXPECT_GE(w.left, margin - 1.0);
                EXPECT_GE(w.top, margin - 1.0);
                // The right edge gets no slack, while the top, left and bottom get 1 point.
                EXPECT_LE(w.right, page.width - margin);
                EXPECT_LE(w.bottom, page.height - margin + 1.0);
            }
            // A full page goes on to the margin at the foot, less a line.
            if (n + 1 < pages.size()) { EXPECT_GT(page.words.back().bottom, page.height - margin - 2 * 14.0); }
        }
    }
}

TEST_F(PrinterTest, TheChannelUsedOutOfOrderRaisesThePrinterError) {
    auto& p = printer();
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    const Case idle[] = {
        {"WriteLn", [&] { p.WriteLn("x"); }, "Printer is not currently printing"},
        {"EndDoc", [&] { p.EndDoc(); }, "Printer is not currently printing"},
        {"NewPage", [&] { p.NewPage(); }, "Printer is not currently printing"},
    };
    for (const auto& c : idle) {
        try {
            c.call();
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test.
            ADD_FAILURE() << c.what << " without a job raised nothing";
        } catch (const vcl::EPrinter& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    p.BeginDoc();
    p.WriteLn("first");
    // Calling BeginDoc during a job raises the printer error.
    EXPECT_THROW(p.BeginDoc(), vcl::EPrinter);
    // The running job goes on untouched.
    EXPECT_TRUE(p.Printing());
    p.WriteLn("second");
    p.EndDoc();
    EXPECT_EQ(Texts(p.Lines()), (Lines{"first", "second"}));
    EXPECT_TRUE(test::Exists(pdf));
}

TEST_F(PrinterTest, APrinterThatCannotStartRaisesThePrinterErrorAndTheNextJobWorks) {
    auto& p = printer();
    const std::string bad = dir + "/no such folder/out.pdf";
    // The folder does not exist, so the printer cannot open its output file.
    PrintTo(bad);
    try {
        p.BeginDoc();
        FAIL() << "the job started";
    } catch (const vcl::EPrinter& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot print on " + bad);
    }
    EXPECT_FALSE(p.Printing());
    // After a failed start the printer is idle, so writing raises the error again.
    EXPECT_THROW(p.WriteLn("x"), vcl::EPrinter);

    PrintTo(pdf);
    p.BeginDoc();
    p.WriteLn("works");
    p.EndDoc();
    EXPECT_EQ(Texts(p.Lines()), (Lines{"works"}));
    EXPECT_TRUE(test::Exists(pdf));
}

TEST_F(PrinterTest, AJobEndedByAnErrorIsAbortedAndLeavesNoDocument) {
    auto& p = printer();
    try {
        // If the scope is left by an exception before End is called, the job is aborted: no PDF is
        // written and Aborted() reads true.
        vcl::TPrintJob job(p);
        p.WriteLn("half");
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(p.Aborted());
    EXPECT_FALSE(test::Exists(pdf));

    // Aborting with no job does nothing; a job that ends prints.
    p.Abort();
    {
        vcl::TPrintJob job(p);
        p.WriteLn("whole");
        job.End();
    }
    EXPECT_FALSE(p.Aborted());
    EXPECT_TRUE(test::Exists(pdf));
    EXPECT_EQ(Texts(p.Lines()), (Lines{"whole"}));
}

TEST_F(PrinterTest, TheDialogIsAnsweredByItsBackendWithThePrinterAndTheCopies) {
    std::vector<int> copiesAsked;
    QPrinter* asked = nullptr;
    bool confirm = false;
    // The backend stands in for the dialog: it gets the printer's device and the dialog, and its
    // return value is the answer. When it confirms, it sets two copies on the device.
    vcl::SetPrintDialogBackend([&](QPrinter& printer, vcl::TPrintDialog& dialog) {
        asked = &printer;
        copiesAsked.push_back(dialog.Copies);
        if (confirm) printer.setCopyCount(2);
        return confirm;
    });
    vcl::TPrintDialog dialog;
    // With the answer refused, the dialog's Copies stays at 1.
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(asked, &printer().Device());
    EXPECT_EQ(dialog.Copies, 1);
    confirm = true;
    EXPECT_TRUE(dialog.Execute(nullptr));
    // After confirmation, Copies picks up the copy count the backend set on the device.
    EXPECT_EQ(dialog.Copies, 2);
    // The dialog showed the backend a Copies of 1 both times.
    EXPECT_EQ(copiesAsked, (std::vector<int>{1, 1}));
}

}  // namespace
