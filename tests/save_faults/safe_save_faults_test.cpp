// The safe save and the savers built on it, with one host file call failing, or the process
// dying there, at every call of a save in turn.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/core/dos_error.h"
#include "pc/files/dos_file_system.h"
#include "pc/files/text_files.h"
#include "shared/data/data_file.h"
#include "shared/macro/macro_file.h"
#include "shared/program/settings_file.h"
#include "tests/save_faults/file_faults.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

constexpr std::string_view kOldBytes = "old file\r\n";

// A save of one file by one of the savers, into the folder of `files`.
struct Saver {
    const char* name;
    const char* file;
    std::function<void(const DosFileSystem& files)> save;
};

// A data file of every memory full, large enough to go out in several writes.
void saveFullDataFile(const DosFileSystem& files) {
    auto state = std::make_unique<SharedState>();
    for (DataMemory& memory : state->bank.memories) {
        memory.count = kMaxPoints;
        for (int point = 1; point <= kMaxPoints; ++point) {
            memory.values[static_cast<std::size_t>(point)] = static_cast<Single>(point) / 7;
        }
    }
    saveDataFile(*state, files, "DATA.KVD", GraphStart{});
}

// Sixteen writes of 64 KB each, so that the buffer goes to the disk along the way.
void saveInPieces(const DosFileSystem& files) {
    OutputFile file(files.resolve("BIG.KVP"));
    for (int piece = 0; piece < 16; ++piece) file.write(std::string(1 << 16, 'a' + piece));
    file.commit();
}

const Saver kSavers[] = {
    {"InPieces", "BIG.KVP", saveInPieces},
    {"DataFile", "DATA.KVD", saveFullDataFile},
    {"Settings", "TFR.KVZ",
     [](const DosFileSystem& files) {
         auto state = std::make_unique<SharedState>();
         writeSettingsFile(files, *state);
     }},
    {"Macro", "DEMO.KVM",
     [](const DosFileSystem& files) { saveMacroText(files, "DEMO.KVM", "GL0\r\n=S;PIC;"); }},
    // A screenshot does not wait for the disk, and is still never half written.
    {"Unsynced", "SHOT.PNG",
     [](const DosFileSystem& files) {
         saveFile(files.resolve("SHOT.PNG"), std::string(1 << 18, 'p'),
                  OutputFile::Durability::kUnsynced);
     }},
};

class SaveFaults : public ScratchFolder, public ::testing::WithParamInterface<Saver> {
protected:
    void SetUp() override {
        const fs::path reference = root() / "reference";
        fs::create_directories(reference);
        GetParam().save(DosFileSystem(reference));
        newBytes = contentOf(reference / GetParam().file);
        ASSERT_NE(newBytes, kOldBytes);
        fs::create_directories(folder());
    }

    fs::path folder() const { return root() / "work"; }
    fs::path target() const { return folder() / GetParam().file; }
    void putOld() const { std::ofstream(target(), std::ios::binary) << kOldBytes; }

    std::string newBytes;
};

// Whatever call fails, the save says so and the old file stays as it was, alone.
TEST_P(SaveFaults, AFailedCallLeavesTheOldFileAndNothingElse) {
    const DosFileSystem files(folder());
    int calls = 1;
    for (;; ++calls) {
        putOld();
        bool reported = false;
        test::failFileCall(calls, calls % 2 == 0 ? ENOSPC : EIO);
        try {
            GetParam().save(files);
        } catch (const DosError&) {
            reported = true;
        }
        const bool failed = test::disarmFileFault();
        SCOPED_TRACE("call " + std::to_string(calls));
        EXPECT_THAT(namesIn(folder()), ElementsAre(GetParam().file));
        EXPECT_EQ(reported, failed);
        if (!failed) break;
        EXPECT_EQ(contentOf(target()), kOldBytes);
    }
    // With no call failing, the new file is in place.
    EXPECT_EQ(contentOf(target()), newBytes);
    EXPECT_GE(calls, 5);  // open, write, flush, close and rename at the least
}

// A process killed at any call leaves the old file or the new one whole.  The temporary file
// of a save that died is one the next save of that file removes.
TEST_P(SaveFaults, AProcessKilledDuringTheSaveLeavesAWholeFile) {
    const DosFileSystem files(folder());
    for (int calls = 1;; ++calls) {
        putOld();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::killAtFileCall(calls);
            try {
                GetParam().save(files);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        SCOPED_TRACE("call " + std::to_string(calls));
        const std::string left = contentOf(target());
        EXPECT_TRUE(left == kOldBytes || left == newBytes);

        GetParam().save(files);
        EXPECT_THAT(namesIn(folder()), ElementsAre(GetParam().file));
        EXPECT_EQ(contentOf(target()), newBytes);
        if (!WIFSIGNALED(status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(left, newBytes);
            break;
        }
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
    }
}

INSTANTIATE_TEST_SUITE_P(Savers, SaveFaults, ::testing::ValuesIn(kSavers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::pc
