// "Delete Data File": deletes a database file of the installation folder
// and, when it is the current database, returns the main window to its
// state without one.
#pragma once
#include <string>
#include <vector>

#include "vcl/Form.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The names of the files in folder matching "*.d3d" (the extension in any
// letter case, as the host matches it), sorted by name.
std::vector<std::string> DatabaseFilesIn(const std::string& folder);

// Why the window refuses to delete the typed name, or empty when it takes
// it: a name with a folder separator or a folder's name, and the installed
// program's own files (in any letter case).
std::string RefusedDeleteMessage(const std::string& name);

// Returns the main window to its state without a database.
void ResetMainWindow();

class TForm5 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm5(QWidget* owner = nullptr);

    QListWidget* FileListBox1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void FormShow();
    void BitBtn1Click();
    void FormKeyDown(QKeyEvent* event) override;
    void FileListBox1KeyDown(QKeyEvent* event);
    void Edit1KeyDown(QKeyEvent* event);
    void BitBtn1KeyDown(QKeyEvent* event);
    void BitBtn2KeyDown(QKeyEvent* event);

    // Lists the "*.d3d" files of the folder.
    void SetFileListDirectory(const std::string& folder);

protected:
    // Runs FormShow at every show the program makes, besides the base's
    // once-per-showing FormActivate.
    void showEvent(QShowEvent* event) override;
};

// The open window, while it is shown.
extern TForm5* Form5;

// Opens the window modally with owner as its owner.
void ShowDeleteDataFile(QWidget* owner);
