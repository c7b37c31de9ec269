// "Winning Lotto Entries": the stored draws, newest first, read only.
#pragma once
#include <QDialog>

class QKeyEvent;
class QListWidget;
class QPushButton;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* owner = nullptr);

    QListWidget* ListBox1;
    QPushButton* BitBtn1;

    // Builds the list, as the update sub-menu does.
    void FormActivate();
    void FormKeyDown(QKeyEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool activated_ = false;
};

// The open window, while it is shown.
extern TForm7* Form7;

// Opens the window modally with owner as its owner.
void ShowWinningEntries(QWidget* owner);
