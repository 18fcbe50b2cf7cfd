#pragma once

#include <utility>

#include "units/MyAction.h"

namespace slime {

// A by-reference handle: hooks read and replace a value that the raising operation keeps, and
// every handle made over the same variable sees what any of them stored.
template <class T>
class RefT {
public:
    MyAction1<T> getvalue;
    MyAction2<T> setvalue;

    RefT(MyAction1<T> get, MyAction2<T> set) : getvalue(std::move(get)), setvalue(std::move(set)) {}

    // A handle over `variable`, which must outlive the handle.
    static RefT over(T& variable) {
        return RefT([&variable] { return variable; },
                    [&variable](T value) { variable = std::move(value); });
    }
};

}  // namespace slime
