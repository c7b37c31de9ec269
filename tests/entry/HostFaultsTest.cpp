// The host calls that stand outside the record and text files (the delete
// window's listing, the help file, the settings file's load) pass the fault
// hook like every other file step: each step is made to fail in turn.
#include <functional>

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
        int steps;
    } cases[] = {
        // A folder that cannot be listed shows an empty list.
        {"listing", [] {
             std::string names;
             for (const auto& n : DatabaseFilesIn(".")) names += n + " ";
             return names;
         }, "A.D3D b.d3d ", "", 1},
        // Probe, open, read and close of each of the two files.
        {"help file", [] {
             const vcl::HelpFile h = vcl::HelpFile::Load("Dulo3.hlp");
             return h.topics.size() == 1 && h.contents.size() == 2 ? h.topics[0].text : "incomplete";
         }, "How the sums are counted.", "File access denied", 8},
        {"ini load", [] {
             return std::to_string(win::TIniFile("dulo3.ini").ReadInteger("Sums Analysis", "Sum Days", 0));
         }, "12", "0", 4},  // a settings file that cannot be read gives the defaults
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
        int n = 1;
        for (;; ++n) {
            ASSERT_LT(n, 50);
            rtl::faults::Reset();
            rtl::faults::FailNth(n, 5);
            const std::string got = outcome(c.run);
            const bool failed = rtl::faults::Count() >= n;
            rtl::faults::Disarm();
            if (!failed) {
                EXPECT_EQ(got, c.whole);
                break;
            }
            EXPECT_EQ(got, c.onFault) << "step " << n;
        }
        EXPECT_EQ(n - 1, c.steps);
    }
}

}  // namespace
