// The settings dialogs of the two bar graphs, "Sums Analysis Configuration"
// and "Cumulative Totals Configuration": one dialog over what differs, its
// look, the graph's N it sets and its help topic.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "analysis/SumsTotalsFixture.h"
#include "analysis/Totgrph.h"
#include "analysis/cumcfg.h"
#include "analysis/sums.h"
#include "analysis/sumscfg.h"
#include "vcl/SpinEdit.h"

namespace {

// One case of saving: the text typed into the field and the N that "&Save" is expected to leave in
// the graph's global.
struct Saved {
    const char* typed;
    std::int32_t saved;
};

// Traits of the sums dialog: each accessor returns a reference to one of the unit's globals, so
// the typed tests can both set the state before a dialog opens and read what it stored. The
// constants are the layout and topic expected of this dialog.
struct SumsDialog {
    using Form = TForm21;
    static Form*& Instance() { return Form21; }
    static std::int32_t& Days() { return sums::SumAnalysisDays; }
    static std::int32_t& LastIndex() { return sums::LastIndex; }
    static bool& DatabaseRead() { return sums::DatabaseRead; }
    static constexpr const char* Caption = "Sums Analysis Configuration";
    static constexpr QSize Size{371, 91};
    static constexpr bool Sizeable = true;
    static constexpr QRect Panel{73, 8, 225, 67};
    static constexpr int FieldHeight = 22;
    static constexpr bool ArialPanel = false;
    static constexpr const char* Help = "sums";
    // N and the last record index before the dialog shows, and what
    // "&Save" takes from the field.
    static constexpr std::int32_t LastIndexBefore = 9, DaysBefore = 4;
    // With the last index at 9, "999" stores 10, so the upper bound here is the last index plus
    // one. "0", the empty text and "-" all store the lower bound 1.
    static std::vector<Saved> SaveCases() { return {{"7", 7}, {"999", 10}, {"0", 1}, {"", 1}, {"-", 1}}; }
};

// Traits of the totals dialog, read the same way as SumsDialog's. It differs in height, fixed
// size, panel top, field height, panel font and help topic.
struct TotalsDialog {
    using Form = TForm12;
    static Form*& Instance() { return Form12; }
    static std::int32_t& Days() { return Totgrph::CumulativeDays; }
    static std::int32_t& LastIndex() { return Totgrph::LastIndex; }
    static bool& DatabaseRead() { return Totgrph::DatabaseRead; }
    static constexpr const char* Caption = "Cumulative Totals Configuration";
    static constexpr QSize Size{371, 84};
    static constexpr bool Sizeable = false;
    static constexpr QRect Panel{73, 9, 225, 67};
    static constexpr int FieldHeight = 23;
    static constexpr bool ArialPanel = true;
    static constexpr const char* Help = "graph";
    static constexpr std::int32_t LastIndexBefore = 5, DaysBefore = 2;
    // Here the last index is 5, so "250" is pulled down to 6. There is no "-" case for this
    // dialog.
    static std::vector<Saved> SaveCases() { return {{"3", 3}, {"250", 6}, {"0", 1}, {"", 1}}; }
};

template <typename Dialog>
class DrawCountFormTest : public sumstotals::GraphTest {
protected:
    // The base SetUp runs first, then the unit is reset, so every typed test starts with N at 0,
    // the last index at 0 and the database flag false.
    void SetUp() override {
        GraphTest::SetUp();
        ResetUnit();
    }
    void TearDown() override {
        ResetUnit();
        // Instance() is a reference to the global form pointer (Form21 or Form12). It is set back
        // to null so no later test sees a pointer to a form from this one.
        Dialog::Instance() = nullptr;
        GraphTest::TearDown();
    }
    // The graph's state as at program start.
    static void ResetUnit() {
        Dialog::Days() = 0;
        Dialog::LastIndex() = 0;
        Dialog::DatabaseRead() = false;
    }
};

using Dialogs = ::testing::Types<SumsDialog, TotalsDialog>;
// Each TYPED_TEST below runs once for SumsDialog and once for TotalsDialog.
TYPED_TEST_SUITE(DrawCountFormTest, Dialogs);

TYPED_TEST(DrawCountFormTest, LayoutAndCaptions) {
    typename TypeParam::Form d;
    EXPECT_EQ(d.windowTitle(), TypeParam::Caption);
    EXPECT_EQ(d.size(), TypeParam::Size);
    // A dialog is taken as sizeable when its minimum and maximum sizes differ. A fixed one has
    // them equal.
    EXPECT_EQ(d.minimumSize() != d.maximumSize(), TypeParam::Sizeable);
    EXPECT_EQ(d.Panel1->geometry(), TypeParam::Panel);
    EXPECT_EQ(d.Panel1->frameShadow(), QFrame::Sunken);
    // Only the totals dialog's panel is expected to use Arial at 11 pixels. The sums panel's font
    // is not checked.
    if (TypeParam::ArialPanel) {
        EXPECT_EQ(d.Panel1->font().family(), "Arial");
        EXPECT_EQ(d.Panel1->font().pixelSize(), 11);
    }
    EXPECT_EQ(d.Label1->text(), "How Many Draws to Track:");
    EXPECT_EQ(d.Label1->parentWidget(), d.Panel1);
    EXPECT_EQ(d.Label1->pos(), QPoint(16, 24));
    EXPECT_EQ(d.SpinEdit1->parentWidget(), d.Panel1);
    // Only the height differs between the two dialogs: 22 for sums, 23 for totals.
    EXPECT_EQ(d.SpinEdit1->geometry(), QRect(160, 16, 41, TypeParam::FieldHeight));
    EXPECT_EQ(d.SpinEdit1->MaxLength(), 3);
    EXPECT_EQ(d.SpinEdit1->MinValue(), 1);
    EXPECT_EQ(d.SpinEdit1->MaxValue(), 730);
    // A dialog that has never been shown holds the spin edit's minimum, 1, not the graph's N.
    EXPECT_EQ(d.SpinEdit1->Value(), 1);
    EXPECT_EQ(d.Button1->text(), "&Save");
    EXPECT_EQ(d.Button1->geometry(), QRect(312, 24, 51, 25));
}

TYPED_TEST(DrawCountFormTest, SaveTakesTheFieldPulledIntoItsRange) {
    for (const Saved& c : TypeParam::SaveCases()) {
        SCOPED_TRACE(c.typed);
        // Both globals are set before the form is built, so showing it loads DaysBefore into the
        // field, as the next check expects.
        TypeParam::LastIndex() = TypeParam::LastIndexBefore;
        TypeParam::Days() = TypeParam::DaysBefore;
        typename TypeParam::Form d;
        this->ShowActive(&d);
        EXPECT_EQ(d.SpinEdit1->Value(), TypeParam::DaysBefore);
        // Saving hides the dialog and writes the clamped value to Days(). For example, "999" with
        // last index 9 gives 10.
        sumstotals::TypeAndSave(d, c.typed);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(TypeParam::Days(), c.saved);
    }
}

TYPED_TEST(DrawCountFormTest, F1OpensTheGraphsTopicFromTheDialogItselfOnly) {
    typename TypeParam::Form d;
    this->ShowActive(&d);
    // The field takes the focus when the dialog opens, so the first F1 below goes to the field and
    // not to the dialog.
    ASSERT_EQ(d.focusWidget(), d.SpinEdit1);
    QTest::keyClick(d.SpinEdit1, Qt::Key_F1);
    EXPECT_TRUE(this->help.empty()) << "the field has the focus";
    // Once the focus moves to the dialog itself, one F1 opens exactly one topic: "sums" or
    // "graph".
    d.setFocus();
    QTest::keyClick(&d, Qt::Key_F1);
    EXPECT_EQ(this->help, std::vector<std::string>{TypeParam::Help});
}

}  // namespace
