#!/usr/bin/python3
"""Writes tilikartta.xls, the small .xls workbook of the chart import tests (Debian python3-xlwt).

Sheet "Tilikartta": a heading row, then chart rows in the grid's layout (code, number of a heading
or total, number of a posting account, name, sort key). Sheet "Muistiinpanot": one text cell.

Also writes moniviittaus.xls, a workbook that would need gigabytes if read whole: 400 sheet
entries that all point at one sheet, whose only cell is a number in its last row and column.
Run: /usr/bin/python3 tilikartta_xls_tee.py (writes beside this script).
"""
import os
import struct
import xlwt

kansio = os.path.dirname(os.path.abspath(__file__))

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
kirja.save(os.path.join(kansio, "tilikartta.xls"))

kirja = xlwt.Workbook()
kirja.add_sheet("Taulukko1").write(65535, 255, 1)
for n in range(2, 401):
    kirja.add_sheet("Taulukko%d" % n)
polku = os.path.join(kansio, "moniviittaus.xls")
kirja.save(polku)
# Every sheet entry (record 0x0085: size, the sheet's offset in the stream, ...) is pointed at the
# first sheet. The workbook stream lies in one piece in the file, so its records are patched there.
with open(polku, "r+b") as f:
    tavut = bytearray(f.read())
    kohta = tavut.index(b"\x09\x08\x10\x00\x00\x06")  # the stream's first record
    ensimmäinen = None
    while True:
        laji, koko = struct.unpack_from("<HH", tavut, kohta)
        if laji == 0x0085:
            if ensimmäinen is None:
                ensimmäinen = tavut[kohta + 4:kohta + 8]
            tavut[kohta + 4:kohta + 8] = ensimmäinen
        if laji == 0x000A:  # the end of the globals
            break
        kohta += 4 + koko
    f.seek(0)
    f.write(tavut)
