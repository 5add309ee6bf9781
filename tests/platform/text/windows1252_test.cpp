#include "platform/text/windows1252.h"

#include <gtest/gtest.h>

#include "platform/text/rounding.h"

namespace velmora {
namespace {

TEST(AnsiText, TrimsBlanksOnly) {
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("\ta\t"), "\ta\t");
    EXPECT_EQ(TrimBlanks("   "), "");
}

TEST(AnsiText, UpperCasesTheWindows1252Letters) {
    EXPECT_EQ(UpperAnsi("jos\xE9 m\xFCller \xF1 \xFF \x9A \xF7 \xDF"),
              "JOS\xC9 M\xDCLLER \xD1 \x9F \x8A \xF7 \xDF");
    EXPECT_EQ(LowerAnsi("/S \xC9"), "/s \xE9");
}

TEST(AnsiText, Windows1252RoundTripsEveryByte) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
    EXPECT_EQ(Windows1252ToUnicode(0x80), u'\u20AC');
    EXPECT_EQ(Windows1252ToUnicode(0x81), u'\u0081');
    EXPECT_EQ(Windows1252ToUnicode(0xBA), u'\u00BA');
    EXPECT_EQ(UnicodeToWindows1252(u'\u2019'), 0x92);
    EXPECT_EQ(UnicodeToWindows1252(u'\u4E00'), 0);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {4.5, 4},
                                               {13.5, 14}, {-0.5, 0}, {-1.5, -2}, {12.6, 13},
                                               {12.4, 12}};
    for (auto [x, r] : cases) EXPECT_EQ(RoundHalfEven(x), r) << x;
}

}  // namespace
}  // namespace velmora
