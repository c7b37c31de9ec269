// The virtual C: drive. Fixed Windows paths of the program map under one
// root folder: $DULO3_ROOT, else $XDG_DATA_HOME/dulo3, else
// ~/.local/share/dulo3. "c:\" is the root itself.
#pragma once
#include <string>

namespace win {

// The installation folder, as the program names it.
inline constexpr const char* InstallFolder = "c:\\dulo3vrt";

// The settled root; until it is settled, the one the environment gives.
std::string RootFolder();

// Writes the root back into DULO3_ROOT, taken absolute against the current
// directory of this moment, for the chart control's module and for child
// processes: later changes of the current directory do not move the drive.
// Each program calls it first, before anything can start a thread that
// reads the environment; it is the one write of the variable.
void FixRootFolder();
// Settles the root for the rest of the run; each program calls it once, at
// start, before anything names a path on the drive. The root of the
// environment is taken absolute and kept by this layer, and the root folder
// is made when missing.
// Returns an empty text when the root can be used. Otherwise nothing has
// been made, nothing is settled, and the text is a message that names the
// folder and says why.
std::string SettleRootFolder();
// The Windows folder and the system folder belong to the host, so they are
// created when missing. The installation folder is not: only the installer
// makes it.
std::string WindowsFolder();
std::string SystemFolder();

// Maps "c:\dir\file" onto the root folder. Each part is matched against the
// folder's entries without regard to letter case, as Windows would; a part
// with no match keeps its own spelling. Other paths are returned unchanged.
std::string MapPath(const std::string& windowsPath);

// A name inside an existing folder, matched without regard to letter case.
std::string FindNoCase(const std::string& folder, const std::string& name);

}  // namespace win
