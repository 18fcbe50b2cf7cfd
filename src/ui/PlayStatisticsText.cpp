#include "ui/PlayStatisticsText.h"

#include "platform/text/TextFormat.h"
#include "platform/ui/RichText.h"
#include "state/DataManager.h"
#include "ui/OtherPanelTexts.h"
#include "units/UnitDataStatic.h"

namespace slime {

namespace {

// The leading newline starts each entry on its own line; a name A with 1500 gives "A：1,500".
constexpr const char* entryLine = "\n{0}：{1:N0}";

}  // namespace

std::string PlayStatisticsText::output() {
    std::string text = OtherPanelTexts::outputHeader;
    for (const auto& [name, damage] : DataManager::Shuchu)
        text += formatText(entryLine, {name, damage});
    return text;
}

std::string PlayStatisticsText::levelHistory() {
    std::string text = OtherPanelTexts::historyHeader;
    for (const auto& [id, level] : DataManager::hislvdic) {
        // A species the designer data no longer has is shown by its id, which the save gave:
        // as written, never as markup.
        const UnitDataStatic* species = DataManager::udsdic.get(id, nullptr);
        text += formatText(entryLine,
                           {species != nullptr ? species->Name : RichText::escape(id), level});
    }
    return text;
}

}  // namespace slime
