// One instance of a widget style for the whole run, owned by the
// application object.
#pragma once
#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace vcl {

template <typename Style>
QStyle* SharedStyle() {
    static QPointer<Style> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace vcl
