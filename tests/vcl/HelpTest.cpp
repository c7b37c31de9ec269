// The help file and its contents: the program's own files hold a topic for
// every keyword the windows ask for, and the viewer shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <memory>
#include <set>

#include "support/Accessibility.h"
#include "support/TestSupport.h"
#include "vcl/Application.h"
#include "vcl/Help.h"
#include "vcl/HelpFile.h"

namespace {

// The build names the folder: a compiler cache may make __FILE__ relative.
std::string AssetPath(const std::string& name) { return std::string(DULO3_ASSETS_DIR) + "/" + name; }

// Every keyword a window of the program opens on F1.
const char* const kKeywords[] = {"description", "update", "addto", "correct", "delete", "dis",
                                 "sums",        "Sets",   "graph", "pick",    "hc",     "oe",
                                 "pct",         "sea",    "ord",   "pair",    "freq",   "tot"};

// Only top-level widgets are searched for a QDialog titled "Dulo 3 Help", so a viewer owned by
// another window is not found; null when there is none.
QDialog* FindViewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->windowTitle() == "Dulo 3 Help") return d;
    return nullptr;
}

}  // namespace

TEST(HelpFile, TheProgramsHelpHasATopicForEveryKeyword) {
    const vcl::HelpFile help = vcl::HelpFile::Load(AssetPath("Dulo3.hlp"));
    // The counts must be equal, so the file holds no topic beyond the listed keywords.
    ASSERT_EQ(help.topics.size(), std::size(kKeywords));
    for (const char* k : kKeywords) {
        const vcl::HelpTopic* t = help.Find(k);
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->keyword, k);
        EXPECT_FALSE(t->title.empty()) << k;
        // Each topic text must be longer than 80 bytes.
        EXPECT_GT(t->text.size(), 80u) << k << ": a few sentences at least";
    }
}

TEST(HelpFile, TheContentsListEveryTopicOnceUnderAHeading) {
    const vcl::HelpFile help = vcl::HelpFile::Load(AssetPath("Dulo3.hlp"));
    ASSERT_FALSE(help.contents.empty());
    // The contents open with a level-1 heading that has no keyword; every entry that has a keyword
    // must be at level 2.
    EXPECT_EQ(help.contents.front().level, 1);
    EXPECT_TRUE(help.contents.front().keyword.empty());
    std::multiset<std::string> listed;
    for (const auto& e : help.contents) {
        if (e.keyword.empty()) continue;
        EXPECT_EQ(e.level, 2) << e.title;
        const vcl::HelpTopic* t = help.Find(e.keyword);
        ASSERT_NE(t, nullptr) << e.keyword;
        EXPECT_EQ(e.title, t->title);
        // A multiset counts repeats, so a topic listed twice fails the count of one below.
        listed.insert(e.keyword);
    }
    for (const char* k : kKeywords) EXPECT_EQ(listed.count(k), 1u) << k;
}

TEST(HelpFile, ParsesTopicsAndContents) {
    // Text before the first "#" line is dropped; "#keyword title" starts a topic, and its CR LF
    // lines become \n without the trailing blank line.
    const vcl::HelpFile h = vcl::HelpFile::Parse(
        "stray line before any topic\r\n#one First topic\r\nLine a\r\n\r\nLine b\r\n\r\n#Two\r\nonly\r\n",
        ":Base x.hlp\r\n1 Heading\r\n2 First topic=one\r\n\r\nnot an entry\r\n2 Second=Two\r\n");
    ASSERT_EQ(h.topics.size(), 2u);
    EXPECT_EQ(h.topics[0].keyword, "one");
    EXPECT_EQ(h.topics[0].title, "First topic");
    EXPECT_EQ(h.topics[0].text, "Line a\n\nLine b");
    EXPECT_EQ(h.topics[1].title, "");
    EXPECT_EQ(h.topics[1].text, "only");
    // Keywords match without regard to case; an unknown one finds nothing.
    EXPECT_EQ(h.Find("ONE"), &h.topics[0]);
    EXPECT_EQ(h.Find("two"), &h.topics[1]);
    EXPECT_EQ(h.Find("three"), nullptr);
    // The ":Base" line, the blank line and "not an entry" give no entries, which leaves Heading,
    // First topic and Second.
    ASSERT_EQ(h.contents.size(), 3u);
    EXPECT_EQ(h.contents[0].title, "Heading");
    EXPECT_EQ(h.contents[0].keyword, "");
    EXPECT_EQ(h.contents[2].level, 2);
    EXPECT_EQ(h.contents[2].title, "Second");
    EXPECT_EQ(h.contents[2].keyword, "Two");
}

TEST(Help, F1IsTheHelpKeyWhateverModifiersAreHeld) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool help;
    };
    const Case cases[] = {
        {Qt::Key_F1, Qt::NoModifier, true},      {Qt::Key_F1, Qt::ShiftModifier, true},
        {Qt::Key_F1, Qt::ControlModifier, true}, {Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier, true},
        {Qt::Key_F2, Qt::NoModifier, false},     {Qt::Key_H, Qt::ControlModifier, false},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        // F1 counts as the help key with any modifiers held; other keys do not, even with Ctrl.
        EXPECT_EQ(vcl::IsHelpKey(&e), c.help) << c.key << " " << c.mods;
    }
    // A null event is not the help key.
    EXPECT_FALSE(vcl::IsHelpKey(nullptr));
}

class HelpViewerTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // With the backend cleared, HelpJump and HelpContents use the real viewer, which looks for
        // the help file by this name.
        previous_ = vcl::SetHelpBackend(nullptr);
        vcl::ApplicationHelpFile() = "Dulo3.hlp";
    }
    void TearDown() override {
        // The viewer outlives each request, so it is deleted here to keep tests apart; delete on
        // null does nothing.
        delete FindViewer();
        vcl::SetHelpBackend(previous_);
        TempDirTest::TearDown();
    }
    void CopyHelpFiles() {
        // The files are copied into the current directory, the temporary folder, where
        // FindHelpFile looks.
        test::WriteFile("Dulo3.hlp", test::ReadFile(AssetPath("Dulo3.hlp")));
        test::WriteFile("dulo3.cnt", test::ReadFile(AssetPath("dulo3.cnt")));
    }

private:
    vcl::HelpBackend previous_;
};

TEST_F(HelpViewerTest, FindsTheHelpFileWithoutRegardToCase) {
    // The installer lays the files out as "dulo3.hlp" and "DULO3.CNT" here.
    test::WriteFile("dulo3.hlp", test::ReadFile(AssetPath("Dulo3.hlp")));
    test::WriteFile("DULO3.CNT", test::ReadFile(AssetPath("dulo3.cnt")));
    const std::string found = vcl::FindHelpFile("Dulo3.hlp");
    // The match ignores case but returns the name as it is on disk.
    EXPECT_EQ(found, dir + "/dulo3.hlp");
    vcl::HelpFile help = vcl::HelpFile::Load(found);
    EXPECT_NE(help.Find("description"), nullptr);
    EXPECT_FALSE(help.contents.empty());
}

TEST_F(HelpViewerTest, ABackendTakesTheRequestsInsteadOfTheViewer) {
    std::vector<std::string> requests;
    vcl::SetHelpBackend([&](const std::string& r) { requests.push_back(r); });
    vcl::HelpJump("pick");
    vcl::HelpContents();
    // The backend gets the keyword for a jump and "contents" for the contents.
    EXPECT_EQ(requests, (std::vector<std::string>{"pick", "contents"}));
    EXPECT_EQ(FindViewer(), nullptr);
}

TEST_F(HelpViewerTest, ShowsATopicThenTheContentsFromTheCurrentDirectory) {
    CopyHelpFiles();
    EXPECT_EQ(vcl::FindHelpFile("Dulo3.hlp"), dir + "/Dulo3.hlp");
    vcl::HelpJump("oe");
    QDialog* viewer = FindViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    auto* text = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisibleTo(viewer));
    EXPECT_TRUE(text->toPlainText().startsWith("Odd / Even")) << text->toPlainText().toStdString();
    EXPECT_TRUE(text->toPlainText().contains("the odd ones (1, 3, 5, 7, 9)"));

    vcl::HelpContents();
    auto* list = viewer->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(viewer));
    EXPECT_FALSE(text->isVisibleTo(viewer));
    // More than 18 entries: one for each of the 18 keywords, plus headings.
    ASSERT_GT(list->count(), 18);
    EXPECT_EQ(list->item(0)->text(), "Getting started");
    // Opening an entry of the list shows its topic in the same window.
    QListWidgetItem* entry = list->item(1);
    EXPECT_EQ(entry->data(Qt::UserRole).toString(), "description");
    // Emitting the signal directly stands for the user activating the entry.
    emit list->itemActivated(entry);
    EXPECT_TRUE(text->isVisibleTo(viewer));
    EXPECT_TRUE(text->toPlainText().startsWith("Dulo 3 and its main window"));
    EXPECT_EQ(FindViewer(), viewer);  // one viewer for the whole run
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HelpViewerTest, EnterOnASelectedTopicOfTheContentsOpensIt) {
    CopyHelpFiles();
    // Both keys run in turn on the same viewer, which is reused between rounds.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter);
        vcl::HelpContents();
        QDialog* viewer = FindViewer();
        ASSERT_NE(viewer, nullptr);
        viewer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        auto* list = viewer->findChild<QListWidget*>();
        auto* text = viewer->findChild<QTextBrowser*>();
        // The contents open with the keyboard in the list, on its first topic.
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), "description");
        // Down to the topic under "Keeping the database", then Enter.
        QTest::keyClick(list, Qt::Key_Down);
        // Two presses of Down move from "description" to "update", as the assertion checks.
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentItem()->data(Qt::UserRole).toString(), "update");
        QTest::keyClick(list, enter);
        EXPECT_FALSE(list->isVisibleTo(viewer));
        EXPECT_TRUE(text->isVisibleTo(viewer));
        EXPECT_TRUE(text->toPlainText().startsWith("Update Database Sub-Menu")) << text->toPlainText().toStdString();
    }
}

TEST_F(HelpViewerTest, TopicLinesBeginningWithADashOrANumberAreListItems) {
    test::WriteFile("Dulo3.hlp",
                    "#k Title\nLead text:\n- first item\n  goes on\n- second\n\n1. step one\n2. step two\n");
    test::WriteFile("dulo3.cnt", "1 Heading\n2 Title=k\n");
    vcl::HelpJump("k");
    auto* text = FindViewer()->findChild<QTextBrowser*>();
    const QTextDocument* doc = text->document();
    QStringList items;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.textList()) items << QString::number(b.textList()->format().style()) + ":" + b.text();
    const QString bullet = QString::number(QTextListFormat::ListDisc);
    const QString number = QString::number(QTextListFormat::ListDecimal);
    EXPECT_EQ(items, QStringList({bullet + ":first item goes on", bullet + ":second", number + ":step one",
                                  number + ":step two"}));
    EXPECT_TRUE(text->toPlainText().contains("Lead text:"));
}

TEST_F(HelpViewerTest, AnUnknownKeywordSaysSoInTheViewer) {
    CopyHelpFiles();
    vcl::HelpJump("nosuch");
    QDialog* viewer = FindViewer();
    ASSERT_NE(viewer, nullptr);
    // An unknown keyword is reported in the viewer itself, not in a box.
    EXPECT_EQ(viewer->findChild<QTextBrowser*>()->toPlainText(), "No help topic \"nosuch\".");
}

TEST_F(HelpViewerTest, AMissingHelpFileIsToldInABox) {
    vcl::HelpJump("description");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find the Dulo3.hlp file.");
    EXPECT_EQ(messages.shown[0].caption, "Dulo 3");
    QDialog* viewer = FindViewer();
    // A viewer left from an earlier request may exist, but it must not be shown.
    EXPECT_TRUE(viewer == nullptr || !viewer->isVisible());
}

TEST_F(HelpViewerTest, AModalWindowOwnsTheViewerSoItTakesInput) {
    CopyHelpFiles();
    auto modal = std::make_unique<QDialog>();
    // An application-modal window blocks input to other windows, so the viewer is made its child
    // in order to take input.
    modal->setWindowModality(Qt::ApplicationModal);
    modal->show();
    ASSERT_EQ(QApplication::activeModalWidget(), modal.get());
    vcl::HelpJump("sea");
    QDialog* viewer = FindViewer();
    // As a child of the modal window the viewer is not top level, so FindViewer misses it and the
    // modal's children are searched instead.
    if (!viewer) viewer = modal->findChild<QDialog*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->parentWidget(), modal.get());
    EXPECT_TRUE(viewer->isVisible());
    // Destroying the owner destroys the viewer with it.
    modal.reset();  // the viewer goes with its owner; the next request makes a new one
    EXPECT_EQ(FindViewer(), nullptr);
    vcl::HelpJump("sea");
    EXPECT_NE(FindViewer(), nullptr);
}

TEST_F(HelpViewerTest, TheViewerNamesItsTextAndListAndKeepsNoFocusOnceClosed) {
    CopyHelpFiles();
    vcl::HelpJump("oe");
    QDialog* viewer = FindViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    auto* list = viewer->findChild<QListWidget*>();
    auto* text = viewer->findChild<QTextBrowser*>();
    // The name a screen reader gets for the widget.
    auto name = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    EXPECT_EQ(name(text), "Odd / Even") << "the topic's heading";
    EXPECT_EQ(name(list), "Contents");
    vcl::HelpJump("sea");
    EXPECT_EQ(name(text), "Search Database");

    // The contents, then a topic: the list hidden keeps no current line.
    vcl::HelpContents();
    ASSERT_EQ(QApplication::focusWidget(), list);
    vcl::HelpJump("tot");
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(viewer);
    // Counts the nodes in the viewer's accessibility tree that report focus.
    auto focusedIn = [tree] {
        int n = 0;
        test::WalkAccessible(tree, [&n](QAccessibleInterface* a) { n += a->state().focused ? 1 : 0; });
        return n;
    };
    // FocusFault gives an empty string when the focus lies only in the topic's text.
    EXPECT_EQ(test::FocusFault(tree), "") << "the topic's text alone";
    ASSERT_EQ(QApplication::focusWidget(), text);

    // Closed with a topic or with the contents shown, the viewer reports no
    // focus that a screen reader would still find.
    viewer->close();
    // Once the viewer is closed, nothing in its tree may still report focus.
    EXPECT_EQ(focusedIn(), 0) << "closed on a topic";
    vcl::HelpContents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    ASSERT_EQ(QApplication::focusWidget(), list);
    viewer->close();
    EXPECT_EQ(focusedIn(), 0) << "closed on the contents";
}
