#include "vcl/ListBox.h"

#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace vcl {
namespace {

// Every line as high as the list box's item height, whatever its text.
class LineDelegate : public QStyledItemDelegate {
public:
    LineDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

TListBox::TListBox(QWidget* parent, int itemHeight) : QListWidget(parent), itemHeight_(itemHeight > 0 ? itemHeight : 1) {
    setItemDelegate(new LineDelegate(this, itemHeight_));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    FitWholeLines();
}

int TListBox::VisibleLines() const { return contentsRect().height() / itemHeight_; }

void TListBox::resizeEvent(QResizeEvent* event) {
    FitWholeLines();
    QListWidget::resizeEvent(event);
}

void TListBox::FitWholeLines() {
    // The viewport gets the whole lines; a bottom margin takes the rest.
    const int room = contentsRect().height();
    const int lines = room / itemHeight_;
    setViewportMargins(0, 0, 0, lines > 0 ? room - lines * itemHeight_ : 0);
}

TListBox* NewListBox(QWidget* parent, const QRect& place, int itemHeight) {
    auto* list = new TListBox(parent, itemHeight);
    list->setGeometry(place);
    return list;
}

}  // namespace vcl
