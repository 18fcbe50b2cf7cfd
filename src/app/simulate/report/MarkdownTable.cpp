/*
 * Builds Markdown table lines by plain joining; the header adds one "---|" per cell, so two cells
 * give the separator "|---|---|".
 */
#include "app/simulate/report/MarkdownTable.h"

namespace slime {

std::string markdownRow(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const std::string& cell : cells) row += " " + cell + " |";
    return row + "\n";
}

std::string markdownHeader(const std::vector<std::string>& cells) {
    std::string separator = "|";
    for (std::size_t i = 0; i < cells.size(); ++i) separator += "---|";
    return markdownRow(cells) + separator + "\n";
}

}  // namespace slime
