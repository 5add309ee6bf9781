// The latitude picker on its own (heights, guide line, drag box, the map) and
// through the main window's ">" button (the label, the recalculation, the close box).
#include <QImageReader>
#include <QTimer>
#include <cmath>
#include <functional>

#include "app/frm_main.h"
#include "calc/day_number.h"
#include "calc/sun.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "tables/sign_tables.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"
#include "windows/frm_latitude_select.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

// The height in twips at which the picker reads a latitude.
float HeightOf(double latitude) { return float(1395 - latitude * 1600 / 90); }
int RowOf(double latitude) { return int(std::floor(HeightOf(latitude) / 15)); }
int ColumnOf(double longitude) { return int(std::floor((longitude + 180) * 308 / 360)); }

QImage MapAsKept() { return frmLatitudeSelect::MapPicture().convertToFormat(QImage::Format_RGB32); }

// What the inverting pen leaves on a pixel when drawn once in a colour (&HBBGGRR).
QRgb Inverted(QRgb pixel, std::uint32_t bgr) {
    const QRgb pen = BgrColor(bgr).rgb();
    return 0xff000000u | (~(pen ^ pixel) & 0x00ffffffu);
}

// Rows of the kept image that differ from the map, and whether each differing pixel is
// exactly what one stroke of the row's pen makes of the map pixel.
struct Difference {
    QList<int> rows;                // rows with any changed pixel
    QMap<int, QList<int>> columns;  // the changed columns of each row
    bool allInverted = true;
    QList<int> columnsOf(int row) const { return columns.value(row); }
};

Difference Compare(const QImage& kept, const QImage& map,
                   const std::function<std::uint32_t(int row)>& penOf) {
    Difference d;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb k = kept.pixel(x, y), m = map.pixel(x, y);
            if (k == m) continue;
            if (d.rows.isEmpty() || d.rows.back() != y) d.rows.push_back(y);
            d.columns[y].push_back(x);
            if (k != Inverted(m, penOf(y))) d.allInverted = false;
        }
    return d;
}

// A move of the pointer as the window system delivers it to the map.
void SendMove(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

QList<int> AllColumns(int width) {
    QList<int> all;
    for (int x = 0; x < width; ++x) all.push_back(x);
    return all;
}

}  // namespace

class LatitudeTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    frmLatitudeSelect& pick = LatitudeSelectForm();

    // The picker shown on its own, as a fresh showing.
    void Open() {
        pick.Unload();
        pick.Window()->show();
    }

    void Move(float y) { pick.Picture1_MouseMove(0, 0, 10, y); }
    void Drag(float y) { pick.Picture1_MouseMove(1, 0, 10, y); }

    // Clicks ">" and runs whileOpen inside the picker's modal showing; a picker
    // still open afterwards is closed with its close box.
    bool ClickLatitudeButton(const std::function<void(QWidget*)>& whileOpen) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            opened = w && pick.IsLoaded() && w == pick.Window();
            if (!opened) return;
            whileOpen(w);
            if (pick.IsLoaded() && w->isVisible()) w->close();
        });
        QTest::mouseClick(m.Command5, Qt::LeftButton);
        QCoreApplication::processEvents();
        return opened;
    }

    // A reading with a birth time, then a new name typed without recalculating
    // and the latitude blinking, so that a recalculation and its stopping show.
    void ReadingAwaitingALatitude() {
        ActivateMainWindow();
        ui.Reset();
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("15"), 6, QStringLiteral("1990"),
                 QStringLiteral("10:30"));
        ui.Calculate();
        ui.Type(m.Text1, QStringLiteral("MARY ANN"));
        ui.Type(m.Text12, QStringLiteral("10:30"));
        QVERIFY(m.Timer1->isActive());
        m.Text1->setFocus();
    }

    // The desktop gives the main window back its activation once a modal window is gone;
    // the offscreen platform leaves that to the test.
    void ActivateMainWindow() {
        m.Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.Window()));
    }

    static QString SignCaption(int sign) { return FromAnsi(UpperAnsi(SignName[sign])); }

    // The Ascendant's sign as the main window works it out, at a given latitude.
    static int AscendantAt(double latitude) {
        const float v = float(CalcSignValue(CalcAscendant(BirthMomentLocal.AddMinutes(-30), latitude)));
        const int sign = int(std::floor(v));
        return sign == 13 ? 1 : sign;
    }

private slots:
    void initTestCase() { ui.Start(app); }
    void cleanup() { pick.Unload(); }

    void theWindowIsLaidOutAsDesigned() {
        Open();
        QWidget* w = pick.Window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Latitide of brith - Please Select"));
        QCOMPARE(w->size(), QSize(308, 202));
        QVERIFY(w->windowFlags() & Qt::Tool);
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(pick.Picture1().geometry(), QRect(0, 0, 308, 186));
        QCOMPARE(pick.Label1().Caption(), QStringLiteral("0"));
        QCOMPARE(pick.Label1().geometry(), TwipsRect(1800, 2805, 1215, 255));
        QCOMPARE(pick.LineLength, std::int16_t(4625));
        QVERIFY(!pick.Selected);
        // The kept image starts as the map.
        QCOMPARE(pick.Picture1().Image(), MapAsKept());
        // Esc does nothing.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(pick.IsLoaded() && w->isVisible());
    }

    void theMapIsAGifDrawnToThePickersScale() {
        const QImage map = frmLatitudeSelect::MapPicture();
        QCOMPARE(map.size(), QSize(308, 186));
        QImageReader reader(QStringLiteral(":/art/world_map.gif"));
        QCOMPARE(reader.format(), QByteArray("gif"));
        // Places on the map, found at the row where the picker reads their latitude.
        struct Place {
            const char* name;
            double lat, lon;
            bool land;
        };
        const Place places[] = {
            {"Sahara", 23, 10, true},           {"Gulf of Guinea", 1, -5, false},
            {"Mediterranean", 34, 18, false},   {"Black Sea", 43.5, 34, false},
            {"Caspian Sea", 42, 50.5, false},   {"Siberia", 62, 100, true},
            {"Greenland", 72, -40, true},       {"Hudson Bay", 60, -86, false},
            {"Amazon", -5, -60, true},          {"Drake Passage", -59, -65, false},
            {"Australia", -25, 134, true},      {"Tasman Sea", -38, 160, false},
            {"Antarctica", -76, 40, true},      {"Mid Pacific", 10, -140, false},
            {"India", 22, 78, true},            {"Bay of Bengal", 15, 88, false},
        };
        for (const Place& p : places) {
            const QColor c = map.pixelColor(ColumnOf(p.lon), RowOf(p.lat));
            const bool green = c.green() > c.blue() && c.green() > c.red();
            QVERIFY2(green == p.land, p.name);
        }
        // The equator is the middle row: the grid line there runs the whole width over the sea.
        QCOMPARE(RowOf(0), 93);
        const QColor equator = map.pixelColor(ColumnOf(-140), 93);
        QVERIFY(equator != map.pixelColor(ColumnOf(-140), 92));
        QVERIFY(equator != map.pixelColor(ColumnOf(-140), 94));
    }

    void heightsGiveTheirLatitudes() {
        struct Case {
            float y;
            std::int16_t curY;
            float degrees;
            const char* label;
        };
        const Case cases[] = {
            {1395, 1395, 0.0f, "0 \u00B0"},
            {0, 0, 78.46875f, "78 \u00B0"},
            {2790, 2790, -78.46875f, "-79 \u00B0"},
            {1395.5f, 1396, float(-0.05625), "-1 \u00B0"},
            {1394.5f, 1394, float(0.05625), "0 \u00B0"},
            {15, 15, float(1380.0 / 1600 * 90), "77 \u00B0"},
            {HeightOf(33.7), 796, float(599.0 / 1600 * 90), "33 \u00B0"},
        };
        Open();
        for (const Case& c : cases) {
            Move(c.y);
            QCOMPARE(pick.CurY, c.curY);
            QCOMPARE(pick.yDegree, c.degrees);
            QCOMPARE(pick.Label1().Caption(), QString::fromUtf8(c.label));
            QCOMPARE(pick.LastY, c.y);
            QVERIFY(pick.Picture1().CurrentDrawMode() == DrawingPictureBox::DrawMode::CopyPen);
        }
        QVERIFY(!pick.Selected);
    }

    void aReleaseFarOffTheMapKeepsToTheMapsLatitudes() {
        // Far enough away that the formula would pass a pole, and beyond a 16-bit height.
        const std::pair<float, float> cases[] = {
            {-3000, 78.46875f}, {-40000, 78.46875f}, {5000, -78.46875f}, {70000, -78.46875f}};
        for (auto [y, degrees] : cases) {
            Open();
            Move(600);
            pick.Picture1_MouseDown(1, 0, 10, 600);
            Drag(y);
            QCOMPARE(pick.yDegree, degrees);
            pick.Picture1_MouseUp(1, 0, 10, y);
            QCOMPARE(pick.yDegree, degrees);
            QVERIFY(pick.Selected);
            QVERIFY(!pick.Window()->isVisible());
        }
    }

    void aClickPicksTheLatitudeUnderThePointer_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void aClickPicksTheLatitudeUnderThePointer() {
        QFETCH(Qt::MouseButton, button);
        Open();
        QWidget* map = &pick.Picture1();
        // Through real mouse events: pixel rows are 15 twips apart.
        SendMove(map, QPoint(100, 30));
        SendMove(map, QPoint(120, 40));
        QCOMPARE(pick.LastY, 600.0f);
        QTest::mouseClick(map, button, Qt::NoModifier, QPoint(120, 40));
        QCOMPARE(pick.yDegree, float(795.0 / 1600 * 90));
        QVERIFY(pick.Selected);
        QVERIFY(!pick.Dragging);
        QVERIFY(pick.IsLoaded());
        QVERIFY(!pick.Window()->isVisible());
    }

    void aClickWithNoMoveSinceOpeningPicksItsOwnHeight() {
        // A latitude left over from an earlier showing is not the pick.
        Open();
        Move(300);
        Open();
        QCOMPARE(pick.yDegree, float(1095.0 / 1600 * 90));
        pick.Picture1_MouseDown(1, 0, 10, 2100);
        pick.Picture1_MouseUp(1, 0, 10, 2100);
        QCOMPARE(pick.yDegree, float(-705.0 / 1600 * 90));
    }

    void movingBackAndForthLeavesOneGuideLine() {
        Open();
        const QImage map = MapAsKept();
        for (float y : {300.f, 900.f, 450.f, 1200.f, 1207.f, 2775.f, 600.f}) Move(y);
        const Difference d = Compare(pick.Picture1().Image(), map, [](int) { return 0x000000u; });
        QCOMPARE(d.rows, QList<int>{40});
        QCOMPARE(d.columnsOf(40), AllColumns(308));
        QVERIFY(d.allInverted);
    }

    void aLineOnTheTopRowIsNotErased() {
        Open();
        const QImage map = MapAsKept();
        Move(0);
        Move(600);
        const Difference d = Compare(pick.Picture1().Image(), map, [](int) { return 0x000000u; });
        QCOMPARE(d.rows, (QList<int>{0, 40}));
        QVERIFY(d.allInverted);
    }

    void aDragShowsExactlyOneBox() {
        Open();
        const QImage map = MapAsKept();
        Move(600);
        pick.Picture1_MouseDown(1, 0, 10, 600);
        QVERIFY(pick.Dragging);
        QCOMPARE(pick.DownY, 600.0f);
        // Back and forth, above and below the press, and back onto the press height.
        for (float y : {1200.f, 300.f, 600.f, 1800.f, 600.f, 615.f, 15.f, 1500.f}) Drag(y);
        // The box's edges are drawn in its own colour; on the press row its edge took over
        // the guide line, which stays in the line's colour.
        const Difference d = Compare(pick.Picture1().Image(), map,
                                     [](int row) { return row == 40 ? 0x000000u : 0x700000u; });
        QVERIFY(d.allInverted);
        // The outline from row 40 to row 100: both edges across the width, the left side
        // between them (the right side lies just beyond the picture).
        QCOMPARE(d.rows.front(), 40);
        QCOMPARE(d.rows.back(), 100);
        QCOMPARE(d.rows.size(), 61);
        QCOMPARE(d.columnsOf(40), AllColumns(308));
        QCOMPARE(d.columnsOf(100), AllColumns(308));
        for (int row = 41; row < 100; ++row) QCOMPARE(d.columnsOf(row), QList<int>{0});
        QCOMPARE(pick.yDegree, float(-105.0 / 1600 * 90));
        QVERIFY(pick.Picture1().CurrentDrawMode() == DrawingPictureBox::DrawMode::CopyPen);
    }

    void aBoxTwiceRestoresThePicture() {
        Open();
        DrawingPictureBox& box = pick.Picture1();
        const QImage map = MapAsKept();
        box.SetDrawMode(DrawingPictureBox::DrawMode::NotXorPen);
        for (auto [top, bottom] : {std::pair{600.f, 1500.f}, {600.f, 615.f}, {600.f, 610.f}, {-300.f, 3000.f}}) {
            box.Box(0, top, 4625, bottom, 0x700000);
            QVERIFY(box.Image() != map);
            box.Box(0, top, 4625, bottom, 0x700000);
            QCOMPARE(box.Image(), map);
        }
        box.SetDrawMode(DrawingPictureBox::DrawMode::CopyPen);
    }

    void theCloseBoxChangesNothing() {
        ReadingAwaitingALatitude();
        m.Latitude = 51.5;
        m.Label32->SetCaption(QStringLiteral("51\u00B0N"));
        const QString root = m.Text3->text();
        QVERIFY(ClickLatitudeButton([&](QWidget*) {
            SendMove(&pick.Picture1(), QPoint(50, 20));
            SendMove(&pick.Picture1(), QPoint(60, 150));
        }));
        QVERIFY(!pick.IsLoaded());
        QVERIFY(!pick.Selected);
        QCOMPARE(m.Latitude, 51.5);
        QCOMPARE(m.Label32->Caption(), QStringLiteral("51\u00B0N"));
        QCOMPARE(m.Text3->text(), root);  // no calculation ran for the new name
        QVERIFY(m.Timer1->isActive());
    }

    void aPickShowsTheLatitudeAndRecalculates() {
        struct Case {
            double latitude;
            const char* label;
        };
        const Case cases[] = {{33.7, "33\u00B0N"}, {-33.7, "34\u00B0S"}, {-0.3, "1\u00B0S"},
                              {0.3, "0\u00B0N"},   {0, "0"},              {61, "60\u00B0N"}};
        for (const Case& c : cases) {
            ReadingAwaitingALatitude();
            const QString root = m.Text3->text();
            const float y = HeightOf(c.latitude);
            float picked = -1000;
            QVERIFY(ClickLatitudeButton([&](QWidget*) {
                pick.Picture1_MouseMove(0, 0, 2000, y);
                pick.Picture1_MouseDown(1, 0, 2000, y);
                pick.Picture1_MouseUp(1, 0, 2000, y);
                picked = pick.yDegree;
            }));
            QVERIFY(!pick.IsLoaded());
            QCOMPARE(m.Label32->Caption(), QString::fromUtf8(c.label));
            // The calculation takes the latitude unrounded.
            QCOMPARE(m.Latitude, double(picked));
            QVERIFY(std::abs(m.Latitude - c.latitude) < 0.03);
            QVERIFY(m.Text3->text() != root);
            QCOMPARE(m.Label31->Caption(), SignCaption(AscendantAt(m.Latitude)));
            QCOMPARE(m.Window()->focusWidget(), m.Text12);
            ActivateMainWindow();
            QCOMPARE(QApplication::focusWidget(), m.Text12);
            QVERIFY(!m.Timer1->isActive());
            QCOMPARE(m.Label32->palette().color(QPalette::WindowText), QColor(128, 255, 128));
        }
        // The last pick, far north, moved the Ascendant away from its sign at the equator.
        QVERIFY(AscendantAt(m.Latitude) != AscendantAt(0));
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::LatitudeTest)
#include "latitude_test.moc"
