// Digit-sum reductions and the letter value of one word of a name.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// One digit-sum pass: a number of one digit comes back as it is.
std::uint8_t SumDigits(std::int16_t Number);
// Two passes; from 199 on the result can still be 10 or 11.
std::uint8_t ReduceNumber(std::int16_t Number);
// Two passes, except that an argument of 11 or 22 is returned as a master number.
std::uint8_t ReduceNumberKeepMaster(std::int16_t Number);

// The Chaldean value of one word, reduced with ReduceNumberKeepMaster. Appends
// the raw letter sum to NameSums (slots 1..NameSumCount).
std::uint8_t CalcNameNumber(const std::string& Word);

}  // namespace velmora
