#!/usr/bin/python3
"""Writes tilikartta.xls, the small .xls workbook of the chart import tests (Debian python3-xlwt).

Sheet "Tilikartta": a heading row, then chart rows in the grid's layout (code, number of a heading
or total, number of a posting account, name, sort key). Sheet "Muistiinpanot": one text cell.
Run: /usr/bin/python3 tilikartta_xls_tee.py (writes beside this script).
"""
import os
import xlwt

rivit = [
    ("Koodi", "Otsikko", "Tili", "Nimi", "Lajittelu"),
    ("1", "100", "", " VASTAAVAA", "999,991"),
    ("5", "", "1500", "        Kassa", 1500),
    ("8", "199", "", "Vastaavaa yhteensä", "1999,008"),
]

kirja = xlwt.Workbook(encoding="utf-8")
taulukko = kirja.add_sheet("Tilikartta")
for r, rivi in enumerate(rivit):
    for s, arvo in enumerate(rivi):
        if arvo != "":
            taulukko.write(r, s, arvo)
kirja.add_sheet("Muistiinpanot").write(0, 0, "Ei tilikarttaa")
kirja.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "tilikartta.xls"))
