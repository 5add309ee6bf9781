#include "windows/popup_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>

#include "platform/fonts.h"
#include "platform/form.h"

namespace velmora {

PopupDialog::PopupDialog(int w, int h, std::uint32_t back)
    : QDialog(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFixedSize(Twips(w), Twips(h));
    setWindowTitle(QString());
    // No icon of its own, and none taken over from the owner window.
    setWindowIcon(QIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BgrColor(back));
    setPalette(pal);
    setAutoFillBackground(true);
    CentreOnOwner(this);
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
