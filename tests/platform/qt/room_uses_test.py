#!/usr/bin/env python3
"""The rooms' check itself, on small trees of rooms of its own."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("room_uses.py")


def run_check(files, uses, one_way):
    """Runs the check on a tree of the given files ({path: text}); returns
    its exit status and what it printed."""
    with tempfile.TemporaryDirectory() as top:
        for name, text in files.items():
            path = Path(top, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        arguments = (["--one-way"] if one_way else []) + [top] + [f"{room}={','.join(used)}" for room, used in uses.items()]
        done = subprocess.run([sys.executable, CHECK, *arguments], capture_output=True, text=True, check=False)
        return done.returncode, done.stdout.replace(top, "TOP")


def include(room, header):
    return f'#include "platform/qt/{room}/{header}"\n'


# Three rooms: frames use bars and keys, bars use keys.
ONE_WAY_FILES = {
    "frames/Frame.cpp": include("bars", "Bar.h") + include("keys", "Key.h"),
    "bars/Bar.h": include("keys", "Key.h"),
    "keys/Key.h": "",
}
ONE_WAY_USES = {"frames": ["bars", "keys"], "bars": ["keys"], "keys": []}


class RoomUsesTest(unittest.TestCase):
    def test_rooms_used_one_way_pass(self):
        for one_way in (False, True):
            with self.subTest(one_way=one_way):
                self.assertEqual(run_check(ONE_WAY_FILES, ONE_WAY_USES, one_way), (0, ""))

    def test_a_circle_fails_only_when_asked_and_is_named(self):
        files = {**ONE_WAY_FILES, "keys/Key.h": include("frames", "Frame.h"), "frames/Frame.h": ""}
        uses = {**ONE_WAY_USES, "keys": ["frames"]}
        self.assertEqual(run_check(files, uses, one_way=False), (0, ""))
        status, printed = run_check(files, uses, one_way=True)
        self.assertEqual(status, 1)
        self.assertEqual(
            printed.splitlines(),
            ["rooms: a circle of uses, bars -> keys -> frames -> bars", "rooms: a circle of uses, frames -> keys -> frames"])

    def test_undeclared_or_roomless_includes_fail(self):
        cases = {
            "a use the build does not declare": (include("frames", "Frame.h"), "bars/ uses frames/, which it does not link"),
            "a header in no room": ('#include "platform/qt/Loose.h"\n', "includes Loose.h, which is in no room"),
        }
        for name, (text, fault) in cases.items():
            with self.subTest(name):
                files = {**ONE_WAY_FILES, "frames/Frame.h": "", "bars/Bar.cpp": "\n" + text}
                self.assertEqual(run_check(files, ONE_WAY_USES, one_way=True), (1, f"TOP/bars/Bar.cpp:2: {fault}\n"))

    def test_a_folder_or_file_outside_the_rooms_fails(self):
        files = {**ONE_WAY_FILES, "stray/Stray.h": "", "Loose.cpp": ""}
        self.assertEqual(
            run_check(files, ONE_WAY_USES, one_way=False),
            (1, "TOP/Loose.cpp: a file outside the rooms\nTOP/stray: a folder that is no room of the build\n"))


if __name__ == "__main__":
    unittest.main()
