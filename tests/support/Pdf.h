// Printouts read back from PDF files with the poppler tools.
#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace test {

// Whether the poppler tools are here to read a PDF file back.
inline bool HavePoppler() { return !Shell("command -v pdftotext pdfinfo pdffonts").empty(); }

// The non-empty text lines of each page, blanks run together.
inline std::vector<std::vector<std::string>> PdfPages(const std::string& pdf) {
    const QString text = QString::fromUtf8(Shell("pdftotext -layout '" + pdf + "' -").c_str());
    std::vector<std::vector<std::string>> pages;
    QStringList pageTexts = text.split('\f');
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty()) pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        std::vector<std::string> lines;
        for (const QString& line : page.split('\n')) {
            const QString flat = line.simplified();
            if (!flat.isEmpty()) lines.push_back(flat.toStdString());
        }
        pages.push_back(lines);
    }
    return pages;
}

// The non-empty text lines of every page, one page after the other.
inline std::vector<std::string> PdfLines(const std::string& pdf) {
    std::vector<std::string> out;
    for (const auto& page : PdfPages(pdf)) out.insert(out.end(), page.begin(), page.end());
    return out;
}

inline int PdfPageCount(const std::string& pdf) {
    const QString info = QString::fromUtf8(Shell("pdfinfo '" + pdf + "'").c_str());
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace test
