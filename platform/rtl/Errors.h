// Run-time errors of the program: input/output, conversion and ini errors.
// Handlers never catch these; the one guard of the window layer reports them.
#pragma once
#include <stdexcept>
#include <string>

namespace rtl {

// Base of every error the default error box reports.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failing file operation. ErrorCode follows the run-time library's codes
// (2 not found, 3 bad name, 4 too many files, 5 access denied, 100 read past
// end, 101 disk full, 103 file not open, 106 bad numeric input).
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    EInOutError(int code, const std::string& message);
    int ErrorCode;
};

// A text that should be a whole number, or a date that does not exist.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The ini file could not be written.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// The message the run-time library gives for an input/output error code.
std::string InOutMessage(int code);

// Maps an errno value onto the run-time library's error codes.
int ErrnoToInOutCode(int err);

[[noreturn]] void RaiseInOut(int code);
// Raises the input/output error for the current errno.
[[noreturn]] void RaiseLastInOut();

}  // namespace rtl
