// bench_picture - the picture of the day as the window shows it: a 2 MB
// 1920 x 1080 JPEG decoded and fitted into the viewer of the window's
// default size. The result is checked so that a failed decode cannot pass
// as a fast one.
#include "interpretations/PictureOfDay.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using namespace caelivo;

// A sky of gradients and fine grain, whose JPEG of the quality that comes
// closest to 2 MB stands for a large entry of the service.
QByteArray twoMegabyteJpeg()
{
    QImage sky(1920, 1080, QImage::Format_RGB32);
    QRandomGenerator random(1995);
    for (int y = 0; y < sky.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sky.scanLine(y));
        for (int x = 0; x < sky.width(); ++x) {
            const int grain = int(random.bounded(48));
            line[x] = qRgb(std::min(255, x / 10 + grain), std::min(255, y / 6 + grain), std::min(255, 60 + (x + y) / 20 + grain));
        }
    }
    QByteArray best;
    for (int quality = 50; quality <= 100; quality += 2) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        sky.save(&buffer, "JPG", quality);
        if (best.isEmpty() || std::abs(bytes.size() - 2'000'000) < std::abs(best.size() - 2'000'000)) best = bytes;
    }
    return best;
}

void BM_DecodeAndFitPicture(benchmark::State& state)
{
    const QByteArray jpeg = twoMegabyteJpeg();
    // The viewer inside the window's default 800 x 600.
    const QSize viewer(776, 380);
    QImage fitted;
    for (auto _ : state) {
        const PictureDownload picture = DecodePicture(jpeg);
        if (picture.failure || picture.image.size() != QSize(1920, 1080)) throw std::runtime_error("not decoded");
        fitted = FitPicture(picture.image, viewer);
        benchmark::DoNotOptimize(fitted);
    }
    if (fitted.size() != QSize(1920, 1080).scaled(viewer, Qt::KeepAspectRatio) || fitted.height() != 380) throw std::runtime_error("not fitted");
    state.counters["jpeg_bytes"] = double(jpeg.size());
}
BENCHMARK(BM_DecodeAndFitPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
