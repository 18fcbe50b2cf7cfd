#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/ui/Label.h"

namespace slime {

// The inputs a label last showed. A text rewritten every frame goes through show() (or asks
// changed() first) and is formatted and set only when an input moved, so the shown text is the
// one a rewrite every frame would give at a fraction of its cost. The inputs must be everything
// the text depends on (a pointer stands for an asset that never changes while the game runs).
// Floats compare by their bits: 0 and -0 may be written differently, and a NaN must not count
// as new forever.
template <class... Inputs>
class ShownInputs {
public:
    // True when nothing was shown yet or one of `inputs` differs from what was last shown;
    // then `inputs` become what is shown.
    template <class... Now>
    bool changed(const Now&... inputs) {
        static_assert(sizeof...(Now) == sizeof...(Inputs));
        if (last_ &&
            same(*last_, std::forward_as_tuple(inputs...), std::index_sequence_for<Inputs...>())) {
            return false;
        }
        last_.emplace(inputs...);
        return true;
    }

    // Sets `label` to text() when an input changed, or when the label changed since this last
    // set it (another writer, another label); an equal text is not set again.
    template <class MakeText, class... Now>
    void show(Label& label, MakeText&& text, const Now&... inputs) {
        const bool moved = changed(inputs...);
        if (!moved && label_ == &label && version_ == label.version()) return;
        label.showText(std::forward<MakeText>(text)());
        label_ = &label;
        version_ = label.version();
    }

private:
    template <class A, class B>
    static bool equal(const A& shown, const B& now) {
        if constexpr (std::is_same_v<A, float>) {
            return std::bit_cast<std::uint32_t>(shown) ==
                   std::bit_cast<std::uint32_t>(static_cast<float>(now));
        } else if constexpr (std::is_same_v<A, double>) {
            return std::bit_cast<std::uint64_t>(shown) ==
                   std::bit_cast<std::uint64_t>(static_cast<double>(now));
        } else {
            return shown == now;
        }
    }

    template <class Now, std::size_t... I>
    static bool same(const std::tuple<Inputs...>& shown, const Now& now,
                     std::index_sequence<I...>) {
        return (equal(std::get<I>(shown), std::get<I>(now)) && ...);
    }

    std::optional<std::tuple<Inputs...>> last_;
    const Label* label_ = nullptr;
    std::uint64_t version_ = 0;
};

}  // namespace slime
