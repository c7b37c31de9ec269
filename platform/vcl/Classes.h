// String lists of the class library, as far as the program reads them from
// files.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "rtl/Errors.h"

namespace vcl {

// A file that a stream could not open: "Cannot open file <name>".
class EFOpenError : public rtl::Exception {
public:
    explicit EFOpenError(const std::string& fileName);
};

// The lines of a text file (CR LF, LF or CR ends a line), as a string list
// loads them. A file that cannot be opened or read raises EFOpenError with
// the name as given.
std::vector<std::string> LoadStringsFromFile(const std::string& fileName);
// The lines of the file's first limit bytes, no more read; cut tells
// whether the file goes on after them.
std::vector<std::string> LoadStringsFromFile(const std::string& fileName, std::size_t limit, bool& cut);

}  // namespace vcl
