#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs into the folders beside this script.

Each seed is laid out as its fuzzer reads it (see the comment at the top of
each fuzzer's source); run this again after changing a layout. Inputs that
fuzzing found faults with are kept beside the seeds, named after the fault.
"""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def write(fuzzer, name, data):
    os.makedirs(os.path.join(here, fuzzer), exist_ok=True)
    with open(os.path.join(here, fuzzer, name), "wb") as f:
        f.write(data)


# The viewer's seven columns.
viewer_columns = [(0, 65, 0x4100), (100, 40, 0x0400), (160, 60, 0x4200), (230, 70, 0x0000),
                  (330, 70, 0x0100), (410, 60, 0x4000), (480, 40, 0x0200)]


def row(delimiter, columns, text, grid=(6, 0), metrics=(12, 4), item=(10, 100, 535, 132), answers=()):
    data = struct.pack("<cB", delimiter, len(columns))
    for offset, width, style in columns:
        data += struct.pack("<HHI", offset, width, style)
    data += struct.pack("<II", *grid) + struct.pack("<ii", *metrics) + struct.pack("<iiii", *item)
    data += struct.pack("<B", len(answers)) + b"".join(struct.pack("<i", a) for a in answers)
    return data + text


write("row_format_fuzzer", "viewer-row", row(b",", viewer_columns, b"Smith,, John,42,,,x"))
write("row_format_fuzzer", "tab-escapes", row(b"\t", viewer_columns[:2], b"a\t\tb\td"))
write("row_format_fuzzer", "wrapped-answers", row(b",", viewer_columns[:1], b"red green blue", answers=(10, 0, 4)))
write("row_format_fuzzer", "placeholder-delimiter", row(b"\x7f", viewer_columns, b"a\x7f\x7fb\x7fc"))
# Fields longer than a narrow column's drawing call reads, each handed out in
# part: left, right, centred, wrapped, and one with a pair that is not.
write("row_format_fuzzer", "long-fields-in-narrow-columns",
      row(b",", [(0, 0, 0x0000), (10, 10, 0x0200), (30, 10, 0x0100), (50, 10, 0x4000), (70, 10, 0x0000)],
          b",".join([b"left " * 300, b"right " * 300, b"centre " * 300, b"wrapped " * 300, b"pair,, " * 300])))
write("row_format_fuzzer", "edges-of-range",
      row(b";", [(65535, 65535, 0x4000), (0, 0, 0)], b" a ; b ",
          metrics=(0x7FFFFFFF, 1), item=(0x7FFFFFF0, -0x80000000, -0x80000000, 0x7FFFFFFF)))
write("row_format_fuzzer", "no-columns", row(b",", [], b"a,b"))


# reading: 0 in order by the taker, 1 in order by a thread, 2 at offsets by
# the taker, 3 at offsets by threads.
def table(file, block=63, pieces=(255,), fails=0, reading=1):
    return struct.pack("<BB", block, len(pieces) - 1) + bytes(pieces) + struct.pack("<HB", fails, reading) + file


write("table_reading_fuzzer", "semicolons", table(b";\na;b;c\nd;e;f\n"))
write("table_reading_fuzzer", "crlf-bom-last-line", table(b"\xef\xbb\xbf|\r\na|b\r\n\r\nlast", pieces=(3, 0, 7)))
write("table_reading_fuzzer", "nul-and-long-line", table(b"\0\n" + b"x" * 300 + b"\0y\n", block=0, pieces=(1, 200), reading=3))
write("table_reading_fuzzer", "read-fails", table(b",\na,b\nc,d\ne", pieces=(4,), fails=9))
write("table_reading_fuzzer", "read-at-offsets-fails", table(b",\na,b\nc,d\ne,f\n", block=3, pieces=(2, 0), fails=11, reading=3))
write("table_reading_fuzzer", "crlf-across-blocks", table(b";\r\na\r\nbc\r\n\r\nd", block=1, pieces=(5,), reading=2))
write("table_reading_fuzzer", "only-delimiter", table(b"\r"))
write("table_reading_fuzzer", "utf16-mark", table(b"\xff\xfe;\x00\n\x00a\x00;\x00b\x00\n\x00", pieces=(3,)))
write("table_reading_fuzzer", "lines-end-in-cr-alone", table(b";\ra;b\rc;d\r", pieces=(2, 0)))


def wrap(text, width=40, left=0, bits=0x00):
    return struct.pack("<Bbh", bits, left, width) + text


write("word_break_fuzzer", "words", wrap(b"red green blue"))
write("word_break_fuzzer", "multibyte-right", wrap("äöü ß 日本語 😀".encode(), width=12, bits=0x02))
write("word_break_fuzzer", "invalid-explicit", wrap(b"\xe2\x82x\xff\xf0\x9f\x98 \xc3", width=3, bits=0x20))
write("word_break_fuzzer", "line-ends-centred", wrap(b"a\r\nb\rc\n\nd   e", width=20, bits=0x09))
write("word_break_fuzzer", "no-width", wrap(b"abc def", width=0, left=-5, bits=0x14))
write("word_break_fuzzer", "wide", struct.pack("<BbI", 0x40, 0, 0x7FFFFFFF) + b"wide line of text")
