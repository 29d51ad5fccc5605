#!/usr/bin/env python3
# tests/recordio/mutable_state.py NM LIBRARY - the record layer keeps its run-wide state in three
# objects: the unit table, the console state and the exit state (docs/architecture.md says why).
# Lists every object that the built library defines in a writable section (nm's sysv format names
# the section of each symbol) and fails on any other than the three: a namespace-scope variable
# or a function-local static added anywhere in recordio/ shows here, whatever its linkage.
# Read-only data that needs relocating (.data.rel.ro*, which nm letters 'd' as well, such as a
# typeinfo) is not mutable: the loader writes it once and the run cannot.
import subprocess
import sys

ALLOWED = {'recordio::unitTable', 'recordio::consoleState', 'recordio::exitState'}
WRITABLE = ('.data', '.bss', '.tdata', '.tbss', '*COM*', 'COMMON')


def mutable_objects(nm, library):
    """(name, section) of every object defined in a writable section, once each."""
    out = subprocess.run([nm, '-C', '--defined-only', '-f', 'sysv', library],
                         check=True, capture_output=True, text=True).stdout
    found = set()
    for line in out.splitlines():
        fields = [f.strip() for f in line.split('|')]
        if len(fields) < 7 or fields[3] not in ('OBJECT', 'TLS'):
            continue
        name, section = fields[0], fields[6]
        if not section.startswith(WRITABLE) or section.startswith('.data.rel.ro'):
            continue
        if name.startswith('DW.ref.'):  # the compiler's reference to the unwinder's personality
            continue
        if name.startswith('__odr_asan'):  # AddressSanitizer's one-definition marker of a global
            continue
        found.add((name, section))
    return sorted(found)


def main():
    nm, library = sys.argv[1], sys.argv[2]
    objects = mutable_objects(nm, library)
    for name, section in objects:
        print('%-8s %s' % (section, name))
    strays = [name for name, _ in objects if name not in ALLOWED]
    missing = ALLOWED - {name for name, _ in objects}
    for name in strays:
        print('mutable state outside the unit table, the console and the exit state: ' + name)
    for name in sorted(missing):
        print('no longer found (update this check and docs/architecture.md): ' + name)
    return 1 if strays or missing else 0


if __name__ == '__main__':
    sys.exit(main())
