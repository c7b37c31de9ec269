#include "vcl/SpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QToolButton>

#include "rtl/SysUtils.h"
#include "vcl/SharedStyle.h"

namespace vcl {

namespace {

// The field's text runs up to its spin buttons, as in the class library, so
// a field as narrow as 41 pixels shows its three digits whole.
class TSpinEditStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox || part != SC_SpinBoxEditField) return r;
        const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
        r.setLeft(r.left() - 1);
        r.setRight(up.left() - 1);
        return r;
    }
};

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setStyle(SharedStyle<TSpinEditStyle>());
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
}

void TSpinEdit::SetMaxLength(int length) { maxLength_ = length > 0 ? length : 0; }

int TSpinEdit::Clamp(int value) const {
    if (value < min_) return min_;
    if (value > max_) return max_;
    return value;
}

int TSpinEdit::Value() const {
    std::int32_t v = 0;
    return rtl::TryStrToInt(Text(), v) ? v : min_;
}

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(Clamp(value))); }

std::string TSpinEdit::Text() const { return lineEdit()->text().toLatin1().toStdString(); }

void TSpinEdit::SetText(const std::string& text) { lineEdit()->setText(QString::fromLatin1(text.c_str())); }

void TSpinEdit::stepBy(int steps) {
    if (isReadOnly()) return;
    // Stepping starts from what the field reads, typed or not.
    long long next = static_cast<long long>(Value()) + steps;
    if (next < min_) next = min_;
    if (next > max_) next = max_;
    SetValue(static_cast<int>(next));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    int v = Value();
    StepEnabled e = StepNone;
    if (v < max_) e |= StepUpEnabled;
    if (v > min_) e |= StepDownEnabled;
    return e;
}

QValidator::State TSpinEdit::validate(QString& input, int&) const {
    // Typing is limited to what a number can hold; whether the text is a
    // number in range is decided only when it is read or the focus leaves.
    // The length limit holds for typing only, as the program may set more.
    if (maxLength_ > 0 && input.size() > maxLength_) return QValidator::Invalid;
    const QString point = QLocale().decimalPoint();
    for (QChar c : input) {
        if (c.isDigit() || c == u'+' || c == u'-' || point.contains(c)) continue;
        return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    // A handler of KeyDown that accepts the key keeps it from the field.
    event->setAccepted(false);
    emit KeyDown(event);
    if (event->isAccepted()) return;
    event->accept();
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Only a move of the focus inside the window counts as leaving the
    // field; another window coming up in front does not.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    int v = Value();
    if (Clamp(v) != v) SetValue(v);
}

// ---- TSpinButton ----

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
    setFocusPolicy(Qt::NoFocus);
    resize(20, 25);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
    int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

TSpinEdit* NewSpinEdit(QWidget* parent, const QRect& place, int min, int max, int maxLength) {
    auto* e = new TSpinEdit(parent);
    e->SetMinValue(min);
    e->SetMaxValue(max);
    e->SetMaxLength(maxLength);
    e->setGeometry(place);
    return e;
}

}  // namespace vcl
