#!/usr/bin/env python3
"""Reads a workbook with xlrd (an independent reader) and prints it as JSON.

read_xls.py BOOK [ROWS]   sheets with names, sizes, the first ROWS rows (default
                          50) and the last row, merges, hidden columns, widths,
                          and per cell of the first rows: bold, wrapped, bordered
read_xls.py --stream DOC  the SHA-256 and size of the Workbook stream of a
                          compound document, read by xlrd's own compdoc reader
"""
import hashlib
import json
import sys

import xlrd
from xlrd import compdoc


def stream(path):
    with open(path, "rb") as f:
        data = f.read()
    doc = compdoc.CompDoc(data, logfile=sys.stderr)
    s = doc.get_named_stream("Workbook")
    print(json.dumps({"sha256": hashlib.sha256(s).hexdigest(), "size": len(s)}))


def book(path, limit):
    wb = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    for sh in wb.sheets():
        shown = min(sh.nrows, limit)

        def xf(r, c):
            return wb.xf_list[sh.cell_xf_index(r, c)]

        sheets.append({
            "name": sh.name,
            "nrows": sh.nrows,
            "ncols": sh.ncols,
            "rows": [[sh.cell_value(r, c) for c in range(sh.ncols)] for r in range(shown)],
            "last": [sh.cell_value(sh.nrows - 1, c) for c in range(sh.ncols)] if sh.nrows else [],
            "merged": [list(m) for m in sh.merged_cells],
            "hidden": sorted(c for c, info in sh.colinfo_map.items() if info.hidden),
            "widths": {str(c): info.width for c, info in sh.colinfo_map.items()},
            "bold": [[wb.font_list[xf(r, c).font_index].bold for c in range(sh.ncols)] for r in range(shown)],
            "wrap": [[xf(r, c).alignment.text_wrapped for c in range(sh.ncols)] for r in range(shown)],
            "border": [[xf(r, c).border.left_line_style for c in range(sh.ncols)] for r in range(shown)],
            "heights": [sh.rowinfo_map[r].height if r in sh.rowinfo_map else None for r in range(shown)],
        })
    print(json.dumps({"sheets": sheets}, ensure_ascii=False))


if __name__ == "__main__":
    if sys.argv[1] == "--stream":
        stream(sys.argv[2])
    else:
        book(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 50)
