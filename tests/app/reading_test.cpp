// One whole reading, value by value, against figures worked out by hand from
// the algorithms for 25 December 1980, 06:00, zone 0, latitude 51 north.
#include <cmath>

#include "app/bands.h"
#include "app/frm_main.h"
#include "tables/day_texts.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

class ReadingTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;

    static bool Same(const QPixmap& a, const QPixmap& b) {
        return !a.isNull() && a.toImage() == b.toImage();
    }

private slots:
    void initTestCase() {
        ui.Start(app);
        ui.ReadSample();
        QVERIFY(app.messages.empty());
    }

    void chartPoints() {
        QVERIFY(std::abs(SunLongitude - 273.9618623965067) < 1e-9);
        QCOMPARE(int(SunSign), 10);
        QCOMPARE(int(MidheavenSign), 6);
        QVERIFY(std::abs(NorthNode - 133.21595995621908) < 1e-9);
        QCOMPARE(int(std::floor(NorthNodeValue)), 5);
        QCOMPARE(int(std::floor(SouthNodeValue)), 11);
        const int planets[11] = {0, 9, 9, 10, 7, 7, 8, 9, 7, 5, 10};
        for (int i = 1; i <= 10; ++i) QCOMPARE(int(PlanetSign[i]), planets[i]);
        QCOMPARE(int(AscSign), 0);
    }

    void labelsAndBoxes() {
        const std::pair<Label*, const char*> labels[] = {
            {m.Label9, "CAPRICORN"},   {m.Label26, "CARDINAL"}, {m.Label27, "EARTH"},
            {m.Label31, "AQUARIUS"},   {m.Label29, "FIXED"},    {m.Label4, "AIR"},
            {m.Label37, "FIXED"},      {m.Label39, "AIR"},      {m.Label10, "SATURN"},
            {m.Label15, "8"},          {m.Label25, "Capricorn I"},
            {m.Label23, "Diamond (and Onyx)"},
            {m.Label16, "Comfrey, Red Beets, Sorrel and Solomon's Seal"},
            {m.Label6, "January, February, July, August"}};
        for (auto [label, text] : labels) QCOMPARE(label->Caption(), QString::fromLatin1(text));
        const QString title = QStringLiteral("~ ") + QString::fromLatin1(DayTitle[25][12].c_str()) + QStringLiteral(" ~");
        QCOMPARE(m.Label3->Caption(), title);
        QCOMPARE(m.Label41->Caption(), title);
        const std::pair<TextBox*, const char*> boxes[] = {
            {m.Text3, "9"}, {m.Text5, "18"}, {m.Text6, "7"}, {m.Text7, "25"}, {m.Text14, "1"}, {m.Text13, "19"}};
        for (auto [box, text] : boxes) QCOMPARE(box->text(), QString::fromLatin1(text));
        QCOMPARE(m.Text8->Text(), QStringLiteral("Indigo, navy-blue, brown, dark green"));
        QCOMPARE(m.Text9->Text(), QStringLiteral("Chicory, Colewort, Linseed, Ceps, Sorrel"));
        QCOMPARE(m.Text11->Text(), QStringLiteral("Lettuce, Cabbage, Endive, Cucumbers, Mushrooms, Apples, Cranberries, fruit juices"));
        QVERIFY(m.Command8->isEnabled());
        QVERIFY(m.Command10->isEnabled());
    }

    void tooltipsAndPictures() {
        QCOMPARE(m.Label15->toolTip(), QStringLiteral("Material satisfaction, Justice"));
        QCOMPARE(m.Picture1->toolTip(), QStringLiteral("Capricorn"));
        QCOMPARE(m.Picture2->toolTip(), QStringLiteral("The Chariot"));
        QCOMPARE(m.Label37->toolTip(), QStringLiteral("38%"));
        QCOMPARE(m.Label39->toolTip(), QStringLiteral("39%"));
        QVERIFY(Same(m.Picture1->Pixmap(), m.ImageList2().Picture(10)));
        QVERIFY(Same(m.Picture2->Pixmap(), m.ImageList5().Picture(8)));
        QVERIFY(Same(m.Image1->Pixmap(), m.ImageList1().Picture(9)));
        QVERIFY(Same(m.Image2->Pixmap(), m.ImageList3().Picture(9)));
        QVERIFY(Same(m.Image3->Pixmap(), m.ImageList4().Picture(10)));
        // Tooltips the reading does not touch keep their design texts.
        QCOMPARE(m.Image1->toolTip(), QStringLiteral("Sun Sign ruling planet"));
        QCOMPARE(m.Label25->toolTip(), QStringLiteral("Sun Sign type"));
    }

    void balanceAndBars() {
        // Scores with the Ascendant: Fire 5, Earth 4, Air 5.5, Water 1 of 15; Cardinal 6,
        // Fixed 6.5, Mutable 5 of 17.
        const std::pair<float, float> percents[] = {
            {FirePercent, 36.33333f},    {EarthPercent, 29.66667f},   {AirPercent, 39.66667f},
            {WaterPercent, 9.666667f},   {CardinalPercent, 35.29412f}, {FixedPercent, 38.23529f},
            {MutablePercent, 29.41176f}};
        for (auto [got, want] : percents) QVERIFY2(std::abs(got - want) < 1e-4f, QByteArray::number(got));
        const std::tuple<Shape*, Shape*, Picture*, int, const char*> bars[] = {
            {m.Shape2, m.Shape8, m.Image7, 43, "36%"},
            {m.Shape5, m.Shape9, m.Image4, 35, "29%"},
            {m.Shape7, m.Shape10, m.Image6, 46, "39%"},
            {m.Shape6, m.Shape11, m.Image5, 11, "9%"}};
        for (auto [bar, shadow, picture, width, tip] : bars) {
            QCOMPARE(bar->width(), width);
            QCOMPARE(shadow->width(), width);
            QVERIFY(bar->isVisible() && shadow->isVisible());
            QCOMPARE(picture->toolTip(), QString::fromLatin1(tip));
        }
        QCOMPARE(PrimaryElementText, ElementBandText(3, AirPercent));
        QVERIFY(PrimaryElementText.rfind("Having much air,", 0) == 0);
        QVERIFY(PrimaryModalityText.rfind("You have a determined nature", 0) == 0);
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::ReadingTest)
#include "reading_test.moc"
