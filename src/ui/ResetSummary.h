#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace slime {

class Label;

// The popup after a reborn or a reincarnation (what it paid, what it reset and what it kept) or
// after the save was replaced (what the new one holds), and a button that closes it. Its object is
// the popup's box; the box's parent is the popup as a whole.
class ResetSummary : public Component {
public:
    static ResetSummary* ins;
    Label* title = nullptr;
    Label* des = nullptr;

    void create() override;
    void destroyed() override;

    // After a reborn that paid `genePoints`.
    static void afterReborn(std::int64_t genePoints);
    // After a reincarnation (a whole one when `whole`) that paid `fragments`.
    static void afterLunhui(std::int64_t fragments, bool whole);
    // After an import or a restored backup: `heading`, and `details` of the save now played.
    static void afterReplace(const std::string& heading, const std::string& details);

    bool shown() const;
    void close();

private:
    static void show(const std::string& heading, const std::string& text);
    void setShown(bool shown);
};

}  // namespace slime
