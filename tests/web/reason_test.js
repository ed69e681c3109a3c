// Why a diagonal sums to a Fibonacci number, in Node: for every line from
// 1 to 19 and each of its steps, in both of the page's languages, the
// cells each step lights and what they are lit as, and the numbers its
// words hold, against a triangle and Fibonacci numbers worked out here.
//
// Usage: node tests/web/reason_test.js
"use strict";

const path = require("path");
const web = path.join(__dirname, "..", "..", "src", "web");
const { reason } = require(path.join(web, "reason.js"));
global.window = {};
require(path.join(web, "words.js"));
const words = global.window.triunghiWords;
const { check, finish } = require(path.join(__dirname, "report.js"))("reason_test");

const N = 19;
// Pascal's triangle of N rows, from row 1 and column 1, 0 outside it.
const rows = [];
for (let i = 0, row = [1]; i < N; ++i, row = row.map(function (c, k) { return c + (row[k - 1] || 0); }).concat([1]))
	rows.push(row);
const cell = (i, j) => (i >= 1 && i <= N && j >= 1 && j <= i ? rows[i - 1][j - 1] : 0);
const fibonacci = [0, 1, 1];
while (fibonacci.length <= N)
	fibonacci.push(fibonacci[fibonacci.length - 1] + fibonacci[fibonacci.length - 2]);
const table = { cell, sum: (l) => (l >= 1 && l <= N ? fibonacci[l] : 0) };

// The cells a step must light, "i,j:as" in the triangle's order: diagonal
// l as the sum, and from step 2 on the two diagonals above it.
function wantLit(l, step) {
	const lit = [];
	for (let i = 1; i <= N; ++i)
		for (let j = 1; j <= i; ++j) {
			const on = i + j - 1;
			const as = on === l ? "sum" : step >= 2 && on === l - 1 ? "previous" :
				step >= 2 && on === l - 2 ? "before" : null;
			if (as)
				lit.push(`${i},${j}:${as}`);
		}
	return lit;
}

function litOf(shown) {
	return shown.lit.slice().sort(function (a, b) { return a.row - b.row || a.column - b.column; })
		.map(function (c) {
			const line = { sum: 0, previous: 1, before: 2 }[c.as];
			return c.line === undefined || c.line === shown.line - line ? `${c.row},${c.column}:${c.as}` :
				`${c.row},${c.column}:${c.as} on line ${c.line}`;
		});
}

const sums = (text) => Array.from(text.matchAll(/(\d+) = (\d+) \+ (\d+)/g), function (m) {
	return m.slice(1).map(Number);
});

for (const language of Object.keys(words)) {
	const say = words[language];
	const wrong = [];
	for (let l = 1; l <= N; ++l) {
		const steps = l >= 3 ? 3 : 1;
		for (let step = 1; step <= steps; ++step) {
			const shown = Object.assign({ line: l }, reason(l, step, table, say));
			const where = `line ${l}, step ${step}`;
			if (shown.steps !== steps || shown.step !== step)
				wrong.push(`${where}: step ${shown.step} of ${shown.steps}`);
			const lit = litOf(shown);
			if (JSON.stringify(lit) !== JSON.stringify(wantLit(l, step)))
				wrong.push(`${where}: lights ${lit.join(" ")}`);
			const text = shown.text;
			if (steps === 1) {
				if (!text.includes(`Fibo(${l}) = 1.`))
					wrong.push(`${where}: ${JSON.stringify(text)} does not say it is one cell, 1`);
			} else if (step === 1) {
				// The diagonal's cells, top row first, and its sum.
				const terms = [];
				for (let i = Math.ceil((l + 1) / 2); i <= l; ++i)
					terms.push(cell(i, l + 1 - i));
				if (!text.endsWith(`${terms.join(" + ")} = ${fibonacci[l]}.`) || !text.includes(`Fibo(${l})`))
					wrong.push(`${where}: ${JSON.stringify(text)}`);
			} else if (step === 2) {
				// Each cell of the diagonal, top row first, the sum of its left
				// and right cells above.
				const want = [];
				for (let i = Math.ceil((l + 1) / 2); i <= l; ++i) {
					const j = l + 1 - i;
					want.push([cell(i, j), cell(i - 1, j - 1), cell(i - 1, j)]);
				}
				const rules = sums(text);
				if (JSON.stringify(rules) !== JSON.stringify(want) ||
					!rules.every(function ([a, b, c]) { return a === b + c; }) ||
					!text.includes(`Fibo(${l - 1})`) || !text.includes(`Fibo(${l - 2})`))
					wrong.push(`${where}: ${JSON.stringify(text)}`);
			} else {
				const rules = sums(text);
				const last = rules[rules.length - 1];
				if (rules.length !== 1 || JSON.stringify(last) !== JSON.stringify(
					[fibonacci[l], fibonacci[l - 1], fibonacci[l - 2]]) ||
					!text.includes(`Fibo(${l}) = Fibo(${l - 1}) + Fibo(${l - 2})`))
					wrong.push(`${where}: ${JSON.stringify(text)}`);
			}
		}
		// A step past either end shows the end.
		const below = reason(l, 0, table, say).step, above = reason(l, steps + 1, table, say).step;
		if (below !== 1 || above !== steps)
			wrong.push(`line ${l}: steps 0 and ${steps + 1} show ${below} and ${above}`);
	}
	check(wrong.length === 0, `${language}: every step of every line from 1 to ${N} lights its cells ` +
		"and says its numbers", wrong.slice(0, 5).join("; "));
}
finish();
