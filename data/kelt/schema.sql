-- kelt.dbm: the 21 trees of the Celtic tree horoscope, by tree number ID.
CREATE TABLE Kelt (
  ID      INTEGER UNIQUE,
  StromCZ TEXT,
  StromSK TEXT,
  StromEN TEXT,
  TextCZ  TEXT,
  TextSK  TEXT,
  TextEN  TEXT
);
