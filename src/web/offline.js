// Offline and installable where a server serves the page: its manifest,
// and the service worker that keeps the site in the browser's cache.  From
// disk it registers nothing, as a page there can ask for nothing.  The page
// calls it once it knows that the program can run there.
"use strict";

window.triunghiOffline = function () {
	if (location.protocol !== "http:" && location.protocol !== "https:")
		return;
	const manifest = document.createElement("link");
	manifest.rel = "manifest";
	manifest.href = "manifest.webmanifest";
	document.head.append(manifest);
	if ("serviceWorker" in navigator)
		navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" }).catch(function () {});
};
