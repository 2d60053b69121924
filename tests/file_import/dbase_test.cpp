#include <gtest/gtest.h>

#include "file/import/import_readers.h"
#include "import_fixture.h"

namespace kv::import {
namespace {

std::string word(std::size_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string padded(std::string text, std::size_t size) {
    text.resize(size, '\0');
    return text;
}

struct FieldSpec {
    std::string name;
    char type;
    int length;
};

// A dBASE III file: header, descriptors, CR and (when asked) a 0 byte, then the records.
std::string dbaseThree(const std::vector<FieldSpec>& fields,
                       const std::vector<std::string>& records, bool zeroAfterCr,
                       std::size_t headerLengthField = 0) {
    std::string descriptors;
    std::size_t recordLength = 1;
    for (const FieldSpec& field : fields) {
        std::string descriptor = padded(field.name, 11) + field.type + std::string(4, '\0');
        descriptor += static_cast<char>(field.length);
        descriptors += padded(descriptor, 32);
        recordLength += static_cast<std::size_t>(field.length);
    }
    const std::size_t headerLength = 32 + descriptors.size() + 1 + (zeroAfterCr ? 1 : 0);
    std::string file =
        padded(std::string("\x03\x5a\x01\x01", 4) + word(records.size()) + word(0) +
                   word(headerLengthField ? headerLengthField : headerLength) + word(recordLength),
               32);
    file += descriptors + "\r" + (zeroAfterCr ? std::string(1, '\0') : "");
    for (const std::string& record : records) file += record;
    return file + "\x1a";
}

TEST(DbaseReader, ReadsNumericFieldsAndSkipsDeletedRecords) {
    const std::vector<FieldSpec> fields = {{"NAME", 'C', 4}, {"SALES", 'N', 5}, {"COSTS", 'N', 3}};
    const std::vector<std::string> records = {" Jan  10.5  4", "*Feb  99.0 99", " Mar -12.0   "};
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"header ending in CR and 0", dbaseThree(fields, records, true)},
        {"header ending in CR", dbaseThree(fields, records, false)},
        {"damaged header length", dbaseThree(fields, records, true, 5000)},
    };
    for (const Case& c : cases) {
        const ImportResult result = readDbase(c.file);
        ASSERT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(valuesOf(result, 0), (std::vector<Single>{10.5F, -12})) << c.name;
        EXPECT_EQ(valuesOf(result, 1), (std::vector<Single>{4, 0})) << c.name;
        EXPECT_EQ(result.data.series[0].title, "SALES") << c.name;
        EXPECT_EQ(result.data.pointLabels, (std::vector<std::string>{"Jan", "Mar"})) << c.name;
    }
    EXPECT_EQ(valuesOf(readDbase(dbaseThree(fields, records, true), 1), 0),
              (std::vector<Single>{10.5F}));
}

TEST(DbaseReader, ReadsDbaseTwo) {
    std::string descriptor = padded("VALUE", 11) + "N" + static_cast<char>(6);
    std::string header = padded(
        "\x02" + word(2) + std::string(3, '\0') + word(7) + padded(descriptor, 16) + "\r", 521);
    const ImportResult result = readDbase(header + "    1.5 -2.25\x1a");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(valuesOf(result), (std::vector<Single>{1.5F, -2.25F}));
}

TEST(DbaseReader, ReadsWhatLibreOfficeWrites) {
    const ImportResult result = readDbase(fixtureBytes("LIBREOFFICE.DBF"));
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.data.series.size(), 2U);
    EXPECT_EQ(valuesOf(result, 0), (std::vector<Single>{10, 12.5F, 15}));
    EXPECT_EQ(valuesOf(result, 1), (std::vector<Single>{4, 5, 6}));
    EXPECT_EQ(result.data.series[0].title, "SALES");
    EXPECT_EQ(result.data.series[1].title, "COSTS");
    EXPECT_EQ(result.data.pointLabels, (std::vector<std::string>{"1990-01", "1990-02", "1990-03"}));
}

TEST(DbaseReader, RefusesWhatIsNoDbaseFile) {
    EXPECT_EQ(readDbase("").refusal, Refusal::kNotDbase);
    EXPECT_EQ(readDbase(std::string(40, '\x03')).refusal, Refusal::kNotDbase);
    EXPECT_EQ(readDbase(dbaseThree({{"NAME", 'C', 3}}, {" abc"}, false)).refusal,
              Refusal::kNoValues);
}

}  // namespace
}  // namespace kv::import
