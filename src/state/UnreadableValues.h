#pragma once

#include <optional>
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

    // While one lives, keep() only notes the first value that could not be read and neither
    // writes nor reports: a look at values that are not (yet) the game's save.
    class Notes {
    public:
        Notes();
        ~Notes();
        Notes(const Notes&) = delete;
        Notes& operator=(const Notes&) = delete;

        struct Note {
            std::string key;
            std::string why;
        };
        // The first value that could not be read; nothing when all could.
        const std::optional<Note>& first() const { return first_; }

    private:
        friend class UnreadableValues;
        Notes* outer_;
        std::optional<Note> first_;
    };

private:
    static std::string sideKey(const std::string& key, int number);
};

}  // namespace slime
