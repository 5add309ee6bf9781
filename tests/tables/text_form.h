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

// Sentences separated by two blanks, each ending with a full stop.
inline bool IsFullStopSentences(const std::string& s, std::size_t minCount, std::size_t maxCount) {
    std::vector<std::string> sentences = Split(s, "  ");
    if (sentences.size() < minCount || sentences.size() > maxCount) return false;
    for (const std::string& sentence : sentences)
        if (sentence.empty() || sentence.back() != '.' || sentence.front() == ' ') return false;
    return true;
}

}  // namespace velmora::testing
