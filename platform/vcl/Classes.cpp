#include "vcl/Classes.h"

#include "rtl/Files.h"

namespace vcl {

EFOpenError::EFOpenError(const std::string& fileName) : rtl::Exception("Cannot open file " + fileName) {}

std::vector<std::string> LoadStringsFromFile(const std::string& fileName) {
    std::vector<std::string> lines;
    rtl::TextFile f;
    f.Assign(fileName);
    try {
        f.Reset();
        while (!f.Eof()) lines.push_back(f.ReadLn());
        f.Close();
    } catch (const rtl::EInOutError&) {
        throw EFOpenError(fileName);
    }
    return lines;
}

}  // namespace vcl
