// Digit-sum reductions and the letter value of one word of a name.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The numbers of a reading fit 16 bits, but a word's letter sum need not, so
// the reductions take any whole number of 0 or more.

// One digit-sum pass: a number of one digit comes back as it is.
std::uint8_t SumDigits(std::int64_t Number);
// Two passes; from 199 on the result can still be 10 or more.
std::uint8_t ReduceNumber(std::int64_t Number);
// Two passes, except that an argument of 11 or 22 is returned as a master number.
std::uint8_t ReduceNumberKeepMaster(std::int64_t Number);

// The Chaldean value of one word, reduced with ReduceNumberKeepMaster. Appends
// the raw letter sum to NameSums (slots 1..NameSumCount).
std::uint8_t CalcNameNumber(const std::string& Word);

}  // namespace velmora
