# tests/docs/check_names.py ROOT DOC... - every file and function a document names in backticks
# must exist: a path with a slash below ROOT, a bare file or folder name somewhere below ROOT, an
# identifier (optionally qualified, as recordio::stopRun) as a whole word in a source file of ROOT.
# Prints each name that is missing and exits 1 when there is one.
import os
import re
import sys

SOURCE_ENDINGS = ('.h', '.cpp', '.py', '.sh', '.cmake', '.txt', '.json')
SKIPPED = {'build', '.git', 'out'}


def scan_tree(root):
    """The identifiers of every source file, and the name of every file and folder."""
    words, entries = set(), set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIPPED]
        entries.update(dirs)
        entries.update(files)
        for name in files:
            if name.endswith(SOURCE_ENDINGS) or name == 'Makefile':
                with open(os.path.join(folder, name), errors='replace') as f:
                    words.update(re.findall(r'[A-Za-z_][A-Za-z_0-9]*', f.read()))
    return words, entries


def names_in(text):
    for span in re.findall(r'`([^`\n]+)`', text):
        if ' ' in span or '<' in span or span.startswith(('-', '.', '../')):
            continue  # a command, a pattern, an option or a place outside the tree
        yield span


def missing_names(root, doc, words, entries):
    with open(doc) as f:
        text = f.read()
    for name in names_in(text):
        path = name.rstrip('/')
        if '/' in path:  # a path from the top of the tree
            if not os.path.exists(os.path.join(root, path)):
                yield name
        elif name.endswith('/') or re.search(r'\.(h|cpp|py|sh|md|cmake|txt)$', name):
            if path not in entries:  # a file or folder name found somewhere in the tree
                yield name
        elif re.fullmatch(r'[A-Za-z_][A-Za-z_0-9]*(::[A-Za-z_][A-Za-z_0-9]*)*', name):
            if any(part not in words for part in name.split('::')):
                yield name


def main():
    root, docs = sys.argv[1], sys.argv[2:]
    words, entries = scan_tree(root)
    missing = [(doc, name) for doc in docs for name in missing_names(root, doc, words, entries)]
    for doc, name in missing:
        print(f'{os.path.relpath(doc, root)}: `{name}` names nothing in the tree')
    print(f'{len(missing)} missing')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
