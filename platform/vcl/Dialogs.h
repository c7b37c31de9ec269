// The open dialog of the class library over a (non-native) QFileDialog.
// Tests put a backend in place of the real dialog to choose a file.
#pragma once
#include <QFileDialog>
#include <functional>
#include <string>

namespace vcl {

enum TOpenOption : unsigned {
    ofPathMustExist = 1u << 0,  // the folder of a typed name must exist
    ofFileMustExist = 1u << 1,  // the file itself must exist
    ofCreatePrompt = 1u << 2,   // a file that does not exist is asked about
};

class TOpenDialog {
public:
    std::string Title;
    // "Description|*.ext": pairs of a description and its mask.
    std::string Filter;
    // Added to a typed name that has no extension; no dot.
    std::string DefaultExt;
    // The folder shown first; when it does not exist, the current directory.
    std::string InitialDir;
    unsigned Options = 0;
    // The chosen file, with its folder, after Execute returned true.
    std::string FileName;

    // Shows the dialog; false when the user cancels.
    bool Execute(QWidget* owner);
};

// Answers Execute instead of the real dialog, when set: it may set FileName
// and returns whether the dialog was confirmed.
using OpenDialogBackend = std::function<bool(TOpenDialog& dialog)>;
OpenDialogBackend SetOpenDialogBackend(OpenDialogBackend backend);

// Qt's own name filters ("Description (*.ext)") from a TOpenDialog filter.
QStringList NameFilters(const std::string& filter);

// The dialog window itself. Its accept() adds what the options ask for to
// Qt's checks: a missing folder is refused, a missing file is asked about.
// The boxes go through win::ShowMessageBox.
class TFileOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    TFileOpenDialog(QWidget* owner, const TOpenDialog& settings);

    void accept() override;

private:
    unsigned options_;
};

}  // namespace vcl
