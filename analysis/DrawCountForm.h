// The settings dialog both bar graphs share: one field for the number of
// most recent draws the graph counts, bounded by the draws in the database,
// and "&Save". The graph saves the value after the dialog closes.
#pragma once
#include <QSize>

#include "analysis/BarGraph.h"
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
    // setting is the graph's N and its bound, which outlive the dialog.
    TDrawCountForm(QWidget* owner, const TDrawCountLayout& layout, bars::TDrawCountSetting& setting,
                   const char* helpKeyword);

private:
    bars::TDrawCountSetting& setting_;
    const char* helpKeyword_;
};
