// The page's line discipline alone, in Node: for each table row, the keys
// typed from a column, and what the terminal must be given to echo, what
// the program must be handed and whether Ctrl-C interrupted it, as a Linux
// terminal in canonical mode (stty sane: echoe, echoke) has them.  The web
// check types the same keys at the page and compares its screen with the
// Linux build's.
//
// Usage: node tests/web/line_discipline_test.js
"use strict";

const path = require("path");
const { lineDiscipline, LINE_BYTES } = require(path.join(__dirname, "..", "..", "src", "web", "line_discipline.js"));

const erase = "\b \b";
const full = "x".repeat(LINE_BYTES);
// Each row: the keys, the column typing starts at (25, after the prompt),
// the echo, the lines handed over, whether Ctrl-C came, what is left typed.
const cases = [
	["12\x7f3\r", 0, "12" + erase + "3\r\n", ["13\n"], false, ""],
	["\x7f\x7f3\r", 25, "3\r\n", ["3\n"], false, ""],
	["ab\x15cd\r", 25, "ab" + erase + erase + "cd\r\n", ["cd\n"], false, ""],
	["ab cd\x17\r", 25, "ab cd" + erase + erase + "\r\n", ["ab \n"], false, ""],
	["a-b\x17", 25, "a-b" + erase, [], false, "a-"],
	["ab \x17\x17", 25, "ab " + erase + erase + erase, [], false, ""],
	["x_1 \x17", 25, "x_1 " + erase.repeat(4), [], false, ""],
	// A tab from column 25 goes to 32; erased, back to where it began.
	["\t\x7f5\r", 25, "\t" + "\b".repeat(7) + "5\r\n", ["5\n"], false, ""],
	["1\t\x7f\x7f6\r", 25, "1\t" + "\b".repeat(6) + erase + "6\r\n", ["6\n"], false, ""],
	["12\t3\t\x7f\x7f\x7f8\r", 25, "12\t3\t" + "\b".repeat(7) + erase + "\b".repeat(5) + "8\r\n",
		["128\n"], false, ""],
	["3\x04", 25, "3", ["3"], false, ""],
	["\x04", 25, "", [""], false, ""],
	["3\x04\x04", 25, "3", ["3", ""], false, ""],
	["12\x03", 25, "12^C", [], true, "12"],
	// Other control keys type nothing.
	["\x01\x02\x0c5\r", 25, "5\r\n", ["5\n"], false, ""],
	// A C1 control goes to the program, as its bytes do on Linux, and is
	// never echoed: a terminal would act on it.  Erased, it erases nothing
	// shown.
	["\u009b2J\u009bHx\r", 25, "2JHx\r\n", ["\u009b2J\u009bHx\n"], false, ""],
	["4\u009d\x7f\x7f5\r", 25, "4" + erase + "5\r\n", ["5\n"], false, ""],
	["\u0085\u009c\x15", 25, "", [], false, ""],
	["a\u009bb\x17", 25, "ab" + erase, [], false, "a\u009b"],
	// A line holds 4095 bytes; what comes after them is echoed and
	// dropped, and the line end still comes in.
	[full + "yz\r", 25, full + "yz\r\n", [full + "\n"], false, ""],
	[full + "yz\x04", 25, full + "yz", [full], false, ""],
	[full + "y\x7f\r", 25, full + "y" + erase + "\r\n", [full.slice(1) + "\n"], false, ""],
	["x".repeat(4094) + "ș\r", 25, "x".repeat(4094) + "ș\r\n", ["x".repeat(4094) + "\n"], false, ""],
	// Ctrl-U erases what the line holds, however much was typed.
	[full + "yz\x155\r", 25, full + "yz" + erase.repeat(LINE_BYTES) + "5\r\n", ["5\n"], false, ""],
];

// Keys as they read: a control character by its code.
function shown(text) {
	return text.replace(/[\x00-\x1f\x7f-\x9f]/g, function (c) {
		return "\\x" + c.charCodeAt(0).toString(16).padStart(2, "0");
	}).replace(/(.)\1{19,}/g, function (run, c) { return c + "{" + run.length + "}"; });
}

let failures = 0;
for (const [keys, column, echo, handed, interrupted, left] of cases) {
	const got = { echo: "", handed: [], interrupted: false };
	const editing = lineDiscipline({
		echo: function (text) { got.echo += text; },
		handOver: function (text) { got.handed.push(text); },
		interrupt: function () { got.interrupted = true; },
	});
	editing.advance(" ".repeat(column));
	for (const key of keys)
		editing.type(key);
	const want = { echo, handed, interrupted };
	const same = JSON.stringify(got) === JSON.stringify(want) && editing.pending() === left;
	if (!same)
		failures++;
	console.log(`${same ? "ok  " : "FAIL"} ${shown(keys)} from column ${column}` +
		(same ? "" : `: ${JSON.stringify(got)}, left ${JSON.stringify(editing.pending())}, ` +
			`not ${JSON.stringify(want)}, left ${JSON.stringify(left)}`));
}
console.log(`line_discipline_test: ${cases.length - failures} of ${cases.length} passed`);
process.exit(failures === 0 ? 0 : 1);
