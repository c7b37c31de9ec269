// The frame and helpers the digit reports share.
#pragma once
#include <QRect>
#include <QSize>
#include <QStringList>
#include <span>
#include <string>

#include "store/Draws.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"

class QKeyEvent;
class QLabel;
class QPushButton;

// Reads the first records.size() records of the count file name.
void ReadCountRecords(const char* name, std::span<TDigitCounts> records);

// The first six characters of text: all a report's value label holds.
std::string ValueLabelText(const std::string& text);

// A value label tells a screen reader what its figure is: its name is the
// caption of its row and column, then the figure it shows ("Percentage
// (all drawings), Odd: 53.3"). Tie it once; then show each figure through
// ShowValue, which renames it (and so announces the change).
void TieValueLabel(QLabel* value, const QStringList& captions);
void ShowValue(QLabel* value, const std::string& text);

// A fixed-size window at the centre of the screen, closed by a "&Close"
// button that takes no focus: the window keeps it, so F1 reaches
// FormKeyDown, which opens the report's help topic.
class TDigitReport : public vcl::TForm {
    Q_OBJECT
public:
    QPushButton* BitBtn1 = nullptr;

    void BitBtn1Click();
    void FormKeyDown(QKeyEvent* event) override;

protected:
    TDigitReport(QWidget* owner, const char* caption, QSize size, const char* helpKeyword);

    // Adds BitBtn1 at geometry; the last control a report makes.
    void AddCloseButton(const QRect& geometry);
    // A report grid: Arial 8 point, lines of 2 pixels, shown and nothing else.
    vcl::TStringGrid* AddGrid(int cols, int rows, const QRect& geometry, int fixedCols, int fixedRows);

private:
    const char* helpKeyword_;
};
