/*
 * Passes the panel's closing on to RemManager, if there is one.
 */
#include "progression/StorePanel.h"

#include "progression/RemManager.h"

namespace slime {

void StorePanel::onClose() {
    if (RemManager::ins != nullptr) RemManager::ins->onClose();
}

}  // namespace slime
