# tests/companion/limit_literals.py ROOT - femtool takes the programs' table limits (MAXNP, MAXEL,
# MAXBW, ...) from their tables.h, never as typed numbers. Reads the limits of stress/, fieldsolve/
# and onedim/ tables.h, then flags every line of companion/ where a limit's value stands as a
# number beside a word that names what the limit bounds (the count it caps, "limit", "at most",
# ...): such a line restates the limit, and goes silently wrong when the program's table changes.
# Prints each such line and exits 1 when there is one. Before the tree it checks itself on a few
# lines that it must flag and must pass.
import os
import re
import sys

HEADERS = ('stress/tables.h', 'fieldsolve/tables.h', 'onedim/tables.h')

# What each limit bounds, as words that stand near it where it is meant.
BOUNDS = {
    'MAXNP': r'NUMNP|nodes|nodal points',
    'MAXEL': r'NUMEL|NE|elements',
    'MAXMAT': r'NUMMAT|materials?',
    'MAXSL': r'NUMSL|surface loads?',
    'MAXBW': r'IBAND|MBAND|band|matrices',
    'MAXEQ': r'NEQ|equations?',
    'MAXLIST': r'statement|values',
    'MAXBC': r'NBC|prescribed',
    'MAXLINE': r'NLINE|lines? of flow',
    'MAXLINEEL': r'NELINE|lines? of flow',
    'MAXTC': r'NUMTC|tractions?',
    'MAXOUT': r'NTIME|output times?',
    'MAXSTEPS': r'steps?|TTOTAL',
}
GENERIC = r'at most|limit of|exceed\w*|MAX[A-Z]*'


def read_limits(root):
    """(name, value) of every MAX constant of the three headers, derived ones evaluated."""
    limits = []
    for header in HEADERS:
        known = {}
        with open(os.path.join(root, header)) as f:
            for name, expr in re.findall(r'constexpr\s+[\w ]+?\s+(MAX\w+)\s*=\s*([^;]+);', f.read()):
                value = eval(expr, {}, dict(known))  # the headers' own arithmetic: 2 * MAXNP + 16
                known[name] = value
                limits.append((name, int(value)))
    return limits


def offending(line, limits):
    """The limits whose value stands in the code of line (its comment left out) as a number, beside
    a word of what it bounds."""
    line = line.split('//')[0]
    found = []
    for name, value in limits:
        if not re.search(r'(?<![\w.])%d(?![\w.])' % value, line):
            continue
        words = BOUNDS.get(name, '') + '|' + GENERIC
        if re.search(r'\b(%s)\b' % words, line) and name not in line:
            found.append(name)
    return found


def self_check(limits):
    """The scan must flag a restated limit and pass the same line written with the name."""
    value = dict(limits)
    must_flag = ['  if (NUMNP > %d) return;' % value['MAXNP'],
                 '": the matrices hold at most %d"' % value['MAXBW'],
                 '{NBC, 0, %d, "NBC"},' % value['MAXBC']]
    must_pass = ['  if (NUMNP > korvel::MAXNP) return;',
                 '  if (MBAND < 2 || MBAND > onedim::MAXBW)',
                 '  double x = 220.5;  // no count']
    ok = True
    for line in must_flag:
        if not offending(line, limits):
            print('limit_literals: the scan misses a restated limit in: ' + line)
            ok = False
    for line in must_pass:
        if offending(line, limits):
            print('limit_literals: the scan flags a sound line: ' + line)
            ok = False
    return ok


def main():
    root = sys.argv[1]
    limits = read_limits(root)
    if len(limits) < 10 or not self_check(limits):
        print('limit_literals: the limits of the headers could not be read')
        return 1
    bad = 0
    for folder, dirs, files in os.walk(os.path.join(root, 'companion')):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            with open(path, errors='replace') as f:
                for number, line in enumerate(f, 1):
                    for limit in offending(line, limits):
                        print('%s:%d: %s typed as a number: %s' % (os.path.relpath(path, root), number,
                                                                   limit, line.strip()))
                        bad += 1
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
