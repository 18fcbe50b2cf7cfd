#pragma once

#include <functional>

namespace slime {

// Value-returning function shapes of the combat extension points: the first type is the result,
// the others are the arguments in order.
template <class Result, class... Arguments>
using MyAction = std::function<Result(Arguments...)>;

// No argument, returns a value: the getter of a RefT.
template <class Result>
using MyAction1 = std::function<Result()>;

// One argument, returns nothing: the setter of a RefT.
template <class Value>
using MyAction2 = std::function<void(Value)>;

}  // namespace slime
