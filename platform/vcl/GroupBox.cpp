#include "vcl/GroupBox.h"

#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include "vcl/SharedStyle.h"

namespace vcl {
namespace {

constexpr int kTitleLeft = 8;  // where the title starts, as in the class library
constexpr int kTitleGap = 2;   // blank on either side of the title

// Lays the frame through the middle of the title line instead of below it,
// and draws the frame around the title. The box's controls keep the
// places they were given.
class TGroupBoxStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_GroupBox) return QProxyStyle::subControlRect(control, option, part, widget);
        const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
        const QFontMetrics& fm = option->fontMetrics;
        const QRect frame = option->rect.adjusted(0, fm.height() / 2, 0, 0);
        switch (part) {
            case SC_GroupBoxFrame: return frame;
            case SC_GroupBoxContents: return frame.adjusted(2, 2, -2, -2);
            case SC_GroupBoxLabel: {
                const int width = fm.size(Qt::TextShowMnemonic, box->text).width() + 2 * kTitleGap;
                return QRect(kTitleLeft, 0, width, fm.height()).intersected(option->rect);
            }
            default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control != CC_GroupBox) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
        const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
        // The etched line of the class library's group box.
        painter->save();
        if (!box->text.isEmpty()) painter->setClipRegion(QRegion(option->rect).subtracted(title));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), box->palette, true, 1);
        painter->restore();
        if (!box->text.isEmpty())
            drawItemText(painter, title.adjusted(kTitleGap, 0, -kTitleGap, 0), Qt::AlignLeft | Qt::TextShowMnemonic,
                         box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
    }
};

}  // namespace

QGroupBox* NewGroupBox(const QString& title, const QFont& font, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setFont(font);
    box->setStyle(SharedStyle<TGroupBoxStyle>());
    return box;
}

}  // namespace vcl
