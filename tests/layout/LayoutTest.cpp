// Every window of both programs, shown over a full database in the faces
// the programs install: each text a control shows lies whole inside the
// control, each control inside its parent, and no two controls overlap.
//
// With DULO3_LAYOUT_SHOTS set to a folder, each window is also saved there
// as a picture (run on a real display to see what a user sees).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/Freq.h"
#include "analysis/Oe.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Pick.h"
#include "analysis/Rep.h"
#include "analysis/Search.h"
#include "analysis/Sets.h"
#include "analysis/Totals.h"
#include "analysis/Totgrph.h"
#include "analysis/about.h"
#include "analysis/computer.h"
#include "analysis/cumcfg.h"
#include "analysis/setscfg.h"
#include "analysis/sums.h"
#include "analysis/sumscfg.h"
#include "app/MainWnd.h"
#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/Update.h"
#include "entry/Win.h"
#include "entry/deldbf.h"
#include "installer/main.h"
#include "rtl/SysUtils.h"
#include "store/Rebuild.h"
#include "store/Winners.h"
#include "support/WindowTest.h"
#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "vcl/Fonts.h"
#include "vcl/Help.h"
#include "vcl/SpinEdit.h"
#include "win/Drive.h"

namespace {

using Faults = std::vector<std::string>;

std::string Describe(const QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    if (text.isEmpty()) text = w->objectName();
    return std::string(w->metaObject()->className()) + " \"" + text.left(40).toStdString() + "\"";
}

std::string Size(const QRect& r) { return std::to_string(r.width()) + "x" + std::to_string(r.height()); }

void Fault(Faults& out, const QWidget* w, const std::string& what) { out.push_back(Describe(w) + ": " + what); }

// The room a text takes in the font, mnemonic marks not shown.
QSize TextSize(const QFontMetrics& fm, const QString& text) { return fm.size(Qt::TextShowMnemonic, text); }

QRect LabelRoom(const QLabel* l) {
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

// Where a label's lines lie, in the label's coordinates.
QRect LabelText(const QLabel* l) {
    int flags = int(l->alignment()) | Qt::TextShowMnemonic;
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    return l->fontMetrics().boundingRect(LabelRoom(l), flags, l->text());
}

// The ink of a one-line text whose line box starts at top: a line is shown
// whole when its glyphs are, though the blank above and below them is cut.
QRect Ink(const QFontMetrics& fm, const QString& text, int left, int top) {
    QString shown = text;
    shown.remove(QRegularExpression("&(?!&)"));
    return fm.tightBoundingRect(shown).translated(left, top + fm.ascent());
}

bool ShowsText(const QLabel* l) { return !l->text().isEmpty() && l->pixmap().isNull(); }

void CheckLabel(const QLabel* l, Faults& out) {
    if (!ShowsText(l)) return;
    const QRect room = LabelRoom(l);
    const QRect text = LabelText(l);
    const bool oneLine = !l->wordWrap() && !l->text().contains('\n');
    const QRect ink = Ink(l->fontMetrics(), l->text(), text.left(), text.top());
    const bool whole = oneLine ? text.left() >= room.left() && text.right() <= room.right() &&
                                     ink.top() >= room.top() && ink.bottom() <= room.bottom()
                               : room.contains(text);
    if (!whole) Fault(out, l, "text needs " + Size(text) + ", label shows " + Size(room));
}

void CheckButton(const QAbstractButton* b, Faults& out) {
    if (b->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    QSize need = TextSize(b->fontMetrics(), b->text());
    if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
    if (need.width() > room.width() || need.height() > room.height())
        Fault(out, b, "text needs " + Size(QRect(QPoint(), need)) + ", button shows " + Size(room));
}

QStyleOptionGroupBox GroupOption(const QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | (g->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    return opt;
}

// The room of a group box that lies inside its frame and below its title.
QRect GroupContents(const QGroupBox* g) {
    const QStyleOptionGroupBox opt = GroupOption(g);
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g);
}

void CheckGroupBox(const QGroupBox* g, Faults& out) {
    if (g->title().isEmpty()) return;
    const QStyleOptionGroupBox opt = GroupOption(g);
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // Nothing but the box's own edges cuts its title.
    const QRect ink = Ink(g->fontMetrics(), g->title(), title.left(), title.top());
    if (!g->rect().contains(title) || !g->rect().contains(ink))
        Fault(out, g, "title needs " + Size(ink) + ", shows " + Size(title.intersected(g->rect())));
}

int ItemTextMargin(const QWidget* w) { return 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1); }

void CheckList(const QListWidget* list, Faults& out) {
    const int room = list->viewport()->width();
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const QFontMetrics fm(item->font().resolve(list->font()));
        const int need = fm.horizontalAdvance(item->text()) + ItemTextMargin(list);
        const QRect r = list->visualItemRect(item);
        // A list shows whole lines only: none is cut at the foot.
        if (r.bottom() >= view.top() && r.top() <= view.bottom() && (r.top() < view.top() || r.bottom() > view.bottom()))
            Fault(out, list, "line \"" + item->text().toStdString() + "\" is cut: " + Size(r.intersected(view)) + " of " + Size(r) + " shown");
        if (need > room || fm.height() > r.height())
            Fault(out, list,
                  "line \"" + item->text().toStdString() + "\" needs " + std::to_string(need) + "x" +
                      std::to_string(fm.height()) + ", shows " + std::to_string(room) + "x" + std::to_string(r.height()));
    }
}

void CheckGrid(const QTableWidget* grid, Faults& out) {
    const QRect view = grid->viewport()->rect();
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            if (!item || item->text().isEmpty()) continue;
            const QFontMetrics fm(item->font().resolve(grid->font()));
            // The part of the cell on screen: a fitted grid may cut its
            // last row or column by a pixel or two.
            const QRect cell = grid->visualItemRect(item).intersected(view);
            const int need = fm.horizontalAdvance(item->text()) + ItemTextMargin(grid);
            if (need > cell.width() || fm.height() > cell.height())
                Fault(out, grid,
                      "cell " + std::to_string(r) + "," + std::to_string(c) + " \"" + item->text().toStdString() +
                          "\" needs " + std::to_string(need) + "x" + std::to_string(fm.height()) + ", shows " +
                          Size(cell));
        }
}

// Any other view of items (the open dialog's file list, its side bar): each
// shown cell is as wide as its delegate asks, icon and text together.
void CheckItemView(const QAbstractItemView* view, Faults& out) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const QRect shown = view->viewport()->rect();
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < model->rowCount(root); ++r)
        for (int c = 0; c < model->columnCount(root); ++c) {
            const QModelIndex index = model->index(r, c, root);
            const QRect cell = view->visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || !cell.intersects(shown) || cell.width() <= 0) continue;
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
            const int need = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (need > cell.width())
                Fault(out, view, "cell " + std::to_string(r) + "," + std::to_string(c) + " \"" + text.toStdString() +
                                     "\" needs " + std::to_string(need) + ", shows " + std::to_string(cell.width()));
        }
}

// The text room of a one-line edit, in its own coordinates.
QRect EditRoom(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins margins = e->textMargins();
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(margins).adjusted(2, 0, -2, 0);
}

void CheckEdit(const QWidget* owner, const QLineEdit* e, QString widest, Faults& out) {
    if (e->text().size() > widest.size()) widest = e->text();
    if (widest.isEmpty()) return;
    const QRect room = EditRoom(e);
    const QFontMetrics fm(e->font());
    if (fm.horizontalAdvance(widest) > room.width() || fm.height() > room.height())
        Fault(out, owner,
              "text \"" + widest.toStdString() + "\" needs " + std::to_string(fm.horizontalAdvance(widest)) + "x" +
                  std::to_string(fm.height()) + ", field shows " + Size(room));
}

void CheckSpinEdit(const vcl::TSpinEdit* s, Faults& out) {
    const auto* e = s->findChild<QLineEdit*>();
    if (!e) return;
    // The widest text the field takes: as many of the widest digit as it allows.
    const int length = s->MaxLength() > 0 ? s->MaxLength() : 1;
    CheckEdit(s, e, QString(length, QLatin1Char('0')), out);
}

void CheckMemo(const QPlainTextEdit* memo, Faults& out) {
    const QRect view = memo->viewport()->rect();
    const bool scrollsDown = memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool scrollsAcross =
        memo->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || memo->lineWrapMode() != QPlainTextEdit::NoWrap;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor start(b), end(b);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect first = memo->cursorRect(start), last = memo->cursorRect(end);
        const std::string line = "line \"" + b.text().left(30).toStdString() + "\"";
        if (!scrollsDown && last.bottom() > view.bottom())
            Fault(out, memo, line + " ends at " + std::to_string(last.bottom()) + ", below the box's " + std::to_string(view.bottom()));
        if (!scrollsAcross && (last.right() > view.right() || first.left() < view.left()))
            Fault(out, memo, line + " runs past the box's width " + std::to_string(view.width()));
    }
}

// Controls whose inside is their own business: no further control is
// looked for in them.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || w->inherits("QMenuBar") || w->inherits("TChartfx");
}

// Where a control paints: a label only where its text lies, a button box
// only where its buttons are.
QRect Painted(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w); l && ShowsText(l))
        return LabelText(l).translated(w->geometry().topLeft()).intersected(w->geometry());
    // A size grip's dots fill the lower right half of its square.
    if (qobject_cast<const QSizeGrip*>(w)) return w->geometry().adjusted(w->width() / 2, w->height() / 2, 0, 0);
    if (qobject_cast<const QDialogButtonBox*>(w)) {
        QRect buttons;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w)) buttons |= b->geometry().translated(w->geometry().topLeft());
        return buttons;
    }
    return w->geometry();
}

void CheckControl(const QWidget* w, Faults& out) {
    if (auto* l = qobject_cast<const QLabel*>(w)) CheckLabel(l, out);
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) CheckButton(b, out);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) CheckGroupBox(g, out);
    if (auto* list = qobject_cast<const QListWidget*>(w)) CheckList(list, out);
    if (auto* grid = qobject_cast<const QTableWidget*>(w)) CheckGrid(grid, out);
    if (auto* view = qobject_cast<const QAbstractItemView*>(w);
        view && !qobject_cast<const QListWidget*>(w) && !qobject_cast<const QTableWidget*>(w))
        CheckItemView(view, out);
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) CheckMemo(memo, out);
    if (auto* s = qobject_cast<const vcl::TSpinEdit*>(w)) CheckSpinEdit(s, out);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) CheckEdit(e, e, e->text(), out);
}

using Names = std::vector<QString>;

// The controls of one parent: each checked, each inside the parent's room,
// none over another but the decorations named in under; then the same
// inside each container.
void CheckChildren(const QWidget* parent, const Names& under, Faults& out) {
    std::vector<const QWidget*> shown;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(parent)) shown.push_back(w);
    const auto* group = qobject_cast<const QGroupBox*>(parent);
    const QRect room = group ? GroupContents(group) : parent->rect();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        CheckControl(w, out);
        if (!room.contains(Painted(w)))
            Fault(out, w, "lies outside the room of " + Describe(parent) + " (" + Size(room) + ")");
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const bool decoration = std::count(under.begin(), under.end(), w->objectName()) ||
                                    std::count(under.begin(), under.end(), shown[j]->objectName());
            if (!decoration && Painted(w).intersects(Painted(shown[j])))
                Fault(out, w, "overlaps " + Describe(shown[j]));
        }
        if (!IsControl(w) || qobject_cast<const QGroupBox*>(w)) CheckChildren(w, under, out);
    }
}

Faults CheckWindow(const QWidget* window, const Names& under) {
    Faults out;
    CheckChildren(window, under, out);
    return out;
}

// ---- the windows ----

struct WindowCase {
    const char* name;
    std::function<std::shared_ptr<QWidget>()> open;
    std::function<void(QWidget*)> use;  // what is done before the look, if anything
    Names under = {};                    // decorations other controls lie on
};

// A case is known by its window's name in the test's output.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// Opens Form with its unit's instance set, as its launcher does.
template <typename Form, typename Instance = Form>
std::function<std::shared_ptr<QWidget>()> Opens(Instance** instance) {
    return [instance] {
        auto* w = new Form(nullptr);
        if (instance) *instance = w;
        return std::shared_ptr<QWidget>(w, [instance](QWidget* p) {
            if (instance) *instance = nullptr;
            delete p;
        });
    };
}

TForm20* NoInstance20 = nullptr;

// The widest texts the main window's status bar shows.
void FillPanels(QWidget* w) {
    auto* form = static_cast<TForm1*>(w);
    const char* texts[5] = {"Total Draws: 731", "Last Draw Date: 12/31/2002", "Hottest Number: 8",
                            "Coldest Number: 8", "Todays Date: 12/31/2026"};
    for (int i = 0; i < 5; ++i) form->SetStatusPanel(i, texts[i]);
}

void SearchDoubles(QWidget* w) {
    auto* form = static_cast<TForm2*>(w);
    form->RadioGroup1Items.back()->click();  // "Doubles"
    form->Button1->click();
}

void PickFirstLine(QWidget* w) {
    auto* form = static_cast<TForm14*>(w);
    form->ListBox1->setCurrentRow(form->ListBox1->count() - 1);
    form->ListBox1->scrollToBottom();
}

// The help viewer, showing a topic or the contents ("" for them).
std::function<std::shared_ptr<QWidget>()> HelpViewer(const char* keyword) {
    return [keyword] {
        vcl::ApplicationHelpFile() = "Dulo3.hlp";
        const vcl::HelpBackend recorder = vcl::SetHelpBackend(nullptr);
        if (*keyword) vcl::HelpJump(keyword);
        else vcl::HelpContents();
        vcl::SetHelpBackend(recorder);
        QWidget* viewer = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QTextBrowser*>()) viewer = w;
        EXPECT_NE(viewer, nullptr) << "no help viewer shown";
        return std::shared_ptr<QWidget>(viewer, [](QWidget* w) { delete w; });
    };
}

// A message box as the program shows it, with the longest texts it puts in.
std::function<std::shared_ptr<QWidget>()> Box(win::MsgIcon icon, win::MsgButtons buttons, std::string text,
                                              bool positioned = false) {
    return [=] {
        win::MessageRequest r;
        r.caption = "Dulo 3";
        r.text = text;
        r.icon = icon;
        r.buttons = buttons;
        r.positioned = positioned;
        r.x = 375;
        r.y = 230;
        return std::shared_ptr<QWidget>(vcl::NewMessageBox(r).release());
    };
}

// "Open/Create a Database" with the main window's settings, in the
// installation folder.
std::shared_ptr<QWidget> OpenDialog() {
    TForm1 main;
    return std::make_shared<vcl::TFileOpenDialog>(nullptr, main.OpenDialog1);
}

// The folder's files are listed by a thread of their own.
void ListFiles(QWidget* w) {
    auto* dialog = static_cast<QFileDialog*>(w);
    auto* files = dialog->findChild<QAbstractItemView*>("treeView");
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 3; }));
}

const WindowCase kWindows[] = {
    {"MainWindow", Opens<TForm1>(&Form1), FillPanels, {"Gradient1"}},
    {"UpdateSubMenu", Opens<TForm3>(&Form3), {}},
    {"WinningLottoEntries", Opens<TForm7>(&Form7), {}},
    {"DeleteDataFile", Opens<TForm5>(&Form5), {}},
    {"AddWinningEntries", Opens<TForm13>(&Form13), {}},
    {"CorrectIt", Opens<TForm14>(&Form14), PickFirstLine},
    {"SumsGraph", Opens<TForm4>(&Form4), {}},
    {"SumsAnalysisConfiguration", Opens<TForm21>(&Form21), {}},
    {"TotalsBarGraph", Opens<TForm17>(&Form17), {}},
    {"CumulativeTotalsConfiguration", Opens<TForm12>(&Form12), {}},
    {"GraphSets", Opens<TForm19>(&Form19), {}},
    {"SetsConfiguration", Opens<TForm20>(&NoInstance20), {}},
    {"ComputerChoices", Opens<TForm11>(&Form11), {}},
    {"HotColdNumbers", Opens<TForm18>(&Form18), {}},
    {"SkipTraceChart", Opens<TForm8>(&Form8), {}},
    {"TotalsReport", Opens<TForm6>(&Form6), {}},
    {"OddEven", Opens<TForm16>(&Form16), {}},
    {"PercentRepeats", Opens<TForm15>(&Form15), {}},
    {"OrdinalReport", Opens<TForm10>(&Form10), {}},
    {"PairsReport", Opens<TForm9>(&Form9), {}},
    {"About", Opens<TAboutBox>(&AboutBox), {}, {"Panel1Bevel"}},
    {"SearchDatabase", Opens<TForm2>(&Form2), SearchDoubles},
    {"Setup", Opens<setup::TForm1>(&setup::Form1), {}},
    {"HelpTopic", HelpViewer("pick"), {}},
    {"HelpContents", HelpViewer(""), {}},
    {"ErrorBox", Box(win::MsgIcon::Error, win::MsgButtons::Ok, "'9999999999' is not a valid integer value."), {}},
    {"SearchTypeMessage", Box(win::MsgIcon::None, win::MsgButtons::Ok, "You forgot to select a Search Type"), {}},
    {"DeleteQuestion",
     Box(win::MsgIcon::Warning, win::MsgButtons::YesNo,
         "You have chosen to delete this database file:  pick3 evening draws 2.d3d\r\nDo you wish to proceed?"),
     {}},
    {"WinnerNotice",
     Box(win::MsgIcon::None, win::MsgButtons::Ok, std::string("W I N N E R\r\n") + WinnerCategories[6].MessageText + "8  1  6",
         true),
     {}},
    {"OwnFileRefused",
     Box(win::MsgIcon::None, win::MsgButtons::Ok,
         "The file name \"dulo3 winners.txt\" is the name of one of the program's own files.\r\nPlease choose another name."),
     {}},
    {"OpenDialog", OpenDialog, ListFiles},
};

class LayoutTest : public test::WindowTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        // A full database whose dates run up to ten characters, and every
        // statistics file it gives.
        test::WriteDatabase(DataFileName, test::SampleDraws(MaxDraws - 1));
        test::FakeMainWindow panels;
        const auto cursor = win::SetCursorBackend(nullptr);
        RebuildStatistics();
        win::SetCursorBackend(cursor);
        // Databases of the installation folder with names up to the
        // 25 characters kept, and sets of every size.
        const std::string install = win::MapPath(win::InstallFolder);
        std::filesystem::create_directories(install);
        for (const char* name : {"lotto.d3d", "pick3 evening draws 2.d3d", "W.d3d"}) test::WriteFile(install + "/" + name, "");
        std::vector<std::string> sets{"730"};
        for (int s = 1; s <= 5; ++s)
            for (int d = 0; d < 10; ++d) sets.push_back(d < 12 - 2 * s ? "0" : "1");
        test::WriteFile(SetsConfigFile(), test::Lines(sets));
        test::WriteFile("readme.1st", test::ReadFile(DULO3_README));
        // The help files, where the viewer looks for them.
        const std::filesystem::path assets = std::filesystem::path(DULO3_README).parent_path();
        for (const char* name : {"Dulo3.hlp", "dulo3.cnt"}) test::WriteFile(name, test::ReadFile((assets / name).string()));
    }
};

TEST(Faces, EachNamedFaceIsDrawnInItsFamily) {
    for (const vcl::TFace& face : vcl::Faces()) {
        const QFontInfo drawn(vcl::PixelFont(face.Name, 13));
        EXPECT_EQ(drawn.family().toStdString(), face.Family) << face.Name;
        EXPECT_EQ(drawn.bold(), face.Bold) << face.Name;
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
}

TEST_P(LayoutTest, EveryTextShownWhole) {
    const WindowCase& c = GetParam();
    const std::shared_ptr<QWidget> window = c.open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    if (c.use) c.use(window.get());
    QApplication::processEvents();

    if (const char* shots = std::getenv("DULO3_LAYOUT_SHOTS"))
        window->grab().save(QDir(shots).filePath(QString(c.name) + ".png"));
    const Faults faults = CheckWindow(window.get(), c.under);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << c.name << ":" << all;
    EXPECT_TRUE(Shown().empty()) << "a box was shown: " << Shown().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
