// Which chords the page's terminal keeps and which go on to the browser,
// in Node, on a table of key presses: the Ctrl keys that stty -a lists for
// the Linux line discipline stay the terminal's; every other Ctrl or Alt
// chord is the browser's; AltGr and a Mac's Option, which type characters,
// are no chords.  The web check presses the browser's chords at the page.
//
// Usage: node tests/web/input_test.js
"use strict";

const path = require("path");
const { browserChord } = require(path.join(__dirname, "..", "..", "src", "web", "input.js"));

// Each row: the modifiers held ("ctrl", "alt", "ctrl alt" or ""), the
// key's code, what it types, and whether the browser takes it.
const cases = [
	...["KeyC", "Backslash", "KeyU", "KeyD", "KeyW", "KeyR", "KeyV", "KeyZ", "KeyS", "KeyQ",
		"KeyO"].map((code) => ["ctrl", code, code.slice(-1).toLowerCase(), false]),
	["ctrl", "KeyL", "l", true],
	["ctrl", "KeyF", "f", true],
	["ctrl", "KeyK", "k", true],
	["ctrl", "KeyT", "t", true],
	["ctrl", "Digit1", "1", true],
	["alt", "KeyD", "d", true],
	["alt", "Digit3", "3", true],
	// A Mac's Option types a character, as AltGr does.
	["alt", "KeyD", "∂", false],
	["ctrl alt", "KeyQ", "@", false],
	["ctrl alt", "KeyL", "l", false],
	["", "KeyL", "l", false],
	["", "Digit5", "5", false],
	["alt", "Tab", "Tab", false],
];

let failures = 0;
for (const [held, code, key, browser] of cases) {
	const event = { ctrlKey: held.includes("ctrl"), altKey: held.includes("alt"), code, key };
	const got = browserChord(event);
	const same = got === browser;
	if (!same)
		failures++;
	const name = (held ? held.replace(" ", "+") + "+" : "") + `${code} (${key})`;
	console.log(`${same ? "ok  " : "FAIL"} ${name}: ${got ? "the browser's" : "the terminal's"}` +
		(same ? "" : `, not ${browser ? "the browser's" : "the terminal's"}`));
}
console.log(`input_test: ${cases.length - failures} of ${cases.length} passed`);
process.exit(failures === 0 ? 0 : 1);
