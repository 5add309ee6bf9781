// The code pages of other systems that RTF documents name (\ansicpg, \cpg,
// \fcharset), read through the platform's converters: Qt's, which this build
// takes from ICU.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/rtf/rtf_parser.h"

namespace velmora {

// Each table is made the first time a document needs it: a code page's 256
// bytes, and for a double-byte code page the trail bytes of each lead byte
// met. Windows numbers its code pages below 65536; a number the converters do
// not know is remembered as such, so that a document naming thousands costs
// little.
class CodePageConverters : public rtf::CodePages {
public:
    char16_t Single(int codePage, unsigned char byte) override;
    char16_t Double(int codePage, unsigned char lead, unsigned char trail) override;

private:
    struct Table {
        std::array<char16_t, 256> chars{};
    };
    const Table* TableOf(int codePage, int lead);

    std::unordered_map<std::int64_t, Table> tables_;  // by code page and lead byte
    std::unordered_set<int> unknown_;
};

}  // namespace velmora
