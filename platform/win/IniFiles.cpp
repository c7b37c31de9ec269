#include "win/IniFiles.h"

#define SI_NO_CONVERSION
// The parser is built from the header into this unit rather than taken from
// the shared library, whose load starts the C++ streams and their locales
// at every program start.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "rtl/Errors.h"
#include "rtl/Files.h"
#include "rtl/Os.h"
#include "rtl/SysUtils.h"
#include "win/Drive.h"

namespace win {

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {
    bool bare = fileName.find_first_of("/\\") == std::string::npos;
    path_ = bare ? FindNoCase(WindowsFolder(), fileName) : MapPath(fileName);
}

namespace {

// The file's text; a missing file reads as an empty one. Anything else
// that keeps the file from being read (a folder of that name, a FIFO, an
// I/O error) is an input/output error, never an empty file: a write after
// it would replace every other setting. The parser never sees anything but
// a regular file's text.
std::string LoadText(const std::string& path) {
    switch (rtl::os::Probe(path)) {
        case rtl::os::Kind::Absent: return {};
        case rtl::os::Kind::File: break;
        default: rtl::RaiseInOut(5);
    }
    rtl::os::File f;
    rtl::os::Open(f, path, rtl::os::Mode::Read);
    std::string text = rtl::os::ReadRest(f);
    rtl::os::Close(f);
    return text;
}

void Parse(CSimpleIniA& ini, const std::string& text) {
    if (!text.empty() && ini.LoadData(text) < 0) rtl::RaiseInOut(5);
}

// The text the host's profile functions write: "Key=Value" lines ended by
// CR LF, a blank line between sections, sections and keys in file order.
std::string ProfileText(const CSimpleIniA& ini) {
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    std::string text;
    for (const auto& section : sections) {
        if (!text.empty()) text += "\r\n";
        text += std::string("[") + section.pItem + "]\r\n";
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(section.pItem, keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        for (const auto& key : keys) {
            CSimpleIniA::TNamesDepend values;
            ini.GetAllValues(section.pItem, key.pItem, values);
            for (const auto& value : values) text += std::string(key.pItem) + "=" + value.pItem + "\r\n";
        }
    }
    return text;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    // Reading reports nothing: a file that cannot be read gives the
    // defaults, and a write refuses to replace it.
    CSimpleIniA ini;
    try {
        Parse(ini, LoadText(path_));
    } catch (const rtl::EInOutError&) {
        return fallback;
    }
    const char* v = ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : fallback;
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                                   std::int32_t fallback) const {
    return rtl::StrToIntDef(ReadString(section, key, ""), fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    // The whole file is written anew beside the old one and takes its place
    // in one rename: a failing write leaves every setting as it was.
    try {
        const std::string text = LoadText(path_);
        // The parser ends the text at a NUL byte, so a file holding one is
        // refused: written anew it would lose every setting after it.
        if (text.find('\0') != std::string::npos) rtl::RaiseInOut(5);
        CSimpleIniA ini;
        Parse(ini, text);
        ini.SetValue(section.c_str(), key.c_str(), value.c_str());
        rtl::ReplaceContents(path_, ProfileText(ini));
    } catch (const rtl::EInOutError&) {
        throw rtl::EIniFileException("Unable to write to " + fileName_);
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
    WriteString(section, key, rtl::IntToStr(value));
}

}  // namespace win
