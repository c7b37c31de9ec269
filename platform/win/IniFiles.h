// The ini-file class over the Windows profile semantics: section and key
// names without regard to case, a missing file, section or key reads as the
// default, and a write rewrites the file keeping everything else in it.
// A name without a folder lives in the Windows folder.
//
// A file that exists but cannot be read (a folder of that name, an I/O
// error) reads as the defaults, as a missing one does, but a write to it
// raises "Unable to write to": it is never taken for an empty file, so a
// write never replaces the other settings with the one key; a file holding
// a NUL byte, which ends the parser's text, is refused the same way. A
// write goes to a scratch file beside the file, is read back, and replaces
// the file in one rename. The file is written as the host's profile
// functions write it: "Key=Value", CR LF line ends.
#pragma once
#include <cstdint>
#include <string>

namespace win {

class TIniFile {
public:
    explicit TIniFile(const std::string& fileName);
    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // Takes what StrToIntDef takes.
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t fallback) const;
    // Raises EIniFileException "Unable to write to <FileName>" on failure.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);

private:
    std::string fileName_;
    std::string path_;
};

}  // namespace win
