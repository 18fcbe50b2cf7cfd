#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/check/CacheCheck.h"
#include "platform/text/NumberNotation.h"
#include "platform/ui/Label.h"

namespace slime {

// Under the cache check: `label`, whose inputs did not move, shows `fresh`, what they give now.
[[gnu::cold]] void checkShown(const Label& label, const std::string& fresh);
// Under the cache check: `kept`, whose inputs did not move, is `fresh` (floats by their bits).
[[gnu::cold]] void checkKept(std::string_view cache, std::string_view key, const std::string& kept,
                             const std::string& fresh);
[[gnu::cold]] void checkKept(std::string_view cache, std::string_view key, float kept, float fresh);

// The inputs a label last showed. A text rewritten every frame goes through show() (or asks
// changed() first) and is formatted and set only when an input moved, so the shown text is the
// one a rewrite every frame would give at a fraction of its cost. The inputs must be everything
// the text depends on (a pointer stands for an asset that never changes while the game runs).
// Floats compare by their bits: 0 and -0 may be written differently, and a NaN must not count
// as new forever. A change of the number notation counts as a moved input. Under the cache check
// (CacheCheck) a text or value that its inputs say is still right is made again and compared.
template <class... Inputs>
class ShownInputs {
public:
    // True when nothing was shown yet or one of `inputs` differs from what was last shown;
    // then `inputs` become what is shown.
    template <class... Now>
    bool changed(const Now&... inputs) {
        static_assert(sizeof...(Now) == sizeof...(Inputs));
        const std::uint64_t notation = notationRevision();
        if (last_ && notation_ == notation &&
            same(*last_, std::forward_as_tuple(inputs...), std::index_sequence_for<Inputs...>())) {
            return false;
        }
        last_.emplace(inputs...);
        notation_ = notation;
        return true;
    }

    // Sets `label` to text() when an input changed, or when the label changed since this last
    // set it (another writer, another label); an equal text is not set again.
    template <class MakeText, class... Now>
    void show(Label& label, MakeText&& text, const Now&... inputs) {
        if (stillShown(label, inputs...)) {
            if (CacheCheck::on()) checkShown(label, std::forward<MakeText>(text)());
            return;
        }
        label.showText(std::forward<MakeText>(text)());
        shownBy(label);
    }

    // The same for a text of long numbers: `text(inputs...)` is called with copies of the
    // inputs when the label is next read (Label::setTextLater), however often they move before.
    template <class MakeText, class... Now>
    void showLater(Label& label, MakeText text, const Now&... inputs) {
        if (stillShown(label, inputs...)) {
            if (CacheCheck::on()) checkShown(label, std::apply(text, *last_));
            return;
        }
        label.setTextLater([text, now = *last_] { return std::apply(text, now); });
        shownBy(label);
    }

    // `kept` becomes make() when an input changed; `cache` and `key` name it for the check.
    template <class T, class Make, class... Now>
    void keep(std::string_view cache, std::string_view key, T& kept, Make&& make,
              const Now&... inputs) {
        if (changed(inputs...)) {
            kept = std::forward<Make>(make)();
        } else if (CacheCheck::on()) {
            checkKept(cache, key, kept, std::forward<Make>(make)());
        }
    }

private:
    template <class... Now>
    bool stillShown(const Label& label, const Now&... inputs) {
        const bool moved = changed(inputs...);
        return !moved && label_ == &label && version_ == label.version();
    }

    void shownBy(const Label& label) {
        label_ = &label;
        version_ = label.version();
    }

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
    std::uint64_t notation_ = 0;  // the notation the inputs were shown in
    const Label* label_ = nullptr;
    std::uint64_t version_ = 0;
};

}  // namespace slime
