// Cost of the formatting and printing paths every command's output takes.

#include "ArrayList.h"
#include "StrFunc.h"
#include "VxPrint.h"
#include "VxUtil.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_SizeText(benchmark::State& state) {
    char out[32];
    unsigned long long kb = 975104;
    for (auto _ : state) {
        ConvertSizetoUnits(kb, out);
        benchmark::DoNotOptimize(out);
        kb += 4097;
    }
}
BENCHMARK(BM_SizeText);

// PRINT_MESSAGE with the screen going to /dev/null and no print file:
// catalogue lookup, formatting and the print object.
void BM_PrintMessage(benchmark::State& state) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    VxPrint* p = VxPrint::getInstance();
    unsigned char savedDisplay = p->getDisplayValue();
    p->setStreams(sink, stdin);
    p->setDisplayValue(VxPrint::kScreen);
    for (auto _ : state) {
        PRINT_MESSAGE(0x18, 3, "Online, Spun Up");
    }
    p->setDisplayValue(savedDisplay);
    p->setStreams(stdout, stdin);
    std::fclose(sink);
}
BENCHMARK(BM_PrintMessage);

void BM_ListFill(benchmark::State& state) {
    int items[255];
    for (auto _ : state) {
        ArrayList<int*> list(4);
        for (int i = 0; i < state.range(0); ++i) {
            list.add(&items[i]);
        }
        benchmark::DoNotOptimize(list.getCount());
    }
}
BENCHMARK(BM_ListFill)->Arg(16)->Arg(255);

}  // namespace
