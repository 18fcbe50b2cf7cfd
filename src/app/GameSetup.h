#pragma once

#include "app/AppOptions.h"

namespace slime {

class Engine;

// What every front end does before its first scene: tell the game where its data is and let
// it register its scenes and hooks.
class GameSetup {
public:
    static void prepare(Engine& engine, const AppOptions& options);
};

}  // namespace slime
