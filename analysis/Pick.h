// "Hot/Cold Numbers": the three most and the three least frequent digits
// over the last records of "freq.dat", for a number of records the user
// may choose.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Draws.h"
#include "vcl/Form.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// ---- without widgets ----

// A box line: the digit, ten dots, the total cut to its first two
// characters ("7..........12").
std::string HotColdLine(std::int32_t digit, std::int32_t total);

struct THotColdListing {
    std::vector<std::string> Hot;   // places 0, 1, 2 of the ranking
    std::vector<std::string> Cold;  // places 9, 8, 7: the coldest first

    bool operator==(const THotColdListing&) const = default;
};

// Ranks the digits by their totals (RankSort) and makes the boxes' lines.
THotColdListing RankHotCold(const TDigitCounts& totals);

// The listing the window opens with and the number its field shows.
struct TFirstListing {
    std::string Days;
    THotColdListing Listing;
};
// Nothing when the database DataFileName or "freq.dat" is missing;
// otherwise the last 14 records, or all of them when there are fewer than
// 15.
std::optional<TFirstListing> FirstHotColdListing();

// The listing of "&List" for the text of the number field: nothing when
// "freq.dat" is missing or the number is above the records it holds. A text
// that is not a whole number raises the conversion error.
std::optional<THotColdListing> HotColdListing(const std::string& daysText);

// ---- the window ----

class TForm18 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm18(QWidget* owner = nullptr);

    QLabel* Label2;  // "Hot"
    QLabel* Label3;  // "Cold"
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button2;
    QLabel* Label4;
    QPushButton* BitBtn1;

    void FormActivate() override;
    void Button2Click();
    void BitBtn1Click();
    void FormKeyDown(QKeyEvent* event) override;
    void Edit1KeyDown(QKeyEvent* event);
    void Button2KeyDown(QKeyEvent* event);
    void BitBtn1KeyDown(QKeyEvent* event);

private:
    void ShowListing(const THotColdListing& listing);
    void ClearBoxes();
};

// The open window, while it is shown.
extern TForm18* Form18;

// Opens the window modally with owner as its owner.
void ShowHotColdNumbers(QWidget* owner);
