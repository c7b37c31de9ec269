// The lines a list box shows, as the window tests compare them.
#pragma once
#include <QListWidget>
#include <string>
#include <vector>

namespace test {

// The lines of a list box, first to last.
inline std::vector<std::string> ListLines(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

}  // namespace test
