// The settings files of the program, named once for the program's windows
// and the installer, which deletes them on a re-installation.
#pragma once

namespace win {

// The product settings file, in the Windows folder, and the section that
// holds the program's keys.
inline constexpr const char* ProductIniName = "dulo3.ini";
inline constexpr const char* ProductIniSection = "Config";

// The sets configuration: one file for the dialog, the graph and the
// installer, in the installation folder.
inline constexpr const char* SetsConfigName = "setscfg.ini";

}  // namespace win
