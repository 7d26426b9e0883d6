/*
 * Writes a list of integers as one text and reads it back; reading keeps what came before a bad
 * piece, so "12#x#27" gives only 12.
 */
#include "shell/root/number_list.h"

#include "engine/core/strings.h"

namespace merivalo {

std::string JoinNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) {
    // The text is empty only before the first number, so no separator leads or trails.
    if (!text.empty()) text += kNumberSeparator;
    text += std::to_string(number);
  }
  return text;
}

std::vector<int> SplitNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, kNumberSeparator)) {
    const std::optional<int> number = ParseNumber<int>(piece);
    if (!number) break;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace merivalo
