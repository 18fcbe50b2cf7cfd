#pragma once

#include "units/UnitDataStatic.h"

namespace slime {

// The definition type of the starting species' asset; it behaves like any other species.
class MainShiLaiMu : public UnitDataStatic {};

}  // namespace slime
