/*
 * Builds dBASE files byte by byte, so that a single header field can be falsified, and checks what
 * readDbase makes of them. dbaseThree lays out header, descriptors and records with the help of
 * word and padded, and the tests pass its result, whole or altered, to the reader. Expected are
 * numeric fields as series, text or date fields as point labels, and a refusal when no descriptor
 * table or no number is found.
 */
#include <gtest/gtest.h>

#include "file/import/import_readers.h"
#include "import_fixture.h"

namespace kv::import {
namespace {

std::string word(std::size_t value) {
    // The low byte comes first, and bits above the sixteenth are lost: 5000, or 0x1388, becomes 88
    // 13.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string padded(std::string text, std::size_t size) {
    // resize also cuts, so a text longer than size loses its end instead of pushing later bytes
    // out of place.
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
    // The 1 is the deletion flag in front of the fields; widths 4, 5 and 3 give a record length of
    // 13.
    std::size_t recordLength = 1;
    for (const FieldSpec& field : fields) {
        // The name takes bytes 0 to 10, the type byte 11 and the width byte 16. A width must fit
        // in one byte.
        std::string descriptor = padded(field.name, 11) + field.type + std::string(4, '\0');
        descriptor += static_cast<char>(field.length);
        descriptors += padded(descriptor, 32);
        recordLength += static_cast<std::size_t>(field.length);
    }
    const std::size_t headerLength = 32 + descriptors.size() + 1 + (zeroAfterCr ? 1 : 0);
    // The record count lands at offset 4, the header length at 8 and the record length at 10. A
    // headerLengthField of 0 means the true length, so a damaged length of 0 cannot be asked for
    // here.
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
    // Each record is a flag, then 4, 5 and 3 characters with no separators. The asterisk marks Feb
    // as deleted, and the blank COSTS of Mar must read as 0 so that both series keep two points.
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
    // With a second argument of 1 the reading stops after the Jan record.
    EXPECT_EQ(valuesOf(readDbase(dbaseThree(fields, records, true), 1), 0),
              (std::vector<Single>{10.5F}));
}

TEST(DbaseReader, ReadsDbaseTwo) {
    // This older form has 16-byte descriptors with the width straight after the type, at byte 12.
    std::string descriptor = padded("VALUE", 11) + "N" + static_cast<char>(6);
    // The count stands at offset 1 and the record length at 6, here 7 for the flag and six digits.
    // Zeros fill the header to 521 bytes, so the records start there although only one field is
    // described.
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
    // The first byte is a valid version, but no CR follows anywhere to end the descriptors.
    EXPECT_EQ(readDbase(std::string(40, '\x03')).refusal, Refusal::kNotDbase);
    // This file is well formed, so the refusal must name the lack of a numeric field and not the
    // format.
    EXPECT_EQ(readDbase(dbaseThree({{"NAME", 'C', 3}}, {" abc"}, false)).refusal,
              Refusal::kNoValues);
}

// A damaged file is refused as no dBASE file or read as far as its bytes allow: its header's
// lengths and counts are never believed past what the file holds.
TEST(DbaseReader, ReadsADamagedFileNoFurtherThanItsBytes) {
    const std::vector<FieldSpec> fields = {{"SALES", 'N', 3}};
    const std::string sound = dbaseThree(fields, {"  10", "  20"}, false);
    // With one descriptor the CR is at 64, and the first record takes bytes 65 to 68.
    const std::size_t cr = sound.find('\r');
    // Each call alters a fresh copy, so the damage of one case does not reach the next.
    auto withWord = [&sound](std::size_t at, std::size_t value) {
        return std::string(sound).replace(at, 2, word(value));
    };
    std::vector<FieldSpec> many;
    for (int field = 1; field <= 14; ++field) many.push_back({"F" + std::to_string(field), 'N', 1});
    const std::string wide = dbaseThree(many, {" " + std::string(14, '5')}, false);
    struct Case {
        const char* name;
        std::string file;
        std::vector<Single> values;  // none: refused as no dBASE file
        std::size_t series = 1;
    };
    // The one-argument erase drops the records along with the CR. The end mark inserted at cr + 5
    // stands right after the first record, so only 10 is left. The value 5e555 must become 0
    // rather than vanish, or 7 would move up to the first point.
    const Case cases[] = {
        {"unknown version byte", std::string(sound).replace(0, 1, "\x7f"), {10, 20}},
        {"header under 32 bytes", sound.substr(0, 31), {}},
        {"record length 0", withWord(10, 0), {10, 20}},
        {"record length below the fields' widths", withWord(10, 2), {10, 20}},
        {"record count the file cannot hold", withWord(4, 0xFFFF), {10, 20}},
        {"header length past the end", withWord(8, 0xFFFF), {10, 20}},
        {"no CR after the descriptors", std::string(sound).erase(cr), {}},
        {"an early end mark", std::string(sound).insert(cr + 5, "\x1a"), {10}},
        {"more fields than there are series", wide, {5}, 12},
        {"a value beyond any double",
         dbaseThree({{"N", 'N', 5}}, {" 5e555", "    7"}, false),
         {0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = readDbase(c.file);
        if (c.values.empty()) {
            EXPECT_EQ(result.refusal, Refusal::kNotDbase);
            continue;
        }
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.data.series.size(), c.series);
        EXPECT_EQ(valuesOf(result), c.values);
    }
}

}  // namespace
}  // namespace kv::import
