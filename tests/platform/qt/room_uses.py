#!/usr/bin/env python3
"""Checks the windowing half's rooms against what the build says of them.

Usage: room_uses.py PLATFORM_QT_DIR ROOM=USED,ROOMS ...
Each argument after the folder names a room and the rooms it links. The
folder must hold rooms only (and its CMakeLists.txt), and a file in a room may
include headers only of its own room and of the rooms it links. Exit status 0
when that holds; otherwise each fault is printed as "file[:line]: fault".
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s+"platform/qt/([^"]+)"')


def faults_in(top, uses):
    faults = []
    for path in sorted(top.iterdir()):
        if path.is_dir() and path.name not in uses:
            faults.append(f"{path}: a folder that is no room of the build")
        elif path.is_file() and path.name != "CMakeLists.txt":
            faults.append(f"{path}: a file outside the rooms")
    for room in sorted(uses):
        for path in sorted((top / room).iterdir()):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match is None:
                    continue
                used, slash, _ = match.group(1).partition("/")
                if not slash:
                    faults.append(f"{path}:{number}: includes {match.group(1)}, which is in no room")
                elif used not in uses[room]:
                    faults.append(f"{path}:{number}: {room}/ uses {used}/, which it does not link")
    return faults


def main():
    top = Path(sys.argv[1])
    uses = {}
    for argument in sys.argv[2:]:
        room, _, used = argument.partition("=")
        uses[room] = {room, *filter(None, used.split(","))}
    faults = faults_in(top, uses)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
