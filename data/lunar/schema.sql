-- lunar.dbm: gardening activities of the lunar calendar. A row takes part in
-- a language only where its text in that language is not NULL. Flags are
-- INTEGER 0/1: Faze1..Faze8 the phase marks, M1..M12 the months, Z1..Z12 the
-- Moon's signs; Sestup 0 any direction, 1 ascending, 2 descending Moon.
CREATE TABLE Luna (
  TextCZ TEXT,
  TextSK TEXT,
  TextEN TEXT,
  Tema   INTEGER,
  Sestup INTEGER,
  Faze1 INTEGER, Faze2 INTEGER, Faze3 INTEGER, Faze4 INTEGER,
  Faze5 INTEGER, Faze6 INTEGER, Faze7 INTEGER, Faze8 INTEGER,
  M1 INTEGER, M2 INTEGER, M3 INTEGER, M4 INTEGER, M5 INTEGER, M6 INTEGER,
  M7 INTEGER, M8 INTEGER, M9 INTEGER, M10 INTEGER, M11 INTEGER, M12 INTEGER,
  Z1 INTEGER, Z2 INTEGER, Z3 INTEGER, Z4 INTEGER, Z5 INTEGER, Z6 INTEGER,
  Z7 INTEGER, Z8 INTEGER, Z9 INTEGER, Z10 INTEGER, Z11 INTEGER, Z12 INTEGER
);
