// tools/stars/star_catalogue.cpp - the 65 fixed stars from the named stars
// of Debian's kstars-data: writes their catalogue rows for the tests
// (tests/core/data/star_catalogue.tsv) and the program's star table
// (core/StarsData.h), and prints what it changed (see README.md).
#include "core/TimeScales.h"
#include "tools/stars/StarPlace.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using caelivo::tools::CatalogueStar;
using caelivo::tools::LongitudeOfDate;

// Star k (1..65): the name the program shows, the designation it is found
// by in the catalogue (Bayer or Flamsteed as kstars writes it, or the
// cluster M 44), and the longitude of the table before this check (whole
// arcminutes at 1980-01-01 0 h), kept for the report.
struct Wanted {
    const char* name;
    const char* designation;
    int degrees, minutes;
};

const Wanted kWanted[65] = {
    {"Deneb Kaitos", "bet Cet", 2, 18},       {"Algenib", "gam Peg", 8, 53},          {"Alpheratz", "alp And", 14, 11},
    {"Baten Kaitos", "zet Cet", 21, 37},      {"Mirach", "bet And", 30, 7},           {"Sheratan", "bet Ari", 33, 41},
    {"Hamal", "alp Ari", 37, 22},             {"Almach", "gam2And", 43, 41},          {"Menkar", "alp Cet", 44, 2},
    {"Algol", "bet Per", 55, 53},             {"Alcyone", "eta Tau", 59, 42},         {"Prima Hyadum", "gam Tau", 65, 40},
    {"Aldebaran", "alp Tau", 69, 30},         {"Rigel", "bet Ori", 76, 33},           {"Bellatrix", "gam Ori", 80, 40},
    {"Capella", "alp Aur", 81, 34},           {"Mintaka", "del Ori", 82, 5},          {"Elnath", "bet Tau", 82, 17}, 
    {"Alnilam", "eps Ori", 83, 12},           {"Polaris", "alp UMi", 88, 17},         {"Betelgeuse", "alp Ori", 88, 28},
    {"Alhena", "gam Gem", 98, 49},            {"Sirius", "alp CMa", 103, 59},         {"Canopus", "alp Car", 104, 41},
    {"Propus", "iot Gem", 108, 41},           {"Castor", "alp Gem", 109, 58},         {"Pollux", "bet Gem", 112, 57},
    {"Procyon", "alp CMi", 115, 31},          {"Praesepe", "M 44", 127, 4},           {"North Asellus", "gam Cnc", 127, 16},
    {"South Asellus", "del Cnc", 128, 26},    {"Alphard", "alp Hya", 147, 0},         {"Regulus", "alp Leo", 149, 33},
    {"Zosma", "del Leo", 161, 2},             {"Denebola", "bet Leo", 171, 20},       {"Vindemiatrix", "eps Vir", 189, 40},
    {"Algorab", "del Crv", 193, 10},          {"Spica", "alp Vir", 203, 33},          {"Arcturus", "alp Boo", 203, 55},
    {"Acrux", "alp2Cru", 221, 36},            {"Alphecca", "alp CrB", 222, 0},        {"Zuben Elgenubi", "alp2Lib", 224, 48},
    {"Zuben Eschamali", "bet Lib", 229, 5},   {"Unukalhai", "alp Ser", 231, 46},      {"Agena", "bet Cen", 233, 33},
    {"Bungula", "alp1Cen", 239, 18},          {"Graffias", "bet2Sco", 242, 54},       {"Antares", "alp Sco", 249, 29},
    {"Rastaban", "bet Dra", 251, 40},         {"Rasalhague", "alp Oph", 262, 10},     {"Lesath", "ups Sco", 263, 45},
    {"Sinistra", "nu  Oph", 269, 28},         {"Vega", "alp Lyr", 285, 2},            {"Deneb Okab", "zet Aql", 289, 31},
    {"Albireo", "bet2Cyg", 300, 58},          {"Altair", "alp Aql", 301, 29},         {"Algedi", "alp2Cap", 303, 32},
    {"Dabih", "bet1Cap", 303, 46},            {"Deneb Algedi", "del Cap", 323, 16},   {"Sadalmelik", "alp Aqr", 333, 4},
    {"Fomalhaut", "alp PsA", 333, 34},        {"Deneb", "alp Cyg", 335, 4},           {"Achernar", "alp Eri", 345, 0},
    {"Markab", "alp Peg", 353, 12},           {"Scheat", "bet Peg", 359, 5},
};

constexpr double kJd1980 = 2444239.5;
constexpr double kDeg = 180 / 3.141592653589793;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "star_catalogue: %s\n", what.c_str());
    std::exit(1);
}

std::vector<char> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class T>
T At(const std::vector<char>& data, std::size_t offset)
{
    if (offset + sizeof(T) > data.size()) Fail("a file ends early");
    T v;
    std::memcpy(&v, data.data() + offset, sizeof v);
    return v;
}

// Offset of the first record of a kstars binary file, after its 124-byte
// description, the byte-order mark "SK", the version, the field list and the
// index; `records` gets the records of the index in order.
std::size_t RecordsStart(const std::vector<char>& data, std::vector<std::pair<std::uint32_t, std::uint32_t>>& records)
{
    if (data.size() < 130 || data[124] != 'S' || data[125] != 'K') Fail("not a little-endian kstars data file");
    std::size_t p = 127;
    const auto fields = At<std::uint16_t>(data, p);
    p += 2 + 16 * fields;
    const auto entries = At<std::uint32_t>(data, p);
    p += 4;
    for (std::uint32_t e = 0; e < entries; ++e, p += 12)
        records.emplace_back(At<std::uint32_t>(data, p + 4), At<std::uint32_t>(data, p + 8));
    return p;
}

std::string Text(const std::vector<char>& data, std::size_t offset, std::size_t size)
{
    std::string s(data.data() + offset, size);
    return s.substr(0, s.find('\0'));
}

struct Found {
    CatalogueStar star;
    std::string catalogueName;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string kstars = "/usr/share/kstars";
    std::string tsvOut = CAELIVO_SOURCE_DIR "/tests/core/data/star_catalogue.tsv";
    std::string headerOut = CAELIVO_SOURCE_DIR "/core/StarsData.h";
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string arg = argv[k];
        if (arg == "--kstars") kstars = argv[k + 1];
        else if (arg == "--tsv") tsvOut = argv[k + 1];
        else if (arg == "--header") headerOut = argv[k + 1];
        else Fail("usage: star_catalogue [--kstars /usr/share/kstars] [--tsv out.tsv] [--header StarsData.h]");
    }

    // Named stars: 32-byte records (RA hours x 10^6, Dec degrees x 10^5,
    // proper motions in mas/yr x 10, ...), their names in the same order in
    // 40-byte records (Bayer designation, 8 bytes; name, 32 bytes).
    const std::vector<char> stars = ReadFile(kstars + "/namedstars.dat");
    const std::vector<char> names = ReadFile(kstars + "/starnames.dat");
    std::vector<std::pair<std::uint32_t, std::uint32_t>> starIndex, nameIndex;
    RecordsStart(stars, starIndex);
    std::size_t nameAt = RecordsStart(names, nameIndex);
    if (!nameIndex.empty()) nameAt = nameIndex.front().first;
    std::map<std::string, Found> byDesignation;
    for (const auto& [offset, count] : starIndex)
        for (std::uint32_t r = 0; r < count; ++r, nameAt += 40) {
            const std::size_t at = offset + 32 * static_cast<std::size_t>(r);
            Found f;
            f.star.ra = At<std::int32_t>(stars, at) / 1e6 * 15;
            f.star.dec = At<std::int32_t>(stars, at + 4) / 1e5;
            f.star.pmRa = At<std::int32_t>(stars, at + 8) / 10.0;
            f.star.pmDec = At<std::int32_t>(stars, at + 12) / 10.0;
            f.catalogueName = Text(names, nameAt + 8, 32);
            byDesignation[Text(names, nameAt, 8)] = f;
        }

    // The cluster Praesepe from the OpenNGC list kstars ships (J2000, no
    // proper motion given).
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((kstars + "/OpenNGC.kscat").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        Fail("cannot open OpenNGC.kscat");
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT ra, dec, long_name FROM cat WHERE name = 'M 44'", -1, &q, nullptr);
    if (!q || sqlite3_step(q) != SQLITE_ROW) Fail("OpenNGC.kscat has no M 44");
    Found m44;
    m44.star.ra = sqlite3_column_double(q, 0);
    m44.star.dec = sqlite3_column_double(q, 1);
    m44.catalogueName = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
    byDesignation["M 44"] = m44;
    sqlite3_finalize(q);
    sqlite3_close(db);

    std::string tsv = "Star\tName\tDesignation\tCatalogueName\tRA\tDec\tpmRA\tpmDec\n";
    std::string header =
        "// core/StarsData.h - written by tools/stars/star_catalogue from the named\n"
        "// stars of kstars-data 3.6.2 (and the cluster M 44 of its OpenNGC list);\n"
        "// do not edit. Star k on row k: ecliptic longitude at 1980-01-01 0 h\n"
        "// (degrees, mean equinox of date) and its drift against the precession\n"
        "// (arcminutes a century: proper motion and the ecliptic's own turn).\n"
        "#pragma once\n\nnamespace caelivo {\n\nstruct StarEntry {\n    double longitude1980, driftPerCentury;\n};\n\n"
        "inline constexpr StarEntry kStarEntries[65] = {\n";
    std::printf("star             designation  table     catalogue 1980   drift'/cy  fit'   change'\n");
    char line[256];
    for (int k = 0; k < 65; ++k) {
        const Wanted& w = kWanted[k];
        const auto found = byDesignation.find(w.designation);
        if (found == byDesignation.end()) Fail(std::string("the catalogue has no ") + w.designation);
        const CatalogueStar& s = found->second.star;
        std::snprintf(line, sizeof line, "%d\t%s\t%s\t%s\t%.6f\t%.5f\t%.1f\t%.1f\n", k + 1, w.name, w.designation,
                      found->second.catalogueName.c_str(), s.ra, s.dec, s.pmRa, s.pmDec);
        tsv += line;

        // The catalogue's longitude less the program's precession since 1980,
        // each year of 1900-2100, fitted by a straight line in time.
        const double base = caelivo::PrecessionSinceJ2000(kJd1980);
        double sx = 0, sy = 0, sxx = 0, sxy = 0, first = 0;
        const int n = 201;
        std::vector<double> xs, ys;
        for (int y = 0; y < n; ++y) {
            const double jd = 2415020.5 + y * 365.25;
            double r = LongitudeOfDate(s, jd) - (caelivo::PrecessionSinceJ2000(jd) - base) * kDeg;
            if (y == 0) first = r;
            r = first + std::remainder(r - first, 360.0);
            const double x = (jd - kJd1980) / 36525;
            xs.push_back(x);
            ys.push_back(r);
            sx += x, sy += r, sxx += x * x, sxy += x * r;
        }
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        double at1980 = (sy - slope * sx) / n;
        double fit = 0;
        for (int y = 0; y < n; ++y) fit = std::max(fit, std::fabs(ys[y] - at1980 - slope * xs[y]) * 60);
        at1980 -= 360 * std::floor(at1980 / 360);
        const double old = w.degrees + w.minutes / 60.0;
        std::snprintf(line, sizeof line, "    {%.5f, %.3f},  // %d %s\n", at1980, slope * 60, k + 1, w.name);
        header += line;
        std::printf("%2d %-16s %-8s %4d %02d'  %10.5f  %9.3f  %5.2f  %7.2f\n", k + 1, w.name, w.designation, w.degrees,
                    w.minutes, at1980, slope * 60, fit, std::remainder(at1980 - old, 360.0) * 60);
    }
    header += "};\n\n}  // namespace caelivo\n";
    std::ofstream(tsvOut, std::ios::binary | std::ios::trunc) << tsv;
    std::ofstream(headerOut, std::ios::binary | std::ios::trunc) << header;
    return 0;
}
