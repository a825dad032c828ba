// bench_map - the map control and the geocoder's answer reader: a 900 x 600
// map painted from tiles in the memory cache, one step of a drag (the move
// and the repaint), the decoding of a busy 256-pixel PNG tile, the
// conversions between coordinates and pixels, and a reverse answer for a US
// county read with the shipped alias table. Each benchmark checks its
// result; nothing leaves the machine (the services point at a closed local
// port).
#include "platform/db/Connection.h"
#include "platform/net/Geocoder.h"
#include "platform/net/ServiceConfig.h"
#include "platform/net/TileLoader.h"
#include "platform/ui/MapView.h"
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/FixtureTiles.h"
#include "tests/fixtures/OfflineServices.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace caelivo;

namespace {

constexpr int kZoom = 8;

// A map over Prague whose visible tiles (and a margin for drags) are in the
// memory cache.
struct CachedMap {
    ui::MapView map;
    CachedMap()
    {
        map.resize(900, 600);
        map.setZoom(kZoom);
        map.setCenter(50.0875, 14.4213);
        map.setMarker(50.0875, 14.4213);
        map.setAttribution(net::Services().tileAttribution);
        const double world = ui::WorldSize(kZoom);
        const int cx = int(ui::MercatorX(14.4213) * world / 256), cy = int(ui::MercatorY(50.0875) * world / 256);
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 4; x <= cx + 4; ++x) map.tiles().insert({kZoom, x, y}, caelivo::testing::FixtureTileImage(kZoom, x, y));
    }
};

// The tile under the view's centre is drawn where it belongs: its colour at
// a point of the tile clear of its label.
bool centreShowsItsTile(const CachedMap& m, const QImage& image)
{
    const ui::GeoPoint c = m.map.center();
    const double world = ui::WorldSize(kZoom);
    const int tx = int(ui::MercatorX(c.lon) * world / 256), ty = int(ui::MercatorY(c.lat) * world / 256);
    const QPointF px = m.map.pixelOf(ui::LatitudeOfY((ty * 256 + 200) / world), ui::LongitudeOfX((tx * 256 + 200) / world));
    return QColor(image.pixel(px.toPoint())) == caelivo::testing::FixtureTileColour(kZoom, tx, ty);
}

void BM_MapPaintFromCachedTiles(benchmark::State& state)
{
    CachedMap m;
    QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        m.map.render(painter, image.rect());
    }
    if (m.map.offline() || !centreShowsItsTile(m, image)) state.SkipWithError("the tiles were not drawn");
}
BENCHMARK(BM_MapPaintFromCachedTiles)->Unit(benchmark::kMillisecond);

// One mouse move of a ground drag (8 px, back and forth) and the repaint.
void BM_DragStep(benchmark::State& state)
{
    CachedMap m;
    QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
    const ui::GeoPoint start = m.map.center();
    QPointF at(300, 200);  // clear of the marker at the centre
    QMouseEvent press(QEvent::MouseButtonPress, at, m.map.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m.map, &press);
    int step = 0;
    for (auto _ : state) {
        at += QPointF((step++ % 2) ? -8 : 8, 0);
        QMouseEvent move(QEvent::MouseMove, at, m.map.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m.map, &move);
        QPainter painter(&image);
        m.map.render(painter, image.rect());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, m.map.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m.map, &release);
    const double expectedShift = (step % 2) ? 8 : 0;
    if (std::fabs(m.map.pixelOf(start.lat, start.lon).x() - (450 + expectedShift)) > 1e-6 ||
        m.map.marker().lat != 50.0875)
        state.SkipWithError("the drag did not follow the cursor");
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// A tile with the detail of a town map: blocks, roads and labels; saved
// with 256 colours as the public tile servers send theirs, or in full colour.
QByteArray busyTilePng(bool paletted)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0xf2, 0xef, 0xe9));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(20240611);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), 40, 200 + rng.bounded(50)));
        p.setPen(Qt::NoPen);
        p.drawRect(rng.bounded(256), rng.bounded(256), 8 + rng.bounded(30), 8 + rng.bounded(30));
    }
    for (int i = 0; i < 80; ++i) {
        p.setPen(QPen(QColor::fromHsv(rng.bounded(60), 150, 230), 1 + rng.bounded(6)));
        p.drawLine(rng.bounded(256), rng.bounded(256), rng.bounded(256), rng.bounded(256));
    }
    p.setPen(Qt::black);
    for (int i = 0; i < 12; ++i) p.drawText(rng.bounded(200), 10 + rng.bounded(240), QStringLiteral("Ulice %1").arg(i));
    p.end();
    if (paletted) image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The loader's own decoding of a tile's body.
void BM_TileDecode(benchmark::State& state)
{
    const QByteArray png = busyTilePng(state.range(0) == 1);
    QImage image;
    for (auto _ : state) {
        image = net::DecodeTile(png);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["png_bytes"] = double(png.size());
    state.SetLabel(state.range(0) == 1 ? "256 colours" : "full colour");
    if (image.width() != 256 || image.height() != 256) state.SkipWithError("the tile did not decode");
}
BENCHMARK(BM_TileDecode)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

std::vector<ui::GeoPoint> pointsAround(const ui::MapView& map)
{
    std::vector<ui::GeoPoint> points;
    QRandomGenerator rng(7);
    for (int i = 0; i < 1024; ++i) points.push_back(map.pointAt(QPointF(rng.bounded(900.0), rng.bounded(600.0))));
    return points;
}

void BM_CoordinateToPixel(benchmark::State& state)
{
    CachedMap m;
    const std::vector<ui::GeoPoint> points = pointsAround(m.map);
    double sum = 0;
    for (auto _ : state)
        for (const ui::GeoPoint& p : points) {
            const QPointF px = m.map.pixelOf(p.lat, p.lon);
            sum += px.x() + px.y();
        }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
    const QPointF back = m.map.pixelOf(points[5].lat, points[5].lon);
    const ui::GeoPoint again = m.map.pointAt(back);
    if (std::fabs(again.lat - points[5].lat) > 1e-9 || std::fabs(again.lon - points[5].lon) > 1e-9)
        state.SkipWithError("pixel and point do not round-trip");
}
BENCHMARK(BM_CoordinateToPixel)->Unit(benchmark::kMicrosecond);

void BM_PixelToCoordinate(benchmark::State& state)
{
    CachedMap m;
    std::vector<QPointF> pixels;
    QRandomGenerator rng(11);
    for (int i = 0; i < 1024; ++i) pixels.emplace_back(rng.bounded(900.0), rng.bounded(600.0));
    double sum = 0;
    for (auto _ : state)
        for (const QPointF& px : pixels) {
            const ui::GeoPoint p = m.map.pointAt(px);
            sum += p.lat + p.lon;
        }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
    const ui::GeoPoint p = m.map.pointAt(pixels[3]);
    if (std::fabs(m.map.pixelOf(p.lat, p.lon).x() - pixels[3].x()) > 1e-6) state.SkipWithError("no round trip");
}
BENCHMARK(BM_PixelToCoordinate)->Unit(benchmark::kMicrosecond);

// Nominatim's reverse answer (jsonv2, zoom 13) for a point in LaPorte
// County, Indiana, as the service sends it, with the names of the wider
// answer the reader skips.
const QByteArray kUsCountyAnswer = R"({"place_id":298744110,"licence":"Data © OpenStreetMap contributors, ODbL 1.0. http://osm.org/copyright",
"osm_type":"relation","osm_id":133934,"lat":"41.6105938","lon":"-86.7225238","category":"boundary","type":"administrative",
"place_rank":16,"importance":0.4013,"addresstype":"town","name":"La Porte","display_name":"La Porte, LaPorte County, Indiana, 46350, United States",
"address":{"town":"La Porte","county":"LaPorte County","state":"Indiana","ISO3166-2-lvl4":"US-IN","postcode":"46350",
"country":"United States","country_code":"us"},"boundingbox":["41.5743970","41.6447590","-86.7586390","-86.6700490"]})";

void BM_ReverseAnswerUsCounty(benchmark::State& state)
{
    QTemporaryDir dir;
    net::GeoAliases aliases;
    if (!caelivo::testing::buildDataFiles(dir.path(), {u"program"_qs}).isEmpty()) {
        state.SkipWithError("no data files");
        return;
    }
    {
        db::Connection program;
        program.open(dir.path() + u"/program.dbm"_qs, db::OpenMode::ReadOnly);
        for (const QVariantList& row : program.query(u"SELECT Kod, Pole, Klic, Text FROM GeoAlias"_qs).rows)
            aliases.add(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString());
    }
    net::GeoResult r;
    for (auto _ : state) {
        r = net::ReadReverseAnswer(kUsCountyAnswer, aliases);
        benchmark::DoNotOptimize(r.lat);
    }
    if (!r.ok() || r.CountryCode != u"US"_qs || r.State != u"Indiana"_qs || r.Region != u"La Porte County"_qs ||
        r.City != u"La Porte"_qs)
        state.SkipWithError("the answer was not read as Indiana, La Porte County");
}
BENCHMARK(BM_ReverseAnswerUsCounty)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    net::SetServices(caelivo::testing::OfflineServices());
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
