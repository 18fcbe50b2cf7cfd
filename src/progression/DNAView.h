#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"

namespace slime {

class Button;
class DNAUnit;
class DNAData;

// The row of the four per-species research buttons. It sits in the species list and moves to
// just below the entry it was opened for; its object is the row's container, hidden while no
// entry is open.
class DNAView : public Component {
public:
    // In the order of the researches' indexes; each calls firstclick with its name.
    std::vector<Button*> btns;
    static DNAUnit* curunit;
    static Dictionary<std::string, std::string> strdes;

    void create() override;
    void destroyed() override;

    // Opens the row under `unit`. The information box keeps what it showed.
    void onclickunit(DNAUnit& unit);
    void firstclick(const std::string& s);
    void click(const std::string& btnstr, int id);

private:
    // The research record of the species curunit names now, null when it is not bred.
    static DNAData* currentRecord();
};

}  // namespace slime
