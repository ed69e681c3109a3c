// Makes the static site: node build_site.js site source program.wasm xterm version.
// The page, its script and style from the source folder, the program
// inline in program.js (a page opened from disk can fetch nothing), and
// xterm.js's classic script and style, without the source map they name.
"use strict";

const fs = require("fs");
const path = require("path");

const [site, source, wasm, xterm, version] = process.argv.slice(2);
fs.mkdirSync(site, { recursive: true });
const write = (name, text) => fs.writeFileSync(path.join(site, name), text);
const read = (file) => fs.readFileSync(file, "utf8");

write("index.html", read(path.join(source, "index.html")).replaceAll("@VERSION@", version));
write("page.js", read(path.join(source, "page.js")));
write("page.css", read(path.join(source, "page.css")));
write("program.js", "window.triunghiProgram = \"" + fs.readFileSync(wasm).toString("base64") + "\";\n");
const withoutMap = (text) => text.replace(/\n?\/[/*]# sourceMappingURL=.*$/m, "\n");
write("xterm.js", withoutMap(read(path.join(xterm, "lib", "xterm.js"))));
write("xterm.css", withoutMap(read(path.join(xterm, "css", "xterm.css"))));
