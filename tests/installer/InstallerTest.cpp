// The setup program's window and installation, run against a virtual drive
// of the test's own: fresh installs, re-installations, the run-time
// libraries, failing copies and folders, and the chart control's
// registration.
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>

#include "installer/main.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "support/TestSupport.h"
#include "win/Drive.h"
#include "win/Kernel.h"

namespace fs = std::filesystem;

namespace {

const std::string kReadme = "Dulo 3 - read me first\r\n\r\nPress Start to install.\r\n";

// Each test starts with a full payload folder as the current directory, on a drive that lives
// under the base fixture's root; dir, root and messages come from that base fixture, and every
// shown message box is collected in messages.shown for the checks below.
class InstallerTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // This title is the caption that every message box is checked against. It differs from the
        // window's own title, which the window and accessibility tests expect to end in Setup.
        win::ApplicationTitle() = "Dulo 3 Install";
        source = dir + "/payload";
        WritePayload(source);
        // The installer opens its payload by bare name, such as readme.1st, so it reads from the
        // current directory. Fault rules are keyed on the same bare names. Tests that use another
        // folder call chdir themselves.
        ASSERT_EQ(::chdir(source.c_str()), 0);
    }

    // Writes the three program files, the read-me, an installer file named setup and a copy of the
    // built chart control. The 0755 mode lets the fresh-install test check that the owner's
    // execute bit survives the copy. overwrite_existing lets the same payload be written again, as
    // the long-path test does.
    static void WritePayload(const std::string& folder) {
        fs::create_directories(folder);
        test::WriteFile(folder + "/dulo3.exe", "program v2");
        fs::permissions(folder + "/dulo3.exe", fs::perms(0755));
        test::WriteFile(folder + "/dulo3.hlp", "help v2");
        test::WriteFile(folder + "/dulo3.cnt", "contents v2");
        test::WriteFile(folder + "/readme.1st", kReadme);
        test::WriteFile(folder + "/setup", "the installer itself");
        fs::copy_file(CFX32_MODULE, folder + "/cfx32.ocx", fs::copy_options::overwrite_existing);
    }

    // Expected places on the test drive, all with lower-case names. Tests about letter case spell
    // their paths out by hand instead.
    std::string Inst(const std::string& name) const { return root + "/dulo3vrt/" + name; }
    std::string Win(const std::string& name) const { return root + "/windows/" + name; }
    std::string Sys(const std::string& name) const { return root + "/windows/system32/" + name; }
    // Creates any missing parent folders first, so a test can seed a file anywhere on an empty
    // drive.
    static void Put(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        test::WriteFile(path, bytes);
    }
    // Sorted by byte value, so results do not depend on directory order. Upper case sorts first,
    // which puts "MFC40.DLL" ahead of "cfx32.ocx" in the library test.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Resolves links in a path such as a temp folder reached through a symlink. The
    // current-directory and record checks compare against the resolved form. If realpath fails,
    // for example on a path that does not exist yet, the path is returned unchanged.
    static std::string Real(const std::string& path) {
        char buf[PATH_MAX];
        return ::realpath(path.c_str(), buf) ? buf : path;
    }
    // The exact record expected in cfx32.reg: a section named after the control and its server
    // path in the system folder, with CRLF line ends.
    std::string Registration() const {
        return "[cfx32.ocx]\r\nInprocServer32=" + Real(root) + "/windows/system32/cfx32.ocx\r\n";
    }

    // The read-me is loaded while the window opens, so tests inspect messages right after Open.
    // Each call gives a new window that is destroyed when its owner goes out of scope.
    static std::unique_ptr<setup::TForm1> Open() {
        auto form = std::make_unique<setup::TForm1>();
        form->show();
        return form;
    }
    // BitBtn2 is the button labelled Start; a left click runs the whole installation synchronously
    // before the checks.
    static void Start(setup::TForm1& form) { QTest::mouseClick(form.BitBtn2, Qt::LeftButton); }

    // Checked with ASSERT first so that shown[0] is valid. A completed run shows exactly one box:
    // no icon, OK only, and the window hidden afterwards.
    void ExpectCompleted(const setup::TForm1& form) const {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "Dulo 3 Install");
        EXPECT_EQ(messages.shown[0].text, "Dulo 3 installation complete!");
        EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::None);
        EXPECT_EQ(messages.shown[0].buttons, win::MsgButtons::Ok);
        EXPECT_FALSE(form.isVisible()) << "the window closes after the message";
    }
    // A stopped run leaves the window open with Start disabled, so it cannot run twice, and Abort
    // still enabled.
    void ExpectStoppedWithError(const setup::TForm1& form) const {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "Dulo 3 Install");
        EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.BitBtn2->isEnabled());
        EXPECT_TRUE(form.BitBtn1->isEnabled());
    }

    // The payload folder and the starting current directory. Tests that run more than once chdir
    // back here, because a finished run may leave the process elsewhere.
    std::string source;
};

// Removing root makes the installer create every drive folder itself, including the Windows and
// system folders.
TEST_F(InstallerTest, AFreshInstallationFillsAnEmptyDrive) {
    fs::remove_all(root);
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_FALSE(form->BitBtn2->isEnabled());
    EXPECT_EQ(Names(root + "/dulo3vrt"), (std::vector<std::string>{"dulo3.cnt", "dulo3.exe", "dulo3.hlp"}))
        << "neither the installer nor the read-me is copied";
    EXPECT_EQ(test::ReadFile(Inst("dulo3.exe")), "program v2");
    EXPECT_EQ(test::ReadFile(Inst("dulo3.hlp")), "help v2");
    EXPECT_EQ(test::ReadFile(Inst("dulo3.cnt")), "contents v2");
    // The payload's 0755 mode must carry over; a copy that dropped the mode would fail here.
    EXPECT_TRUE((fs::status(Inst("dulo3.exe")).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_EQ(test::ReadFile(Sys("cfx32.ocx")), test::ReadFile(CFX32_MODULE));
    EXPECT_EQ(test::ReadFile(Win("cfx32.reg")), Registration());
    // A first installation ends in the system folder, where it registered.
    EXPECT_EQ(rtl::GetCurrentDir(), Real(root) + "/windows/system32");
}

// With no installation folder present, the run counts as a first installation and the saved
// settings file in the Windows folder is left alone.
TEST_F(InstallerTest, AFirstInstallationKeepsTheSavedSettings) {
    Put(Win("dulo3.ini"), "[Config]\r\nQCheck=1\r\n");
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_EQ(test::ReadFile(Win("dulo3.ini")), "[Config]\r\nQCheck=1\r\n");
}

// An existing installation folder makes this a re-installation. Program files and the control are
// replaced, SetsCfg.ini and the Windows-folder settings are removed, and data files and unrelated
// .ini files stay.
TEST_F(InstallerTest, AReinstallationReplacesTheProgramAndResetsTheSettingsOnly) {
    Put(Inst("dulo3.exe"), "program v1");
    Put(Inst("dulo3.hlp"), "help v1");
    Put(Inst("dulo3.cnt"), "contents v1");
    Put(Inst("daily.d3d"), "draws");
    Put(Inst("freq.dat"), "statistics");
    Put(Inst("SetsCfg.ini"), "7\r\n");
    Put(Win("Dulo3.INI"), "[Config]\r\nQCheck=1\r\n");
    Put(Win("other.ini"), "not ours");
    Put(Sys("cfx32.ocx"), "old control");

    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_EQ(test::ReadFile(Inst("dulo3.exe")), "program v2");
    EXPECT_EQ(test::ReadFile(Inst("dulo3.hlp")), "help v2");
    EXPECT_EQ(test::ReadFile(Inst("dulo3.cnt")), "contents v2");
    EXPECT_EQ(test::ReadFile(Sys("cfx32.ocx")), test::ReadFile(CFX32_MODULE));
    EXPECT_EQ(Names(root + "/dulo3vrt"),
              (std::vector<std::string>{"daily.d3d", "dulo3.cnt", "dulo3.exe", "dulo3.hlp", "freq.dat"}));
    EXPECT_EQ(test::ReadFile(Inst("daily.d3d")), "draws");
    EXPECT_EQ(test::ReadFile(Inst("freq.dat")), "statistics");
    // The settings file is seeded as Dulo3.INI, so its removal is matched without regard to letter
    // case.
    EXPECT_FALSE(test::Exists(Win("Dulo3.INI")));
    EXPECT_EQ(test::ReadFile(Win("other.ini")), "not ours");
    EXPECT_EQ(test::ReadFile(Win("cfx32.reg")), Registration());
    EXPECT_EQ(rtl::GetCurrentDir(), Real(source)) << "a re-installation returns to the source folder";
}

// The existing upper-case folder is reused. DULO3.EXE is overwritten under its old name, the new
// files keep the payload's lower-case names, and setscfg.INI goes as a settings file.
TEST_F(InstallerTest, AFolderOfTheInstallationInAnotherLetterCaseIsTheSameFolder) {
    Put(root + "/DULO3VRT/DULO3.EXE", "program v1");
    Put(root + "/DULO3VRT/setscfg.INI", "7\r\n");
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_FALSE(test::Exists(root + "/dulo3vrt")) << "no second installation folder";
    EXPECT_EQ(Names(root + "/DULO3VRT"), (std::vector<std::string>{"DULO3.EXE", "dulo3.cnt", "dulo3.hlp"}));
    EXPECT_EQ(test::ReadFile(root + "/DULO3VRT/DULO3.EXE"), "program v2");
}

// One run-time library scenario. inPayload says whether the source folder offers a copy. A null
// expected means no file may exist afterwards.
struct LibraryCase {
    const char* name;
    const char* inSystem;   // the name found in the system folder, or nullptr
    bool inPayload;
    const char* expected;   // what the system folder holds afterwards under inSystem or name
};

// The cases cover present in the same case, present in another case, missing with a payload copy,
// and missing everywhere, all checked in one installation.
TEST_F(InstallerTest, RunTimeLibrariesAreCopiedOnlyWhereMissing) {
    const LibraryCase cases[] = {
        {"mfc40.dll", "MFC40.DLL", true, "old"},        // present in another case: kept
        {"msvcrt40.dll", nullptr, true, "new"},         // missing: copied
        {"olepro32.dll", "olepro32.dll", true, "old"},  // present: never replaced
        {"oc30.dll", nullptr, false, nullptr},          // missing everywhere: skipped silently
        {"msvcirt.dll", "Msvcirt.Dll", false, "old"},
        {"msvcrt.dll", nullptr, true, "new"},
    };
    // Seeded files hold "old" and payload copies hold "new", so each result shows which copy
    // survived.
    for (const LibraryCase& c : cases) {
        if (c.inSystem) Put(Sys(c.inSystem), "old");
        if (c.inPayload) test::WriteFile(source + "/" + c.name, "new");
    }
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Looks under the seeded name when there is one, so a kept library in another case is
        // found where it was placed.
        const std::string held = Sys(c.inSystem ? c.inSystem : c.name);
        if (c.expected) {
            EXPECT_EQ(test::ReadFile(held), c.expected);
        } else {
            EXPECT_FALSE(test::Exists(held));
        }
    }
    // Exactly six names: the four libraries that existed or were copied, plus the control.
    // oc30.dll is absent and no lower-case twin of MFC40.DLL or Msvcirt.Dll appears.
    EXPECT_EQ(Names(root + "/windows/system32"),
              (std::vector<std::string>{"MFC40.DLL", "Msvcirt.Dll", "cfx32.ocx", "msvcrt.dll", "msvcrt40.dll",
                                        "olepro32.dll"}))
        << "a library present in another letter case gets no second copy";
}

// Runs from an empty folder with the control already installed. Opening reports the missing
// read-me, and Start still completes, leaving an empty installation folder and a registration of
// the installed control.
TEST_F(InstallerTest, WithoutAPayloadEveryCopyFailsSilentlyAndTheInstalledControlRegisters) {
    const std::string empty = dir + "/empty";
    fs::create_directories(empty);
    ASSERT_EQ(::chdir(empty.c_str()), 0);
    fs::create_directories(root + "/windows/system32");
    fs::copy_file(CFX32_MODULE, Sys("cfx32.ocx"));

    auto form = Open();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3 Install");
    EXPECT_EQ(messages.shown[0].text, "Cannot open file readme.1st.");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(form->BitBtn2->isEnabled()) << "the window works as usual";
    // Cleared so ExpectCompleted's count of exactly one box covers only the installation.
    messages.shown.clear();

    Start(*form);
    ExpectCompleted(*form);
    EXPECT_TRUE(Names(root + "/dulo3vrt").empty());
    EXPECT_EQ(test::ReadFile(Win("cfx32.reg")), Registration());
}

// Three ways the read-me can fail to load: deleted, replaced by a folder, or refused by an open
// fault. Each must give the same error and an empty, usable window.
TEST_F(InstallerTest, AReadMeThatCannotBeReadIsReportedAndTheWindowStillWorks) {
    const std::function<void()> spoil[] = {
        [] { fs::remove("readme.1st"); },
        [] { fs::remove("readme.1st"), fs::create_directory("readme.1st"); },
        [] { rtl::faults::FailOpen("readme.1st", EACCES); },
    };
    for (std::size_t i = 0; i < std::size(spoil); ++i) {
        SCOPED_TRACE(i);
        // remove_all is needed because the second case leaves a folder by that name. Reset clears
        // the previous case's fault before the next one is armed.
        fs::remove_all("readme.1st");
        test::WriteFile("readme.1st", kReadme);
        rtl::faults::Reset();
        messages.shown.clear();
        spoil[i]();
        auto form = Open();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Cannot open file readme.1st.");
        EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
        EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(form->BitBtn2->isEnabled());
    }
}

// Checks that a read-me longer than the shown size is cut at whole lines and gets the cut note
// appended, while one of exactly that size is shown whole.
TEST_F(InstallerTest, AReadMeOverAMegabyteIsCutAndSaysSo) {
    // Lines of 1 KiB: the first megabyte ends at a line end.
    constexpr int kLineBytes = 1024;
    // Each line is "line " (5) plus a six-digit number plus a space, 12 characters, then 1011
    // dots: 1023 characters, so 1024 bytes with its "\n".
    auto line = [](int i) {
        const std::string number = std::to_string(i);
        return std::string("line ")
            .append(6 - number.size(), '0')
            .append(number)
            .append(" ")
            .append(kLineBytes - 1 - 12, '.');
    };
    // The number of whole 1024-byte lines that fit in the shown size; the expected text is exactly
    // these lines.
    constexpr int kShownLines = setup::ReadmeShownBytes / kLineBytes;
    QStringList shown;
    for (int i = 0; i < kShownLines; ++i) shown << QString::fromStdString(line(i));
    const struct {
        int lines;
        const char* more;  // bytes after the whole lines
        bool cut;
    } cases[] = {{kShownLines, "", false}, {kShownLines, "x", true}, {4 * kShownLines, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines and \"" + c.more + "\"");
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += line(i) + "\n";
        test::WriteFile("readme.1st", text + c.more);
        auto form = Open();
        // A long read-me is not an error, so no box may appear; the list is never cleared here
        // because none is expected.
        EXPECT_TRUE(messages.shown.empty());
        QStringList expected = shown;
        if (c.cut) expected << setup::ReadmeCutNote;
        // Joined with '\n' and no trailing line end, since the last shown line's "\n" is not kept.
        EXPECT_EQ(form->Memo1->toPlainText(), expected.join('\n'));
    }
}

// A plain file where the installation folder belongs stops the run before anything is copied, and
// the file stays as it was.
TEST_F(InstallerTest, AFileInPlaceOfTheInstallationFolderStopsBeforeAnyCopy) {
    Put(root + "/dulo3vrt", "a file, not a folder");
    auto form = Open();
    Start(*form);

    ExpectStoppedWithError(*form);
    EXPECT_EQ(test::ReadFile(root + "/dulo3vrt"), "a file, not a folder");
    EXPECT_FALSE(test::Exists(Sys("cfx32.ocx")));
    EXPECT_FALSE(test::Exists(Win("cfx32.reg")));

    // Enter no longer starts anything; Abort still ends the program.
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    // Start is disabled now, so Enter from the memo must not start a second run or show another
    // box.
    EXPECT_EQ(messages.shown.size(), 1u);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// The existing read-only program file refuses the new copy, and the help file cannot be opened;
// both are skipped without a message, and the remaining copies and the registration still happen.
TEST_F(InstallerTest, AFailingCopyIsPassedOverAndTheRestIsDone) {
    Put(Inst("dulo3.exe"), "program v1");
    fs::permissions(Inst("dulo3.exe"), fs::perms(0444));  // read-only: refused even to root
    rtl::faults::FailOpen("dulo3.hlp", EACCES);                 // the help file cannot be read
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_EQ(test::ReadFile(Inst("dulo3.exe")), "program v1");
    EXPECT_FALSE(test::Exists(Inst("dulo3.hlp")));
    EXPECT_EQ(test::ReadFile(Inst("dulo3.cnt")), "contents v2");
    EXPECT_EQ(test::ReadFile(Sys("cfx32.ocx")), test::ReadFile(CFX32_MODULE));
    EXPECT_EQ(test::ReadFile(Win("cfx32.reg")), Registration());
}

// setscfg.ini in the installation folder makes this a re-installation. The run is expected to
// complete, with dulo3.ini still present and setscfg.ini removed.
TEST_F(InstallerTest, ASettingsFileThatCannotBeDeletedIsPassedOver) {
    Put(Inst("setscfg.ini"), "7\r\n");
    Put(Win("dulo3.ini"), "[Config]\r\n");
    fs::permissions(Win("dulo3.ini"), fs::perms(0444));
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_TRUE(test::Exists(Win("dulo3.ini")));
    EXPECT_FALSE(test::Exists(Inst("setscfg.ini")));
}

TEST_F(InstallerTest, EveryFailingStepEitherStopsWithTheErrorBoxOrIsPassedOver) {
    // Count the checked operations of a whole installation, then make each
    // one fail in turn on a fresh drive.
    long operations = 0;
    {
        auto form = Open();
        // The count starts after Open, so the read-me load is not among the numbered operations;
        // FailNth below is also armed after Open to match.
        const long before = rtl::faults::Count();
        Start(*form);
        operations = rtl::faults::Count() - before;
        ExpectCompleted(*form);
    }
    // More than ten are needed because ten operations are expected to stop the run and the others
    // to be passed over.
    ASSERT_GT(operations, 10);
    int stops = 0;
    for (long n = 1; n <= operations; ++n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        fs::remove_all(root);
        messages.shown.clear();
        // A completed run can end in the system folder, so each pass starts again from the payload
        // folder on an emptied drive.
        ASSERT_EQ(::chdir(source.c_str()), 0);
        auto form = Open();
        rtl::faults::FailNth(static_cast<int>(n), rtl::faults::Error(EACCES));
        Start(*form);
        // Disarmed before the checks so that reading files in the assertions cannot trip the
        // fault.
        rtl::faults::Disarm();
        ASSERT_EQ(messages.shown.size(), 1u);
        if (messages.shown[0].icon == win::MsgIcon::Error) {
            ++stops;
            // The source folder that cannot be read has no name; a drive
            // folder that could not be made is missing at its first use.
            const std::string& text = messages.shown[0].text;
            // A folder step can fail in three ways: refused access, a source folder with no
            // readable name, or a drive folder that was never made and is missing when first used.
            EXPECT_TRUE(text == "File access denied." || text == "Invalid filename." || text == "File not found.")
                << text << " at " << rtl::faults::LastFailed();
            EXPECT_TRUE(form->isVisible());
        } else {
            EXPECT_EQ(messages.shown[0].text, "Dulo 3 installation complete!");
            EXPECT_FALSE(form->isVisible());
        }
    }
    // Five folder changes, the folder's creation, the read of the source
    // folder, and the making of the three drive folders the folder changes
    // need (the root, the Windows and the system folder) stop it; nothing
    // else does.
    EXPECT_EQ(stops, 10);
}

// The control copy is made by path into the system folder before that folder is entered;
// registration comes after entering it and so never runs.
TEST_F(InstallerTest, AFailingFolderChangeEndsTheInstallationAtThatStep) {
    // The system folder is there, but cannot be entered: step 8, after the
    // program files.
    rtl::faults::FailOpen(win::SystemFolder(), EACCES);
    auto form = Open();
    Start(*form);

    ExpectStoppedWithError(*form);
    EXPECT_EQ(messages.shown[0].text, "File access denied.");
    EXPECT_EQ(test::ReadFile(Inst("dulo3.exe")), "program v2");
    EXPECT_EQ(test::ReadFile(Sys("cfx32.ocx")), test::ReadFile(CFX32_MODULE));
    EXPECT_FALSE(test::Exists(Win("cfx32.reg"))) << "nothing after the failing step is done";
}

TEST_F(InstallerTest, ASourceFolderTooLongForItsTextStopsBeforeAnything) {
    std::string deep = dir;
    while (deep.size() < setup::PathTextSize) deep += "/" + std::string(40, 'd');
    WritePayload(deep);
    ASSERT_EQ(::chdir(deep.c_str()), 0);
    auto form = Open();
    Start(*form);

    ExpectStoppedWithError(*form);
    EXPECT_EQ(messages.shown[0].text, "Invalid filename.");
    EXPECT_FALSE(test::Exists(root + "/dulo3vrt"));
}

// recorded says whether cfx32.reg must exist afterwards. failingEntryCalled says whether the
// failing module's marker file must appear in the system folder.
struct ControlCase {
    const char* name;
    const char* module;  // nullptr: a text file in place of the control
    bool recorded;
    bool failingEntryCalled;
};

// Every case completes with the normal box; a control that cannot register only lacks its record.
TEST_F(InstallerTest, AControlThatCannotRegisterIsPassedOverInSilence) {
    const ControlCase cases[] = {
        {"the chart control", CFX32_MODULE, true, false},
        {"no registration entry", NOENTRY_MODULE, false, false},
        {"an entry that fails", FAILING_MODULE, false, true},
        {"not a module", nullptr, false, false},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        messages.shown.clear();
        ASSERT_EQ(::chdir(source.c_str()), 0);
        if (c.module) {
            // Replaces the payload's control for this case. The drive is wiped per case, so each
            // run installs only this module.
            fs::copy_file(c.module, source + "/cfx32.ocx", fs::copy_options::overwrite_existing);
        } else {
            test::WriteFile(source + "/cfx32.ocx", "not a module");
        }
        auto form = Open();
        Start(*form);

        ExpectCompleted(*form);
        EXPECT_EQ(test::Exists(Win("cfx32.reg")), c.recorded);
        // The entry runs with the system folder as the current directory.
        EXPECT_EQ(test::Exists(Sys("failing-control-called")), c.failingEntryCalled);
    }
}

// The module registers under the installer's own fault hook: a record that
// cannot be written fails the registration, which the installation passes
// over, and leaves the old record as it was.
TEST_F(InstallerTest, ARecordThatCannotBeWrittenKeepsTheOldOne) {
    // The old record points elsewhere, so any rewrite would change its text.
    Put(Win("cfx32.reg"), "[cfx32.ocx]\r\nInprocServer32=/old/cfx32.ocx\r\n");
    rtl::faults::FailOpen("cfx32.reg", EACCES);
    auto form = Open();
    Start(*form);

    ExpectCompleted(*form);
    EXPECT_EQ(test::ReadFile(Sys("cfx32.ocx")), test::ReadFile(CFX32_MODULE));
    EXPECT_EQ(test::ReadFile(Win("cfx32.reg")), "[cfx32.ocx]\r\nInprocServer32=/old/cfx32.ocx\r\n");
    // Only the record and the system folder may be there, so a temporary file written for the
    // record would fail this check.
    EXPECT_EQ(Names(root + "/windows"), (std::vector<std::string>{"cfx32.reg", "system32"}))
        << "no scratch file is left beside the record";
}

// Abort closes the window without any message and without creating the installation folder.
TEST_F(InstallerTest, AbortEndsTheProgramWithoutInstalling) {
    auto form = Open();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);

    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(test::Exists(root + "/dulo3vrt"));
}

// Each block opens its own window because the first one is closed by Abort.
TEST_F(InstallerTest, EnterPressesTheFocusedButtonElseStart) {
    {
        auto form = Open();
        QTest::keyClick(form->BitBtn1, Qt::Key_Return);  // Abort has the focus first
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(test::Exists(root + "/dulo3vrt"));
    }
    {
        auto form = Open();
        QTest::keyClick(form->Memo1, Qt::Key_Return);  // the memo does not take Enter
        ExpectCompleted(*form);
        EXPECT_TRUE(test::Exists(Inst("dulo3.exe")));
    }
}

// The focus frame must be drawn as soon as the window is active: an image grabbed with focus must
// differ from one without it.
TEST_F(InstallerTest, TheFocusedAbortShowsItsFocusFromTheStart) {
    auto form = Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->BitBtn1->hasFocus());
    const QImage focused = form->BitBtn1->grab().toImage();
    form->BitBtn1->clearFocus();
    EXPECT_NE(form->BitBtn1->grab().toImage(), focused);
    // Start keeps its part whatever had the focus: Enter from the memo.
    form->BitBtn2->setFocus(Qt::TabFocusReason);
    form->Memo1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    ExpectCompleted(*form);
}

// Pins the window's title, size, fonts, read-me text, labels, logo, memo settings and button
// layout.
TEST_F(InstallerTest, TheWindowShowsTheReadMeAndItsControls) {
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Dulo 3 Setup");
    EXPECT_EQ(form->size(), QSize(814, 561));
    EXPECT_EQ(form->font().family(), "MS Sans Serif");
    EXPECT_EQ(form->font().pixelSize(), 11);
    // The CRLF lines of kReadme appear as plain '\n' breaks, and the final line end is dropped.
    EXPECT_EQ(form->Memo1->toPlainText(), "Dulo 3 - read me first\n\nPress Start to install.");

    struct Place {
        QWidget* control;
        const char* text;
        QPoint at;
        int fontPixels;
    };
    // Label positions and font pixel sizes for the heading, the subheading and the notice.
    const Place places[] = {
        {form->Label1, "Dulo 3", {301, 24}, 64},
        {form->Label2, "Installation", {249, 112}, 64},
        {form->Label3, "Please close all other running programs before continuing with this installation",
         {222, 192}, 11},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(static_cast<QLabel*>(p.control)->text(), p.text);
        EXPECT_EQ(p.control->pos(), p.at);
        EXPECT_EQ(p.control->font().pixelSize(), p.fontPixels);
    }
    EXPECT_EQ(form->Label1->font().family(), "Arial");
    EXPECT_EQ(form->Image1->geometry(), QRect(8, 8, 105, 105));
    EXPECT_FALSE(form->Image1->pixmap().isNull());
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(64, 64));
    EXPECT_FALSE(form->Image1->pixmap().hasAlphaChannel()) << "24-bit colour";
    EXPECT_EQ(form->Image1->alignment(), Qt::AlignCenter);
    // Centred, give or take the window frame, which depends on the platform.
    const QPoint offCentre = form->frameGeometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 8) << offCentre.x() << ", " << offCentre.y();
    EXPECT_EQ(form->Memo1->geometry(), QRect(75, 216, 657, 241));
    EXPECT_EQ(form->Memo1->font().family(), "Arial");
    EXPECT_EQ(form->Memo1->font().pixelSize(), 13);
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The memo takes no Tab focus, so Tab goes from Abort straight to Start, as the focus-chain
    // check below confirms.
    EXPECT_FALSE(form->Memo1->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form->BitBtn1->text(), "Abort");
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(8, 464, 75, 49));
    EXPECT_EQ(form->BitBtn2->text(), "Start");
    EXPECT_EQ(form->BitBtn2->geometry(), QRect(728, 464, 75, 49));
    EXPECT_TRUE(form->BitBtn2->isDefault());
    EXPECT_EQ(form->BitBtn1->nextInFocusChain(), form->BitBtn2);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(InstallerTest, APathTooLongForItsTextIsNeverCut) {
    struct Case {
        std::string folder;
        std::string name;
        std::string joined;
    };
    // 134 characters, plus "\" and the 9-character name, give 144; one more character must give an
    // empty result rather than a cut path.
    const std::string fits(144 - 10, 'f');  // with "\" and "cfx32.ocx", 144 characters
    const Case cases[] = {
        {"c:\\windows\\system32", "cfx32.ocx", "c:\\windows\\system32\\cfx32.ocx"},
        {fits, "cfx32.ocx", fits + "\\cfx32.ocx"},
        {fits + "f", "cfx32.ocx", ""},
        {"", "cfx32.ocx", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(setup::JoinPath(c.folder, c.name), c.joined) << c.folder.size();

    // A library whose path would be cut is not copied at all.
    const auto copies = setup::LibraryCopies(fits.substr(0, fits.size() - 2), {"mfc40.dll", "msvcrt40.dll"});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source, "mfc40.dll");
}

// The memo's accessible name comes from the window title, not from the application title used in
// message boxes.
TEST_F(InstallerTest, TheReadMeIsNamedForAScreenReaderByTheWindowsCaption) {
    auto form = Open();
    QAccessibleInterface* readme = QAccessible::queryAccessibleInterface(form->Memo1);
    ASSERT_NE(readme, nullptr);
    EXPECT_EQ(readme->role(), QAccessible::EditableText);
    EXPECT_EQ(readme->text(QAccessible::Name), "Dulo 3 Setup");
    EXPECT_EQ(form->windowTitle(), "Dulo 3 Setup");
    EXPECT_TRUE(readme->state().readOnly);
}

}  // namespace
