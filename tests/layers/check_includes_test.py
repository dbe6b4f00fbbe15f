#!/usr/bin/env python3
"""The include check refuses each way an upward include could be spelt: it is run on
a small tree of its own, clean first, then with one planted violation at a time."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_includes.py")

# A tree that keeps the order: each file includes what lies below it, spelt every way.
CLEAN = {
    "engine/base/Ref.h": "#pragma once\n#include <vector>\n",
    "engine/scene/Node.h": '#include "../base/Ref.h"\n#include "engine/base/Ref.h"\n',
    "engine/action/Move.h": '#include "engine/scene/Node.h"\n#include "../event/Touch.h"\n',
    "engine/event/Touch.h": "#include <engine/base/Ref.h>\n",
    "state/Store.h": '#include "engine/scene/Node.h"\n#include "services/Sound.h"\n',
    "services/Sound.h": '#include "state/Store.h"\n',
    "widgets/Popup.h": "#include <widgets/Frame.h>\n#include <SDL.h>\n",
    "widgets/Frame.h": '#include "Popup.h"\n',
    "menus/Menu.cpp": '#include "widgets/Popup.h"\n#include "Menu.h"\n',
    "menus/Menu.h": "",
    "main/Scene.cpp": '#include "menus/Menu.h"\n',
    "app/main.cpp": '#include "host/Desktop.h"\n',
    "host/Desktop.h": '#include "main/Scene.h"\n',
    "tests/menus/MenuTest.cpp": '#include "app/Flow.h"\n',
    "tools/Sim.cpp": '#include "main/Scene.h"\n',
}

# One planted file per way of reaching upward or outside the order.
PLANTED = {
    "plain quoted include of a higher layer": ("state/Up.cpp", '#include "widgets/Popup.h"\n'),
    "a screen including another screen": ("menus/Peek.cpp", '#include "story/Talk.h"\n'),
    "climbing out with ../": ("widgets/Sneak.cpp", '#include "../menus/Menu.h"\n'),
    "../ hidden inside a path": ("engine/scene/Sneak.h", '#include "engine/../main/Scene.cpp"\n'),
    "angle brackets": ("story/Talk.h", "#include <main/Scene.cpp>\n"),
    "spaces and a continued line": ("field/Walk.hpp", '  #  include \\\n  "app/Flow.h"\n'),
    "a header suffix other than .h": ("battle/Raid.inl", '#include "main/Scene.cpp"\n'),
    "a source suffix other than .cpp": ("battle/Raid.cc", '#include "main/Scene.cpp"\n'),
    "a folder outside the order": ("main/Debug.cpp", '#include "tests/menus/MenuTest.cpp"\n'),
    "a file at the top of the tree": ("widgets/Config.cpp", '#include "config.h"\n'),
    "an include the check cannot read": ("field/Macro.cpp", "#include PEACE_HEADER\n"),
    "a new folder of sources": ("util/Strings.cpp", "int strings;\n"),
    "an engine folder including a higher one": ("engine/event/Peek.cpp", '#include "engine/scene/Node.h"\n'),
    "engine folders of one rank": ("engine/ui/Tween.cpp", '#include "../action/Move.h"\n'),
    "an engine folder the order does not know": ("engine/util/Strings.cpp", "int strings;\n"),
}


def write(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckIncludes(unittest.TestCase):
    def test_a_tree_that_keeps_the_order_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            write(root, CLEAN)
            (root / "config.h").write_text("")
            result = run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_planted_violation_is_refused(self):
        for kind, (name, text) in PLANTED.items():
            with self.subTest(kind), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                write(root, CLEAN)
                (root / "config.h").write_text("")
                write(root, {name: text})
                result = run_check(root)
                self.assertEqual(result.returncode, 1, f"{kind}: {result.stdout}")
                self.assertIn(name.split("/")[0], result.stdout)


if __name__ == "__main__":
    unittest.main()
