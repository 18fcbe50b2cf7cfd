#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/store/PrefsStore.h"
#include "platform/store/PrefsValue.h"

namespace slime {

// A store whose whole content lives in memory: reads and sets touch only the working copy, and
// flush hands the changed keys to writeChanges(), which makes them permanent all or nothing.
class WorkingCopyPrefsStore : public PrefsStore {
public:
    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    bool hasKey(const std::string& key) const override;
    std::optional<PrefsKind> kindOf(const std::string& key) const override;
    std::vector<std::string> keys() const override;

    void setInt(const std::string& key, int value) override;
    bool setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

    bool flush() override;
    const std::string& lastError() const override { return lastError_; }
    std::size_t dirtyCount() const override { return dirty_.size(); }

    using Change = PrefsEntry;
    // Every key of the working copy with its value, in key order (for a store that must be
    // written anew, or kept as a backup); valid until the next change.
    std::vector<Change> everyValue() const;

protected:
    explicit WorkingCopyPrefsStore(std::map<std::string, PrefsValue> values = {});

    // Makes every change and every removal of a key permanent, or none of them; on failure
    // sets `error` (one line).
    virtual bool writeChanges(std::span<const Change> changes, std::span<const std::string> removed,
                              std::string& error) = 0;

    // The working copy becomes `values`, all of it written (nothing left changed).
    void adoptWritten(std::map<std::string, PrefsValue> values);
    // Nothing can be written yet (`error` says why), as after a failed flush.
    void noteUnwritten(std::string error) { lastError_ = std::move(error); }

private:
    template <typename T>
    T read(const std::string& key, T def) const;
    void set(const std::string& key, PrefsValue value);

    std::map<std::string, PrefsValue> values_;
    // Changed keys, and removed ones (no longer in values_).
    std::set<std::string> dirty_;
    std::string lastError_;
};

}  // namespace slime
