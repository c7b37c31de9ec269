// The faces the windows are laid out for, and the installed families drawn
// in their place.
//
// The windows' sizes and places were made for the faces they name: a family
// of other widths cuts their texts off or runs them into their neighbours.
// So each named face is drawn in a family with the same character widths
// (the Liberation families, made to match these faces), mapped here once for
// every font the process makes, instead of being left to the system's
// fallback, which picks a wider face for the names it does not know.
#pragma once
#include <QFont>
#include <span>

namespace vcl {

// The styles a font adds to its face.
enum TFontStyle : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};
using TFontStyles = unsigned;

struct TFace {
    const char* Name;    // the face a window names
    const char* Family;  // the installed family drawn for it
    bool Bold;           // the face has only a bold weight
};

// Every face the windows name.
std::span<const TFace> Faces();

// Maps each named face onto its family for every font made from then on,
// and makes the class library's default font (MS Sans Serif, 11 pixels) the
// font of every window that names none. Called once, before any window.
void InstallFaces();

// A font of the named face, pixel height and styles. A face that has only
// a bold weight is bold whatever the styles say.
QFont PixelFont(const char* face, int pixels, TFontStyles style = 0);

}  // namespace vcl
