// The fixed tool window of the explanation popups, the help chooser and the
// credits: no caption, no icon, centred on the window that opens it, closed by
// Esc or its close box.
#pragma once

#include <QDialog>
#include <QIcon>
#include <cstdint>

#include "platform/widgets/controls.h"

namespace velmora {

// The icon of a window that has none: a title bar without a picture.
QIcon NoIcon();

class PopupDialog : public QDialog {
public:
    PopupDialog(int clientWidthTwips, int clientHeightTwips, std::uint32_t backBgr);

    // A label of the popup: transparent, wrapping, cut off below.
    Label* AddLabel(const QString& caption, int l, int t, int w, int h, const QFont& font,
                      std::uint32_t colour, Qt::Alignment align);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace velmora
