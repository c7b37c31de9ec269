// The delete window: confirmation, deletion and the reset of the main window.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "entry/EntryFixture.h"
#include "entry/deldbf.h"
#include "rtl/Files.h"
#include "win/Drive.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture with an installation folder under root and a fake main window that records menus,
// caption and panels, so each test can tell whether the delete window reset it.
class DeleteWindowTest : public test::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        install = root + "/dulo3vrt";
        std::filesystem::create_directories(install);
        // The fake starts as if a database were open; ExpectMainUntouched compares against exactly
        // these three values.
        main.menusEnabled = true;
        main.caption = "Dulo 3 - lotto.d3d";
        main.panels[4] = "Todays Date: 1/1/2004";
    }
    // Opens the window, types the name and answers the confirmation.
    void Delete(const std::string& name, int answer) {
        // The window is local and is destroyed when Delete returns; the answer is queued before OK
        // is clicked so that the confirmation box takes it.
        TForm5 w;
        w.show();
        w.Edit1->setText(QString::fromStdString(name));
        // When a name is refused before the confirmation, this answer stays queued unused, which
        // is why the refusal test clears the queue after each case.
        messages.answers.push_back(answer);
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << "the window closes after OK";
    }
    // canonical resolves links and relative parts, so this compares equal to canonical(install)
    // however the folder was reached.
    static std::string Cwd() { return std::filesystem::canonical(rtl::GetCurrentDir()).string(); }
    void ExpectMainUntouched() {
        EXPECT_TRUE(main.menusEnabled);
        EXPECT_EQ(main.caption, "Dulo 3 - lotto.d3d");
        // The panel map must hold only entry 4; a write to any other panel would fail the check.
        EXPECT_EQ(main.panels, (std::map<int, std::string>{{4, "Todays Date: 1/1/2004"}}));
    }
    void ExpectMainReset() {
        EXPECT_FALSE(main.menusEnabled);
        EXPECT_EQ(main.caption, "Dulo 3");
        // A reset writes all five panels back to their bare labels, with no values after them.
        EXPECT_EQ(main.panels, (std::map<int, std::string>{{0, "Total Draws: "},
                                                           {1, "Last Draw Date: "},
                                                           {2, "Hottest Number: "},
                                                           {3, "Coldest Number: "},
                                                           {4, "Best Bet: "}}));
    }

    std::string install;
    test::FakeMainWindow main;
};

TEST_F(DeleteWindowTest, NoChangesNothing) {
    test::WriteDatabase(install + "/lotto.d3d", test::SampleDraws(2));
    // Answering No leaves exactly one box, the yes/no warning, with the file and the main window
    // as they were.
    Delete("lotto.d3d", win::mrNo);
    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& box = messages.shown[0];
    EXPECT_EQ(box.text,
              "You have chosen to delete this database file:  lotto.d3d\r\nDo you wish to proceed?");
    EXPECT_EQ(box.buttons, win::MsgButtons::YesNo);
    EXPECT_EQ(box.icon, win::MsgIcon::Warning);
    EXPECT_TRUE(test::Exists(install + "/lotto.d3d"));
    ExpectMainUntouched();
}

TEST_F(DeleteWindowTest, YesDeletesTheCurrentDatabaseAndResetsTheMainWindow) {
    test::WriteDatabase(install + "/lotto.d3d", test::SampleDraws(2));
    test::WriteDatabase(install + "/other.d3d", test::SampleDraws(2));
    test::WriteFile(install + "/freq.dat", "x");
    Delete("lotto.d3d", win::mrYes);
    EXPECT_FALSE(test::Exists(install + "/lotto.d3d"));
    EXPECT_TRUE(test::Exists(install + "/other.d3d"));
    EXPECT_TRUE(test::Exists(install + "/freq.dat")) << "the statistics files stay";
    // DataFileName keeps the deleted name; only the main window is reset, other files in the
    // folder stay.
    EXPECT_EQ(DataFileName, "lotto.d3d");
    EXPECT_EQ(messages.shown.size(), 1u);
    ExpectMainReset();
}

TEST_F(DeleteWindowTest, AnotherFileIsDeletedWithoutTouchingTheMainWindow) {
    // The current name differs from the typed one only in case, and the main window stays
    // untouched after both deletions, so the match with the current name is case-sensitive.
    DataFileName = "Lotto.d3d";
    test::WriteDatabase(install + "/lotto.d3d", test::SampleDraws(2));
    test::WriteDatabase(install + "/other.d3d", test::SampleDraws(2));
    Delete("lotto.d3d", win::mrYes);  // differs from the current name only in case
    EXPECT_FALSE(test::Exists(install + "/lotto.d3d"));
    Delete("other.d3d", win::mrYes);
    EXPECT_FALSE(test::Exists(install + "/other.d3d"));
    ExpectMainUntouched();
}

TEST_F(DeleteWindowTest, TheCurrentNameResetsTheMainWindowEvenWhenNothingIsDeleted) {
    // The current database was opened from the test folder, not the
    // installation folder.
    test::WriteDatabase(DataFileName, test::SampleDraws(2));
    // The file lies in the test folder, so nothing is found to delete in the installation folder,
    // yet the typed name equals the current one and the main window is reset with no second
    // message.
    const std::string own = dir + "/" + DataFileName;
    Delete(DataFileName, win::mrYes);
    EXPECT_TRUE(test::Exists(own));
    EXPECT_EQ(messages.shown.size(), 1u) << "a failed deletion gives no message";
    ExpectMainReset();
}

TEST_F(DeleteWindowTest, ThePatternIsNoFileAndGivesNoMessage) {
    test::WriteDatabase(install + "/a.d3d", test::SampleDraws(1));
    // The field's starting text is not expanded as a pattern; no file has this name, so a.d3d
    // stays.
    Delete("*.d3d", win::mrYes);
    EXPECT_TRUE(test::Exists(install + "/a.d3d"));
    EXPECT_EQ(messages.shown.size(), 1u);
    ExpectMainUntouched();
}

TEST_F(DeleteWindowTest, CancelLeavesTheCurrentDirectoryAtTheInstallationFolder) {
    test::WriteDatabase(install + "/lotto.d3d", test::SampleDraws(2));
    {
        TForm5 w;
        w.show();
        // BitBtn2 is the cancel button: the dialog is rejected and no box appears.
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // Showing the window moved the working directory to the installation folder, and cancelling
    // does not move it back.
    EXPECT_EQ(Cwd(), std::filesystem::canonical(install).string());
    EXPECT_TRUE(test::Exists(install + "/lotto.d3d"));
    EXPECT_TRUE(messages.shown.empty());
    ExpectMainUntouched();
    // The current database is now looked up in the installation folder.
    EXPECT_TRUE(DatabaseExists());
}

TEST_F(DeleteWindowTest, ANameOutsideTheFolderOrOfTheProgramsOwnFilesIsRefused) {
    // The % in each message is replaced by the typed name for each case before comparing.
    const std::string outside = "The file name \"%\" names no file of the installation folder.\r\n"
                                "Please choose another name.";
    const std::string own = "The file name \"%\" is the name of one of the program's own files.\r\n"
                            "Please choose another name.";
    const struct {
        std::string typed;
        std::string file;  // what the name reaches from the installation folder
        // A reference to one of the two strings above, which outlive the array.
        const std::string& message;
    } cases[] = {
        {"../x.d3d", root + "/x.d3d", outside},
        {dir + "/notes.txt", dir + "/notes.txt", outside},
        {"sub/inner.d3d", install + "/sub/inner.d3d", outside},
        {"../windows/dulo3.ini", root + "/windows/dulo3.ini", outside},
        {"..\\lotto.d3d", install + "/..\\lotto.d3d", outside},  // a Windows path: one name here
        {"..", root, outside},
        {"dulo3.exe", install + "/dulo3.exe", own},
        {"DULO3.HLP", install + "/DULO3.HLP", own},
        {"Dulo3.Cnt", install + "/Dulo3.Cnt", own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The ".." case reaches root itself, which already exists; every other case gets a file,
        // so the existence check proves a refused name deletes nothing.
        if (c.file != root) {
            std::filesystem::create_directories(std::filesystem::path(c.file).parent_path());
            test::WriteFile(c.file, "keep");
        }
        messages.shown.clear();
        // With the typed name also the current one, an untouched main window shows the refusal
        // comes before the current-name match that would reset it.
        DataFileName = c.typed;  // even the current name changes nothing when refused
        Delete(c.typed, win::mrYes);
        std::string message = c.message;
        message.replace(message.find('%'), 1, c.typed);
        // Only the refusal box, with a lone OK button, and no confirmation.
        EXPECT_EQ(Shown(), Lines{message}) << "refused before the confirmation";
        EXPECT_EQ(messages.shown.at(0).buttons, win::MsgButtons::Ok);
        EXPECT_TRUE(std::filesystem::exists(c.file));
        ExpectMainUntouched();
        // The queued Yes went unused because no confirmation was asked; clearing it keeps it from
        // answering a later box.
        messages.answers.clear();
    }
    // Dots inside a name lead nowhere: such a file is deleted as any other.
    test::WriteDatabase(install + "/a..b.d3d", test::SampleDraws(1));
    messages.shown.clear();
    Delete("a..b.d3d", win::mrYes);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(test::Exists(install + "/a..b.d3d"));
}

TEST_F(DeleteWindowTest, ANameInAnotherScriptIsListedAndDeletedAsTyped) {
    // Written as UTF-8 bytes; the list entry and the confirmation must show the same bytes
    // unchanged.
    const std::string name = "\xCE\xBA\xCE\xBB\xCE\xAE\xCF\x81\xCF\x89\xCF\x83\xCE\xB7.d3d";  // Greek
    test::WriteDatabase(install + "/" + name, {{2003, 3, 7, 1, 2, 3}});
    {
        TForm5 w;
        w.show();
        // The file is the only one in the installation folder, so the list has exactly one entry.
        ASSERT_EQ(w.FileListBox1->count(), 1);
        EXPECT_EQ(w.FileListBox1->item(0)->text().toStdString(), name);
    }
    DataFileName = name;
    Delete(name, win::mrYes);
    EXPECT_FALSE(test::Exists(install + "/" + name));
    ExpectMainReset();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("file:  " + name + "\r\n"), std::string::npos);
}

TEST_F(DeleteWindowTest, ListsTheInstallationFolderSortedAndPicksANameIntoTheField) {
    // The names differ in case, and the order alpha, Beta, zeta shows the sort ignores case;
    // notes.txt and the test folder's here.d3d must not be listed.
    for (const char* n : {"zeta.d3d", "Beta.D3D", "alpha.d3d"}) test::WriteDatabase(install + "/" + n, {});
    test::WriteFile(install + "/notes.txt", "x");
    test::WriteDatabase(dir + "/here.d3d", {});
    TForm5 w;
    ShowActive(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.Edit1);
    EXPECT_EQ(w.Edit1->text(), "*.d3d");
    EXPECT_EQ(w.Label1->text(), "Filename: ");
    EXPECT_EQ(w.windowTitle(), "Delete Data File");
    Lines listed;
    for (int i = 0; i < w.FileListBox1->count(); ++i)
        listed.push_back(w.FileListBox1->item(i)->text().toStdString());
    EXPECT_EQ(listed, (Lines{"alpha.d3d", "Beta.D3D", "zeta.d3d"}));
    // Clicking the second entry copies its text into the field.
    QTest::mouseClick(w.FileListBox1->viewport(), Qt::LeftButton, {},
                      w.FileListBox1->visualItemRect(w.FileListBox1->item(1)).center());
    EXPECT_EQ(w.Edit1->text(), "Beta.D3D");
    // Enter presses OK.
    w.Edit1->setFocus();
    // Enter in the field presses OK, which brings up the confirmation with the picked name.
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("file:  Beta.D3D\r\n"), std::string::npos);
}

TEST_F(DeleteWindowTest, AMissingInstallationFolderIsReportedAndTheCurrentDirectoryServes) {
    // With the folder gone the change of directory fails: one error box, the directory unchanged
    // and the list taken from the current directory.
    std::filesystem::remove_all(install);
    test::WriteDatabase(dir + "/here.d3d", test::SampleDraws(1));
    const std::string before = Cwd();
    TForm5 w;
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Shown(), Lines{"File not found."});
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_EQ(Cwd(), before);
    ASSERT_EQ(w.FileListBox1->count(), 1);
    EXPECT_EQ(w.FileListBox1->item(0)->text(), "here.d3d");
    // A deletion then acts in the current directory.
    w.Edit1->setText("here.d3d");
    messages.answers.push_back(win::mrYes);
    w.BitBtn1->click();
    EXPECT_FALSE(test::Exists(dir + "/here.d3d"));
}

TEST_F(DeleteWindowTest, HelpFromTheWindowAndEveryControl) {
    TForm5 w;
    ShowActive(&w);
    // Alt+F1 on each control opens the same topic, and the window stays open with no box.
    for (QWidget* c : std::initializer_list<QWidget*>{w.Edit1, w.FileListBox1, w.BitBtn1, w.BitBtn2}) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_F1, Qt::AltModifier);
    }
    EXPECT_EQ(help, (Lines{"delete", "delete", "delete", "delete"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DeleteWindowTest, TheLauncherSetsAndClearsTheInstance) {
    bool seen = false;
    // The timer runs inside the launcher's modal loop, so Form5 is set and visible there; pressing
    // cancel ends the loop and the launcher clears Form5.
    QTimer::singleShot(0, [&] {
        seen = Form5 && Form5->isVisible();
        if (Form5) Form5->BitBtn2->click();
    });
    ShowDeleteDataFile(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Form5, nullptr);
}

}  // namespace
