// The map control and its tile loader: the projection against PROJ, tiles in
// place after a drag and a zoom, double-click and marker drag, world copies,
// the edges of the square world, the offline look and broken tiles, the
// loader's caches and its limit of two downloads.
#include "platform/net/ServiceConfig.h"
#include "platform/net/TileLoader.h"
#include "platform/ui/MapView.h"
#include "platform/ui/WebMercator.h"
#include "tests/fixtures/FixtureTiles.h"
#include "tests/fixtures/LocalHttpServer.h"
#include "tests/fixtures/OfflineServices.h"
#include "tests/fixtures/Waiting.h"

#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace caelivo;
using caelivo::testing::HttpAnswer;
using caelivo::testing::LocalHttpServer;
using ui::GeoPoint;
using ui::MapView;

namespace {

// Half the equator of this sphere, pi times the radius or about 20037508 m, is the distance from
// the middle of the square world to its edge.
constexpr double kEarthRadius = 6378137;  // EPSG:3857's sphere

struct Place {
    const char* name;
    double lat, lon;
};

// Cities on every side of the globe, the equator, the date line and near the
// square world's edge.
const Place kPlaces[] = {
    {"Praha", 50.0875, 14.4213},       {"Sydney", -33.8688, 151.2093},     {"Anchorage", 61.2181, -149.9003},
    {"Quito", -0.1807, -78.4678},      {"Suva", -18.1416, 178.4419},       {"Ushuaia", -54.8019, -68.303},
    {"Longyearbyen", 78.2232, 15.6267}, {"Null Island", 0, 0},             {"Date line", 12.5, -179.999},
    {"Near the edge", 85.05, 100.25},
};
// From the world in a single tile to one 256 * 2^17 = 33554432 px wide, where an error in the
// projection shows most.
const int kZooms[] = {0, 3, 10, 17};

// PROJ's cs2cs turns the places into EPSG:3857 metres (input latitude first,
// as EPSG:4326 orders its axes).
QList<QPointF> projectWithProj(const QList<GeoPoint>& points)
{
    QProcess cs2cs;
    // At zoom 17 a pixel is about 1.2 m, so the test's millionth of a pixel is about a micrometre.
    // Ten decimals of a metre are finer than that by far.
    cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.10f"), QStringLiteral("EPSG:4326"),
                                          QStringLiteral("EPSG:3857")});
    // An empty list makes the caller's size check fail with a hint about the tool.
    if (!cs2cs.waitForStarted(caelivo::testing::kHangMs)) return {};
    for (const GeoPoint& p : points) cs2cs.write(QByteArray::number(p.lat, 'f', 12) + ' ' + QByteArray::number(p.lon, 'f', 12) + '\n');
    // cs2cs reads until its input ends; without this it would keep waiting and the next line would
    // run into its timeout.
    cs2cs.closeWriteChannel();
    cs2cs.waitForFinished(caelivo::testing::kHangMs);
    QList<QPointF> metres;
    for (const QByteArray& line : cs2cs.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // Leaves out the empty piece after the last line break, so the result has one point for
        // each input line, in the same order.
        if (f.size() >= 2) metres << QPointF(f[0].toDouble(), f[1].toDouble());
    }
    return metres;
}

// Gives each test a local server with fixture tiles and points the services of the whole process
// at it. Tests change the server's answers before they open a map or request tiles.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setHandler(caelivo::testing::FixtureTileHandler());
        net::SetServices(caelivo::testing::LocalServices(server, false));
    }
    // The services outlive the test but the server does not, so the default configuration is put
    // back before the server goes.
    void TearDown() override { net::SetServices(net::ServiceConfig{}); }

    // A shown 900 x 600 map at a place and zoom, every visible tile settled.
    void open(MapView& map, double lat, double lon, int zoom)
    {
        // Size and zoom come before the centre, because the view may not pass the world's edges
        // and how near them the centre can lie depends on both.
        map.resize(900, 600);
        map.setZoom(zoom);
        map.setCenter(lat, lon);
        map.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
        settle(map);
    }

    // Waits until the view's tiles are loaded or failed.
    static void settle(MapView& map)
    {
        // repaint() paints at once, so the tiles that painting asks for are counted before the
        // wait looks at the counters.
        map.repaint();
        // Both counters are needed: a tile may still wait in the queue while no download is
        // running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return map.tiles().inFlight() == 0 && map.tiles().queued() == 0; },
                                    caelivo::testing::kHangMs));
        // Draws once more, now with the tiles that have arrived.
        map.repaint();
    }

    // Draws the map into an image of the widget's logical size, so a pixel of the image has the
    // same coordinates as a point of the widget whatever the screen's scale.
    static QImage picture(const MapView& map)
    {
        QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        map.render(painter, image.rect());
        return image;
    }

    // Every sampled pixel shows the colour of the tile its point lies on,
    // away from tile borders, tile labels and the attribution.
    static void expectTilesInPlace(const MapView& map, const char* when)
    {
        const QImage image = picture(map);
        const double world = ui::WorldSize(map.zoom());
        const int tiles = 1 << map.zoom();
        int checked = 0;
        // Steps of 23 and 29 px do not divide the 256 px of a tile, so the samples fall on
        // changing places within the tiles. They make 26 rows of 31, 806 points in all.
        for (int py = 5; py < 600; py += 23)
            for (int px = 5; px < 900; px += 29) {
                if (px > 600 && py > 570) continue;
                // Half a pixel is added to ask for the point in the middle of the pixel.
                const GeoPoint p = map.pointAt(QPointF(px + 0.5, py + 0.5));
                const double wx = ui::MercatorX(p.lon) * world, wy = ui::MercatorY(p.lat) * world;
                // The offset within the tile. The next line uses it to skip the label strip on the
                // left and a few pixels at the borders, where rounding may show the neighbour.
                const double ox = std::fmod(wx, 256), oy = std::fmod(wy, 256);
                if (ox < caelivo::testing::kTileLabelWidth + 2 || ox > 253 || oy < 3 || oy > 253) continue;
                // Above and below the world pointAt() gives the latitude of the edge, and there is
                // no tile to compare with.
                if (std::fabs(p.lat) >= ui::kMercatorMaxLat - 1e-9) continue;
                // The longitudes are normalised, so every copy of the world leads to the same
                // columns: at zoom 2, longitude -170 lies at 28.4 px in column 0 and 170 at 995.6
                // px in column 3.
                const int tx = int(wx / 256) % tiles, ty = int(wy / 256);
                ASSERT_EQ(QColor(image.pixel(px, py)), caelivo::testing::FixtureTileColour(map.zoom(), tx, ty))
                    << when << " at " << px << "," << py << " tile " << map.zoom() << "/" << tx << "/" << ty;
                ++checked;
            }
        // Guards against filters that skip nearly everything, which would let the check pass
        // without comparing much.
        EXPECT_GT(checked, 100) << when;
    }

    // With CAELIVO_SCREENSHOT_DIR set (e.g. under xvfb-run), the map as the
    // widget shows it, buttons included, goes to <dir>/<name>.png.
    static void screenshot(MapView& map, const char* name)
    {
        // An unset variable reads as an empty string, and then nothing is written.
        const QString dir = qEnvironmentVariable("CAELIVO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) map.grab().save(dir + u'/' + QLatin1String(name) + u".png"_qs);
    }

    // Each test has its own server, so its list of requests starts empty and can be counted.
    LocalHttpServer server;
};

// Uses PROJ as an independent reference: its metres are scaled to pixels and compared with the
// program's projection, then turned back into degrees.
TEST(WebMercator, PixelsAgreeWithProjWithinAMillionthOfAPixel)
{
    QList<GeoPoint> points;
    for (const Place& p : kPlaces) points << GeoPoint{p.lat, p.lon};
    const QList<QPointF> metres = projectWithProj(points);
    // Also protects the loop below, which uses one index for both lists.
    ASSERT_EQ(metres.size(), points.size()) << "cs2cs of proj-bin missing or failing (scripts/install-deps.sh)";
    const double half = std::numbers::pi * kEarthRadius;
    for (int zoom : kZooms) {
        const double world = ui::WorldSize(zoom);
        for (qsizetype i = 0; i < points.size(); ++i) {
            // Metres run from -half to half, pixels from 0 to the world's width: x = 0 m lands in
            // the middle.
            const double projX = (metres[i].x() + half) / (2 * half) * world;
            // Metres grow to the north and pixels downwards, so y is taken from the northern edge:
            // y = half gives pixel 0.
            const double projY = (half - metres[i].y()) / (2 * half) * world;
            EXPECT_NEAR(ui::MercatorX(points[i].lon) * world, projX, 1e-6) << kPlaces[i].name << " z" << zoom;
            EXPECT_NEAR(ui::MercatorY(points[i].lat) * world, projY, 1e-6) << kPlaces[i].name << " z" << zoom;
            // And back.
            EXPECT_NEAR(ui::LatitudeOfY(projY / world), points[i].lat, 1e-9) << kPlaces[i].name;
            EXPECT_NEAR(ui::LongitudeOfX(projX / world), points[i].lon, 1e-9) << kPlaces[i].name;
        }
    }
}

// The range includes 180 but not -180, so the date line has one value: -180 and 540 both give 180,
// while 190 gives 190 - 360 = -170.
TEST(WebMercator, LongitudesOfWorldCopiesComeBackInMinus180To180)
{
    const struct {
        double in, out;
    } cases[] = {{0, 0}, {180, 180}, {-180, 180}, {540, 180}, {190, -170}, {-190, 170},
                 {359.5, -0.5}, {-359.5, 0.5}, {720.25, 0.25}, {-179.75, -179.75}};
    for (const auto& c : cases) EXPECT_NEAR(ui::NormalizeLongitude(c.in), c.out, 1e-12) << c.in;
}

TEST_F(MapTest, WidgetPixelsFollowTheProjectionAroundItsCentre)
{
    MapView map;
    // The map is not shown here; converting between pixels and degrees needs the size, zoom and
    // centre but no tiles.
    map.resize(900, 600);
    for (const Place& c : kPlaces) {
        for (int zoom : {3, 10, 17}) {
            map.setZoom(zoom);
            map.setCenter(c.lat, c.lon);
            // Read back instead of taken from the table, because a place near the edge cannot be
            // the centre of a view 600 px high.
            const GeoPoint centre = map.center();
            const QPointF mid = map.pixelOf(centre.lat, centre.lon);
            // A point 120 px east and 80 px south of the centre, by the projection.
            const double world = ui::WorldSize(zoom);
            const double lon = ui::LongitudeOfX(ui::MercatorX(centre.lon) + 120 / world);
            const double lat = ui::LatitudeOfY(ui::MercatorY(centre.lat) + 80 / world);
            // The point may lie past the date line. From Suva at zoom 3, 120 px of 2048 are 21.09
            // degrees, which leads to 199.54 or normalised -160.46, and pixelOf() must still put
            // it to the right of the centre.
            const QPointF px = map.pixelOf(lat, ui::NormalizeLongitude(lon));
            EXPECT_NEAR(px.x() - mid.x(), 120, 1e-6) << c.name << " z" << zoom;
            EXPECT_NEAR(px.y() - mid.y(), 80, 1e-6) << c.name << " z" << zoom;
            const GeoPoint back = map.pointAt(px);
            EXPECT_NEAR(back.lat, lat, 1e-9) << c.name;
            EXPECT_NEAR(back.lon, ui::NormalizeLongitude(lon), 1e-9) << c.name;
        }
    }
}

// Follows one map through a drag, a wheel zoom and the buttons. After the drag and the wheel it
// checks both the point under the cursor and the colours of the drawn tiles.
TEST_F(MapTest, TilesStayInPlaceAfterDragAndWheelZoom)
{
    MapView map;
    open(map, 50.0875, 14.4213, 6);
    expectTilesInPlace(map, "opened");

    // Drag the ground 150 px left and 100 px up: the point under the press
    // follows the cursor exactly.
    const GeoPoint grabbed = map.pointAt(QPointF(450, 300));
    QSignalSpy changed(&map, &MapView::viewChanged);
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(450, 300));
    // Five moves of 30 and 20 px end at 300, 200, where the button is released.
    for (int step = 1; step <= 5; ++step) QTest::mouseMove(&map, QPoint(450 - 30 * step, 300 - 20 * step));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(300, 200));
    const QPointF now = map.pixelOf(grabbed.lat, grabbed.lon);
    EXPECT_NEAR(now.x(), 300, 1e-6);
    EXPECT_NEAR(now.y(), 200, 1e-6);
    // The whole drag sends one signal, not one for each move.
    EXPECT_EQ(changed.size(), 1);
    settle(map);
    expectTilesInPlace(map, "after the drag");

    // One wheel notch up over a point: one zoom level in, the point stays.
    const GeoPoint under = map.pointAt(QPointF(700, 150));
    // An angle of 120 is one notch of a usual wheel, in eighths of a degree.
    QWheelEvent wheel(QPointF(700, 150), map.mapToGlobal(QPointF(700, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers the event before it returns, so the zoom can be checked at once.
    QApplication::sendEvent(&map, &wheel);
    EXPECT_EQ(map.zoom(), 7);
    const QPointF stays = map.pixelOf(under.lat, under.lon);
    EXPECT_NEAR(stays.x(), 700, 1e-6);
    EXPECT_NEAR(stays.y(), 150, 1e-6);
    settle(map);
    expectTilesInPlace(map, "after the wheel");

    // The buttons zoom about the centre and stop at the limits.
    const GeoPoint centre = map.center();
    map.zoomOutButton()->click();
    EXPECT_EQ(map.zoom(), 6);
    EXPECT_NEAR(map.center().lat, centre.lat, 1e-9);
    EXPECT_NEAR(map.center().lon, centre.lon, 1e-9);
    map.setMaxZoom(8);
    // Values outside the range are brought to the nearest limit, here 30 to 8 and below -3 to 0,
    // and the button that would go further is disabled.
    map.setZoom(30);
    EXPECT_EQ(map.zoom(), 8);
    EXPECT_FALSE(map.zoomInButton()->isEnabled());
    map.setZoom(-3);
    EXPECT_EQ(map.zoom(), 0);
    EXPECT_FALSE(map.zoomOutButton()->isEnabled());
}

TEST_F(MapTest, DoubleClickReportsThePointAndNeverZooms)
{
    MapView map;
    open(map, 48.2082, 16.3738, 12);
    map.setMarker(48.2082, 16.3738);
    // The signal itself moves the marker, so the check below covers its arguments and their order
    // as well. The marker starts at the centre, far from the point clicked.
    QObject::connect(&map, &MapView::pointDoubleClicked, &map, &MapView::setMarker);
    QSignalSpy clicked(&map, &MapView::pointDoubleClicked);
    QSignalSpy dragged(&map, &MapView::markerDragged);
    const GeoPoint centre = map.center();

    QTest::mouseDClick(&map, Qt::LeftButton, {}, QPoint(123, 456));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(map.zoom(), 12);
    EXPECT_DOUBLE_EQ(map.center().lat, centre.lat);
    EXPECT_DOUBLE_EQ(map.center().lon, centre.lon);
    const QPointF at = map.pixelOf(map.marker().lat, map.marker().lon);
    // The mouse position is in whole pixels, so the marker may be up to a pixel off.
    EXPECT_LE(std::hypot(at.x() - 123, at.y() - 456), 1.0);
    // A marker set through the double-click is not reported as dragged.
    EXPECT_TRUE(dragged.isEmpty());
    settle(map);
    screenshot(map, "map-marker");
}

TEST_F(MapTest, DraggedMarkerEndsUnderTheCursorAndKeepsExactCoordinatesOtherwise)
{
    MapView map;
    open(map, 48.2082, 16.3738, 12);
    // Exact coordinates survive zooms and pans: only drawing rounds.
    map.setMarker(48.208212345678, 16.373812345678);
    map.zoomIn();
    map.setCenter(48.3, 16.5);
    map.zoomOut();
    // Compared for exact equality: coordinates worked out again from pixels would differ in the
    // last digits.
    EXPECT_EQ(map.marker().lat, 48.208212345678);
    EXPECT_EQ(map.marker().lon, 16.373812345678);

    // Zooming in and out has brought the map back to zoom 12; this undoes the pan as well.
    map.setCenter(48.2082, 16.3738);
    const QPointF tip = map.pixelOf(map.marker().lat, map.marker().lon);
    const GeoPoint centre = map.center();
    QSignalSpy dragged(&map, &MapView::markerDragged);
    // The tip marks the coordinates and the marker's picture stands above it, so a press 20 px
    // higher takes hold of the marker and not of the ground.
    const QPoint head = (tip + QPointF(0, -20)).toPoint();
    QTest::mousePress(&map, Qt::LeftButton, {}, head);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(&map, head + QPoint(20 * step, 10 * step));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, head + QPoint(80, 40));
    ASSERT_EQ(dragged.size(), 1);
    // The signal carries the latitude first, then the longitude, and both equal what the marker
    // now holds.
    const double lat = dragged[0][0].toDouble(), lon = dragged[0][1].toDouble();
    EXPECT_EQ(map.marker().lat, lat);
    EXPECT_EQ(map.marker().lon, lon);
    const QPointF dropped = map.pixelOf(lat, lon);
    // The marker keeps its distance from the cursor: the tip moves by the 80 and 40 px of the drag
    // and does not jump to where the mouse was released.
    EXPECT_LE(std::hypot(dropped.x() - (tip.x() + 80), dropped.y() - (tip.y() + 40)), 1.0);
    // The ground did not move.
    EXPECT_DOUBLE_EQ(map.center().lat, centre.lat);
    EXPECT_DOUBLE_EQ(map.center().lon, centre.lon);

    // A press on the marker without a move drags nothing.
    QTest::mouseClick(&map, Qt::LeftButton, {}, map.pixelOf(lat, lon).toPoint() + QPoint(0, -20));
    EXPECT_EQ(dragged.size(), 1);
}

TEST_F(MapTest, WorldCopiesShowTheSameTilesAndGiveNormalisedLongitudes)
{
    MapView map;
    open(map, 10, 170, 2);  // the world is 1024 px wide: the date line in view
    const GeoPoint east = map.pointAt(QPointF(899.5, 300));
    EXPECT_GT(east.lon, -180);
    EXPECT_LE(east.lon, 180);
    // The sample is 449.5 px right of the centre, or 158.03 degrees at 1024 px for the world. 170
    // + 158.03 = 328.03, which is normalised to -31.97.
    EXPECT_NEAR(east.lon, 170 + 449.5 * 360 / 1024 - 360, 1e-9);
    expectTilesInPlace(map, "across the date line");
    for (const QString& target : server.requests()) {
        // Dropping the first two fields of "/tiles/2/3/1.png" leaves "2/3/1.png", which splits
        // into zoom, column and row. The columns must stay within 0 to 3 even for the copies of
        // the world.
        const QStringList zxy = target.section(u'/', 2).remove(u".png"_qs).split(u'/');
        ASSERT_EQ(zxy.size(), 3) << target.toStdString();
        EXPECT_GE(zxy[1].toInt(), 0) << target.toStdString();
        EXPECT_LT(zxy[1].toInt(), 4) << target.toStdString();
    }
    // Pan across the date line: the centre comes back normalised.
    map.setCenter(0, 190);
    EXPECT_NEAR(map.center().lon, -170, 1e-9);
    map.setCenter(0, -180);
    EXPECT_NEAR(map.center().lon, 180, 1e-9);

    // At zoom 1 the whole world (512 px) and copies of it are in view.
    MapView small;
    open(small, 0, 0, 1);
    expectTilesInPlace(small, "zoom 1");
    // The marker is drawn on the copy nearest the centre.
    EXPECT_NEAR(small.pixelOf(0, 179).x(), 450 + 179 * 512 / 360.0, 1e-6);
    // Longitude -179 appears at 195.4 px and, one world further, at 707.4 px. Both are in view,
    // and the first is nearer the centre at 450.
    EXPECT_NEAR(small.pixelOf(0, -179).x(), 450 - 179 * 512 / 360.0, 1e-6);
}

TEST_F(MapTest, TheViewStopsAtTheSquareWorldsEdges)
{
    MapView map;
    open(map, 89, 0, 3);  // asked for beyond the edge
    // The top row of the view shows the world's edge, so the centre has come to rest half a view
    // below it.
    EXPECT_NEAR(map.pointAt(QPointF(450, 0)).lat, ui::kMercatorMaxLat, 1e-9);
    EXPECT_LT(map.center().lat, ui::kMercatorMaxLat);
    // Dragging further north moves nothing.
    const GeoPoint before = map.center();
    // Pulling the ground down would bring the north into view, but the view already touches that
    // edge.
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(450, 100));
    QTest::mouseMove(&map, QPoint(450, 300));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(450, 500));
    EXPECT_NEAR(map.center().lat, before.lat, 1e-9);
    map.setCenter(-89, 0);
    EXPECT_NEAR(map.pointAt(QPointF(450, 600)).lat, -ui::kMercatorMaxLat, 1e-9);

    // A world smaller than the view sits in its middle; clicks above and
    // below it give the edges.
    map.setZoom(0);
    QSignalSpy clicked(&map, &MapView::pointDoubleClicked);
    QTest::mouseDClick(&map, Qt::LeftButton, {}, QPoint(450, 5));
    QTest::mouseDClick(&map, Qt::LeftButton, {}, QPoint(450, 595));
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_DOUBLE_EQ(clicked[0][0].toDouble(), ui::kMercatorMaxLat);
    EXPECT_DOUBLE_EQ(clicked[1][0].toDouble(), -ui::kMercatorMaxLat);
    // The centre was last asked for at -89, yet the equator is in the middle of the view: a world
    // this small cannot be moved up or down.
    EXPECT_NEAR(map.pixelOf(0, 0).y(), 300, 1e-9);
}

TEST_F(MapTest, WithoutTilesTheGroundIsGreyWithAGraticule)
{
    // Replaces the local services of SetUp() before the map is made, so it has no tiles from the
    // start.
    net::SetServices(caelivo::testing::OfflineServices());
    MapView map;
    map.setOfflineText(u"No map pictures"_qs);
    open(map, 0, 0, 3);
    // The map may learn that it is offline after the loader's counters have reached zero, so this
    // is a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return map.offline(); }, caelivo::testing::kHangMs));
    map.setMarker(20, 14.4213);
    screenshot(map, "map-offline");
    // The marker was wanted for the screenshot; the pixels compared below must show plain ground
    // and lines.
    map.clearMarker();
    const QImage image = picture(map);
    // Ten pixels right of the meridian through the centre column, clear of its line.
    EXPECT_EQ(QColor(image.pixel(460, 80)), QColor(0xc8, 0xc8, 0xc8));  // ground
    // Meridian 0 at the centre column, the equator at the centre row.
    EXPECT_EQ(QColor(image.pixel(450, 80)), QColor(0x9a, 0x9a, 0x9a));
    EXPECT_EQ(QColor(image.pixel(60, 300)), QColor(0x9a, 0x9a, 0x9a));
    // The attribution's light box in the bottom right corner.
    EXPECT_GT(qGray(image.pixel(897, 597)), 0xe0);

    // A template that is no URL: no tiles, no requests at all.
    server.clearRequests();
    net::SetServices(caelivo::testing::LocalServices(server, false));
    MapView broken;
    // The template has no {y}, so no tile address can be made from it and the map is offline
    // without asking anyone.
    broken.setTileTemplate(u"http://127.0.0.1/{z}/{x}.png"_qs);
    open(broken, 0, 0, 3);
    EXPECT_TRUE(broken.offline());
    EXPECT_TRUE(server.requests().isEmpty());
}

// Breaks four tiles in four ways: an error status, a body shorter than announced, a body that is
// no image, and half a PNG sent as a complete answer. Each has to end as Failed and be drawn as
// ground.
TEST_F(MapTest, BrokenTilesStayGreyAndAreAskedForAgainOnlyWhenTheViewChanges)
{
    const QByteArray good = caelivo::testing::FixtureTilePng(4, 8, 5);
    HttpAnswer truncated{200, good.left(good.size() / 2)};
    // The announced length is that of the whole picture while the body holds half of it. The
    // answer after this one has the same body without that mismatch, so there it is the decoding
    // that fails.
    truncated.lengths = {QByteArray::number(good.size())};
    HttpAnswer halfPng{200, good.left(good.size() / 2)};
    server.answer(u"/tiles/4/8/5.png"_qs, {404, "no such tile"});
    server.answer(u"/tiles/4/7/5.png"_qs, truncated);
    server.answer(u"/tiles/4/8/6.png"_qs, {200, "<html>not an image</html>"});
    server.answer(u"/tiles/4/7/6.png"_qs, halfPng);
    const QStringList broken = {u"/tiles/4/8/5.png"_qs, u"/tiles/4/7/5.png"_qs, u"/tiles/4/8/6.png"_qs,
                                u"/tiles/4/7/6.png"_qs};

    MapView map;
    open(map, 40, 0, 4);  // columns 6 to 9, rows 5 to 7 in view
    // Painting again without a change of the view must not ask for the failed tiles again; the
    // counts below stay at 1.
    for (int i = 0; i < 5; ++i) map.repaint();
    // Gives any request started by the repaints the chance to go out before they are counted.
    QCoreApplication::processEvents();
    EXPECT_FALSE(map.offline());  // the good tiles are drawn
    for (const QString& path : broken) EXPECT_EQ(server.requests().count(path), 1) << path.toStdString();
    for (auto key : {net::TileKey{4, 8, 5}, net::TileKey{4, 7, 5}, net::TileKey{4, 8, 6}, net::TileKey{4, 7, 6}})
        EXPECT_EQ(map.tiles().state(key), net::TileLoader::State::Failed) << key.x << "," << key.y;
    // Each broken tile is drawn as ground.
    const QImage image = picture(map);
    for (auto [x, y] : {std::pair{8, 5}, std::pair{7, 5}, std::pair{8, 6}, std::pair{7, 6}}) {
        // Despite its name, corner is the middle of the tile: for tile 8, 5 it lies at 8.5/16 and
        // 5.5/16 of the world.
        const QPointF corner = map.pixelOf(ui::LatitudeOfY((y + 0.5) / 16), ui::LongitudeOfX((x + 0.5) / 16));
        if (!image.rect().contains(corner.toPoint())) continue;
        EXPECT_EQ(QColor(image.pixel(corner.toPoint())), QColor(0xc8, 0xc8, 0xc8)) << x << "," << y;
    }

    // A change of the view asks once more.
    map.setCenter(40.1, 0);
    settle(map);
    for (const QString& path : broken) EXPECT_EQ(server.requests().count(path), 2) << path.toStdString();
}

TEST_F(MapTest, LoaderKeepsTwoDownloadsAtMostAndHonoursCachingHeaders)
{
    QTemporaryDir cache;
    net::TileLoader first;
    first.setDiskCacheDirectory(cache.path());
    int most = 0;
    // The number of downloads is sampled here, as each tile arrives, and after each request below,
    // so the peak is watched while the queue fills and while it empties.
    QObject::connect(&first, &net::TileLoader::tileLoaded, [&] { most = std::max(most, first.inFlight()); });
    // The tiles stay fresh for an hour, so the second loader may take them from the disk without
    // asking the server.
    server.setHandler(caelivo::testing::FixtureTileHandler({{"Cache-Control", "max-age=3600"}}));
    // Eight requests in a row, the whole width of the world at zoom 3, are more than the loader
    // may run at once, so some have to wait.
    for (int x = 0; x < 8; ++x) {
        first.request({3, x, 2});
        most = std::max(most, first.inFlight());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.inFlight() == 0 && first.queued() == 0; }, caelivo::testing::kHangMs));
    EXPECT_LE(most, net::TileLoader::kMaxConcurrent);
    EXPECT_EQ(server.requests().size(), 8);
    for (int x = 0; x < 8; ++x) {
        const QImage tile = first.tile({3, x, 2});
        ASSERT_FALSE(tile.isNull());
        EXPECT_EQ(QColor(tile.pixel(200, 200)), caelivo::testing::FixtureTileColour(3, x, 2));
    }

    // A second loader (empty memory) on the same disk cache: fresh answers
    // come from the disk, one that must be revalidated goes to the server.
    server.setHandler(caelivo::testing::FixtureTileHandler({{"Cache-Control", "no-cache"}}));
    // This tile is stored with no-cache: it may be kept on the disk but must be checked with the
    // server before each use.
    first.request({3, 0, 5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.state({3, 0, 5}) == net::TileLoader::State::Loaded; },
                                caelivo::testing::kHangMs));
    net::TileLoader second;
    second.setDiskCacheDirectory(cache.path());
    second.request({3, 1, 2});
    second.request({3, 0, 5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.inFlight() == 0 && second.queued() == 0; },
                                caelivo::testing::kHangMs));
    EXPECT_EQ(second.state({3, 1, 2}), net::TileLoader::State::Loaded);
    EXPECT_EQ(second.state({3, 0, 5}), net::TileLoader::State::Loaded);
    EXPECT_EQ(server.requests().count(u"/tiles/3/1/2.png"_qs), 1);
    // Once for each loader, while the tile with max-age was asked for by the first loader alone.
    EXPECT_EQ(server.requests().count(u"/tiles/3/0/5.png"_qs), 2);
    // The agent goes with every tile.
    EXPECT_EQ(server.requestLog().constLast().header("User-Agent"), net::Services().userAgent.toUtf8());
}

// Changes the template while downloads of the old one are running and checks that none of their
// pictures ends up in the loader.
TEST_F(MapTest, ANewTemplateDropsTheOldServersTiles)
{
    QImage other(256, 256, QImage::Format_RGB32);
    other.fill(Qt::yellow);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    other.save(&buffer, "PNG");
    server.answer(u"/other/2/1/1.png"_qs, {200, png});

    net::TileLoader loader;
    loader.request({2, 1, 1});
    loader.request({2, 2, 1});
    QCoreApplication::processEvents();  // the downloads start
    // The same tile numbers now lead to another path, whose answer for 2/1/1 is the yellow
    // picture.
    loader.setUrlTemplate(QStringLiteral("http://127.0.0.1:%1/other/{z}/{x}/{y}.png").arg(server.port()));
    // The state is forgotten at once, not when the old download ends.
    EXPECT_EQ(loader.state({2, 1, 1}), net::TileLoader::State::Missing);
    EXPECT_EQ(loader.request({2, 1, 1}), net::TileLoader::State::Pending);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.inFlight() == 0 && loader.queued() == 0; }, caelivo::testing::kHangMs));
    ASSERT_EQ(loader.state({2, 1, 1}), net::TileLoader::State::Loaded);
    // Yellow proves that the picture came from the new address and not from a late answer of the
    // old one.
    EXPECT_EQ(QColor(loader.tile({2, 1, 1}).pixel(100, 100)), QColor(Qt::yellow));
    // This tile was not asked for again, so an answer to the old request must not bring it back.
    EXPECT_EQ(loader.state({2, 2, 1}), net::TileLoader::State::Missing);
}

// Runs the same download twice against a TLS server, first with its certificate accepted by the
// services, then without, and expects Loaded and Failed.
TEST(TileTls, TilesComeOnlyOverTrustedCertificates)
{
    LocalHttpServer server(true);
    server.setHandler(caelivo::testing::FixtureTileHandler());
    for (bool trusted : {true, false}) {
        net::SetServices(caelivo::testing::LocalServices(server, true, trusted));
        // A new loader in each round, so the tile loaded in the first cannot be taken from memory
        // in the second.
        net::TileLoader loader;
        loader.request({1, 1, 0});
        ASSERT_TRUE(QTest::qWaitFor([&] { return loader.inFlight() == 0 && loader.queued() == 0; },
                                    caelivo::testing::kHangMs));
        EXPECT_EQ(loader.state({1, 1, 0}),
                  trusted ? net::TileLoader::State::Loaded : net::TileLoader::State::Failed) << trusted;
    }
    // There is no fixture here to put the default services back, and the server ends with this
    // test.
    net::SetServices(net::ServiceConfig{});
}

TEST(TileUrls, OnlyHttpTemplatesWithAllThreePlaceholdersMakeUrls)
{
    // A tile key lists zoom, column and row in this order, so {5, 17, 11} becomes 5/17/11.
    EXPECT_EQ(net::TileUrl(u"https://t.example.org/{z}/{x}/{y}.png"_qs, {5, 17, 11}).toString(),
              u"https://t.example.org/5/17/11.png"_qs);
    // The placeholders may stand in the query and in any order: {1, 0, 1} fills x with 0 and both
    // y and z with 1.
    EXPECT_EQ(net::TileUrl(u"http://h:8080/a?x={x}&y={y}&z={z}"_qs, {1, 0, 1}).toString(),
              u"http://h:8080/a?x=0&y=1&z=1"_qs);
    // Among the refused templates are one without {y}, two whose scheme is not http or https, and
    // one without a host.
    for (const char* bad : {"", "https://t.example.org/{z}/{x}.png", "file:///tiles/{z}/{x}/{y}.png",
                            "javascript:{z}{x}{y}", "https:///{z}/{x}/{y}"})
        EXPECT_TRUE(net::TileUrl(QString::fromLatin1(bad), {1, 1, 1}).isEmpty()) << bad;
}

}  // namespace
