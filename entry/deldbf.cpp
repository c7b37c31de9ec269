#include "entry/deldbf.h"

#include <strings.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "rtl/Errors.h"
#include "rtl/Files.h"
#include "rtl/Os.h"
#include "store/Draws.h"
#include "store/MainPort.h"
#include "vcl/Accessible.h"
#include "vcl/Forms.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/ListBox.h"
#include "vcl/Text.h"
#include "win/Drive.h"
#include "win/Host.h"
#include "win/SettingsFiles.h"

TForm5* Form5 = nullptr;

namespace {

bool HasDatabaseExtension(const std::string& name) {
    static constexpr char kExt[] = ".d3d";
    constexpr std::size_t n = sizeof kExt - 1;
    return name.size() > n && ::strcasecmp(name.c_str() + name.size() - n, kExt) == 0;
}

void AnswerHelp(QKeyEvent* event) { vcl::HelpOnKey(event, "delete"); }

}  // namespace

std::string RefusedDeleteMessage(const std::string& name) {
    // A name that leads into another folder, or is a folder, names no file
    // of the installation folder.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return "The file name \"" + name +
               "\" names no file of the installation folder.\r\nPlease choose another name.";
    if (win::IsOneOfNoCase(name, win::ProgramFiles)) return win::OwnFileRefusal(name);
    return {};
}

std::vector<std::string> DatabaseFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::vector<rtl::os::Entry> entries;
    try {
        entries = rtl::os::List(folder);
    } catch (const rtl::EInOutError&) {
        return names;  // a folder that cannot be listed shows an empty list
    }
    for (const rtl::os::Entry& e : entries)
        if (e.kind == rtl::os::Kind::File && HasDatabaseExtension(e.name)) names.push_back(e.name);
    // By name, as the host sorts: letter case aside.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int c = ::strcasecmp(a.c_str(), b.c_str());
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

void ResetMainWindow() {
    static constexpr const char* kPanels[] = {"Total Draws: ", "Last Draw Date: ", "Hottest Number: ",
                                              "Coldest Number: ", "Best Bet: "};
    if (!Form1) return;
    Form1->SetDatabaseMenusEnabled(false);
    Form1->SetCaptionText("Dulo 3");
    for (int i = 0; i < 5; ++i) Form1->SetStatusPanel(i, kPanels[i]);
}

TForm5::TForm5(QWidget* owner) : vcl::TForm(owner) {
    setWindowTitle("Delete Data File");
    setFixedSize(427, 276);
    CenterOnScreen();
    setFont(vcl::PixelFont("MS Sans Serif", 11));

    Label1 = new QLabel("Filename: ", this);
    Label1->setGeometry(16, 12, 60, 16);
    Edit1 = new QLineEdit("*.d3d", this);
    Edit1->setGeometry(80, 8, 217, 21);
    vcl::NameByLabels(Edit1, {Label1});
    FileListBox1 = vcl::NewListBox(this, QRect(16, 40, 281, 225), 16);
    FileListBox1->setSortingEnabled(false);  // filled in order by SetFileListDirectory
    FileListBox1->setAccessibleName(windowTitle());
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    BitBtn1->setGeometry(320, 40, 89, 33);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this);
    BitBtn2->setGeometry(320, 88, 89, 33);
    BitBtn2->setAutoDefault(false);
    SetCancelButton(BitBtn2);

    setTabOrder(Edit1, FileListBox1);
    setTabOrder(FileListBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    Edit1->setFocus();

    AnswerKeys(FileListBox1, [this](QKeyEvent* e) { FileListBox1KeyDown(e); });
    AnswerKeys(Edit1, [this](QKeyEvent* e) { Edit1KeyDown(e); });
    AnswerKeys(BitBtn1, [this](QKeyEvent* e) { BitBtn1KeyDown(e); });
    AnswerKeys(BitBtn2, [this](QKeyEvent* e) { BitBtn2KeyDown(e); });

    // Picking a file puts its bare name into the name field.
    vcl::Connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        const auto picked = FileListBox1->selectedItems();
        if (!picked.isEmpty()) Edit1->setText(picked.front()->text());
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        vcl::Guard([this] { BitBtn1Click(); });
        accept();  // the window closes after OK in every case
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Until the window is shown, the list shows the current directory.
    SetFileListDirectory(rtl::GetCurrentDir());
}

void TForm5::SetFileListDirectory(const std::string& folder) {
    FileListBox1->clear();
    for (const auto& name : DatabaseFilesIn(folder)) FileListBox1->addItem(vcl::QText(name));
}

void TForm5::FormShow() {
    // The current directory stays at the installation folder afterwards.
    rtl::ChDir(win::MapPath(win::InstallFolder));
    SetFileListDirectory(rtl::GetCurrentDir());
}

void TForm5::BitBtn1Click() {
    const std::string name = vcl::TextBytes(Edit1->text());
    if (const std::string refused = RefusedDeleteMessage(name); !refused.empty()) {
        win::ShowMessage(refused);
        return;
    }
    win::MessageRequest box;
    box.caption = "Warning";
    box.text = "You have chosen to delete this database file:  " + name + "\r\n" + "Do you wish to proceed?";
    box.icon = win::MsgIcon::Warning;
    box.buttons = win::MsgButtons::YesNo;
    box.owner = this;
    if (win::ShowMessageBox(box) != win::mrYes) return;
    rtl::DeleteFile(name);  // a file that cannot be deleted gives no message
    // Letter case counts; the main window is reset even when the deletion
    // failed or the current database lives in another folder.
    if (name == DataFileName) ResetMainWindow();
}

void TForm5::FormKeyDown(QKeyEvent* event) { AnswerHelp(event); }
void TForm5::FileListBox1KeyDown(QKeyEvent* event) { AnswerHelp(event); }
void TForm5::Edit1KeyDown(QKeyEvent* event) { AnswerHelp(event); }
void TForm5::BitBtn1KeyDown(QKeyEvent* event) { AnswerHelp(event); }
void TForm5::BitBtn2KeyDown(QKeyEvent* event) { AnswerHelp(event); }

void TForm5::showEvent(QShowEvent* event) {
    vcl::TForm::showEvent(event);
    if (event->spontaneous()) return;
    vcl::Guard([this] { FormShow(); });
}

void ShowDeleteDataFile(QWidget* owner) {
    vcl::ShowModalForm(owner, Form5);
}
