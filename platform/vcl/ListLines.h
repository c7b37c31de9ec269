// The lists of text lines the windows show: the draw lists and the search
// results, one line a row.
#pragma once
#include <string>
#include <vector>

class QListWidget;

namespace vcl {

// Adds lines to the end of a list box, each row 16 pixels high.
void FillDrawList(QListWidget* list, const std::vector<std::string>& lines);

}  // namespace vcl
