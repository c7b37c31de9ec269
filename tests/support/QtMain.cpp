// Test main of the window tests: one application object for the whole run,
// on the offscreen platform unless the caller chose another, with the faces
// the programs draw.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "vcl/Fonts.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    vcl::InstallFaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
