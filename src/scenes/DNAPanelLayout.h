#pragma once

namespace slime {

class DNAPanel;
class GameObject;

// The gene research panel's screen: the top research buttons, the species list with the
// research row, the information box, and the hidden species entry template.
class DNAPanelLayout {
public:
    static void build(DNAPanel& panel, GameObject& templates);
};

}  // namespace slime
