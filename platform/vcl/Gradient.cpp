/*
 * Paints a colour ramp from the begin colour to the end colour over the whole control. Each setter
 * stores its value and calls update(), so the next paintEvent draws it in the current style.
 */
#include "vcl/Gradient.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace vcl {

TGradient::TGradient(QWidget* parent) : QWidget(parent) {
    // The paint fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TGradient::SetColorBegin(const QColor& c) {
    begin_ = c;
    update();
}

void TGradient::SetColorEnd(const QColor& c) {
    end_ = c;
    update();
}

void TGradient::SetStyle(TGradientStyle s) {
    style_ = s;
    update();
}

void TGradient::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    // Points at one of the two locals, whichever the style's case fills in.
    QGradient* g = nullptr;
    QLinearGradient linear;
    QRadialGradient radial;
    switch (style_) {
        case TGradientStyle::gsHorizontal:
            linear = QLinearGradient(r.topLeft(), r.topRight());
            g = &linear;
            break;
        case TGradientStyle::gsVertical:
            linear = QLinearGradient(r.topLeft(), r.bottomLeft());
            g = &linear;
            break;
        case TGradientStyle::gsRadialC:
            // The circle through the corners, so they take ColorEnd exactly.
            radial = QRadialGradient(r.center(), std::hypot(r.width(), r.height()) / 2);
            g = &radial;
            break;
    }
    // Stop 0 lies at the start point or centre, stop 1 at the end point or radius.
    g->setColorAt(0, begin_);
    g->setColorAt(1, end_);
    p.fillRect(r, *g);
}

}  // namespace vcl
