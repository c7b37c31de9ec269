// What every window of the program shares through its form base: Escape
// closes a window only through a cancel button, Enter presses the focused
// button or else the default one, the focus shows from the start, and an
// error raised while a report is being shown stands over the window, which
// is on screen first.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>

#include "analysis/Freq.h"
#include "analysis/Oe.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Pick.h"
#include "analysis/Rep.h"
#include "analysis/Search.h"
#include "analysis/Sets.h"
#include "analysis/Totals.h"
#include "analysis/Totgrph.h"
#include "analysis/about.h"
#include "analysis/computer.h"
#include "analysis/cumcfg.h"
#include "analysis/setscfg.h"
#include "analysis/sums.h"
#include "analysis/sumscfg.h"
#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/Update.h"
#include "entry/Win.h"
#include "entry/deldbf.h"
#include "support/ProgramWindows.h"
#include "support/TestSupport.h"
#include "win/Host.h"

namespace {

using test::Draw;

struct Window {
    const char* name;
    std::function<QWidget*()> make;
    bool closesOnEscape;  // the window has a cancel button
};

template <typename Form>
Window Make(const char* name, bool closesOnEscape = false) {
    return {name, [] { return new Form; }, closesOnEscape};
}

class WindowKeysTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        DataFileName = "lotto.d3d";
    }
    void TearDown() override {
        DataFileName.clear();
        TempDirTest::TearDown();
    }
};

TEST_F(WindowKeysTest, EscapeClosesAWindowOnlyThroughItsCancelButton) {
    test::WriteDatabase("lotto.d3d", test::SampleDraws(20));
    for (const test::ProgramWindow& w : test::ProgramWindows()) {
        SCOPED_TRACE(w.name);
        // The delete window moves to the installation folder; come back.
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        std::unique_ptr<QWidget> form(w.make());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The key goes where the user's would: to the control with the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && form->isAncestorOf(focus) ? focus : form.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->isVisible(), !w.closesOnEscape);
        // Modifier keys keep even a cancel button from answering.
        if (!form->isVisible()) continue;
        QTest::keyClick(form.get(), Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_TRUE(form->isVisible());
    }
}

// The push buttons of a window, each with how often it has been pressed;
// what pressing them did before is cut off.
class Presses {
public:
    explicit Presses(QWidget* window) {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(window)) continue;
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::connect(b, &QAbstractButton::clicked, [this, b] { ++count_[b]; });
            count_[b] = 0;
        }
    }
    std::vector<QPushButton*> Buttons() const {
        std::vector<QPushButton*> out;
        for (const auto& [b, n] : count_) out.push_back(b);
        return out;
    }
    // The texts of the buttons pressed since the last call.
    std::vector<QString> Take() {
        std::vector<QString> pressed;
        for (auto& [b, n] : count_) {
            for (; n > 0; --n) pressed.push_back(b->text());
        }
        return pressed;
    }

private:
    std::map<QPushButton*, int> count_;
};

TEST_F(WindowKeysTest, EnterPressesTheFocusedButtonElseTheDefaultButton) {
    test::WriteDatabase("lotto.d3d", test::SampleDraws(20));
    for (const test::ProgramWindow& w : test::ProgramWindows()) {
        SCOPED_TRACE(w.name);
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        std::unique_ptr<QWidget> form(w.make());
        Presses presses(form.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        int buttons = 0;
        for (QPushButton* b : presses.Buttons()) {
            if (!b->isEnabled()) continue;
            ++buttons;
            b->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(b->hasFocus()) << b->text().toStdString();
            QTest::keyClick(b, Qt::Key_Return);
            QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(presses.Take(), (std::vector<QString>{b->text(), b->text()}));
            QTest::keyClick(b, Qt::Key_A);
            EXPECT_TRUE(presses.Take().empty()) << b->text().toStdString();
        }
        EXPECT_GT(buttons, 0);
        // From a field, Enter alone presses the default button, or nothing.
        const std::vector<QString> fromField =
            w.defaultButton ? std::vector<QString>{w.defaultButton} : std::vector<QString>{};
        for (QWidget* field : form->findChildren<QWidget*>()) {
            const bool spin = qobject_cast<QAbstractSpinBox*>(field) != nullptr;
            const bool edit =
                qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field->parentWidget());
            if (!(spin || edit) || !field->isVisible() || !field->isEnabled()) continue;
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
            EXPECT_TRUE(presses.Take().empty()) << field->accessibleName().toStdString();
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(presses.Take(), fromField) << field->accessibleName().toStdString();
        }
    }
}

// The button a window opens with shows its focus at once: drawn otherwise
// than when the focus has left it, as it is after the first Tab.
TEST_F(WindowKeysTest, TheFocusedButtonShowsItsFocusFromTheStart) {
    test::WriteDatabase("lotto.d3d", test::SampleDraws(20));
    const Window windows[] = {
        Make<TForm4>("Sums Graph"),
        Make<TForm11>("Computer Choices"),
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> form(w.make());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(button, nullptr) << "the window opens with a button focused";
        const QImage focused = button->grab().toImage();
        button->clearFocus();
        EXPECT_NE(button->grab().toImage(), focused);
    }
}

// Records, for every box shown, whether the window that raised it was on
// screen at that moment, then closes the window.
class ErrorOverWindow {
public:
    ErrorOverWindow() {
        previous_ = win::SetMessageBackend([this](const win::MessageRequest& box) {
            QWidget* shown = QApplication::activeModalWidget();
            texts.push_back(box.text);
            onScreen.push_back(shown && shown->isVisible() && shown->windowHandle() &&
                               shown->windowHandle()->isVisible());
            // Once the box is answered, the window's own loop closes it.
            QTimer::singleShot(0, [] {
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
            });
            return int(win::mrOk);
        });
    }
    ~ErrorOverWindow() { win::SetMessageBackend(previous_); }
    std::vector<std::string> texts;
    std::vector<bool> onScreen;

private:
    win::MessageBackend previous_;
};

TEST_F(WindowKeysTest, AnErrorWhileAReportIsShownStandsOverTheShownWindow) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> open;
        const char* message;
    };
    const Case cases[] = {
        {"pairs without pair.dat", [] {}, [] { ShowPairsReport(nullptr); }, "File not found."},
        {"a short repeat.dat", [] { test::WriteFile("repeat.dat", std::string(12, '\0')); },
         [] { ShowPercentageRepeats(nullptr); }, "Read beyond end of file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteDatabase("lotto.d3d", {Draw{2003, 3, 7, 1, 2, 3}});
        c.prepare();
        ErrorOverWindow boxes;
        c.open();
        ASSERT_EQ(boxes.texts, std::vector<std::string>{c.message});
        EXPECT_TRUE(boxes.onScreen.front());
    }
}

}  // namespace
