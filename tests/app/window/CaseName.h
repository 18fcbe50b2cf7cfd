#pragma once

#include <gtest/gtest.h>

#include <string>

namespace slime::test {

// Names each case of a parameterised test after its `name` member, so the test list and a
// failure say which case it is.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace slime::test
