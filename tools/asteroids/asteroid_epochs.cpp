// tools/asteroids/asteroid_epochs.cpp - osculating elements of the shipped
// asteroids every 200 days over 1800-2200 (data/program/AsteroidEpoch.tsv),
// from a numerical integration of each orbit under the Sun and the planets,
// and the report that checks it (see README.md beside this file).
//
// The orbits start from the elements of data/program/Asteroid.tsv (the
// Small-Body Database's, heliocentric, J2000 ecliptic) and are integrated
// with an adaptive Dormand-Prince 5(4) method in heliocentric coordinates.
// The planets come from the library ephemeris (libswe), tabulated once a day
// and interpolated. Times are Julian days of TT, which the program takes its
// universal time as.
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRad = kPi / 180;
constexpr double kDeg = 180 / kPi;
// Fixes the units of the whole program: lengths are in AU, times in days, velocities in AU per
// day, and masses are fractions of the Sun's.
constexpr double kGauss = 0.01720209895;
constexpr double kMu = kGauss * kGauss;  // the Sun's GM in AU^3/day^2

// The two limits are 146097 days apart, the length of a full 400-year Gregorian cycle.
constexpr double kJd1800 = 2378496.5;  // 1800-01-01 0 h
constexpr double kJd2200 = 2524593.5;  // 2200-01-01 0 h
// Must stay a whole multiple of kGrid, because Follow takes each epoch straight from a stored
// state: 200 / 2 puts the epochs 100 states apart.
constexpr double kSpacing = 200;       // days between written epochs
constexpr double kGrid = 2;            // days between stored states
constexpr double kMargin = 40;         // days integrated beyond the span

using Vec = std::array<double, 3>;
using State = std::array<double, 6>;

double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Norm(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Wrap360(double x)
{
    // fmod keeps the sign of x, so -30 stays -30 here and becomes 330 below, while 725 becomes 5.
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360 : x;
}

// Angle between two directions, degrees.
double AngleBetween(const Vec& a, const Vec& b)
{
    // The lengths of a and b scale both arguments alike, so neither needs to be a unit vector.
    // Unlike an arc cosine, this keeps its precision for the very small angles that the report
    // measures.
    return std::atan2(Norm(Cross(a, b)), Dot(a, b)) * kDeg;
}

// The mean anomaly m holds at day jd; w is the argument of perihelion, n the ascending node, i the
// inclination and a the semi-major axis. The other five describe the orbit's shape and position,
// so moving along a two-body orbit changes m alone.
struct Elements {
    double jd = 0, m = 0, w = 0, n = 0, i = 0, e = 0, a = 0;  // degrees, AU
};

struct Asteroid {
    int id = 0;
    std::string name;
    Elements el;
    // With -1 the asteroid is still integrated and written, but the report leaves it out of the
    // two comparisons with the library.
    int swe = -1;  // the library's body number where its files have one
};

// Heliocentric position and velocity from elements.
State StateOf(const Elements& el)
{
    const double M = el.m * kRad, e = el.e;
    // Newton's method solves Kepler's equation E - e sin E = M, starting from E = M. With M = 1
    // and e = 0.1 the first round gives 1.08895 and the second 1.08860. The orbit must be an
    // ellipse, e below 1.
    double E = M;
    // The limit of 100 rounds ends the loop even if rounding keeps d above 1e-15, which can happen
    // for a large E, where neighbouring doubles lie further apart than that.
    for (int k = 0; k < 100; ++k) {
        const double d = (E - e * std::sin(E) - M) / (1 - e * std::cos(E));
        E -= d;
        if (std::fabs(d) < 1e-15) break;
    }
    // The mean motion in radians per day: about 0.0172 for a = 1 and an eighth of that for a = 4.
    const double n = std::sqrt(kMu / (el.a * el.a * el.a));
    const double b = std::sqrt(1 - e * e);
    // Position in the orbit plane with the Sun at the origin: E = 0 gives x = a(1 - e) and y = 0,
    // the perihelion.
    const double x = el.a * (std::cos(E) - e), y = el.a * b * std::sin(E);
    const double denom = 1 - e * std::cos(E);
    // The derivatives of x and y by time, using dE/dt = n / (1 - e cos E).
    const double vx = -el.a * n * std::sin(E) / denom, vy = el.a * n * b * std::cos(E) / denom;
    const double cw = std::cos(el.w * kRad), sw = std::sin(el.w * kRad);
    const double cn = std::cos(el.n * kRad), sn = std::sin(el.n * kRad);
    const double ci = std::cos(el.i * kRad), si = std::sin(el.i * kRad);
    // Columns of the rotation from the orbit plane (perihelion along x).
    const Vec P = {cn * cw - sn * sw * ci, sn * cw + cn * sw * ci, sw * si};
    // P points to the perihelion and Q lies 90 degrees ahead of it in the direction of motion.
    // Both are unit vectors, so the same pair turns position and velocity without changing their
    // lengths.
    const Vec Q = {-cn * sw - sn * cw * ci, -sn * sw + cn * cw * ci, cw * si};
    State s;
    for (int k = 0; k < 3; ++k) {
        s[k] = x * P[k] + y * Q[k];
        s[k + 3] = vx * P[k] + vy * Q[k];
    }
    return s;
}

// Osculating heliocentric elements of a state.
Elements ElementsOf(const State& s, double jd)
{
    // Reverses StateOf for an elliptic orbit: the angular momentum h gives the plane, the vector
    // ev the perihelion and the eccentricity, and the energy the semi-major axis.
    const Vec r = {s[0], s[1], s[2]}, v = {s[3], s[4], s[5]};
    const double rr = Norm(r), v2 = Dot(v, v), rv = Dot(r, v);
    const Vec h = Cross(r, v);
    const double hn = Norm(h);
    Vec ev;
    // The eccentricity vector points from the Sun to the perihelion, and its length is e.
    for (int k = 0; k < 3; ++k) ev[k] = ((v2 - kMu / rr) * r[k] - rv * v[k]) / kMu;
    Elements el;
    el.jd = jd;
    // From the energy equation: at r = 1 with v2 = kMu it gives 1 / (2 - 1) = 1, a circular orbit.
    // A speed beyond escape would make a negative, and the square root of 1 - e * e below would
    // then fail.
    el.a = 1 / (2 / rr - v2 / kMu);
    el.e = Norm(ev);
    el.i = std::atan2(std::hypot(h[0], h[1]), h[2]) * kDeg;
    // The components of h are |h| times (sin n sin i, -cos n sin i, cos i), so the common factor
    // sin i drops out of the quotient.
    const double node = std::atan2(h[0], -h[1]);
    el.n = Wrap360(node * kDeg);
    // P is here the direction of the ascending node, not of the perihelion as in StateOf, and Q
    // lies 90 degrees ahead of it in the orbit plane. Both w and u are therefore counted from the
    // node.
    const Vec P = {std::cos(node), std::sin(node), 0};
    const Vec hu = {h[0] / hn, h[1] / hn, h[2] / hn};
    const Vec Q = Cross(hu, P);
    const double w = std::atan2(Dot(ev, Q), Dot(ev, P));
    el.w = Wrap360(w * kDeg);
    const double u = std::atan2(Dot(r, Q), Dot(r, P));
    const double nu = u - w;
    // Goes from the true anomaly nu to the eccentric one, with atan2 keeping the right quadrant.
    // For e = 0.5 and nu = 90 degrees, E is 60 degrees and the mean anomaly below 35.19.
    const double E = std::atan2(std::sqrt(1 - el.e * el.e) * std::sin(nu), el.e + std::cos(nu));
    el.m = Wrap360((E - el.e * std::sin(E)) * kDeg);
    return el;
}

// The heliocentric position at `jd` on the two-body orbit of `el`, with the
// program's mean motion (Gaussian constant, the asteroid's mass neglected).
Vec TwoBody(const Elements& el, double jd)
{
    Elements moved = el;
    // Degrees per day, about 0.985608 for a = 1. The constant agrees with 2 pi / kGauss to better
    // than one part in a thousand million, so this motion matches the force used in the
    // integration.
    const double nd = 360 / (std::sqrt(el.a * el.a * el.a) * 365.2568984);
    // The result may lie far outside 0 to 360, which StateOf accepts, and jd can stay unchanged
    // because StateOf does not read it.
    moved.m = el.m + (jd - el.jd) * nd;
    const State s = StateOf(moved);
    return {s[0], s[1], s[2]};
}

// ---- the planets, tabulated once a day from the library -------------------

constexpr int kSweFlags = SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_J2000 | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NONUT |
                          SEFLG_NOABERR | SEFLG_NOGDEFL;

// The first day that swe-basic-data's files cover whole; before it the
// library's analytic theory, chosen outright so that other files in the
// folder change nothing.
constexpr double kFilesFrom = 2378497.5;

Vec SweHelio(double jd, int body)
{
    double x[6] = {};
    char err[AS_MAXCH] = "";
    // The file-based ephemeris bit is cleared before the analytic one is set, so that a single
    // source is requested for each day.
    const int flags = jd < kFilesFrom ? (kSweFlags & ~SEFLG_SWIEPH) | SEFLG_MOSEPH : kSweFlags;
    // A negative result is an error. The program stops at once, since a gap in the table would
    // spoil every orbit integrated over it.
    if (swe_calc(jd, body, flags, x, err) < 0) {
        std::fprintf(stderr, "asteroid_epochs: the library fails for body %d at JD %.1f: %s\n", body, jd, err);
        std::exit(1);
    }
    return {x[0], x[1], x[2]};
}

// Perturbers: Mercury, Venus, the Earth-Moon barycentre, Mars to Neptune.
// Mass ratios Sun/planet of the DE ephemerides.
constexpr int kPlanets = 8;
// The order must match kBodies in PlanetTable::build. The third ratio is for the Earth and Moon
// together, as that slot holds their barycentre.
constexpr double kSunOverPlanet[kPlanets] = {6023600.0,  408523.71, 328900.56, 3098708.0,
                                             1047.3486, 3497.898,  22902.98,  19412.24};
constexpr double kEarthOverMoon = 81.30056;

// build() must run before the lookups. After that the table is only read, through const methods,
// which lets several threads share it.
struct PlanetTable {
    double start = 0;
    int days = 0;
    std::vector<Vec> planets;  // [day * kPlanets + planet]
    std::vector<Vec> earth;    // [day], the Earth itself, for geocentric checks

    void build(double from, double to)
    {
        // Table days fall on 0 h, so start can lie up to half a day after from; callers need to
        // ask for some margin.
        start = std::floor(from) + 0.5;
        // The extra two days put the last entry beyond to: with to - start = 10.3 there are 12
        // entries, the last at day 11.
        days = static_cast<int>(to - start) + 2;
        planets.resize(static_cast<std::size_t>(days) * kPlanets);
        earth.resize(days);
        static const int kBodies[kPlanets] = {SE_MERCURY, SE_VENUS, SE_EARTH, SE_MARS,
                                              SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE};
        for (int d = 0; d < days; ++d) {
            const double jd = start + d;
            for (int p = 0; p < kPlanets; ++p) {
                Vec x = SweHelio(jd, kBodies[p]);
                if (kBodies[p] == SE_EARTH) {
                    // The Earth itself is saved before x is overwritten with the barycentre. The
                    // integration needs the barycentre as the pulling mass, the report the place
                    // of the observer.
                    earth[d] = x;
                    const Vec moon = SweHelio(jd, SE_MOON);
                    // The mean of the two positions weighted by mass, about 0.98785 for the Earth
                    // and 0.01215 for the Moon. Both are heliocentric, so they can be combined
                    // directly.
                    for (int k = 0; k < 3; ++k) x[k] = (x[k] * kEarthOverMoon + moon[k]) / (kEarthOverMoon + 1);
                }
                planets[static_cast<std::size_t>(d) * kPlanets + p] = x;
            }
        }
    }

    // Lagrange weights of the eight table days around `jd`; the first day.
    int weights(double jd, double (&w)[8]) const
    {
        const double x = jd - start;
        // Starts three days before the day that holds jd, so that jd lies in the middle of the
        // eight, where the interpolation is most accurate: x = 10.4 uses days 7 to 14.
        int first = static_cast<int>(std::floor(x)) - 3;
        // Near the ends the window is pushed back inside the table, which must have at least eight
        // days. A jd outside the table would be extrapolated.
        first = std::clamp(first, 0, days - 8);
        // The weights add up to 1. On a table day its own weight is 1 and the others are 0, so the
        // stored position comes back unchanged.
        for (int j = 0; j < 8; ++j) {
            double c = 1;
            for (int k = 0; k < 8; ++k)
                if (k != j) c *= (x - (first + k)) / static_cast<double>(j - k);
            w[j] = c;
        }
        return first;
    }

    void planetsAt(double jd, Vec (&out)[kPlanets]) const
    {
        double w[8];
        // The weights depend on the time alone, so one set serves all the planets.
        const int first = weights(jd, w);
        for (int p = 0; p < kPlanets; ++p) {
            Vec v = {0, 0, 0};
            for (int j = 0; j < 8; ++j) {
                const Vec& q = planets[static_cast<std::size_t>(first + j) * kPlanets + p];
                for (int k = 0; k < 3; ++k) v[k] += w[j] * q[k];
            }
            out[p] = v;
        }
    }

    Vec earthAt(double jd) const
    {
        double w[8];
        const int first = weights(jd, w);
        Vec v = {0, 0, 0};
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 3; ++k) v[k] += w[j] * earth[first + j][k];
        return v;
    }
};

// ---- the integration --------------------------------------------------------

State Derivative(const PlanetTable& table, double jd, const State& s)
{
    // The first three components returned are the velocity and the last three the acceleration.
    // The asteroid's own mass does not enter, so no orbit affects another.
    Vec planets[kPlanets];
    table.planetsAt(jd, planets);
    const Vec r = {s[0], s[1], s[2]};
    const double r3 = std::pow(Dot(r, r), 1.5);
    State d;
    for (int k = 0; k < 3; ++k) {
        d[k] = s[k + 3];
        d[k + 3] = -kMu * r[k] / r3;
    }
    for (int p = 0; p < kPlanets; ++p) {
        // The planet's GM is the Sun's divided by the mass ratio, so Jupiter pulls with about
        // 1/1047 of the Sun's strength at equal distance.
        const double gm = kMu / kSunOverPlanet[p];
        const Vec& q = planets[p];
        const Vec dq = {q[0] - r[0], q[1] - r[1], q[2] - r[2]};
        const double d3 = std::pow(Dot(dq, dq), 1.5), q3 = std::pow(Dot(q, q), 1.5);
        // The planet's pull on the asteroid less its pull on the Sun.
        for (int k = 0; k < 3; ++k) d[k + 3] += gm * (dq[k] / d3 - q[k] / q3);
    }
    return d;
}

// One Dormand-Prince 5(4) step of size h; returns the fifth-order state and
// the scaled error estimate (<= 1 accepts the step).
State DormandPrinceStep(const PlanetTable& table, double t, const State& y, double h, double tolerance, double& error)
{
    // Row s of a gives the weights of the earlier slopes that lead to stage s, and c[s] the part
    // of the step at which it is taken. Unlisted entries are zero.
    static constexpr double c[7] = {0, 1.0 / 5, 3.0 / 10, 4.0 / 5, 8.0 / 9, 1, 1};
    static constexpr double a[7][6] = {
        {},
        {1.0 / 5},
        {3.0 / 40, 9.0 / 40},
        {44.0 / 45, -56.0 / 15, 32.0 / 9},
        {19372.0 / 6561, -25360.0 / 2187, 64448.0 / 6561, -212.0 / 729},
        {9017.0 / 3168, -355.0 / 33, 46732.0 / 5247, 49.0 / 176, -5103.0 / 18656},
        {35.0 / 384, 0, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84},
    };
    // The weights of the fourth-order solution built from the same seven slopes; its distance from
    // the fifth-order one is the error estimate.
    static constexpr double b4[7] = {5179.0 / 57600, 0, 7571.0 / 16695, 393.0 / 640, -92097.0 / 339200,
                                     187.0 / 2100,   1.0 / 40};
    State k[7];
    for (int s = 0; s < 7; ++s) {
        State ys = y;
        for (int j = 0; j < s; ++j)
            for (int q = 0; q < 6; ++q) ys[q] += h * a[s][j] * k[j][q];
        k[s] = Derivative(table, t + c[s] * h, ys);
    }
    // The last row of a doubles as the fifth-order weights. The seventh slope is therefore not
    // needed here and serves only the error estimate below.
    State y5 = y;
    for (int j = 0; j < 6; ++j)
        for (int q = 0; q < 6; ++q) y5[q] += h * a[6][j] * k[j][q];
    error = 0;
    for (int q = 0; q < 6; ++q) {
        double y4 = y[q];
        for (int j = 0; j < 7; ++j) y4 += h * b4[j] * k[j][q];
        // Positions and velocities scaled to the orbit's own size.
        const double scale = q < 3 ? std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2])
                                   : std::sqrt(y[3] * y[3] + y[4] * y[4] + y[5] * y[5]);
        // The worst of the six components decides. At 2.5 AU and a tolerance of 1e-13, a position
        // difference of 2.5e-13 AU gives exactly 1.
        error = std::max(error, std::fabs(y5[q] - y4) / (tolerance * scale));
    }
    return y5;
}

// States every kGrid days from `from` to `to` (either direction), starting
// from `y0` at `from`.
std::vector<State> Integrate(const PlanetTable& table, double from, double to, const State& y0, double tolerance)
{
    const double dir = to > from ? 1 : -1;
    // The distance should be a whole number of grid steps, as Follow arranges. Both ends are
    // counted: 400 days give 201 states.
    const int points = static_cast<int>(std::lround(std::fabs(to - from) / kGrid)) + 1;
    std::vector<State> out(points);
    out[0] = y0;
    State y = y0;
    double t = from, h = dir * 1.0;
    for (int p = 1; p < points; ++p) {
        // Counted from the starting day and not from the previous target, so rounding does not
        // build up over tens of thousands of points.
        const double target = from + dir * p * kGrid;
        while (dir * (target - t) > 1e-9) {
            bool last = false;
            // A step that would reach or pass the target is cut to end on it, so the stored states
            // are computed ones and need no interpolation.
            if (dir * (t + h - target) >= 0) {
                h = target - t;
                last = true;
            }
            double error = 0;
            const State next = DormandPrinceStep(table, t, y, h, tolerance, error);
            // The error estimate grows about as the fifth power of h, hence the exponent -0.2,
            // with 0.9 as a margin. An error of 32 gives 0.45. A zero error is raised to 1e-10,
            // which would give 90 and is held to 5.
            const double factor = std::clamp(0.9 * std::pow(std::max(error, 1e-10), -0.2), 0.2, 5.0);
            if (error <= 1) {
                y = next;
                // Setting t to the target itself, not to t + h, keeps rounding from leaving a tiny
                // remainder to integrate.
                t = last ? target : t + h;
                if (!last) h *= factor;
            } else {
                // The step was rejected, so y and t stay and the same stretch is tried again. An
                // error above 1 makes the factor less than 0.9, so h does shrink.
                h *= factor;
            }
            if (last && error <= 1) break;
        }
        out[p] = y;
    }
    return out;
}

// ---- input and output -------------------------------------------------------

std::vector<std::string> Split(const std::string& line, char sep)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, sep)) out.push_back(cell);
    return out;
}

std::vector<Asteroid> ReadAsteroids(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "asteroid_epochs: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Split(line, '\t');
    std::map<std::string, int> column;
    for (std::size_t c = 0; c < header.size(); ++c) column[header[c]] = static_cast<int>(c);
    // Checking the names first means that the lookups by column[...] below find real entries and
    // do not add new ones with index 0.
    for (const char* name : {"ID", "Nazev", "JD", "Epoch", "m", "w", "n", "i", "e", "Den"})
        if (!column.count(name)) {
            std::fprintf(stderr, "asteroid_epochs: %s has no column %s\n", path.c_str(), name);
            std::exit(1);
        }
    static const std::map<std::string, int> kLibraryBodies = {{"Ceres", SE_CERES}, {"Pallas", SE_PALLAS},
                                                              {"Juno", SE_JUNO},   {"Vesta", SE_VESTA},
                                                              {"Chiron", SE_CHIRON}, {"Pholus", SE_PHOLUS}};
    std::vector<Asteroid> out;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = Split(line, '\t');
        Asteroid a;
        // A row with too few cells or text that is not a number throws here or in the lines below,
        // and nothing catches it, so the program ends before writing anything.
        a.id = std::stoi(cells.at(column["ID"]));
        a.name = cells.at(column["Nazev"]);
        a.el.jd = std::stod(cells.at(column["JD"]));
        if (std::stoi(cells.at(column["Epoch"])) != 2000) {
            std::fprintf(stderr, "asteroid_epochs: %s: elements not on the J2000 equinox\n", a.name.c_str());
            std::exit(1);
        }
        a.el.m = std::stod(cells.at(column["m"]));
        a.el.w = std::stod(cells.at(column["w"]));
        a.el.n = std::stod(cells.at(column["n"]));
        a.el.i = std::stod(cells.at(column["i"]));
        a.el.e = std::stod(cells.at(column["e"]));
        a.el.a = std::stod(cells.at(column["Den"]));
        // The match is by exact name, so a changed spelling in the table would silently drop the
        // asteroid from the library comparisons.
        const auto found = kLibraryBodies.find(a.name);
        if (found != kLibraryBodies.end()) a.swe = found->second;
        out.push_back(a);
    }
    return out;
}

std::string Number(double x)
{
    char buf[40];
    // Twelve significant digits leave five decimals for a Julian day, which has seven digits
    // before the point, and more for the smaller elements.
    std::snprintf(buf, sizeof buf, "%.12g", x);
    return buf;
}

int YearOf(double jd)
{
    int y = 0, m = 0, d = 0;
    double hour = 0;
    swe_revjul(jd, SE_GREG_CAL, &y, &m, &d, &hour);
    return y;
}

// Each epoch falls on a day of the grid and is derived from the state stored there, so the two
// lists describe the same integration.
struct Track {
    double firstEpoch = 0;
    std::vector<Elements> epochs;  // every kSpacing days from firstEpoch
    double gridStart = 0;
    std::vector<State> grid;  // every kGrid days from gridStart
};

Track Follow(const PlanetTable& table, const Asteroid& a, double tolerance)
{
    const double jd0 = a.el.jd;
    // The epochs lie whole multiples of 200 days from the asteroid's own epoch. For jd0 =
    // 2460000.5 the quotient is -407.52, rounded up to -407, so the first epoch is 2378600.5, on
    // or after the start of 1800.
    const double firstEpoch = jd0 + std::ceil((kJd1800 - jd0) / kSpacing) * kSpacing;
    const double lastEpoch = jd0 + std::ceil((kJd2200 - jd0) / kSpacing) * kSpacing;
    // Also a whole number of grid steps from jd0, and at least kMargin before 1800: the same jd0
    // gives 2378456.5.
    const double gridStart = jd0 - std::ceil((jd0 - kJd1800 + kMargin) / kGrid) * kGrid;
    const double gridEnd = jd0 + std::ceil((lastEpoch + kMargin - jd0) / kGrid) * kGrid;
    const State y0 = StateOf(a.el);
    // Both runs start from the known elements and move away from them, one into the past and one
    // into the future.
    std::vector<State> back = Integrate(table, jd0, gridStart, y0, tolerance);
    const std::vector<State> ahead = Integrate(table, jd0, gridEnd, y0, tolerance);
    Track tr;
    tr.gridStart = gridStart;
    std::reverse(back.begin(), back.end());
    tr.grid = back;
    // Both runs begin with the state at jd0. After the reversal it ends the first part, so it is
    // skipped in the second to keep the spacing even.
    tr.grid.insert(tr.grid.end(), ahead.begin() + 1, ahead.end());
    tr.firstEpoch = firstEpoch;
    for (double t = firstEpoch; t <= lastEpoch + 1e-6; t += kSpacing) {
        // In the example above the first epoch is state (2378600.5 - 2378456.5) / 2 = 72. Rounding
        // absorbs small errors in the sum of days.
        const int g = static_cast<int>(std::lround((t - gridStart) / kGrid));
        Elements el = ElementsOf(tr.grid[g], t);
        // Written as the program reads them, so the checks below see the same numbers.
        for (double* x : {&el.m, &el.w, &el.n, &el.i, &el.e, &el.a}) *x = std::stod(Number(*x));
        tr.epochs.push_back(el);
    }
    return tr;
}

const Elements& NearestEpoch(const Track& tr, double jd)
{
    const long k = std::lround((jd - tr.firstEpoch) / kSpacing);
    // Between two epochs the nearest is at most 100 days away. Days before the first or after the
    // last take that end epoch, and the list must not be empty.
    return tr.epochs[std::clamp<long>(k, 0, static_cast<long>(tr.epochs.size()) - 1)];
}

// The same choices as kSweFlags but without the heliocentric bit, so positions are as seen from
// the Earth's centre.
constexpr int kGeoFlags = SEFLG_SWIEPH | SEFLG_J2000 | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_NOABERR |
                          SEFLG_NOGDEFL;

}  // namespace

int main(int argc, char** argv)
{
    std::string elements = CAELIVO_SOURCE_DIR "/data/program/Asteroid.tsv";
    std::string out = CAELIVO_SOURCE_DIR "/data/program/AsteroidEpoch.tsv";
    std::string report = CAELIVO_SOURCE_DIR "/tools/asteroids/validation.txt";
    std::string ephe = "/usr/share/libswe/ephe";
    double tolerance = 1e-13;
    int threads = 2;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--elements") elements = argv[k + 1];
        else if (arg == "--out") out = argv[k + 1];
        else if (arg == "--report") report = argv[k + 1];
        else if (arg == "--ephe") ephe = argv[k + 1];
        else if (arg == "--tolerance") tolerance = std::atof(argv[k + 1]);
        else if (arg == "--threads") threads = std::max(1, std::atoi(argv[k + 1]));
        else {
            std::fprintf(stderr, "usage: asteroid_epochs [--elements Asteroid.tsv] [--out AsteroidEpoch.tsv] "
                                 "[--report validation.txt] [--ephe dir] [--tolerance 1e-13] [--threads 2]\n");
            return 2;
        }
    }
    // argc counts the program name, so complete pairs make it odd. The loop above skips a last
    // option without a value, and it is caught here.
    if (argc % 2 == 0) {
        std::fprintf(stderr, "asteroid_epochs: an option without its value\n");
        return 2;
    }
    const std::vector<Asteroid> asteroids = ReadAsteroids(elements);
    // Has to come before the first position is asked for, which happens while the table is built.
    swe_set_ephe_path(ephe.data());

    double from = 1e99, to = -1e99;
    for (const Asteroid& a : asteroids) {
        // The 280 days of margin exceed what Follow can use: less than 200 to reach the last
        // epoch, 40 beyond it and up to 2 of rounding. The rest leaves room for the interpolation
        // window.
        from = std::min(from, std::min(a.el.jd, kJd1800) - kSpacing - 2 * kMargin);
        to = std::max(to, std::max(a.el.jd, kJd2200) + kSpacing + 2 * kMargin);
    }
    PlanetTable table;
    // The planets' positions are all fetched here, before the threads start. The threads read only
    // this table and make no library calls.
    table.build(from, to);
    std::fprintf(stderr, "asteroid_epochs: planets tabulated for JD %.1f to %.1f\n", from, to);

    // The orbits are independent: a few threads share the read-only table.
    std::vector<Track> tracks(asteroids.size());
    std::vector<std::thread> pool;
    for (int w = 0; w < threads; ++w)
        pool.emplace_back([&, w] {
            // Worker w takes every threads-th asteroid from w on: with two, one has 0, 2, 4 and
            // the other 1, 3, 5. No two write the same track, and tracks already has its full
            // size, so no lock is needed.
            for (std::size_t k = w; k < asteroids.size(); k += threads)
                tracks[k] = Follow(table, asteroids[k], tolerance);
        });
    for (std::thread& t : pool) t.join();

    std::string tsv = "Nazev\tJD\tm\tw\tn\ti\te\tDen\n";
    for (std::size_t k = 0; k < asteroids.size(); ++k)
        for (const Elements& el : tracks[k].epochs)
            tsv += asteroids[k].name + '\t' + Number(el.jd) + '\t' + Number(el.m) + '\t' + Number(el.w) + '\t' +
                   Number(el.n) + '\t' + Number(el.i) + '\t' + Number(el.e) + '\t' + Number(el.a) + '\n';
    {
        // The table is written before the checks, so it remains even if a check below ends the
        // program.
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << tsv;
        if (!file) {
            std::fprintf(stderr, "asteroid_epochs: cannot write %s\n", out.c_str());
            return 1;
        }
    }

    // The checks, per decade of 1800-2200, as seen from the Earth (degrees):
    // the integration against the library's own asteroid files, the two-body
    // orbit from the nearest written epoch against the integration, and that
    // orbit against the library's files (what the program shows).
    const int decades = 40;
    std::string text;
    char line[512];
    std::snprintf(line, sizeof line,
                  "Asteroid orbits: integration and epochs of 200 days, 1800-2200\n"
                  "Relative tolerance %.0e per Dormand-Prince step; planets from libswe (%s).\n"
                  "Angles are geocentric directions in degrees (J2000 frame, geometric), the worst of\n"
                  "samples every 2 days.\n\n",
                  tolerance, ephe.c_str());
    text += line;
    for (int pass = 0; pass < 3; ++pass) {
        static const char* const kTitles[3] = {
            "A. Integration from the elements of Asteroid.tsv against the library's asteroid file",
            "B. Two-body orbit from the nearest epoch against the integration",
            "C. Two-body orbit from the nearest epoch against the library's asteroid file"};
        text += std::string(kTitles[pass]) + "\n\n" + "decade ";
        // The second check does not use the library, so it covers all asteroids; the other two
        // take those with a library body.
        std::vector<std::size_t> shown;
        for (std::size_t k = 0; k < asteroids.size(); ++k)
            if (pass == 1 || asteroids[k].swe >= 0) shown.push_back(k);
        for (std::size_t k : shown) {
            std::snprintf(line, sizeof line, " %9.9s", asteroids[k].name.c_str());
            text += line;
        }
        text += "\n";
        std::vector<double> overall(shown.size(), 0);
        for (int dec = 0; dec < decades; ++dec) {
            std::snprintf(line, sizeof line, "%d  ", 1800 + dec * 10);
            text += line;
            for (std::size_t s = 0; s < shown.size(); ++s) {
                const Asteroid& a = asteroids[shown[s]];
                const Track& tr = tracks[shown[s]];
                double worst = 0;
                for (std::size_t g = 0; g < tr.grid.size(); ++g) {
                    const double jd = tr.gridStart + g * kGrid;
                    // Drops the margin days and the days before the library's files begin. Integer
                    // division gives the decade: 1987 leads to 187 / 10 = 18, the row of 1980.
                    if (jd < kFilesFrom || jd >= kJd2200 || (YearOf(jd) - 1800) / 10 != dec) continue;
                    const Vec earth = table.earthAt(jd);
                    // Directions are taken from the Earth itself and not from the Earth-Moon
                    // barycentre, to match the library's geocentric positions.
                    const Vec integrated = {tr.grid[g][0] - earth[0], tr.grid[g][1] - earth[1], tr.grid[g][2] - earth[2]};
                    const Vec twoBody0 = TwoBody(NearestEpoch(tr, jd), jd);
                    const Vec twoBody = {twoBody0[0] - earth[0], twoBody0[1] - earth[1], twoBody0[2] - earth[2]};
                    Vec library = {0, 0, 0};
                    if (pass != 1) {
                        double x[6] = {};
                        char err[AS_MAXCH] = "";
                        const int ret = swe_calc(jd, a.swe, kGeoFlags, x, err);
                        // The result holds the flags really used. If the file bit is missing, the
                        // library has turned to another source, which would not be the comparison
                        // the report promises.
                        if (ret < 0 || !(ret & SEFLG_SWIEPH)) {
                            std::fprintf(stderr, "asteroid_epochs: no library file for %s at JD %.1f: %s\n",
                                         a.name.c_str(), jd, err);
                            return 1;
                        }
                        library = {x[0], x[1], x[2]};
                    }
                    const double d = pass == 0   ? AngleBetween(integrated, library)
                                     : pass == 1 ? AngleBetween(twoBody, integrated)
                                                 : AngleBetween(twoBody, library);
                    worst = std::max(worst, d);
                }
                // Keeps the largest value of each column over all decades for the closing line.
                overall[s] = std::max(overall[s], worst);
                std::snprintf(line, sizeof line, " %9.4f", worst);
                text += line;
            }
            text += "\n";
        }
        text += "worst ";
        for (double w : overall) {
            std::snprintf(line, sizeof line, " %9.4f", w);
            text += line;
        }
        text += "\n\n";
    }
    swe_close();
    std::ofstream file(report, std::ios::binary | std::ios::trunc);
    file << text;
    std::fputs(text.c_str(), stdout);
    // The text goes to the standard output even if the report could not be written; the exit code
    // then tells of the failure.
    return file ? 0 : 1;
}
