// Makes the static site:
//   node build_site.js site source program.wasm xterm version room,... file...
// writes each file the site is made of, as the build lists them: the
// program inline in program.js (a page opened from disk can fetch
// nothing), xterm.js's classic script and style without the source map they
// name, with their notice and licence in THIRD-PARTY.txt beside the
// project's LICENSE.txt, page.js as the page's rooms one after the other,
// so that the page loads one script of its own (classic scripts joined, not
// ES modules: a page opened from disk, file://, may load no module, as
// browsers fetch modules under CORS, which file:// cannot answer), and the
// rest from the source folder, with
// the version; index.html with the Romanian words of words.js, which the
// page shows before its script runs, and each file it names with a digest
// of that file in its address, which a browser's cache of styles and
// scripts, kept past the service worker, cannot take for another
// version's; and last the service worker, with the list of the files it
// keeps and a digest of them, so that a site that changes in any way gets
// a service worker that differs.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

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
	"LICENSE.txt": () => read(path.join(source, "..", "..", "LICENSE")),
	"THIRD-PARTY.txt": () => {
		const about = JSON.parse(read(path.join(xterm, "package.json")));
		return "The page holds, in xterm.js and xterm.css, the code of others below; the\n" +
			"rest is triunghi's own, under its LICENSE.txt.\n\n" +
			`- ${about.name} ${about.version}, ${about.license} licence, from the npm registry\n\n` +
			`${about.name}'s licence:\n\n` + read(path.join(xterm, "LICENSE"));
	},
};

// The page's words as words.js gives them, its Romanian ones into the
// elements that name them and the title.
function withWords(html) {
	const window = {};
	vm.runInNewContext(read(path.join(source, "words.js")), { window });
	const ro = window.triunghiWords.ro;
	const escaped = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
	return html.replace(/(<(\w+)[^>]* data-words="(\w+)"[^>]*>)[^<]*(<\/\2>)/g,
		(all, open, tag, key, close) => open + escaped(ro[key]) + close)
		.replace(/<title>[^<]*<\/title>/, () => "<title>" + escaped(ro.title) + "</title>");
}

const hash = (text) => crypto.createHash("sha256").update(text).digest("hex").slice(0, 16);
const written = {};

// The files of the site that html names, each with its digest.
function withDigests(html) {
	return html.replace(/(href|src)="([^"?#:]+)"/g, (all, attribute, name) =>
		name in written ? `${attribute}="${name}?v=${hash(written[name])}"` : all);
}

const last = ["index.html", "service-worker.js"];
const order = files.filter((name) => !last.includes(name))
	.concat(last.filter((name) => files.includes(name)));
for (const name of order) {
	let text = made[name] ? made[name]() : read(path.join(source, name));
	if (name === "index.html")
		text = withDigests(withWords(text));
	text = text.replaceAll("@VERSION@", version).replaceAll("@FILES@", JSON.stringify(kept))
		.replaceAll("@DIGEST@", hash(Object.keys(written).sort().map((file) => file + "\0" +
			written[file]).join("\0")));
	written[name] = text;
	write(name, text);
}
