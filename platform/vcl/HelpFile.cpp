/*
 * Reads a help file and its ".cnt" contents file into a HelpFile. Load works out the contents path
 * from the help path, reads both texts and passes them to Parse, which builds the topics and the
 * contents entries. Find then looks a topic up by keyword, ignoring letter case. Slurp reads a
 * missing file as empty, so a help file with no contents file gives an empty contents list.
 */
#include "vcl/HelpFile.h"

#include <strings.h>

#include <sstream>

#include "rtl/Files.h"
#include "rtl/Os.h"
#include "win/Drive.h"

namespace vcl {
namespace {

// The file's text; a missing file reads as empty, one that cannot be read
// raises the input/output error.
std::string Slurp(const std::string& path) {
    if (!rtl::FileExists(path)) return {};
    rtl::os::File f;
    rtl::os::Open(f, path, rtl::os::Mode::Read);
    std::string text = rtl::os::ReadRest(f);
    rtl::os::Close(f);
    return text;
}

// A trailing '\r' is dropped so CRLF files split like LF ones. A last line with no newline still
// counts, and an empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// Topics are searched in file order, so when two keywords differ only in case, such as "Intro" and
// "intro", the first one is returned.
const HelpTopic* HelpFile::Find(const std::string& keyword) const {
    for (const auto& t : topics)
        if (::strcasecmp(t.keyword.c_str(), keyword.c_str()) == 0) return &t;
    return nullptr;
}

HelpFile HelpFile::Parse(const std::string& helpText, const std::string& contentsText) {
    HelpFile h;
    for (const auto& line : SplitLines(helpText)) {
        if (!line.empty() && line[0] == '#') {
            HelpTopic t;
            auto space = line.find(' ');
            // The keyword runs up to the first space: "#abc The Title" gives keyword "abc" and
            // title "The Title", while "#abc" alone gives keyword "abc" and an empty title.
            t.keyword = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
            if (space != std::string::npos) t.title = line.substr(space + 1);
            h.topics.push_back(t);
        } else if (!h.topics.empty()) {
            auto& text = h.topics.back().text;
            text += line;
            text += '\n';
        }
    }
    // Trailing blank lines of each topic are trimmed along with its final newline.
    for (auto& t : h.topics)
        while (!t.text.empty() && t.text.back() == '\n') t.text.pop_back();
    for (const auto& line : SplitLines(contentsText)) {
        // Only lines starting with a digit from 1 to 9 are entries, and that digit is the level.
        // "2 Title=kw" gives level 2, title "Title" and keyword "kw". With no '=', the keyword
        // stays empty, which marks a heading.
        if (line.empty() || line[0] == ':' || line[0] < '1' || line[0] > '9') continue;
        HelpContentsEntry e;
        e.level = line[0] - '0';
        std::string rest = line.size() > 2 ? line.substr(2) : std::string();
        auto eq = rest.find('=');
        e.title = rest.substr(0, eq);
        if (eq != std::string::npos) e.keyword = rest.substr(eq + 1);
        h.contents.push_back(e);
    }
    return h;
}

HelpFile HelpFile::Load(const std::string& helpPath) {
    // The contents file lies beside the help file, its name matched without
    // regard to case.
    std::string cnt = helpPath;
    auto dot = cnt.find_last_of('.');
    // "/x/Dulo3.hlp" becomes "/x/Dulo3.cnt", which is then looked up in "/x" without regard to
    // case. A path in the root looks in "/".
    cnt = (dot == std::string::npos ? cnt : cnt.substr(0, dot)) + ".cnt";
    auto slash = cnt.find_last_of('/');
    if (slash != std::string::npos)
        cnt = win::FindNoCase(slash == 0 ? "/" : cnt.substr(0, slash), cnt.substr(slash + 1));
    return Parse(Slurp(helpPath), Slurp(cnt));
}

}  // namespace vcl
