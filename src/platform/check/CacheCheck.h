#pragma once

#include <string>
#include <string_view>

namespace slime {

// The debug switch SLIME_CHECK_CACHES=1. Each cache that lets the game skip work (a resting
// step, a label's shown inputs, a kept lookup or save text) is then also computed afresh where
// it is used, and the first difference ends the process with one line on stderr naming the
// cache, its key and both values: a stamp that misses an input shows at once, not as a stale
// screen or save. Off, a check costs the test of one flag.
class CacheCheck {
public:
    // Told to the compiler as seldom true, so the checks stay out of the way of what they check.
    static bool on() { return __builtin_expect(static_cast<long>(on_), 0) != 0; }
    // Sets the switch for a scope, whatever the environment says (tests).
    class Forced {
    public:
        explicit Forced(bool on) : before_(on_) { on_ = on; }
        ~Forced() { on_ = before_; }
        Forced(const Forced&) = delete;
        Forced& operator=(const Forced&) = delete;

    private:
        bool before_;
    };

    [[noreturn]] static void fail(std::string_view cache, std::string_view key,
                                  std::string_view kept, std::string_view fresh);
    // fail() unless the two texts are equal.
    static void expectSame(std::string_view cache, std::string_view key, std::string_view kept,
                           std::string_view fresh) {
        if (kept != fresh) fail(cache, key, kept, fresh);
    }

    // What fail() shows of two texts: both whole when short, otherwise the part around the
    // first difference with its byte offset.
    static std::string difference(std::string_view kept, std::string_view fresh);

private:
    static bool on_;
};

}  // namespace slime
