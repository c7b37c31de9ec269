// The list box of the class library, over Qt: lines of one height, no
// horizontal scroll bar, and whole lines only. Where the room inside the
// frame is not a whole number of lines, the rest stays blank below the last
// line instead of showing part of the next one, and the list scrolls by
// whole lines, so no line is ever cut at the foot.
#pragma once
#include <QListWidget>
#include <QRect>

namespace vcl {

class TListBox : public QListWidget {
    Q_OBJECT
public:
    TListBox(QWidget* parent, int itemHeight);

    int ItemHeight() const { return itemHeight_; }
    // How many lines the list shows at once.
    int VisibleLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitWholeLines();
    int itemHeight_;
};

// A list box at place (left, top, width, height in its parent).
TListBox* NewListBox(QWidget* parent, const QRect& place, int itemHeight);

}  // namespace vcl
