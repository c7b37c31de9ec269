// "Sums Analysis Configuration": how many of the most recent draws the sums
// graph analyses. The graph saves the value after the dialog closes.
//
// TDrawCountForm is the dialog both bar graphs share: one field for the
// number of draws, bounded by the draws in the database, and "&Save".
#pragma once
#include <QSize>
#include <cstdint>

#include "vcl/Form.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace vcl {
class TSpinEdit;
}  // namespace vcl

// Where the two graphs' dialogs differ in look.
struct TDrawCountLayout {
    const char* Caption;
    QSize Size;
    bool Sizeable;         // a sizing border rather than a fixed size
    int PanelTop;
    int FieldHeight;
    bool ArialPanel;       // the panel's texts in Arial rather than the window's font
};

class TDrawCountForm : public vcl::TForm {
    Q_OBJECT
public:
    QFrame* Panel1;
    QLabel* Label1;
    vcl::TSpinEdit* SpinEdit1;
    QPushButton* Button1;  // "&Save"

    void FormActivate() override;
    void Button1Click();
    void FormKeyDown(QKeyEvent* event) override;

protected:
    // draws is the graph's N, lastIndex its database's last record index;
    // both outlive the dialog.
    TDrawCountForm(QWidget* owner, const TDrawCountLayout& layout, std::int32_t& draws,
                   const std::int32_t& lastIndex, const char* helpKeyword);

private:
    std::int32_t& draws_;
    const std::int32_t& lastIndex_;
    const char* helpKeyword_;
};

class TForm21 : public TDrawCountForm {
    Q_OBJECT
public:
    explicit TForm21(QWidget* owner = nullptr);
};

// The open dialog, while it is shown.
extern TForm21* Form21;
