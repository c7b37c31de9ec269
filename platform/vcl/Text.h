// The program keeps its texts as bytes: its own texts are plain ASCII, and
// file names are what the file system holds, UTF-8 on Linux. Every text
// crosses into Qt and back through these two, so a name shows as the user
// typed it.
#pragma once
#include <QString>
#include <string>

namespace vcl {

inline QString QText(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string TextBytes(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace vcl
