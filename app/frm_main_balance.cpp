// The signs of the Moon, the planets and the Sun, and the element and
// modality balance with its bars and primary labels.
#include <cmath>

#include "app/bands.h"
#include "app/frm_main.h"
#include "calc/day_number.h"
#include "calc/sign_finder.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "tables/sign_tables.h"
#include "tables/state.h"

namespace velmora {
namespace {

// A sign position or node value of 13 is the start of Aries, reached from the
// far side of the first cusp; anything outside 1..12 counts for no sign.
int BalanceSign(double value) {
    const int s = static_cast<int>(std::floor(value));
    if (s == 13) return 1;
    return s >= 1 && s <= 12 ? s : 0;
}

struct Weight {
    int sign;
    float element;
    float modality;
};

// The bodies in the order they are added, with their weights.
std::vector<Weight> Weights() {
    std::vector<Weight> w;
    for (int i = 1; i <= 9; ++i) w.push_back({BalanceSign(PlanetSign[i]), 1.0f, 1.0f});
    w.push_back({SunSign, 2.0f, 2.0f});
    w.push_back({BalanceSign(NorthNodeValue), 1.0f, 1.0f});
    w.push_back({BalanceSign(SouthNodeValue), 1.0f, 1.0f});
    if (AscSign != 0) {
        w.push_back({AscSign, 1.5f, 2.5f});
        w.push_back({MidheavenSign, 1.0f, 2.0f});
    }
    return w;
}

QString PercentTip(float p) { return QString::number(std::floor(p), 'f', 0) + QStringLiteral("%"); }

}  // namespace

void frmMain::CalcPlanetSigns() {
    const double d = CalcDayNumber(BirthMomentUT, 0) + 0.5;
    for (std::int16_t i = 1; i <= 8; ++i)
        PlanetSign[i] = static_cast<std::int16_t>(std::floor(CalcPlanetSignPosition(i, d)));
    PlanetSign[9] = static_cast<std::int16_t>(std::floor(CalcMoonSignPosition(d)));
    PlanetSign[10] = static_cast<std::int16_t>(std::floor(CalcSunSignPosition(d)));
}

void frmMain::CalcElementBalance() {
    float score[5] = {};
    for (const Weight& w : Weights()) score[SignElementIndex[w.sign]] += w.element;
    const float t = AscSign != 0 ? 15.0f : 13.0f;
    FirePercent = score[1] / t * 100.0f + 3.0f;
    EarthPercent = score[2] / t * 100.0f + 3.0f;
    AirPercent = score[3] / t * 100.0f + 3.0f;
    WaterPercent = score[4] / t * 100.0f + 3.0f;
}

void frmMain::CalcModalityBalance() {
    float score[4] = {};
    for (const Weight& w : Weights()) score[SignModalityIndex[w.sign]] += w.modality;
    const float t = AscSign != 0 ? 17.0f : 13.0f;
    CardinalPercent = score[1] / t * 100.0f;
    FixedPercent = score[2] / t * 100.0f;
    MutablePercent = score[3] / t * 100.0f;
}

void frmMain::DrawElementBars() {
    struct Bar {
        float percent;
        Shape* bar;
        Shape* shadow;
        Picture* picture;
    };
    const Bar bars[] = {{FirePercent, Shape2, Shape8, Image7},
                        {EarthPercent, Shape5, Shape9, Image4},
                        {AirPercent, Shape7, Shape10, Image6},
                        {WaterPercent, Shape6, Shape11, Image5}};
    for (const Bar& b : bars) {
        const float width = b.percent * 1755.0f / 100.0f;
        b.bar->SetWidthTwips(width);
        b.shadow->SetWidthTwips(width);
    }
    for (const Bar& b : bars) {
        b.bar->setVisible(b.percent != 0);
        b.shadow->setVisible(b.percent != 0);
    }
    for (const Bar& b : bars) b.picture->setToolTip(PercentTip(b.percent));
}

void frmMain::ShowPrimaryElementModality() {
    // A tie goes to the earlier name of the order.
    auto primary = [](const float* values, int n) {
        float largest = 0;
        for (int i = 0; i < n; ++i)
            if (values[i] > largest) largest = values[i];
        for (int i = 0; i < n; ++i)
            if (values[i] == largest) return i;
        return 0;
    };
    const float modalities[] = {CardinalPercent, FixedPercent, MutablePercent};
    const char* modalityNames[] = {"CARDINAL", "FIXED", "MUTABLE"};
    const int m = primary(modalities, 3);
    Label37->SetCaption(QString::fromLatin1(modalityNames[m]));
    Label37->setToolTip(PercentTip(modalities[m]));

    const float elements[] = {FirePercent, EarthPercent, AirPercent, WaterPercent};
    const char* elementNames[] = {"FIRE", "EARTH", "AIR", "WATER"};
    const int e = primary(elements, 4);
    Label39->SetCaption(QString::fromLatin1(elementNames[e]));
    Label39->setToolTip(PercentTip(elements[e]));
}

void frmMain::StorePrimaryModalityText() {
    if (Label37->Caption().isEmpty()) return;
    const int m = ModalityOfWord(UpperAnsi(ToAnsi(Label37->Caption())));
    PrimaryModalityText = m ? ModalityBandText(m, ModalityPercent(m)) : std::string();
}

void frmMain::StorePrimaryElementText() {
    if (Label39->Caption().isEmpty()) return;
    const int e = ElementOfWord(UpperAnsi(ToAnsi(Label39->Caption())));
    PrimaryElementText = e ? ElementBandText(e, ElementPercent(e)) : std::string();
}

}  // namespace velmora
