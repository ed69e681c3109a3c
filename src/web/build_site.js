// Makes the static site: node build_site.js site source program.wasm xterm version.
// The page, its script, style, icon, manifest and service worker from the
// source folder, the program
// inline in program.js (a page opened from disk can fetch nothing), and
// xterm.js's classic script and style, without the source map they name.
"use strict";

const fs = require("fs");
const path = require("path");

const [site, source, wasm, xterm, version] = process.argv.slice(2);
fs.mkdirSync(site, { recursive: true });
const write = (name, text) => fs.writeFileSync(path.join(site, name), text);
const read = (file) => fs.readFileSync(file, "utf8");

const versioned = (name) => write(name, read(path.join(source, name)).replaceAll("@VERSION@", version));
for (const name of ["index.html", "service-worker.js"])
	versioned(name);
for (const name of ["page.js", "page.css", "icon.svg", "manifest.webmanifest"])
	write(name, read(path.join(source, name)));
write("program.js", "window.triunghiProgram = \"" + fs.readFileSync(wasm).toString("base64") + "\";\n");
const withoutMap = (text) => text.replace(/\n?\/[/*]# sourceMappingURL=.*$/m, "\n");
write("xterm.js", withoutMap(read(path.join(xterm, "lib", "xterm.js"))));
write("xterm.css", withoutMap(read(path.join(xterm, "css", "xterm.css"))));
