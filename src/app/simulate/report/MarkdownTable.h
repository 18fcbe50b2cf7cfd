#pragma once

#include <string>
#include <vector>

namespace slime {

// A Markdown table row of cells already escaped: "| a | b |\n".
std::string markdownRow(const std::vector<std::string>& cells);

// The header row and the separator row under it.
std::string markdownHeader(const std::vector<std::string>& cells);

}  // namespace slime
