/*
 * Builds the main window and runs its menu commands. The constructor loads the embedded pictures,
 * then builds the logo area, the menus and the five status panels, and only then runs FormCreate,
 * which sizes the window to the screen and places the logo. Every menu item is bound by a
 * pointer-to-member table to one TForm1 handler; most handlers only open another window owned by
 * this one. Open1Click and CloseDatabase1Click switch the database menus, the caption and panels 0
 * to 3 between the states with and without a database. Panel 4 holds today's date from start-up
 * on.
 */
#include "app/MainWnd.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "analysis/about.h"
#include "analysis/computer.h"
#include "analysis/Freq.h"
#include "analysis/Oe.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Pick.h"
#include "analysis/Rep.h"
#include "analysis/Search.h"
#include "analysis/Sets.h"
#include "analysis/setscfg.h"
#include "analysis/sums.h"
#include "analysis/Totals.h"
#include "analysis/Totgrph.h"
#include "entry/Add.h"
#include "entry/Win.h"
#include "entry/deldbf.h"
#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "store/AddDraw.h"
#include "store/Draws.h"
#include "store/Rebuild.h"
#include "store/Winners.h"
#include "vcl/Fonts.h"
#include "vcl/Gradient.h"
#include "vcl/Guard.h"
#include "vcl/Help.h"
#include "vcl/Jpeg.h"
#include "vcl/Shell.h"
#include "vcl/Text.h"
#include "win/Drive.h"
#include "win/Host.h"
#include "win/SettingsFiles.h"

// The pictures are compiled into the program's static library, whose
// resources register only when asked.
static void InitAssets() { Q_INIT_RESOURCE(assets); }

namespace {

// The labels panels 0 to 3 show without a database; the start texts are the
// same without the trailing blank.
constexpr const char* kPanelLabels[5] = {"Total Draws: ", "Last Draw Date: ", "Hottest Number: ",
                                         "Coldest Number: ", "Todays Date: "};
// Minimum pixel widths of the five status panels, in panel order.
constexpr int kPanelWidths[5] = {125, 150, 110, 110, 150};

// Pairs an opener result code with the text shown instead of the generic message.
struct ShellErrorText {
    std::intptr_t result;
    const char* text;
};
// Result codes not listed here fall back to the "Error Nr" text built in ExploreWeb.
constexpr ShellErrorText kShellErrors[] = {
    {0, "Error: Out of Memory"},
    {2, "Error: File not found"},
    {3, "Error: Directory not"},
    {11, "Fehler: Wrong format in EXE"},
};

// One screen width with the logo place used for it; only an exact width match selects a row.
struct LogoRow {
    int screenWidth;
    TLogoPlace place;
};
constexpr LogoRow kLogoPlaces[] = {
    {1280, {416, 584}},
    {800, {205, 344}},
    {1024, {288, 456}},
};
// Used for every screen width missing from kLogoPlaces, and as the start place before FormCreate.
constexpr TLogoPlace kDesignedLogoPlace = {205, 344};

// A panel that never shows text. Its size is its frame's whatever its font,
// so laying it out loads no font that nothing draws.
class TEmptyPanel : public QLabel {
public:
    using QLabel::QLabel;
    // A frame width of 1 gives 2 x 2, grown to any minimum size set on the panel; its fixed height
    // of 41 is what actually shows.
    QSize sizeHint() const override { return QSize(2 * frameWidth(), 2 * frameWidth()).expandedTo(minimumSize()); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// Files the program itself writes or deletes beside the database, or in
// the folders it moves to: a database of such a name would be overwritten,
// emptied or deleted by the program's own work.
bool IsProgramFileName(const std::string& name) {
    // Names are compared exactly, so case matters for these lists.
    for (const char* f : StatisticsFiles)
        if (name == f) return true;
    for (const char* f : {TempFileName, WinnersLogName, FrequentFileName})
        if (name == f) return true;
    // The settings files are matched without regard to case, as the host
    // layer finds them.
    return win::IsOneOfNoCase(name, win::SettingsFiles);
}

// Why Open refuses a chosen name, or empty when it takes it.
std::string RefusedNameMessage(const std::string& name) {
    // A name whose cut to 25 characters would make another file current.
    if (rtl::CharacterCount(name) > MaxFileNameLength)
        return "The file name \"" + name + "\" is longer than " + std::to_string(MaxFileNameLength) +
               " characters.\r\nPlease choose a shorter name.";
    // An empty result means the name is accepted.
    if (IsProgramFileName(name)) return win::OwnFileRefusal(name);
    return {};
}

}  // namespace

// The owner is captured as the raw pointer so the message box can be parented to it later.
void ExploreWeb(void* owner, const std::string& address) {
    // The result comes once the desktop's opener has ended; the window goes
    // on meanwhile. The owner is a window of the program.
    auto* window = static_cast<QWidget*>(owner);
    vcl::ShellExecuteOpen(window, address, [owner](std::intptr_t result) {
        // Results above 32 count as success and show nothing.
        if (result > 32) return;
        win::MessageRequest box;
        box.caption = "Error ExploreWeb";
        // The generic text stays unless a listed code replaces it: result 2 shows "Error: File not
        // found", result 5 shows "Error Nr: 5 in ShellExecute".
        box.text = "Error Nr: " + std::to_string(result) + " in ShellExecute";
        for (const auto& e : kShellErrors)
            if (e.result == result) box.text = e.text;
        box.icon = win::MsgIcon::None;
        box.buttons = win::MsgButtons::Ok;
        box.owner = owner;
        win::ShowMessageBox(box);
    });
}

// Width 1024 gives top 288 and left 456; width 1366 matches no row and gives the designed top 205
// and left 344.
TLogoPlace LogoPlace(int screenWidth) {
    for (const auto& row : kLogoPlaces)
        if (row.screenWidth == screenWidth) return row.place;
    return kDesignedLogoPlace;
}

// The resources must be registered before CreateControls loads ":/dulo3.png" and ":/logo.jpg".
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    InitAssets();
    CreateControls();
    CreateMenu();
    CreateStatusBar();

    // Filters to .d3d files and asks before creating a name that does not exist yet.
    OpenDialog1.Title = "Open/Create a Database";
    OpenDialog1.Filter = "Dulo3 Data File (.d3d)|*.d3d";
    OpenDialog1.DefaultExt = "d3d";
    OpenDialog1.InitialDir = win::MapPath(win::InstallFolder);
    OpenDialog1.Options = vcl::ofPathMustExist | vcl::ofCreatePrompt;

    // FormCreate needs Image1 and the panels, so it runs only after the three Create steps.
    vcl::Guard([this] { FormCreate(); });
}

// Clears the global only when it still points at this window, so a pointer set to another window
// is left alone.
TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
    setWindowIcon(QIcon(":/dulo3.png"));
    const QFont arial = vcl::PixelFont("Arial", 13);

    auto* client = new QWidget(this);
    client->setFont(arial);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // An empty raised strip above the gradient; its size comes from TEmptyPanel, not from its
    // font.
    Panel2 = new TEmptyPanel(client);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(41);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    Panel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel2->setAutoFillBackground(true);
    QFont navy = vcl::PixelFont("Arial", 16);
    navy.setItalic(true);
    Panel2->setFont(navy);
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Panel2->setPalette(pal);
    layout->addWidget(Panel2);

    Gradient1 = new vcl::TGradient(client);
    Gradient1->setObjectName("Gradient1");
    Gradient1->SetColorBegin(vcl::clSkyBlue);
    Gradient1->SetColorEnd(vcl::clBlue);
    Gradient1->SetStyle(vcl::TGradientStyle::gsRadialC);
    // Stretch 1 gives the gradient all height the strip does not take.
    layout->addWidget(Gradient1, 1);

    // The logo lies over the gradient at a fixed place, outside the layout.
    Image1 = new QLabel(client);
    Image1->setObjectName("Image1");
    // Mouse events pass through the logo to the gradient beneath.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->setFixedSize(112, 111);
    // A null image, when the picture fails to load, leaves the label empty instead of failing.
    const QImage logo = vcl::TransparentByCorner(vcl::LoadJpegFile(":/logo.jpg"), 24);
    if (!logo.isNull()) Image1->setPixmap(QPixmap::fromImage(logo));
    // The designed place holds until FormCreate moves the logo for the real screen width.
    const TLogoPlace designed = kDesignedLogoPlace;
    Image1->move(designed.left, designed.top);
    Image1->raise();

    setCentralWidget(client);
    // The designed client area.
    resize(760, 558);
}

// The non-native bar keeps the menus inside the window.
void TForm1::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setNativeMenuBar(false);

    struct Item {
        const char* caption;
        // Pointers to members let one table name both the field to fill and the handler to call.
        QAction* TForm1::*item;
        void (TForm1::*handler)();
    };
    struct Menu {
        const char* caption;
        QMenu* TForm1::*menu;
        std::initializer_list<Item> items;
    };
    const Menu menus[] = {
        {"&File", &TForm1::File1,
         {{"&Open Database", &TForm1::OpenDatabase1, &TForm1::Open1Click},
          {"&Close Database", &TForm1::CloseDatabase1, &TForm1::CloseDatabase1Click},
          {"&Delete Database...", &TForm1::DeleteDatabase1, &TForm1::Delete1Click},
          {"E&xit", &TForm1::Exit1, &TForm1::Exit1Click}}},
        {"&Add", &TForm1::Edit1, {{"&Update Database", &TForm1::Add1, &TForm1::Add1Click}}},
        {"A&nalysis", &TForm1::Analysis1,
         {{"&Graph Totals", &TForm1::GraphTotals1, &TForm1::GraphTotals1Click},
          {"&Odd/Even Ratio", &TForm1::OddEvenRatio1, &TForm1::OddEvenRatio1Click},
          {"&Percentage Repeats", &TForm1::PercentageRepeats1, &TForm1::PercentageRepeats1Click},
          {"&Hot/Cold Numbers", &TForm1::HotColdNumbers1, &TForm1::HotColdNumbers1Click},
          {"&Sums Graph", &TForm1::Sums1, &TForm1::Sums1Click},
          {"S&ets Graph", &TForm1::SetsGraph1, &TForm1::SetsGraph1Click}}},
        {"&Reports", &TForm1::Reports1,
         {{"&Totals", &TForm1::Totals1, &TForm1::Totals1Click},
          {"&Pairs", &TForm1::Pairs1, &TForm1::Pairs1Click},
          {"&Skip/Trace Chart", &TForm1::Frequency1, &TForm1::Frequency1Click},
          {"&Ordinal", &TForm1::Ordinal1, &TForm1::Ordinal1Click}}},
        {"&DataBase", &TForm1::DataBase1,
         {{"&Display ", &TForm1::Display1, &TForm1::Display1Click},
          {"&Search", &TForm1::Search1, &TForm1::Search1Click}}},
        {"&Computer", &TForm1::Computer1, {{"&Computer Choices", &TForm1::Picks1, &TForm1::Picks1Click}}},
        {"&Help", &TForm1::Help1,
         {{"&Contents", &TForm1::Contents1, &TForm1::Contents1Click},
          {"Dulo3 Web Support", &TForm1::Dulo3WebSupport1, &TForm1::Dulo3WebSupport1Click},
          {ResultsSiteCaption, &TForm1::ResultsSite1, &TForm1::ResultsSite1Click},
          {"&About Dulo 3", &TForm1::AboutDulo31, &TForm1::AboutDulo31Click}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = MainMenu1->addMenu(vcl::QText(m.caption));
        // Each menu and action is stored in its field before SetDatabaseMenusEnabled reads those
        // fields below.
        this->*m.menu = menu;
        for (const Item& i : m.items) {
            QAction* action = menu->addAction(vcl::QText(i.caption));
            this->*i.item = action;
            // The handler is copied into the lambda because the item list lives only until this
            // function returns.
            auto handler = i.handler;
            vcl::Connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        }
    }
    // With no database open, Add, Analysis, Reports, DataBase and Computer start disabled.
    SetDatabaseMenusEnabled(false);
}

void TForm1::CreateStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(19);
    StatusBar1->setFont(vcl::PixelFont("Arial", 13));
    // Each panel starts with its label minus the trailing blank, for example "Total Draws:".
    for (int i = 0; i < 5; ++i) {
        std::string start = kPanelLabels[i];
        start.pop_back();
        auto* panel = new QLabel(vcl::QText(start), StatusBar1);
        panel->setObjectName(QString("Panel%1").arg(i));
        // The designed width, widened rather than cut when this desktop's
        // font needs more room for the text.
        panel->setMinimumWidth(kPanelWidths[i]);
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        StatusBar1->addWidget(panel);
        Panels[i] = panel;
    }
    setStatusBar(StatusBar1);
}

// File and Help are absent, so they stay enabled whether or not a database is open.
std::array<QMenu*, 5> TForm1::DatabaseMenus() const { return {Edit1, Analysis1, Reports1, DataBase1, Computer1}; }

void TForm1::SetStatusPanel(int index, const std::string& text) {
    // Indexes outside 0 to 4 are ignored without a message.
    if (index >= 0 && index < int(Panels.size())) Panels[index]->setText(vcl::QText(text));
}

void TForm1::SetCaptionText(const std::string& caption) { setWindowTitle(vcl::QText(caption)); }

void TForm1::SetDatabaseMenusEnabled(bool enabled) {
    for (QMenu* m : DatabaseMenus()) m->menuAction()->setEnabled(enabled);
}

// Panel 4, the date, is left as it is.
void TForm1::ResetPanels() {
    for (int i = 0; i < 4; ++i) SetStatusPanel(i, kPanelLabels[i]);
}

void TForm1::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window falls back to 800 x 600.
    const QSize size = screen ? screen->size() : QSize(800, 600);
    resize(size);
    // The 96 pixels-per-inch design needs no scaling here: Qt lays out in
    // device-independent pixels.
    const TLogoPlace place = LogoPlace(size.width());
    // The logo is placed from the screen width, not the window width.
    Image1->move(place.left, place.top);
    SetCaptionText("Dulo 3");
    // Today's date is set once here; it is not refreshed while the program runs.
    SetStatusPanel(4, std::string(kPanelLabels[4]) + rtl::DateToStr(rtl::Date()));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    vcl::Guard([&] { FormKeyDown(event); });
}

void TForm1::FormKeyDown(QKeyEvent* event) {
    // Keys other than the help key do nothing here.
    if (vcl::IsHelpKey(event)) vcl::HelpJump("description");
}

void TForm1::Open1Click() {
    // A cancelled dialog changes nothing.
    if (!OpenDialog1.Execute(this)) return;
    const std::string& path = OpenDialog1.FileName;
    const std::string name = rtl::ExtractFileName(path);
    // A refused name is reported before any state changes, so the open database, if any, stays
    // current.
    if (const std::string refused = RefusedNameMessage(name); !refused.empty()) {
        win::ShowMessage(refused);
        return;
    }
    // Qt's dialog leaves the current directory alone; the statistics files
    // belong beside the database, so move there as the user did.
    const std::string folder = rtl::ExtractFileDir(path);
    // DataFileName keeps only the bare name, so it and the statistics files resolve against this
    // folder.
    if (!folder.empty()) rtl::ChDir(folder);

    SetDatabaseMenusEnabled(true);
    DataFileName = name;
    SetCaptionText(DataFileName);
    win::SetScreenCursor(win::TCursor::crHourGlass);
    // DatabaseExists decides between a fresh zero count and a full rebuild of the statistics from
    // the file.
    if (!DatabaseExists()) {
        // A new database: its file is created by the first draw added.
        SetStatusPanel(0, "Total Draws: 0");
        // Panels 1 to 3 go back to their bare labels, since a new database has no dates or numbers
        // yet.
        for (int i = 1; i < 4; ++i) SetStatusPanel(i, kPanelLabels[i]);
    } else {
        RebuildStatistics();
    }
    // The arrow returns only after the rebuild has finished.
    win::SetScreenCursor(win::TCursor::crArrow);
}

void TForm1::CloseDatabase1Click() {
    // The caption, the database menus and panels 0 to 3 go back to the start-up state.
    SetCaptionText("Dulo 3");
    SetDatabaseMenusEnabled(false);
    ResetPanels();
}

void TForm1::Exit1Click() { close(); }

void TForm1::Delete1Click() { ShowDeleteDataFile(this); }

void TForm1::Add1Click() { ShowUpdateSubMenu(this); }

void TForm1::GraphTotals1Click() { ShowTotalsBarGraph(this); }

void TForm1::OddEvenRatio1Click() { ShowOddEvenRatio(this); }

void TForm1::PercentageRepeats1Click() { ShowPercentageRepeats(this); }

void TForm1::HotColdNumbers1Click() { ShowHotColdNumbers(this); }

void TForm1::Sums1Click() { ShowSumsGraph(this); }

void TForm1::SetsGraph1Click() { ShowSetsGraph(this); }

void TForm1::Totals1Click() { ShowTotalsReport(this); }

void TForm1::Pairs1Click() { ShowPairsReport(this); }

void TForm1::Frequency1Click() { ShowSkipTraceChart(this); }

void TForm1::Ordinal1Click() { ShowOrdinalReport(this); }

void TForm1::Display1Click() { ShowWinningEntries(this); }

void TForm1::Search1Click() { ShowSearchDatabase(this); }

void TForm1::Picks1Click() { ShowComputerChoices(this); }

void TForm1::AboutDulo31Click() { ShowAboutBox(this); }

void TForm1::Contents1Click() { vcl::HelpContents(); }

// Both Help web items go through ExploreWeb, so a failure shows its own box owned by this window.
void TForm1::Dulo3WebSupport1Click() { ExploreWeb(this, SupportPageAddress); }

void TForm1::ResultsSite1Click() { ExploreWeb(this, ResultsSiteAddress); }
