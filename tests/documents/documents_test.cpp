// Every document a reading can open exists beside the program and is
// well-formed rich text; the documents and the help pages tell the program's
// own counting rules, and the sign documents all give the same facts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/day_number.h"
#include "calc/sun.h"
#include "platform/text/datetime.h"
#include "tables/fill_tables.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tables/state.h"

namespace velmora {
namespace {

std::string ReadFrom(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Read(const std::string& name) {
    return ReadFrom(std::string(VELMORA_DOCUMENTS_DIR) + "/" + name);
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

// The text a reader sees: paragraphs on lines of their own, escaped
// characters as one placeholder letter, control words and tables gone.
std::string RtfText(const std::string& rtf) {
    std::string text = std::regex_replace(rtf, std::regex(R"(\{\\fonttbl.*?\}\}|\{\\colortbl[^}]*\})"), "");
    text = std::regex_replace(text, std::regex(R"(\\par\b ?)"), "\n");
    text = std::regex_replace(text, std::regex(R"(\\'[0-9a-fA-F]{2})"), "X");
    text = std::regex_replace(text, std::regex(R"(\\[a-z]+-?[0-9]* ?)"), "");
    return std::regex_replace(text, std::regex(R"([{}\r])"), "");
}

std::string HtmlText(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex(R"(^[\s\S]*<body>|</body>[\s\S]*$)"), "");
    // Line breaks in the source are blanks; paragraphs and list items end lines.
    text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    text = std::regex_replace(text, std::regex(R"(</?(p|li|h[12]|ul)>)"), "\n");
    text = std::regex_replace(text, std::regex(R"(<[^>]*>)"), "");
    return std::regex_replace(text, std::regex(R"(&[a-zA-Z]+;)"), "X");
}

// Sentences and their clauses, each on one line: a full stop, question or
// exclamation mark, colon or semicolon, or the end of a paragraph ends one.
std::vector<std::string> Sentences(const std::string& text) {
    const std::string flat = std::regex_replace(text, std::regex(R"(([.!?;:]) |\n)"), "$1\n");
    std::vector<std::string> out;
    std::istringstream lines(std::regex_replace(flat, std::regex(R"([ \t]*\n[ \t]*)"), "\n"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

struct Page {
    std::string name;
    std::string text;
};

// Every interpretation document and every help page, as the reader sees them.
std::vector<Page> AllPages() {
    std::vector<Page> pages;
    for (const auto& dir : {std::string(VELMORA_DOCUMENTS_DIR), std::string(VELMORA_HELP_DIR)}) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".rtf" && ext != ".htm") continue;
            const std::string raw = ReadFrom(entry.path().string());
            pages.push_back({entry.path().filename().string(), ext == ".rtf" ? RtfText(raw) : HtmlText(raw)});
        }
    }
    return pages;
}

// Sentences no page may hold, each with what the program really does. A rule
// with a second pattern matches a sentence that holds both.
struct Rule {
    const char* says;
    const char* first;
    const char* second;
};

TEST(Documents, PagesTellTheProgramsOwnCountingRules) {
    const Rule rules[] = {
        {"advises leaving out digits (each digit counts at its own value)",
         R"(\b(leav\w*|left|keep\w*) out (the |any |all )?(digits|numbers|numerals)|\b(drop|remov|omit|delet)\w* (the |any |all )?(digits|numbers|numerals))",
         nullptr},
        {"says digits carry no weight (each counts at its own value)", R"(\bdigits?\b)",
         R"(without (any )?weight|no (weight|value)|count\w* (for )?nothing|adds? nothing|(are|is) (ignored|skipped|not counted)|pass(es)? (through|over))"},
        {"advises taking accents off (accented vowels are read as plain letters)",
         R"(\bwithout (the |their |its |any )?(accents|marks)|\b(remov|drop|strip|omit|tak)\w* (off )?(the |their |its |any |all )?(accents|marks))",
         nullptr},
        {"says a master number stays unreduced or is a root (the root is always one digit)",
         R"(\bmaster\b)",
         R"(\bkept (whole|intact|unreduced)|\bnot reduced|\bunreduced|\brather than reduced|\b(stays?|left|remains?) (whole|unreduced)|\broots?\b)"},
        {"spells a word without its hyphen",
         R"(\b(openhanded|hardworking|lighthearted|openhearted|nitpicking)\b)", nullptr},
    };
    const std::vector<Page> pages = AllPages();
    ASSERT_GT(pages.size(), 113u);
    for (const Rule& rule : rules) {
        const std::regex first(rule.first, std::regex::icase);
        const std::regex second(rule.second ? rule.second : ".", std::regex::icase);
        for (const Page& page : pages) {
            for (const std::string& sentence : Sentences(page.text)) {
                EXPECT_FALSE(std::regex_search(sentence, first) && std::regex_search(sentence, second))
                    << page.name << " " << rule.says << ": " << sentence;
            }
        }
    }
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

int MonthNumber(const std::string& name) {
    for (int m = 0; m < 12; ++m)
        if (name == kMonths[m]) return m + 1;
    return 0;
}

// The day of a common year, 1 January = 0.
int DayOfYear(int day, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int before = 0;
    for (int m = 1; m < month; ++m) before += lengths[m - 1];
    return before + day - 1;
}

// The Sun's sign at noon universal time, as the main window finds it.
int SunSignOn(int year, int month, int day) {
    const DateTime noon = DateTime::FromFields(year, month, day, 12);
    return static_cast<int>(std::floor(CalcSignValue(CalcSunLongitude(noon))));
}

TEST(Documents, EverySignDocumentGivesItsPlaceDatesElementModalityAndRuler) {
    FillAllTables();
    Pi = 4 * std::atan(1.0);
    DegToRad = Pi / 180;
    const char* const ordinals[] = {"",        "first",   "second", "third",  "fourth",
                                    "fifth",   "sixth",   "seventh", "eighth", "ninth",
                                    "tenth",   "eleventh", "twelfth"};
    const std::regex date(R"(\b([0-9]{1,2}) ([A-Z][a-z]+))");
    int previousEnd = -1;
    int firstStart = -1;
    for (int k = 1; k <= 12; ++k) {
        std::string stem;
        for (char c : SignName[k]) stem.push_back(static_cast<char>(std::toupper(c)));
        if (stem == "SAGITTARIUS") stem = "Sagitt";
        if (stem == "CAPRICORN") stem = "Capricrn";
        const std::string text = RtfText(Read(stem + ".rtf"));
        // The heading, then the opening paragraph.
        std::istringstream lines(text);
        std::string heading, opening;
        while (heading.empty() && std::getline(lines, heading)) {}
        while (opening.empty() && std::getline(lines, opening)) {}
        SCOPED_TRACE(stem + ": " + opening);

        EXPECT_TRUE(std::regex_search(
            opening, std::regex(std::string(R"(\bthe )") + ordinals[k] + R"(( and last)? sign\b)")));
        auto lower = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::tolower(c));
            return s;
        };
        const std::string low = lower(opening);
        EXPECT_NE(low.find(lower(SignElement[k])), std::string::npos);
        EXPECT_NE(low.find(lower(SignModality[k])), std::string::npos);
        std::string ruler = SignRuler[k];
        if (ruler.rfind("The ", 0) == 0) ruler = ruler.substr(4);
        EXPECT_NE(low.find(lower(ruler)), std::string::npos);

        // The first two dates are the range; each sign takes over the day after
        // the one before it ends, and the twelve ranges close the year.
        std::vector<std::pair<int, int>> range;  // (day, month)
        for (auto it = std::sregex_iterator(opening.begin(), opening.end(), date);
             it != std::sregex_iterator() && range.size() < 2; ++it)
            range.emplace_back(std::stoi((*it)[1]), MonthNumber((*it)[2]));
        if (range.size() != 2 || range[0].second == 0 || range[1].second == 0) {
            ADD_FAILURE() << "no date range";
            previousEnd = -1;
            continue;
        }
        const int start = DayOfYear(range[0].first, range[0].second);
        if (previousEnd >= 0) {
            EXPECT_EQ(start, (previousEnd + 1) % 365);
        }
        if (firstStart < 0) firstStart = start;
        previousEnd = DayOfYear(range[1].first, range[1].second);

        // The dates are the usual ones, given as "about": the program's Sun
        // crosses into a sign up to two days to either side of them, so it
        // must be in the sign three days after the start and three days before
        // the end, in years across the whole range the program accepts.
        for (int year : {1901, 1950, 1987, 2000, 2024, 2099}) {
            EXPECT_EQ(SunSignOn(year, range[0].second, range[0].first + 3), k) << year;
            EXPECT_EQ(SunSignOn(year, range[1].second, range[1].first - 3), k) << year;
        }
    }
    EXPECT_EQ(firstStart, (previousEnd + 1) % 365);
}

}  // namespace
}  // namespace velmora
