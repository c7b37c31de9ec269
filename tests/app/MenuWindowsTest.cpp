// The database windows opened from the main menu, and the delete window
// resetting the real main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "analysis/Search.h"
#include "app/MainWnd.h"
#include "entry/Add.h"
#include "entry/Win.h"
#include "entry/deldbf.h"
#include "store/Draws.h"
#include "support/TestSupport.h"
#include "vcl/Dialogs.h"

namespace {

// Fixture that builds a fresh main window for each test and replaces the open-file dialog, so
// opening a database needs no user input and takes whatever path is in chosen.
class MenuWindowsTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // Creates the installation folder under root, which the delete test writes its database
        // into and opens from.
        std::filesystem::create_directories(root + "/dulo3vrt");
        // The lambda reads chosen when the dialog is called, not when it is installed, so Open
        // only has to set chosen before triggering the action; the backend it replaces is kept for
        // TearDown.
        previousDialog_ = vcl::SetOpenDialogBackend([this](vcl::TOpenDialog& d) {
            d.FileName = chosen;
            return true;
        });
        form = std::make_unique<TForm1>();
        // Form1 only borrows the window; form owns it and destroys it in TearDown.
        Form1 = form.get();
        form->show();
    }
    void TearDown() override {
        // The window goes first, then the dialog backend saved in SetUp is put back, so the next
        // test starts with the backend it had before.
        form.reset();
        vcl::SetOpenDialogBackend(previousDialog_);
        TempDirTest::TearDown();
    }
    void Open(const std::string& path) {
        // Setting chosen and then triggering OpenDatabase1 makes the replaced dialog answer with
        // this path.
        chosen = path;
        form->OpenDatabase1->trigger();
    }
    // Runs the action; inspect sees the modal window it opens, then closes it.
    void WhileOpen(QAction* action, const std::function<void(QWidget*)>& inspect) {
        bool seen = false;
        // A zero-delay timer runs once the event loop turns, which here is the modal loop the
        // action starts, so the window it sees is the one the action opened.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            // A failed assertion only leaves the lambda, so seen stays false and the check after
            // trigger reports it as well.
            ASSERT_NE(w, nullptr);
            seen = true;
            inspect(w);
            // inspect may already have closed the window, as pressing OK in the delete window
            // does, so it is closed only while it is still the modal one.
            if (QApplication::activeModalWidget() == w) w->close();
        });
        action->trigger();
        // Checked after trigger returns, so this holds only if the timer fired while the action's
        // window was modal.
        EXPECT_TRUE(seen);
    }
    std::string Panel(int i) const { return form->Panels[i]->text().toStdString(); }

    std::unique_ptr<TForm1> form;
    std::string chosen;

private:
    vcl::OpenDialogBackend previousDialog_;
};

TEST_F(MenuWindowsTest, UpdateAndDisplayListTheOpenDatabaseNewestFirst) {
    // Two draws, 7 and 8 March; newest first puts 8 March at item 0 of the update list and 7 March
    // at item 1 of the listing window.
    test::WriteDatabase("mine.d3d", {{2003, 3, 7, 4, 1, 7}, {2003, 3, 8, 0, 0, 9}});
    Open(dir + "/mine.d3d");
    WhileOpen(form->Add1, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle().toStdString(), "Update Database Sub-Menu");
        ASSERT_EQ(w, Form3);
        ASSERT_EQ(Form3->ListBox1->count(), 2);
        EXPECT_EQ(Form3->ListBox1->item(0)->text().toStdString(), "3/8/2003 :        0   0   9");
    });
    // Form3 is cleared once the window closes, so the global does not keep pointing at a closed
    // window.
    EXPECT_EQ(Form3, nullptr);
    WhileOpen(form->Display1, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle().toStdString(), "Winning Lotto Entries");
        ASSERT_EQ(w, Form7);
        EXPECT_EQ(Form7->ListBox1->item(1)->text().toStdString(), "3/7/2003 :        4   1   7");
    });
}

// Each opening builds its window anew; closing it must destroy it and all
// it built, or every opening would leave the program larger.
TEST_F(MenuWindowsTest, EveryWindowIsDestroyedWhenItCloses) {
    // 120 sample draws give every report window data to show.
    test::WriteDatabase("mine.d3d", test::SampleDraws(120));
    Open(dir + "/mine.d3d");
    // Each menu action with the title its window must carry; the title check in openAndClose
    // confirms that the right window opened.
    const std::pair<const char*, QAction*> actions[] = {
        {"Update Database Sub-Menu", form->Add1},   {"Totals Bar Graph", form->GraphTotals1},
        {"Odd / Even ", form->OddEvenRatio1},       {"% Repeats", form->PercentageRepeats1},
        {"Hot/Cold Numbers", form->HotColdNumbers1}, {"Sums Graph", form->Sums1},
        {"Graph Sets", form->SetsGraph1},            {"Totals Report", form->Totals1},
        {"Pairs Report", form->Pairs1},              {"Skip/Trace Chart", form->Frequency1},
        {"Ordinal Report", form->Ordinal1},          {"Winning Lotto Entries", form->Display1},
        {"Search Database", form->Search1},          {"Computer Choices", form->Picks1},
        {"About", form->AboutDulo31},
    };
    const auto openAndClose = [&](QAction* action, const char* caption) {
        // QPointer becomes null when the widget is deleted, so checking it after WhileOpen tells a
        // destroyed window from one that was only hidden.
        QPointer<QWidget> window;
        WhileOpen(action, [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle().toStdString(), caption);
            window = w;
            // If Form2 exists at that moment, item 9 is chosen and Button1 pressed, so the list it
            // fills is built and must go away with the window too.
            if (Form2) {
                Form2->SetItemIndex(9);
                Form2->Button1->click();
                EXPECT_GT(Form2->ListBox1->count(), 0);
            }
        });
        EXPECT_TRUE(window.isNull()) << caption << " outlived its closing";
    };
    for (const auto& [caption, action] : actions) {
        SCOPED_TRACE(caption);
        openAndClose(action, caption);  // the toolkit's one-time caches fill here
        // The counts are taken after the first opening, so caches filled once do not count; three
        // more openings would leak at least three objects if each opening left one behind.
        const auto widgets = QApplication::allWidgets().size();
        const auto children = form->findChildren<QObject*>().size();
        for (int i = 0; i < 3; ++i) openAndClose(action, caption);
        // The toolkit may drop a helper of its own meanwhile; nothing may stay.
        EXPECT_LE(QApplication::allWidgets().size(), widgets);
        EXPECT_LE(form->findChildren<QObject*>().size(), children);
    }
}

TEST_F(MenuWindowsTest, DeletingTheCurrentDatabaseResetsTheMainWindow) {
    const std::string install = root + "/dulo3vrt";
    test::WriteDatabase(install + "/mine.d3d", {{2003, 3, 7, 4, 1, 7}});
    Open(install + "/mine.d3d");
    ASSERT_EQ(form->windowTitle().toStdString(), "mine.d3d");
    messages.answers.push_back(win::mrYes);
    WhileOpen(form->DeleteDatabase1, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle().toStdString(), "Delete Data File");
        Form5->Edit1->setText("mine.d3d");
        Form5->BitBtn1->click();
    });
    EXPECT_FALSE(test::Exists(install + "/mine.d3d"));
    EXPECT_EQ(form->windowTitle().toStdString(), "Dulo 3");
    for (QMenu* m : form->DatabaseMenus()) EXPECT_FALSE(m->menuAction()->isEnabled());
    EXPECT_EQ(Panel(0), "Total Draws: ");
    EXPECT_EQ(Panel(4), "Best Bet: ");
    EXPECT_EQ(DataFileName, "mine.d3d");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text,
              "You have chosen to delete this database file:  mine.d3d\r\nDo you wish to proceed?");
}

}  // namespace
