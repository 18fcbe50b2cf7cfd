#pragma once

#include <map>
#include <string>

#include "platform/store/PrefsValue.h"

namespace slime {

// Every key of `store` with its value and kind: the whole save, as a save text carries it.
std::map<std::string, PrefsValue> contentOf(const PrefsStore& store);

}  // namespace slime
