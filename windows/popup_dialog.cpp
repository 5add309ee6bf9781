#include "windows/popup_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>

#include "platform/widgets/fonts.h"
#include "platform/widgets/form.h"

namespace velmora {

PopupDialog::PopupDialog(int w, int h, std::uint32_t back)
    : QDialog(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFixedSize(Twips(w), Twips(h));
    setWindowTitle(QString());
    setWindowIcon(NoIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BgrColor(back));
    setPalette(pal);
    setAutoFillBackground(true);
    CentreOnOwner(this);
}

QIcon NoIcon() {
    // An empty icon would let the owner's show through, and the window
    // manager puts the program's icon or a default one of its own on a window
    // without one; a blank picture shows nothing. One for every window, as
    // each new picture would add its scaled copies to the pixmap cache.
    static const QIcon* const icon = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return new QIcon(blank);
    }();
    return *icon;
}

Label* PopupDialog::AddLabel(const QString& caption, int l, int t, int w, int h,
                               const QFont& font, std::uint32_t colour, Qt::Alignment align) {
    return MakeLabel(this, caption, l, t, w, h, font, colour, align);
}

void PopupDialog::keyPressEvent(QKeyEvent* e) {
    // Esc closes (and so unloads) the popup; every other key does nothing.
    if (e->key() == Qt::Key_Escape) close();
}

}  // namespace velmora
