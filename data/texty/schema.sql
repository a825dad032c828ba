-- texty.dbm: interpretation texts. The list of sets, one rule table per set,
-- degree symbolism and numerology texts.

-- One row per interpretation set; Tbl names the set's rule table.
CREATE TABLE Sady (
  Nazev TEXT,
  Popis TEXT,
  Tbl   TEXT
);

-- Degree symbolism: system Typ 1 to 3, whole degree Uhel 0 to 359.
CREATE TABLE Symbol (
  Typ    INTEGER,
  Uhel   INTEGER,
  NoteCZ TEXT,
  NoteSK TEXT,
  NoteEN TEXT
);

-- Numerology texts. The English text column is spelled TextEn.
CREATE TABLE Numera (
  Typ     INTEGER,
  Cislo   INTEGER,
  Krat    INTEGER,
  TitulCZ TEXT,
  TitulSK TEXT,
  TitulEN TEXT,
  TextCZ  TEXT,
  TextSK  TEXT,
  TextEn  TEXT
);

-- The rule tables of the three shipped sets: Czech, Slovak and English.
-- Sets made by the user get tables of the same columns.
CREATE TABLE RodarED (
  Typ      INTEGER,
  Planeta1 INTEGER,
  Znameni1 INTEGER,
  Dum1     INTEGER,
  Aspekt   INTEGER,
  Planeta2 INTEGER,
  Znameni2 INTEGER,
  Dum2     INTEGER,
  Titul    TEXT,
  Vyklad   TEXT
);

CREATE TABLE DozavIZ (
  Typ      INTEGER,
  Planeta1 INTEGER,
  Znameni1 INTEGER,
  Dum1     INTEGER,
  Aspekt   INTEGER,
  Planeta2 INTEGER,
  Znameni2 INTEGER,
  Dum2     INTEGER,
  Titul    TEXT,
  Vyklad   TEXT
);

CREATE TABLE VedudUZ (
  Typ      INTEGER,
  Planeta1 INTEGER,
  Znameni1 INTEGER,
  Dum1     INTEGER,
  Aspekt   INTEGER,
  Planeta2 INTEGER,
  Znameni2 INTEGER,
  Dum2     INTEGER,
  Titul    TEXT,
  Vyklad   TEXT
);
