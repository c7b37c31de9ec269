// Fixture of the window tests: a temporary folder with a current database
// named, answered message boxes, and the help requests recorded instead of
// the viewer.
#pragma once
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "vcl/Help.h"

namespace test {

class WindowTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        DataFileName = "lotto.d3d";
        previousHelp_ = vcl::SetHelpBackend([this](const std::string& k) { help.push_back(k); });
    }
    void TearDown() override {
        vcl::SetHelpBackend(previousHelp_);
        DataFileName.clear();
        TempDirTest::TearDown();
    }

    // Shows the window and waits until it has the keyboard.
    static void ShowActive(QWidget* w) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Texts of the boxes shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& m : messages.shown) out.push_back(m.text);
        return out;
    }

    // The help keywords asked for, in order.
    std::vector<std::string> help;

private:
    vcl::HelpBackend previousHelp_;
};

}  // namespace test
