/*
 * Reads text files into lists of lines. Both overloads share LoadLines and differ only in how the
 * file is opened: whole, or limited to its first bytes.
 */
#include "vcl/Classes.h"

#include <functional>

#include "rtl/Files.h"

namespace vcl {

EFOpenError::EFOpenError(const std::string& fileName) : rtl::Exception("Cannot open file " + fileName) {}

namespace {

std::vector<std::string> LoadLines(const std::string& fileName, const std::function<void(rtl::TextFile&)>& reset) {
    std::vector<std::string> lines;
    rtl::TextFile f;
    f.Assign(fileName);
    try {
        reset(f);
        while (!f.Eof()) lines.push_back(f.ReadLn());
        f.Close();
    } catch (const rtl::EInOutError&) {
        throw EFOpenError(fileName);
    }
    return lines;
}

}  // namespace

std::vector<std::string> LoadStringsFromFile(const std::string& fileName) {
    return LoadLines(fileName, [](rtl::TextFile& f) { f.Reset(); });
}

std::vector<std::string> LoadStringsFromFile(const std::string& fileName, std::size_t limit, bool& cut) {
    // cut is set when the file is opened, before any line is read.
    return LoadLines(fileName, [&](rtl::TextFile& f) { cut = f.ResetHead(limit); });
}

}  // namespace vcl
