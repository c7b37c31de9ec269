/*
 * Turns "freq.dat" into the skip/trace chart and shows it. ReadChartRecords takes at most the last
 * 90 records, SkipTraceLines makes one line per digit, and BuildSkipTraceChart writes those lines
 * to the text file and reads them back. TForm8's FormActivate puts the read-back lines in the
 * chart box each time it runs, while a frameless box beside it holds the row heads "0]" to "9]".
 * The window keeps the focus, so F1 and the scrolling keys reach FormKeyDown, which moves the
 * chart's horizontal scroll bar.
 */
#include "analysis/Freq.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"

TForm8* Form8 = nullptr;

namespace {

constexpr const char* kFreqFile = "freq.dat";

// Each byte becomes one character, so the file's bytes reach the box as they are.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QFont CourierNew() {
    QFont font = vcl::PixelFont("Courier New", 13);  // 10 point
    font.setStyleHint(QFont::TypeWriter);
    // Every character has the same width, which the arrow step in ScrollChart measures from "^ ".
    font.setFixedPitch(true);
    return font;
}

QPlainTextEdit* MakeChartBox(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    // No wrapping keeps each digit's row on one line however many draws it holds; only horizontal
    // scrolling moves along it.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(CourierNew());
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(2);
    return memo;
}

}  // namespace

// ---- without widgets ----

std::string SkipTraceCell(std::int32_t count) {
    if (count == 0) return "^";
    return rtl::IntToStr(count).substr(0, 3);
}

std::array<std::string, 10> SkipTraceLines(const std::vector<TDigitCounts>& records) {
    std::array<std::string, 10> lines;
    for (int d = 0; d < 10; ++d)
        for (const auto& rec : records) lines[d] += SkipTraceCell(rec[d]) + " ";
    return lines;
}

std::vector<TDigitCounts> ReadChartRecords() {
    std::vector<TDigitCounts> records;
    if (!rtl::FileExists(kFreqFile)) return records;
    TDigitCountsFile file;
    file.Assign(kFreqFile);
    file.Reset();
    const std::int64_t n = file.FileSize();
    // The rebuild never writes more than 90; a longer file shows its latest.
    const std::int64_t first = n > ChartRecords ? n - ChartRecords : 0;
    file.Seek(first);
    records.resize(static_cast<std::size_t>(n - first));
    for (auto& rec : records) file.Read(rec);
    file.Close();
    return records;
}

std::optional<std::vector<std::string>> BuildSkipTraceChart() {
    if (!DatabaseExists()) return std::nullopt;
    const auto lines = SkipTraceLines(ReadChartRecords());
    rtl::TextFile FrequentFile;
    FrequentFile.Assign(FrequentFileName);
    FrequentFile.Rewrite();
    // The lines are read back below, so the window shows the file's contents rather than the
    // strings just built.
    for (const auto& line : lines) FrequentFile.WriteLn(line);
    FrequentFile.Close();

    std::vector<std::string> shown;
    FrequentFile.Reset();
    while (!FrequentFile.Eof()) shown.push_back(FrequentFile.ReadLn());
    FrequentFile.Close();
    return shown;
}

// ---- the window ----

TForm8::TForm8(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Skip/Trace Chart");
    setFixedSize(569, 277);
    CenterOnScreen();

    QFont arial = vcl::PixelFont("Arial", 13);
    arial.setStyleHint(QFont::SansSerif);
    Label1 = new QLabel("Skip/Trace Chart for the last 90 days: ", this);
    Label1->setFont(arial);
    Label1->setGeometry(8, 16, 400, 17);

    Memo1 = MakeChartBox(this);
    Memo1->setGeometry(29, 40, 537, 193);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    vcl::NameByLabels(Memo1, {Label1});

    // The row heads stand level with the chart's lines, inside its frame.
    Memo2 = MakeChartBox(this);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setBackgroundRole(QPalette::Window);
    QPalette pal = Memo2->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    // Base takes the window colour so the heads look like part of the window, not a text box.
    Memo2->setPalette(pal);
    const int frame = Memo1->frameWidth();
    // Example: a frame width of 2 puts the heads at y 42 with height 189, level with the chart's
    // text area.
    Memo2->setGeometry(4, 40 + frame, 25, 193 - 2 * frame);
    QStringList heads;
    for (int d = 0; d < 10; ++d) heads << QString::number(d) + "]";
    Memo2->setPlainText(heads.join('\n'));
    vcl::NameByLabels(Memo2, {}, "Digits");

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(472, 240, 89, 33);
    BitBtn1->setAutoDefault(false);

    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    // Tab comes back from the button to the window itself, where F1 and the
    // scrolling keys answer.
    setFocusPolicy(Qt::TabFocus);
}

void TForm8::FormActivate() {
    // The window itself holds the focus when it opens, so F1 answers at once.
    setFocus(Qt::OtherFocusReason);
    const auto shown = BuildSkipTraceChart();
    // With no database the chart box keeps whatever it showed before.
    if (!shown) return;
    QStringList text;
    for (const auto& line : *shown) text << Latin1(line);
    Memo1->setPlainText(text.join('\n'));
}

void TForm8::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("freq");
    else if (ScrollChart(event)) event->accept();
}

bool TForm8::ScrollChart(const QKeyEvent* event) {
    // Any modifier other than the keypad's refuses the key, so Shift+Left is not handled while the
    // keypad's arrows are.
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    QScrollBar* bar = Memo1->horizontalScrollBar();
    // An arrow moves by one draw: its cell and the blank after it.
    const int cell = Memo1->fontMetrics().horizontalAdvance(QStringLiteral("^ "));
    switch (event->key()) {
        case Qt::Key_Left: bar->setValue(bar->value() - cell); return true;
        case Qt::Key_Right: bar->setValue(bar->value() + cell); return true;
        // Page keys step by the scroll bar's page step, about one screenful of the chart.
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
        case Qt::Key_Home: bar->setValue(bar->minimum()); return true;
        case Qt::Key_End: bar->setValue(bar->maximum()); return true;
        default: return false;
    }
}

void ShowSkipTraceChart(QWidget* owner) { vcl::ShowModalForm(owner, Form8); }
