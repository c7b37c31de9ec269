// "Cumulative Totals Configuration": how many of the most recent draws the
// totals bar graph counts. The graph saves the value after the dialog closes.
#pragma once
#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace vcl {
class TSpinEdit;
}  // namespace vcl

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner = nullptr);

    QFrame* Panel1;
    QLabel* Label1;
    vcl::TSpinEdit* SpinEdit1;
    QPushButton* Button1;  // "&Save"

    void FormActivate();
    void Button1Click();
    void FormKeyDown(QKeyEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool activated_ = false;
};

// The open dialog, while it is shown.
extern TForm12* Form12;
