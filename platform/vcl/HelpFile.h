// The help file and its contents file. The help file holds topics, each
// begun by a line "#keyword Title" and followed by its text. The contents
// file beside it (same name, ".cnt") holds lines "1 Heading" and
// "2 Title=keyword"; lines starting with ':' are settings.
#pragma once
#include <string>
#include <vector>

namespace vcl {

struct HelpTopic {
    std::string keyword;
    std::string title;
    std::string text;
};

struct HelpContentsEntry {
    int level = 1;
    std::string title;
    std::string keyword;  // empty for a heading
};

struct HelpFile {
    std::vector<HelpTopic> topics;
    std::vector<HelpContentsEntry> contents;

    // Keywords match without regard to letter case, as the help system does.
    const HelpTopic* Find(const std::string& keyword) const;
    static HelpFile Load(const std::string& helpPath);
    static HelpFile Parse(const std::string& helpText, const std::string& contentsText);
};

}  // namespace vcl
