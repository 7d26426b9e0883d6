#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a list of numbers is stored in one preference: "12#3#27".
namespace merivalo {

inline constexpr char kNumberSeparator = '#';

std::string JoinNumbers(const std::vector<int>& numbers);
// Up to the first piece that is no number.
std::vector<int> SplitNumbers(std::string_view text);

}  // namespace merivalo
