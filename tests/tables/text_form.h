// Small helpers for checking the form of the compiled-in texts.
#pragma once

#include <string>
#include <vector>

namespace velmora::testing {

inline std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t start = 0, pos;
    while ((pos = s.find(sep, start)) != std::string::npos) {
        parts.push_back(s.substr(start, pos - start));
        start = pos + sep.size();
    }
    parts.push_back(s.substr(start));
    return parts;
}

inline bool HasOuterBlanks(const std::string& s) {
    return !s.empty() && (s.front() == ' ' || s.back() == ' ');
}

inline bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

inline bool IsLowerInitial(const std::string& s) { return !s.empty() && s[0] >= 'a' && s[0] <= 'z'; }

inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The words of a text in lower case, cut at everything but letters, apostrophes
// and (when keepHyphens) hyphens inside a word.
inline std::vector<std::string> Words(const std::string& s, bool keepHyphens = false) {
    std::vector<std::string> words;
    std::string w;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const char c = i < s.size() ? s[i] : ' ';
        const bool inner = (c == '\'' || (keepHyphens && c == '-')) && !w.empty() &&
                           i + 1 < s.size() && IsLetter(s[i + 1]);
        if (IsLetter(c) || inner) {
            w += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    return words;
}

// Sentences separated by two blanks, each ending with a full stop.
inline bool IsFullStopSentences(const std::string& s, std::size_t minCount, std::size_t maxCount) {
    std::vector<std::string> sentences = Split(s, "  ");
    if (sentences.size() < minCount || sentences.size() > maxCount) return false;
    for (const std::string& sentence : sentences)
        if (sentence.empty() || sentence.back() != '.' || sentence.front() == ' ') return false;
    return true;
}

}  // namespace velmora::testing
