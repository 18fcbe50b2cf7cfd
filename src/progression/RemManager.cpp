#include "progression/RemManager.h"

namespace slime {

RemManager* RemManager::ins = nullptr;
Dictionary<std::string, double> RemManager::equipAdd;

double RemManager::getAdd(const std::string& id) { return equipAdd.get(id, 0.0); }

void RemManager::resetToDefaults() {
    ins = nullptr;
    equipAdd.clear();
}

}  // namespace slime
