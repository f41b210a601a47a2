// The time a sign-in takes: checking a password against its Argon2id hash (libsodium's
// interactive limits), which is most of a sign-in at a file register; a whole sign-in and
// sign-out at a file register, with their trail entries; and making a hash, which adding
// an account or setting a password costs.
//
//   build/bench/signin_bench

#include "access/Accounts.h"
#include "access/PasswordHash.h"
#include "data/DeliveredDatabase.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

const std::string kPassword = "correct horse battery";

void CheckPassword(benchmark::State& state) {
    const std::optional<std::string> hash = hv::HashPassword(kPassword);
    if (!hash)
        throw std::runtime_error("no hash");
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::PasswordFitsHash(*hash, kPassword));
}
BENCHMARK(CheckPassword)->Unit(benchmark::kMillisecond)->UseRealTime();

void MakeHash(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::HashPassword(kPassword));
}
BENCHMARK(MakeHash)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh file register with one administrator, in a folder of its own that is the working
// folder while the benchmark runs.
class FileRegister {
public:
    FileRegister()
        : m_dir(std::filesystem::temp_directory_path() /
                ("halvoret-signin-bench-" + std::to_string(getpid()))),
          m_previous(std::filesystem::current_path()) {
        std::filesystem::create_directories(m_dir / "DataBase");
        std::filesystem::current_path(m_dir);
        std::string error;
        if (!hv::CreateDeliveredDatabase(hv::kLocalDatabasePath, error))
            throw std::runtime_error(error);
        hv::CAdoDb db;
        if (!db.Open() || !hv::AddAccount(db, "Head Nurse", hv::Role::Administrator, kPassword))
            throw std::runtime_error("no account");
    }
    ~FileRegister() {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_previous;
};

void SignInAndOutAtAFile(benchmark::State& state) {
    FileRegister install;
    for (auto _ : state) {
        if (!hv::SignIn("Head Nurse", kPassword).ok)
            throw std::runtime_error("sign-in refused");
        hv::SignOut();
    }
}
BENCHMARK(SignInAndOutAtAFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
