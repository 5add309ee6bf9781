#include "windows/frm_select_name.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"
#include "windows/popup_dialog.h"
#include "windows/saved_names.h"

namespace velmora {
namespace {

// The character code a key press delivers, 0 for keys that type nothing.
std::int16_t KeyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape: return 27;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 0;  // moves the focus, types nothing
        default: break;
    }
    const std::string typed = ToAnsi(e->text());
    return typed.size() == 1 ? static_cast<std::int16_t>(static_cast<unsigned char>(typed[0])) : 0;
}

// Key preview: the window sees every key of its controls before they do.
class SelectNameDialog : public QDialog {
public:
    explicit SelectNameDialog(frmSelectName& form)
        : QDialog(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint),
          form_(form) {}

    void Preview(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        std::int16_t key = KeyAsciiOf(static_cast<QKeyEvent*>(e));
        if (key == 0) return false;
        form_.Form_KeyPress(key);
        // A key the handler swallowed, or one that closed the window, goes no further.
        return key == 0 || !form_.IsLoaded();
    }

private:
    frmSelectName& form_;
};

// A list box keeps its selection when the blank space below the names is clicked.
class NameListBox : public QListWidget {
public:
    explicit NameListBox(QWidget* parent) : QListWidget(parent) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (!indexAt(e->position().toPoint()).isValid()) {
            setFocus(Qt::MouseFocusReason);
            return;
        }
        QListWidget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!indexAt(e->position().toPoint()).isValid()) return;
        QListWidget::mouseDoubleClickEvent(e);
    }
};

Button* MakeDialogButton(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* b = new Button(parent, caption);
    PlaceTwips(b, l, t, w, h);
    // As in any dialog, Enter presses the focused button, else the default one.
    b->setAutoDefault(true);
    return b;
}

}  // namespace

frmSelectName& SelectNameForm() { return TheForm<frmSelectName>(); }

QWidget* frmSelectName::CreateWindow() {
    auto* d = new SelectNameDialog(*this);
    d->setFixedSize(Twips(3765), Twips(4590));
    d->setWindowTitle(QString());
    d->setWindowIcon(NoIcon());
    QPalette pal = d->palette();
    pal.setColor(QPalette::Window, BgrColor(0xFF00FF));
    d->setPalette(pal);
    d->setAutoFillBackground(true);

    List1 = new NameListBox(d);
    PlaceTwips(List1, 120, 120, 2415, 4260);
    List1->setFont(LayoutFont("Tahoma", 9, true));
    QPalette listPal = List1->palette();
    listPal.setColor(QPalette::Base, BgrColor(0xC0FFFF));
    listPal.setColor(QPalette::Text, BgrColor(0xC00000));
    List1->setPalette(listPal);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);  // thousands of names lay out at once
    List1->setSortingEnabled(false);

    Command1 = MakeDialogButton(d, QStringLiteral("&Delete"), 2760, 3120, 855, 255);
    Command1->setEnabled(false);
    Command2 = MakeDialogButton(d, QStringLiteral("&Ok"), 2760, 4080, 855, 375);
    Command2->setDefault(true);
    Command3 = MakeDialogButton(d, QStringLiteral("&Cancel"), 2760, 3600, 855, 375);

    QWidget::setTabOrder(List1, Command1);
    QWidget::setTabOrder(Command1, Command2);
    QWidget::setTabOrder(Command2, Command3);
    for (QWidget* w : {static_cast<QWidget*>(d), static_cast<QWidget*>(List1),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3)})
        d->Preview(w);

    QObject::connect(List1, &QListWidget::itemSelectionChanged, [this] { List1_Click(); });
    QObject::connect(List1, &QListWidget::itemDoubleClicked, [this] { List1_DblClick(); });
    QObject::connect(Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    QObject::connect(Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    QObject::connect(Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    CentreOnOwner(d);
    return d;
}

void frmSelectName::Form_Load() {
    LoadSavedNames();
    FillNameList();
    OK = false;
}

void frmSelectName::Form_Destroyed() {
    List1 = nullptr;
    Command1 = Command2 = Command3 = nullptr;
}

void frmSelectName::FillNameList() {
    // Filling is not a choice of the user.
    QSignalBlocker block(List1);
    List1->clear();
    const int n = std::clamp<std::int32_t>(SavedNameCount, 0, kMaxSavedNames);
    std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        keys[i] = SavedNameSortKey(SavedName[i][0]);
        order[i - 1] = i;
    }
    // Capitalised names by character code (std::string compares the keys'
    // bytes as unsigned), a prefix first; the stable sort keeps equal names
    // in load order.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[a] < keys[b]; });
    std::vector<std::array<std::string, 2>> sorted;
    sorted.reserve(order.size());
    for (int row : order) sorted.push_back(std::move(SavedName[row]));
    // The rows go back in list order: position p shows row p + 1, whose
    // column 1 still leads to the person's other fields.
    QStringList names;
    names.reserve(n);
    for (int i = 1; i <= n; ++i) {
        SavedName[i] = std::move(sorted[i - 1]);
        names.append(SavedNameText(SavedName[i][0]));
    }
    List1->addItems(names);
}

void frmSelectName::SelectSavedRecord(std::int16_t Index) {
    // Row 0 and rows beyond the list hold nobody: such a call takes nothing.
    if (Index < 1 || Index > SavedNameCount) return;
    const int k = std::atoi(SavedName[Index][1].c_str());
    if (k < 1 || k > kMaxSavedNames) return;
    CurrentName = SavedName[Index][0];
    CurrentBirthDate = SavedBirthDate[k];
    CurrentBirthTime = SavedBirthTime[k];
    CurrentTimeZone = static_cast<std::int16_t>(SavedZoneCode[k] - 12);
    CurrentLmtAdjust = static_cast<std::int16_t>(SavedLmtCode[k] - 3);
    CurrentLatitude = static_cast<std::int16_t>(SavedLatitudeCode[k] - 90);
}

namespace {

int SelectedPosition(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

void frmSelectName::List1_Click() {
    const int p = SelectedPosition(List1);
    if (p < 0) return;
    SelectSavedRecord(static_cast<std::int16_t>(p + 1));
    Command1->setEnabled(true);
}

void frmSelectName::List1_DblClick() {
    const int p = SelectedPosition(List1);
    if (p >= 0) SelectSavedRecord(static_cast<std::int16_t>(p + 1));
    Command2_Click();
}

void frmSelectName::Command1_Click() {
    if (!SettingsStore::User().DeleteSetting(kAppName, "Names", CurrentName)) {
        // Nothing changed: the list still shows what the store holds, and
        // the person stays chosen for another try.
        MsgBox(QStringLiteral("\"%1\" could not be deleted: %2.")
                   .arg(SavedNameText(CurrentName), StoreWriteProblem()),
               MsgIcon::Critical);
        return;
    }
    List1->clear();
    LoadSavedNames();
    FillNameList();
    Command1->setEnabled(false);
    // The disabled button gives the focus back to the list, not to "&Ok".
    List1->setFocus();
}

void frmSelectName::Command2_Click() {
    OK = true;
    Unload();
}

void frmSelectName::Command3_Click() { Unload(); }

void frmSelectName::Form_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == 27) Unload();
}

}  // namespace velmora
