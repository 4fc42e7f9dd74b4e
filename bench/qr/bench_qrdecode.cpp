// Decoding one webcam frame of 1280 x 720 pixels, with a code in it and without; the reader
// keeps up with the camera while this stays well under its frame interval.

#include "qr/CQrCodec.h"
#include "qr/QrCodeTags.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QImage frame(bool withCode, qreal angle, bool inverted)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(QColor(100, 100, 100));
    if (withCode) {
        QImage code = CQrCodec::encode(qrCodeDriverTag + QString::fromUtf8("Łukasz Müller"));
        if (inverted)
            code.invertPixels();
        QPainter painter(&image);
        painter.translate(800, 300);
        painter.rotate(angle);
        painter.drawImage(-code.width() / 2, -code.height() / 2, code);
    }
    return image;
}

void decode(benchmark::State& state, const QImage& image)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CQrCodec::decode(image));
}

void BM_DecodeEmptyFrame(benchmark::State& state)
{
    decode(state, frame(false, 0, false));
}

void BM_DecodeUprightCode(benchmark::State& state)
{
    decode(state, frame(true, 0, false));
}

void BM_DecodeTiltedCode(benchmark::State& state)
{
    decode(state, frame(true, 20, false));
}

// Found only in the second, inverted pass.
void BM_DecodeInvertedCode(benchmark::State& state)
{
    decode(state, frame(true, 0, true));
}

void BM_EncodeCode(benchmark::State& state)
{
    const QString text = qrCodeCarTag + QString::fromUtf8("Porsche 917 – Łódź");
    for (auto _ : state)
        benchmark::DoNotOptimize(CQrCodec::encode(text));
}

} // namespace

BENCHMARK(BM_DecodeEmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUprightCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTiltedCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeInvertedCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeCode)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
