#!/usr/bin/python3
"""Reads back the workbook of one export with openpyxl and checks its sheet:
widths, heights, fonts, borders, centring, values and the cells left empty.

Usage: check_workbook.py WORKBOOK_WRITER

Under LC_ALL (the tests' German or American locale) the same checks run with
the C library's numbers of that locale.
"""
import json
import locale
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import openpyxl
from openpyxl.utils import get_column_letter

WRITER = None

# What the window shows after a calculation: numbers, empty boxes, a fogged
# mixture, and texts that are no numbers.
TEXTS = {
    "edtcmh": "10000", "edtxinfeng": "30",
    "edtt1": "27", "edtts1": "19.5", "edtxd1": "49.6", "edtd1": "11.081",
    "edth1": "55.371", "edttl1": "15.72", "edtmidu1": "1.1706",
    "edtt2": "35", "edtts2": "28", "edtxd2": "59.9", "edtd2": "21.365",
    "edth2": "89.928", "edttl2": "25.92", "edtmidu2": "1.1376",
    "edtt3": "-2.5", "edtts3": "", "edtxd3": "100", "edtd3": "",
    "edth3": "", "edttl3": "", "edtmidu3": "",
    "edtt4": "14", "edtts4": "13", "edtxd4": "89.5", "edtd4": "9.049",
    "edth4": "36.89", "edttl4": "12.33", "edtmidu4": "1.2271",
    "edtquan": "88.67", "edtxian": "1.2.3", "edtqian": "", "edtshi": "abc",
    "edthancha": ".",
}

LABELS = {
    "B2": "风量：（m3/h）", "B3": "新风比：（％）",
    "B6": "干球温度：（℃）", "B7": "湿球温度：（℃）", "B8": "相对湿度：（％）",
    "B9": "含湿量：（g/kg）", "B10": "焓值：（kj/kg）", "B11": "露点温度：（℃）",
    "B12": "密度：（kg/m3）",
    "C5": "室内参数", "D5": "室外参数", "E5": "混合参数", "F5": "出风参数",
    "B14": "全冷量：（kw）", "B15": "显冷量：（kw）", "B16": "潜冷量：（kw）",
    "B17": "除湿量：（kg/h）", "B18": "焓差：（kj/kg）",
}

BOXES = {"C2": "edtcmh", "C3": "edtxinfeng",
         "C14": "edtquan", "C15": "edtxian", "C16": "edtqian", "C17": "edtshi",
         "C18": "edthancha"}
for column, state in zip("CDEF", "1234"):
    for row, prop in zip(range(6, 13), ["t", "ts", "xd", "d", "h", "tl", "midu"]):
        BOXES[f"{column}{row}"] = f"edt{prop}{state}"

BORDERED = ["B2:C3", "B5:F12", "B14:C18"]


def cells(area):
    first, last = area.split(":")
    c1, r1 = openpyxl.utils.cell.coordinate_from_string(first)
    c2, r2 = openpyxl.utils.cell.coordinate_from_string(last)
    for row in range(r1, r2 + 1):
        for col in range(openpyxl.utils.column_index_from_string(c1),
                         openpyxl.utils.column_index_from_string(c2) + 1):
            yield f"{get_column_letter(col)}{row}"


def export(texts, separator=".", env=None):
    done = subprocess.run([WRITER, separator], input=json.dumps(texts).encode(),
                          capture_output=True, env=env)
    if done.returncode != 0:
        raise AssertionError(f"writer failed: {done.stderr.decode()}")
    path = done.stdout.decode().strip()
    return path


MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def text_cells(path):
    """The text of each text cell as a spreadsheet reads it, from the sheet's
    XML: openpyxl 3.0 leaves the workbook's "_xHHHH_" escapes in the text and
    drops every "x005F_", so it cannot tell what a cell holds."""
    def unescape(text):
        return re.sub("_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)

    with zipfile.ZipFile(path) as book:
        table = ET.fromstring(book.read("xl/sharedStrings.xml"))
        sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    strings = ["".join(t.text or "" for t in si.iter(MAIN + "t")) for si in table]
    return {c.get("r"): unescape(strings[int(c.find(MAIN + "v").text)])
            for c in sheet.iter(MAIN + "c") if c.get("t") == "s"}


def excel_width(characters):
    """The stored width of a column of so many characters of Calibri 11
    (7-pixel digits): whole pixels plus the 5-pixel padding, in 1/256."""
    pixels = int(characters * 7 + 0.5) + 5
    return int(pixels / 7 * 256) / 256


class Workbook(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = export(TEXTS)
        cls.book = openpyxl.load_workbook(cls.path)
        cls.sheet = cls.book.active

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(os.path.dirname(cls.path))

    def test_file_is_private(self):
        self.assertEqual(os.stat(self.path).st_mode & 0o077, 0)
        self.assertEqual(os.stat(os.path.dirname(self.path)).st_mode & 0o077, 0)

    def test_one_sheet_titled_by_the_caption(self):
        self.assertEqual(len(self.book.worksheets), 1)
        self.assertEqual(self.book.properties.title, "空气计算")

    def test_widths_and_heights(self):
        dims = self.sheet.column_dimensions
        self.assertEqual(dims["B"].width, excel_width(16.5))
        for column in "CDEF":
            self.assertEqual(dims[column].width, excel_width(9), column)
        for column in "AG":
            self.assertEqual(dims[column].width, excel_width(8.43), column)
        self.assertEqual(dims["G"].max, 16384)
        self.assertEqual(self.sheet.sheet_format.defaultRowHeight, 21)
        for row in range(1, 20):
            self.assertIn(self.sheet.row_dimensions[row].height, (None, 21), row)

    def test_every_cell_bold_eleven(self):
        # Empty cells take the columns' format; those of B2:F18 their own.
        for column in "ABG":
            font = self.sheet.column_dimensions[column].font
            self.assertTrue(font.b, column)
            self.assertEqual(font.sz, 11, column)
        for name in cells("B2:F18"):
            font = self.sheet[name].font
            self.assertTrue(font.b, name)
            self.assertEqual(font.sz, 11, name)

    def test_borders_of_the_three_tables_only(self):
        bordered = {name for area in BORDERED for name in cells(area)}
        self.assertIn("B5", bordered)
        for name in cells("A1:G19"):
            border = self.sheet[name].border
            sides = [border.left.style, border.right.style, border.top.style,
                     border.bottom.style]
            want = ["thin"] * 4 if name in bordered else [None] * 4
            self.assertEqual(sides, want, name)
            self.assertIsNone(border.diagonal.style, name)

    def test_b2_to_f18_centred(self):
        for name in cells("B2:F18"):
            alignment = self.sheet[name].alignment
            self.assertEqual((alignment.horizontal, alignment.vertical),
                             ("center", "center"), name)

    def test_values(self):
        for name, label in LABELS.items():
            self.assertEqual(self.sheet[name].value, label, name)
            self.assertEqual(self.sheet[name].data_type, "s", name)
        numbers = texts = empties = 0
        for name, box in BOXES.items():
            cell, text = self.sheet[name], TEXTS[box]
            if text == "":
                self.assertIsNone(cell.value, name)
                empties += 1
            elif text in ("1.2.3", "abc", "."):
                self.assertEqual((cell.data_type, cell.value), ("s", text), name)
                texts += 1
            else:
                self.assertEqual(cell.data_type, "n", name)
                self.assertEqual(cell.value, float(text), name)
                numbers += 1
        self.assertEqual((numbers, texts, empties), (26, 3, 6))

    def test_nothing_else_written(self):
        written = set(LABELS) | set(BOXES)
        self.assertEqual(len(written), 53)
        # Fresh: looking at a cell makes openpyxl create it.
        sheet = openpyxl.load_workbook(self.path).active
        self.assertEqual(sheet.dimensions, "B2:F18")
        for row in sheet.iter_rows():
            for cell in row:
                if cell.coordinate not in written:
                    self.assertIsNone(cell.value, cell.coordinate)
        for name in ["B4", "F4", "B13", "F13", "B5", "D2", "F3", "D14", "F18"]:
            self.assertIsNone(self.sheet[name].value, name)


class DecimalComma(unittest.TestCase):
    def test_numbers_read_with_the_users_separator(self):
        texts = dict(TEXTS, edtts1="19,5", edtxd1="49.6")
        path = export(texts, ",")
        try:
            sheet = openpyxl.load_workbook(path).active
            self.assertEqual((sheet["C7"].data_type, sheet["C7"].value), ("n", 19.5))
            self.assertEqual((sheet["C8"].data_type, sheet["C8"].value), ("s", "49.6"))
        finally:
            shutil.rmtree(os.path.dirname(path))


class CellTexts(unittest.TestCase):
    def test_every_text_arrives_whole(self):
        cases = [
            "12\0ab",                 # a pasted NUL
            "_x0041_",                # looks like an escape: stays as typed
            "_x005F_ and _x000d_",
            "_x004G_ _X0041_ _x0041",  # no escapes
            "a\rb\r\nc",             # a carriage return is no line feed
            "\x01\x08\x0b\x0c\x1f\x7f",
            "\ufffe\uffff",
            "\U0001F600 空气",
            " 1\t2\n ",
        ]
        boxes = [box for box in BOXES.values() if box.startswith("edtt")]
        texts = dict(TEXTS, **dict(zip(boxes, cases)))
        path = export(texts)
        try:
            openpyxl.load_workbook(path)  # well-formed
            written = text_cells(path)
            cell = {box: name for name, box in BOXES.items()}
            for box, text in zip(boxes, cases):
                self.assertEqual(written[cell[box]], text, repr(text))
        finally:
            shutil.rmtree(os.path.dirname(path))


class TemporaryFolder(unittest.TestCase):
    def folder_of_export(self, tmpdir):
        path = export(TEXTS, env=dict(os.environ, TMPDIR=tmpdir))
        shutil.rmtree(os.path.dirname(path))
        return os.path.dirname(os.path.dirname(path))

    def test_the_configured_one_or_else_the_systems(self):
        with tempfile.TemporaryDirectory() as own:
            a_file = os.path.join(own, "file")
            open(a_file, "w").close()
            cases = [(own, own), ("", "/tmp"), (own + "/missing", "/tmp"), (a_file, "/tmp")]
            if os.geteuid() != 0:  # root writes anywhere
                locked = os.path.join(own, "locked")
                os.mkdir(locked, 0o500)
                cases.append((locked, "/tmp"))
            for tmpdir, expected in cases:
                self.assertEqual(self.folder_of_export(tmpdir), os.path.realpath(expected),
                                 tmpdir)


class Locale(unittest.TestCase):
    @unittest.skipUnless(os.environ.get("LC_ALL"), "the C library's default locale")
    def test_is_the_one_asked_for(self):
        # Else the run would test nothing.
        locale.setlocale(locale.LC_ALL, "")
        point = {"de_DE.UTF-8": ",", "en_US.UTF-8": "."}[os.environ["LC_ALL"]]
        self.assertEqual(locale.localeconv()["decimal_point"], point)


if __name__ == "__main__":
    WRITER = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v"])
