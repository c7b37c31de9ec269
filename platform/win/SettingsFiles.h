// The program's own files, named once for the program's windows and the
// installer: the settings files, which the installer deletes on a
// re-installation, and the installed program's files.
#pragma once
#include <array>
#include <span>
#include <string>

namespace win {

// The product settings file, in the Windows folder, and the section that
// holds the program's keys.
inline constexpr const char* ProductIniName = "dulo3.ini";
inline constexpr const char* ProductIniSection = "Config";

// The sets configuration: one file for the dialog, the graph and the
// installer, in the installation folder.
inline constexpr const char* SetsConfigName = "setscfg.ini";
inline constexpr std::array<const char*, 2> SettingsFiles{ProductIniName, SetsConfigName};

// The program, its help file and the help contents, in the installation
// folder.
inline constexpr std::array<const char*, 3> ProgramFiles{"dulo3.exe", "dulo3.hlp", "dulo3.cnt"};

// Whether name is one of names without regard to letter case, as the host
// matches the names of files on the drive.
bool IsOneOfNoCase(const std::string& name, std::span<const char* const> names);

// Why a name the user gave is refused when it is one of the program's own
// files.
std::string OwnFileRefusal(const std::string& name);

}  // namespace win
