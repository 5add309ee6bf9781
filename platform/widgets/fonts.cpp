#include "platform/widgets/fonts.h"

#include <QApplication>
#include <cmath>

namespace velmora {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Fixedsys", {"Liberation Mono", "DejaVu Sans Mono"});
}

void InstallPlatformLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutes();
    // The default font of the layouts is every window's: a control that names
    // no font shows it, and no other font is loaded for text boxes, which lay
    // out their text in the application's font before they take their own.
    QApplication::setFont(DefaultLayoutFont());
}

QFont LayoutFont(const char* family, double points, bool bold, bool italic, bool underline) {
    QFont f(QString::fromLatin1(family));
    // Pixel sizes keep the layouts' proportions whatever the screen reports.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

}  // namespace velmora
