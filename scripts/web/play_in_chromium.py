#!/usr/bin/python3
"""Plays the browser build in headless Chromium, as a player would, and measures it.

Serves the build folder on 127.0.0.1 with Python's http.server, drives Debian's
chromium through chromium-driver and Debian's Selenium (python3-selenium), and
reads the game through the page's own `peace_dump` (the headless driver's dump).
Besides the play it checks what makes the page one people keep: the game starts
before its second package arrives (the server holds it back until the splash is up),
the loading bar moves, the manifest and the service worker are there, persistent
storage was asked for, the sound stops while the page is hidden and after 終了, and
with the server stopped a second visit still loads both packages from the cache.

    play_in_chromium.py BUILD_WEB_DIR
"""

import gzip
import http.server
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import time
from functools import partial
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.actions import interaction

DESIGN = (640, 1136)
# Design points (origin bottom-left) of the controls the opening asks for.
SPLASH = (320, 368)
BOOK_NEXT = (582, 150)
BOOK_START = (320, 268)
TALK_WINDOW = (320, 339)
# Keys of the save: the opening seen (game flag 0), the save's birthday.
OPENING_SEEN = "FAS4665P_0"
BIRTHDAY = "IAPOWI01"
# The game mode (1: free play, where the options and their import are open), and
# what else a save past its tutorials holds: game flags 0 to 4 set, the button bar
# unmasked, the player in the first area, every area at level 1, the first area's
# story seen.
GAME_MODE = "FSFSSFQP"
FREE_PLAY = 1
FREE_PLAY_SAVE = {
    "dataint.db": {GAME_MODE: FREE_PLAY, "OQIK48S6": 0, "MASK665Q": 0, **{f"FAS4665P_{n}": 1 for n in range(5)},
                   **{f"S6ASER6S_{area}": 1 for area in range(14)}},
    "dataBool.db": {"FAS4665Q_0": True},
}
FRAME_SECONDS = 10
# What the first visit downloads before the game's first frame, compressed: the test
# fails above it. The second package comes after the first frame.
FIRST_DOWNLOAD_LIMIT_MB = 8
FIRST_DOWNLOAD = ["peace.html", "peace.js", "peace.wasm", "peace.data", "peace.webmanifest", "sw.js",
                  "icons/peace_32.png"]
SECOND_DOWNLOAD = ["peace-late.js", "peace-late.data"]
LATE_PACKAGE = "/peace-late.data"
# The first visit's line, shared by everything the server sends then: 20 Mbit/s
# (the splash's time is measured on it).
SLOW_LINE_BYTES_PER_S = 20e6 / 8
# What the quit question's 終了 and the exit advertisement's close are named.
QUIT_BUTTON = "quit_question_quit"
EXIT_AD_CLOSE = "house_ad_close"


class Failure(Exception):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the build. The first request for the second package fails, as on a
    broken line, and the next one waits until `late_released` is set, as on a slow
    one, so the test sees the game start without it and the page try again."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream", ".js": "text/javascript"}
    late_failures_left = 1
    late_released = threading.Event()
    late_asked = threading.Event()
    # Bytes a second of the one line all answers share, while set (None: as fast as it goes).
    line_rate = None
    line_lock = threading.Lock()
    line_free_at = 0.0

    def copyfile(self, source, destination):
        while True:
            chunk = source.read(64 * 1024)
            if not chunk:
                return
            if QuietHandler.line_rate:
                with QuietHandler.line_lock:
                    start = max(time.monotonic(), QuietHandler.line_free_at)
                    QuietHandler.line_free_at = start + len(chunk) / QuietHandler.line_rate
                    done = QuietHandler.line_free_at
                time.sleep(max(0.0, done - time.monotonic()))
            destination.write(chunk)

    def do_GET(self):
        if self.path.split("?")[0] == LATE_PACKAGE:
            if QuietHandler.late_failures_left > 0:
                QuietHandler.late_failures_left -= 1
                self.send_error(503, "busy")
                return
            QuietHandler.late_asked.set()
            QuietHandler.late_released.wait(120)
        super().do_GET()

    def log_message(self, *args):
        pass


def serve(folder: Path):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), partial(QuietHandler, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def program(setting: str, name: str) -> str:
    found = os.environ.get(setting) or shutil.which(name)
    if not found:
        raise Failure(f"{name} not found (install it, or name it in {setting})")
    return found


def open_browser(profile: str):
    options = webdriver.ChromeOptions()
    options.binary_location = program("PEACE_CHROMIUM", "chromium")
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 # WebGL in software, for our own page only.
                 "--enable-unsafe-swiftshader",
                 f"--user-data-dir={profile}", "--window-size=600,1000",
                 # Sound may start without a gesture of a real player.
                 "--autoplay-policy=no-user-gesture-required"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(executable_path=program("PEACE_CHROMEDRIVER", "chromedriver"))
    return webdriver.Chrome(service=service, options=options)


class Page:
    def __init__(self, browser, shots: Path):
        self.browser = browser
        self.shots = shots

    def wait_for(self, what: str, check, seconds: float = 30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            result = check()
            if result:
                return result
            time.sleep(0.1)
        raise Failure(f"waited {seconds} s for {what}; the page's console:\n" + self.console())

    def console(self) -> str:
        try:
            return "\n".join(entry["message"] for entry in self.browser.get_log("browser"))
        except Exception:  # the log is a help, not the test
            return ""

    def dump(self):
        text = self.browser.execute_script(
            "return (typeof Module !== 'undefined' && Module.calledRun && Module._peace_dump)"
            " ? Module.ccall('peace_dump', 'string', [], []) : null;")
        return json.loads(text) if text else None

    def scene(self) -> str:
        """The running screen: the class of the scene's first layer (TopScene, MainGameScene…)."""
        dump = self.dump()
        layers = (dump or {}).get("scene", {}) or {}
        layers = layers.get("children") or []
        return layers[0]["class"] if layers else ""

    def wait_for_scene(self, name: str, seconds: float = 30):
        self.wait_for(f"the {name}", lambda: self.scene() == name, seconds)

    def tap(self, point, design=DESIGN):
        """A mouse click at a design point (origin bottom-left) of the canvas."""
        rect = self.browser.execute_script(
            "const r = document.getElementById('canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        x = rect[0] + point[0] / design[0] * rect[2]
        y = rect[1] + (design[1] - point[1]) / design[1] * rect[3]
        mouse = PointerInput(interaction.POINTER_MOUSE, "mouse")
        actions = ActionBuilder(self.browser, mouse=mouse)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.pointer_action.pointer_down()
        actions.pointer_action.pause(0.05)
        actions.pointer_action.pointer_up()
        actions.perform()

    def shot(self, name: str) -> Path:
        path = self.shots / name
        self.browser.save_screenshot(str(path))
        print(f"test-web: shot {path}")
        return path

    def stored_file(self, name: str) -> str:
        """A save file as the browser's storage holds it (IndexedDB, emscripten's layout)."""
        return self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const open = indexedDB.open('/save');
            open.onerror = () => done(null);
            open.onsuccess = () => {
              const db = open.result;
              if (!db.objectStoreNames.contains('FILE_DATA')) { done(null); return; }
              const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/' + arguments[0]);
              get.onsuccess = () => {
                const entry = get.result;
                done(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
              };
              get.onerror = () => done(null);
            };""", name)


def check_loading_and_install(page: Page):
    progress = page.browser.execute_script("return window.peacePage.progress;")
    if len(set(progress)) < 2 or progress[-1] != 100:
        raise Failure(f"the loading bar did not move to its end: {progress[:12]}")
    manifest = page.browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json()).then(done, () => done(null));""")
    if not manifest or manifest.get("display") != "standalone" or len(manifest.get("icons", [])) < 3:
        raise Failure(f"no usable web app manifest: {manifest}")
    page.wait_for("the service worker to take the page",
                  lambda: page.browser.execute_script("return !!navigator.serviceWorker.controller;"), 30)
    page.wait_for("persistent storage to be asked for",
                  lambda: page.browser.execute_script("return window.peacePage.persisted !== null;"), 10)
    print("test-web: the loading bar moved to its end, the manifest and the service worker are there, "
          f"persistent storage was asked for (granted: "
          f"{page.browser.execute_script('return window.peacePage.persisted;')})")


def audio_state(page: Page):
    return page.browser.execute_script("return window.peacePage.audioState();")


SET_VISIBILITY = """
    const hidden = arguments[0];
    Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));"""


def check_hidden_page_is_silent(page: Page):
    """The page's visibility is what a switched tab or a locked phone changes; headless
    Chromium shows every tab, so the test tells the page it is hidden as a browser does."""
    page.tap(SPLASH)  # a tap wakes the sound up, as a player's first does
    page.wait_for("the sound to start", lambda: audio_state(page) == "running", 10)
    page.browser.execute_script(SET_VISIBILITY, True)
    page.wait_for("the sound to stop while hidden", lambda: audio_state(page) == "suspended", 10)
    page.browser.execute_script(SET_VISIBILITY, False)
    page.wait_for("the sound to come back", lambda: audio_state(page) == "running", 10)
    print("test-web: a hidden page's sound is suspended, and it runs again when the page shows")


def check_quit_is_silent(page: Page):
    page.browser.execute_script("document.getElementById('canvas').focus();")
    page.browser.switch_to.active_element.send_keys("\ue00c")  # Escape: the back key
    page.wait_for("the quit question", lambda: find_named((page.dump() or {}).get("notice"), QUIT_BUTTON), 10)
    time.sleep(0.6)  # the window grows to its size
    x, y, w, h = find_named(page.dump().get("notice"), QUIT_BUTTON)["rect"]
    page.tap((x + w / 2, y + h / 2))
    close = page.wait_for("the exit advertisement", lambda: find_named((page.dump() or {}).get("overlay"),
                                                                        EXIT_AD_CLOSE), 15)
    x, y, w, h = close["rect"]
    page.tap((x + w / 2, y + h / 2))
    page.wait_for("the page to say the game has ended", lambda: page.browser.execute_script(
        "return !document.getElementById('ended').hidden;"), 15)
    page.wait_for("the sound to stop after 終了", lambda: audio_state(page) in ("suspended", "closed"), 10)
    page.shot("ended.png")
    print("test-web: after 終了 the sound stopped and the page offers つづける")


def find_shown(page: Page, name: str):
    dump = page.dump() or {}
    for root in ("notice", "overlay", "scene"):
        found = find_named(dump.get(root), name)
        if found:
            return found
    return None


def tap_named(page: Page, name: str, seconds: float = 10):
    try:
        node = page.wait_for(f"the control {name}", lambda: find_shown(page, name), seconds)
    except Failure:
        page.shot(f"no-{name}.png")
        raise
    time.sleep(0.6)  # windows grow to their size
    x, y, w, h = find_shown(page, name)["rect"]
    page.tap((x + w / 2, y + h / 2))
    return node


def put_into_free_play(page: Page, url: str):
    """Turns the browser's save into one in free play (the opening's save with the
    tutorials and the first area's story marked over), written while no game runs,
    as the options need."""
    page.browser.get(url.rsplit("/", 1)[0] + "/peace.webmanifest")  # the same origin, no game
    time.sleep(1)  # whatever the closed game still wrote is in
    written = page.browser.execute_async_script(r"""
        const done = arguments[arguments.length - 1];
        const changes = arguments[0];
        // A value as the save's property list writes it.
        const element = (value) => (typeof value === 'boolean' ? `<${value}/>` : `<integer>${value}</integer>`);
        const open = indexedDB.open('/save');
        open.onerror = () => done(false);
        open.onsuccess = () => {
          const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
          let left = Object.keys(changes).length;
          for (const [file, values] of Object.entries(changes)) {
            const get = store.get('/save/' + file);
            get.onerror = () => done(false);
            get.onsuccess = () => {
              const entry = get.result;
              if (!entry) { done(false); return; }
              let text = new TextDecoder().decode(entry.contents);
              for (const [key, value] of Object.entries(values)) {
                const stored = new RegExp('<key>' + key + '</key>\\s*(<integer>-?\\d+</integer>|<true ?/>|<false ?/>)');
                const written = `<key>${key}</key>${element(value)}`;
                text = stored.test(text) ? text.replace(stored, written) : text.replace('<dict>', '<dict>' + written);
              }
              entry.contents = new TextEncoder().encode(text);
              entry.timestamp = new Date();
              store.put(entry, '/save/' + file).onsuccess = () => { if (--left === 0) done(true); };
            };
          }
        };""", FREE_PLAY_SAVE)
    if not written:
        raise Failure("the save in the browser's storage could not be changed")


def check_save_download_and_import(page: Page, url: str, downloads: Path):
    """The options' 書き出す downloads the save; 読みこむ opens the browser's file
    chooser, and the chosen file (the download with another birthday) replaces the game."""
    put_into_free_play(page, url)
    page.browser.get(url)
    page.wait_for_scene("TopScene", 60)
    born = page.dump()["store"]["int"][BIRTHDAY]
    if page.dump()["store"]["int"].get(GAME_MODE) != FREE_PLAY:
        raise Failure("the save put into the browser's storage is not in free play")
    page.tap(SPLASH)
    page.wait_for_scene("MainGameScene", 15)
    tap_named(page, "options_button", 15)
    tap_named(page, "options_export")
    exported = page.wait_for("the save's download", lambda: sorted(downloads.glob("peace-save-*.plist")), 15)[-1]
    time.sleep(0.5)  # written whole
    text = exported.read_text(encoding="utf-8")
    if f"<key>{BIRTHDAY}</key>" not in text or "peace-save" not in text:
        raise Failure(f"the download {exported.name} is no save of this game:\n{text[:300]}")
    page.shot("options-exported.png")

    # The chooser is the browser's own window, which a headless browser never shows:
    # the page's script gets its file as a player's choice would give it.
    page.browser.execute_script("""
        window.peaceChooser = null;
        const click = HTMLInputElement.prototype.click;
        HTMLInputElement.prototype.click = function () {
          if (this.type === 'file') window.peaceChooser = this; else click.call(this);
        };""")
    carried = born - 86400
    chosen = re.sub(rf"(<key>{BIRTHDAY}</key>\s*<integer>)\d+", rf"\g<1>{carried}", text)
    tap_named(page, "options_import")
    page.wait_for("the file chooser", lambda: page.browser.execute_script("return !!window.peaceChooser;"), 10)
    page.browser.execute_script("""
        const files = new DataTransfer();
        files.items.add(new File([arguments[0]], 'peace-save-carried.plist', {type: 'application/xml'}));
        window.peaceChooser.files = files.files;
        window.peaceChooser.onchange();""", chosen)
    tap_named(page, "confirm_yes")
    page.wait_for("the carried game", lambda: (page.dump() or {}).get("store", {}).get("int", {}).get(BIRTHDAY)
                  == carried, 15)
    page.wait_for_scene("MainGameScene", 15)
    time.sleep(1)
    page.shot("options-imported.png")
    print(f"test-web: the options' 書き出す downloaded {exported.name}, and 読みこむ took a chosen file "
          "through the browser's chooser")


def find_named(node, name):
    if not node:
        return None
    if node.get("name") == name and node.get("shown", True):
        return node
    for child in node.get("children", []):
        found = find_named(child, name)
        if found:
            return found
    return None


def play_opening(page: Page):
    page.tap(SPLASH)
    page.wait_for_scene("OpeningScene")
    time.sleep(1)
    # Five pages to turn; the last one shows the start button.
    for _ in range(5):
        page.tap(BOOK_NEXT)
        time.sleep(1)
    page.tap(BOOK_START)
    # The cut-in runs before the talk.
    time.sleep(7.5)
    for _ in range(22):
        page.tap(TALK_WINDOW)
        time.sleep(0.35)
    page.wait_for_scene("MainGameScene", 10)


def measure_frames(page: Page) -> dict:
    page.browser.execute_script("Module.ccall('peace_frame_times_reset', null, [], []);")
    time.sleep(FRAME_SECONDS)
    return json.loads(page.browser.execute_script("return Module.ccall('peace_frame_times', 'string', [], []);"))


def download_size(folder: Path, names):
    """Megabytes of `names` as they are, and compressed (gzip -6, as a server sends them)."""
    raw = packed = 0
    for name in names:
        data = (folder / name).read_bytes()
        raw += len(data)
        packed += len(gzip.compress(data, compresslevel=6))
    return raw / 1e6, packed / 1e6


def late_state(page: Page) -> dict:
    return page.browser.execute_script("return window.peacePage.late;")


def check_game_starts_before_the_second_package(page: Page):
    """The splash is up while the second package is held back (after a first try
    that failed); let go, it arrives and the game is told."""
    if not QuietHandler.late_asked.wait(30):
        raise Failure("the page did not ask for the second package again after its first try failed")
    if late_state(page)["arrived"]:
        raise Failure("the second package arrived while the server held it back")
    page.shot("splash-before-second-package.png")
    QuietHandler.late_released.set()
    page.wait_for("the second package", lambda: late_state(page)["arrived"], 60)
    print("test-web: the splash came before the second package, which arrived after it "
          f"(at the page's try {late_state(page)['attempts']})")


def run(folder: Path) -> int:
    if not (folder / "peace.html").exists():
        raise Failure(f"no page in {folder}: build it with scripts/build-web {folder}")
    shots = folder / "shots"
    shots.mkdir(exist_ok=True)
    server = serve(folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/peace.html"
    served = True
    with tempfile.TemporaryDirectory(prefix="peace-chromium-") as profile:
        browser = open_browser(profile)
        downloads = Path(profile) / "downloads"
        downloads.mkdir()
        browser.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
        try:
            page = Page(browser, shots)
            # The first visit on a line as the issue measured it.
            QuietHandler.line_rate = SLOW_LINE_BYTES_PER_S
            browser.get(url)
            page.wait_for_scene("TopScene", 60)
            first_frame_s = page.wait_for("the first frame", lambda: browser.execute_script(
                "return window.peacePage.firstFrameMs;"), 10) / 1000
            QuietHandler.line_rate = None
            check_game_starts_before_the_second_package(page)
            time.sleep(1.5)
            page.shot("splash.png")
            check_loading_and_install(page)
            play_opening(page)
            time.sleep(1)
            page.shot("main.png")
            first = page.dump()["store"]
            if first["int"].get(OPENING_SEEN) != 1:
                raise Failure("the opening ended but the save does not say it was seen")
            page.wait_for("the save in the browser's storage",
                          lambda: OPENING_SEEN in (page.stored_file("dataint.db") or ""), 15)
            frames = measure_frames(page)

            browser.refresh()
            page.wait_for_scene("TopScene", 60)
            again = page.dump()["store"]
            born, reborn = first["int"].get(BIRTHDAY), again["int"].get(BIRTHDAY)
            if not born or reborn != born or again["int"].get(OPENING_SEEN) != 1:
                raise Failure(f"after the reload the game has another save: born {reborn} against {born}; "
                              "the page's console:\n" + page.console())
            page.tap(SPLASH)
            page.wait_for_scene("MainGameScene", 15)
            time.sleep(1)
            page.shot("main-reloaded.png")
            print("test-web: the reloaded page went on with the same save, straight to the main screen")

            # The shorter screen class, as a 3:2 phone shows it.
            browser.get(url + "?size=640x960")
            page.wait_for_scene("TopScene", 60)
            time.sleep(1)
            page.shot("splash-640x960.png")
            page.tap((SPLASH[0], SPLASH[1] * 960 / 1136), design=(640, 960))
            page.wait_for_scene("MainGameScene", 15)
            time.sleep(1)
            page.shot("main-640x960.png")

            check_save_download_and_import(page, url, downloads)

            browser.get(url)
            page.wait_for_scene("TopScene", 60)
            check_hidden_page_is_silent(page)
            page.wait_for_scene("MainGameScene", 15)
            check_quit_is_silent(page)

            # A second visit with no network: the service worker's cache serves it all.
            server.shutdown()
            server.server_close()
            served = False
            browser.get(url)
            page.wait_for_scene("TopScene", 60)
            page.wait_for("the second package from the cache", lambda: late_state(page)["arrived"], 30)
            page.shot("offline.png")
            print("test-web: with the server stopped the page loaded both packages from its cache and the game "
                  "started")
        finally:
            browser.quit()
            if served:
                server.shutdown()
    raw, packed = download_size(folder, FIRST_DOWNLOAD)
    late_raw, late_packed = download_size(folder, SECOND_DOWNLOAD)
    print(f"bench: web_frame_main_screen {frames['frame_median_ms']:.3f} ms (target <= 16.7)")
    print(f"  (over {FRAME_SECONDS} s: {frames['frames']} frames, mean {frames['frame_mean_ms']:.3f} ms, "
          f"95th percentile {frames['frame_p95_ms']:.3f} ms; the game's update and scene walk alone "
          f"{frames['game_median_ms']:.3f} ms, 95th percentile {frames['game_p95_ms']:.3f} ms)")
    print(f"bench: web_first_frame_20mbit {first_frame_s:.1f} s")
    print("  (from the first visit's start to the splash's first frame, the server sending at 20 Mbit/s; "
          "the files uncompressed)")
    print(f"bench: web_download_size {packed:.1f} MB (target <= {FIRST_DOWNLOAD_LIMIT_MB})")
    print(f"  (the first download, before the first frame: {raw:.1f} MB before compression, gzip -6: "
          f"{', '.join(FIRST_DOWNLOAD)})")
    print(f"bench: web_download_size_total {packed + late_packed:.1f} MB")
    print(f"  (with the second package, fetched after the first frame: {late_packed:.1f} MB compressed, "
          f"{late_raw:.1f} MB before)")
    if packed > FIRST_DOWNLOAD_LIMIT_MB:
        raise Failure(f"the first download is {packed:.1f} MB, more than {FIRST_DOWNLOAD_LIMIT_MB} MB")
    print("test-web: passed")
    return 0


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return run(Path(sys.argv[1]).resolve())
    except Failure as failure:
        print(f"test-web: FAILED: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
