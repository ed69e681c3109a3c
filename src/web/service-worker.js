// Keeps the whole site in the browser's cache, so that the page opens
// again with the network gone.  The cache is named for the version: a new
// release replaces it.
"use strict";

const CACHE = "triunghi-@VERSION@";
// Every file of the site, as the build lists them.
const FILES = @FILES@;

self.addEventListener("install", function (event) {
	event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
		.then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
	event.waitUntil(caches.keys().then(function (names) {
		return Promise.all(names.filter(function (name) { return name !== CACHE; })
			.map(function (name) { return caches.delete(name); }));
	}).then(function () { return self.clients.claim(); }));
});

// The cache first, then the network: every file of a version is the same.
self.addEventListener("fetch", function (event) {
	event.respondWith(caches.match(event.request, { ignoreSearch: true }).then(function (cached) {
		return cached || fetch(event.request);
	}));
});
