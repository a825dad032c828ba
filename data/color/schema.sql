-- color.dbm: named colour schemes. A scheme is one Seznam row and a copy of
-- every colour setting in Color rows carrying the scheme's ID; Color is read
-- in table order. Scheme IDs are never handed out twice.
CREATE TABLE Seznam (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  NazevCZ TEXT,
  NazevSK TEXT,
  NazevEN TEXT
);

CREATE TABLE Color (
  ID    INTEGER,
  Klic  TEXT,
  Barva TEXT
);
