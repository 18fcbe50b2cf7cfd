#pragma once

#include <string>
#include <vector>

#include "platform/json/Dictionary.h"
#include "ui/IPanel.h"

namespace slime {

class DNAInfo;
class DNAUnit;
class DNAView;
class GameObject;

// The gene research panel: one entry per species in designer order, where experience breeds a
// species and gene points buy its four researches, plus the top researches above the list
// (levels in DataManager::intdic) and the shared information box below it.
class DNAPanel : public IPanel {
public:
    static DNAPanel* dnap;
    DNAInfo* dnainfo = nullptr;
    DNAView* dnaview = nullptr;
    // Carries a DNAUnit; copied once per species.
    const GameObject* unitTemplate = nullptr;
    GameObject* unitparent = nullptr;
    std::vector<DNAUnit*> units;

    void create() override;
    // One entry per species; the battle has restored the roster by now.
    void setUp() override;
    void destroyed() override;

    void onOpen() override;
    void onReborn();
    void onclickTop(const std::string& btnstr);

private:
    // Row hidden at the end of the list, box empty.
    void closeRowAndBox();

    Dictionary<std::string, std::string> strdes;
};

}  // namespace slime
