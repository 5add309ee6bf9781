// The latitude picker: a world map on which the height of the pointer picks
// the latitude of birth. A horizontal guide line follows the pointer, a drag
// shows a box from the press height, and the release picks the latitude and
// hides the window; the main window reads yDegree and Selected, then unloads it.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

// A picture box that keeps what is drawn on it in an image of its own and
// reports the pointer in twips. Lines and boxes go into the kept image in the
// current draw mode; with the inverting pen each pixel becomes the inverse of
// the pen colour exclusive-or the pixel, so drawing a figure twice restores
// the picture underneath.
class DrawingPictureBox : public QWidget {
    Q_OBJECT
public:
    enum class DrawMode { CopyPen, NotXorPen };

    DrawingPictureBox(QWidget* parent, int widthTwips, int heightTwips);

    // The box's width as laid out, in twips (its pixels hold a little less).
    int WidthTwips() const { return widthTwips_; }
    // Replaces the kept image by the picture, at the box's top-left corner.
    void SetPicture(const QImage& picture);
    const QImage& Image() const { return image_; }

    void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
    DrawMode CurrentDrawMode() const { return drawMode_; }
    // A horizontal line from (x1, y) to (x2, y), in twips, colour &HBBGGRR.
    void Line(float x1, float y, float x2, std::uint32_t bgr);
    // The outline of the box with the corners (x1, y1) and (x2, y2), in twips.
    void Box(float x1, float y1, float x2, float y2, std::uint32_t bgr);

signals:
    // Button and shift state as the window code expects them (left 1, right
    // 2, middle 4; Shift 1, Ctrl 2, Alt 4); the position in twips.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Fills pixel rectangles of the kept image in the current draw mode.
    void FillPixels(const QVector<QRect>& rects, std::uint32_t bgr);

    QImage image_;
    DrawMode drawMode_ = DrawMode::CopyPen;
    int widthTwips_;
};

class frmLatitudeSelect : public Form {
public:
    // Kept for the whole run, so the main window reads them after the window is gone.
    float yDegree = 0;      // latitude of the pointer's last height, degrees, north positive
    bool Selected = false;  // a latitude was picked in this showing

    // Working state of one showing.
    float DownY = 0;               // the pointer's height at the last button press, twips
    bool Dragging = false;         // from a button press to its release
    std::int16_t CurY = 0;         // the pointer's height rounded to a whole twip
    float LastY = 0;               // height of the line (or box edge) drawn last; 0: none
    std::int16_t LineLength = 0;   // the guide line's length: the map's width in twips

    DrawingPictureBox& Picture1();
    Label& Label1();

    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp(int button, int shift, float x, float y);

    // The latitude of a height on the map, in degrees: the equator on the
    // middle row (1395 twips), 90 degrees to 1600 twips. Heights beyond the
    // map's top and bottom edges count as those edges. Sets CurY.
    double LatitudeOfHeight(float y);
    // The map picture as compiled into the program.
    static QImage MapPicture();

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;

private:
    DrawingPictureBox* picture_ = nullptr;
    Label* label_ = nullptr;
    bool moved_ = false;  // a move has been seen in this showing
};

frmLatitudeSelect& LatitudeSelectForm();

}  // namespace velmora
