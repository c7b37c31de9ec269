/*
 * Checks a name the user gave against the program's own file names, ignoring letter case, and
 * words the refusal shown when it matches.
 */
#include "win/SettingsFiles.h"

#include <strings.h>

namespace win {

bool IsOneOfNoCase(const std::string& name, std::span<const char* const> names) {
    for (const char* n : names)
        if (::strcasecmp(name.c_str(), n) == 0) return true;
    return false;
}

std::string OwnFileRefusal(const std::string& name) {
    return "The file name \"" + name +
           "\" is the name of one of the program's own files.\r\nPlease choose another name.";
}

}  // namespace win
