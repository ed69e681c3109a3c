// Makes the static site:
//   node build_site.js site source program.wasm xterm version room,... file...
// writes each file the site is made of, as the build lists them: the
// program inline in program.js (a page opened from disk can fetch
// nothing), xterm.js's classic script and style without the source map they
// name, page.js as the page's rooms one after the other, so that the page
// loads one script of its own, and the rest from the source folder, with
// the version and, for the service worker, the list of the files it keeps.
"use strict";

const fs = require("fs");
const path = require("path");

const [site, source, wasm, xterm, version, rooms, ...files] = process.argv.slice(2);
fs.mkdirSync(site, { recursive: true });
const write = (name, text) => fs.writeFileSync(path.join(site, name), text);
const read = (file) => fs.readFileSync(file, "utf8");
const withoutMap = (text) => text.replace(/\n?\/[/*]# sourceMappingURL=.*$/m, "\n");

// What the service worker keeps: the page by its folder's address, and
// every file but itself.
const kept = ["./", ...files.filter((name) => name !== "service-worker.js")];
const made = {
	"program.js": () => "window.triunghiProgram = \"" + fs.readFileSync(wasm).toString("base64") + "\";\n",
	"xterm.js": () => withoutMap(read(path.join(xterm, "lib", "xterm.js"))),
	"xterm.css": () => withoutMap(read(path.join(xterm, "css", "xterm.css"))),
	"page.js": () => rooms.split(",").map((room) => read(path.join(source, room))).join("\n"),
};
for (const name of files) {
	const text = made[name] ? made[name]() : read(path.join(source, name));
	write(name, text.replaceAll("@VERSION@", version).replaceAll("@FILES@", JSON.stringify(kept)));
}
