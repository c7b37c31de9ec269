// The main window: its menus and panels, Open and Close Database, F1 and
// the web links. The open dialog is answered by a backend.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/MainWnd.h"
#include "rtl/DateTime.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "store/Draws.h"
#include "store/Rebuild.h"
#include "support/TestSupport.h"
#include "vcl/Gradient.h"
#include "vcl/Help.h"
#include "win/Host.h"

namespace {

// Each test starts from a shown main window and from backends that record dialogs, help requests
// and shell calls instead of showing them; paths are built from the fixture's dir.
class MainWndTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // DataFileName is global and would carry over from an earlier test, so it is cleared
        // before the window exists; StartsWithoutADatabase relies on it being empty.
        DataFileName.clear();
        // The cursor is global too; starting from crDefault lets tests see whether Open set the
        // arrow or left the cursor alone.
        win::SetScreenCursor(win::TCursor::crDefault);
        // The open dialog backend keeps a copy of each dialog's settings and reports a cancel
        // while chosen is empty; otherwise it answers with chosen as the file name.
        previousDialog_ = vcl::SetOpenDialogBackend([this](vcl::TOpenDialog& d) {
            dialogs.push_back(d);
            if (!chosen) return false;
            d.FileName = *chosen;
            return true;
        });
        previousHelp_ = vcl::SetHelpBackend([this](const std::string& r) { help.push_back(r); });
        // Every shell call is recorded and answered with shellResult, so a test picks the outcome
        // of each link.
        previousShell_ = win::SetShellBackend([this](const std::string& target) {
            opened.push_back(target);
            return shellResult;
        });
        form = std::make_unique<TForm1>();
        // The window is reachable through the global Form1 as well as through form;
        // ThePortWritesIntoTheWindow uses both.
        Form1 = form.get();
        form->show();
    }
    void TearDown() override {
        // Destroying the window is expected to reset Form1 to null by itself, so nothing can reach
        // the deleted window through the global.
        form.reset();
        EXPECT_EQ(Form1, nullptr);
        // The earlier backends come back only after the window is gone, so anything the window
        // does while closing still reaches this test's lambdas.
        vcl::SetOpenDialogBackend(previousDialog_);
        vcl::SetHelpBackend(previousHelp_);
        win::SetShellBackend(previousShell_);
        TempDirTest::TearDown();
    }

    // Chooses the file in the open dialog and runs File > Open Database.
    void Open(const std::string& path) {
        // chosen stays set after the call, so a later trigger without Open picks the same file
        // until it is reset.
        chosen = path;
        form->OpenDatabase1->trigger();
    }
    std::string Panel(int i) const { return form->Panels[i]->text().toStdString(); }
    std::string Caption() const { return form->windowTitle().toStdString(); }
    std::vector<bool> DatabaseMenusEnabled() const {
        std::vector<bool> out;
        // Reads the enabled state of each menu's own action, in the order DatabaseMenus gives
        // them.
        for (QMenu* m : form->DatabaseMenus()) out.push_back(m->menuAction()->isEnabled());
        return out;
    }
    void ExpectNoDatabaseState() const {
        EXPECT_EQ(Caption(), "Dulo 3");
        EXPECT_EQ(DatabaseMenusEnabled(), std::vector<bool>(5, false));
    }
    void ExpectOpenState(const std::string& name) const {
        EXPECT_EQ(Caption(), name);
        EXPECT_EQ(DataFileName, name);
        EXPECT_EQ(DatabaseMenusEnabled(), std::vector<bool>(5, true));
    }

    std::unique_ptr<TForm1> form;
    std::optional<std::string> chosen;
    std::vector<vcl::TOpenDialog> dialogs;
    std::vector<std::string> help;
    std::vector<std::string> opened;
    // 42 is a result that shows no error box (see ExploreWebTellsTheShellsFailures), so link
    // triggers stay silent unless a test changes it.
    std::intptr_t shellResult = 42;

private:
    vcl::OpenDialogBackend previousDialog_;
    vcl::HelpBackend previousHelp_;
    win::ShellBackend previousShell_;
};

// StatisticsFiles copied into a vector of std::string for range loops.
const std::vector<std::string> kStatisticsFiles(std::begin(StatisticsFiles), std::end(StatisticsFiles));

}  // namespace

TEST_F(MainWndTest, MenusInOrderWithTheirItems) {
    struct Menu {
        const char* caption;
        // Member pointers let one table name both the caption and the object that must sit at each
        // place in the bar.
        QMenu* TForm1::*menu;
        bool enabled;
        std::vector<std::pair<const char*, QAction* TForm1::*>> items;
    };
    const Menu expected[] = {
        {"&File", &TForm1::File1, true,
         {{"&Open Database", &TForm1::OpenDatabase1},
          {"&Close Database", &TForm1::CloseDatabase1},
          {"&Delete Database...", &TForm1::DeleteDatabase1},
          {"E&xit", &TForm1::Exit1}}},
        {"&Add", &TForm1::Edit1, false, {{"&Update Database", &TForm1::Add1}}},
        {"A&nalysis", &TForm1::Analysis1, false,
         {{"&Graph Totals", &TForm1::GraphTotals1},
          {"&Odd/Even Ratio", &TForm1::OddEvenRatio1},
          {"&Percentage Repeats", &TForm1::PercentageRepeats1},
          {"&Hot/Cold Numbers", &TForm1::HotColdNumbers1},
          {"&Sums Graph", &TForm1::Sums1},
          {"S&ets Graph", &TForm1::SetsGraph1}}},
        {"&Reports", &TForm1::Reports1, false,
         {{"&Totals", &TForm1::Totals1},
          {"&Pairs", &TForm1::Pairs1},
          {"&Skip/Trace Chart", &TForm1::Frequency1},
          {"&Ordinal", &TForm1::Ordinal1}}},
        {"&DataBase", &TForm1::DataBase1, false, {{"&Display ", &TForm1::Display1}, {"&Search", &TForm1::Search1}}},
        {"&Computer", &TForm1::Computer1, false, {{"&Computer Choices", &TForm1::Picks1}}},
        {"&Help", &TForm1::Help1, true,
         {{"&Contents", &TForm1::Contents1},
          {"Dulo3 Web Support", &TForm1::Dulo3WebSupport1},
          {ResultsSiteCaption, &TForm1::ResultsSite1},
          {"&About Dulo 3", &TForm1::AboutDulo31}}},
    };
    const QList<QAction*> bar = form->MainMenu1->actions();
    ASSERT_EQ(bar.size(), qsizetype(std::size(expected)));
    for (std::size_t m = 0; m < std::size(expected); ++m) {
        const Menu& e = expected[m];
        SCOPED_TRACE(e.caption);
        QMenu* menu = form.get()->*e.menu;
        ASSERT_NE(menu, nullptr);
        // The bar's action at each index must be this menu's own action, which checks order and
        // identity together.
        EXPECT_EQ(bar[m], menu->menuAction());
        EXPECT_EQ(bar[m]->text().toStdString(), e.caption);
        EXPECT_EQ(bar[m]->isEnabled(), e.enabled);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), qsizetype(e.items.size()));
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            EXPECT_EQ(items[i], form.get()->*e.items[i].second) << e.items[i].first;
            EXPECT_EQ(items[i]->text().toStdString(), e.items[i].first);
            EXPECT_TRUE(items[i]->isEnabled()) << e.items[i].first;  // only the menus change
        }
    }
    // The five menus that opening and closing switch together, in bar order; File and Help are
    // outside this set and stay enabled.
    EXPECT_EQ(form->DatabaseMenus(), (std::array<QMenu*, 5>{form->Edit1, form->Analysis1, form->Reports1,
                                                             form->DataBase1, form->Computer1}));
}

TEST_F(MainWndTest, StartsWithoutADatabase) {
    ExpectNoDatabaseState();
    EXPECT_TRUE(DataFileName.empty());
    const char* starts[] = {"Total Draws:", "Last Draw Date:", "Hottest Number:", "Coldest Number:"};
    const int widths[] = {125, 150, 110, 110, 150};
    // Before any open the four labels end with a colon and no space; Close later writes them with
    // a trailing space (see CloseDatabaseReturnsToNoDatabase).
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(i), starts[i]);
    EXPECT_EQ(Panel(4), "Todays Date: " + rtl::DateToStr(rtl::Date()));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->Panels[i]->parentWidget(), form->StatusBar1);
        // Minimum widths by panel index, 0 to 4.
        EXPECT_EQ(form->Panels[i]->minimumWidth(), widths[i]) << i;
    }
    EXPECT_EQ(form->statusBar(), form->StatusBar1);
    EXPECT_FALSE(form->StatusBar1->isSizeGripEnabled());
    EXPECT_EQ(form->Panel2->height(), 41);
    EXPECT_TRUE(form->Panel2->text().isEmpty());
    EXPECT_TRUE(form->Panel2->font().italic());
    EXPECT_EQ(form->Gradient1->ColorBegin(), vcl::clSkyBlue);
    EXPECT_EQ(form->Gradient1->ColorEnd(), vcl::clBlue);
    EXPECT_EQ(form->Gradient1->Style(), vcl::TGradientStyle::gsRadialC);
    // The logo came out of the program's resources through the JPEG decoder.
    ASSERT_FALSE(form->Image1->pixmap().isNull());
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(112, 111));
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(MainWndTest, TheLogoStandsWhereTheScreenWidthSays) {
    struct Case {
        int width, top, left;
    };
    // Of these widths, 1024 and 1280 get places of their own, while 800, 1152 and 1600 all give
    // top 205, left 344.
    const Case cases[] = {{800, 205, 344}, {1024, 288, 456}, {1152, 205, 344}, {1280, 416, 584}, {1600, 205, 344}};
    for (const auto& c : cases) {
        const TLogoPlace p = LogoPlace(c.width);
        EXPECT_EQ(p.top, c.top) << c.width;
        EXPECT_EQ(p.left, c.left) << c.width;
    }
    const QSize screen = form->screen()->size();
    const TLogoPlace p = LogoPlace(screen.width());
    // The logo's real position must match LogoPlace for whatever screen the test runs on.
    EXPECT_EQ(form->Image1->pos(), QPoint(p.left, p.top));
    // The window fills the whole screen.
    EXPECT_EQ(form->size(), screen);
}

TEST_F(MainWndTest, OpenShowsTheDialogAsDesigned) {
    form->OpenDatabase1->trigger();
    ASSERT_EQ(dialogs.size(), 1u);
    const vcl::TOpenDialog& d = dialogs[0];
    EXPECT_EQ(d.Title, "Open/Create a Database");
    EXPECT_EQ(d.Filter, "Dulo3 Data File (.d3d)|*.d3d");
    EXPECT_EQ(d.DefaultExt, "d3d");
    EXPECT_EQ(d.InitialDir, root + "/dulo3vrt");
    // Both options must be set, and nothing else.
    EXPECT_EQ(d.Options, unsigned(vcl::ofPathMustExist | vcl::ofCreatePrompt));
}

TEST_F(MainWndTest, OpenAnExistingDatabaseRebuildsBesideIt) {
    // At the start the current directory is dir (CancelChangesNothing checks this), so relative
    // paths land there.
    std::filesystem::create_directories("data");
    test::WriteDatabase("data/one.d3d", {{2003, 3, 6, 1, 2, 3}, {2003, 3, 7, 3, 3, 7}});
    // A freq.dat in the starting directory, to prove the rebuild writes beside the database and
    // not in the directory Open started from.
    test::WriteFile("freq.dat", "left alone");
    Open(dir + "/data/one.d3d");
    EXPECT_TRUE(messages.shown.empty());
    ExpectOpenState("one.d3d");
    // Open moves the current directory to the database's folder.
    EXPECT_EQ(rtl::GetCurrentDir(), dir + "/data");
    EXPECT_EQ(Panel(0), "Total Draws: 2");
    EXPECT_EQ(Panel(1), "Last Draw Date: 3/7/2003");
    // The draws hold 1, 2, 3 and 3, 3, 7, so 3 appears three times and is hottest; 0, 4, 5, 6, 8
    // and 9 never appear, and the coldest panel shows 9.
    EXPECT_EQ(Panel(2), "Hottest Number: 3");
    EXPECT_EQ(Panel(3), "Coldest Number: 9");
    EXPECT_EQ(Panel(4), "Todays Date: " + rtl::DateToStr(rtl::Date()));
    for (const auto& f : kStatisticsFiles) EXPECT_TRUE(test::Exists(dir + "/data/" + f)) << f;
    EXPECT_EQ(test::ReadFile(dir + "/freq.dat"), "left alone");
    // freq.dat holds one TDigitCounts record per draw: 2 draws, 2 records.
    EXPECT_EQ(test::ReadFile(dir + "/data/freq.dat").size(), 2 * sizeof(TDigitCounts));
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crArrow);

    // Opening it again after a change rebuilds again.
    test::WriteDatabase(dir + "/data/one.d3d", {{2003, 3, 6, 1, 2, 3}, {2003, 3, 7, 3, 3, 7}, {2003, 3, 8, 4, 4, 4}});
    // The added draw 4, 4, 4 ties 4 with 3 at three each, and the hottest panel still shows 3.
    Open(dir + "/data/one.d3d");
    EXPECT_EQ(Panel(0), "Total Draws: 3");
    EXPECT_EQ(Panel(1), "Last Draw Date: 3/8/2003");
    EXPECT_EQ(Panel(2), "Hottest Number: 3");
    EXPECT_EQ(test::ReadFile(dir + "/data/freq.dat").size(), 3 * sizeof(TDigitCounts));
}

TEST_F(MainWndTest, OpenANewNameMakesANewDatabaseAndTouchesNothing) {
    std::filesystem::create_directories("data");
    test::WriteDatabase("data/old.d3d", {{2003, 3, 7, 3, 3, 7}});
    Open(dir + "/data/old.d3d");
    // The old database's hottest.dat, kept to check that opening a new name leaves it as it was.
    const std::string hottest = test::ReadFile(dir + "/data/hottest.dat");
    // Reset so that the arrow seen after the second Open can only come from that Open.
    win::SetScreenCursor(win::TCursor::crDefault);

    Open(dir + "/data/fresh.d3d");
    ExpectOpenState("fresh.d3d");
    EXPECT_EQ(Panel(0), "Total Draws: 0");
    EXPECT_EQ(Panel(1), "Last Draw Date: ");
    EXPECT_EQ(Panel(2), "Hottest Number: ");
    EXPECT_EQ(Panel(3), "Coldest Number: ");
    // A new name is not written to disk just by opening it.
    EXPECT_FALSE(test::Exists(dir + "/data/fresh.d3d"));
    EXPECT_EQ(test::ReadFile(dir + "/data/hottest.dat"), hottest);
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crArrow);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWndTest, CancelChangesNothing) {
    win::SetScreenCursor(win::TCursor::crHourGlass);
    form->OpenDatabase1->trigger();  // no file chosen: cancelled
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectNoDatabaseState();
    EXPECT_TRUE(DataFileName.empty());
    // A cancel leaves the cursor as it was, even the hourglass, and does not change directory.
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crHourGlass);
    EXPECT_EQ(rtl::GetCurrentDir(), dir);

    test::WriteDatabase("cur.d3d", {{2003, 3, 7, 3, 3, 7}});
    Open(dir + "/cur.d3d");
    // With chosen empty the dialog cancels, and the open database must stay open.
    chosen.reset();
    form->OpenDatabase1->trigger();
    ExpectOpenState("cur.d3d");
    EXPECT_EQ(Panel(0), "Total Draws: 1");
}

TEST_F(MainWndTest, OpenRefusesNamesThatWouldLoseData) {
    std::filesystem::create_directories("data");
    const std::string longName = "abcdefghijklmnopqrstuvwxyz.d3d";  // 30 characters
    // A file of the cut name exists: taking it would make another file current.
    test::WriteDatabase("data/" + longName.substr(0, 25), {{2003, 3, 7, 3, 3, 7}});
    // The % in each pattern is replaced by the chosen name before comparing with the shown text.
    const std::string tooLong = "The file name \"%\" is longer than 25 characters.\r\nPlease choose a shorter name.";
    const std::string ownFile =
        "The file name \"%\" is the name of one of the program's own files.\r\nPlease choose another name.";
    // Names in another script count their characters, not their bytes.
    const std::string cyrillic14 = "\u0442\u0438\u0440\u0430\u0436\u0438\u0438\u0433\u043e\u0434\u0430.d3d";
    std::string cyrillic26;
    // 22 Cyrillic letters plus .d3d make 26 characters, one over the limit.
    for (int i = 0; i < 22; ++i) cyrillic26 += "\u0436";
    cyrillic26 += ".d3d";
    struct Case {
        std::string name;
        std::string refusal;  // the message's pattern, empty when taken
    };
    std::vector<Case> cases = {
        {std::string(21, 'n') + ".d3d", ""},  // 25 characters
        {std::string(22, 'n') + ".d3d", tooLong},
        {longName, tooLong},
        {cyrillic14, ""},
        {cyrillic26, tooLong},
        {"temp.dat", ownFile},
        {"dulo3 winners.txt", ownFile},
        {"frequent.txt", ownFile},
        {"SetsCfg.ini", ownFile},
        {"DULO3.INI", ownFile},
        // Names differing in case are other files here.
        {"Freq.dat", ""},
    };
    // Every statistics file name is refused as well.
    for (const char* f : StatisticsFiles) cases.push_back({f, ownFile});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted open moves into data, so each case starts back in dir.
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        // Closing resets the caption, menus and panels, so a refusal can be told apart from the
        // previous case's open.
        form->CloseDatabase1->trigger();
        // Set after closing, to show that a refused name leaves DataFileName as it was.
        DataFileName = "before.d3d";
        messages.shown.clear();
        win::SetScreenCursor(win::TCursor::crDefault);
        // The chosen file exists and holds draws.
        const std::string path = dir + "/data/" + c.name;
        // The chosen file holds two draws, so an accepted open shows 2 and a refused one must
        // leave its bytes unchanged.
        test::WriteDatabase(path, {{2003, 3, 7, 1, 1, 1}, {2003, 3, 8, 2, 2, 2}});
        const std::string stored = test::ReadFile(path);
        Open(path);
        if (c.refusal.empty()) {
            ExpectOpenState(c.name);
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(Panel(0), "Total Draws: 2");
            std::filesystem::remove(path);
            // Removing the file and the rebuilt statistics keeps them out of the next case's
            // checks.
            for (const char* f : StatisticsFiles) std::filesystem::remove(dir + "/data/" + f);
            continue;
        }
        ExpectNoDatabaseState();
        EXPECT_EQ(DataFileName, "before.d3d");
        EXPECT_EQ(rtl::GetCurrentDir(), dir);
        // A refusal leaves the cursor as it was.
        EXPECT_EQ(win::ScreenCursor(), win::TCursor::crDefault);
        // Panel 0 still shows the text Close wrote.
        EXPECT_EQ(Panel(0), "Total Draws: ");
        EXPECT_EQ(test::ReadFile(path), stored);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
        std::string text = c.refusal;
        text.replace(text.find('%'), 1, c.name);
        EXPECT_EQ(messages.shown[0].text, text);
        for (const char* f : StatisticsFiles) {
            // A refused open makes no statistics file; the chosen name itself is skipped because
            // the test wrote that file.
            if (c.name != f) { EXPECT_FALSE(test::Exists(dir + "/data/" + f)) << f; }
        }
        std::filesystem::remove(path);
    }
}

TEST_F(MainWndTest, CloseDatabaseReturnsToNoDatabase) {
    test::WriteDatabase("cur.d3d", {{2003, 3, 7, 3, 3, 7}});
    Open(dir + "/cur.d3d");
    const std::string freq = test::ReadFile("freq.dat");
    // A custom text in panel 4 shows that Close rewrites only the first four panels.
    form->SetStatusPanel(4, "Best Bet: ");
    form->CloseDatabase1->trigger();
    ExpectNoDatabaseState();
    EXPECT_EQ(DataFileName, "cur.d3d");  // never cleared
    const char* labels[] = {"Total Draws: ", "Last Draw Date: ", "Hottest Number: ", "Coldest Number: "};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(i), labels[i]);
    EXPECT_EQ(Panel(4), "Best Bet: ");
    // Closing neither rewrites the statistics nor deletes the database file.
    EXPECT_EQ(test::ReadFile("freq.dat"), freq);
    EXPECT_TRUE(test::Exists("cur.d3d"));

    // Closing again, with nothing open, writes the same texts.
    form->CloseDatabase1->trigger();
    ExpectNoDatabaseState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(i), labels[i]);
}

TEST_F(MainWndTest, AnEmptyDatabaseFileShowsTheReadError) {
    test::WriteFile("empty.d3d", "");
    Open(dir + "/empty.d3d");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Read beyond end of file.");
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    // Open ends where the error came: the name, the menus and the hourglass stay.
    ExpectOpenState("empty.d3d");
    EXPECT_EQ(Panel(0), "Total Draws: 0");
    // Panel 0 was rewritten but panel 1 still has its startup text, so the read failed between the
    // two.
    EXPECT_EQ(Panel(1), "Last Draw Date:");
    // The hourglass shown during the open is never put back to an arrow.
    EXPECT_EQ(win::ScreenCursor(), win::TCursor::crHourGlass);
}

TEST_F(MainWndTest, AFailedMoveToTheFoldersChangesNothing) {
    test::WriteDatabase("cur.d3d", {{2003, 3, 7, 3, 3, 7}});
    rtl::faults::FailNth(1, rtl::faults::Error(EACCES));  // the change of directory
    Open(dir + "/cur.d3d");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "File access denied.");
    // Because the move failed, the caption, menus and DataFileName stay as before and no
    // statistics are written in dir.
    ExpectNoDatabaseState();
    EXPECT_TRUE(DataFileName.empty());
    EXPECT_FALSE(test::Exists("freq.dat"));
}

TEST_F(MainWndTest, F1OnTheWindowOpensTheDescription) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool help;
    };
    // F1 opens the description with every modifier set tried here; the other keys do nothing.
    const Case cases[] = {{Qt::Key_F1, Qt::NoModifier, true},
                          {Qt::Key_F1, Qt::ShiftModifier, true},
                          {Qt::Key_F1, Qt::ControlModifier | Qt::AltModifier, true},
                          {Qt::Key_F2, Qt::NoModifier, false},
                          {Qt::Key_Return, Qt::NoModifier, false}};
    for (const auto& c : cases) {
        help.clear();
        // help is cleared for each key so each case is checked on its own.
        QTest::keyClick(form.get(), c.key, c.mods);
        EXPECT_EQ(help, c.help ? std::vector<std::string>{"description"} : std::vector<std::string>{})
            << c.key << " " << c.mods;
    }
    help.clear();
    form->Contents1->trigger();
    // Contents asks help for the contents topic, not the description.
    EXPECT_EQ(help, std::vector<std::string>{"contents"});
}

TEST_F(MainWndTest, ExploreWebTellsTheShellsFailures) {
    struct Case {
        std::intptr_t result;
        const char* text;  // null: no box
    };
    // Results 33 and 42 show no box; every other result here does, with its own text for 0, 2, 3
    // and 11 and the number for the rest.
    const Case cases[] = {
        {0, "Error: Out of Memory"},
        {2, "Error: File not found"},
        {3, "Error: Directory not"},
        {5, "Error Nr: 5 in ShellExecute"},
        {11, "Fehler: Wrong format in EXE"},
        {31, "Error Nr: 31 in ShellExecute"},
        {32, "Error Nr: 32 in ShellExecute"},
        {-1, "Error Nr: -1 in ShellExecute"},
        {33, nullptr},
        {42, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        messages.shown.clear();
        opened.clear();
        shellResult = c.result;
        // The shell is called with the target even when its result is an error.
        ExploreWeb(form.get(), "http://www.example.com/x");
        EXPECT_EQ(opened, std::vector<std::string>{"http://www.example.com/x"});
        if (!c.text) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        const auto& box = messages.shown[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Error ExploreWeb");
        EXPECT_EQ(box.icon, win::MsgIcon::None);
        EXPECT_EQ(box.buttons, win::MsgButtons::Ok);
        // Owner, caption, icon and buttons are the same for every error.
        EXPECT_EQ(box.owner, form.get());
    }
}

TEST_F(MainWndTest, TheHelpMenuOpensTheTwoWebPages) {
    form->Dulo3WebSupport1->trigger();
    form->ResultsSite1->trigger();
    // The two Help links open in trigger order, each through the shell backend.
    EXPECT_EQ(opened, (std::vector<std::string>{"http://www.example.com/DULO3/dulo3.htm", ResultsSiteAddress}));
    EXPECT_EQ(std::string(ResultsSiteAddress).rfind("http://www.example.org/", 0), 0u);
    EXPECT_TRUE(messages.shown.empty());
    // A failing result on a Help link shows the same error box as ExploreWeb.
    shellResult = 2;
    form->ResultsSite1->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error: File not found");
}

TEST_F(MainWndTest, ExitClosesTheWindow) {
    ASSERT_TRUE(form->isVisible());
    form->Exit1->trigger();
    // Exit hides the window without asking anything.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWndTest, ThePortWritesIntoTheWindow) {
    // Form1 is the same window as form, so its setters show up in the panel, caption and menus
    // read here.
    Form1->SetStatusPanel(3, "Coldest Number: 4");
    Form1->SetCaptionText("other.d3d");
    Form1->SetDatabaseMenusEnabled(true);
    EXPECT_EQ(Panel(3), "Coldest Number: 4");
    EXPECT_EQ(Caption(), "other.d3d");
    EXPECT_EQ(DatabaseMenusEnabled(), std::vector<bool>(5, true));
    Form1->SetStatusPanel(7, "ignored");  // no such panel
    ::SetStatusPanel(0, "Total Draws: 9");
    EXPECT_EQ(Panel(0), "Total Draws: 9");
}
