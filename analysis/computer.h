// "Computer Choices": the seven pick lists that the statistics rebuild
// keeps, one box each, and their printout.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "vcl/Form.h"
#include "vcl/Printer.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// ---- without widgets ----

// The boxes in the order they are filled and printed: hot, cold, warm,
// odd/even, ordinal, pairs, percentage repeats.
inline constexpr int ChoiceBoxCount = 7;
using TChoiceLines = std::array<std::vector<std::string>, ChoiceBoxCount>;

// The first characters of the twelve lines of "ordinal.dat", an empty item
// for an empty or missing line.
using TOrdinalItems = std::array<std::string, 12>;
TOrdinalItems ReadOrdinalItems(const std::string& fileName);
// The five ordinal picks: the items of the three positions by rank, and the
// first of position 1, second of position 2 and third of position 3.
std::vector<std::string> OrdinalPicks(const TOrdinalItems& items);

// The lines of one box (0 to 6, in the order above) read from its file in
// the current directory; none when the file is missing.
std::vector<std::string> ChoiceBoxLines(int box);
// What the seven boxes show: all empty when the database DataFileName is
// missing.
TChoiceLines ReadComputerChoices();

// Prints the lists in one job: three header lines (title, database name,
// date), a section per box (its heading bold and underlined, its lines, an
// empty line except after the last), and a small closing notice.
void PrintComputerChoices(vcl::TPrinter& printer, const TChoiceLines& boxes,
                          const std::string& databaseName, const std::string& dateText);

// The closing line of the printout.
extern const char* const PrintoutNotice;

// ---- the window ----

class TForm11 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm11(QWidget* owner = nullptr);

    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label9;
    QPlainTextEdit* Memo2;  // hot
    QPlainTextEdit* Memo3;  // cold
    QPlainTextEdit* Memo1;  // warm
    QPlainTextEdit* Memo4;  // odd/even
    QPlainTextEdit* Memo5;  // ordinal
    QPlainTextEdit* Memo6;  // pairs
    QPlainTextEdit* Memo9;  // percentage repeats
    QLabel* Image1;
    QPushButton* BitBtn2;  // "&Print"
    QPushButton* BitBtn1;  // Close
    vcl::TPrintDialog PrintDialog1;

    // The boxes in filling order, and the lines each shows.
    std::array<QPlainTextEdit*, ChoiceBoxCount> Boxes() const;
    const TChoiceLines& BoxLines() const { return lines_; }

    void FormCreate();
    void BitBtn2Click();
    void FormKeyDown(QKeyEvent* event) override;
    void BitBtn1KeyDown(QKeyEvent* event);

protected:
    // Each showing starts with the focus on the Close button.
    void showEvent(QShowEvent* event) override;

private:
    void SetBox(int box, std::vector<std::string> lines);
    TChoiceLines lines_;
};

// The open window, while it is shown.
extern TForm11* Form11;

// Opens the window modally with owner as its owner.
void ShowComputerChoices(QWidget* owner);
