#!/usr/bin/env python3
"""make_corpus.py - adds the seeds of the fuzz targets to fuzz/corpus/<target>/.

Seeds come from the suite's own material: every format text in the programs' formats.h files
(format_write_fuzz and quick_write_fuzz, and the input formats for read_formatted_fuzz), and every deck of examples/
and of the golden cases (read_list_fuzz, read_formatted_fuzz, and the whole-program decks that
mutate_decks.py starts from). Each seed carries the control bytes its target reads first.
Each seed is named by its content's hash, so running it again adds only new seeds; the corpora
also hold what the campaigns found (merged with libFuzzer's -merge=1, see README.md).
"""
import hashlib
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"


def format_texts():
    """Every string constant that starts with "(" in the programs' format headers."""
    texts = set()
    for header in ROOT.glob("*/formats.h"):
        source = header.read_text()
        texts.update(m.group(1) for m in re.finditer(r'R"~\((\(.*?)\)~"', source))
        texts.update(m.group(1) for m in re.finditer(r'"(\([^"\n]*)"', source))
    return sorted(t for t in texts if t.startswith("("))


def decks():
    """Every deck of the examples and of the golden cases."""
    found = sorted(ROOT.glob("examples/*/*.dat")) + sorted(ROOT.glob("tests/*/golden/*/input/*"))
    return [p for p in found if p.is_file()]


def write(target, payload):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(payload).hexdigest()[:16]).write_bytes(payload)


def write_statement(payload):
    """A write-statement seed: format_write_fuzz and quick_write_fuzz decode the same input."""
    write("format_write_fuzz", payload)
    write("quick_write_fuzz", payload)


def main():
    programs = {"korvel_fuzz": "korvel", "tessan_fuzz": "tessan", "umbrik_fuzz": "umbrik"}
    folders = {"korvel": "stress", "tessan": "fieldsolve", "umbrik": "onedim"}
    values = bytes(range(1, 65)) + b"\x3f\x80\x00\x00\xc2\xf6\xe9\x79\x7f\x7f\xff\xff"
    for text in format_texts():
        # 16 values of the format's kinds, no wrong kind, one run-time count of 3.
        write_statement(b"\x10\x00\x01\x00" + text.encode() + b"\n" + values + b"\x00\x00\x00\x03")
    write_statement(b"\x10\x00\x01\x00(^(2X,E10.4))\n" + values + b"\x00\x00\x00\x03")
    write_statement(b"\x07\x00\x00\x00(1P,6E12.4,/,2X,'ANGLE',/,E12.4)\n" + values)
    # NaN, -NaN, infinity and -infinity among normal values, through the quick editors of single
    # fields and of rows, which must write them as the walker does.
    nonfinite = b"\x7f\xc0\x00\x00\xff\xc0\x00\x00\x7f\x80\x00\x00\xff\x80\x00\x00" + values[-12:]
    for text in (b"(E13.6)", b"(E15.4)", b"(F10.2)", b"(8(2X, E10.4))", b"(3(2X,E10.4))", b"(E10.4)"):
        write_statement(b"\x07\x00\x00\x00" + text + b"\n" + nonfinite)
    for deck in decks():
        data = deck.read_bytes()[:4096]
        for fmt in (b"(I5,A104)", b"(A104)", b"(A14)", b"(A80)", b"(16I5)"):
            write("read_formatted_fuzz", b"\x04\x68" + fmt + b"\n" + data)
        # Statements of 6 integers, 4 reals, a text and an integer with 3 reals.
        write("read_list_fuzz", bytes([6, 8 | 4, 16 | 1, 4, 6, 8 | 4, 16 | 1, 4]) + data)
    for target, program in programs.items():  # the program targets take the deck as it stands
        seeds = sorted(ROOT.glob(f"examples/{program}/*.dat"))
        seeds += sorted(ROOT.glob(f"tests/{folders[program]}/golden/*/input/*.dat"))
        for deck in seeds:
            write(target, deck.read_bytes())
    femtool_seeds(programs, folders)
    print("corpus written to", CORPUS)


def femtool_seeds(programs, folders):
    """femtool_check_fuzz and femtool_export_fuzz: a byte naming the program (0 korvel, 1 tessan,
    2 umbrik), then the deck: the examples, the golden decks and the faults found in femtool."""
    for index, program in enumerate(programs.values()):
        seeds = sorted(ROOT.glob(f"examples/{program}/*.dat"))
        seeds += sorted(ROOT.glob(f"tests/{folders[program]}/golden/*/input/*.dat"))
        seeds += sorted(ROOT.glob(f"tests/companion/decks/{program}/*.dat"))
        for deck in seeds:
            for target in ("femtool_check_fuzz", "femtool_export_fuzz"):
                write(target, bytes([index]) + deck.read_bytes())


if __name__ == "__main__":
    main()
