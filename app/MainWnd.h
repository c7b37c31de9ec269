// The main window of the analysis program: the menu from which every other
// window is opened, the status bar that shows the current database, and the
// commands that open and close a database.
#pragma once
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>

#include "store/MainPort.h"
#include "vcl/Dialogs.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace vcl {
class TGradient;
}

// The two web pages of the Help menu.
inline constexpr const char* SupportPageAddress = "http://www.example.com/DULO3/dulo3.htm";
inline constexpr const char* ResultsSiteAddress = "http://www.example.org/lottery/results.html";
inline constexpr const char* ResultsSiteCaption = "Lottery Results";

// Asks the desktop to open a web address and returns without waiting for
// it. A failure, known once the desktop's opener has ended, is told in a box
// of its own ("Error ExploreWeb") owned by the given window, a QWidget.
// Never raises.
void ExploreWeb(void* owner, const std::string& address);

// Where the logo stands for a screen of the given width, in client
// coordinates of the main window.
struct TLogoPlace {
    int top;
    int left;
};
TLogoPlace LogoPlace(int screenWidth);

class TForm1 : public QMainWindow, public TMainWindowPort {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // What the rest of the program may do to the main window.
    void SetStatusPanel(int index, const std::string& text) override;
    void SetCaptionText(const std::string& caption) override;
    void SetDatabaseMenusEnabled(bool enabled) override;

    // ---- controls ----
    QLabel* Panel2 = nullptr;
    vcl::TGradient* Gradient1 = nullptr;
    QLabel* Image1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 5> Panels{};  // the five panels of StatusBar1
    QMenuBar* MainMenu1 = nullptr;
    vcl::TOpenDialog OpenDialog1;

    QMenu* File1 = nullptr;
    QAction* OpenDatabase1 = nullptr;
    QAction* CloseDatabase1 = nullptr;
    QAction* DeleteDatabase1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Add1 = nullptr;
    QMenu* Analysis1 = nullptr;
    QAction* GraphTotals1 = nullptr;
    QAction* OddEvenRatio1 = nullptr;
    QAction* PercentageRepeats1 = nullptr;
    QAction* HotColdNumbers1 = nullptr;
    QAction* Sums1 = nullptr;
    QAction* SetsGraph1 = nullptr;
    QMenu* Reports1 = nullptr;
    QAction* Totals1 = nullptr;
    QAction* Pairs1 = nullptr;
    QAction* Frequency1 = nullptr;
    QAction* Ordinal1 = nullptr;
    QMenu* DataBase1 = nullptr;
    QAction* Display1 = nullptr;
    QAction* Search1 = nullptr;
    QMenu* Computer1 = nullptr;
    QAction* Picks1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* Dulo3WebSupport1 = nullptr;
    QAction* ResultsSite1 = nullptr;
    QAction* AboutDulo31 = nullptr;

    // ---- handlers ----
    void FormCreate();
    void FormKeyDown(QKeyEvent* event);
    void Open1Click();
    void CloseDatabase1Click();
    void Delete1Click();
    void Exit1Click();
    void Add1Click();
    void GraphTotals1Click();
    void OddEvenRatio1Click();
    void PercentageRepeats1Click();
    void HotColdNumbers1Click();
    void Sums1Click();
    void SetsGraph1Click();
    void Totals1Click();
    void Pairs1Click();
    void Frequency1Click();
    void Ordinal1Click();
    void Display1Click();
    void Search1Click();
    void Picks1Click();
    void Contents1Click();
    void Dulo3WebSupport1Click();
    void ResultsSite1Click();
    void AboutDulo31Click();

    // The five menus that need a database, in menu order.
    std::array<QMenu*, 5> DatabaseMenus() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void CreateStatusBar();
    void ResetPanels();
};
