/*
 * Helpers for the digit report windows: reading count records from a file, and value labels whose
 * accessible name joins a caption and the shown figure. TDigitReport is a fixed-size form centred
 * on the screen. A report adds its close button and display-only grids to it, and F1 on the window
 * opens the help for its keyword.
 */
#include "analysis/DigitReport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "vcl/Guard.h"
#include "vcl/Help.h"

void ReadCountRecords(const char* name, std::span<TDigitCounts> records) {
    TDigitCountsFile file;
    file.Assign(name);
    file.Reset();
    // The span's size decides how many records are read in order, not the file's length.
    for (TDigitCounts& rec : records) file.Read(rec);
    file.Close();
}

// Longer texts keep their first six characters: "1234567" shows "123456".
std::string ValueLabelText(const std::string& text) { return text.size() > 6 ? text.substr(0, 6) : text; }

void TieValueLabel(QLabel* value, const QStringList& captions) {
    QStringList parts;
    for (QString caption : captions) {
        caption = caption.simplified();
        // Captions "Total:" and "  of draws " give the description "Total, of draws".
        if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
        if (!caption.isEmpty()) parts << caption.trimmed();
    }
    value->setAccessibleDescription(parts.join(QLatin1String(", ")));
    // Shown again so the accessible name takes the new description.
    ShowValue(value, value->text().toLatin1().toStdString());
}

void ShowValue(QLabel* value, const std::string& text) {
    const QString shown = QString::fromLatin1(text.c_str());
    value->setText(shown);
    const QString figure = shown.simplified();
    const QString caption = value->accessibleDescription();
    // Description "Total" and text " 42 " give the name "Total: 42"; a blank figure leaves the
    // caption alone.
    value->setAccessibleName(figure.isEmpty() ? caption : caption + QLatin1String(": ") + figure);
}

TDigitReport::TDigitReport(QWidget* owner, const char* caption, QSize size, const char* helpKeyword)
    : vcl::TForm(owner), helpKeyword_(helpKeyword) {
    setWindowTitle(caption);
    setFixedSize(size);
    CenterOnScreen();
}

void TDigitReport::AddCloseButton(const QRect& geometry) {
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setGeometry(geometry);
    // The window keeps the focus, so F1 reaches it.
    BitBtn1->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->setAutoDefault(false);
    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

vcl::TStringGrid* TDigitReport::AddGrid(int cols, int rows, const QRect& geometry, int fixedCols,
                                        int fixedRows) {
    auto* grid = new vcl::TStringGrid(cols, rows, this);
    grid->setGeometry(geometry);
    grid->setFont(vcl::PixelFont("Arial", 11));  // 8 point
    grid->SetGridLineWidth(2);
    grid->SetFixed(fixedCols, fixedRows);
    grid->SetDisplayOnly();
    // The table a reader finds is named by its window.
    grid->setAccessibleName(windowTitle());
    return grid;
}

void TDigitReport::BitBtn1Click() { close(); }

void TDigitReport::FormKeyDown(QKeyEvent* event) {
    if (vcl::IsHelpKey(event)) vcl::HelpJump(helpKeyword_);
}
