#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace slime {

// The kind a value was stored with. A key holds one kind at a time; setting it with another
// kind replaces the value and its kind.
enum class PrefsKind { Int, Float, Text };

// The kind's name as the store's schema writes it ('int', 'float', 'text').
inline const char* prefsKindName(PrefsKind kind) {
    switch (kind) {
        case PrefsKind::Int:
            return "int";
        case PrefsKind::Float:
            return "float";
        case PrefsKind::Text:
            break;
    }
    return "text";
}

// The game's preferences store: a map from text keys to 32-bit integers, floats and texts.
//
// Setting changes the in-memory working copy at once; flush() makes every changed key permanent
// in one step. Setting a key to the value and kind it holds changes nothing, so such a key is
// not written again. Reading an absent key, or a key stored with another kind, answers the caller's
// default. Main thread only, like the rest of the game.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual int getInt(const std::string& key, int def = 0) const = 0;
    virtual float getFloat(const std::string& key, float def = 0) const = 0;
    virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // The kind of the key's value, or nothing when the key is absent.
    virtual std::optional<PrefsKind> kindOf(const std::string& key) const = 0;
    // Every key of the working copy, sorted.
    virtual std::vector<std::string> keys() const = 0;

    virtual void setInt(const std::string& key, int value) = 0;
    // A NaN has no form in the store: it is refused (false) and the key keeps its value.
    virtual bool setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    // Takes the key out of the store (the next flush removes it for good); an absent key
    // changes nothing.
    virtual void remove(const std::string& key) = 0;

    // Writes every key changed (or removed) since the last successful flush. On failure nothing is
    // lost: the keys stay changed (the next flush tries again) and lastError() says why.
    virtual bool flush() = 0;
    // Why the last flush failed; empty after a successful one.
    virtual const std::string& lastError() const = 0;
    // How many keys are changed and not yet flushed.
    virtual std::size_t dirtyCount() const = 0;

    // The process-wide store the game reads and writes. Until setCurrent() installs one (the
    // window or the driver does, with the file store), a process-wide in-memory store serves,
    // so unit tests of game classes need no set-up.
    static PrefsStore& current();
    // Installs `store` (not owned; it must outlive its use), or the in-memory one for nullptr.
    static void setCurrent(PrefsStore* store);
};

}  // namespace slime
