// What the page tells a screen reader of a run, in Node: for each table
// row, what the run read and wrote, and the lines it must say in order,
// the rows it lists for review and its status line, in the page's words.
// The Orca check hears the same lines said by Orca in both engines.
//
// Usage: node tests/web/speech_test.js
"use strict";

const path = require("path");
const web = path.join(__dirname, "..", "..", "src", "web");
const speech = require(path.join(web, "speech.js"));
global.window = {};
require(path.join(web, "words.js"));
const say = global.window.triunghiWords.en;

const CLEAR = "\x1b[H\x1b[2J";
const PROMPT = "Dati marimea triunghiului";
const fibonacci = [1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181];
function listing(n) {
	const rows = [];
	for (let i = 0, row = [1]; i < n; ++i, row = row.map(function (c, k) { return c + (row[k - 1] || 0); }).concat([1]))
		rows.push(row.join("  ") + "  ");
	return rows.concat(fibonacci.slice(0, Math.max(n, 1)).map(function (f, k) { return `${f}=Fibo(${k + 1})`; }));
}
// A run as the runtime gives it: its echo-less output, the prompt before
// the first read.
function ran(status, read, answer, message, listed) {
	const output = CLEAR + PROMPT + answer;
	return { ended: { status, read, output, firstRead: (CLEAR + PROMPT).length, message }, listed };
}
const lines = (n) => listing(n).map(function (line) { return line.trim(); });
const tooLarge = "triunghi: marimea cea mai mare este 19";
const noNumber = "triunghi: se astepta un numar intreg";

// Each row: what, the run, what was left typed, the lines said, the rows
// listed, the status line.
const cases = [
	["5", ran(0, "5\n", "\r\n" + listing(5).join("\r\n") + "\r\n", "", 5), "",
		lines(5), lines(5), say.ended(0, "5=Fibo(5)")],
	["0 lists the first line alone", ran(0, "0\n", "\r\n1=Fibo(1)\r\n", "", 0), "",
		["1=Fibo(1)"], [], say.ended(0, "1=Fibo(1)")],
	["6, twelve lines, said one by one", ran(0, "6\n", "\r\n" + listing(6).join("\r\n") + "\r\n", "", 6), "",
		lines(6), lines(6), say.ended(0, "8=Fibo(6)")],
	["7, past twelve lines: a summary", ran(0, "7\n", "\r\n" + listing(7).join("\r\n") + "\r\n", "", 7), "",
		[say.summary(7, "13=Fibo(7)")], lines(7), say.ended(0, "13=Fibo(7)")],
	["20 is refused, as typed", ran(1, "20\n", "\r\n", tooLarge + "\r\n", 0), "",
		["20", tooLarge], [], say.ended(1, tooLarge)],
	["Ctrl+D on an empty line", ran(1, "", "\r\n", noNumber + "\r\n", 0), "",
		[noNumber], [], say.ended(1, noNumber)],
	["12 then Ctrl+C", ran(130, "", "", "", 0), "12",
		["12^C"], [], say.ended(130, "Ctrl+C")],
	["control characters typed are not said", ran(1, "\u009b2J\x01x\n", "\r\n", noNumber + "\r\n", 0), "",
		["2Jx", noNumber], [], say.ended(1, noNumber)],
	["a failed module", (function () {
		const run = ran(null, "5\n", "\r\n1  \r\n", "", 0);
		run.ended.failure = "memory access out of bounds";
		return run;
	})(), "", ["5", "1"], [], say.broke("memory access out of bounds")],
];

let failures = 0;
for (const [what, { ended, listed }, pending, said, rows, status] of cases) {
	const got = { said: speech.spokenLines(ended, pending, listed, say), rows: speech.listingRows(ended, listed),
		status: speech.endLine(ended, say) };
	const want = { said, rows, status };
	const same = JSON.stringify(got) === JSON.stringify(want);
	if (!same)
		failures++;
	console.log(`${same ? "ok  " : "FAIL"} ${what}` + (same ? "" : `: ${JSON.stringify(got)}, not ${JSON.stringify(want)}`));
}
console.log(`speech_test: ${cases.length - failures} of ${cases.length} passed`);
process.exit(failures === 0 ? 0 : 1);
