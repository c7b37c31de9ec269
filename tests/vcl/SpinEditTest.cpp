// The spin edit: range rules, reading, typing limits and the key hook.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "vcl/SpinEdit.h"

namespace {

using vcl::TSpinEdit;

// A window with the field and a second control to move the focus to.
class SpinEditTest : public ::testing::Test {
protected:
    // The field is set to the range 1 to 12, at most 2 typed characters and a value of 5. The
    // window stays hidden until ShowActive, which is called by the tests that need focus or key
    // events.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        spin = new TSpinEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        spin->SetMinValue(1);
        spin->SetMaxValue(12);
        spin->SetMaxLength(2);
        spin->SetValue(5);
    }
    void ShowActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Type(const char* keys) {
        spin->setFocus();
        // The text is cleared first, so each typed case starts from an empty field. keyClicks then
        // goes through the field's key handling, which SetText does not.
        spin->SetText("");
        QTest::keyClicks(spin, keys);
    }

    QWidget window;
    TSpinEdit* spin;
    QLineEdit* other;
};

TEST_F(SpinEditTest, AValueSetByTheProgramIsPulledIntoRangeAtOnce) {
    // Each pair is the value set and the value expected: 0 becomes 1, and 13 and 999 become 12.
    const int cases[][2] = {{5, 5}, {0, 1}, {-40, 1}, {13, 12}, {999, 12}, {12, 12}, {1, 1}};
    for (const auto& c : cases) {
        spin->SetValue(c[0]);
        EXPECT_EQ(spin->Value(), c[1]) << c[0];
        EXPECT_EQ(spin->Text(), std::to_string(c[1]));
    }
    // A new range applies from the next value set.
    spin->SetValue(12);
    // Raising the maximum to 28 leaves the value at 12; the later 31 is then cut to 28.
    spin->SetMaxValue(28);
    EXPECT_EQ(spin->Value(), 12);
    spin->SetValue(31);
    EXPECT_EQ(spin->Value(), 28);
}

TEST_F(SpinEditTest, ReadingTheText) {
    // Any integer text is read exactly as written, with no range check. Text that is not an
    // integer reads as the minimum, 1.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"-", 1}, {"+", 1}, {".", 1}, {"1.5", 1}, {"x", 1},  // not a number: the minimum
        {"7", 7}, {"+7", 7}, {"31", 31}, {"-5", -5}, {"0", 0},       // a number, unchecked
        {"730", 730},                                                // longer than typing allows
    };
    for (const auto& [text, value] : cases) {
        spin->SetText(text);
        EXPECT_EQ(spin->Value(), value) << '"' << text << '"';
        EXPECT_EQ(spin->Text(), text) << "reading leaves the text";
    }
}

TEST_F(SpinEditTest, ATypedValueIsPulledIntoRangeWhenTheFocusLeaves) {
    ShowActive();
    // When the focus leaves, 31 becomes 12 and 0 becomes 1, while empty text and a lone minus sign
    // are left as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"31", "12"}, {"0", "1"}, {"7", "7"}, {"", ""}, {"-", "-"}, {"12", "12"},
    };
    for (const auto& [typed, after] : cases) {
        Type(typed);
        EXPECT_EQ(spin->Text(), typed);
        other->setFocus();
        EXPECT_EQ(spin->Text(), after) << '"' << typed << '"';
    }
}

TEST_F(SpinEditTest, AnotherWindowComingUpIsNoFocusMove) {
    ShowActive();
    Type("31");
    // A focus loss caused by another window becoming active leaves the text alone, so 31 stays
    // above the maximum of 12.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(spin, &out);
    EXPECT_EQ(spin->Value(), 31);
}

TEST_F(SpinEditTest, TypingKeepsToTheMaximumLengthAndToNumberCharacters) {
    ShowActive();
    // With a maximum length of 2, "123" is cut to "12"; letters are dropped, and a lone minus sign
    // is kept.
    Type("123");
    EXPECT_EQ(spin->Text(), "12");
    Type("a7b");
    EXPECT_EQ(spin->Text(), "7");
    Type("-");
    EXPECT_EQ(spin->Text(), "-");
    // A maximum length of 0 means there is no limit on typing.
    spin->SetMaxLength(0);
    Type("12345");
    EXPECT_EQ(spin->Text(), "12345");
    EXPECT_EQ(spin->MaxLength(), 0);
}

TEST_F(SpinEditTest, StepsStayInRange) {
    ShowActive();
    spin->setFocus();
    spin->SetValue(11);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 12);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 12);
    spin->SetValue(2);
    spin->stepBy(-1);
    spin->stepBy(-1);
    EXPECT_EQ(spin->Text(), "1");
    spin->SetText("");
    spin->stepBy(1);  // from the minimum an empty field reads as
    EXPECT_EQ(spin->Text(), "2");
    // Stepping down from 40, which is outside the range, gives 12.
    spin->SetText("40");
    spin->stepBy(-1);
    EXPECT_EQ(spin->Text(), "12");
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->Text(), "11");
}

TEST_F(SpinEditTest, KeyDownSeesEveryKeyAndCanKeepItFromTheField) {
    ShowActive();
    std::vector<int> keys;
    // The handler gets every key before the field does; accepting Key_9 keeps that key out of the
    // field, so typing "39" leaves "3".
    QObject::connect(spin, &TSpinEdit::KeyDown, [&](QKeyEvent* e) {
        keys.push_back(e->key());
        if (e->key() == Qt::Key_9) e->accept();
    });
    Type("39");
    QTest::keyClick(spin, Qt::Key_F1);
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_3, Qt::Key_9, Qt::Key_F1}));
    EXPECT_EQ(spin->Text(), "3");
    // A shifted F1 is reported to the handler too.
    QTest::keyClick(spin, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(keys.back(), Qt::Key_F1);
}

TEST(SpinButton, ReportsEachArrow) {
    vcl::TSpinButton button;
    button.resize(20, 30);
    button.show();
    int up = 0, down = 0;
    QObject::connect(&button, &vcl::TSpinButton::UpClick, [&] { ++up; });
    QObject::connect(&button, &vcl::TSpinButton::DownClick, [&] { ++down; });
    QTest::mouseClick(button.UpButton(), Qt::LeftButton);
    QTest::mouseClick(button.UpButton(), Qt::LeftButton);
    QTest::mouseClick(button.DownButton(), Qt::LeftButton);
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);
    // The up arrow lies wholly above the down arrow.
    EXPECT_LT(button.UpButton()->geometry().bottom(), button.DownButton()->geometry().top());
}

// A screen reader reads the number the field shows and its range, and steps
// it as the arrows do.
TEST_F(SpinEditTest, AScreenReaderReadsTheValueAndItsRange) {
    spin->SetMinValue(1900);
    spin->SetMaxValue(2100);
    spin->SetMaxLength(4);
    spin->SetValue(2026);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(a, nullptr);
    QAccessibleValueInterface* v = a->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toInt(), 2026);
    EXPECT_EQ(v->minimumValue().toInt(), 1900);
    EXPECT_EQ(v->maximumValue().toInt(), 2100);
    EXPECT_EQ(v->minimumStepSize().toInt(), 1);
    EXPECT_EQ(a->text(QAccessible::Value), "2026");
    // What the field reads: a typed number as it stands, anything else as
    // the minimum.
    const std::pair<const char*, int> texts[] = {{"2150", 2150}, {"", 1900}, {"-", 1900}};
    for (const auto& [text, value] : texts) {
        spin->SetText(text);
        EXPECT_EQ(v->currentValue().toInt(), value) << '"' << text << '"';
    }
    // Setting the value through the reader keeps the field's range.
    v->setCurrentValue(1850);
    EXPECT_EQ(spin->Text(), "1900");
    v->setCurrentValue(2000.0);
    EXPECT_EQ(spin->Text(), "2000");
}

}  // namespace
