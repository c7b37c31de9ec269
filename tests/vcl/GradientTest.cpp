// TGradient paints the ramp its style names between its two colours.
#include <gtest/gtest.h>

#include <QImage>

#include "vcl/Gradient.h"

namespace {

// Compares red, green and blue each within the tolerance; alpha is not checked.
void ExpectNear(QRgb c, const QColor& want, int tolerance = 4) {
    EXPECT_NEAR(qRed(c), want.red(), tolerance);
    EXPECT_NEAR(qGreen(c), want.green(), tolerance);
    EXPECT_NEAR(qBlue(c), want.blue(), tolerance);
}

QImage Paint(vcl::TGradient& g) {
    // The odd size gives an exact centre pixel at (100, 50) and corners at (0, 0) and (200, 100).
    g.resize(201, 101);
    return g.grab().toImage();
}

}  // namespace

TEST(Gradient, StartsAsTheMainWindowsRadialSkyBlueToBlue) {
    vcl::TGradient g;
    EXPECT_EQ(g.ColorBegin(), QColor(166, 202, 240));
    EXPECT_EQ(g.ColorEnd(), QColor(0, 0, 255));
    EXPECT_EQ(g.Style(), vcl::TGradientStyle::gsRadialC);
    const QImage img = Paint(g);
    ExpectNear(img.pixel(100, 50), vcl::clSkyBlue);
    for (QPoint corner : {QPoint(0, 0), QPoint(200, 0), QPoint(0, 100), QPoint(200, 100)})
        ExpectNear(img.pixel(corner), vcl::clBlue, 12);
    // Halfway to a corner lies halfway between the colours.
    const QRgb mid = img.pixel(150, 75);
    // Halfway between the colours: red (166 + 0) / 2 = 83, green (202 + 0) / 2 = 101.
    EXPECT_NEAR(qRed(mid), 83, 12);
    EXPECT_NEAR(qGreen(mid), 101, 12);
}

TEST(Gradient, LinearStylesRunAcrossAndDown) {
    struct Case {
        vcl::TGradientStyle style;
        QPoint begin, end;
    };
    const Case cases[] = {
        {vcl::TGradientStyle::gsHorizontal, {0, 50}, {200, 50}},
        {vcl::TGradientStyle::gsVertical, {100, 0}, {100, 100}},
    };
    // Each style is painted from red to green; the pixel at the start of its run must be red and
    // the one at the end green.
    for (const auto& c : cases) {
        vcl::TGradient g;
        g.SetStyle(c.style);
        g.SetColorBegin(Qt::red);
        g.SetColorEnd(Qt::green);
        const QImage img = Paint(g);
        ExpectNear(img.pixel(c.begin), Qt::red, 8);
        ExpectNear(img.pixel(c.end), Qt::green, 8);
    }
}
