#include "language/QtCatalogue.h"
#include "print/Pages.h"

#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

// Into memory, as WritePdf writes into its file.
template <typename Paint> void PaintPdf(const Paint& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(LocalePaperSize());
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    paint(writer);
}

// The four-digit table: about 200 pages.
void BM_FourDigitTablePdf(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    for (auto _ : state) {
        PaintPdf([&](QPagedPaintDevice& device) { PaintTable(device, population); });
    }
}
BENCHMARK(BM_FourDigitTablePdf)->Unit(benchmark::kMillisecond);

// The same in Marathi: its headings are shaped Devanagari, drawn as outlines
// over their letters.
void BM_FourDigitTablePdfInMarathi(benchmark::State& state) {
    LoadLanguage({QStringLiteral("mr")}, QStringLiteral(NUMORA_CATALOGUES));
    InstallLanguage();
    TPopulation population;
    ComputeMode(population, FourDigits);
    for (auto _ : state) {
        PaintPdf([&](QPagedPaintDevice& device) { PaintTable(device, population); });
    }
    LoadLanguage({QStringLiteral("en")}, QString());
    InstallLanguage();
}
BENCHMARK(BM_FourDigitTablePdfInMarathi)->Unit(benchmark::kMillisecond);

// Sixty exercises drawn and laid out, with their answer key.
void BM_WorksheetOfSixtyPdf(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const Worksheet sheet = MakeWorksheet(FourDigits, MostExercises, ++seed);
        PaintPdf([&](QPagedPaintDevice& device) { PaintWorksheet(device, sheet); });
    }
}
BENCHMARK(BM_WorksheetOfSixtyPdf)->Unit(benchmark::kMillisecond);

} // namespace
