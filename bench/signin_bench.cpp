// The time a sign-in takes: checking a password against its Argon2id hash (libsodium's
// interactive limits), which is most of a sign-in at a file register, and making a hash,
// which adding an account or setting a password costs.
//
//   build/bench/signin_bench

#include "access/PasswordHash.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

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

} // namespace

BENCHMARK_MAIN();
