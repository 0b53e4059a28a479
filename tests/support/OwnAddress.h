#pragma once

// The loopback addresses of the running test: each test listens on addresses of its own, derived from its
// full name, so that tests run side by side (in one process or in many) never meet on an address or a
// fixed port. Every test that listens takes its addresses from here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

/// The `nth` loopback address of the running test, 127.a.b.c with none of a, b, c zero or 255 (so never
/// 127.0.0.1, where other programs listen). The same test gets the same addresses in every run.
inline std::string ownAddress(int nth = 0) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        throw std::logic_error("an own address is handed out only while a test runs");
    // FNV-1a over the suite, the test (with its parameter's name) and the ordinal.
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        hash ^= 0xFF;
        hash *= 1099511628211ull;
    };
    mix(test->test_suite_name());
    mix(test->name());
    mix(std::to_string(nth));
    // A test run once more on another screen runs beside its first run.
    if (const char* screen = std::getenv("PAGE_SCREEN"))
        mix(screen);
    constexpr uint64_t kValues = 254; // 1 to 254 for each byte
    const auto byte = [&hash] {
        const uint64_t value = 1 + hash % kValues;
        hash /= kValues;
        return std::to_string(value);
    };
    const std::string a = byte(), b = byte(), c = byte();
    return "127." + a + "." + b + "." + c;
}
