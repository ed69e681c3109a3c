// Keeps the whole site in the browser's cache, so that the page opens
// again with the network gone.  Its caches are its own: named for the
// folder the site is served from, which another site of the same origin
// does not share, and for the files of this version, so that a new
// release, or any change, fills a cache of its own from the server and
// replaces the last one, and no other.
"use strict";

const PREFIX = "triunghi " + new URL("./", self.location.href).pathname + " ";
const CACHE = PREFIX + "@VERSION@ @DIGEST@";
// Every file of the site, as the build lists them.
const FILES = @FILES@;

// Each file from the server itself, past the browser's HTTP cache, which
// may still hold the last version's.
self.addEventListener("install", function (event) {
	event.waitUntil(caches.open(CACHE).then(function (cache) {
		return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: "reload" }); }));
	}).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
	event.waitUntil(caches.keys().then(function (names) {
		return Promise.all(names.filter(function (name) {
			return name.startsWith(PREFIX) && name !== CACHE;
		}).map(function (name) { return caches.delete(name); }));
	}).then(function () { return self.clients.claim(); }));
});

// This version's cache first, then the network: every file of a version
// is the same.
self.addEventListener("fetch", function (event) {
	event.respondWith(caches.open(CACHE).then(function (cache) {
		return cache.match(event.request, { ignoreSearch: true });
	}).then(function (cached) {
		return cached || fetch(event.request);
	}));
});
