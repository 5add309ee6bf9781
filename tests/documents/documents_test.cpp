// Every document a reading can open exists beside the program and is
// well-formed rich text.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tables/fill_tables.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"

namespace velmora {
namespace {

std::string Read(const std::string& name) {
    std::ifstream in(std::string(VELMORA_DOCUMENTS_DIR) + "/" + name, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names the program opens: numbers 0..52, the signs as their labels show
// them (with the two shortened stems) and the 48 Sun periods.
std::vector<std::string> DocumentNames() {
    FillAllTables();
    std::vector<std::string> names;
    for (int n = 0; n <= 52; ++n) names.push_back(std::to_string(n) + ".rtf");
    for (int k = 1; k <= 12; ++k) {
        std::string sign;
        for (char c : SignName[k]) sign.push_back(static_cast<char>(std::toupper(c)));
        if (sign == "SAGITTARIUS") sign = "Sagitt";
        if (sign == "CAPRICORN") sign = "Capricrn";
        names.push_back(sign + ".rtf");
    }
    for (int i = 1; i <= 48; ++i) names.push_back(SunTypeFile[i]);
    return names;
}

// Plain words of the text: control words, symbols and groups stripped.
std::size_t WordCount(const std::string& rtf) {
    std::string text = std::regex_replace(rtf, std::regex(R"(\\'[0-9a-fA-F]{2})"), "x");
    text = std::regex_replace(text, std::regex(R"(\\[a-z]+-?[0-9]* ?)"), " ");
    text = std::regex_replace(text, std::regex(R"(\{\\\*[^}]*\}|\{\\fonttbl.*?\}\}|\{\\colortbl[^}]*\})"), " ");
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letter && !inWord) ++words;
        inWord = letter;
    }
    return words;
}

TEST(Documents, EveryNamedDocumentIsWellFormedRichText) {
    for (const std::string& name : DocumentNames()) {
        const std::string rtf = Read(name);
        ASSERT_FALSE(rtf.empty()) << name << " is missing";
        EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << name;
        // The outer group closes at the last brace and nowhere before it.
        const std::size_t last = rtf.find_last_not_of(" \r\n");
        int depth = 0;
        bool closedEarly = false;
        for (std::size_t i = 0; i < rtf.size(); ++i) {
            if (rtf[i] == '\\') {
                ++i;  // an escaped brace or backslash is text
                continue;
            }
            if (rtf[i] == '{') ++depth;
            if (rtf[i] == '}' && --depth == 0 && i != last) closedEarly = true;
        }
        EXPECT_EQ(depth, 0) << name << ": unbalanced groups";
        EXPECT_FALSE(closedEarly) << name << ": the outer group closes early";
        EXPECT_TRUE(std::regex_search(rtf, std::regex(R"(\\b[^a-z0-9])"))) << name << ": no bold heading";
        const std::size_t words = WordCount(rtf);
        EXPECT_GE(words, 150u) << name;
        EXPECT_LE(words, 380u) << name;
        for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << name << ": bytes beyond ASCII";
    }
}

}  // namespace
}  // namespace velmora
