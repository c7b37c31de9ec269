#include "vcl/Jpeg.h"

#include <QByteArray>
#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h wants size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace vcl {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return.
// It jumps back into Decode; nothing between the setjmp and the jump owns a
// resource that the jump could skip (the picture belongs to the caller).
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Warnings are not printed. A file that ends early is decoded by libjpeg
// with grey filling in for what is missing; such a picture is refused.
void EmitMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level < 0 && err->pub.msg_code == JWRN_JPEG_EOF) err->truncated = true;
}

void OutputMessage(j_common_ptr) {}

// No picture of the program comes near this; a corrupt header may claim
// anything up to 65500 x 65500.
constexpr unsigned long kMaxPixels = 64ul * 1024 * 1024;

bool Decode(const unsigned char* data, std::size_t size, QImage* out) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
    err.pub.output_message = OutputMessage;
    err.truncated = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const unsigned long w = cinfo.output_width, h = cinfo.output_height;
    if (w == 0 || h == 0 || w * h > kMaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    *out = QImage(int(w), int(h), cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (out->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        uchar* line = out->scanLine(int(cinfo.output_scanline));
        JSAMPROW row = line;
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk) {
            // Decoded in place, four bytes a pixel; Adobe writes CMYK inverted.
            auto* px = reinterpret_cast<QRgb*>(line);
            for (unsigned long x = 0; x < w; ++x) {
                const uchar* p = line + 4 * x;
                int k = p[3];
                px[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !err.truncated;
}

}  // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size) {
    if (!data || size == 0) return QImage();
    QImage picture;
    if (!Decode(data, size, &picture)) return QImage();
    return picture;
}

QImage DecodeJpeg(const QByteArray& bytes) {
    return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()));
}

QImage LoadJpegFile(const std::string& path) {
    QFile f(QFile::decodeName(path.c_str()));
    if (!f.open(QIODevice::ReadOnly)) return QImage();
    return DecodeJpeg(f.readAll());
}

QImage TransparentByCorner(const QImage& picture, int tolerance) {
    if (picture.isNull()) return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1);
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            if (near(qRed(c), qRed(key)) && near(qGreen(c), qGreen(key)) && near(qBlue(c), qBlue(key)))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

}  // namespace vcl
