/*
 * Sums each digit's counts over the latest records of "freq.dat", ranks the ten totals, and lists
 * three digits from the top of the ranking as hot and three from its bottom as cold. SumLast adds
 * up the chosen records, RankHotCold orders the totals with RankSort and formats six lines, and
 * the window shows them in a red and a blue box. FormActivate lists the latest 14 records, or all
 * when there are fewer, and puts that number in the field; List reads the field, clears both boxes
 * and lists again. F1 from the field, List or Close reaches FormKeyDown, which opens the help
 * topic.
 */
#include "analysis/Pick.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextOption>

#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "store/Rebuild.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"

TForm18* Form18 = nullptr;

namespace {

constexpr const char* kFreqFile = "freq.dat";
// The first listing adds up this many records when the file holds more.
constexpr std::int64_t kFirstDays = 14;

const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};

// Each byte becomes one character.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Sums of the last count records of the open file of n records. The sums
// wrap at 32 bits, as the counts themselves do.
TDigitCounts SumLast(TDigitCountsFile& file, std::int64_t n, std::int64_t count) {
    std::array<std::int64_t, 10> sums{};
    // A count of zero or less reads nothing and gives ten zero totals.
    if (count > 0) {
        // Example: 50 records and a count of 14 read records 36 to 49.
        file.Seek(n - count);
        TDigitCounts rec;
        for (std::int64_t i = 0; i < count; ++i) {
            file.Read(rec);
            for (int d = 0; d < 10; ++d) sums[d] += rec[d];
        }
    }
    TDigitCounts totals;
    for (int d = 0; d < 10; ++d) totals[d] = static_cast<std::int32_t>(sums[d]);
    return totals;
}

QFont ArialFont(int pixels, bool bold) {
    QFont font = vcl::PixelFont("Arial", pixels);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

QPlainTextEdit* MakeBox(QWidget* parent, const QColor& colour) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(ArialFont(19, false));  // 14 point
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Text, colour);
    memo->setPalette(pal);
    // Centring through the document's default option applies to every line the box gets later.
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::NoWrap);
    memo->document()->setDefaultTextOption(centred);
    return memo;
}

QLabel* MakeHeading(const char* text, QWidget* parent, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(ArialFont(37, true));  // 28 point
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}

}  // namespace

// ---- without widgets ----

std::string HotColdLine(std::int32_t digit, std::int32_t total) {
    // Example: digit 3 with total 42 gives "3..........42".
    return rtl::IntToStr(digit) + ".........." + rtl::IntToStr(total).substr(0, 2);
}

THotColdListing RankHotCold(const TDigitCounts& totals) {
    std::array<std::int32_t, 10> values = totals;
    std::array<std::int32_t, 10> order;
    // order starts as 0 to 9 and goes to RankSort with the values; order[p] is then taken as the
    // digit of values[p].
    for (int k = 0; k < 10; ++k) order[k] = k;
    RankSort(values, order);
    THotColdListing out;
    // Hot takes places 0 to 2 and Cold takes places 9, 8 and 7, in that order.
    for (int p : {0, 1, 2}) out.Hot.push_back(HotColdLine(order[p], values[p]));
    for (int p : {9, 8, 7}) out.Cold.push_back(HotColdLine(order[p], values[p]));
    return out;
}

std::optional<TFirstListing> FirstHotColdListing() {
    if (!DatabaseExists() || !rtl::FileExists(kFreqFile)) return std::nullopt;
    TDigitCountsFile file;
    file.Assign(kFreqFile);
    file.Reset();
    const std::int64_t n = file.FileSize();
    // Example: 9 records give used 9 and the field shows "9"; 200 records give 14.
    const std::int64_t used = n > kFirstDays ? kFirstDays : n;
    const TDigitCounts totals = SumLast(file, n, used);
    file.Close();
    return TFirstListing{rtl::IntToStr(used), RankHotCold(totals)};
}

std::optional<THotColdListing> HotColdListing(const std::string& daysText) {
    // Only "freq.dat" is tested here, not the database.
    if (!rtl::FileExists(kFreqFile)) return std::nullopt;
    TDigitCountsFile file;
    file.Assign(kFreqFile);
    file.Reset();
    const std::int64_t n = file.FileSize();
    const std::int64_t days = rtl::StrToInt(daysText);
    // Asking for more days than there are records lists nothing; Button2Click has already cleared
    // both boxes, so they stay empty.
    if (days > n) {
        file.Close();
        return std::nullopt;
    }
    const TDigitCounts totals = SumLast(file, n, days);
    file.Close();
    return RankHotCold(totals);
}

// ---- the window ----

TForm18::TForm18(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Hot/Cold Numbers");
    setFixedSize(486, 245);
    CenterOnScreen();

    Label2 = MakeHeading("Hot", this, kRed);
    Label2->setGeometry(16, 8, 153, 44);
    Label3 = MakeHeading("Cold", this, kBlue);
    Label3->setGeometry(184, 8, 153, 44);
    Memo1 = MakeBox(this, kRed);
    Memo1->setGeometry(16, 56, 153, 89);
    Memo2 = MakeBox(this, kBlue);
    Memo2->setGeometry(184, 56, 153, 89);
    vcl::NameByLabels(Memo1, {Label2});
    vcl::NameByLabels(Memo2, {Label3});

    const QFont plain = ArialFont(13, false);
    Label1 = new QLabel(" # Days to Evaluate:", this);
    Label1->setFont(plain);
    Label1->setGeometry(344, 56, 138, 17);
    Edit1 = new QLineEdit(this);
    Edit1->setFont(plain);
    Edit1->setGeometry(344, 76, 129, 21);
    vcl::NameByLabels(Edit1, {Label1});
    Label4 = new QLabel("90 Days Max", this);
    Label4->setFont(ArialFont(10, false));
    Label4->setGeometry(344, 100, 129, 14);
    Button2 = new QPushButton("&List", this);
    Button2->setGeometry(368, 136, 89, 33);
    Button2->setAutoDefault(false);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(368, 192, 89, 33);
    BitBtn1->setAutoDefault(false);

    // Tab runs from the field to List and then to Close.
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, BitBtn1);
    // F1 answers from each of the three controls as from the window.
    AnswerKeys(Edit1, [this](QKeyEvent* e) { Edit1KeyDown(e); });
    AnswerKeys(Button2, [this](QKeyEvent* e) { Button2KeyDown(e); });
    AnswerKeys(BitBtn1, [this](QKeyEvent* e) { BitBtn1KeyDown(e); });

    vcl::Connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm18::ClearBoxes() {
    Memo1->clear();
    Memo2->clear();
}

void TForm18::ShowListing(const THotColdListing& listing) {
    auto text = [](const std::vector<std::string>& lines) {
        QStringList out;
        for (const auto& l : lines) out << Latin1(l);
        return out.join('\n');
    };
    Memo1->setPlainText(text(listing.Hot));
    Memo2->setPlainText(text(listing.Cold));
}

void TForm18::FormActivate() {
    // The field takes the focus before the listing, so it has the focus even when there is nothing
    // to list.
    Edit1->setFocus(Qt::OtherFocusReason);
    const auto first = FirstHotColdListing();
    // Without the database or "freq.dat" the boxes and the field keep their earlier contents.
    if (!first) return;
    Edit1->setText(Latin1(first->Days));
    ShowListing(first->Listing);
}

void TForm18::Button2Click() {
    // Clearing first means a listing that fails leaves both boxes empty rather than showing the
    // previous days.
    ClearBoxes();
    if (const auto listing = HotColdListing(Edit1->text().toLatin1().toStdString())) ShowListing(*listing);
}

void TForm18::BitBtn1Click() { close(); }

void TForm18::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump("hc");
}
// The three handlers share FormKeyDown, so F1 gives the same help topic from the field, List or
// Close.
void TForm18::Edit1KeyDown(QKeyEvent* event) { FormKeyDown(event); }
void TForm18::Button2KeyDown(QKeyEvent* event) { FormKeyDown(event); }
void TForm18::BitBtn1KeyDown(QKeyEvent* event) { FormKeyDown(event); }

void ShowHotColdNumbers(QWidget* owner) { vcl::ShowModalForm(owner, Form18); }
