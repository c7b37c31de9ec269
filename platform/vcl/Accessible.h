// Names for a screen reader of the fields that only a label beside them
// explains: a number field, a spin edit.
#pragma once
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace vcl {

// Gives field the text of the labels beside it as its accessible name: the
// labels' texts in order, then, after a comma, which of several fields
// under one label it is ("month", "first digit"). With no label, which is
// the whole name. The first label also becomes the field's buddy, unless
// it has one, where the two share a parent, so that it reports the field
// as labelled by it.
void NameByLabels(QWidget* field, std::initializer_list<QLabel*> labels, const QString& which = {});

}  // namespace vcl
