// What the fuzz targets share. Each target writes its input into the file a
// reader reads, in a scratch folder that is the current directory and the
// root of the virtual drive, and runs the readers. The program's own errors
// (EInOutError, EConvertError and the like) are its answer to a bad file;
// anything else escaping, and every sanitizer finding, is a fault.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Errors.h"

namespace fuzz {

// Once per process: a fresh scratch folder as the current directory, with
// DULO3_ROOT inside it and the installation folder made.
void EnterScratchFolder();
// The scratch folder's virtual drive root.
const std::string& Root();

void WriteBytes(const std::string& name, std::string_view bytes);
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// Cuts the input at NUL bytes into at most n parts (the rest go empty).
std::vector<std::string_view> Split(std::string_view input, std::size_t n);

// A database of a few good draws, for targets that fuzz another file.
void WriteSampleDatabase(const std::string& name);
void RemoveFile(const std::string& name);

// A Qt application on the offscreen platform, for the readers that live in
// a window.
void EnsureApplication();

template <typename F>
void Run(F&& reader) {
    try {
        reader();
    } catch (const rtl::Exception&) {
        // The program's own error: what a bad file must give.
    }
}

}  // namespace fuzz
