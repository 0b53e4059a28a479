#pragma once

// One codec for every wire record. A record lists its fields once, in wire order:
//
//     void fields(auto& io) { io(result, accountId, loginKey); }
//
// and the same list is run by a Writer, a Reader and a Sizer. Integers are little-endian and packed;
// FixedText<N> is a char[N] field; std::string is a uint16 byte count and the bytes; std::vector is an
// int16 count and the elements; a nested record is its own fields. A message carries
// `static constexpr MsgId kId` and goes on the wire behind its uint16 id.

#include "Net/Protocol/MsgId.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace protocol {

using Bytes = std::span<const uint8_t>;

/// A char[N] field: the text's bytes, then NUL bytes up to N. A text of N bytes fills it without a
/// terminator.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    /// Up to the first NUL, never beyond the field.
    std::string_view view() const {
        return {bytes.data(),
                static_cast<std::size_t>(std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin())};
    }
    /// Keeps at most `limit` bytes of the text (all N by default) and NUL-fills the rest.
    void assign(std::string_view text, std::size_t limit = N) {
        bytes.fill('\0');
        std::copy_n(text.data(), std::min({text.size(), limit, N}), bytes.data());
    }
    /// The usual rule for a text copied into a field: at most N - 1 bytes, so that it stays terminated.
    void assignTerminated(std::string_view text) { assign(text, N - 1); }

    bool operator==(const FixedText&) const = default;
};

/// Bytes that the client carries without reading them.
template <std::size_t N>
using Reserved = std::array<uint8_t, N>;

/// How a counted list that the body ends inside is filled up to its count. A list of fixed elements
/// gets zeroed elements unless its record asks for repeats of the last whole one; a list of variable
/// elements ends at the first element that the body does not hold whole.
enum class Padding { Zeros, RepeatLast };

template <class Element>
struct PaddedList {
    std::vector<Element>& list;
};

/// Marks a list in a field list as padded with repeats of its last whole element.
template <class Element>
constexpr PaddedList<Element> repeatLast(std::vector<Element>& list) {
    return {list};
}

/// The result code of a reply. Any value may arrive; these are the ones with a meaning of their own.
enum class ResultCode : uint16_t {
    Success = 1002,
    WrongPassword = 2000,
    NoSuchAccount = 2100,
    ServerClosed = 2200,
    NoTrainingLeft = 3002,
    NotEnoughGold = 5000,
};

/// The count of every list on the wire.
using ListCount = int16_t;
/// No body that arrives is longer: a received frame, its head of 3 bytes included, fits 2,600 bytes. A
/// list never pads itself past the elements that such a body could hold, whatever its count says.
constexpr std::size_t kLongestReceivedBody = 2600 - 3;
/// The byte count of every text on the wire.
using TextCount = uint16_t;
constexpr std::size_t kIdSize = sizeof(MsgId);

namespace detail {

template <class T>
concept WireInteger = std::integral<T> || std::is_enum_v<T>;

template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsPadded : std::false_type {};
template <class T>
struct IsPadded<PaddedList<T>> : std::true_type {};

template <class T>
struct Underlying {
    using type = T;
};
template <class T>
requires std::is_enum_v<T>
struct Underlying<T> {
    using type = std::underlying_type_t<T>;
};

template <WireInteger T>
using WireUnsigned = std::make_unsigned_t<typename Underlying<T>::type>;

template <WireInteger T>
constexpr void store(uint8_t* at, T value) {
    auto bits = static_cast<WireUnsigned<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i, bits = static_cast<WireUnsigned<T>>(bits >> 4 >> 4))
        at[i] = static_cast<uint8_t>(bits & 0xFF);
}

template <WireInteger T>
constexpr T load(const uint8_t* at) {
    WireUnsigned<T> bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<WireUnsigned<T>>((bits << 4 << 4) | at[i]);
    return static_cast<T>(bits);
}

} // namespace detail

namespace detail {
/// Stands for any of the codec's runners in the concepts below.
struct AnyRunner {
    template <class... Fields>
    constexpr void operator()(Fields&&...) {}
};
} // namespace detail

/// A record is anything that lists its fields.
template <class T>
concept Record = requires(T& record, detail::AnyRunner& runner) {
    record.fields(runner);
};

/// A message is a record that travels behind its id.
template <class T>
concept Message = Record<T> && requires {
    { T::kId } -> std::convertible_to<MsgId>;
};

/// Measures a record: its size on the wire for the values it holds, and whether that size can vary.
class Sizer {
public:
    std::size_t size = 0;
    bool variable = false;

    template <class... Fields>
    constexpr void operator()(Fields&&... fields) {
        (add(fields), ...);
    }

private:
    template <class F>
    constexpr void add(F& field) {
        using namespace detail;
        if constexpr (WireInteger<F>) {
            size += sizeof(F);
        } else if constexpr (IsFixedText<F>::value) {
            size += sizeof(field.bytes);
        } else if constexpr (IsArray<F>::value) {
            for (auto& element : field)
                add(element);
        } else if constexpr (std::is_same_v<F, std::string>) {
            variable = true;
            size += sizeof(TextCount) + field.size();
        } else if constexpr (IsVector<F>::value) {
            addList(field);
        } else if constexpr (IsPadded<F>::value) {
            addList(field.list);
        } else {
            static_assert(Record<F>, "not a wire field");
            field.fields(*this);
        }
    }

    template <class Element>
    constexpr void addList(std::vector<Element>& list) {
        variable = true;
        size += sizeof(ListCount);
        for (auto& element : list)
            add(element);
    }
};

/// The size of a record with empty texts and lists, and whether its size can vary.
struct Layout {
    std::size_t size = 0;
    bool variable = false;
};

template <Record T>
const Layout& layoutOf() {
    static const Layout layout = [] {
        T record{};
        Sizer sizer;
        record.fields(sizer);
        return Layout{sizer.size, sizer.variable};
    }();
    return layout;
}

/// True when every field of the record has one size, whatever it holds.
template <Record T>
bool isFixed() {
    return !layoutOf<T>().variable;
}

/// The size of a fixed record, or the least size of a variable one (empty texts and lists).
template <Record T>
std::size_t fixedSize() {
    return layoutOf<T>().size;
}

/// Appends fields to a bounded room. A field that does not fit is left out and the body ends before it:
/// nothing after it is written either.
class Writer {
public:
    explicit Writer(std::span<uint8_t> room) : room(room) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (add(fields), ...);
    }

    std::size_t written() const { return used; }
    /// False once a field was left out.
    bool complete() const { return !stopped; }

private:
    uint8_t* claim(std::size_t count) {
        if (stopped || room.size() - used < count) {
            stopped = true;
            return nullptr;
        }
        uint8_t* at = room.data() + used;
        used += count;
        return at;
    }

    template <class F>
    void add(F& field) {
        using namespace detail;
        if constexpr (WireInteger<F>) {
            if (uint8_t* at = claim(sizeof(F)))
                store(at, field);
        } else if constexpr (IsFixedText<F>::value) {
            if (uint8_t* at = claim(field.bytes.size()))
                std::memcpy(at, field.bytes.data(), field.bytes.size());
        } else if constexpr (IsArray<F>::value) {
            for (auto& element : field)
                add(element);
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (field.size() > std::numeric_limits<TextCount>::max() || stopped ||
                room.size() - used < sizeof(TextCount) + field.size()) {
                stopped = true;
                return;
            }
            TextCount count = static_cast<TextCount>(field.size());
            add(count);
            std::memcpy(claim(field.size()), field.data(), field.size());
        } else if constexpr (IsVector<F>::value) {
            addList(field);
        } else if constexpr (IsPadded<F>::value) {
            addList(field.list);
        } else {
            static_assert(Record<F>, "not a wire field");
            // A fixed record goes whole or not at all.
            if (isFixed<F>() && (stopped || room.size() - used < fixedSize<F>())) {
                stopped = true;
                return;
            }
            field.fields(*this);
        }
    }

    template <class Element>
    void addList(std::vector<Element>& list) {
        if (list.size() > static_cast<std::size_t>(std::numeric_limits<ListCount>::max())) {
            stopped = true;
            return;
        }
        ListCount count = static_cast<ListCount>(list.size());
        add(count);
        for (auto& element : list)
            add(element);
    }

    std::span<uint8_t> room;
    std::size_t used = 0;
    bool stopped = false;
};

/// Takes fields from a body, each only while the body still holds all of its bytes. Once a field is
/// missing the reader has reached the end: it and every field after it keep their defaults. A fixed
/// nested record is taken whole or not at all; a list keeps its count of elements, padded as its
/// record says, unless its elements vary in size.
class Reader {
public:
    explicit Reader(Bytes body) : body(body) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (take(fields), ...);
    }

    std::size_t consumed() const { return used; }
    /// True once a field was missing.
    bool ended() const { return stopped; }
    std::size_t remaining() const { return body.size() - used; }

private:
    const uint8_t* claim(std::size_t count) {
        if (stopped || remaining() < count) {
            stopped = true;
            return nullptr;
        }
        const uint8_t* at = body.data() + used;
        used += count;
        return at;
    }

    template <class F>
    void take(F& field) {
        using namespace detail;
        if constexpr (WireInteger<F>) {
            if (const uint8_t* at = claim(sizeof(F)))
                field = load<F>(at);
        } else if constexpr (IsFixedText<F>::value) {
            if (const uint8_t* at = claim(field.bytes.size()))
                std::memcpy(field.bytes.data(), at, field.bytes.size());
        } else if constexpr (IsArray<F>::value) {
            for (auto& element : field)
                take(element);
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (stopped || remaining() < sizeof(TextCount) ||
                remaining() - sizeof(TextCount) < detail::load<TextCount>(body.data() + used)) {
                stopped = true;
                return;
            }
            TextCount count = 0;
            take(count);
            const uint8_t* at = claim(count);
            field.assign(reinterpret_cast<const char*>(at), count);
        } else if constexpr (IsVector<F>::value) {
            takeList(field, Padding::Zeros);
        } else if constexpr (IsPadded<F>::value) {
            takeList(field.list, Padding::RepeatLast);
        } else {
            static_assert(Record<F>, "not a wire field");
            if (isFixed<F>() && (stopped || remaining() < fixedSize<F>())) {
                stopped = true;
                return;
            }
            field.fields(*this);
        }
    }

    template <class Element>
    void takeList(std::vector<Element>& list, Padding padding) {
        list.clear();
        ListCount count = 0;
        take(count);
        if (isFixedElement<Element>()) {
            // The elements the body holds, then padding up to the count, but never past what the longest
            // body could hold: a count larger than that is not a list any server could send.
            const std::size_t mostPadded =
                kLongestReceivedBody / std::max<std::size_t>(elementSize<Element>(), 1);
            Element last{};
            for (ListCount i = 0; i < count; ++i) {
                Element element{};
                take(element);
                if (!stopped)
                    last = element;
                else if (list.size() >= mostPadded)
                    break;
                list.push_back(stopped && padding == Padding::RepeatLast ? last : element);
            }
        } else {
            for (ListCount i = 0; i < count && !stopped; ++i) {
                Element element{};
                take(element);
                if (!stopped)
                    list.push_back(std::move(element));
            }
        }
    }

    /// The wire size of a fixed element.
    template <class Element>
    static std::size_t elementSize() {
        if constexpr (Record<Element>) {
            return fixedSize<Element>();
        } else {
            Element element{};
            Sizer sizer;
            sizer(element);
            return sizer.size;
        }
    }

    template <class Element>
    static bool isFixedElement() {
        if constexpr (Record<Element>)
            return isFixed<Element>();
        else
            return detail::WireInteger<Element> || detail::IsFixedText<Element>::value ||
                   detail::IsArray<Element>::value;
    }

    Bytes body;
    std::size_t used = 0;
    bool stopped = false;
};

/// The wire size of a message (id included) with the values it holds.
template <Message T>
std::size_t wireSize(const T& message) {
    Sizer sizer;
    const_cast<T&>(message).fields(sizer); // the sizer only looks
    return kIdSize + sizer.size;
}

/// The wire size of a fixed message, or the least size of a variable one; id included.
template <Message T>
std::size_t messageSize() {
    return kIdSize + fixedSize<T>();
}

/// Writes the id and the fields into `room`; returns the body length. A field that does not fit is left
/// out with everything behind it.
template <Message T>
std::size_t encode(const T& message, std::span<uint8_t> room) {
    Writer writer(room);
    MsgId id = T::kId;
    writer(id);
    const_cast<T&>(message).fields(writer); // the writer only reads
    return writer.written();
}

/// The whole body of a message.
template <Message T>
std::vector<uint8_t> encode(const T& message) {
    std::vector<uint8_t> body(wireSize(message));
    body.resize(encode(message, std::span<uint8_t>(body)));
    return body;
}

/// Reads a message body (starting at its id). A fixed message is taken only when the body holds all of
/// it, unless it sets `kFieldByField`; otherwise the fields are taken one by one while the body holds
/// them. What the body lacks keeps the record's defaults. Extra bytes are ignored.
template <Message T>
T decode(Bytes body) {
    T message{};
    if constexpr (!requires { T::kFieldByField; }) {
        if (isFixed<T>() && body.size() < messageSize<T>())
            return message;
    }
    Reader reader(body);
    MsgId id{};
    reader(id);
    message.fields(reader);
    return message;
}

/// Reads an embedded record from the start of `bytes`; returns the bytes consumed.
template <Record T>
std::size_t decodeRecord(Bytes bytes, T& record) {
    Reader reader(bytes);
    reader(record);
    return reader.consumed();
}

/// The id at the start of a body, if it has one.
inline bool peekId(Bytes body, MsgId& id) {
    if (body.size() < kIdSize)
        return false;
    id = detail::load<MsgId>(body.data());
    return true;
}

} // namespace protocol
