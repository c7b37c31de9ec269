// The host's kernel services that the installer calls: the current
// directory, folders, file tests, copy, delete, the Windows and system
// folders, and loadable libraries.
//
// A path given to these calls is a Windows path on the virtual drive
// ("c:\dulo3vrt\dulo3.exe"), a host path, or a name relative to the current
// directory. Whatever lies inside the virtual drive is matched without regard
// to letter case, part by part, as Windows matches it; outside the drive the
// host's own rules hold.
//
// Every call reaches the disk through the host table of rtl/Os.h, so the
// fault hook sees the host path it resolves to. The calls that share a name
// with the run-time library's (rtl/Files.h) are named Drive...: they take
// drive paths, match without regard to case and, like the host's calls,
// read a failing test as "not there", where the run-time library's raise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace win {

// The host path that a path of the program stands for. Drive paths are
// mapped through MapPath; a relative or host path that falls inside the
// drive gets its parts below the drive's root matched without regard to
// case. The drive's root itself always exists, as "c:\" does. An empty
// path stays empty: it names no file.
std::string HostPath(const std::string& path);

// ---- folders the host hands out ----
// Each returns the folder's text when it fits a buffer of `size` characters
// with its terminating null, and an empty text otherwise: the host's calls
// then fill nothing, so a caller never works from a cut path.
std::string GetCurrentDirectory(std::size_t size);
// "c:\windows\system32" and "c:\windows"; the folders are made when missing.
std::string GetSystemDirectory(std::size_t size);
std::string GetWindowsDirectory(std::size_t size);

// ---- checked like the run-time library's: failures raise EInOutError ----
void DriveChDir(const std::string& dir);
void MkDir(const std::string& dir);

// ---- tests: a test that fails reads as "not there" ----
bool DriveDirectoryExists(const std::string& dir);
bool DriveFileExists(const std::string& name);

// ---- unchecked like the host's: the result tells whether it worked ----
// Copies the file's bytes and its permission bits (a read-only file gives a
// read-only copy). The target is written in
// full beside itself and then renamed into place, so it is never left half
// written, and a program or library in use keeps running from the old copy.
// Fails, leaving the target as it was, when the source cannot be read, the
// target is read-only (no write permission bit, whoever runs the copy) or a
// folder, or failIfExists is set and the target exists.
bool CopyFile(const std::string& existing, const std::string& target, bool failIfExists);
// Fails on a missing or read-only file, or a folder.
bool DriveDeleteFile(const std::string& name);

// ---- loadable libraries ----
using HMODULE = void*;
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
// The entry a self-registering module exports.
using DllRegisterServerProc = HRESULT (*)();

// Null when the file is missing or is no loadable module.
HMODULE LoadLibrary(const std::string& path);
// Null when the module does not export the name.
void* GetProcAddress(HMODULE module, const char* name);
bool FreeLibrary(HMODULE module);

}  // namespace win
