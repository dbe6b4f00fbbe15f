// The page's offline copy: every file of one build in one cache, named after the
// build, so a second visit loads from the cache and plays with no network, and a new
// build (a new name, written in by scripts/build-web) replaces the old cache.
const CACHE = "peace-@BUILD@";
// The first download, cached when the worker is installed.
const FILES = [
  "peace.html", "peace.js", "peace.wasm", "peace.data", "peace.webmanifest",
  "icons/peace_32.png", "icons/peace_48.png", "icons/peace_64.png", "icons/peace_128.png", "icons/peace_256.png",
];
// The second package, which the page fetches after its first frame: cached as it
// passes (or put in by the page, when the worker did not serve it yet), so the
// first visit does not download it twice.
const LATE_FILES = ["peace-late.js", "peace-late.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("peace-") && name !== CACHE)
                                         .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

function isLateFile(request) {
  const path = new URL(request.url).pathname;
  return LATE_FILES.some((name) => path.endsWith("/" + name));
}

// The cache first (the page's query, such as ?size=640x960, does not change a file);
// the network for anything else, keeping the second package's files on the way.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(event.request, {ignoreSearch: true});
    if (cached) return cached;
    const response = await fetch(event.request);
    if (response.ok && isLateFile(event.request)) event.waitUntil(cache.put(event.request, response.clone()));
    return response;
  }));
});
