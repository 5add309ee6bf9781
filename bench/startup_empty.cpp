// An empty window of the main window's size, ending once it has painted.
#include <QApplication>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(670, 508);
    new QuitOnFirstPaint(&w);
    w.show();
    return QApplication::exec();
}
