#include "windows/frm_app_info.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/store/settings_store.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/program_names.h"

namespace velmora {
namespace {

constexpr std::uint32_t kBack = 0xE0E0E0;

// A window of its own on the task bar. Enter is OK, Esc closes, and the
// closing always goes on once the setting is written.
class NoticeWindow : public QWidget {
public:
    explicit NoticeWindow(frmAppInfo& form)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
          form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Escape: close(); return;
            case Qt::Key_Return:
            case Qt::Key_Enter: form_.Command1_Click(); return;
            default: QWidget::keyPressEvent(e);
        }
    }
    void closeEvent(QCloseEvent* e) override {
        form_.Form_Unload();
        e->accept();
    }

private:
    frmAppInfo& form_;
};

Label* NoticeLabel(QWidget* parent, int l, int t, int w, int h, const QFont& font,
                     std::uint32_t colour, bool opaque, const QString& text) {
    Label* label = MakeLabel(parent, text, l, t, w, h, font, colour);
    if (opaque) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, BgrColor(kBack));
        label->setPalette(pal);
        label->setAutoFillBackground(true);
    }
    return label;
}

}  // namespace

frmAppInfo& AppInfoForm() { return TheForm<frmAppInfo>(); }

QWidget* frmAppInfo::CreateWindow() {
    auto* w = new NoticeWindow(*this);
    w->setWindowTitle(QStringLiteral("  ") + QString::fromLatin1(kAppName));
    w->setFixedSize(Twips(7185), Twips(5505));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(kBack));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    const QString bar = QStringLiteral("|");
    const QFont text = LayoutFont("MS Sans Serif", 9.75);
    Label1 = NoticeLabel(w, 240, 360, 6735, 1215, text, 0x000000, true, bar);
    Label5 = NoticeLabel(w, 240, 1440, 6735, 495, LayoutFont("MS Sans Serif", 8.25, true), 0x808080,
                         true, QString());
    Label4 = NoticeLabel(w, 240, 2160, 2295, 255, LayoutFont("MS Sans Serif", 9.75, true), 0x4E4E4E,
                         false, bar);
    Label2 = NoticeLabel(w, 240, 2400, 6735, 1095, text, 0x000000, true, bar);
    Label3 = NoticeLabel(w, 240, 3480, 6735, 1455, text, 0x000000, true, bar);

    Check1 = new QCheckBox(QStringLiteral("Show this in future"), w);
    PlaceTwips(Check1, 360, 5040, 1695, 255);
    Check1->setFont(DefaultLayoutFont());
    Check1->setChecked(true);
    Command1 = new Button(w, QStringLiteral("&OK"));
    PlaceTwips(Command1, 5520, 4920, 1215, 375);
    QWidget::setTabOrder(Command1, Check1);
    Command1->setFocus();
    QObject::connect(Command1, &QPushButton::clicked, [this] { Command1_Click(); });

    // Centred on the window it opens from, yet a window of its own.
    if (QWidget* owner = OwnerWindow())
        w->move(owner->frameGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
    else
        CentreOnOwner(w);
    return w;
}

void frmAppInfo::Command1_Click() { Unload(); }

void frmAppInfo::Form_Unload() {
    if (!Check1) return;
    SettingsStore::User().SaveSetting(kAppName, "Set", "ShowNotice",
                                      Check1->isChecked() ? "1" : "0");
}

void frmAppInfo::Form_Destroyed() {
    Label1 = Label5 = Label4 = Label2 = Label3 = nullptr;
    Check1 = nullptr;
    Command1 = nullptr;
}

}  // namespace velmora
