// Renders every picture of Velmora from the hand-written sources in art/src.
//   render_art <art folder> <scratch folder>
// BMP and PNG files go straight into the art folder; the small sets are written as PNG into
// the scratch folder for render.sh to turn into GIF, which Qt cannot write.
#include <QDir>
#include <QGuiApplication>

#include "draw.h"
#include "families.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) art::Fail(QStringLiteral("usage: render_art <art folder> <scratch folder>"));
    const art::Outputs out{QDir(args[1]).absolutePath(), QDir(args[2]).absolutePath()};
    art::SetSourceDir(out.art + QStringLiteral("/src"));
    art::RenderPlanets(out);
    art::RenderSigns(out);
    art::RenderCards(out);
    art::RenderSplash(out);
    art::RenderMarks(out);
    art::RenderHand(out);
    return 0;
}
