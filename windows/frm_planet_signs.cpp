#include "windows/frm_planet_signs.h"

#include <QDialog>
#include <QKeyEvent>
#include <cmath>
#include <stdexcept>

#include "platform/help/help.h"
#include "platform/text/qstring_bridge.h"
#include "platform/widgets/fonts.h"
#include "tables/sign_tables.h"
#include "tables/state.h"
#include "windows/frm_solar_system.h"

namespace velmora {
namespace {

// A fixed tool window that sees every key before its controls do.
class PlanetSignsWindow : public QDialog {
public:
    explicit PlanetSignsWindow(frmPlanetSigns& form)
        : QDialog(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint),
          form_(form) {}

    // Called once the controls exist, so that each of them reports its keys here.
    void PreviewKeysOfChildren() {
        for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && Preview(static_cast<QKeyEvent*>(e));
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!Preview(e)) QDialog::keyPressEvent(e);
    }

private:
    bool Preview(QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) {
            form_.Form_KeyPress(27);
            return true;
        }
        return false;
    }

    frmPlanetSigns& form_;
};

struct Row {
    int caption, in, value;  // label numbers and the value label's index
    const char* text;
    int top;
};

// Left column, then right column, top to bottom.
constexpr Row kLeft[] = {
    {1, 11, 0, "Moon", 240},    {2, 12, 1, "Mercury", 720}, {3, 13, 2, "Venus", 1200},
    {4, 14, 3, "Mars", 1680},   {5, 15, 4, "Jupiter", 2160}, {6, 16, 5, "Saturn", 2640},
};
constexpr Row kRight[] = {
    {7, 17, 6, "Uranus", 240},   {8, 18, 7, "Neptune", 720},  {9, 19, 8, "Pluto", 1200},
    {21, 20, 9, "Moon NN", 1680}, {23, 22, 10, "Moon SN", 2160},
};

}  // namespace

std::string SignNameOfValue(double value) {
    if (!(value >= 1)) return SignName[0];
    // Whole signs past Pisces start the round again at Aries.
    const double whole = std::floor(value);
    const int sign = static_cast<int>(std::fmod(whole - 1, 12.0)) + 1;
    return SignName[static_cast<std::size_t>(sign)];
}

frmPlanetSigns& PlanetSignsForm() { return TheForm<frmPlanetSigns>(); }

QWidget* frmPlanetSigns::CreateWindow() {
    auto* w = new PlanetSignsWindow(*this);
    w->setWindowTitle(QStringLiteral(" Signs of Planets"));
    w->setFixedSize(Twips(5955), Twips(3195));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(0x800000));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    // Tab order follows creation: "&Help" first, the labels, "&View Solar System" last.
    help_ = new Button(w, QStringLiteral("&Help"));
    PlaceTwips(help_, 4800, 2640, 975, 375);

    const QFont caption = LayoutFont("Arial", 9.75, true);
    const QFont small = LayoutFont("Tahoma", 9.75, true);
    auto addRow = [&](const Row& r, int captionLeft, int captionWidth, int inLeft, int valueLeft) {
        labels_[static_cast<std::size_t>(r.caption)] =
            MakeLabel(w, QString::fromLatin1(r.text), captionLeft, r.top, captionWidth, 255, caption,
                      0xC0FFFF, Qt::AlignRight);
        labels_[static_cast<std::size_t>(r.in)] =
            MakeLabel(w, QStringLiteral("in"), inLeft, r.top, 255, 255, small, 0xC0C0C0);
        values_[static_cast<std::size_t>(r.value)] =
            MakeLabel(w, QStringLiteral("?"), valueLeft, r.top, 1395, 255, small, 0x00FFFF);
    };
    for (const Row& r : kLeft) addRow(r, 240, 855, 1200, 1460);
    for (const Row& r : kRight) {
        const bool wide = r.caption == 21;  // "Moon NN" needs a little more room
        addRow(r, wide ? 2760 : 2880, wide ? 975 : 855, 3855, 4140);
    }

    view_ = new Button(w, QStringLiteral("&View Solar System"));
    PlaceTwips(view_, 2880, 2640, 1695, 375);
    QObject::connect(help_, &QPushButton::clicked, [this] { Command1_Click(); });
    QObject::connect(view_, &QPushButton::clicked, [this] { Command2_Click(); });

    w->PreviewKeysOfChildren();
    CentreOnOwner(w);
    return w;
}

void frmPlanetSigns::Form_Load() {
    for (int k = 1; k <= 8; ++k)
        values_[static_cast<std::size_t>(k)]->SetCaption(FromAnsi(SignNameOfValue(PlanetSign[static_cast<std::size_t>(k)])));
    values_[0]->SetCaption(FromAnsi(SignNameOfValue(PlanetSign[9])));
    values_[9]->SetCaption(FromAnsi(SignNameOfValue(NorthNodeValue)));
    values_[10]->SetCaption(FromAnsi(SignNameOfValue(SouthNodeValue)));
    help_->setFocus();
}

void frmPlanetSigns::Form_Destroyed() {
    values_ = {};
    labels_ = {};
    help_ = view_ = nullptr;
}

void frmPlanetSigns::Command1_Click() { ShowHelpTopic(kHelpPlanetSigns); }

void frmPlanetSigns::Command2_Click() { SolarSystemForm().ShowModal(); }

void frmPlanetSigns::Form_KeyPress(int KeyAscii) {
    if (KeyAscii == 27) Unload();
}

velmora::Label& frmPlanetSigns::Label10(int index) {
    Load();
    return *values_.at(static_cast<std::size_t>(index));
}

velmora::Label& frmPlanetSigns::Label(int number) {
    Load();
    velmora::Label* l = labels_.at(static_cast<std::size_t>(number));
    if (!l) throw std::out_of_range("no such label");
    return *l;
}

Button& frmPlanetSigns::Command1() {
    Load();
    return *help_;
}

Button& frmPlanetSigns::Command2() {
    Load();
    return *view_;
}

}  // namespace velmora
