// JPEG decoding through libjpeg: the logo, pictures in each colour space
// libjpeg writes, and files that are not whole JPEGs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "support/TestSupport.h"
#include "vcl/Jpeg.h"

namespace {

// The build names the folder: a compiler cache may make __FILE__ relative.
std::string AssetPath(const std::string& name) { return std::string(DULO3_ASSETS_DIR) + "/" + name; }

// A file that will not open records a failure here, but the caller still gets whatever readAll
// returns, so the test goes on and fails later on the bytes.
QByteArray ReadAsset(const std::string& name) {
    QFile f(QString::fromStdString(AssetPath(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A picture of one colour, compressed by libjpeg in the given colour space.
QByteArray EncodeSolid(int w, int h, J_COLOR_SPACE space, std::vector<unsigned char> pixel) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // libjpeg's standard error manager handles any fatal error by itself instead of returning a
    // status to this helper, which checks none.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer itself and fills in size when compression
    // finishes, so out is only valid after jpeg_finish_compress and is released with std::free
    // once copied.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    // The pixel's length gives the components per pixel: 3 for RGB, 1 for grey, 4 for CMYK, and it
    // must agree with the colour space passed in.
    cinfo.input_components = int(pixel.size());
    cinfo.in_color_space = space;
    // jpeg_set_defaults reads in_color_space to choose its settings, so the width, height,
    // components and space must all be set before it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // The Adobe marker tells a reader that the CMYK samples use Adobe's inverted convention, which
    // the cmyk case below relies on.
    if (space == JCS_CMYK) cinfo.write_Adobe_marker = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row;
    // One row of w copies of the pixel is built once and written for every scanline, e.g. 17 × 3
    // bytes, 9 times, for the RGB case.
    for (int x = 0; x < w; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
    // next_scanline advances by one for each row that jpeg_write_scanlines accepts, so the loop
    // ends after image_height rows.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied into the QByteArray before the libjpeg buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

// Each channel is checked separately; the default tolerance of 6 absorbs the error added by lossy
// compression at quality 95.
void ExpectNear(QRgb c, int r, int g, int b, int tolerance = 6) {
    EXPECT_NEAR(qRed(c), r, tolerance);
    EXPECT_NEAR(qGreen(c), g, tolerance);
    EXPECT_NEAR(qBlue(c), b, tolerance);
}

}  // namespace

TEST(Jpeg, DecodesTheLogo) {
    const QImage logo = vcl::DecodeJpeg(ReadAsset("logo.jpg"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.width(), 112);
    EXPECT_EQ(logo.height(), 111);
    ExpectNear(logo.pixel(0, 110), 255, 255, 255, 8);  // white background
    ExpectNear(logo.pixel(12, 55), 0x1f, 0x3f, 0x9f, 12);  // the badge
    // The same picture read from its file.
    const QImage fromFile = vcl::LoadJpegFile(AssetPath("logo.jpg"));
    ASSERT_FALSE(fromFile.isNull());
    // Both images are converted to RGB32 first, so the check compares pixels and not the format
    // each loading path returns.
    EXPECT_EQ(fromFile.convertToFormat(QImage::Format_RGB32), logo.convertToFormat(QImage::Format_RGB32));
}

TEST(Jpeg, DecodesEveryColourSpace) {
    struct Case {
        const char* name;
        J_COLOR_SPACE space;
        std::vector<unsigned char> pixel;
        int r, g, b;
    };
    const Case cases[] = {
        {"rgb", JCS_RGB, {200, 40, 90}, 200, 40, 90},
        {"grey", JCS_GRAYSCALE, {128}, 128, 128, 128},
        // Stored inverted, as Adobe writes it: full cyan-less, magenta and
        // yellow ink with no black is red.
        {"cmyk", JCS_CMYK, {255, 0, 0, 255}, 255, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A 17 × 9 picture has odd sides, and (8, 4) is its middle pixel.
        const QImage img = vcl::DecodeJpeg(EncodeSolid(17, 9, c.space, c.pixel));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(17, 9));
        ExpectNear(img.pixel(8, 4), c.r, c.g, c.b);
    }
}

TEST(Jpeg, RefusesWhatIsNotAWholeJpeg) {
    const QByteArray logo = ReadAsset("logo.jpg");
    QByteArray flipped = logo;
    flipped[1] = char(0x00);  // the start-of-image marker broken
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(500, 'x')},
        {"png", ReadAsset("dulo3.png")},
        {"header only", logo.left(200)},
        {"cut in half", logo.left(logo.size() / 2)},
        {"bad marker", flipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A truncated file must also give a null image, never a partly decoded one.
        EXPECT_TRUE(vcl::DecodeJpeg(c.bytes).isNull());
    }
    // A null pointer with a non-zero length must give a null image.
    EXPECT_TRUE(vcl::DecodeJpeg(nullptr, 10).isNull());
}

class JpegFile : public test::TempDirTest {};

TEST_F(JpegFile, MissingOrCorruptFileGivesNullImage) {
    EXPECT_TRUE(vcl::LoadJpegFile("nothing.jpg").isNull());
    // The file begins like a JPEG, with the start-of-image and APP0 markers, but the rest is
    // filler, so only decoding can refuse it.
    test::WriteFile("corrupt.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(300, '\x55'));
    EXPECT_TRUE(vcl::LoadJpegFile("corrupt.jpg").isNull());
    // A file of zero bytes.
    test::WriteFile("zero.jpg", "");
    EXPECT_TRUE(vcl::LoadJpegFile("zero.jpg").isNull());
}

TEST(Jpeg, TransparentByCornerKeysOutTheBackgroundOnly) {
    const QImage logo = vcl::TransparentByCorner(vcl::DecodeJpeg(ReadAsset("logo.jpg")), 24);
    ASSERT_FALSE(logo.isNull());
    EXPECT_TRUE(logo.hasAlphaChannel());
    // The picture is 112 × 111, so (111, 110) is its last pixel.
    for (QPoint corner : {QPoint(0, 0), QPoint(111, 0), QPoint(0, 110), QPoint(111, 110)})
        EXPECT_EQ(qAlpha(logo.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(logo.pixel(12, 55)), 255);  // the badge
    EXPECT_EQ(qAlpha(logo.pixel(56, 50)), 255);  // inside the mark
    int opaque = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) opaque += qAlpha(logo.pixel(x, y)) == 255;
    // More than three quarters must stay opaque: 112 × 111 = 12432 pixels, so more than 9324 of
    // them.
    EXPECT_GT(opaque, 112 * 111 * 3 / 4);
    // A null image goes in, and a null image comes out.
    EXPECT_TRUE(vcl::TransparentByCorner(QImage(), 24).isNull());
}
