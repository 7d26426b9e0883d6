#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace merivalo::CSVReader {

// A line's cells, by the header of their column.
using Row = std::map<std::string, std::string, std::less<>>;

// The lines after the header. A cell with a comma stands between double quotes; those, and every
// backslash, are removed. Lines with an empty first cell are skipped, and so are surplus cells.
std::vector<Row> Read(std::string_view text);

}  // namespace merivalo::CSVReader
