#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

// How the game shows its large numbers, one choice for the whole process (docs/numbers.md has
// the rules with examples). Every "{0:N0}" of the text formatter, and every integer it writes
// without a specifier, goes through it; `full` is the formatter's own layout.
enum class Notation { full, scientific, chinese, letters };

void setNotation(Notation notation);
// The notation this thread formats in: the process's choice, or the one a NotationFor holds.
Notation notation();
// Moves with every change of the notation: a text kept because its inputs did not move is
// written again when this did (ShownInputs and the cards' and currency bar's own gates).
std::uint64_t notationRevision();

// While it lives, this thread formats in `shown` whatever the process's choice: a text made
// later than it was asked for comes out as it would have then.
class NotationFor {
public:
    explicit NotationFor(Notation shown);
    ~NotationFor();
    NotationFor(const NotationFor&) = delete;
    NotationFor& operator=(const NotationFor&) = delete;

private:
    std::optional<Notation> before_;
};

// The notations' names, in the order of the enum: the store, the driver and `state` write them.
inline constexpr std::array<std::string_view, 4> notationNames{"full", "scientific", "chinese",
                                                               "letters"};
const char* notationName(Notation notation);
std::optional<Notation> notationNamed(std::string_view name);

// Numbers whose magnitude is below this are shown in full digits by every notation.
inline constexpr int notationFirstExponent = 5;

// Appends a number given by its sign, its digits from the first non-zero one (zeros may
// follow) and the power of ten of that first digit, in the current notation. False, and
// nothing appended, when the notation shows it in full digits (`full`, or below 100,000).
bool appendInNotation(std::string& out, bool negative, std::string_view digits, int exponent);

}  // namespace slime
