/*
 * Drives a Printer whose sink is an ordinary file or a device path, and compares the bytes that
 * arrive or the DOS error number that a failure raises. Each test works in its own temporary
 * folder, and errorOf() turns a thrown DosError into a number that can be compared. The failure
 * tests provoke real system errors: a missing folder, a full device and a file size limit. After
 * each of them the printer must be left closed.
 */
#include "pc/devices/printer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/core/dos_error.h"

namespace kv::pc {
namespace {

namespace fs = std::filesystem;

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name so that tests do not share files; what an earlier run
        // left behind is removed, since the printer appends.
        folder_ = fs::temp_directory_path() /
                  ("kv_printer_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string contents(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
};

// The error number a call raises, or 0 when it raises none.
template <typename Call>
int errorOf(Call call) {
    // Only DosError is caught; any other exception goes on to the test framework and fails the
    // test.
    try {
        call();
    } catch (const DosError& error) {
        return error.number();
    }
    return 0;
}

TEST_F(PrinterTest, BytesGoOutUnchangedAndAppendToWhatIsThere) {
    const fs::path sink = folder_ / "LPT1.PRN";
    // The temporary stream closes at the end of the statement, so the old bytes are in the file
    // before the printer opens it.
    std::ofstream(sink, std::ios::binary) << "old\n";

    Printer printer(sink);
    EXPECT_FALSE(printer.isOpen());
    // Control codes, a zero byte, DOS's end-of-file mark and a lone line feed all pass.
    const std::vector<std::uint8_t> raster = {0x1B, 'K', 0x00, 0x1A, 0xFF, '\n', '\r'};
    printer.write(raster);  // opens the printer by itself
    EXPECT_TRUE(printer.isOpen());
    printer.write(
        std::string_view("\x1B"
                         "E text\r\n"));
    printer.close();
    EXPECT_FALSE(printer.isOpen());

    Printer again(sink);
    again.open();
    // Opening an open printer does nothing harmful: the text written next still lands once, after
    // the earlier bytes.
    again.open();
    again.write(std::string_view("more"));
    again.close();

    // The raster is added by its iterators because it holds a zero byte, which would end a C
    // string.
    const std::string expected = "old\n" + std::string(raster.begin(), raster.end()) +
                                 "\x1B"
                                 "E text\r\nmore";
    EXPECT_EQ(contents(sink), expected);
}

TEST_F(PrinterTest, ASinkThatCannotBeOpenedIsADeviceTimeout) {
    Printer printer(folder_ / "missing" / "LPT1.PRN");
    EXPECT_EQ(errorOf([&] { printer.open(); }), err::kDeviceTimeout);
    EXPECT_EQ(errorOf([&] { printer.write(std::string_view("x")); }), err::kDeviceTimeout);
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(PrinterTest, AFullDiskIsOutOfPaperAndClosesThePrinter) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    Printer printer("/dev/full");
    // The device opens normally but refuses data with "no space left". The error must come out of
    // write() itself, so the bytes cannot wait in a buffer until close().
    EXPECT_EQ(errorOf([&] { printer.write(std::string_view("page")); }), err::kOutOfPaper);
    EXPECT_FALSE(printer.isOpen());
    // Closing after the failure raises nothing, as the printer is closed already.
    EXPECT_EQ(errorOf([&] { printer.close(); }), 0);
}

// Lowers the largest file size this process may write, for the test's duration; the signal
// that would end the process is ignored so that the write fails with an error instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit drops, so no write can meet the limit while the
        // signal still ends the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered; the hard one stays, which lets the destructor raise the
        // soft limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(PrinterTest, AnyOtherWriteFailureIsADeviceFault) {
    Printer printer(folder_ / "LPT1.PRN");
    int error = 0;
    {
        // The text has 22 bytes against a limit of 4. The block ends before the checks so that the
        // limit no longer applies when the test framework writes its own output.
        FileSizeLimit limit(4);
        error = errorOf([&] { printer.write(std::string_view("too long for the limit")); });
    }
    EXPECT_EQ(error, err::kDeviceFault);
    EXPECT_FALSE(printer.isOpen());
}

}  // namespace
}  // namespace kv::pc
