#pragma once

#include <string>

namespace slime {

// Saved values the game could not read. The raw text is kept in the store under a side key,
// "unreadable.<key>", so the next save (which writes the fallback under the key itself) loses
// nothing; an older kept text is never overwritten, a different one goes to
// "unreadable.<key>.2", ".3" and so on. Each keep says so in one line on stderr.
class UnreadableValues {
public:
    // Keeps the stored value of `key` as text and reports that `fallback` is used instead;
    // `why` says what is wrong with the value.
    static void keep(const std::string& key, const std::string& why, const std::string& fallback);

    // The stored value of `key` as text, whatever kind it was stored with.
    static std::string rawText(const std::string& key);

private:
    static std::string sideKey(const std::string& key, int number);
};

}  // namespace slime
