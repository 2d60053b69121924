/*
 * Checks the wildcard match between a file name and a DOS pattern, and the folding of host names
 * to upper case. Name and extension are matched as separate parts, split at the last dot, and case
 * is ignored.
 */
#include <gtest/gtest.h>

#include "pc/files/dos_file_system.h"

namespace kv::pc {
namespace {

TEST(DosPattern, MatchesNameAndExtensionSeparately) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"SALES.KVD", "*.KVD", true},
        {"sales.kvd", "*.KVD", true},
        {"SALES.KVM", "*.KVD", false},
        {"SALES.KVD", "*.*", true},
        {"README", "*.*", true},
        {"README", "*.", true},
        {"SALES.KVD", "*.", false},
        {"README", "README", true},
        {"README.TXT", "README", false},
        {"FONT1.KVF", "FONT?.KVF", true},
        {"FONT.KVF", "FONT?.KVF", true},  // "?" matches nothing at the end of a part
        {"FONT12.KVF", "FONT?.KVF", false},
        {"FOT.KVF", "FO?T.KVF", false},
        {"PIC.GEM", "*.GE*", true},
        {"PIC.GE", "*.GE*", true},
        {"PIC.KVM", "*.??M", true},
        {"PIC.M", "*.??M", false},
        {"PIC.KVP", "*.KV?", true},
        {"PIC.KVPX", "*.KV?", false},
        {"ABC.KVD", "A*.KVD", true},
        {"BA.KVD", "A*.KVD", false},
        {"ACCC.KVD", "A*B.KVD", true},  // "*" takes the rest of its part
        {"EGHP.1", "EGHP.*", true},
        {"archive.tar.gz", "*.GZ", true},  // a long name splits at its last dot
        {"archive.tar.gz", "ARCHIVE.*", false},
        {"a b;rm *.kvd", "*.KVD", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesDosPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST(DosPattern, DosNamesFoldOnlyLatinLetters) {
    EXPECT_EQ(dosNameOf("Sales.kvd"), "SALES.KVD");
    // The accented letter is two UTF-8 bytes, and both must pass through unchanged.
    EXPECT_EQ(dosNameOf("caf\xC3\xA9.kvd"), "CAF\xC3\xA9.KVD");
}

}  // namespace
}  // namespace kv::pc
