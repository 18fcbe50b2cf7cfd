/*
 * Turns the window's remembered rect into one line of JSON and back, and fits such a rect to the
 * displays present. Reading is all or nothing: one missing, mistyped or out-of-range member
 * rejects the whole file, so a caller never gets a half-filled geometry. The bounds checked there
 * also keep the int sums in the fitting step small. That step works on plain numbers, without SDL.
 */
#include "app/window/WindowGeometry.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/files/FirstBytes.h"
#include "platform/files/ReplaceThrough.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"
#include "platform/text/OneLineText.h"

namespace slime {
namespace {

// Far beyond any screen, well inside an int: a file past it holds no geometry of ours.
constexpr std::int64_t farthest = 1'000'000;
constexpr std::size_t largestFile = 4096;

// Gives nullopt for a missing member, one that asInt64 gives no number for, or one outside lowest
// to farthest; the range check comes before the cast, so the int cannot overflow.
std::optional<int> coordinate(const JsonValue& value, const char* name, std::int64_t lowest) {
    const JsonValue* member = value.find(name);
    const auto number = member != nullptr ? member->asInt64() : std::nullopt;
    if (!number || *number < lowest || *number > farthest) return std::nullopt;
    return static_cast<int>(*number);
}

// The shared area, in 64 bits because a product of two lengths can exceed an int. A window at x
// 1800, 400 wide, on a display from 0 to 1920 shares 120 columns; with 300 shared rows that is
// 36000.
std::int64_t overlap(const WindowGeometry& window, const DisplayArea& area) {
    const std::int64_t w =
        std::min(window.x + window.width, area.x + area.width) - std::max(window.x, area.x);
    const std::int64_t h =
        std::min(window.y + window.height, area.y + area.height) - std::max(window.y, area.y);
    // Both sides are tested, as two negative gaps would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::optional<WindowGeometry> WindowGeometryFile::read(const std::string& path,
                                                       std::string& problem) {
    problem.clear();
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link counts as a file and goes
    // on to be read.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    const auto unusable = [&](const std::string& why) {
        problem = oneLineQuoted(path) + ": " + why + "; the window opens at its default size";
        return std::nullopt;
    };
    // One byte beyond the limit is asked for, so a result of 4097 bytes marks a file that is too
    // large.
    const auto text = firstBytes(path, largestFile + 1);
    if (!text) return unusable(std::strerror(errno));
    const auto value = text->size() <= largestFile ? parseJson(*text) : std::nullopt;
    if (!value || !value->isObject()) return unusable("not the window's size and place");
    const auto x = coordinate(*value, "x", -farthest);
    const auto y = coordinate(*value, "y", -farthest);
    const auto width = coordinate(*value, "width", 1);
    const auto height = coordinate(*value, "height", 1);
    const JsonValue* full = value->find("fullscreen");
    const auto fullscreen = full != nullptr ? full->asBool() : std::nullopt;
    if (!x || !y || !width || !height || !fullscreen) {
        return unusable("not the window's size and place");
    }
    return WindowGeometry{*x, *y, *width, *height, *fullscreen};
}

bool WindowGeometryFile::write(const std::string& path, const WindowGeometry& geometry,
                               std::string& error) {
    const std::string text =
        writeJson(JsonValue::object({
            {"x", JsonValue::number(static_cast<std::int64_t>(geometry.x))},
            {"y", JsonValue::number(static_cast<std::int64_t>(geometry.y))},
            {"width", JsonValue::number(static_cast<std::int64_t>(geometry.width))},
            {"height", JsonValue::number(static_cast<std::int64_t>(geometry.height))},
            {"fullscreen", JsonValue::boolean(geometry.fullscreen)},
        })) +
        "\n";
    return replaceThrough(
        path,
        [&text](int fd, std::string& why) {
            if (writeAllBytes(fd, text)) return true;
            why = std::strerror(errno);
            return false;
        },
        error);
}

WindowGeometry WindowGeometryFile::onScreen(WindowGeometry geometry,
                                            std::span<const DisplayArea> displays) {
    if (displays.empty()) return geometry;
    const DisplayArea* best = &displays.front();
    std::int64_t most = 0;
    for (const DisplayArea& area : displays) {
        const std::int64_t shared = overlap(geometry, area);
        // Strictly greater, so the earlier display wins a tie.
        if (shared > most) {
            most = shared;
            best = &area;
        }
    }
    geometry.width = std::min(geometry.width, best->width);
    geometry.height = std::min(geometry.height, best->height);
    // The size was cut to the display first, so the upper bound is never below the lower one,
    // which clamp requires. A 400 wide window at x 1800 on a display from 0 to 1920 moves to 1520.
    geometry.x = std::clamp(geometry.x, best->x, best->x + best->width - geometry.width);
    geometry.y = std::clamp(geometry.y, best->y, best->y + best->height - geometry.height);
    return geometry;
}

}  // namespace slime
