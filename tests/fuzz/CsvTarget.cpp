// A packaged table as every table manager reads it: the header, then each row's cells converted to
// every cell type; and the same text as a fight-report file.

#include "Config/CsvFile.h"
#include "Config/FightReportFile.h"
#include "fuzz/ScratchPack.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <CellType T>
void readCells(CSVFile& file) {
    T value{};
    while (file.CSVRead(value)) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchPack pack;
    const std::string text(reinterpret_cast<const char*>(data), size);
    pack.write("table.csv", text);

    CSVFile file;
    file.Open(true, "", "table.csv");
    file.FindField("id");
    for (int row = 0; file.CSVReadNextRow(); ++row) {
        // Each row in another type, so that every conversion meets every kind of cell.
        switch (row % 8) {
        case 0: readCells<int32_t>(file); break;
        case 1: readCells<uint16_t>(file); break;
        case 2: readCells<int16_t>(file); break;
        case 3: readCells<int64_t>(file); break;
        case 4: readCells<float>(file); break;
        case 5: readCells<bool>(file); break;
        case 6: readCells<unsigned char>(file); break;
        default: readCells<std::string>(file); break;
        }
    }
    for (const auto& report : loadFightReports("table.csv"))
        FightReportRow::of(report).report();
    return 0;
}
