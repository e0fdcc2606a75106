#!/usr/bin/env python3
"""Lists the files that must stay out of the unity batches because their file-local functions
would overload a neighbour's.

Two files of one library that each define a function of one name in an anonymous namespace (or
static) with different parameters compile without an error when a unity batch puts them together,
but a call in the later file may then pick the earlier file's function. Give this a Debug build
folder made without batches (cmake -DCMAKE_UNITY_BUILD=OFF ...; built), and it prints, per folder,
the files to name in that folder's zelvo_unity_skip(...): every file of such a pair but the first.

    tools/unity_overloads.py build/plain
"""
import collections
import pathlib
import re
import subprocess
import sys

# A plain function's demangled name: qualifiers, name, parameters.
FUNCTION = re.compile(r'^((?:\w+::)*)(\w+)\(([^()]*)\)( const)?$')


def local_functions(obj):
    """(qualified name, parameters) of the file-local functions defined in one object file."""
    listing = subprocess.run(['nm', '-C', '--defined-only', str(obj)],
                             capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        fields = line.split(' ', 2)
        if len(fields) < 3 or fields[1] != 't':
            continue
        match = FUNCTION.match(fields[2].replace('(anonymous namespace)', 'anonymous'))
        if match:
            yield match.group(1) + match.group(2), match.group(3)


def main(build):
    skips = collections.defaultdict(set)
    for target in sorted(build.glob('**/CMakeFiles/*.dir')):
        folder = target.parent.parent.relative_to(build)
        objects = [o for o in target.rglob('*.o') if '_autogen' not in str(o)]
        overloads = collections.defaultdict(lambda: collections.defaultdict(set))
        for obj in objects:
            for name, parameters in local_functions(obj):
                overloads[name][parameters].add(obj.name.removesuffix('.o'))
        for name, by_parameters in sorted(overloads.items()):
            files = sorted(set().union(*by_parameters.values()))
            if len(by_parameters) > 1 and len(files) > 1:
                print(f'{folder}: {name} in {" ".join(files)}', file=sys.stderr)
                skips[folder].update(files[1:])
    for folder, files in sorted(skips.items()):
        print(f'{folder}: zelvo_unity_skip({" ".join(sorted(files))})')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1]))
