// Velmora as users start it, ending once its main window has painted.
#include "app/frm_main.h"
#include "app/program.h"
#include "bench/first_paint.h"

int main(int argc, char** argv) {
    return velmora::RunVelmora(argc, argv, [] {
        QWidget* w = velmora::MainForm().Window();
        new QuitOnFirstPaint(w);
        w->update();
    });
}
