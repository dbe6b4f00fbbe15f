#!/usr/bin/env python3
"""Installs a build under a fresh prefix as a player would (`cmake --install`) and
checks what lands there: the program, which finds its resources on its own, the
launcher entry, an icon of every size, the software centres' description (valid
AppStream), and a manifest naming every file, which the uninstall target removes
with the game's folders.

usage: check_install.py BUILD_DIR
"""
import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ICON_SIZES = (16, 32, 48, 64, 128, 256)


def png_size(path):
    data = path.read_bytes()[:24]
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", data[16:24])


def check(prefix, build):
    program = prefix / "bin" / "peace"
    assert os.access(program, os.X_OK), "the program is not installed"
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(prefix / "share" / "applications" / "peace.desktop", encoding="utf-8")
    desktop = entry["Desktop Entry"]
    assert desktop["Exec"] == "peace" and desktop["Icon"] == "peace" and desktop["Type"] == "Application"
    for size in ICON_SIZES:
        icon = prefix / "share" / "icons" / "hicolor" / f"{size}x{size}" / "apps" / "peace.png"
        assert png_size(icon) == (size, size), f"{icon} is not {size}x{size}"

    # Started from elsewhere, it finds the installed resources: the splash shows.
    with tempfile.TemporaryDirectory() as elsewhere:
        run = subprocess.run([str(program), "--headless", "--save-dir", elsewhere + "/save"],
                             input="frames 2\ndump splash.json\nquit\n", capture_output=True, text=True,
                             cwd=elsewhere, timeout=120)
        assert run.returncode == 0, run.stderr
        assert run.stdout.splitlines()[-1] == "ok quit", run.stdout
        assert "cannot" not in run.stderr, run.stderr
        assert '"TopScene"' in Path(elsewhere, "splash.json").read_text(encoding="utf-8")

    metainfo = prefix / "share" / "metainfo" / "peace.metainfo.xml"
    assert metainfo.is_file(), "no AppStream description"
    if shutil.which("appstreamcli"):
        valid = subprocess.run(["appstreamcli", "validate", "--no-net", str(metainfo)], capture_output=True, text=True)
        assert valid.returncode == 0, valid.stdout + valid.stderr

    listed = {Path(line) for line in (build / "install_manifest.txt").read_text().split("\n") if line}
    files = {path for path in prefix.rglob("*") if path.is_file()}
    assert files == listed, f"installed but not in the manifest: {sorted(files - listed)[:5]}"


def check_uninstall(prefix, build):
    subprocess.run(["cmake", f"-DMANIFEST={build / 'install_manifest.txt'}", "-P",
                    str(Path(__file__).resolve().parents[2] / "resources" / "uninstall.cmake")],
                   check=True, stdout=subprocess.DEVNULL)
    left = [path for path in prefix.rglob("*") if path.is_file()]
    assert not left, f"left after uninstalling: {left[:5]}"
    assert not (prefix / "share" / "peace").exists(), "the game's folders stay after uninstalling"


def main():
    build = Path(sys.argv[1]).resolve()
    manifest = build / "install_manifest.txt"
    # The player's own install is removed by its manifest: it comes back afterwards.
    kept = manifest.read_bytes() if manifest.exists() else None
    try:
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", str(build), "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            check(Path(prefix), build)
            check_uninstall(Path(prefix), build)
    finally:
        if kept is None:
            manifest.unlink(missing_ok=True)
        else:
            manifest.write_bytes(kept)
    print("installed and started")
    return 0


if __name__ == "__main__":
    sys.exit(main())
