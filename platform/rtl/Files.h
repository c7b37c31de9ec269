// Typed record files and text files opened by name, as the run-time library
// offers them: every operation is checked and raises EInOutError on failure.
// Bare names resolve against the process's current directory. All of them
// reach the disk through the operations of rtl/Os.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "rtl/Os.h"

namespace rtl {

// A file of fixed-size records. Open files are closed by the destructor
// without a check, so a failing command releases what it opened.
class TFile {
public:
    explicit TFile(std::size_t recordSize);
    ~TFile();
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;

    void Assign(const std::string& name);
    const std::string& Name() const { return name_; }

    // Opens the existing file for reading and writing, at record 0.
    void Reset();
    // Creates the file, emptying an existing one, at record 0.
    void Rewrite();
    // Creates a file that does not exist yet; one that does is never
    // emptied: it raises the input/output error.
    void CreateNew();
    void Close();

    // Whole records in the file; a trailing partial record is not counted.
    std::int64_t FileSize();
    std::int64_t FilePos() const;
    void Seek(std::int64_t record);
    // Reads one whole record at the position and moves past it.
    void Read(void* record);
    // Reads count whole records in a row and moves past them; a file that
    // ends first raises as Read does.
    void ReadRecords(void* records, std::size_t count);
    void Write(const void* record);

private:
    void RequireOpen() const;
    std::size_t recordSize_;
    std::string name_;
    os::File file_;
};

template <typename T>
class TypedFile : public TFile {
public:
    TypedFile() : TFile(sizeof(T)) {}
    void Read(T& rec) { TFile::Read(&rec); }
    void ReadRecords(T* recs, std::size_t count) { TFile::ReadRecords(recs, count); }
    void Write(const T& rec) { TFile::Write(&rec); }
};

// A text file of single-byte lines ended by CR LF. Reading takes CR, LF and
// CR LF as line ends.
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void Assign(const std::string& name);
    const std::string& Name() const { return name_; }

    void Rewrite();    // create or truncate, for writing
    void CreateNew();  // create a file that does not exist yet, for writing
    void Reset();      // existing file, for reading
    void Append();     // existing file, for writing at its end
    void Close();    // writes out what is buffered

    void WriteLn(const std::string& line);

    bool Eof();
    // Reads the rest of the current line (without its end) and moves to the
    // next line; at the end of the file gives an empty text.
    std::string ReadLn();
    // Reads a whole number: skips blanks and line ends, takes the characters
    // up to the next blank or line end, then skips the rest of the line.
    // Gives 0 at the end of the file; a text that is no number raises 106.
    std::int32_t ReadLnInt();

private:
    enum class Mode { Closed, Input, Output };
    void RequireMode(Mode m) const;
    void Flush();
    void OpenForOutput(os::Mode mode);
    std::string name_;
    Mode mode_ = Mode::Closed;
    os::File file_;
    std::string buffer_;  // input: the whole file; output: not yet written
    std::size_t readPos_ = 0;
};

// Whether a regular file of that name exists. A name that nothing has is
// false; when the test cannot tell (an I/O error, no right to look) or the
// name stands for something that is no file (a folder, a FIFO, a device),
// it raises the input/output error: a caller must never take a database
// it cannot see for a new one.
bool FileExists(const std::string& name);
// Failures pass in silence; the result tells whether it worked.
bool DeleteFile(const std::string& name);
// Checked rename, replacing an existing target in one step.
void ReplaceFile(const std::string& from, const std::string& to);

// The file that a replace of name must write: where a link points (links
// followed to the end), else the name itself.
std::string FinalName(const std::string& name);
// Replaces the contents of the file name stands for (see FinalName) whole:
// the bytes go to a scratch file beside it, are read back and compared, and
// the scratch file is renamed over the old one, so the file is always the
// old contents or the new ones. Raises the input/output error on failure,
// leaving the old file and no scratch file.
void ReplaceContents(const std::string& name, const std::string& bytes);

std::string GetCurrentDir();
// Changes the process's current directory; raises EInOutError on failure.
void ChDir(const std::string& dir);

std::string ExtractFileName(const std::string& path);
std::string ExtractFileDir(const std::string& path);
// False also when the test cannot tell.
bool DirectoryExists(const std::string& dir);

}  // namespace rtl
