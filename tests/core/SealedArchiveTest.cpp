// The sealed archive's stream on its own, over contents of several chunks: what comes back
// whole, and where a cut or rearranged archive is caught.

#include "backup/SealedArchive.h"

#include "FileBytes.h"
#include "TempDir.h"
#include "backup/BackupKey.h"
#include "data/DeliveredDatabase.h"

#include <gtest/gtest.h>
#include <random>

using namespace hv;
using namespace hv::test;
namespace fs = std::filesystem;

namespace {

// Plain bytes are sealed in chunks of 64 KiB each.
constexpr std::size_t kChunk = 64 * 1024;
// What a chunk adds: the stream's authentication tag and its own tag byte.
constexpr std::size_t kChunkOverhead = 17;
// The fixed number of bytes before the first chunk.
constexpr std::size_t kHeader = 9 + 16 + 80 + 24;

class SealedArchiveTest : public ::testing::Test {
protected:
    // A delivered database is created first because MakeBackupKey takes a database location. The
    // key is then opened from its file with the same passphrase and kept for sealing and opening.
    void SetUp() override {
        std::string error;
        const fs::path database = dir.path() / "DataBase.mdb";
        ASSERT_TRUE(CreateDeliveredDatabase(database.string(), error)) << error;
        const DatabaseLocation location{DbEngine::SQLite, database.string()};
        ASSERT_TRUE(MakeBackupKey(location, dir.path() / "k.key", "passphrase").ok);
        OpenedKey opened = OpenBackupKeyFile(dir.path() / "k.key", "passphrase");
        ASSERT_TRUE(opened.key) << opened.message;
        key.emplace(*opened.key);
    }

    // Seals bytes and gives the sealed archive's bytes.
    std::string Seal(const std::string& bytes) {
        // Sealing works on files, so the bytes go through files in the temporary folder, which are
        // overwritten on each call.
        WriteBytes(dir.path() / "plain", bytes);
        std::string error;
        EXPECT_TRUE(SealArchive(dir.path() / "plain", {key->keyId(), key->publicKey()},
                                dir.path() / "sealed", nullptr, error))
            << error;
        return ReadBytes(dir.path() / "sealed");
    }

    // Opens sealed bytes; the problem, and the plain bytes on success.
    UnsealProblem Unseal(const std::string& sealed, std::string& plain) {
        WriteBytes(dir.path() / "tried", sealed);
        std::string error;
        const UnsealProblem problem =
            UnsealArchive(dir.path() / "tried", *key, dir.path() / "opened", error);
        // The opened file is read even when a problem is reported, so plain holds whatever was
        // written there.
        plain = ReadBytes(dir.path() / "opened");
        return problem;
    }

    TempDir dir;
    std::optional<BackupSecretKey> key;
};

std::string RandomText(std::size_t size) {
    // The fixed seed gives the same bytes for a given size on every run.
    std::mt19937 random(11);
    std::string text(size, '\0');
    for (char& c : text)
        c = static_cast<char>(random());
    return text;
}

TEST_F(SealedArchiveTest, ContentsOfAnySizeComeBackWhole) {
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, kChunk - 1, kChunk, 2 * kChunk, 3 * kChunk + 5}) {
        SCOPED_TRACE(size);
        const std::string plain = RandomText(size);
        const std::string sealed = Seal(plain);
        // The number of chunks is size / kChunk + 1, less one when the size is a non-zero multiple
        // of kChunk. For example, 0 gives 1 (an empty chunk), kChunk gives 1, 2 * kChunk gives 2,
        // and 3 * kChunk + 5 gives 4. Each chunk adds kChunkOverhead.
        const std::size_t chunks = size / kChunk + 1 - (size % kChunk == 0 && size > 0 ? 1 : 0);
        EXPECT_EQ(sealed.size(), kHeader + size + chunks * kChunkOverhead);
        std::string opened;
        ASSERT_EQ(Unseal(sealed, opened), UnsealProblem::None);
        EXPECT_EQ(opened, plain);
    }
}

TEST_F(SealedArchiveTest, CutOrRearrangedChunksAreCaught) {
    // 3 * kChunk + 5 bytes seal into three full chunks of kChunk + 17 bytes and a last chunk of 5
    // + 17 bytes. Here "rest" is the third and fourth chunks.
    const std::string sealed = Seal(RandomText(3 * kChunk + 5));
    const std::size_t chunk = kChunk + kChunkOverhead;
    const std::string first = sealed.substr(kHeader, chunk);
    const std::string second = sealed.substr(kHeader + chunk, chunk);
    const std::string rest = sealed.substr(kHeader + 2 * chunk);
    const std::string head = sealed.substr(0, kHeader);
    struct Case {
        const char* what;
        std::string archive;
        UnsealProblem problem;
    };
    // A cut at a chunk boundary is reported as Incomplete. A dropped, swapped or repeated chunk,
    // or a cut inside the last chunk, is Damaged. A change to the first 8 bytes is NotSealed, and
    // a 2 in byte 8, read as the format version, is TooNew.
    const std::vector<Case> cases = {
        {"cut after the first chunk", head + first, UnsealProblem::Incomplete},
        {"cut after two chunks", head + first + second, UnsealProblem::Incomplete},
        {"a middle chunk dropped", head + first + rest, UnsealProblem::Damaged},
        {"two chunks swapped", head + second + first + rest, UnsealProblem::Damaged},
        {"a chunk repeated", head + first + first + second + rest, UnsealProblem::Damaged},
        {"cut inside the last chunk", sealed.substr(0, sealed.size() - 3), UnsealProblem::Damaged},
        {"another magic", "HVSEALEX" + sealed.substr(8), UnsealProblem::NotSealed},
        {"a later version", sealed.substr(0, 8) + '\x02' + sealed.substr(9), UnsealProblem::TooNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string opened;
        EXPECT_EQ(Unseal(c.archive, opened), c.problem);
    }
}

} // namespace
