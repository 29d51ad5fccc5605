# tests/docs/check_rooms.py ROOT - femtool's rooms (the folders of companion/) include each
# other without a cycle, and none includes commands/, where the command line sits on top of
# them all. Prints the includes between rooms, then each cycle or upward include found, and
# exits 1 when there is one.
import os
import re
import sys

INCLUDE = re.compile(r'#include "companion/([a-z_]+)/')


def room_includes(companion):
    """For each room, the set of other rooms whose headers its files include."""
    edges = {}
    for room in sorted(os.listdir(companion)):
        folder = os.path.join(companion, room)
        if not os.path.isdir(folder):
            continue
        edges[room] = set()
        for base, _, files in os.walk(folder):
            for name in files:
                if name.endswith(('.h', '.cpp')):
                    with open(os.path.join(base, name), errors='replace') as f:
                        edges[room].update(INCLUDE.findall(f.read()))
        edges[room].discard(room)
    return edges


def cycle_from(start, edges):
    """A path from start back to start through the rooms' includes, or None."""
    stack, seen = [(start, [start])], set()
    while stack:
        room, path = stack.pop()
        for next_room in sorted(edges.get(room, ())):
            if next_room == start:
                return path + [start]
            if next_room not in seen:
                seen.add(next_room)
                stack.append((next_room, path + [next_room]))
    return None


def main():
    companion = os.path.join(sys.argv[1], 'companion')
    edges = room_includes(companion)
    faults = []
    for room, used in edges.items():
        print(f'{room}: {" ".join(sorted(used)) or "-"}')
        if room != 'commands' and 'commands' in used:
            faults.append(f'{room} includes commands/, which sits on top of every room')
        cycle = cycle_from(room, edges)
        if cycle and min(cycle[:-1]) == room:  # each cycle once, from its first room
            faults.append('include cycle: ' + ' -> '.join(cycle))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
