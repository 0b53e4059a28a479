#pragma once

// A record with every field set to a value of its own, for tests and seeds that need one of each shape.

#include "Net/Protocol/Codec.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace protocol {

/// Gives every byte of every field its own value, texts their own words and lists two elements.
class Filler {
public:
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (fill(fields), ...);
    }

private:
    template <class F>
    void fill(F& field) {
        if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
            std::array<uint8_t, sizeof(F)> bytes{};
            for (auto& byte : bytes)
                byte = next++;
            field = decodeValue<F>(bytes);
        } else if constexpr (requires { field.assign(std::string_view{}); }) {
            field.assign(word());
        } else if constexpr (requires { field.list; }) {
            fill(field.list);
        } else if constexpr (requires {
                                 field.push_back(field.front());
                                 field.resize(2);
                             }) {
            field.resize(2);
            for (auto& element : field)
                fill(element);
        } else if constexpr (requires { field.begin(); }) {
            for (auto& element : field)
                fill(element);
        } else {
            field.fields(*this);
        }
    }

    template <class F>
    static F decodeValue(const std::array<uint8_t, sizeof(F)>& bytes) {
        F value{};
        Reader reader{Bytes(bytes)};
        reader(value);
        return value;
    }

    std::string word() { return "w" + std::to_string(next++); }

    uint8_t next = 1;
};

template <class T>
T filled() {
    T record{};
    Filler filler;
    record.fields(filler);
    return record;
}

} // namespace protocol
