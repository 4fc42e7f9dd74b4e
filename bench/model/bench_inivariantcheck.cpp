// The check of a settings file before Qt reads it: a file of our own values and a made-up one
// whose every line is refused, of 64 KiB to 1 MiB.

#include "model/IniVariantCheck.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

QByteArray iniText(int size, bool hostile)
{
    QByteArray text = "[DefaultRaceSettings]\n";
    for (int key = 0; text.size() < size; ++key) {
        text += "key" + QByteArray::number(key) + '=';
        text += hostile ? "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
                        : "@Variant(\\0\\0\\0\\xf\\0\\0\\x13\\x88)\n";
    }
    return text;
}

void BM_UnsafeValues(benchmark::State& state)
{
    const QByteArray text = iniText(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(IniVariantCheck::unsafeValues(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_UnsafeValues)
    ->ArgsProduct({{64 << 10, 256 << 10, 1 << 20}, {0, 1}})
    ->ArgNames({"bytes", "hostile"})
    ->Unit(benchmark::kMillisecond);

void BM_WithoutUnsafeValues(benchmark::State& state)
{
    const QByteArray text = iniText(int(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(IniVariantCheck::withoutUnsafeValues(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_WithoutUnsafeValues)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->ArgName("bytes")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
