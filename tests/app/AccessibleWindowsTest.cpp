// What a screen reader finds in the program's windows: a name on every
// control, the report figures tied to their captions, one object with the
// focus at a time, and an event for the content a command shows anew.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "analysis/Chartfx.h"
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
#include "support/ProgramWindows.h"
#include "support/Accessibility.h"
#include "support/WindowTest.h"
#include "vcl/SpinEdit.h"

namespace {

class AccessibleWindowsTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Nothing of the run's own settings: the entry window's notify
        // option writes "dulo3.ini".
        test::WriteDatabase(DataFileName, test::SampleDraws(20));
    }
};

struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

template <typename Form>
Window Make(const char* name) {
    return {name, [] { return std::make_unique<Form>(); }};
}

// Every window of the program, each as it opens.
std::vector<Window> AllWindows() {
    std::vector<Window> all{Make<TForm1>("Dulo 3")};
    for (const test::ProgramWindow& w : test::ProgramWindows())
        all.push_back({w.name, [make = w.make] { return std::unique_ptr<QWidget>(make()); }});
    return all;
}

std::string Name(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name).toStdString() : "<no interface>";
}

// The controls a user works or reads that a screen reader can only tell
// apart by their names.
bool NeedsName(QAccessibleInterface* a) {
    switch (a->role()) {
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PushButton:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::Chart:
            break;
        default:
            return false;
    }
    // The edit box inside a number field is the field's own.
    QWidget* w = qobject_cast<QWidget*>(a->object());
    return !(w && qobject_cast<QAbstractSpinBox*>(w->parentWidget()));
}

TEST_F(AccessibleWindowsTest, EveryControlAUserReachesHasAName) {
    for (const Window& w : AllWindows()) {
        SCOPED_TRACE(w.name);
        ASSERT_EQ(::chdir(dir.c_str()), 0);  // the delete window moves away
        std::unique_ptr<QWidget> window = w.make();
        ShowActive(window.get());
        test::WalkAccessible(QAccessible::queryAccessibleInterface(window.get()), [](QAccessibleInterface* a) {
            if (a->state().invisible || !NeedsName(a)) return;
            const QObject* o = a->object();
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << "role " << a->role() << " " << (o ? o->metaObject()->className() : "item");
        });
    }
}

TEST_F(AccessibleWindowsTest, ControlsWithoutACaptionAreNamedByWhatTheWindowShowsBesideThem) {
    TForm13 entry;
    TForm3 submenu;
    TForm14 correct;
    TForm7 display;
    TForm5 remove;
    TForm2 search;
    const struct {
        QObject* control;
        std::string name;
    } cases[] = {
        {entry.CheckBox1, "Notify me if an entry matches one of the Computer Choices"},
        {entry.SpinButton1->UpButton(), "Draw Date, next month"},
        {entry.SpinButton1->DownButton(), "Draw Date, previous month"},
        {entry.Calendar1, "Draw Date"},
        {submenu.ListBox1, "Update Database Sub-Menu"},
        {correct.ListBox1, "First, select an entry in the database:"},
        {display.ListBox1, "Winning Lotto Entries"},
        {remove.FileListBox1, "Delete Data File"},
        {search.ListBox1, "Search Database"},
    };
    for (const auto& c : cases) EXPECT_EQ(Name(c.control), c.name);

    // The calendar's days read with the month and year they belong to.
    entry.SetCalendarDay({2026, 3, 17});
    EXPECT_EQ(Name(entry.Calendar1->findChild<QTableView*>()), "Draw Date, March 2026");
}

TEST_F(AccessibleWindowsTest, ReportFiguresAreNamedByTheirRowAndColumn) {
    test::WriteDatabase(DataFileName, {{2003, 3, 1, 1, 2, 3},
                                       {2003, 3, 2, 4, 5, 6},
                                       {2003, 3, 3, 7, 8, 9},
                                       {2003, 3, 4, 0, 1, 2},
                                       {2003, 3, 5, 3, 4, 5}});
    TDigitRatios ratios{};
    ratios[0] = 0.125f;
    test::WriteFile("repeat.dat", std::string(reinterpret_cast<const char*>(ratios.data()), sizeof ratios));
    TForm16 oe;
    ShowActive(&oe);
    TForm15 rep;
    ShowActive(&rep);
    const struct {
        QLabel* label;
        std::string name;
    } cases[] = {
        {oe.Label2, "Total Odd / Even Numbers Drawn, Odd: 8"},
        {oe.Label3, "Total Odd / Even Numbers Drawn: /"},
        {oe.Label4, "Total Odd / Even Numbers Drawn, Even: 7"},
        {oe.Label6, "Percentage (all drawings), Odd: 53.3"},
        {oe.Label8, "Percentage (all drawings), Even: 46.7"},
        {oe.Label10, "Odd / Even Ratio (all drawings), Odd: 1.60"},
        {oe.Label12, "Odd / Even Ratio (all drawings), Even: 1.40"},
        {oe.Label14, "Odd / Even Ratio (last 5 days), Odd: 1.6"},
        {oe.Label16, "Odd / Even Ratio (last 5 days), Even: 1.4"},
        {rep.ValueLabel(0), "% of Repeats, 0: 12.50"},
        {rep.ValueLabel(9), "% of Repeats, 9: 0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Name(c.label), c.name);
        // The screen still shows the bare figure.
        EXPECT_TRUE(QString::fromStdString(c.name).endsWith(c.label->text().simplified()))
            << c.label->text().toStdString();
    }
}

// One object has the focus in the whole application, hidden windows
// included.
void ExpectOneFocus(const char* where) {
    EXPECT_EQ(test::FocusFault(QAccessible::queryAccessibleInterface(qApp)), "") << where;
}

TEST_F(AccessibleWindowsTest, OneObjectHasTheFocusInEveryWindow) {
    for (const Window& w : AllWindows()) {
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        std::unique_ptr<QWidget> window = w.make();
        ShowActive(window.get());
        ExpectOneFocus(w.name);
    }
}

TEST_F(AccessibleWindowsTest, EnteringDrawsMovesNoFocusIntoTheCalendar) {
    test::AccessibilityOn on;
    TForm13 w;
    Form13 = &w;
    ShowActive(&w);
    auto* grid = w.Calendar1->findChild<QTableView*>();
    ASSERT_EQ(QApplication::focusWidget(), w.SpinEdit1);
    ExpectOneFocus("a digit field");

    test::AccessibleEvents events;
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    Form13 = nullptr;
    EXPECT_TRUE(events.Within(grid, QAccessible::Focus).empty()) << "a focus event for a day";
    ExpectOneFocus("after Enter Entry");

    // A day clicked takes the keyboard; once it has left, no day keeps it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 3)).center());
    ASSERT_EQ(QApplication::focusWidget(), grid);
    ExpectOneFocus("a day clicked");
    w.SpinEdit2->setFocus(Qt::TabFocusReason);
    ExpectOneFocus("back in a digit field");
}

struct Expect {
    QObject* object;
    std::vector<QAccessible::Event> types;  // any one of them
    std::size_t atLeast = 1;                 // events of those types
};
struct Command {
    const char* command;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget&)> run;
    std::function<std::vector<Expect>(QWidget&)> expect;
};

// "C&ustomize" of a graph, its dialog closed from inside its own loop:
// the chart drawn again tells its title and its bars.
template <typename Graph, typename Dialog>
Command CustomizeCase(const char* command, Dialog*& dialog) {
    return {command, Make<Graph>("").make,
            [&dialog](QWidget& w) {
                QTimer::singleShot(0, [&dialog] {
                    if (dialog) dialog->close();
                });
                QTest::mouseClick(static_cast<Graph&>(w).Button1, Qt::LeftButton);
            },
            [](QWidget& w) {
                TChartfx* chart = static_cast<Graph&>(w).Chartfx1;
                // The chart's own name, then each of its bars and titles,
                // which read their values in their names.
                const auto children = static_cast<std::size_t>(QAccessible::queryAccessibleInterface(chart)->childCount());
                return std::vector<Expect>{{chart, {QAccessible::NameChanged}, 1 + children}};
            }};
}

// A command's new content is announced: the events a screen reader hears
// arrive for the controls that show it.
TEST_F(AccessibleWindowsTest, ListSearchAndCustomizeAnnounceWhatTheyShow) {
    test::WriteFile("freq.dat", test::CountRecords(std::vector<TDigitCounts>(20, TDigitCounts{1, 2, 0, 1})));
    test::AccessibilityOn on;
    const std::vector<QAccessible::Event> text = {QAccessible::TextInserted, QAccessible::TextUpdated};
    const Command cases[] = {
        {"List", Make<TForm18>("").make,
         [](QWidget& w) {
             auto& f = static_cast<TForm18&>(w);
             f.Edit1->setText("5");
             QTest::mouseClick(f.Button2, Qt::LeftButton);
         },
         [&text](QWidget& w) {
             auto& f = static_cast<TForm18&>(w);
             return std::vector<Expect>{{f.Memo1, text}, {f.Memo2, text}};
         }},
        {"Begin Search", Make<TForm2>("").make,
         [](QWidget& w) {
             auto& f = static_cast<TForm2&>(w);
             f.SetItemIndex(10);
             QTest::mouseClick(f.Button1, Qt::LeftButton);
         },
         [](QWidget& w) {
             auto& f = static_cast<TForm2&>(w);
             return std::vector<Expect>{{f.ListBox1, {QAccessible::TableModelChanged}},
                                        {f.Label3, {QAccessible::NameChanged, QAccessible::ObjectShow}}};
         }},
        CustomizeCase<TForm4>("Customize of the sums graph", Form21),
        CustomizeCase<TForm17>("Customize of the totals graph", Form12),
    };
    for (const Command& c : cases) {
        SCOPED_TRACE(c.command);
        std::unique_ptr<QWidget> window = c.make();
        ShowActive(window.get());
        test::AccessibleEvents events;
        c.run(*window);
        for (const Expect& e : c.expect(*window)) {
            std::size_t sent = 0;
            for (QAccessible::Event type : e.types) sent += events.Within(e.object, type).size();
            EXPECT_GE(sent, e.atLeast) << e.object->metaObject()->className() << " event " << e.types.front();
        }
    }
}

}  // namespace
