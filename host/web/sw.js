// The page's offline copy: every file of one build in one cache, named after the
// build, so a second visit loads from the cache and plays with no network, and a new
// build (a new name, written in by scripts/build-web) replaces the old cache.
const CACHE = "peace-@BUILD@";
const FILES = [
  "peace.html", "peace.js", "peace.wasm", "peace.data", "peace.webmanifest",
  "icons/peace_32.png", "icons/peace_48.png", "icons/peace_64.png", "icons/peace_128.png", "icons/peace_256.png",
];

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

// The cache first (the page's query, such as ?size=640x960, does not change a file);
// the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((cached) => cached || fetch(event.request)));
});
