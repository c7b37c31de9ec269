// Every number field, edit box and text box of every window is named, for
// a screen reader, by the label that explains it.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <memory>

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
#include "support/WindowTest.h"

namespace {

// Adds nothing to test::WindowTest; the fixture exists so the test below runs with that class's
// setup and teardown.
class FieldNamesTest : public test::WindowTest {};

template <typename Form>
std::function<std::unique_ptr<QWidget>()> Make() {
    // Returns a factory rather than a window, so each window is built only inside its own loop
    // pass, under its own trace, and is destroyed by the unique_ptr before the next one is made.
    return [] { return std::make_unique<Form>(); };
}

// The fields a user types into or reads, in the order they were made: spin
// edits, edit boxes (not the one inside a spin edit) and text boxes.
std::vector<QWidget*> Fields(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool spin = qobject_cast<QAbstractSpinBox*>(w) != nullptr;
        // A spin edit keeps a line edit as its child; counting that one too would give each spin
        // edit two entries, so a line edit whose parent is a spin box is skipped.
        const bool edit = qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        const bool box = qobject_cast<QPlainTextEdit*>(w) != nullptr;
        // Fields hidden within the window are left out, so the expected lists hold only what a
        // user can reach.
        if ((spin || edit || box) && w->isVisibleTo(window)) out.push_back(w);
    }
    return out;
}

TEST_F(FieldNamesTest, EveryFieldOfEveryWindowIsNamedByItsLabel) {
    // Each entry pairs the caption used in failure traces with a factory and the expected
    // accessible names, in the order Fields returns the fields.
    const struct {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
        std::vector<QString> names;
    } windows[] = {
        {"Dulo 3", Make<TForm1>(), {}},
        {"Update Database Sub-Menu", Make<TForm3>(), {}},
        {"Add Winning Entries", Make<TForm13>(), {"First digit", "Second digit", "Third digit"}},
        {"Correct It!", Make<TForm14>(),
         {"Change Entry, first digit", "Change Entry, second digit", "Change Entry, third digit",
          "Change Date, month", "Change Date, day", "Change Date, year"}},
        {"Display", Make<TForm7>(), {}},
        {"Delete Data File", Make<TForm5>(), {"Filename:"}},
        {"Sums Graph", Make<TForm4>(), {}},
        {"Sums Analysis Configuration", Make<TForm21>(), {"How Many Draws to Track:"}},
        {"Totals Bar Graph", Make<TForm17>(), {}},
        {"Cumulative Totals Configuration", Make<TForm12>(), {"How Many Draws to Track:"}},
        {"Graph Sets", Make<TForm19>(), {}},
        {"Sets Configuration", Make<TForm20>(), {"Track Sets over past draws"}},
        {"Computer Choices", Make<TForm11>(),
         {"Hot Numbers", "Cold Numbers", "Warm Numbers", "Odd/Even Picks", "Ordinal Picks", "Pairs Picks",
          "Pct. Repeats"}},
        {"Hot/Cold Numbers", Make<TForm18>(), {"Hot", "Cold", "# Days to Evaluate:"}},
        {"Skip/Trace Chart", Make<TForm8>(), {"Skip/Trace Chart for the last 90 days:", "Digits"}},
        {"Odd/Even Ratio", Make<TForm16>(), {}},
        {"Percentage Repeats", Make<TForm15>(), {}},
        {"Totals", Make<TForm6>(), {}},
        {"Pairs", Make<TForm9>(), {}},
        {"Ordinal", Make<TForm10>(), {}},
        {"Search Database", Make<TForm2>(), {"Search Values: 1", "Search Values: 2", "Search Values: 3"}},
        {"About", Make<TAboutBox>(), {}},
    };
    for (const auto& w : windows) {
        // Failures name the window they came from, since every window shares this one loop.
        SCOPED_TRACE(w.window);
        std::unique_ptr<QWidget> window = w.make();
        std::vector<QString> names;
        for (QWidget* field : Fields(window.get())) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            // A field with no accessibility interface ends the whole test here, rather than
            // dropping its name and shifting every later name out of place.
            ASSERT_NE(a, nullptr);
            names.push_back(a->text(QAccessible::Name));
        }
        // Comparing whole vectors checks count, order and text at once; an empty list means the
        // window must have no visible field at all.
        EXPECT_EQ(names, w.names);
    }
}

}  // namespace
