#pragma once

#include <gtest/gtest.h>

#include <string>

// A parameterised case's name in the test list: the name its row gives.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
