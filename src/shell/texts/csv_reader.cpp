/*
 * Turns the text of a table into one map per line, keyed by the header's cells. Lines are cut off
 * the front and split into views of the caller's text; cells are cleaned and copied only when they
 * are stored.
 */
#include "shell/texts/csv_reader.h"

#include <algorithm>

namespace merivalo::CSVReader {
namespace {

// A two-character line ending gives an empty line, which is skipped like any other.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // The last line may have no ending to remove, and a prefix longer than the text would be
  // undefined.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

// A comma separates only when an even number of quotes follows it.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  auto quotes_ahead = std::count(line.begin(), line.end(), '"');
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') --quotes_ahead;
    // In a,"b,c" the first comma has two quotes ahead and separates; the second has one and stays
    // in its cell.
    if (line[at] != ',' || quotes_ahead % 2 != 0) continue;
    cells.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  // This adds a cell even for an empty line, so front() in Read is valid.
  cells.push_back(line.substr(start));
  return cells;
}

std::string Cleaned(std::string_view cell) {
  while (cell.starts_with('"')) cell.remove_prefix(1);
  while (cell.ends_with('"')) cell.remove_suffix(1);
  std::string text(cell);
  std::erase(text, '\\');
  return text;
}

}  // namespace

std::vector<Row> Read(std::string_view text) {
  const std::vector<std::string_view> header = SplitCells(TakeLine(text));
  std::vector<Row> rows;
  while (!text.empty()) {
    const std::vector<std::string_view> cells = SplitCells(TakeLine(text));
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    // A short line leaves its missing columns out of the row altogether.
    for (std::size_t column = 0; column < std::min(cells.size(), header.size()); ++column) {
      row.emplace(header[column], Cleaned(cells[column]));
    }
  }
  return rows;
}

}  // namespace merivalo::CSVReader
