// The host calls that stand outside the record and text files (the delete
// window's listing, the help file, the settings file's load) pass the fault
// hook like every other file step: each host call is made to fail in turn.
#include <functional>
#include <map>

#include "entry/EntryFixture.h"
#include "entry/deldbf.h"
#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "vcl/HelpFile.h"
#include "win/Drive.h"
#include "win/IniFiles.h"

namespace {

class HostFaultsTest : public test::EntryTest {};

TEST_F(HostFaultsTest, EveryStepOfTheListingTheHelpFileAndTheIniLoadCanFail) {
    test::WriteFile("b.d3d", "");
    test::WriteFile("A.D3D", "");
    test::WriteFile("notes.txt", "");
    test::WriteFile("Dulo3.hlp", "#sums Sums\r\nHow the sums are counted.\r\n");
    test::WriteFile("Dulo3.cnt", "1 Windows\r\n2 Sums=sums\r\n");
    test::WriteFile(win::WindowsFolder() + "/dulo3.ini", "[Sums Analysis]\r\nSum Days=12\r\n");

    const struct {
        const char* what;
        std::function<std::string()> run;
        std::string whole;    // what it gives when no step fails
        std::string onFault;  // what it gives when one does, the same for each step
        std::map<std::string, int> failing;  // the calls whose failure shows, by entry
    } cases[] = {
        // A folder that cannot be listed shows an empty list: the listing
        // of six entries, "." and ".." fails at every call but the close.
        {"listing", [] {
             std::string names;
             for (const auto& n : DatabaseFilesIn(".")) names += n + " ";
             return names;
         }, "A.D3D b.d3d ", "", {{"opendir", 1}, {"readdir", 9}, {"fstatat", 6}}},
        // Probe, open and look, read and close of each of the two files.
        {"help file", [] {
             const vcl::HelpFile h = vcl::HelpFile::Load("Dulo3.hlp");
             return h.topics.size() == 1 && h.contents.size() == 2 ? h.topics[0].text : "incomplete";
         }, "How the sums are counted.", "File access denied",
         {{"stat", 2}, {"open", 2}, {"fstat", 2}, {"pread", 2}, {"close", 2}}},
        // A settings file that cannot be read gives the defaults; the looks
        // that match the folders' names are passed over.
        {"ini load", [] {
             return std::to_string(win::TIniFile("dulo3.ini").ReadInteger("Sums Analysis", "Sum Days", 0));
         }, "12", "0", {{"stat", 1}, {"open", 1}, {"fstat", 1}, {"pread", 1}, {"close", 1}}},
    };
    auto outcome = [](const std::function<std::string()>& run) {
        try {
            return run();
        } catch (const rtl::EInOutError& e) {
            return std::string(e.what());
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rtl::faults::Reset();
        std::vector<std::string> calls;
        rtl::faults::Log(&calls);
        EXPECT_EQ(outcome(c.run), c.whole);
        std::map<std::string, int> failing;
        for (std::size_t n = 1; n <= calls.size(); ++n) {
            rtl::faults::Reset();
            rtl::faults::FailNth(static_cast<long>(n), rtl::faults::Error(EACCES));
            const std::string got = outcome(c.run);
            // A call whose failure is passed over leaves the whole result.
            if (got != c.whole) {
                EXPECT_EQ(got, c.onFault) << "call " << n << " (" << calls[n - 1] << ")";
                ++failing[calls[n - 1]];
            }
        }
        EXPECT_EQ(failing, c.failing);
    }
}

}  // namespace
