#include "app/window/DrawDamage.h"

#include <algorithm>
#include <cstdint>

namespace slime {
namespace {

using Ops = std::span<const DrawList::Op>;

// Beyond this many inserted and removed ops the lists are not matched further: everything in
// between counts as changed (a panel switch), which costs a larger redraw, never a wrong one.
constexpr int mostEdits = 256;
// Rectangles this close are drawn as one: fewer passes over the list, fewer updates to send.
constexpr int joinGap = 8;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect grown{a.x - joinGap, a.y - joinGap, a.w + 2 * joinGap, a.h + 2 * joinGap};
    return SDL_HasIntersection(&grown, &b);
}

// Marks the ops of `before` and `after` that a shortest edit script leaves unmatched (Myers'
// greedy diff, its trace kept to walk back); false when that takes more than mostEdits.
bool markEdits(Ops before, Ops after, std::vector<bool>& removed, std::vector<bool>& added) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(after.size());
    const int most = std::min(n + m, mostEdits);
    const int offset = most + 1;
    std::vector<int> reach(static_cast<std::size_t>(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](std::vector<int>& v, int k) -> int& {
        return v[static_cast<std::size_t>(k + offset)];
    };
    for (int d = 0; d <= most; ++d) {
        trace.push_back(reach);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && at(reach, k - 1) < at(reach, k + 1)))
                        ? at(reach, k + 1)
                        : at(reach, k - 1) + 1;
            int y = x - k;
            while (x < n && y < m &&
                   before[static_cast<std::size_t>(x)] == after[static_cast<std::size_t>(y)]) {
                ++x;
                ++y;
            }
            at(reach, k) = x;
            if (x < n || y < m) {
                continue;
            }
            // Walk back from the end through the rounds, marking the step each one took.
            for (int back = d; back > 0; --back) {
                std::vector<int>& was = trace[static_cast<std::size_t>(back)];
                const int kk = x - y;
                const bool down = kk == -back || (kk != back && at(was, kk - 1) < at(was, kk + 1));
                const int fromK = down ? kk + 1 : kk - 1;
                const int fromX = at(was, fromK);
                const int fromY = fromX - fromK;
                if (down) {
                    added[static_cast<std::size_t>(fromY)] = true;
                } else {
                    removed[static_cast<std::size_t>(fromX)] = true;
                }
                x = fromX;
                y = fromY;
            }
            return true;
        }
    }
    return false;
}

void joinNearby(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    for (auto it = rects.begin(); it != rects.end();) {
        if (near(*it, r)) {
            r = joined(r, *it);
            rects.erase(it);
            it = rects.begin();  // the larger rectangle may now reach one passed over
        } else {
            ++it;
        }
    }
    rects.push_back(r);
}

// Joins the two rectangles whose union adds the least area until few enough are left.
void fewest(std::vector<SDL_Rect>& rects) {
    while (rects.size() > DrawDamage::mostRects) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        std::int64_t bestCost = -1;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const std::int64_t cost =
                    area(joined(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
                if (bestCost < 0 || cost < bestCost) {
                    bestA = a;
                    bestB = b;
                    bestCost = cost;
                }
            }
        }
        rects[bestA] = joined(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

}  // namespace

std::vector<SDL_Rect> DrawDamage::between(Ops before, Ops after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const Ops oldMiddle = before.subspan(head, before.size() - head - tail);
    const Ops newMiddle = after.subspan(head, after.size() - head - tail);
    std::vector<bool> removed(oldMiddle.size(), false);
    std::vector<bool> added(newMiddle.size(), false);
    if (!markEdits(oldMiddle, newMiddle, removed, added)) {
        removed.assign(removed.size(), true);
        added.assign(added.size(), true);
    }
    std::vector<SDL_Rect> rects;
    const auto damage = [&](Ops ops, const std::vector<bool>& unmatched) {
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const SDL_Rect r = DrawList::footprint(ops[i]);
            if (unmatched[i] && r.w > 0 && r.h > 0) {
                joinNearby(rects, r);
            }
        }
    };
    damage(oldMiddle, removed);
    damage(newMiddle, added);
    fewest(rects);
    return rects;
}

}  // namespace slime
