#include "vcl/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include "rtl/Files.h"
#include "vcl/Text.h"
#include "win/Host.h"

namespace vcl {
namespace {

OpenDialogBackend g_backend;

std::string Local8(const QString& s) { return QFile::encodeName(s).toStdString(); }

QString FromLocal8(const std::string& s) { return QFile::decodeName(s.c_str()); }

// A box of the dialog: its own title as caption, over the dialog.
int Ask(QWidget* owner, const QString& caption, const std::string& text, win::MsgIcon icon,
        win::MsgButtons buttons) {
    win::MessageRequest r;
    r.caption = TextBytes(caption);
    r.text = text;
    r.icon = icon;
    r.buttons = buttons;
    r.owner = owner;
    return win::ShowMessageBox(r);
}

}  // namespace

OpenDialogBackend SetOpenDialogBackend(OpenDialogBackend backend) {
    std::swap(g_backend, backend);
    return backend;
}

QStringList NameFilters(const std::string& filter) {
    QStringList parts = QString::fromLatin1(filter.c_str()).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + parts[i + 1].replace(';', ' ') + ")";
    return out;
}

TFileOpenDialog::TFileOpenDialog(QWidget* owner, const TOpenDialog& settings)
    : QFileDialog(owner), options_(settings.Options) {
    setOption(QFileDialog::DontUseNativeDialog);
    // The description alone, as the filter names it; Qt would append the mask.
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode((options_ & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setWindowTitle(QString::fromLatin1(settings.Title.c_str()));
    setNameFilters(NameFilters(settings.Filter));
    setDefaultSuffix(QString::fromLatin1(settings.DefaultExt.c_str()));
    const std::string dir =
        rtl::DirectoryExists(settings.InitialDir) ? settings.InitialDir : rtl::GetCurrentDir();
    setDirectory(FromLocal8(dir));
    // The details show whole: size, type and date as wide as their texts,
    // the name in the rest.
    if (auto* files = findChild<QTreeView*>("treeView")) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

void TFileOpenDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return;
    const QFileInfo info(files.first());
    // A folder is opened in the dialog, and a name that exists goes through
    // as Qt has it; only a missing file is ours to check.
    if (!info.isDir() && !info.exists()) {
        const std::string name = Local8(info.fileName());
        if ((options_ & (ofPathMustExist | ofFileMustExist)) && !QFileInfo(info.path()).isDir()) {
            Ask(this, windowTitle(),
                name + "\r\nThe folder does not exist:\r\n" + Local8(QDir::toNativeSeparators(info.path())) +
                    "\r\nCheck the folder and try again.",
                win::MsgIcon::Warning, win::MsgButtons::Ok);
            return;
        }
        if (options_ & ofFileMustExist) {
            Ask(this, windowTitle(), name + "\r\nFile not found.\r\nCheck the file name and try again.",
                win::MsgIcon::Warning, win::MsgButtons::Ok);
            return;
        }
        if ((options_ & ofCreatePrompt) &&
            Ask(this, windowTitle(), name + "\r\nThis file does not exist.\r\nDo you want to create it?",
                win::MsgIcon::Question, win::MsgButtons::YesNo) != win::mrYes)
            return;
    }
    QFileDialog::accept();
}

bool TOpenDialog::Execute(QWidget* owner) {
    if (g_backend) return g_backend(*this);
    TFileOpenDialog dialog(owner, *this);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;
    FileName = Local8(QFileInfo(files.first()).absoluteFilePath());
    return true;
}

}  // namespace vcl
