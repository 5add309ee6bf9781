#include "windows/frm_latitude_select.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/text/rounding.h"
#include "platform/widgets/fonts.h"

namespace velmora {
namespace {

constexpr int kMapWidthTwips = 4625;
constexpr int kMapHeightTwips = 2790;
constexpr double kEquatorTwips = 1395;
constexpr double kTwipsPer90Degrees = 1600;
constexpr std::uint32_t kGuideLineColour = 0x000000;
constexpr std::uint32_t kDragBoxColour = 0x700000;

// The pixel that holds a twips coordinate. Far-off coordinates (a drag that
// leaves the window) are held to a range that cannot overflow.
int PixelOf(float twips) {
    const double t = std::clamp(double(twips), -1.0e6, 1.0e6);
    return int(std::floor(t / 15.0));
}

int ButtonCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// A fixed tool window without key handling of its own: Esc does not close it.
class PickerWindow : public QDialog {
public:
    PickerWindow()
        : QDialog(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(e);
    }
};

}  // namespace

// ---- DrawingPictureBox

DrawingPictureBox::DrawingPictureBox(QWidget* parent, int widthTwips, int heightTwips)
    : QWidget(parent), widthTwips_(widthTwips) {
    PlaceTwips(this, 0, 0, widthTwips, heightTwips);
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(BgrColor(0xC0C0C0));
    // The guide line follows the pointer without a button held.
    setMouseTracking(true);
}

void DrawingPictureBox::SetPicture(const QImage& picture) {
    // The raster operations of the inverting pen work on 32-bit pixels.
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(BgrColor(0xC0C0C0));
    QPainter p(&image_);
    p.drawImage(0, 0, picture);
    p.end();
    update();
}

void DrawingPictureBox::FillPixels(const QVector<QRect>& rects, std::uint32_t bgr) {
    QPainter p(&image_);
    if (drawMode_ == DrawMode::NotXorPen)
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    for (const QRect& r : rects) p.fillRect(r, BgrColor(bgr));
    p.end();
    update();
}

void DrawingPictureBox::Line(float x1, float y, float x2, std::uint32_t bgr) {
    const int a = PixelOf(x1), b = PixelOf(x2), row = PixelOf(y);
    FillPixels({QRect(QPoint(std::min(a, b), row), QPoint(std::max(a, b), row))}, bgr);
}

void DrawingPictureBox::Box(float x1, float y1, float x2, float y2, std::uint32_t bgr) {
    const int left = std::min(PixelOf(x1), PixelOf(x2)), right = std::max(PixelOf(x1), PixelOf(x2));
    const int top = std::min(PixelOf(y1), PixelOf(y2)), bottom = std::max(PixelOf(y1), PixelOf(y2));
    // Every pixel of the outline once, corners included, so that the inverting
    // pen leaves no gaps and a second drawing takes the whole box away again.
    // A box of one row is that row alone: the guide line it replaces.
    QVector<QRect> edges{QRect(QPoint(left, top), QPoint(right, top))};
    if (bottom != top) {
        edges.push_back(QRect(QPoint(left, bottom), QPoint(right, bottom)));
        if (bottom - top > 1) {
            edges.push_back(QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)));
            if (right != left) edges.push_back(QRect(QPoint(right, top + 1), QPoint(right, bottom - 1)));
        }
    }
    FillPixels(edges, bgr);
}

void DrawingPictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void DrawingPictureBox::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()),
                   float(e->position().x() * 15), float(e->position().y() * 15));
}

void DrawingPictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()),
                   float(e->position().x() * 15), float(e->position().y() * 15));
}

void DrawingPictureBox::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()),
                 float(e->position().x() * 15), float(e->position().y() * 15));
}

// ---- frmLatitudeSelect

frmLatitudeSelect& LatitudeSelectForm() { return TheForm<frmLatitudeSelect>(); }

QImage frmLatitudeSelect::MapPicture() { return QImage(QStringLiteral(":/art/world_map.gif")); }

QWidget* frmLatitudeSelect::CreateWindow() {
    auto* w = new PickerWindow;
    w->setWindowTitle(QStringLiteral("Latitide of brith - Please Select"));
    w->setFixedSize(Twips(4620), Twips(3030));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(0xC00000));
    w->setPalette(pal);
    w->setAutoFillBackground(true);

    picture_ = new DrawingPictureBox(w, kMapWidthTwips, kMapHeightTwips);
    picture_->SetPicture(MapPicture());
    label_ = MakeLabel(w, QStringLiteral("0"), 1800, 2805, 1215, 255, DefaultLayoutFont(), 0xC0FFFF,
                       Qt::AlignHCenter | Qt::AlignTop);
    QObject::connect(picture_, &DrawingPictureBox::mouseDown,
                     [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
    QObject::connect(picture_, &DrawingPictureBox::mouseMove,
                     [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); });
    QObject::connect(picture_, &DrawingPictureBox::mouseUp,
                     [this](int b, int s, float x, float y) { Picture1_MouseUp(b, s, x, y); });
    CentreOnOwner(w);
    return w;
}

void frmLatitudeSelect::Form_Load() {
    LineLength = RoundToInt16(picture_->WidthTwips());
    Selected = false;
    LastY = 0;
    // A drag whose release never came (the window closed under it) ends here.
    Dragging = false;
    moved_ = false;
}

void frmLatitudeSelect::Form_Destroyed() {
    picture_ = nullptr;
    label_ = nullptr;
}

DrawingPictureBox& frmLatitudeSelect::Picture1() {
    Load();
    return *picture_;
}

Label& frmLatitudeSelect::Label1() {
    Load();
    return *label_;
}

double frmLatitudeSelect::LatitudeOfHeight(float y) {
    // A drag may end far above or below the map, even beyond the poles; the
    // pick keeps to the latitudes the map shows.
    const double onMap = std::clamp(double(y), 0.0, double(kMapHeightTwips));
    CurY = RoundToInt16(onMap);
    return (kEquatorTwips - CurY) / kTwipsPer90Degrees * 90;
}

void frmLatitudeSelect::Picture1_MouseDown(int, int, float, float y) {
    Dragging = true;
    DownY = y;
}

void frmLatitudeSelect::Picture1_MouseMove(int, int, float, float y) {
    DrawingPictureBox& map = Picture1();
    map.SetDrawMode(DrawingPictureBox::DrawMode::NotXorPen);
    // LastY 0 means nothing drawn, so a line (or box edge) on the very top row
    // is never erased.
    if (!Dragging) {
        if (LastY != 0) map.Line(0, LastY, LineLength, kGuideLineColour);
        map.Line(0, y, LineLength, kGuideLineColour);
        LastY = y;
    } else if (y != DownY) {
        if (LastY != 0) map.Box(0, DownY, LineLength, LastY, kDragBoxColour);
        map.Box(0, DownY, LineLength, y, kDragBoxColour);
        LastY = y;
    }
    // Back at the press height nothing is drawn, and LastY keeps the edge that
    // is on the map, so that the next move erases the box actually shown.
    yDegree = float(LatitudeOfHeight(y));
    moved_ = true;
    Label1().SetCaption(QString::number(int(std::floor(yDegree))) + QStringLiteral(" \u00B0"));
    map.SetDrawMode(DrawingPictureBox::DrawMode::CopyPen);
}

void frmLatitudeSelect::Picture1_MouseUp(int, int, float, float y) {
    Dragging = false;
    // A release at the press height keeps the latitude of the last move, made at
    // that height; with no move at all since the window opened (it came up under
    // a still pointer) there is none, so the release height counts.
    if (y != DownY || !moved_) yDegree = float(LatitudeOfHeight(y));
    Selected = true;
    // Ends the modal showing; the main window reads the pick and unloads the window.
    Window()->hide();
}

}  // namespace velmora
