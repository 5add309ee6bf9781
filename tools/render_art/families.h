// One function per family of pictures.
#pragma once

#include <QString>

namespace art {

struct Outputs {
    QString art;   // art/: the committed pictures
    QString work;  // scratch folder for PNGs that render.sh turns into GIFs
};

void RenderPlanets(const Outputs& out);
void RenderSigns(const Outputs& out);
void RenderCards(const Outputs& out);
void RenderSplash(const Outputs& out);
void RenderMarks(const Outputs& out);
void RenderHand(const Outputs& out);

}  // namespace art
