// Fonts named in the window layouts, in their point sizes at 96 dots per inch.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

namespace velmora {

// Maps the Windows font names of the layouts onto installed metric twins.
void InstallFontSubstitutes();
// The look of every window: the font substitutes and one widget style.
void InstallPlatformLook();

QFont LayoutFont(const char* family, double points, bool bold = false, bool italic = false,
             bool underline = false);

// The default font of a control that names none.
inline QFont DefaultLayoutFont() { return LayoutFont("MS Sans Serif", 8.25); }

// Colours of the layouts are written &HBBGGRR.
inline QColor BgrColor(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Layout positions are in twips, 15 to a pixel.
inline int Twips(int twips) { return (twips * 2 + (twips >= 0 ? 15 : -15)) / 30; }
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace velmora
