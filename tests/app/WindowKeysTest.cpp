// What every window of the program shares through its form base: Escape
// closes a window only through a cancel button, and an error raised while a
// report is being shown stands over the window, which is on screen first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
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
    const Window windows[] = {
        Make<TForm3>("Update Database Sub-Menu"),
        Make<TForm13>("Add Winning Entries"),
        Make<TForm14>("Correct It!"),
        Make<TForm7>("Winning Lotto Entries"),
        Make<TForm5>("Delete Data File", true),
        Make<TForm2>("Search Database"),
        Make<TForm4>("Sums Graph"),
        Make<TForm21>("Sums Analysis Configuration"),
        Make<TForm17>("Totals Bar Graph"),
        Make<TForm12>("Totals configuration"),
        Make<TForm19>("Sets graph"),
        Make<TForm20>("Sets Configuration", true),
        Make<TForm11>("Computer Choices"),
        Make<TForm18>("Hot/Cold Numbers"),
        Make<TForm8>("Skip/Trace Chart"),
        Make<TForm6>("Totals Report"),
        Make<TForm16>("Odd / Even "),
        Make<TForm15>("% Repeats"),
        Make<TForm10>("Ordinal Report"),
        Make<TForm9>("Pairs Report"),
        Make<TAboutBox>("About"),
    };
    for (const Window& w : windows) {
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
