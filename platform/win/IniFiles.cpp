#include "win/IniFiles.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/SysUtils.h"
#include "win/Drive.h"

namespace win {

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {
    bool bare = fileName.find_first_of("/\\") == std::string::npos;
    path_ = bare ? FindNoCase(WindowsFolder(), fileName) : MapPath(fileName);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    CSimpleIniA ini;
    if (ini.LoadFile(path_.c_str()) < 0) return fallback;
    const char* v = ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : fallback;
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                                   std::int32_t fallback) const {
    return rtl::StrToIntDef(ReadString(section, key, ""), fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    CSimpleIniA ini;
    SI_Error rc = ini.LoadFile(path_.c_str());
    if (rc < 0 && rc != SI_FILE) throw rtl::EIniFileException("Unable to write to " + fileName_);
    ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    try {
        rtl::faults::Check();
    } catch (const rtl::EInOutError&) {
        throw rtl::EIniFileException("Unable to write to " + fileName_);
    }
    if (ini.SaveFile(path_.c_str(), false) < 0)
        throw rtl::EIniFileException("Unable to write to " + fileName_);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
    WriteString(section, key, rtl::IntToStr(value));
}

}  // namespace win
