#!/usr/bin/env python3
"""Checks the windowing half's rooms against what the build says of them.

Usage: room_uses.py [--one-way] PLATFORM_QT_DIR ROOM=USED,ROOMS ...
Each argument after the folder names a room and the rooms it links. The
folder must hold rooms only (and its CMakeLists.txt), and a file in a room may
include headers only of its own room and of the rooms it links. With
--one-way, the rooms must also use each other one way only: a circle among
the declared uses is a fault, named room by room ("a -> b -> a"). Exit
status 0 when that holds; otherwise each fault is printed as
"file[:line]: fault" or "rooms: fault".
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s+"platform/qt/([^"]+)"')


def include_faults(top, uses):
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


def circles(uses):
    """Every circle among the rooms' uses, each once: written from its room
    first in name order, it is found by the walk from that room alone."""
    found = []

    def walk(path):
        for used in sorted(uses.get(path[-1], ())):
            if used == path[-1] or used < path[0]:
                continue
            if used == path[0]:
                found.append(path + [used])
            elif used not in path:
                walk(path + [used])

    for room in sorted(uses):
        walk([room])
    return found


def circle_faults(uses):
    return [f"rooms: a circle of uses, {' -> '.join(circle)}" for circle in circles(uses)]


def main(arguments):
    one_way = "--one-way" in arguments
    arguments = [argument for argument in arguments if argument != "--one-way"]
    top = Path(arguments[0])
    uses = {}
    for argument in arguments[1:]:
        room, _, used = argument.partition("=")
        uses[room] = {room, *filter(None, used.split(","))}
    faults = include_faults(top, uses)
    if one_way:
        faults += circle_faults(uses)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
