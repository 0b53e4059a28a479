#pragma once

#include "Config/CsvFile.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Most tables are keyed by their first column cut to 16 bits, so ids 1 and 65,537 share a key.
using TableKey = uint16_t;

/// Hero, monster-team and mission rows with id 0 are kept under this id, where a lookup of 0 misses them.
inline constexpr int kAbsentRowId = -10000;

/// Runs a record's `columns(auto& io)` list against the cells of the current row, in file order. A field
/// whose cell the row lacks keeps its initial value.
class RowReader {
public:
    explicit RowReader(CSVFile& file) : file(file) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (read(fields), ...);
    }

private:
    template <CellType T>
    void read(T& field) {
        file.CSVRead(field);
    }
    template <class T, size_t N>
    void read(std::array<T, N>& fields) {
        for (T& field : fields)
            read(field);
    }
    template <class T>
    requires requires(T& record, RowReader& io) { record.columns(io); }
    void read(T& record) { record.columns(*this); }

    CSVFile& file;
};

/// Runs the same `columns(auto& io)` list the other way: each field becomes the text of its cell, as the
/// reader would read it back.
class RowWriter {
public:
    explicit RowWriter(std::vector<std::string>& cells) : cells(cells) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (write(fields), ...);
    }

private:
    // An empty cell would read back as "0"; a lone blank reads back as the empty text.
    void write(const std::string& field) { cells.push_back(field.empty() ? " " : field); }
    void write(unsigned char field) { cells.emplace_back(1, static_cast<char>(field)); }
    void write(bool field) { cells.emplace_back(field ? "1" : "0"); }
    template <CellType T>
    void write(const T& field) {
        cells.push_back(fmt::format("{}", field));
    }
    template <class T, size_t N>
    void write(std::array<T, N>& fields) {
        for (T& field : fields)
            write(field);
    }
    template <class T>
    requires requires(T& record, RowWriter& io) { record.columns(io); }
    void write(T& record) { record.columns(*this); }

    std::vector<std::string>& cells;
};

/// Reads every row of a packaged table into a new record and hands it to `take`.
template <class Row, class Take>
bool loadRows(std::string_view path, Take&& take) {
    CSVFile file;
    if (!file.Open(true, "", path))
        return false;
    while (file.CSVReadNextRow()) {
        auto row = std::make_unique<Row>();
        RowReader reader(file);
        row->columns(reader);
        take(std::move(row));
    }
    return true;
}

/// The rows of one table by key (the row's `id`, or its `keyId()` where it has one); it owns them. Callers
/// get pointers that stay valid for the whole run.
template <class Row, class Key = TableKey>
class Table {
public:
    using Rows = std::map<Key, std::unique_ptr<Row>>;

    /// Reads the file. `eachRow` sees every row as read, repeats included, and may settle its id before
    /// the row goes in under its key; the first row of a key wins and later ones are dropped.
    template <class EachRow>
    bool load(std::string_view path, EachRow&& eachRow) {
        return loadRows<Row>(path, [&](std::unique_ptr<Row> row) {
            eachRow(*row);
            insert(std::move(row));
        });
    }
    bool load(std::string_view path) {
        return load(path, [](Row&) {});
    }

    /// Keeps the row unless its key is taken; true when kept.
    bool insert(std::unique_ptr<Row> row) {
        const Key key = keyOf(*row);
        return rows.try_emplace(key, std::move(row)).second;
    }

    const Row* find(Key key) const {
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : found->second.get();
    }
    Row* findToChange(Key key) {
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : found->second.get();
    }
    /// The index-th row in ascending key order, or null outside the rows.
    const Row* atIndex(int index) const {
        if (index < 0 || index >= size())
            return nullptr;
        return std::next(rows.begin(), index)->second.get();
    }
    int size() const { return static_cast<int>(rows.size()); }
    bool empty() const { return rows.empty(); }
    const Rows& all() const { return rows; }

private:
    static Key keyOf(const Row& row) {
        if constexpr (requires { row.keyId(); })
            return row.keyId();
        else
            return static_cast<Key>(row.id);
    }

    Rows rows;
};
