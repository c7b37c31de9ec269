#include "vcl/Fonts.h"

#include <QApplication>
#include <array>
#include <cstring>

namespace vcl {
namespace {

// Liberation Sans and Mono have the widths of Arial and Courier New. MS Sans
// Serif, the class library's default, and System are sans faces of the same
// build whose metric twins no free family offers; Liberation Sans is the
// nearest, and no wider than the faces the windows were laid out for.
// System is a bold face.
constexpr std::array kFaces{
    TFace{"Arial", "Liberation Sans", false},
    TFace{"Courier New", "Liberation Mono", false},
    TFace{"MS Sans Serif", "Liberation Sans", false},
    TFace{"System", "Liberation Sans", true},
};

const TFace* FindFace(const char* name) {
    for (const TFace& f : kFaces)
        if (std::strcmp(f.Name, name) == 0) return &f;
    return nullptr;
}

}  // namespace

std::span<const TFace> Faces() { return kFaces; }

void InstallFaces() {
    for (const TFace& f : kFaces) QFont::insertSubstitution(f.Name, f.Family);
    QApplication::setFont(PixelFont("MS Sans Serif", 11));
}

QFont PixelFont(const char* face, int pixels, TFontStyles style) {
    // A whole font, as the class library's are: nothing of it (the bold of
    // System above all) is taken over from the parent's font.
    QFont f(face);
    f.setPixelSize(pixels);
    const TFace* known = FindFace(face);
    f.setBold((known && known->Bold) || (style & fsBold));
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    return f;
}

}  // namespace vcl
