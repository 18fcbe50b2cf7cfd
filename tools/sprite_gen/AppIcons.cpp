#include "AppIcons.h"

#include <cstdint>

#include "SlimePainter.h"

namespace slime::sprites {
namespace {

// The battle screen's background.
constexpr std::uint32_t paper = 0xfaf6ec;

// The green slime drawn into the square (left, top, size) of a paper square with these corners.
Picture onPaper(int side, float corner, float left, float top, float size) {
    Picture p(side);
    p.paint(roundedRect(0, 0, 1, 1, corner), hex(paper));
    p.setFrame(left, top, size);
    SlimePainter::paint(p, "slime_green.png");
    return p;
}

Picture tile(int side) { return onPaper(side, 0.2f, 0.06f, 0.02f, 0.88f); }

}  // namespace

const std::map<std::string, std::function<Picture()>>& AppIcons::all() {
    static const std::map<std::string, std::function<Picture()>> table{
        {"icon-192.png", [] { return tile(192); }},
        {"icon-512.png", [] { return tile(512); }},
        // A mask may cut away all but the circle of 40 % of the side around the centre; the
        // slime reaches about 0.45 of its square from the square's centre.
        {"icon-maskable-512.png", [] { return onPaper(512, 0, 0.2f, 0.17f, 0.6f); }},
    };
    return table;
}

}  // namespace slime::sprites
