// The open dialog: its settings reach the Qt dialog, and its accept() asks
// and refuses what the options say. A backend stands in for the whole
// dialog in the window tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>

#include "support/TestSupport.h"
#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "win/Host.h"

namespace {

// Qt's file dialog keeps its history in the user's settings; keep the tests
// off the real home folder.
struct PrivateSettingsFolder {
    // This stays empty when mkdtemp fails, and then `XDG_CONFIG_HOME` is left as it was.
    std::string folder;
    // As a namespace-scope object, it is set up during static initialisation and the folder is
    // removed at program exit.
    PrivateSettingsFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dulo3cfg.XXXXXX").string();
        if (::mkdtemp(tmpl.data())) folder = tmpl;
        if (!folder.empty()) ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~PrivateSettingsFolder() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
} g_settingsFolder;

// These are the settings of the program's database dialog. `ofPathMustExist` with `ofCreatePrompt`
// refuses a missing folder but asks before accepting a new file name.
vcl::TOpenDialog DatabaseDialog(const std::string& initialDir) {
    vcl::TOpenDialog d;
    d.Title = "Open/Create a Database";
    d.Filter = "Dulo3 Data File (.d3d)|*.d3d";
    d.DefaultExt = "d3d";
    d.InitialDir = initialDir;
    d.Options = vcl::ofPathMustExist | vcl::ofCreatePrompt;
    return d;
}

class OpenDialogTest : public test::TempDirTest {
protected:
    // Types a name into the dialog's file name field and presses Open.
    bool TypeAndAccept(vcl::TFileOpenDialog& dialog, const QString& name) {
        // "fileNameEdit" is the object name of the field in Qt's own widget dialog, which is in
        // use because `DontUseNativeDialog` is set. A missing field fails the test without
        // dereferencing null.
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_NE(edit, nullptr);
        if (!edit) return false;
        edit->setText(name);
        // accept() runs the option checks; the dialog's result shows whether they let the name
        // through.
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }
};

}  // namespace

TEST(OpenDialog, FiltersInQtsForm) {
    // Each "description|patterns" pair becomes "description (patterns)", with ';' between patterns
    // turned into a space; an empty filter gives no entries.
    EXPECT_EQ(vcl::NameFilters("Dulo3 Data File (.d3d)|*.d3d"), QStringList{"Dulo3 Data File (.d3d) (*.d3d)"});
    EXPECT_EQ(vcl::NameFilters("Text|*.txt;*.asc|All|*.*"), (QStringList{"Text (*.txt *.asc)", "All (*.*)"}));
    EXPECT_TRUE(vcl::NameFilters("").isEmpty());
}

TEST_F(OpenDialogTest, TakesItsSettings) {
    std::filesystem::create_directories("install");
    vcl::TFileOpenDialog dialog(nullptr, DatabaseDialog(dir + "/install"));
    EXPECT_EQ(dialog.windowTitle(), "Open/Create a Database");
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Dulo3 Data File (.d3d) (*.d3d)"});
    EXPECT_EQ(dialog.defaultSuffix(), "d3d");
    // The initial folder reaches the dialog as an absolute path, matching the absolute `dir`.
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(dir + "/install"));
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
}

TEST_F(OpenDialogTest, AMissingInitialFolderStartsInTheCurrentDirectory) {
    vcl::TFileOpenDialog dialog(nullptr, DatabaseDialog(dir + "/not-installed"));
    // The named folder does not exist, so the dialog opens in the current directory, which the
    // fixture made `dir`.
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(dir));
}

TEST_F(OpenDialogTest, AnExistingFileIsTakenWithoutAQuestion) {
    // A single draw is enough to make the file exist.
    test::WriteDatabase("old.d3d", test::SampleDraws(1));
    vcl::TFileOpenDialog dialog(nullptr, DatabaseDialog(dir));
    EXPECT_TRUE(TypeAndAccept(dialog, "old.d3d"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QString::fromStdString(dir + "/old.d3d")});
}

TEST_F(OpenDialogTest, ANewNameIsAskedAboutAndGetsTheDefaultExtension) {
    struct Case {
        const char* typed;
        int answer;
        bool accepted;
        const char* asked;  // the file the question names
    };
    // A typed name without an extension gets the default "d3d" before the question is asked, while
    // "notes.txt" is kept as typed. A No answer refuses the name.
    const Case cases[] = {
        {"fresh", win::mrYes, true, "fresh.d3d"},
        {"fresh", win::mrNo, false, "fresh.d3d"},
        {"notes.txt", win::mrYes, true, "notes.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.answer == win::mrYes ? " yes" : " no"));
        messages.shown.clear();
        // Exactly one answer is queued, for the one question each case expects.
        messages.answers = {c.answer};
        vcl::TFileOpenDialog dialog(nullptr, DatabaseDialog(dir));
        EXPECT_EQ(TypeAndAccept(dialog, c.typed), c.accepted);
        ASSERT_EQ(messages.shown.size(), 1u);
        const auto& box = messages.shown[0];
        EXPECT_EQ(box.caption, "Open/Create a Database");
        EXPECT_EQ(box.buttons, win::MsgButtons::YesNo);
        EXPECT_EQ(box.icon, win::MsgIcon::Question);
        // The lines of the question are joined by CR LF.
        EXPECT_EQ(box.text, std::string(c.asked) + "\r\nThis file does not exist.\r\nDo you want to create it?");
        // The box is owned by the dialog itself, not by the application.
        EXPECT_EQ(box.owner, &dialog);
        if (c.accepted) {
            EXPECT_EQ(dialog.selectedFiles().value(0), QString::fromStdString(dir + "/" + c.asked));
        }
        // The dialog only asks; neither answer creates the file.
        EXPECT_FALSE(test::Exists(c.asked));  // asking creates nothing
    }
}

TEST_F(OpenDialogTest, AMissingFolderIsRefusedWithoutAQuestion) {
    vcl::TFileOpenDialog dialog(nullptr, DatabaseDialog(dir));
    // The folder check comes before any question about the file, so a single OK box with a warning
    // icon is shown and no Yes/No box.
    EXPECT_FALSE(TypeAndAccept(dialog, QString::fromStdString(dir + "/nowhere/db.d3d")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, win::MsgButtons::Ok);
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Warning);
    EXPECT_NE(messages.shown[0].text.find("The folder does not exist"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find(dir + "/nowhere"), std::string::npos);
}

TEST_F(OpenDialogTest, FileMustExistRefusesANewName) {
    auto settings = DatabaseDialog(dir);
    // Assigning `ofFileMustExist` alone replaces both earlier options, which also switches the Qt
    // dialog to ExistingFile mode.
    settings.Options = vcl::ofFileMustExist;
    vcl::TFileOpenDialog dialog(nullptr, settings);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_FALSE(TypeAndAccept(dialog, "fresh"));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The default extension is added before the name is checked and named in the box.
    EXPECT_EQ(messages.shown[0].text, "fresh.d3d\r\nFile not found.\r\nCheck the file name and try again.");
}

TEST_F(OpenDialogTest, ABackendAnswersExecute) {
    vcl::TOpenDialog seen;
    // The backend replaces the whole dialog: it sees a copy of the settings, and the FileName it
    // sets becomes the result when it returns true.
    auto previous = vcl::SetOpenDialogBackend([&](vcl::TOpenDialog& d) {
        seen = d;
        d.FileName = "/some/where/x.d3d";
        return true;
    });
    vcl::TOpenDialog d = DatabaseDialog("/install");
    EXPECT_TRUE(d.Execute(nullptr));
    EXPECT_EQ(d.FileName, "/some/where/x.d3d");
    EXPECT_EQ(seen.Title, "Open/Create a Database");
    EXPECT_EQ(seen.InitialDir, "/install");
    // A backend returning false makes Execute return false.
    vcl::SetOpenDialogBackend([](vcl::TOpenDialog&) { return false; });
    EXPECT_FALSE(d.Execute(nullptr));
    vcl::SetOpenDialogBackend(previous);
}

// The boxes the program shows carry its bytes as UTF-8, so a file name in
// another script reads as the user typed it.
TEST_F(OpenDialogTest, MessageBoxesShowNamesAsTyped) {
    const std::string name = "\xCE\xBA\xCE\xBB\xCE\xAE\xCF\x81\xCF\x89\xCF\x83\xCE\xB7.d3d";  // Greek
    // The recorder's and the cursor's backends are taken out and kept, so Qt's own, installed
    // next, show a real QMessageBox.
    const win::MessageBackend recorder = win::SetMessageBackend(nullptr);
    const win::CursorBackend cursor = win::SetCursorBackend(nullptr);
    vcl::InstallQtBackends();
    QString caption, text;
    // A zero timer fires once the box's event loop runs; it reads the box and closes it, which
    // lets ShowMessageBox return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->done(0);
        }
    });
    win::MessageRequest r;
    r.caption = name;
    r.text = "The file name \"" + name + "\"\r\nis shown.";
    win::ShowMessageBox(r);
    // The earlier backends go back before the checks, so later tests get the recorder again.
    win::SetMessageBackend(recorder);
    win::SetCursorBackend(cursor);
    EXPECT_EQ(caption, QString::fromUtf8(u8"\u03BA\u03BB\u03AE\u03C1\u03C9\u03C3\u03B7.d3d"));
    // The CR LF of the request shows as a single line break in the box.
    EXPECT_EQ(text, QString::fromUtf8(u8"The file name \"\u03BA\u03BB\u03AE\u03C1\u03C9\u03C3\u03B7.d3d\"\nis shown."));
}
