/*
 * Turns the run-time library's error codes into messages and errno values into those codes, and
 * raises them as EInOutError.
 */
#include "rtl/Errors.h"

#include <cerrno>
#include <cstring>

namespace rtl {

std::string InOutMessage(int code) {
    switch (code) {
        case 2: return "File not found";
        case 3: return "Invalid filename";
        case 4: return "Too many open files";
        case 5: return "File access denied";
        case 100: return "Read beyond end of file";
        case 101: return "Disk full";
        case 106: return "Invalid numeric input";
        // Codes without a text of their own read "I/O error" and the number; this includes errno
        // values that ErrnoToInOutCode passes through unchanged.
        default: return "I/O error " + std::to_string(code);
    }
}

EInOutError::EInOutError(int code) : Exception(InOutMessage(code)), ErrorCode(code) {}

EInOutError::EInOutError(int code, const std::string& message)
    : Exception(message), ErrorCode(code) {}

int ErrnoToInOutCode(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return 2;
        case EINVAL:
        case ENAMETOOLONG: return 3;
        case EMFILE:
        case ENFILE: return 4;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS: return 5;
        case ENOSPC:
        case EDQUOT: return 101;
        default: return err;
    }
}

void RaiseInOut(int code) { throw EInOutError(code); }

// errno is read here, so this must run before any other call can change it.
void RaiseLastInOut() { RaiseInOut(ErrnoToInOutCode(errno)); }

}  // namespace rtl
