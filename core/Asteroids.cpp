// core/Asteroids.cpp - asteroids from osculating elements.
#include "core/Asteroids.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Kepler.h"
#include "core/SinCos.h"
#include "core/Sun.h"
#include "core/TimeScales.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace caelivo {
namespace {

// Degrees per day of an orbit of semi-major axis `a` (AU).
double MeanMotion(double a)
{
    return 360 / (std::sqrt(a * a * a) * 365.2568984);
}

std::optional<double> NumberOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: {
        const double x = v.toDouble();
        if (std::isfinite(x)) return x;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<double> NumberAt(const db::Dataset& table, int row, int field)
{
    if (field < 0) return std::nullopt;
    return NumberOf(table.valueAt(row, field));
}

// Elements of one row, or empty elements when any of them is unusable.
AsteroidElementRecord ElementsOfRow(const db::Dataset& table, int row, const int (&fields)[8])
{
    std::optional<double> v[8];
    for (int f = 0; f < 8; ++f) {
        v[f] = NumberAt(table, row, fields[f]);
        if (!v[f]) return {};
    }
    // The epoch is a calendar year; anything far outside the program's years is damage.
    if (std::fabs(*v[1]) > 100000) return {};
    AsteroidElementRecord el;
    el.JD = *v[0];
    el.Epoch = static_cast<int>(std::trunc(*v[1]));
    el.m = *v[2];
    el.w = *v[3];
    el.n = *v[4];
    el.i = *v[5];
    el.e = *v[6];
    el.Den = *v[7];
    return el;
}

bool Usable(const AsteroidElementRecord& el)
{
    for (double x : {el.JD, el.m, el.w, el.n, el.i, el.e, el.Den})
        if (!std::isfinite(x)) return false;
    if (!(el.Den > 0) || !(el.e >= 0 && el.e < 1)) return false;
    const double nd = MeanMotion(el.Den);
    return std::isfinite(nd) && nd > 0;
}

// The elements whose epoch is nearest to `jd`: an epoch of the table, or the
// single set of table Asteroid when that is nearer or the only one.
const AsteroidElementRecord& ElementsNear(int n, double jd)
{
    const AsteroidElementRecord& single = AsteroidElements[n];
    const std::vector<AsteroidElementRecord>& epochs = AsteroidEpochs[n];
    if (epochs.empty()) return single;
    auto after = std::lower_bound(epochs.begin(), epochs.end(), jd,
                                  [](const AsteroidElementRecord& el, double t) { return el.JD < t; });
    if (after == epochs.end() || (after != epochs.begin() && jd - after[-1].JD < after->JD - jd)) --after;
    return std::fabs(jd - single.JD) < std::fabs(jd - after->JD) ? single : *after;
}

struct AsteroidSample {
    double r = 0, delta = 0, longitude = 0, latitude = 0, declination = 0;
};

// The Sun's geocentric ecliptic coordinates (AU, equinox of date) from its
// mean elements: about 0.01 degrees, enough for the asteroids' parallax.
// The Earth's heliocentric vector (x, y) in its orbit is turned by the
// perihelion omega: r cos(v + omega) and r sin(v + omega) without the angle
// v itself.
void LowPrecisionSun(double t, double& xs, double& ys)
{
    const double d = t - 2451543.5;
    const CosSin omega = CosSinOf((282.9404 + 4.70935e-5 * d) * kRad);
    const double M = std::fmod((356.047 + 0.9856002585 * d) * kRad, 2 * kPi);
    const double e = 0.016709 - 1.151e-9 * d;
    double E = M;
    for (int step = 0; step < 1000; ++step) {
        const double next = M + e * CosSinOf(E).s;
        const bool settled = std::fabs(next - E) < 1e-7;
        E = next;
        if (settled) break;
    }
    const CosSin cosSinE = CosSinOf(E);
    const double x = cosSinE.c - e;
    const double y = std::sqrt(1 - e * e) * cosSinE.s;
    xs = x * omega.c - y * omega.s;
    ys = x * omega.s + y * omega.c;
}

// What the evaluations of one asteroid at nearby moments share: the mean
// motion, the semi-major axis and the orbit's angles as cosines and sines.
struct Orbit {
    double meanMotion = 0, a = 0, minorOverMajor = 0;
    CosSin node, perihelion, inclination;
};

Orbit OrbitOf(const AsteroidElementRecord& el)
{
    Orbit o;
    o.meanMotion = MeanMotion(el.Den);
    const double period = 360 / o.meanMotion;
    o.a = std::pow(period * period / 133412.60182878794, 0.3333333333);
    o.minorOverMajor = std::sqrt(1 - el.e * el.e);
    // The elements' node is on the J2000 equinox, where the precession below
    // starts; an epoch other than 2000 moves it there first.
    o.node = CosSinOf((el.n + (2000 - el.Epoch) * 0.013967) * kRad);
    o.perihelion = CosSinOf(el.w * kRad);
    o.inclination = CosSinOf(el.i * kRad);
    return o;
}

// The orbit of the elements an asteroid used last: its epochs change
// seldom, so most charts find their orbit here.
const Orbit& KeptOrbitOf(int asteroid, const AsteroidElementRecord& el)
{
    struct Kept {
        AsteroidElementRecord el;
        Orbit orbit;
        bool valid = false;
    };
    static Kept kept[kAsteroidCount + 1];
    Kept& k = kept[std::clamp(asteroid, 0, kAsteroidCount)];
    const auto same = [](const AsteroidElementRecord& a, const AsteroidElementRecord& b) {
        return a.JD == b.JD && a.Epoch == b.Epoch && a.m == b.m && a.w == b.w && a.n == b.n && a.i == b.i &&
               a.e == b.e && a.Den == b.Den;
    };
    if (!k.valid || !same(k.el, el)) {
        k.el = el;
        k.orbit = OrbitOf(el);
        k.valid = true;
    }
    return k.orbit;
}

// What every asteroid shares at one moment: the Sun's place of the low
// precision series, and the turns from the J2000 ecliptic to the ecliptic
// and equator of date (see Evaluate).
struct Frame {
    double t = 0;
    double xs = 0, ys = 0;
    CosSin tilt, node, precession, obliquity;
};

Frame FrameAt(double t)
{
    Frame f;
    f.t = t;
    LowPrecisionSun(t, f.xs, f.ys);
    const double T = CenturiesSinceJ2000(t);
    const double eta = (47.0029 - 0.03302 * T + 0.00006 * T * T) * T / 3600 * kRad;
    const double Pi = 174.876384 * kRad + (-869.8089 + 0.03536 * T) * T / 3600 * kRad;
    f.tilt = CosSinOf(eta);
    f.node = CosSinOf(Pi);
    f.precession = CosSinOf(PrecessionSinceJ2000(t) + Pi);
    f.obliquity = CosSinOf(MeanObliquity(t));
    return f;
}

// The frames of the last two moments asked for: a chart evaluates each
// asteroid at its moment and a minute later, in turn.
const Frame& KeptFrameAt(double t)
{
    static Frame kept[2];
    static bool valid[2] = {};
    static int next = 0;
    for (int i = 0; i < 2; ++i)
        if (valid[i] && kept[i].t == t) return kept[i];
    const int i = next;
    next = 1 - next;
    kept[i] = FrameAt(t);
    valid[i] = true;
    return kept[i];
}

AsteroidSample Evaluate(const AsteroidElementRecord& el, const Orbit& o, double t)
{
    const Frame& frame = KeptFrameAt(t);
    const double xs = frame.xs, ys = frame.ys;

    const KeplerSolution k = SolveKeplerWithSines((el.m + (t - el.JD) * o.meanMotion) * kRad, el.e);
    const double x = o.a * (k.cosE - el.e);
    const double y = o.a * o.minorOverMajor * k.sinE;
    const double r = std::sqrt(x * x + y * y);

    // u = v + perihelion, v the true anomaly, the direction of (x, y).
    const CosSin u = AngleSum({x / r, y / r}, o.perihelion);
    const CosSin& n = o.node;
    const double xh0 = r * (n.c * u.c - n.s * u.s * o.inclination.c);
    const double yh0 = r * (n.s * u.c + n.c * u.s * o.inclination.c);
    const double zh0 = r * u.s * o.inclination.s;

    // From the J2000 ecliptic and equinox to those of date: the ecliptic
    // turns by eta about the line of nodes at longitude Pi, then the
    // accumulated precession in longitude (Meeus, Astronomical Algorithms,
    // 21.5 from J2000). Without the tilt the latitude would stay on the
    // J2000 ecliptic, 0.03 degrees from that of date two centuries away.
    const CosSin& tilt = frame.tilt;
    const CosSin& node = frame.node;
    const double along = xh0 * node.c + yh0 * node.s;
    const double across = xh0 * node.s - yh0 * node.c;
    const double a = tilt.c * across - tilt.s * zh0;
    const double zh = tilt.c * zh0 + tilt.s * across;
    const CosSin& Q = frame.precession;
    const double xh = Q.c * along + Q.s * a;
    const double yh = Q.s * along - Q.c * a;

    CalcSun(t, 6);

    const double X = xh + xs, Y = yh + ys, Z = zh;
    const CosSin& eps = frame.obliquity;
    const double Ye = Y * eps.c - Z * eps.s;
    const double Ze = Y * eps.s + Z * eps.c;
    AsteroidSample s;
    s.r = r;
    s.delta = std::sqrt(X * X + Y * Y + Z * Z);
    s.declination = ArcTangent2(Ze, std::sqrt(X * X + Ye * Ye)) * kDeg;
    // Longitude and latitude straight from the ecliptic vector: the same
    // angles as turning the equatorial ones back, with no arccosine to fail
    // near 0 or 180 degrees.
    s.latitude = ArcTangent2(Z, std::sqrt(X * X + Y * Y)) * kDeg;
    double lon = (X == 0 && Y == 0) ? 0.0 : ArcTangent2(Y, X) * kDeg;
    if (lon < 0) lon += 360;
    s.longitude = lon;
    return s;
}

// The file whose epochs LoadAsteroidEpochsOnFirstUse left to be read at the
// first asteroid computed; null when none waits.
const db::Connection* PendingEpochSource = nullptr;

void ReadPendingEpochs()
{
    const db::Connection* source = std::exchange(PendingEpochSource, nullptr);
    if (source && source->isOpen()) LoadAsteroidEpochs(*source);
}

}  // namespace

void LoadAsteroids(const db::Dataset& table)
{
    PendingEpochSource = nullptr;
    static const char* const kColumns[8] = {"JD", "Epoch", "m", "w", "n", "i", "e", "Den"};
    int fields[8];
    for (int f = 0; f < 8; ++f) fields[f] = table.fieldIndex(QString::fromLatin1(kColumns[f]));
    const int idField = table.fieldIndex(QStringLiteral("ID"));
    const int nameField = table.fieldIndex(QStringLiteral("Nazev"));

    // Rows in ID order; rows without a numeric ID after the others.
    const int count = table.recordCount();
    std::vector<int> rows(count);
    for (int r = 0; r < count; ++r) rows[r] = r;
    auto key = [&](int row) { return NumberAt(table, row, idField); };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const std::optional<double> ka = key(a), kb = key(b);
        if (!ka || !kb) return ka.has_value() && !kb.has_value();
        return *ka < *kb;
    });

    for (int k = 1; k <= kAsteroidCount; ++k) {
        AsteroidEpochs[k].clear();
        AsteroidElements[k] = {};
        AsteroidNames[k].clear();
        if (k > count) continue;
        const int row = rows[k - 1];
        if (nameField >= 0) AsteroidNames[k] = table.valueAt(row, nameField).toString();
        const AsteroidElementRecord el = ElementsOfRow(table, row, fields);
        AsteroidElements[k] = el;
        if (!AsteroidHasElements(k)) AsteroidElements[k] = {};
    }
}

void LoadAsteroidEpochs(const db::Connection& program)
{
    PendingEpochSource = nullptr;
    for (int k = 1; k <= kAsteroidCount; ++k) AsteroidEpochs[k].clear();
    QHash<QString, int> byName;
    for (int k = kAsteroidCount; k >= 1; --k)
        if (AsteroidHasElements(k) && !AsteroidNames[k].isEmpty()) byName.insert(AsteroidNames[k], k);
    try {
        if (!program.hasTable(QStringLiteral("AsteroidEpoch"))) return;
        const QStringList columns = program.query(QStringLiteral("SELECT * FROM AsteroidEpoch LIMIT 0")).columns;
        for (const char* name : {"Nazev", "JD", "m", "w", "n", "i", "e", "Den"})
            if (!columns.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) return;
        // Read straight from the file, value by value as the column types
        // stand, not through a dataset or a QVariant per cell: some twenty
        // thousand rows at every start. Rows of one asteroid follow each other,
        // so the name is looked up only when it changes.
        QByteArray lastName;
        bool haveLast = false;
        int lastK = 0;
        program.readRows(QStringLiteral("SELECT Nazev, JD, m, w, n, i, e, Den FROM AsteroidEpoch"), {},
                         [&](const db::RowCursor& row) {
                             int k = 0;
                             if (row.isText(0)) {
                                 const QByteArrayView name = row.text(0);
                                 if (!haveLast || name != lastName) {
                                     lastName = name.toByteArray();
                                     lastK = byName.value(QString::fromUtf8(name), 0);
                                     haveLast = true;
                                 }
                                 k = lastK;
                             } else {
                                 haveLast = false;
                                 k = byName.value(row.value(0).toString(), 0);
                             }
                             if (k == 0) return;
                             double v[7];
                             for (int f = 0; f < 7; ++f) {
                                 if (!row.isNumber(f + 1)) return;
                                 v[f] = row.real(f + 1);
                                 if (!std::isfinite(v[f])) return;
                             }
                             const AsteroidElementRecord el{v[0], 2000, v[1], v[2], v[3], v[4], v[5], v[6]};
                             if (Usable(el)) AsteroidEpochs[k].push_back(el);
                         });
    } catch (const DbError&) {
        for (int k = 1; k <= kAsteroidCount; ++k) AsteroidEpochs[k].clear();
        return;
    }
    for (int k = 1; k <= kAsteroidCount; ++k) {
        std::vector<AsteroidElementRecord>& epochs = AsteroidEpochs[k];
        std::stable_sort(epochs.begin(), epochs.end(),
                         [](const AsteroidElementRecord& a, const AsteroidElementRecord& b) { return a.JD < b.JD; });
        epochs.shrink_to_fit();
    }
}

void LoadAsteroidEpochsOnFirstUse(const db::Connection& program)
{
    for (int k = 1; k <= kAsteroidCount; ++k) AsteroidEpochs[k].clear();
    PendingEpochSource = &program;
}

void ForgetAsteroidEpochSource()
{
    PendingEpochSource = nullptr;
}

int AsteroidEpochCount(int k)
{
    ReadPendingEpochs();
    return k >= 1 && k <= kAsteroidCount ? static_cast<int>(AsteroidEpochs[k].size()) : 0;
}

bool AsteroidHasElements(int k)
{
    if (k < 1 || k > kAsteroidCount) return false;
    return Usable(AsteroidElements[k]);
}

void CalcAsteroid(double jd, int n, int slot)
{
    CheckEphemerisMoment(jd);
    AsteroidPosition& out = AsteroidPositions[slot][n];
    if (!AsteroidHasElements(n)) {
        const byte house = out.Dum, natal = out.DumNat;
        out = {};
        out.Dum = house;
        out.DumNat = natal;
        out.znameni = 1;
        out.Vladce = SignRulers[1];
        return;
    }
    ReadPendingEpochs();
    const AsteroidElementRecord el = ElementsNear(n, jd);
    const Orbit& orbit = KeptOrbitOf(n, el);
    const AsteroidSample first = Evaluate(el, orbit, jd);
    out.Vzdalenost_helio = first.r;
    out.Vzdalenost_Geo = first.delta;
    out.delka = first.longitude;
    out.sirka = first.latitude;
    out.deklinace = first.declination;
    const int sign = SignOf(first.longitude);
    out.znameni = static_cast<byte>(sign);
    out.Vladce = SignRulers[sign];
    out.retr = 0;
    // The direction from the first minute at which the longitude moves,
    // taken the short way across 0/360.
    constexpr int kMaxMinutes = 1440;
    for (int minute = 1; minute <= kMaxMinutes; ++minute) {
        const AsteroidSample later = Evaluate(el, orbit, jd + minute / 1440.0);
        out.Vzdalenost_helio = later.r;
        out.Vzdalenost_Geo = later.delta;
        if (later.longitude != first.longitude) {
            double d = later.longitude - first.longitude;
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            out.retr = d < 0;
            return;
        }
    }
}

}  // namespace caelivo
