#include "windows/frm_solar_system.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QWindow>
#include <cmath>
#include <stdexcept>

#include "calc/day_number.h"
#include "calc/solar_system.h"
#include "platform/help/help.h"
#include "platform/text/rounding.h"
#include "platform/widgets/fonts.h"
#include "tables/state.h"

namespace velmora {
namespace {

// Pixels of a picture and the twips it covers.
constexpr float kPlanetTwips = 240;
constexpr float kMoonTwips = 135;
constexpr float kSunTwips = 405;
// The side column (legend, check boxes, help) is this wide, in twips of the window.
constexpr int kSideColumn = 2500;
constexpr int kMinWidth = 8500;
constexpr int kMinHeight = 6900;

// Orbit number by body index 0..8: the Earth is third from the Sun.
constexpr int kOrbitOf[9] = {3, 1, 2, 4, 5, 6, 7, 8, 9};
// Colour (&HBBGGRR) of orbit k = 1..9.
constexpr std::uint32_t kOrbitColour[10] = {0,        0x1B74BB, 0x1010C0, 0xB54040, 0x0122BA,
                                            0x50609F, 0x0040B0, 0x701010, 0x800035, 0x304060};

const char* const kTooltips[11] = {"Earth",  "Mercury", "Venus",   "Mars",     "Jupiter", "Saturn",
                                   "Uranus", "Neptune", "Pluto", "The Moon", "Sun"};

const char* const kLegend[11] = {nullptr,      "(Inner-most to Outer- most)",
                                 "1. Mercury", "2. Venus",
                                 "3. Earth",   "4. Mars",
                                 "5. Jupiter", "6. Saturn",
                                 "7. Uranus",  "8. Neptune",
                                 "9. Pluto"};

int ToPixels(float twips) { return static_cast<int>(std::lround(twips / 15.0f)); }

// A frame with its caption set into the top edge, drawn in the frame's colours.
class CaptionFrame : public QWidget {
public:
    CaptionFrame(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption) {
        setFont(DefaultLayoutFont());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), BgrColor(0x000000));
        const QFontMetrics fm(font());
        const int mid = fm.height() / 2;
        const QRect box = rect().adjusted(0, mid, -2, -2);
        // An etched line: dark with a light one beside it.
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(box.translated(1, 1));
        const int textWidth = fm.horizontalAdvance(caption_);
        const QRect text(8, 0, textWidth + 4, fm.height());
        p.fillRect(text, BgrColor(0x000000));
        p.setPen(BgrColor(0xC0FFFF));
        p.drawText(text, Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

QCheckBox* MakeCheck(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* c = new QCheckBox(caption, parent);
    PlaceTwips(c, l, t, w, h);
    c->setFont(DefaultLayoutFont());
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, BgrColor(0x000000));
    pal.setColor(QPalette::Button, BgrColor(0x000000));
    pal.setColor(QPalette::WindowText, BgrColor(0xC0FFFF));
    pal.setColor(QPalette::ButtonText, BgrColor(0xC0FFFF));
    c->setPalette(pal);
    c->setBackgroundRole(QPalette::Window);
    c->setAutoFillBackground(true);
    return c;
}

// A sizable window without a minimise button that sees every key first, so
// that Esc works whichever control has the focus.
class SolarSystemWindow : public QDialog {
public:
    explicit SolarSystemWindow(frmSolarSystem& form)
        : QDialog(OwnerWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint),
          form_(form) {}

    void PreviewKeysOfChildren() {
        for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    }
    bool ready = false;  // the controls exist

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == windowHandle()) {
            if (e->type() == QEvent::Expose) LayOutWithFrame();
            return false;
        }
        return e->type() == QEvent::KeyPress && Preview(static_cast<QKeyEvent*>(e));
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!Preview(e)) QDialog::keyPressEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        if (ready) form_.Form_Resize();
    }
    // The first layout comes before the desktop has framed the window, when its
    // outer size is still its client size. Once the frame is there, the layout
    // counts it in, as every later one does. A window manager frames the
    // window before it shows it, and may or may not move it on the way, so
    // both are watched.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (windowHandle()) windowHandle()->installEventFilter(this);
    }
    void moveEvent(QMoveEvent* e) override {
        QDialog::moveEvent(e);
        LayOutWithFrame();
    }
    void closeEvent(QCloseEvent* e) override {
        form_.Form_Unload();
        QDialog::closeEvent(e);
    }

private:
    void LayOutWithFrame() {
        if (ready && frameGeometry().size() - size() != form_.LayoutFrame()) form_.Form_Resize();
    }
    bool Preview(QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) {
            form_.Form_KeyPress(27);
            return true;
        }
        return false;
    }

    frmSolarSystem& form_;
};

// The window's outer size in twips: the frame the desktop puts round it counts.
int OuterWidthTwips(const QWidget* w) { return w->frameGeometry().width() * 15; }
int OuterHeightTwips(const QWidget* w) { return w->frameGeometry().height() * 15; }

// Takes the time-zone part out of a time format; only the clock is wanted.
QString ClockFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    return out.trimmed();
}

}  // namespace

// ---- DrawingSurface

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::SetBackColor(std::uint32_t bgr) {
    back_ = bgr;
    // As with a picture box, a new background colour erases what was drawn.
    Cls();
}

void DrawingSurface::Cls() {
    FollowSize();
    image_.fill(BgrColor(back_));
    update();
}

void DrawingSurface::Circle(double cx, double cy, double radius, std::uint32_t bgr) {
    FollowSize();
    QPainter p(&image_);
    p.setPen(QPen(BgrColor(bgr), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx / 15.0, cy / 15.0), radius / 15.0, radius / 15.0);
    update();
}

void DrawingSurface::paintEvent(QPaintEvent* e) {
    FollowSize();
    QPainter p(this);
    p.drawImage(e->rect(), image_, e->rect());
}

void DrawingSurface::FollowSize() {
    // The kept image follows the surface's size at once, even while the resize event
    // is still pending, so nothing is drawn into an image about to be replaced.
    // What fits of the old drawing stays.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() == wanted) return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(BgrColor(back_));
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void DrawingSurface::resizeEvent(QResizeEvent*) {
    FollowSize();
    emit resized();
}

// ---- frmSolarSystem

frmSolarSystem& SolarSystemForm() { return TheForm<frmSolarSystem>(); }

QString GeneralDateText(const DateTime& m) {
    const QLocale locale;
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year cannot tell 1905 from 2005.
    if (!dateFormat.contains(QStringLiteral("yyyy")))
        dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString text = locale.toString(QDate(m.Year, m.Month, m.Day), dateFormat);
    if (m.Hour != 0 || m.Minute != 0 || m.Second != 0)
        text += QLatin1Char(' ') + locale.toString(QTime(m.Hour, m.Minute, m.Second), ClockFormat(locale));
    return text;
}

QWidget* frmSolarSystem::CreateWindow() {
    auto* w = new SolarSystemWindow(*this);
    w->resize(Twips(10170), Twips(7125));
    w->setWindowIcon(QIcon(QStringLiteral(":/art/bodies/solar_icon.png")));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(0x000000));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    // Created in tab order.
    picture_ = new DrawingSurface(w);
    PlaceTwips(picture_, 0, 0, 4335, 6015);
    for (int i = 0; i <= 10; ++i) {
        auto* image = new Picture(picture_);
        image->SetPicture(QPixmap(QStringLiteral(":/art/bodies/body%1.gif").arg(i)));
        image->resize(image->Pixmap().size());
        image->setToolTip(QString::fromLatin1(kTooltips[i]));
        image->hide();
        images_[static_cast<std::size_t>(i)] = image;
    }
    showMoon_ = MakeCheck(w, QStringLiteral("Show Moon"), 8040, 240, 1335, 375);
    frame_ = new CaptionFrame(w, QStringLiteral("PLANETS"));
    PlaceTwips(frame_, 7920, 1320, 1935, 4215);
    for (int n = 1; n <= 10; ++n) {
        const int left = n == 1 ? 120 : 240;
        const int top = n == 1 ? 240 : 840 + (n - 2) * 360;
        legend_[static_cast<std::size_t>(n)] = MakeLabel(frame_, QString::fromLatin1(kLegend[n]), left, top,
                                                         1695, 375, DefaultLayoutFont(), 0xE0E0E0);
    }
    white_ = MakeCheck(w, QStringLiteral("White background"), 8040, 720, 1815, 375);
    help_ = new Button(w, QStringLiteral("&Help"));
    PlaceTwips(help_, 8400, 5880, 975, 320);

    QObject::connect(picture_, &DrawingSurface::resized, [this] { Picture1_Resize(); });
    QObject::connect(showMoon_, &QCheckBox::toggled, [this] { Check1_Click(); });
    QObject::connect(white_, &QCheckBox::toggled, [this] { Check2_Click(); });
    QObject::connect(help_, &QPushButton::clicked, [this] { Command2_Click(); });

    w->PreviewKeysOfChildren();
    w->ready = true;
    CentreOnOwner(w);
    return w;
}

void frmSolarSystem::Form_Load() {
    const double Days = CalcDayNumber(BirthMomentUT, 0) + 0.5;
    CalcOrbitAngles(Days);
    // Drawn with the sizes of the last opening; the first resize draws again.
    DrawSolarSystem();
    for (int i = 0; i <= 8; ++i) images_[static_cast<std::size_t>(i)]->show();
    images_[10]->show();
    Window()->setWindowTitle(QLatin1Char(' ') + GeneralDateText(BirthMomentUT));
}

void frmSolarSystem::Form_Destroyed() {
    picture_ = nullptr;
    showMoon_ = white_ = nullptr;
    frame_ = nullptr;
    help_ = nullptr;
    legend_ = {};
    images_ = {};
}

void frmSolarSystem::CalcOrbitAngles(double Days) {
    auto trueAngle = [Days](const PlanetRecord& P) {
        return static_cast<float>(
            CalcTrueAngle(P.Epoch - Days / P.Period * 360.0, P.Aphelion, P.Eccentricity));
    };
    for (int i = 1; i <= 8; ++i) Angle[static_cast<std::size_t>(i)] = trueAngle(Planets[static_cast<std::size_t>(i)]);
    Angle[0] = trueAngle(Planets[0]);
    Angle[9] = trueAngle(MoonOrbit);
}

void frmSolarSystem::PlaceImage(int index, float left, float top) {
    const auto i = static_cast<std::size_t>(index);
    left_[i] = left;
    top_[i] = top;
    images_[i]->move(ToPixels(left), ToPixels(top));
}

void frmSolarSystem::DrawSolarSystem() {
    const float cx = static_cast<float>(PicW) / 2.0f;
    const float cy = static_cast<float>(PicH) / 2.0f;
    picture_->Cls();
    PlaceImage(10, cx - kSunTwips / 2, cy - kSunTwips / 2);
    for (int k = 1; k <= 9; ++k)
        picture_->Circle(cx, cy, static_cast<float>(k) * Unit + 50.0f, kOrbitColour[k]);
    // Mercury to Pluto, then the Earth: the Moon is placed from the Earth.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
        const float r = static_cast<float>(kOrbitOf[i]) * Unit + 50.0f;
        const double a = Angle[static_cast<std::size_t>(i)] * DegToRad;
        PlaceImage(i, static_cast<float>(cx - kPlanetTwips / 2 + r * std::sin(a)),
                   static_cast<float>(cy - kPlanetTwips / 2 - r * std::cos(a)));
    }
    const double a = Angle[9] * DegToRad;
    const double reach = Unit / 2.1;
    PlaceImage(9,
               static_cast<float>((left_[0] + kPlanetTwips / 2 - kMoonTwips / 2) +
                                  (reach * std::sin(a) + 50.0)),
               static_cast<float>((top_[0] + kPlanetTwips / 2 - kMoonTwips / 2) -
                                  (reach * std::cos(a) + 50.0)));
}

void frmSolarSystem::Form_Resize() {
    if (!IsLoaded()) return;
    QWidget* w = Window();
    // The smallest size counts the desktop's frame in; the client area gives way to it.
    const QSize frame = w->frameGeometry().size() - w->size();
    w->setMinimumSize(Twips(kMinWidth) - frame.width(), Twips(kMinHeight) - frame.height());
    if (OuterWidthTwips(w) < kMinWidth || OuterHeightTwips(w) < kMinHeight)
        w->resize(w->size().expandedTo(w->minimumSize()));
    const int width = OuterWidthTwips(w);
    const int height = OuterHeightTwips(w);
    layoutFrame_ = frame;

    picture_->resize(Twips(width - kSideColumn), Twips(height));
    PicW = static_cast<std::int32_t>(RoundHalfEven(picture_->width() * 15.0));
    PicH = static_cast<std::int32_t>(RoundHalfEven(height - 500.0));
    Unit = static_cast<float>(PicW) / 23.0f;

    const int side = width - kSideColumn;
    frame_->move(Twips(side), Twips(1320));
    showMoon_->move(Twips(side + 120), Twips(240));
    white_->move(Twips(side + 120), Twips(720));
    help_->move(Twips(side + 480), Twips(5880));
    DrawSolarSystem();
}

void frmSolarSystem::Form_Unload() {
    if (images_[0] == nullptr) return;
    for (int i = 0; i <= 8; ++i) images_[static_cast<std::size_t>(i)]->hide();
    images_[10]->hide();
}

void frmSolarSystem::Form_KeyPress(int KeyAscii) {
    if (KeyAscii == 27) Unload();
}

void frmSolarSystem::Check1_Click() { images_[9]->setVisible(showMoon_->isChecked()); }

void frmSolarSystem::Check2_Click() {
    picture_->SetBackColor(white_->isChecked() ? 0xFFFFFF : 0x000000);
    DrawSolarSystem();
}

void frmSolarSystem::Command2_Click() { ShowHelpTopic(kHelpSolarSystem); }

void frmSolarSystem::Picture1_Resize() {
    // The whole window, not only the surface: where a larger surface stood
    // before, the side column must be drawn afresh. A repaint inside the
    // resize would paint the old size and leave those strokes on screen.
    if (IsLoaded()) Window()->update();
}

void frmSolarSystem::SaveDrawing() {
    picture_->Image().save(QCoreApplication::applicationDirPath() + QStringLiteral("/TEST.BMP"), "BMP");
}

DrawingSurface& frmSolarSystem::Picture1() {
    Load();
    return *picture_;
}

QCheckBox& frmSolarSystem::Check1() {
    Load();
    return *showMoon_;
}

QCheckBox& frmSolarSystem::Check2() {
    Load();
    return *white_;
}

QWidget& frmSolarSystem::Frame1() {
    Load();
    return *frame_;
}

Button& frmSolarSystem::Command2() {
    Load();
    return *help_;
}

velmora::Label& frmSolarSystem::Label(int number) {
    Load();
    velmora::Label* l = legend_.at(static_cast<std::size_t>(number));
    if (!l) throw std::out_of_range("no such label");
    return *l;
}

Picture& frmSolarSystem::Image1(int index) {
    Load();
    return *images_.at(static_cast<std::size_t>(index));
}

}  // namespace velmora
