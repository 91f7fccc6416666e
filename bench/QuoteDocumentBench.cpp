// How long a quotation document takes to make and save: the letter with five
// items, and 200 items (the letter and 39 continuation pages appended).

#include "tests/engine/quotedocs/QuoteFixture.h"

#include "engine/quotedocs/QuoteDocument.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace vexa::quotedocs;

void makeQuotation(benchmark::State& state)
{
    const auto output = std::filesystem::temp_directory_path() / "vexa-quote-bench";
    const QuoteDocumentInput input = test::sampleQuotation(QuoteType::Dubai, vexa::Heatpipe::Chilled_Water,
                                                           static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto doc = buildQuoteDocument(input, VEXA_TEMPLATES_DIR);
        const auto file = saveQuoteDocument(doc, output, input.header.quoteNumber);
        state.PauseTiming();
        std::filesystem::remove(file);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(output);
}

} // namespace

BENCHMARK(makeQuotation)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
