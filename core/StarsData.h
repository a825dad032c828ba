// core/StarsData.h - written by tools/stars/star_catalogue from the named
// stars of kstars-data 3.6.2 (and the cluster M 44 of its OpenNGC list);
// do not edit. Star k on row k: ecliptic longitude at 1980-01-01 0 h
// (degrees, mean equinox of date) and its drift against the precession
// (arcminutes a century: proper motion and the ecliptic's own turn).
#pragma once

namespace caelivo {

struct StarEntry {
    double longitude1980, driftPerCentury;
};

inline constexpr StarEntry kStarEntries[65] = {
    {2.30108, 0.645},  // 1 Deneb Kaitos
    {8.87712, -0.230},  // 2 Algenib
    {14.02972, -0.319},  // 3 Alpheratz
    {21.66962, 0.236},  // 4 Baten Kaitos
    {30.12609, -0.162},  // 5 Mirach
    {33.69041, -0.065},  // 6 Sheratan
    {37.38233, 0.048},  // 7 Hamal
    {43.94661, -0.282},  // 8 Almach
    {44.04045, -0.001},  // 9 Menkar
    {55.88870, -0.241},  // 10 Algol
    {59.71291, -0.066},  // 11 Alcyone
    {65.52557, 0.153},  // 12 Prima Hyadum
    {69.50934, 0.025},  // 13 Aldebaran
    {76.54988, 0.005},  // 14 Rigel
    {80.66701, -0.064},  // 15 Bellatrix
    {81.57815, -0.001},  // 16 Capella
    {82.08257, -0.042},  // 17 Mintaka
    {82.29538, -0.045},  // 18 Elnath
    {83.18412, -0.052},  // 19 Alnilam
    {88.28741, 0.129},  // 20 Polaris
    {88.47492, -0.024},  // 21 Betelgeuse
    {98.82510, -0.065},  // 22 Alhena
    {103.80721, -1.178},  // 23 Sirius
    {104.68410, -1.038},  // 24 Canopus
    {108.67828, -0.207},  // 25 Propus
    {109.96196, -0.302},  // 26 Castor
    {112.94096, -1.054},  // 27 Pollux
    {115.51078, -1.085},  // 28 Procyon
    {127.06353, -0.046},  // 29 Praesepe
    {127.25937, -0.182},  // 30 North Asellus
    {128.44226, 0.015},  // 31 South Asellus
    {147.00082, -0.388},  // 32 Alphard
    {149.55149, -0.440},  // 33 Regulus
    {161.03485, 0.476},  // 34 Zosma
    {171.34085, -0.598},  // 35 Denebola
    {189.66152, -0.287},  // 36 Vindemiatrix
    {193.17386, -0.443},  // 37 Algorab
    {203.56219, -0.136},  // 38 Spica
    {203.95504, -0.128},  // 39 Arcturus
    {221.59314, -0.845},  // 40 Acrux
    {222.01294, 0.797},  // 41 Alphecca
    {224.80361, -0.189},  // 42 Zuben Elgenubi
    {229.09266, -0.134},  // 43 Zuben Eschamali
    {231.79393, 0.363},  // 44 Unukalhai
    {233.51428, -0.492},  // 45 Agena
    {239.23932, -8.397},  // 46 Bungula
    {242.91049, -0.045},  // 47 Graffias
    {249.48293, -0.089},  // 48 Antares
    {251.68517, 0.495},  // 49 Rastaban
    {262.16782, 0.224},  // 50 Rasalhague
    {263.73322, -0.067},  // 51 Lesath
    {269.47378, -0.089},  // 52 Sinistra
    {285.03454, 0.271},  // 53 Vega
    {289.51745, -0.341},  // 54 Deneb Okab
    {300.97396, -0.596},  // 55 Albireo
    {301.49224, 0.840},  // 56 Altair
    {303.57877, -0.007},  // 57 Algedi
    {303.76780, -0.027},  // 58 Dabih
    {323.26176, 0.223},  // 59 Deneb Algedi
    {333.07336, -0.171},  // 60 Sadalmelik
    {333.57780, 0.650},  // 61 Fomalhaut
    {335.05396, -1.329},  // 62 Deneb
    {345.02690, 1.358},  // 63 Achernar
    {353.20671, -0.267},  // 64 Markab
    {359.09478, -0.084},  // 65 Scheat
};

}  // namespace caelivo
