// The solar-system drawing: the Sun in the middle, nine evenly spaced orbit
// circles and the Earth and the planets at their true orbit angles for the
// birth moment of the last reading; the Moon beside the Earth on request.
// Only the directions come from the model; the spacing is schematic.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/help/help.h"
#include "platform/text/datetime.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class QCheckBox;

namespace velmora {

// The drawing surface: a picture box that keeps what is drawn on it in an image
// of its own size, so a repaint shows the drawing without drawing it again.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent);
    void SetBackColor(std::uint32_t bgr);
    std::uint32_t BackColor() const { return back_; }
    // Clears the kept image to the background colour.
    void Cls();
    // A one-pixel circle, centre and radius in twips of the surface.
    void Circle(double cx, double cy, double radius, std::uint32_t bgr);
    const QImage& Image() const { return image_; }
signals:
    void resized();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void FollowSize();
    QImage image_;
    std::uint32_t back_ = 0x000000;
};

class frmSolarSystem : public Form {
public:
    frmSolarSystem() { HelpContextID = kHelpSolarSystem; }

    // Kept while the window object lives, also between openings; only the
    // window's own handlers write them.
    std::int32_t PicW = 0;   // width of the drawing surface, twips
    std::int32_t PicH = 0;   // height used for centring: window height - 500 twips
    float Unit = 0;          // orbit spacing: PicW / 23
    std::array<float, 11> Angle{};  // display angle by body index, 9 the Moon; 10 unused

    DrawingSurface& Picture1();
    QCheckBox& Check1();   // "Show Moon"
    QCheckBox& Check2();   // "White background"
    QWidget& Frame1();     // "PLANETS"
    Button& Command2();  // "&Help"
    velmora::Label& Label(int number);  // the legend, 1..10
    // The body pictures by body index: 0 Earth, 1..8 Mercury .. Pluto, 9 the
    // Moon, 10 the Sun.
    Picture& Image1(int index);
    // Where a body picture was placed, in twips of the surface (unrounded).
    float ImageLeft(int index) const { return left_.at(static_cast<std::size_t>(index)); }
    float ImageTop(int index) const { return top_.at(static_cast<std::size_t>(index)); }

    void CalcOrbitAngles(double Days);
    void DrawSolarSystem();
    void Form_Resize();
    void Form_Unload();
    void Form_KeyPress(int KeyAscii);
    void Check1_Click();
    void Check2_Click();
    void Command2_Click();
    void Picture1_Resize();
    // Writes the drawing as a bitmap "TEST.BMP" into the program's folder.
    void SaveDrawing();
    // The frame round the window (outer size less client size) that the last
    // layout counted in.
    QSize LayoutFrame() const { return layoutFrame_; }

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;

private:
    void PlaceImage(int index, float left, float top);

    DrawingSurface* picture_ = nullptr;
    QCheckBox* showMoon_ = nullptr;
    QCheckBox* white_ = nullptr;
    QWidget* frame_ = nullptr;
    Button* help_ = nullptr;
    std::array<velmora::Label*, 11> legend_{};
    std::array<Picture*, 11> images_{};
    std::array<float, 11> left_{};
    std::array<float, 11> top_{};
    QSize layoutFrame_;
};

frmSolarSystem& SolarSystemForm();

// A date-time as the desktop's regional short date followed by its time with
// seconds; the time is left out at exactly midnight. The year is always written
// with four digits.
QString GeneralDateText(const DateTime& moment);

}  // namespace velmora
