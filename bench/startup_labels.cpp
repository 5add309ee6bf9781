// The fair floor of start-up: a window of the main window's size with the
// platform's look and a label in each font of the main window, ending once it
// has painted. It pays for the font database as Velmora does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/first_paint.h"
#include "platform/widgets/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmora::InstallPlatformLook();
    QWidget w;
    w.setFixedSize(velmora::Twips(10050), velmora::Twips(7620));
    struct Caption {
        const char* text;
        QFont font;
        int left, top;
    };
    // One label in each font the main window sets on its controls.
    const Caption captions[] = {
        {"Select", velmora::DefaultLayoutFont(), 360, 1035},
        {"Date:", velmora::LayoutFont("MS Sans Serif", 8.25, true), 4680, 720},
        {"NAMES or NUMBERS:", velmora::LayoutFont("MS Sans Serif", 9.75, true), 360, 240},
        {"Primary Modality:", velmora::LayoutFont("Tahoma", 9.75, true), 360, 2700},
        {"13:15", velmora::LayoutFont("Tahoma", 9, true), 5280, 1035},
        {"Cautionary months:", velmora::LayoutFont("Tahoma", 8.25, true), 240, 6735},
        {"5", velmora::LayoutFont("Tahoma", 12.75, true), 8760, 3220},
        {"22", velmora::LayoutFont("Arial", 15.75, true), 2160, 1440},
        {"11", velmora::LayoutFont("Arial", 12, true), 6840, 1560},
        {"~", velmora::LayoutFont("Times New Roman", 15.75, true, true), 550, 2250},
    };
    for (const Caption& c : captions) {
        auto* label = new QLabel(QString::fromLatin1(c.text), &w);
        label->setFont(c.font);
        label->move(velmora::Twips(c.left), velmora::Twips(c.top));
    }
    new QuitOnFirstPaint(&w);
    w.show();
    return QApplication::exec();
}
