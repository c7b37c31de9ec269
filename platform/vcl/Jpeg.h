// JPEG pictures, decoded by libjpeg (not by the toolkit's image plugins).
// A file or buffer that is not a whole JPEG gives a null image.
#pragma once
#include <QImage>
#include <cstddef>
#include <string>

class QByteArray;

namespace vcl {

QImage DecodeJpeg(const unsigned char* data, std::size_t size);
QImage DecodeJpeg(const QByteArray& bytes);
// Reads a file from the disk or, for a name beginning ":/", from the
// program's resources.
QImage LoadJpegFile(const std::string& path);

// A picture drawn transparent: the colour of its bottom-left pixel, and
// colours within the tolerance of it on each channel, become transparent.
// JPEG has no transparency of its own, and its compression blurs a flat
// background, hence the tolerance.
QImage TransparentByCorner(const QImage& picture, int tolerance);

}  // namespace vcl
