#pragma once

// A record with every field set to a value of its own, for tests and seeds that need one of each shape.

#include "Net/Protocol/Codec.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

/// Where the count of every list of a record stands in its encoding, counted from its first field, nested
/// lists included.
class ListCountOffsets {
public:
    std::vector<std::size_t> offsets;

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (add(fields), ...);
    }

private:
    template <class F>
    void add(F& field) {
        using namespace detail;
        if constexpr (WireInteger<F>) {
            at += sizeof(F);
        } else if constexpr (IsFixedText<F>::value) {
            at += field.bytes.size();
        } else if constexpr (IsArray<F>::value) {
            for (auto& element : field)
                add(element);
        } else if constexpr (std::is_same_v<F, std::string>) {
            at += sizeof(TextCount) + field.size();
        } else if constexpr (IsVector<F>::value) {
            addList(field);
        } else if constexpr (requires { field.list; }) {
            addList(field.list);
        } else {
            field.fields(*this);
        }
    }
    template <class List>
    void addList(List& list) {
        offsets.push_back(at);
        at += sizeof(ListCount);
        for (auto& element : list)
            add(element);
    }

    std::size_t at = 0;
};

/// The offsets in a message's body (id included) of its list counts.
template <Message T>
std::vector<std::size_t> listCountsOf(T message) {
    ListCountOffsets counts;
    message.fields(counts);
    for (auto& offset : counts.offsets)
        offset += kIdSize;
    return counts.offsets;
}

template <class T>
T filled() {
    T record{};
    Filler filler;
    record.fields(filler);
    return record;
}

} // namespace protocol
