// expandFieldText on field texts of the lengths the window gives it (a network name of up to 32
// bytes, a password of 8 to 63), beside a plain copy of the same bytes.
//   build/native/tests/hotspot/bench/hotspot_bench
#include "hotspot/field_text.h"
#include "tests/support/text_bytes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace wavoro {
namespace {

std::string shortName() {
    return "HomeNet8";
}

std::string chineseName() {
    return test::gbk(u8"我的无线热点二楼"); // 16 bytes
}

std::string markedName() {
    return test::gbk(u8"~北京~ `Cafe` 50% 热点%n");
}

std::string longPassword() {
    return std::string(63, 'k');
}

void expand(benchmark::State& state, std::string (*makeText)()) {
    const std::string text = makeText();
    for (auto _ : state) {
        Text expanded = expandFieldText(text);
        benchmark::DoNotOptimize(expanded.data());
        benchmark::ClobberMemory();
    }
}

// The floor: one new string of the same bytes.
void plainCopy(benchmark::State& state, std::string (*makeText)()) {
    const std::string text = makeText();
    for (auto _ : state) {
        std::string copy(text);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(plainCopy, longPassword, longPassword);
BENCHMARK_CAPTURE(expand, shortName, shortName);
BENCHMARK_CAPTURE(expand, chineseName, chineseName);
BENCHMARK_CAPTURE(expand, markedName, markedName);
BENCHMARK_CAPTURE(expand, longPassword, longPassword);

} // namespace
} // namespace wavoro

BENCHMARK_MAIN();
