// Fixture of the report and search window tests: a temporary folder with a
// current database named, answered message boxes, help requests recorded.
#pragma once
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "vcl/Help.h"

namespace test {

class DigitReportTest : public TempDirTest {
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

    // Runs the launcher; once its window is up, reads it through the
    // unit's instance and closes it.
    template <typename Form, typename Read>
    static void Launch(void (*launcher)(QWidget*), Form*& instance, Read read) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            if (instance) {
                seen = true;
                read(*instance);
                instance->close();
            } else if (QWidget* w = QApplication::activeModalWidget()) {
                w->close();
            }
        });
        launcher(nullptr);
        EXPECT_TRUE(seen) << "the launcher did not set the instance";
        EXPECT_EQ(instance, nullptr);
    }

    std::vector<std::string> help;

private:
    vcl::HelpBackend previousHelp_;
};

inline std::string Text(const QLabel* label) { return label->text().toLatin1().toStdString(); }

}  // namespace test
