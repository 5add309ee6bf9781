#include "windows/frm_about.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <stdexcept>

#include "platform/desktop/start_program.h"
#include "platform/store/settings_store.h"
#include "platform/text/qstring_bridge.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"
#include "windows/launch_browser.h"

namespace velmora {
namespace {

constexpr std::size_t kValueBuffer = 1024;

// Enter presses the button with the focus, else OK; Esc is OK as well.
class AboutDialog : public QDialog {
public:
    explicit AboutDialog(frmAbout& form)
        : QDialog(OwnerWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     Qt::MSWindowsFixedSizeDialogHint),
          form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Escape: form_.cmdOK_Click(); return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget())) b->click();
                else form_.cmdOK_Click();
                return;
            default: QDialog::keyPressEvent(e);
        }
    }

private:
    frmAbout& form_;
};

// The store's application name for a root; the store holds no other roots.
const char* RootName(std::uint32_t root) {
    switch (root) {
        case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
        case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
        case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
        case HKEY_USERS: return "HKEY_USERS";
        default: return nullptr;
    }
}

Label* LinkLabel(QWidget* parent, int l, int t, int w, int h) {
    Label* label = MakeLabel(parent, QString(), l, t, w, h,
                               LayoutFont("MS Sans Serif", 8.25, false, false, true), 0xC00000,
                               Qt::AlignRight);
    label->setCursor(HandCursor());
    return label;
}

}  // namespace

frmAbout& AboutForm() { return TheForm<frmAbout>(); }

QWidget* frmAbout::CreateWindow() {
    auto* d = new AboutDialog(*this);
    d->setFixedSize(Twips(5775), Twips(3510));

    picIcon = new Picture(d);
    picIcon->SetPicture(QPixmap(QStringLiteral(":/art/icon32.png")));
    // The box takes the size of its picture.
    picIcon->setGeometry(Twips(240), Twips(240), picIcon->Pixmap().width(),
                         picIcon->Pixmap().height());
    lblTitle = MakeLabel(d, QString(), 960, 240, 1605, 240, DefaultLayoutFont(), 0x000000);
    lblVersion = MakeLabel(d, QString(), 2400, 240, 525, 225, DefaultLayoutFont(), 0x000000);
    Label2 = LinkLabel(d, 240, 960, 3975, 255);
    Image1 = new Picture(d);
    PlaceTwips(Image1, 4305, 960, 1230, 1230);
    Image1->SetPicture(QPixmap(QStringLiteral(":/art/maker_logo.png")));
    Image1->setCursor(HandCursor());
    Label1 = MakeLabel(d, QString(), 840, 1440, 3375, 255, DefaultLayoutFont(), 0xC00000,
                       Qt::AlignRight);
    Label7 = LinkLabel(d, 960, 1680, 3255, 255);
    // An etched rule: a grey stroke over a white one.
    new Line(d, 120, 2325, 5684, 2325, 0x808080);
    new Line(d, 105, 2340, 5654, 2340, 0xFFFFFF, 2);

    cmdOK = new Button(d, QStringLiteral("&OK"));
    PlaceTwips(cmdOK, 4245, 2505, 1260, 345);
    cmdSysInfo = new Button(d, QStringLiteral("&System Info..."));
    PlaceTwips(cmdSysInfo, 4260, 2955, 1245, 345);
    cmdOK->setDefault(true);
    QWidget::setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    QObject::connect(cmdSysInfo, &QPushButton::clicked, [this] { cmdSysInfo_Click(); });
    QObject::connect(Label2, &Label::clicked, [this] { Label2_Click(); });
    QObject::connect(Label7, &Label::clicked, [this] { Label7_Click(); });
    QObject::connect(Image1, &Picture::clicked, [this] { Image1_Click(); });
    CentreOnOwner(d);
    return d;
}

void frmAbout::Form_Load() {
    Window()->setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kAppName));
    lblVersion->SetCaption(QString::fromLatin1(kVersionText));
    Label1->SetCaption(FromAnsi(CompanyName));
    Label2->SetCaption(QString::fromLatin1(kProductWebPage));
    Label7->SetCaption(QString::fromLatin1(kMakerWebSite));
    lblTitle->SetCaption(QString::fromLatin1(kAppName));
}

void frmAbout::Form_Destroyed() {
    picIcon = Image1 = nullptr;
    lblTitle = lblVersion = Label2 = Label1 = Label7 = nullptr;
    cmdOK = cmdSysInfo = nullptr;
}

void frmAbout::cmdOK_Click() { Unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::Label2_Click() { LaunchBrowser(QString::fromLatin1(kProductWebPage), Window()); }

void frmAbout::Label7_Click() { LaunchBrowser(QString::fromLatin1(kMakerWebSite), Window()); }

void frmAbout::Image1_Click() { LaunchBrowser(QString::fromLatin1(kMakerWebSite), Window()); }

void frmAbout::StartSysInfo() {
    try {
        std::string command;
        std::string folder;
        if (GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                        command)) {
            // The value is the tool's whole command, started as it stands.
        } else if (GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location",
                               "MSINFO", folder)) {
            const QString tool = FromAnsi(folder) + QStringLiteral("/MSINFO32.EXE");
            const QFileInfo info(tool);
            if (!info.isFile() || info.isHidden()) throw std::runtime_error("no tool");
            command = ToAnsi(tool);
        } else {
            throw std::runtime_error("no tool");
        }
        // One program path, no shell: the text is never split into arguments.
        if (!StartProgram(FromAnsi(command))) throw std::runtime_error("not started");
    } catch (...) {
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
    // Only read: a look-up never creates or changes anything in the store.
    const char* root = RootName(KeyRoot);
    SettingPairs values;
    if (!root || SettingsStore::User().GetAllSettings(root, KeyName, values) != SectionRead::Found) {
        KeyVal.clear();
        return false;
    }
    const std::string* data = nullptr;
    for (const auto& [name, value] : values)
        if (name == SubKeyRef) data = &value;
    if (!data || data->size() > kValueBuffer) {
        KeyVal.clear();
        return false;
    }
    const std::size_t n = data->size();
    if (n == 0) throw std::runtime_error("a value without data");
    // The store's values are text; a closing NUL is not part of it.
    KeyVal = (*data)[n - 1] == '\0' ? data->substr(0, n - 1) : *data;
    return true;
}

}  // namespace velmora
