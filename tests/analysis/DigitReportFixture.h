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

#include "support/WindowTest.h"

namespace test {

class DigitReportTest : public WindowTest {
protected:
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
};

inline std::string Text(const QLabel* label) { return label->text().toLatin1().toStdString(); }

}  // namespace test
