// "Search Database": the stored draws that fit a digit pattern, newest first.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rtl/DateTime.h"
#include "vcl/Form.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace vcl {
class TSpinEdit;
}

// The digits of one draw and the three search values, each in position order.
using TSearchDigits = std::array<std::int32_t, 3>;

// One search type of the radio group.
struct TSearchKind {
    const char* Item;  // the radio group's item
    // Which of the three search values the type reads.
    bool UsesValue[3];
    // Full scans of the database, newest first; a draw is listed at most
    // once, under the first scan it fits.
    int Scans;
    bool (*Fits)(const TSearchDigits& draw, const TSearchDigits& values, int scan);
};

namespace search_rules {
constexpr bool Pos(const TSearchDigits& d, const TSearchDigits& v, int p) { return d[p] == v[p]; }
// Whether two different positions hold a and b, a in the earlier one.
constexpr bool Ordered(const TSearchDigits& d, std::int32_t a, std::int32_t b) {
    return (d[0] == a && d[1] == b) || (d[0] == a && d[2] == b) || (d[1] == a && d[2] == b);
}
// Random (3) tries the orderings of the values in this order, one per scan.
inline constexpr int Orderings[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {1, 2, 0}, {2, 1, 0}};
}  // namespace search_rules

inline constexpr std::array<TSearchKind, 11> SearchKinds = {{
    {"1 - -", {true, false, false}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) { return search_rules::Pos(d, v, 0); }},
    {"- 2 -", {false, true, false}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) { return search_rules::Pos(d, v, 1); }},
    {"- - 3", {false, false, true}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) { return search_rules::Pos(d, v, 2); }},
    {"1 2 -", {true, true, false}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) {
         return search_rules::Pos(d, v, 0) && search_rules::Pos(d, v, 1);
     }},
    {"1 - 3", {true, false, true}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) {
         return search_rules::Pos(d, v, 0) && search_rules::Pos(d, v, 2);
     }},
    {"- 2 3", {false, true, true}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) {
         return search_rules::Pos(d, v, 1) && search_rules::Pos(d, v, 2);
     }},
    {"1 2 3", {true, true, true}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) { return d == v; }},
    {"Random (3)", {true, true, true}, 6,
     [](const TSearchDigits& d, const TSearchDigits& v, int scan) {
         const int* o = search_rules::Orderings[scan];
         return d[0] == v[o[0]] && d[1] == v[o[1]] && d[2] == v[o[2]];
     }},
    {"Random (2)", {true, true, false}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) {
         return search_rules::Ordered(d, v[0], v[1]) || search_rules::Ordered(d, v[1], v[0]);
     }},
    {"Random (1)", {true, false, false}, 1,
     [](const TSearchDigits& d, const TSearchDigits& v, int) {
         return d[0] == v[0] || d[1] == v[0] || d[2] == v[0];
     }},
    {"Doubles", {false, false, false}, 1,
     [](const TSearchDigits& d, const TSearchDigits&, int) {
         return d[0] == d[1] || d[0] == d[2] || d[1] == d[2];
     }},
}};

// No search type chosen.
inline constexpr int NoSearchType = -1;

// One line of the result list: "3/7/2001 :         4   0   9".
std::string SearchResultLine(rtl::TDateTime date, std::int32_t d1, std::int32_t d2, std::int32_t d3);

// The result lines of a search of the database DataFileName with the type
// kind (0 to 10) and the values v: every draw that fits, in the order of
// the scans, newest first within each. The whole file is read before any
// line is made. The database must exist.
std::vector<std::string> SearchDatabase(int kind, const TSearchDigits& values);

// The entries count: the record count of the database, cut to three
// characters, or "0" without a database.
std::string EntriesCountText();

class TForm2 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner = nullptr);

    QGroupBox* RadioGroup1;
    std::array<QRadioButton*, 11> RadioGroup1Items;
    QLabel* Label1;
    QLabel *Label4, *Label5, *Label6;
    vcl::TSpinEdit *SpinEdit1, *SpinEdit2, *SpinEdit3;
    QPushButton* Button1;
    QListWidget* ListBox1;
    QFrame* Panel2;
    QLabel *Label2, *Label3;
    QFrame* Panel1;
    QLabel *Label7, *Label8;
    QPushButton* BitBtn1;

    // The chosen item of the radio group, or NoSearchType.
    int ItemIndex() const;
    void SetItemIndex(int index);

    void FormActivate() override;
    void Button1Click();
    void SpinEdit1KeyDown(QKeyEvent* event);
    void SpinEdit2KeyDown(QKeyEvent* event);
    void SpinEdit3KeyDown(QKeyEvent* event);
    void Button1KeyDown(QKeyEvent* event);
    void ListBox1KeyDown(QKeyEvent* event);
    void FormKeyDown(QKeyEvent* event) override;

private:
    QButtonGroup* group_;
};

// The open window, while it is shown.
extern TForm2* Form2;

void ShowSearchDatabase(QWidget* owner);
