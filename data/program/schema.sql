-- program.dbm: data the program reads and never writes. Phrase texts in three
-- languages, osculating elements of asteroids and the chart balance phrases.

-- Every caption and message of the program, by phrase number.
CREATE TABLE Fraze (
  ID INTEGER,
  CZ TEXT,
  SK TEXT,
  EN TEXT
);

-- Asteroid k is row k in ID order. Angles in degrees, JD a Julian day,
-- Den the semi-major axis in astronomical units.
CREATE TABLE Asteroid (
  ID    INTEGER,
  Nazev TEXT,
  JD    REAL,
  Epoch INTEGER,
  m     REAL,
  w     REAL,
  n     REAL,
  i     REAL,
  e     REAL,
  Den   REAL
);

-- Osculating elements of the asteroids of table Asteroid (by Nazev) at many
-- epochs, on the J2000 ecliptic and equinox; the program takes for each
-- moment the epoch nearest to it. Written by tools/asteroids.
CREATE TABLE AsteroidEpoch (
  Nazev TEXT,
  JD    REAL,
  m     REAL,
  w     REAL,
  n     REAL,
  i     REAL,
  e     REAL,
  Den   REAL
);

-- The phrases of the chart balance, in ID order.
CREATE TABLE Suma (
  ID     INTEGER,
  SumaCZ TEXT,
  SumaSK TEXT,
  SumaEN TEXT
);

-- The map service's names of areas mapped to the texts the region rules of
-- the places window compare: Pole "State" keyed (Klic) by the ISO 3166-2
-- code the service sends, Pole "Region" keyed by the service's own text.
-- Written by tools/geoalias from Debian's iso-codes.
CREATE TABLE GeoAlias (
  Kod  TEXT NOT NULL,
  Pole TEXT NOT NULL,
  Klic TEXT NOT NULL,
  Text TEXT NOT NULL
);
