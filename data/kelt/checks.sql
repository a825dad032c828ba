-- The shipped trees: numbers 1 to 21, each once (ID is UNIQUE), and every
-- tree's name and text in Czech, Slovak and English.
SELECT 'Kelt holds ' || (SELECT count(*) FROM Kelt) || ' trees; it ships the trees 1 to 21'
 WHERE (SELECT count(*) <> 21 OR count(DISTINCT ID) <> 21 OR min(ID) <> 1 OR max(ID) <> 21 FROM Kelt);

SELECT 'tree ' || ifnull(ID, 'without ID') || ' lacks its name or text in a language'
  FROM Kelt
 WHERE trim(ifnull(StromCZ, '')) = '' OR trim(ifnull(StromSK, '')) = '' OR trim(ifnull(StromEN, '')) = ''
    OR trim(ifnull(TextCZ, '')) = '' OR trim(ifnull(TextSK, '')) = '' OR trim(ifnull(TextEN, '')) = '';
