// The spin edit and the spin button of the class library, over Qt.
//
// TSpinEdit is a number field with up/down arrows that keeps what the user
// types until the field loses the focus:
// - a value the program sets is pulled into [MinValue, MaxValue] at once;
// - a typed value is pulled into range when the field loses the focus;
// - a text that is not a whole number (empty, a sign alone, the decimal
//   separator) reads as MinValue; any other text reads as the number it
//   shows, out of range or not, until the focus leaves;
// - the arrows and the Up/Down keys step the value by one, within range.
// Changing MinValue or MaxValue does not touch the text: the next value set
// or the next focus-out applies the new range.
#pragma once
#include <QAbstractSpinBox>
#include <QRect>
#include <QWidget>
#include <string>

class QKeyEvent;
class QToolButton;

namespace vcl {

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessibility of a spin box reads the value, the range and the
    // step through these properties (older Qt reads the step as "stepSize",
    // newer as "singleStep").
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int singleStep READ SingleStep CONSTANT)
    Q_PROPERTY(int stepSize READ SingleStep CONSTANT)
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return min_; }
    void SetMinValue(int value) { min_ = value; }
    int MaxValue() const { return max_; }
    void SetMaxValue(int value) { max_ = value; }
    // Longest text the user can type; 0 means no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    int Value() const;
    void SetValue(int value);
    // The arrows and the Up/Down keys step by one.
    static constexpr int SingleStep() { return 1; }

    // The field's text, as it stands.
    std::string Text() const;
    void SetText(const std::string& text);

    void stepBy(int steps) override;

signals:
    // Every key pressed while the field has the focus, before the field
    // handles it (the windows answer F1 here).
    void KeyDown(QKeyEvent* event);
    // The text changed, typed or set.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Clamp(int value) const;
    int min_ = 0;
    int max_ = 100;
    int maxLength_ = 0;
};

// A spin edit at place, with its range and the longest text it takes.
TSpinEdit* NewSpinEdit(QWidget* parent, const QRect& place, int min, int max, int maxLength);

// A pair of arrow buttons, up above down, that report clicks; holding a
// button repeats it.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vcl
