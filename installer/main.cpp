/*
 * Holds the setup window and the installation it runs. Small functions build lists of copy and
 * reset steps, and JoinPath drops any path longer than PathTextSize. RunInstallation carries them
 * out in order: it makes "dulo3vrt" on drive c: when it is absent, copies the program files, the
 * chart control and the missing run-time libraries from the source folder, deletes the reset files
 * on a re-installation, then loads the control and calls its registration entry. The window's
 * constructor fills the memo from the read-me, and "Start" runs the installation and then closes
 * the window.
 */
#include "installer/main.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "rtl/Errors.h"
#include "vcl/ButtonKeys.h"
#include "vcl/Classes.h"
#include "vcl/Fonts.h"
#include "vcl/Guard.h"
#include "win/Drive.h"
#include "win/Host.h"
#include "win/Kernel.h"
#include "win/SettingsFiles.h"

// The picture is a resource of this library; a static library's resources
// are registered by hand. (The macro works only outside a namespace.)
static void InitSetupResources() { Q_INIT_RESOURCE(installer); }

namespace setup {

TForm1* Form1 = nullptr;

namespace {

// The program's picture in 24-bit colour: its transparent parts take the
// window's colour.
QPixmap Picture(const QColor& background) {
    // The resource must be registered before the ":/setup" path can be opened.
    InitSetupResources();
    const QImage source(":/setup/dulo3.png");
    // Painting the source over an opaque image filled with the background blends away its alpha,
    // so transparent pixels come out in the window's colour.
    QImage flat(source.size(), QImage::Format_RGB888);
    flat.fill(background);
    QPainter p(&flat);
    p.drawImage(0, 0, source);
    p.end();
    return QPixmap::fromImage(flat);
}

void CopyAll(const std::vector<TCopyStep>& steps) {
    for (const TCopyStep& c : steps) win::CopyFile(c.source, c.target, false);  // a failed copy is passed over
}

}  // namespace

// ---- what the installation does ----

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder, e.g. from a host folder query that did not fit its buffer, gives an empty
    // path, and callers drop that step.
    if (folder.empty()) return {};
    std::string path = folder + "\\" + name;
    // Example: a folder of 134 characters plus "\" plus "cfx32.ocx" makes 144 and is kept; one
    // more character gives an empty text.
    return path.size() <= PathTextSize ? path : std::string();
}

std::vector<TCopyStep> ProgramCopies() {
    std::vector<TCopyStep> steps;
    // The source is the bare name, so the copy reads it from whatever folder is current, which
    // RunInstallation sets to the source folder.
    for (const char* f : ProgramFiles) steps.push_back({f, JoinPath(win::InstallFolder, f)});
    return steps;
}

std::vector<TCopyStep> ChartControlCopies(const std::string& systemFolder) {
    std::string target = JoinPath(systemFolder, ChartControlFile);
    // No step at all rather than a copy to an empty target.
    if (target.empty()) return {};
    return {{ChartControlFile, target}};
}

std::vector<std::string> MissingLibraries(const std::function<bool(const std::string&)>& present) {
    std::vector<std::string> missing;
    for (const char* lib : RuntimeLibraries) {
        if (!present(lib)) missing.push_back(lib);
    }
    return missing;
}

std::vector<TCopyStep> LibraryCopies(const std::string& systemFolder, const std::vector<std::string>& missing) {
    std::vector<TCopyStep> steps;
    for (const std::string& lib : missing) {
        std::string target = JoinPath(systemFolder, lib);
        // A library whose target path would not fit is left out, while the others are still
        // copied.
        if (!target.empty()) steps.push_back({lib, target});
    }
    return steps;
}

std::vector<TResetStep> ResetSteps(const std::string& windowsFolder) {
    // The product ini, and the sets configuration (one file for the dialog,
    // the graph and this reset, in the installation folder).
    return {{windowsFolder, win::ProductIniName}, {win::InstallFolder, win::SetsConfigName}};
}

void RegisterChartControl() {
    // Empty when the system folder and file name do not fit a path text, and then nothing is
    // loaded.
    const std::string path = JoinPath(win::GetSystemDirectory(PathTextSize), ChartControlFile);
    if (path.empty()) return;
    win::HMODULE control = win::LoadLibrary(path);
    if (!control) return;
    if (void* entry = win::GetProcAddress(control, "DllRegisterServer"))
        reinterpret_cast<win::DllRegisterServerProc>(entry)();  // its result is not looked at
    // Reached whether or not the entry was found, so a loaded control is always released.
    win::FreeLibrary(control);
}

void RunInstallation() {
    const std::string source = win::GetCurrentDirectory(PathTextSize);
    // A source folder too long for its text would send every later step to
    // a cut path; stop before anything is made.
    if (source.empty()) rtl::RaiseInOut(3);
    // "dulo3vrt" is looked for under c:\; finding it there is what marks the run as a
    // re-installation.
    win::DriveChDir("c:\\");
    const bool reinstall = win::DriveDirectoryExists("dulo3vrt");
    if (!reinstall) win::MkDir("dulo3vrt");
    // Back in the source folder before copying, since every copy step reads its source by bare
    // name.
    win::DriveChDir(source);

    CopyAll(ProgramCopies());
    const std::string systemFolder = win::GetSystemDirectory(PathTextSize);
    CopyAll(ChartControlCopies(systemFolder));

    // The libraries are tested by bare name, so the system folder must be current while they are
    // tested.
    win::DriveChDir(systemFolder);
    const auto missing = MissingLibraries([](const std::string& lib) { return win::DriveFileExists(lib); });
    win::DriveChDir(source);
    CopyAll(LibraryCopies(systemFolder, missing));

    if (reinstall) {
        // Reset files are deleted only when "dulo3vrt" existed before this run.
        for (const TResetStep& r : ResetSteps(win::GetWindowsDirectory(PathTextSize))) {
            win::DriveChDir(r.folder);
            if (win::DriveFileExists(r.name)) win::DriveDeleteFile(r.name);  // a failed delete is passed over
        }
    }
    win::DriveChDir(systemFolder);
    RegisterChartControl();
    // On a first installation the current directory stays the system folder after this.
    if (reinstall) win::DriveChDir(source);
}

// ---- the window ----

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Dulo 3 Setup");
    resize(814, 561);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    setFont(vcl::PixelFont("MS Sans Serif", 11));
    // The one flattened picture serves both as the window icon and as Image1's image.
    const QPixmap picture = Picture(palette().color(QPalette::Window));
    setWindowIcon(QIcon(picture));

    auto* client = new QWidget(this);
    setCentralWidget(client);

    Image1 = new QLabel(client);
    Image1->setGeometry(8, 8, 105, 105);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(picture);

    auto label = [client](const char* text, int left, int top, const QFont* f) {
        auto* l = new QLabel(text, client);
        if (f) l->setFont(*f);
        l->adjustSize();
        l->move(left, top);
        return l;
    };
    const QFont large = vcl::PixelFont("Arial", 64);
    Label1 = label("Dulo 3", 301, 24, &large);
    Label2 = label("Installation", 249, 112, &large);
    Label3 = label("Please close all other running programs before continuing with this installation", 222, 192,
                   nullptr);

    Memo1 = new QPlainTextEdit(client);
    Memo1->setGeometry(75, 216, 657, 241);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    Memo1->setFont(vcl::PixelFont("Arial", 13));
    QPalette memoColours = Memo1->palette();
    memoColours.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memoColours);
    Memo1->setAccessibleName(windowTitle());

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Abort", client);
    BitBtn1->setGeometry(8, 464, 75, 49);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "Start", client);
    BitBtn2->setGeometry(728, 464, 75, 49);
    // A focused button takes Enter; elsewhere Enter presses "Start".
    BitBtn2->setDefault(true);
    vcl::UseButtonKeys(this);
    setTabOrder(BitBtn1, BitBtn2);
    BitBtn1->setFocus();  // the first control in the tab order

    vcl::Connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    vcl::Connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // Runs last, once Memo1 exists, since FormCreate fills it.
    vcl::Guard([this] { FormCreate(); });
}

void TForm1::FormCreate() {
    bool cut = false;
    QStringList lines;
    // Each line is read as Latin-1, one character per byte, and from its c_str(), so a line ends
    // at its first NUL byte.
    for (const std::string& line : vcl::LoadStringsFromFile(ReadmeFile, ReadmeShownBytes, cut))
        lines << QString::fromLatin1(line.c_str());
    if (cut) lines << ReadmeCutNote;
    Memo1->setPlainText(lines.join('\n'));
}

void TForm1::BitBtn1Click() { close(); }

void TForm1::BitBtn2Click() {
    // Disabled before the installation runs; if RunInstallation raises, the message and the close
    // are skipped and the button stays disabled.
    BitBtn2->setEnabled(false);  // never enabled again
    RunInstallation();
    win::ShowMessage("Dulo 3 installation complete!");
    close();
}

}  // namespace setup
