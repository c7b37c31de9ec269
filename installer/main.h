// The setup program's one window: a read-me text, "Abort" and "Start".
// "Start" installs the analysis program, its help files and the chart
// control, and on a re-installation resets the saved settings.
//
// The setup program is a program of its own, so its window class and
// instance live in their own namespace, apart from the analysis program's.
#pragma once
#include <QMainWindow>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "win/SettingsFiles.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace setup {

// Every folder and path is held in a text of this many characters, and the
// host is asked for its folders with buffers of this size.
inline constexpr std::size_t PathTextSize = 144;

inline constexpr const char* ReadmeFile = "readme.1st";
// The memo shows no more of the read-me than this, and then says so.
inline constexpr std::size_t ReadmeShownBytes = 1 << 20;
inline constexpr const char* ReadmeCutNote = "(The rest of readme.1st is not shown: only its first 1 MB is read.)";
inline constexpr const char* ChartControlFile = "cfx32.ocx";
inline constexpr auto ProgramFiles = win::ProgramFiles;
inline constexpr std::array<const char*, 6> RuntimeLibraries{"mfc40.dll",  "msvcrt40.dll", "olepro32.dll",
                                                             "oc30.dll",   "msvcirt.dll",  "msvcrt.dll"};

// A copy of a payload file, read by its bare name from the source folder.
struct TCopyStep {
    std::string source;
    std::string target;
    bool operator==(const TCopyStep&) const = default;
};

// folder + "\" + name, or an empty text when that does not fit a path text
// of PathTextSize characters: nothing is ever written to a cut path.
std::string JoinPath(const std::string& folder, const std::string& name);

// The three program files, into the installation folder.
std::vector<TCopyStep> ProgramCopies();
std::vector<TCopyStep> ChartControlCopies(const std::string& systemFolder);
// The run-time libraries for which present(name) is false, all tested
// before any is copied, in their fixed order.
std::vector<std::string> MissingLibraries(const std::function<bool(const std::string&)>& present);
std::vector<TCopyStep> LibraryCopies(const std::string& systemFolder, const std::vector<std::string>& missing);

// What a re-installation deletes: a folder and a file name in it.
struct TResetStep {
    std::string folder;
    std::string name;
    bool operator==(const TResetStep&) const = default;
};
std::vector<TResetStep> ResetSteps(const std::string& windowsFolder);

// Loads the chart control from the system folder and lets it register
// itself; a control that does not load or has no registration entry is
// passed over in silence, and the entry's result is not looked at.
void RegisterChartControl();

// The installation from the current directory as the source folder:
// everything "Start" does between disabling itself and the closing
// message. A failing change of folder, or an installation folder that
// cannot be made, raises EInOutError and ends it there; failing copies and
// deletions pass in silence.
void RunInstallation();

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

// The window, while the program runs.
extern TForm1* Form1;

}  // namespace setup
