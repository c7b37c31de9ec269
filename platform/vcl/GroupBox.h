// The class library's group box over QGroupBox.
#pragma once
#include <QString>

class QFont;
class QGroupBox;
class QWidget;

namespace vcl {

// A group box in the given font whose frame line runs through the middle of
// its title, so that the controls placed below the title lie inside the
// frame.
QGroupBox* NewGroupBox(const QString& title, const QFont& font, QWidget* parent);

}  // namespace vcl
