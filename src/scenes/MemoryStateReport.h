#pragma once

namespace slime {

// The members "memories" and "EquipId" of the headless driver's `state` answer: every stored
// memory in collection order with its entries, and the id of the equipped one (0: none).
class MemoryStateReport {
public:
    // "memories" has its place in the driver's contract, "EquipId" comes with the others after.
    static void registerMemories();
    static void registerEquipId();
};

}  // namespace slime
