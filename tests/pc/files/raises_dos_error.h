/*
 * Runs an action and turns the DosError it raises into an assertion result, so a wrong number,
 * reported with the place it came from, and a missing error both fail; exceptions of other types
 * pass through.
 */
#pragma once

#include <gtest/gtest.h>

#include "pc/core/dos_error.h"

namespace kv::pc {

// Use as EXPECT_TRUE(raisesDosError(53, [&] { ... })) so a failure names the line.
template <typename Action>
::testing::AssertionResult raisesDosError(int number, Action&& action) {
    try {
        action();
    } catch (const DosError& error) {
        if (error.number() == number) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "raised " << error.number() << " at " << error.place() << ", expected " << number;
    }
    return ::testing::AssertionFailure() << "raised nothing, expected " << number;
}

}  // namespace kv::pc
