/*
 * Sets the process's data directory, from the options or else the built-in default, then registers
 * the scenes on the engine.
 */
#include "app/GameSetup.h"

#include "platform/driver/DriverActions.h"
#include "scenes/GameScenes.h"

namespace slime {

void GameSetup::prepare(Engine& engine, const AppOptions& options) {
    DriverActions::setDataDirectory(options.dataDir.value_or(SLIME_DATA_DIR));
    registerGameScenes(engine);
}

}  // namespace slime
