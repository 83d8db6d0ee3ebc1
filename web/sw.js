// Keeps the page's files for playing offline after the first visit. The
// cache is named after the build, so a new build replaces the old files.
const CACHE = "shunt-@SHUNT_VERSION@";
const FILES = ["./", "index.html", "shunt-page.js", "shunt.js", "shunt.wasm", "shunt.data",
               "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("shunt-") && key !== CACHE)
                                    .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache (its address's options do not
// matter); anything else, such as a script named in the address, from the
// network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
