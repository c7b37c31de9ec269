// The list box shows whole lines only, at the place it was given, however
// far it is scrolled.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <string>

#include "vcl/ListBox.h"

namespace {

// The lines of the list a user sees at least part of, and the ones among
// them cut at the top or the foot (a line wider than the list is another
// matter).
struct Seen {
    int shown = 0;
    int cut = 0;
};

Seen Lines(const vcl::TListBox* list) {
    const QRect room = list->viewport()->geometry();
    Seen seen;
    for (int i = 0; i < list->count(); ++i) {
        const QRect line = list->visualItemRect(list->item(i)).translated(room.topLeft());
        if (line.bottom() < room.top() || line.top() > room.bottom()) continue;
        ++seen.shown;
        if (line.top() < room.top() || line.bottom() > room.bottom()) ++seen.cut;
    }
    return seen;
}

TEST(ListBoxTest, ShowsWholeLinesOnlyWhereverItIsScrolled) {
    // The places of the program's list boxes; most leave room for part of
    // a further line.
    const QRect places[] = {{8, 8, 201, 196}, {8, 8, 241, 244}, {8, 184, 265, 228},
                            {8, 32, 185, 289}, {16, 40, 281, 225}, {0, 0, 120, 40}};
    for (const QRect& place : places) {
        SCOPED_TRACE(std::to_string(place.height()));
        QWidget window;
        window.resize(300, 440);
        vcl::TListBox* list = vcl::NewListBox(&window, place, 16);
        for (int i = 0; i < 100; ++i) list->addItem("12/31/2003 :        0   0   " + QString::number(i % 10));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        EXPECT_EQ(list->geometry(), place);
        const int lines = list->contentsRect().height() / 16;
        EXPECT_EQ(list->VisibleLines(), lines);
        // Scrolled to the top, one line down, by the wheel, and to the end.
        auto look = [&](const char* where) {
            QApplication::processEvents();
            const Seen seen = Lines(list);
            EXPECT_EQ(seen.cut, 0) << where;
            EXPECT_EQ(seen.shown, lines) << where;
        };
        look("top");
        list->verticalScrollBar()->setValue(1);
        look("one line down");
        QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        look("after the wheel");
        list->scrollToBottom();
        look("at the end");
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        EXPECT_LE(last.bottom(), list->viewport()->rect().bottom());
    }
}

TEST(ListBoxTest, EveryLineIsTheItemHeightAndNoLineScrollsSideways) {
    QWidget window;
    vcl::TListBox* list = vcl::NewListBox(&window, {0, 0, 60, 100}, 16);
    auto* bold = new QListWidgetItem("A line much wider than the list box");
    QFont font = bold->font();
    font.setPointSize(20);
    bold->setFont(font);
    list->addItem("short");
    list->addItem(bold);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->visualItemRect(list->item(i)).height(), 16);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

}  // namespace
