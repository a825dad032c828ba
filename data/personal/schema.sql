-- personal.dbm: the user's own data. Settings, orbs, notes on chart objects,
-- persons and their events, places, states and their yearly time changes.
-- Date-time columns hold days since 1899-12-30 as REAL; flags are INTEGER 0/1.
-- Orbis and LC are read in table order, so they keep plain rowid order.

-- One row per setting; keys match without regard to letter case.
CREATE TABLE Sets (
  Klic  TEXT NOT NULL COLLATE NOCASE UNIQUE,
  Value TEXT
);

-- The orb table: 108 rows in table order, column oC for orb class C of the
-- second object, whole degrees.
CREATE TABLE Orbis (
  o1 INTEGER, o2 INTEGER, o3 INTEGER, o4 INTEGER, o5 INTEGER, o6 INTEGER,
  o7 INTEGER, o8 INTEGER, o9 INTEGER, o10 INTEGER, o11 INTEGER, o12 INTEGER,
  o13 INTEGER, o14 INTEGER, o15 INTEGER, o16 INTEGER, o17 INTEGER, o18 INTEGER
);

-- The user's note on a chart object (object number, or 30 + cusp).
CREATE TABLE PoznObjekt (
  ID     INTEGER NOT NULL,
  Pozice INTEGER,
  text   TEXT
);

-- Persons. Note files are named after ID, so an ID is never handed out twice.
CREATE TABLE Osoby (
  ID     INTEGER PRIMARY KEY AUTOINCREMENT,
  Jmeno  TEXT,
  Sex    INTEGER,
  Datum  REAL,
  Misto  INTEGER,
  Zona   REAL,
  Necas  INTEGER,
  Adresa TEXT,
  Ulice  TEXT,
  Mesto  TEXT,
  PSC    TEXT,
  Kraj   TEXT,
  Stat   TEXT,
  Mail   TEXT,
  Web    TEXT,
  Tel    TEXT,
  OldID  INTEGER
);

-- Events of persons; ID is the 64-bit second count since 1970 at first save.
CREATE TABLE Event (
  ID    INTEGER,
  Osoba INTEGER,
  Nazev TEXT,
  Datum REAL,
  Misto INTEGER,
  Zona  REAL,
  Pozn  TEXT
);

-- Places; referenced by persons, events and the home-place setting.
CREATE TABLE Mista (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  NazevCZ TEXT,
  NazevSK TEXT,
  NazevEN TEXT,
  Sirka   REAL,
  Delka   REAL,
  Stat    INTEGER,
  OldID   INTEGER
);

-- States: a standard offset in hours east and notes in three languages.
CREATE TABLE Stat (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  StatCZ  TEXT,
  StatSK  TEXT,
  StatEN  TEXT,
  Zona    REAL,
  Skupina INTEGER,
  Kod     TEXT,
  PoznCZ  TEXT,
  PoznSK  TEXT,
  PoznEN  TEXT,
  Lock    INTEGER,
  OldID   INTEGER
);

-- Yearly clock changes of a state; period bounds are local date-times.
CREATE TABLE LC (
  Stat     INTEGER,
  Rok      INTEGER,
  Typ      INTEGER,
  Standard REAL,
  Start1   REAL,
  Stop1    REAL,
  Posun1   REAL,
  Start2   REAL,
  Stop2    REAL,
  Posun2   REAL
);

-- The zone lookup and the removal of a state's changes go by state and year;
-- the removal of a person's events by person; new event keys by key.
CREATE INDEX LCStatRok ON LC (Stat, Rok);
CREATE INDEX EventOsoba ON Event (Osoba);
CREATE INDEX EventID ON Event (ID);
