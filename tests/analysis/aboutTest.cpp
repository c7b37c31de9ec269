// The about box: its picture, its name, OK, and no help.
#include <QFile>
#include <QFrame>
#include <QPushButton>

#include "analysis/DigitReportFixture.h"
#include "analysis/about.h"
#include "vcl/Jpeg.h"

namespace {

// Uses the digit-report fixture's help record and ShowActive for the F1 checks below.
class aboutTest : public test::DigitReportTest {};

TEST_F(aboutTest, TheBoxAsDesigned) {
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(test::Text(box.ProductName), "Dulo 3   v7.0");
    const QFont f = box.ProductName->font();
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_EQ(f.pixelSize(), 16);  // 12 point
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_EQ(box.ProgramIcon->parentWidget(), box.Panel1);
    EXPECT_EQ(box.ProductName->parentWidget(), box.Panel1);
    EXPECT_EQ(box.Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(box.Panel1->lineWidth(), 2);
    EXPECT_EQ(box.OKButton->text(), "&OK");
    EXPECT_TRUE(box.OKButton->isDefault());
    // The OK button sits below the panel that holds the picture and the name.
    EXPECT_GT(box.OKButton->y(), box.Panel1->geometry().bottom());
}

TEST_F(aboutTest, ThePictureIsAJpegOfTheResources) {
    QFile f(ProgramIconResource);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // At least two bytes are needed before the leading bytes are compared with the values the test
    // expects.
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(uchar(bytes[0]), 0xFF);
    EXPECT_EQ(uchar(bytes[1]), 0xD8);
    const QImage decoded = vcl::DecodeJpeg(bytes);
    EXPECT_EQ(decoded.size(), QSize(65, 65));

    TAboutBox box;
    EXPECT_EQ(box.ProgramIcon->geometry(), QRect(8, 8, 65, 65));
    const QPixmap shown = box.ProgramIcon->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(65, 65));
    // Both images are converted to one pixel format first, so only their pixels are compared, not
    // how each one is stored.
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
              decoded.convertToFormat(QImage::Format_RGB32));
}

TEST_F(aboutTest, OkClosesWithTheOkResultAndF1DoesNothing) {
    TAboutBox box;
    ShowActive(&box);
    QTest::keyClick(&box, Qt::Key_F1);
    // F1 is pressed on the box and on OK; neither press records help or closes the box.
    QTest::keyClick(box.OKButton, Qt::Key_F1);
    EXPECT_TRUE(help.empty());
    EXPECT_TRUE(box.isVisible());
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    // OK closes the box with the accepted result.
    EXPECT_EQ(box.result(), QDialog::Accepted);

    // Enter presses the default button.
    TAboutBox again;
    ShowActive(&again);
    // Return presses the default OK button and gives the same result as a click.
    QTest::keyClick(&again, Qt::Key_Return);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.result(), QDialog::Accepted);
}

TEST_F(aboutTest, TheLauncherSetsAndClearsTheInstance) {
    std::string name;
    // The launcher runs the callback on the instance it has set in AboutBox, and the callback
    // reads the product name there.
    Launch(&ShowAboutBox, AboutBox, [&](TAboutBox& box) { name = test::Text(box.ProductName); });
    EXPECT_EQ(name, "Dulo 3   v7.0");
}

}  // namespace
