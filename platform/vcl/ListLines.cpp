/*
 * Appends each line to the end of a list widget as a 16-pixel row, reading its text as Latin-1 and
 * leaving existing rows in place.
 */
#include "vcl/ListLines.h"

#include <QListWidget>

namespace vcl {

void FillDrawList(QListWidget* list, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        auto* item = new QListWidgetItem(QString::fromLatin1(line.c_str()));
        item->setSizeHint(QSize(0, 16));
        list->addItem(item);
    }
}

}  // namespace vcl
