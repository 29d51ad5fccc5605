#!/usr/bin/env python3
"""compare_femtool.py ROOT BASE_FEMTOOL NEW_FEMTOOL OUT [MUTANTS] - `femtool check --json` and
`femtool export --csv` of two builds on the same decks: the femtool and program fuzz corpora under
ROOT/fuzz/corpus and MUTANTS (default 1500) mutations of the examples and golden decks
(fuzz/mutate_decks.py, seed 20). Every deck whose outputs (standard output and error, status, the
CSV files) differ goes to OUT/<case>/ with both sides; prints the counts. Four runs at a time.
Use it beside compare-builds.sh when a change to femtool's reading must not change what it says,
or must change it only where a fault is mended."""
import concurrent.futures, pathlib, random, subprocess, sys, tempfile, shutil, json
root = pathlib.Path(sys.argv[1]); base, new, out = sys.argv[2], sys.argv[3], pathlib.Path(sys.argv[4])
mutants = int(sys.argv[5]) if len(sys.argv) > 5 else 1500
sys.path.insert(0, str(root / 'fuzz'))
import mutate_decks as md
PROGRAMS = ['korvel', 'tessan', 'umbrik']
cases = []
for name in ['femtool_check_fuzz', 'femtool_export_fuzz']:
    for f in sorted((root / 'fuzz/corpus' / name).iterdir()):
        b = f.read_bytes()
        if b: cases.append((f'{name}/{f.name}', PROGRAMS[b[0] % 3], b[1:]))
for p in PROGRAMS:
    for f in sorted((root / 'fuzz/corpus' / f'{p}_fuzz').iterdir()):
        cases.append((f'{p}_fuzz/{f.name}', p, f.read_bytes()))
rng = random.Random(20)
for p in PROGRAMS:
    starts = md.start_decks(p)
    for k in range(mutants // 3):
        cases.append((f'mutant/{p}/{k}', p, md.mutate(rng.choice(starts), rng)))

def run(binary, program, deck):
    res = {}
    with tempfile.TemporaryDirectory() as w:
        w = pathlib.Path(w); (w / 'deck.dat').write_bytes(deck)
        for mode, args in [('check', ['check', '--json', '--program', program, 'deck.dat']),
                           ('export', ['export', '--program', program, '--csv', 'csv', 'deck.dat'])]:
            try:
                d = subprocess.run([binary] + args, cwd=w, capture_output=True, timeout=60)
                res[mode] = (d.returncode, d.stdout, d.stderr)
            except subprocess.TimeoutExpired:
                res[mode] = ('timeout', b'', b'')
        files = {}
        if (w / 'csv').is_dir():
            for f in sorted((w / 'csv').iterdir()): files[f.name] = f.read_bytes()
        res['csv'] = files
    return res

def one(case):
    label, program, deck = case
    a, b = run(base, program, deck), run(new, program, deck)
    return label, program, deck, a, b

same = diff = 0
out.mkdir(parents=True, exist_ok=True)
with concurrent.futures.ThreadPoolExecutor(4) as ex:
    for label, program, deck, a, b in ex.map(one, cases):
        if a == b: same += 1; continue
        diff += 1
        d = out / label.replace('/', '_'); d.mkdir(exist_ok=True)
        (d / 'deck.dat').write_bytes(deck); (d / 'program').write_text(program)
        for side, r in (('base', a), ('new', b)):
            for mode in ('check', 'export'):
                st, so, se = r[mode]
                (d / f'{side}.{mode}.out').write_bytes(so + b'\n--stderr--\n' + se + f'\n--status {st}\n'.encode())
            for n, c in r['csv'].items(): (d / f'{side}.csv.{n}').write_bytes(c)
print(f'drift: {same} identical, {diff} differ of {len(cases)}')
