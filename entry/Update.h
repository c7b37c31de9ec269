// "Correct It!": loads a stored draw into the digit and date fields and
// writes the edited draw back at the same place in the database, then
// lists the database again and rebuilds the statistics.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rtl/DateTime.h"
#include "store/Draws.h"
#include "vcl/Form.h"
#include "vcl/Guard.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace vcl {
class TSpinEdit;
}  // namespace vcl

// ---- without widgets ----

// The draw list lines of the current database in file order, record 0
// first. Reads DataFileName (which must exist) into DrawDates and
// Digits1..Digits3, entry i holding record i.
std::vector<std::string> DrawListInFileOrder();

// Reads record index of the current database and keeps its date and digits
// in DrawDates and Digits1..Digits3 at index.
TDrawRecord ReadDrawRecord(std::int32_t index);

// The record number of the line last selected in the correction window. It
// lasts for the whole run and is read only by "Re-Enter".
extern std::int32_t SelectedIndex;

class TForm14 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm14(QWidget* owner = nullptr);

    QLabel* Label3;
    QListWidget* ListBox1;
    QLabel* Label4;
    QFrame* Panel1;
    QLabel* Label1;
    vcl::TSpinEdit* SpinEdit1;
    vcl::TSpinEdit* SpinEdit2;
    vcl::TSpinEdit* SpinEdit3;
    QFrame* Panel2;
    QLabel* Label2;
    vcl::TSpinEdit* SpinEdit4;  // month
    vcl::TSpinEdit* SpinEdit5;  // day
    vcl::TSpinEdit* SpinEdit6;  // year
    QPushButton* Button1;
    QPushButton* BitBtn1;

    void FormCreate();
    void FormActivate() override;
    void ListBox1Click();
    void Button1Click();
    void SpinEdit1KeyDown(QKeyEvent* event);
    void SpinEdit2KeyDown(QKeyEvent* event);
    void SpinEdit3KeyDown(QKeyEvent* event);

signals:
    // A draw was written to the database. Followers run inside relay: an
    // error of theirs ends the handler that wrote it, as its own would.
    void DrawsChanged(vcl::TRelay& relay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Clears the list and fills it from the file, nothing selected.
    void ShowDrawList();
    // Month, day and year fields from a date, the day limit set first.
    void SetDateFields(rtl::TDateTime date);
    void SelectionChanged();
    void LineClicked();
    // The selection changed during the current mouse press, so the click
    // that ends it has already loaded its line.
    bool loadedOnPress_ = false;
};

// The open window, while it is shown.
extern TForm14* Form14;

// Opens the window modally with owner as its owner; prepare, when given,
// sees the window before it is shown.
void ShowCorrectionWindow(QWidget* owner, const std::function<void(TForm14&)>& prepare = {});
