// The browser build as its users meet it: the site in Debian's chromium or
// firefox-esr, headless, driven by puppeteer-core (over the DevTools
// protocol, or WebDriver BiDi), opened from disk and from a web server on
// 127.0.0.1.  Keys are pressed at the page's terminal as a keyboard sends
// them, and each screen is compared with the Linux build's on an xterm of
// the page's size (tests/web/xterm_screen), with the exit status; then
// Backspace, Ctrl-D, Ctrl-C, running again, the picture's sums, the
// requests the page makes and the errors it logs; and what a keyboard, an
// on-screen keyboard, an IME and a paste each type, and what a screen
// reader, the keyboard alone, a phone, axe-core, a browser without
// JavaScript or WebAssembly, another language, a link to a size and a lost
// network each meet.  What only the DevTools protocol can arrange (an IME,
// the clipboard, the accessibility tree, no network) is checked in
// chromium alone, and the output says so.
//
// Usage: node tests/web/web_check.js site node_modules linux/triunghi cases.json chromium|firefox BROWSER http|file
// The last names the half to check, each in a run of its own: the page
// from the server, or from disk with the checks of pages of their own.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");
const url = require("url");

const [site, modules, linux, tableFile, engine, executable, part] = process.argv.slice(2);
const devtools = engine === "chromium";
const puppeteer = require(path.resolve(modules, "puppeteer-core"));
// The table of cases with what each must give, and the program's words,
// as the build writes them (tests/case_table.cpp).
const table = JSON.parse(fs.readFileSync(tableFile, "latin1"));
const PROMPT = table.texts.prompt;
const xtermScreen = path.join(__dirname, "xterm_screen");

const { check, finish } = require(path.join(__dirname, "report.js"))("web_check");

// The keys a user types for an input of the table: a line and Enter, and
// Ctrl-D where the program would wait for more: after a line of blanks,
// and twice after a line with no end.  Only inputs of one line of
// printable ASCII and tabs can be typed.
function keysFor(input) {
	if (!/^[\t -~]*\n?$/.test(input))
		return null;
	if (!input.endsWith("\n"))
		return input + "\x04\x04";
	const line = input.slice(0, -1);
	return line + "\r" + (line.trim() === "" ? "\x04" : "");
}

// The Linux build's screen for the keys, on a terminal of the page's size.
function linuxScreen(keys, size) {
	const out = childProcess.execFileSync(xtermScreen,
		[linux, PROMPT, JSON.stringify(keys), String(size.columns), String(size.rows)]);
	return JSON.parse(out);
}

async function terminalSize(page) {
	return page.evaluate(function () {
		const data = document.getElementById("terminal").dataset;
		return { columns: Number(data.columns), rows: Number(data.rows) };
	});
}

async function screenRows(page) {
	return page.evaluate(function () {
		return Array.from(document.querySelectorAll(".xterm-rows > div"),
			function (row) { return row.textContent.replace(/\u00a0/g, " ").replace(/\s+$/, ""); });
	});
}

async function exitStatus(page) {
	return page.evaluate(function () {
		const value = document.getElementById("terminal").dataset.exitStatus;
		return value === undefined ? null : Number(value);
	});
}

async function waitForEnd(page) {
	await page.waitForFunction(function () {
		return document.getElementById("terminal").dataset.exitStatus !== undefined;
	}, { timeout: 10000 });
}

// The prompt shows, and the terminal has the focus, which it takes once
// the page has loaded: the page is ready for the keys.
async function waitForPrompt(page) {
	await page.waitForFunction(function (prompt) {
		const rows = document.querySelector(".xterm-rows");
		return rows && rows.textContent.includes(prompt) &&
			document.getElementById("terminal").contains(document.activeElement);
	}, { timeout: 10000 }, PROMPT);
}

// The terminal has drawn what was written to it: xterm.js parses and
// renders in frames of its own.
async function settled(page) {
	await page.evaluate(function () {
		return new Promise(function (resume) {
			requestAnimationFrame(function () { requestAnimationFrame(resume); });
		});
	});
}

async function type(page, keys) {
	for (const key of keys) {
		if (key === "\r") {
			await page.keyboard.press("Enter");
		} else if (key === "\x7f") {
			await page.keyboard.press("Backspace");
		} else if (key === "\t") {
			await page.keyboard.press("Tab");
		} else if (key === "\x04" || key === "\x03" || key === "\x15") {
			await page.keyboard.down("Control");
			await page.keyboard.press("Key" + String.fromCharCode(key.charCodeAt(0) + 64));
			await page.keyboard.up("Control");
		} else {
			await page.keyboard.press(key);
		}
	}
}

// Text an on-screen keyboard inserts, with no key press: the DevTools
// protocol's own insertion, or the editing command where there is none.
async function insertText(page, text) {
	if (devtools) {
		const client = await page.createCDPSession();
		await client.send("Input.insertText", { text });
		await client.detach();
	} else {
		await page.evaluate(function (text) { document.execCommand("insertText", false, text); }, text);
	}
}

// Waits until the prompt's row, as drawn, ends with text, frame by frame.
async function waitForTyped(page, text) {
	const typed = function (row) { return row.startsWith(PROMPT) && row.endsWith(text); };
	for (const deadline = Date.now() + 10000; !(await screenRows(page)).some(typed);) {
		if (Date.now() > deadline)
			throw new Error(`the prompt's row does not end with ${JSON.stringify(text)}`);
		await settled(page);
	}
}

// Text an IME composes a letter at a time, then commits: the DevTools
// protocol's, in chromium alone.  xterm.js takes the committed text from
// the textarea a task later, so a key sent at once could overtake it,
// which no hand on a keyboard does: the text is echoed before the next key.
async function compose(page, text) {
	const client = await page.createCDPSession();
	for (let k = 1; k <= text.length; ++k)
		await client.send("Input.imeSetComposition", { text: text.slice(0, k), selectionStart: k, selectionEnd: k });
	await client.send("Input.insertText", { text });
	await client.detach();
	await waitForTyped(page, text);
}

// Text pasted into the terminal at once, as the browser's paste event
// brings it, with no clipboard to grant.  Firefox hides the data of a
// paste event that a page makes; there the text comes at once as an
// on-screen keyboard inserts it, its line ends as Enter.
async function paste(page, text) {
	if (!devtools)
		return insertText(page, text.replace(/\n/g, "\r"));
	await page.evaluate(function (text) {
		const data = new DataTransfer();
		data.setData("text/plain", text);
		document.querySelector(".xterm-helper-textarea").dispatchEvent(
			new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
	}, text);
}

function skip(what, why) {
	console.log("skip " + what + ": " + why);
}

// A check on pages of its own, which WebDriver BiDi may not be able to
// arrange in firefox: skipped there, with the reason.
async function whereSupported(what, checking) {
	try {
		await checking;
	} catch (error) {
		const unsupported = error.name === "UnsupportedOperation" ||
			error.name === "ProtocolError" && /unknown command|not supported/i.test(error.message);
		if (devtools || !unsupported)
			throw error;
		skip(what, (error.message || error.name).split("\n")[0]);
	}
}

// Records in the page, from before its first script, every breach of its
// Content-Security-Policy, for violations() to read.
async function watchPolicy(page) {
	await page.evaluateOnNewDocument(function () {
		window.policyViolations = [];
		document.addEventListener("securitypolicyviolation", function (event) {
			window.policyViolations.push(event.effectiveDirective + " " + (event.blockedURI || "inline"));
		});
	});
}

async function violations(page) {
	return page.evaluate(function () { return window.policyViolations; });
}

// The page states the policy that holds it to its own files, and the
// policy holds: an inline script put in by anyone does not run.
async function checkPolicy(page, where) {
	const policy = await page.evaluate(function () {
		const meta = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
		return meta ? meta.content : "";
	});
	const directives = {};
	for (const part of policy.split(";")) {
		const [name, ...values] = part.trim().split(/\s+/);
		if (name)
			directives[name] = values.join(" ");
	}
	const want = { "default-src": "'self'", "script-src": "'self' 'wasm-unsafe-eval'",
		"object-src": "'none'", "base-uri": "'none'", "form-action": "'none'" };
	const wrong = Object.keys(want).filter(function (name) { return directives[name] !== want[name]; });
	const loose = policy.split(/[\s;]+/).filter(function (token) {
		return token === "'unsafe-eval'" || token === "'unsafe-inline'" && !/style-src [^;]*'unsafe-inline'/.test(policy);
	});
	check(wrong.length === 0 && loose.length === 0, `${where}: the page states its security policy`, policy);
	const before = (await violations(page)).length;
	const ran = await page.evaluate(function () {
		const script = document.createElement("script");
		script.textContent = "window.injected = true;";
		document.body.append(script);
		script.remove();
		return window.injected === true;
	});
	const refused = await page.waitForFunction(function (count) {
		return window.policyViolations.length > count;
	}, { timeout: 5000 }, before).then(function () { return true; }, function () { return false; });
	check(!ran && refused, `${where}: the policy refuses an inline script put in the page`);
}

// Opens the page; records every request and every error it logs, and
// every breach of its security policy.
async function open(browser, address) {
	const page = await browser.newPage();
	await page.setViewport(desktop);
	await watchPolicy(page);
	const seen = { requests: [], errors: [] };
	page.on("request", function (request) { seen.requests.push(request.url()); });
	page.on("console", function (message) {
		if (message.type() === "error")
			seen.errors.push(message.text());
	});
	page.on("pageerror", function (error) { seen.errors.push(String(error)); });
	await page.goto(address);
	await waitForPrompt(page);
	return { page, seen };
}

// Types keys at a fresh run and compares the screen and the status with
// the Linux build's for the same keys, after those already typed, if any,
// another way (pasted, inserted, composed).
async function compareRun(page, what, keys, before = "") {
	await type(page, keys);
	await waitForEnd(page);
	// Taken in by the end, and drawn a frame later.
	await settled(page);
	const size = await terminalSize(page);
	const want = linuxScreen(before + keys, size);
	const rows = await screenRows(page);
	const status = await exitStatus(page);
	const same = JSON.stringify(rows) === JSON.stringify(want.rows);
	// The status says the run's last line, a listing's or a message, as it
	// reads: no control character, no clearing, no prompt.
	const said = await page.$eval("#status", function (e) { return e.textContent; });
	// The screen's lines, a row as wide as the screen joined to the next.
	const lines = [];
	let line = "";
	for (const row of want.rows) {
		line += row;
		if (row.length < size.columns) {
			lines.push(line.trim());
			line = "";
		}
	}
	const last = want.status === 130 ? "Ctrl+C" :
		lines.filter(function (l) { return l !== ""; }).pop();
	check(!/[\x00-\x1f\x7f]/.test(said) && !said.includes(PROMPT) && said.includes("(" + last + ")"),
		`${what}: the status line says how it ended`, JSON.stringify({ said, last }));
	check(same && status === want.status, what,
		same ? `status ${status}, not ${want.status}` :
			"the screen differs:\n" + rows.map(function (row, k) {
				return (row === want.rows[k] ? "    " : "  ! ") + JSON.stringify(row) + "  " +
					JSON.stringify(want.rows[k]);
			}).join("\n"));
}

// Each way of typing reaches the program once, alone and mixed: key
// presses, text an on-screen keyboard inserts, an IME's composition and a
// paste, with Backspace after each.  The screen must be Linux's for the same keys.
async function checkInputPaths(page, where) {
	const ways = {
		press: function (text) { return type(page, text); },
		insert: function (text) { return insertText(page, text); },
		paste: function (text) { return paste(page, text); },
		compose: function (text) { return compose(page, text); },
	};
	for (const steps of [
		[["press", "12"]],
		[["insert", "12"]],
		[["press", "1"], ["insert", "2"]],
		[["insert", "1"], ["press", "2"]],
		[["press", "17"], ["press", "\x7f"], ["insert", "3"]],
		[["insert", "17"], ["press", "\x7f"], ["press", "3"]],
		[["insert", "1"], ["press", "\x7f"], ["insert", "9"], ["press", "4"]],
		[["compose", "15"], ["press", "\x7f"], ["insert", "3"]],
		[["press", "1"], ["compose", "6"], ["press", "\x7f"], ["press", "2"]],
		[["press", "1"], ["paste", "2"], ["press", "\x7f"], ["paste", "3"]],
		[["paste", "1"], ["press", "4"]],
	]) {
		const what = steps.map(function ([way, text]) {
			return text === "\x7f" ? "Backspace" : way + " " + JSON.stringify(text);
		}).join(", ");
		if (!devtools && steps.some(function ([way]) { return way === "compose"; })) {
			skip(`${where}: ${what}`, "only the DevTools protocol composes with an IME");
			continue;
		}
		for (const [way, text] of steps)
			await ways[way](text);
		const keys = steps.map(function ([, text]) { return text; }).join("");
		await compareRun(page, `${where}: ${what}, Enter`, "\r", keys);
		await runAgain(page);
	}
}

// Enter after the end runs the program again on a cleared screen.
async function runAgain(page) {
	await page.keyboard.press("Enter");
	await waitForPrompt(page);
	await page.waitForFunction(function () {
		return document.getElementById("terminal").dataset.exitStatus === undefined;
	});
}

// The sum a diagonal's button must show, from the rows of the triangle
// the table gives, worked out apart from the page and the module.
function expectedSum(l) {
	const terms = [];
	let total = 0;
	for (let i = 1; i <= l; ++i) {
		const j = l + 1 - i;
		if (j <= i) {
			terms.push(table.rows[i - 1][j - 1]);
			total += table.rows[i - 1][j - 1];
		}
	}
	return terms.join(" + ") + " = " + total;
}

async function checkPicture(page, where, n) {
	await type(page, n + "\r");
	await waitForEnd(page);
	const buttons = await page.$$eval("#lines button", function (all) {
		return all.map(function (b) { return b.textContent; });
	});
	// The Fibonacci lines of the listing of n, as the table gives it.
	const wantButtons = table.listings[n].split("\n").filter(function (line) {
		return line.includes("=Fibo(");
	});
	check(JSON.stringify(buttons) === JSON.stringify(wantButtons), `${where}: the buttons of size ${n}`,
		JSON.stringify(buttons));
	const wrong = [];
	for (let l = 1; l <= n; ++l) {
		const button = (await page.$$("#lines button"))[l - 1];
		// By keyboard for the odd ones, by the mouse for the even ones.
		if (l % 2 === 1) {
			await button.focus();
			await page.keyboard.press(l % 4 === 1 ? "Enter" : " ");
		} else {
			await button.click();
		}
		const sum = await page.$eval("#sum", function (e) { return e.textContent; });
		const lit = await page.$$eval("#triangle [data-lit]", function (all) { return all.length; });
		const cells = Math.ceil(l / 2);
		if (sum !== expectedSum(l) || lit !== cells)
			wrong.push(`${l}: "${sum}" with ${lit} cells lit, not "${expectedSum(l)}" with ${cells}`);
	}
	check(wrong.length === 0, `${where}: the diagonals' sums of size ${n}`, wrong.join("; "));
	// The terminal takes the keys again once clicked.
	await page.click("#terminal");
	await runAgain(page);
}

// Every name in the page's accessibility tree, as a screen reader gets it.
async function accessibleNames(page) {
	const names = [];
	const roles = [];
	const named = [];
	(function walk(node) {
		if (node.name)
			names.push(node.name);
		roles.push(node.role);
		// The text itself, apart from what it names.
		if (node.name && !["StaticText", "InlineTextBox", "text"].includes(node.role))
			named.push(node.name);
		for (const child of node.children || [])
			walk(child);
	})(await page.accessibility.snapshot({ interestingOnly: false }));
	return { text: names.join("\n"), roles, named };
}

// xterm.js fills its accessibility tree a few frames after the output:
// the tree is read again after each frame, until it holds the text or
// five seconds have gone.
async function waitForAccessibleText(page, text) {
	const deadline = Date.now() + 5000;
	for (;;) {
		const { text: all } = await accessibleNames(page);
		if (all.includes(text) || Date.now() > deadline)
			return all.includes(text);
		await settled(page);
	}
}

// What a screen reader is given to say of a run, in the page's log, a line
// at a time: the prompt, then each line of a short listing in order, a
// summary for a long one, a refused size as typed with its message, and
// what Ctrl+C cut short, then the status; xterm.js's own rows and live
// region are hidden from it; and the rows of a listing, each whole, in a
// list to read again.
async function checkSpoken(page, where) {
	// The log is said a line at a time; it ends with the status.
	const spoken = async function () {
		await page.waitForFunction(function () {
			const last = document.querySelector("#spoken p:last-child");
			return last !== null && last.textContent === document.getElementById("status").textContent;
		}, { timeout: 20000 });
		return page.evaluate(function () {
			const said = Array.from(document.querySelectorAll("#spoken p"), function (p) {
				return p.textContent;
			});
			const list = document.getElementById("listing");
			return { prompt: said[0], lines: said.slice(1, -1), status: said[said.length - 1],
				xterm: Array.from(document.querySelectorAll(".xterm .live-region, .xterm-accessibility-tree"),
					function (e) { return e.closest('[aria-hidden="true"]') === null; }).filter(Boolean).length,
				rows: list.hidden ? [] : Array.from(list.children, function (item) { return item.textContent; }) };
		});
	};
	const rowsOf = function (n) {
		return table.listings[n].trim().split("\n").map(function (line) { return line.trim(); });
	};
	const runs = [
		["5\r", rowsOf(5), rowsOf(5)],
		["20\r", ["20", table.texts.message_prefix + table.texts.too_large], []],
		["12\x03", ["12^C"], []],
		["abc\x04", ["abc", table.texts.message_prefix + table.texts.not_a_number], []],
		["\x04", [table.texts.message_prefix + table.texts.not_a_number], []],
	];
	for (const [keys, want, rows] of runs) {
		await type(page, keys);
		await waitForEnd(page);
		const got = await spoken();
		const status = await page.$eval("#status", function (e) { return e.textContent; });
		check(got.prompt === PROMPT && JSON.stringify(got.lines) === JSON.stringify(want) && got.xterm === 0 &&
			got.status === status && JSON.stringify(got.rows) === JSON.stringify(rows),
			`${where}: a screen reader is given, for ${JSON.stringify(keys)}, the prompt, each line in turn, ` +
				"and the listing's rows", JSON.stringify(got));
		await runAgain(page);
	}
	await type(page, "19\r");
	await waitForEnd(page);
	const long = await spoken();
	const last = table.listings[19].trim().split("\n").pop();
	check(long.lines.length === 1 && long.lines[0].includes("19") && long.lines[0].includes(last) &&
		long.status.includes(last) && JSON.stringify(long.rows) === JSON.stringify(rowsOf(19)),
		`${where}: for 19, a screen reader is given a summary with the last line, and the 38 rows whole`,
		JSON.stringify(long));
	await runAgain(page);
}

async function checkScreenReader(page, where) {
	check(await waitForAccessibleText(page, PROMPT), `${where}: the prompt is in the accessibility tree`);
	await type(page, "5\r");
	await waitForEnd(page);
	check(await waitForAccessibleText(page, "5=Fibo(5)"), `${where}: 5=Fibo(5) is in the accessibility tree`);
	const { roles } = await accessibleNames(page);
	const cells = roles.filter(function (role) { return role === "cell"; }).length;
	const rows = roles.filter(function (role) { return role === "row"; }).length;
	check(roles.includes("table") && rows === 5 && cells === 15,
		`${where}: the picture of 5 is a table of 5 rows and 15 cells`, `${rows} rows, ${cells} cells`);
	await page.click("#lines button:nth-child(4)");
	const lit = await page.$$eval("#triangle [data-lit]", function (all) {
		return all.map(function (cell) { return cell.getAttribute("aria-label"); });
	});
	check(lit.length === 2 && lit.every(function (name) { return /Fibo\(4\)/.test(name); }),
		`${where}: a lit cell says so in its name`, JSON.stringify(lit));
	await page.click("#terminal");
	await runAgain(page);
	// After 19, more than a screen: every Fibonacci line is still there
	// to read, and the picture's name is said once.
	await type(page, "19\r");
	await waitForEnd(page);
	const { text: after, named: objects } = await accessibleNames(page);
	const fibonacci = table.listings[19].split("\n").filter(function (line) { return line.includes("=Fibo("); });
	const missing = fibonacci.filter(function (line) { return !after.split("\n").includes(line); });
	const title = await page.$eval("#picture-title", function (e) { return e.textContent; });
	const named = objects.filter(function (name) { return name === title; }).length;
	check(missing.length === 0 && named === 1,
		`${where}: after 19 every Fibonacci line is in the accessibility tree, and the picture is named once`,
		`missing ${JSON.stringify(missing)}; "${title}" said ${named} times`);
	await page.click("#terminal");
	await runAgain(page);
	await type(page, "20\r");
	await waitForEnd(page);
	check(await waitForAccessibleText(page, table.texts.too_large),
		`${where}: the message for 20 is in the accessibility tree`);
	const status = await page.$eval("#status", function (e) { return e.textContent; });
	check(status.includes(table.texts.too_large), `${where}: the status says why the program ended`, status);
	await runAgain(page);
}

function focusInTerminal(page) {
	return page.evaluate(function () {
		return document.getElementById("terminal").contains(document.activeElement);
	});
}

// The relative luminance of a CSS rgb() colour, and the contrast of two.
function luminance(colour) {
	const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map(function (c) {
		const v = Number(c) / 255;
		return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
	});
	return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
	const [x, y] = [luminance(a), luminance(b)].sort(function (p, q) { return q - p; });
	return (x + 0.05) / (y + 0.05);
}

async function checkKeyboard(page, where) {
	await page.keyboard.press("Escape");
	await page.keyboard.press("Tab");
	check(!(await focusInTerminal(page)), `${where}: Esc, then Tab, leaves the terminal while it reads`);
	if (devtools) {
		await page.keyboard.down("Shift");
		await page.keyboard.press("Tab");
		await page.keyboard.up("Shift");
		check(await focusInTerminal(page), `${where}: Shift+Tab comes back into the terminal`);
	} else {
		// Headless firefox hands the focus past the page's last element to
		// a browser of no window, which the keys sent to the page never reach.
		skip(`${where}: Shift+Tab comes back into the terminal`, "the focus left the page for the browser's own");
		await page.click("#terminal");
	}
	const ring = await page.evaluate(function () {
		const style = getComputedStyle(document.getElementById("terminal"));
		return { border: style.borderTopColor, width: style.borderTopWidth,
			page: getComputedStyle(document.body).backgroundColor };
	});
	check(contrast(ring.border, ring.page) >= 3 && parseFloat(ring.width) >= 2,
		`${where}: the focused terminal's ring stands out at 3:1`, JSON.stringify(ring));
	// Keys that send escape sequences type nothing; the line is as it was.
	// The size read has a picture, whose buttons Tab then reaches.
	await type(page, "1");
	// Firefox keeps some function keys for itself even headless (F5
	// reloads, F6 and F10 leave for its own bars), as it does for a user.
	const own = devtools ? [] : ["F1", "F3", "F5", "F6", "F7", "F10", "F11", "F12"];
	for (const key of ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "Insert",
		"Delete", "PageUp", "PageDown", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
		"F11", "F12"].filter(function (key) { return !own.includes(key); }))
		await page.keyboard.press(key);
	await compareRun(page, `${where}: 1, the keys that send escape sequences, 3, Enter`, "3\r", "1");
	await page.keyboard.press("Tab");
	check(!(await focusInTerminal(page)), `${where}: Tab alone leaves the terminal once the program has ended`,
		await page.evaluate(function () {
			return document.activeElement.outerHTML.slice(0, 80) + " " +
				document.getElementById("terminal").dataset.exitStatus;
		}));
	await page.click("#terminal");
	check(await focusInTerminal(page), `${where}: a click comes back into the terminal`);
	await runAgain(page);
}

// Ctrl-C at the read ends the program as the interrupt does at a Linux
// terminal; the status is a shell's for SIGINT.
async function checkInterrupt(page, where) {
	await compareRun(page, `${where}: typed 12, then Ctrl+C`, "12\x03");
	const status = await page.$eval("#status", function (e) { return e.textContent; });
	check(/130/.test(status), `${where}: the status states 130`, status);
	await runAgain(page);
}

// The picture shows the shown run's listing: after 7, a run that lists
// nothing, interrupted, refused or ended by Ctrl+D, shows none.
async function checkPictureFollowsTheRun(page, where) {
	for (const [how, keys] of [["interrupted", "12\x03"], ["refused", "20\r"], ["ended by Ctrl+D", "\x04"]]) {
		await type(page, "7\r");
		await waitForEnd(page);
		const shown = await page.$eval("#picture", function (e) { return !e.hidden; });
		await runAgain(page);
		await type(page, keys);
		await waitForEnd(page);
		const after = await page.$eval("#picture", function (e) { return !e.hidden; });
		check(shown && !after, `${where}: after 7, a run ${how} shows no picture`);
		await runAgain(page);
	}
}

// The browser keeps its own chords: Ctrl+L, Ctrl+F, Ctrl+K and Alt+D reach
// it, not prevented, and type nothing; the line discipline's Ctrl+U stays
// the terminal's.  The focused input is described by the hint.
async function checkBrowserKeys(page, where) {
	// Each key press kept from the first listener on, and read once it has
	// gone through xterm.js, which stops the keys it takes.
	await page.evaluate(function () {
		window.keysSeen = [];
		window.addEventListener("keydown", function (event) { window.keysSeen.push(event); }, true);
	});
	for (const [modifier, code] of [["Control", "KeyL"], ["Control", "KeyF"], ["Control", "KeyK"],
		["Alt", "KeyD"], ["Control", "KeyU"]]) {
		await page.keyboard.down(modifier);
		await page.keyboard.press(code);
		await page.keyboard.up(modifier);
	}
	const seen = await page.evaluate(function () {
		return window.keysSeen.map(function (event) {
			return { code: event.code, prevented: event.defaultPrevented };
		});
	});
	const prevented = Object.fromEntries(seen.filter(function (k) { return /^Key/.test(k.code); })
		.map(function (k) { return [k.code, k.prevented]; }));
	check(prevented.KeyL === false && prevented.KeyF === false && prevented.KeyK === false &&
		prevented.KeyD === false && prevented.KeyU === true,
		`${where}: Ctrl+L, Ctrl+F, Ctrl+K and Alt+D are the browser's, Ctrl+U the terminal's`,
		JSON.stringify(prevented));
	await compareRun(page, `${where}: the browser's chords type nothing, then 5`, "5\r");
	await runAgain(page);
	const described = await page.evaluate(function () {
		const input = document.activeElement;
		const by = input.getAttribute("aria-describedby");
		return { by: by && document.getElementById(by).textContent,
			hint: document.getElementById("hint").textContent };
	});
	check(described.by === described.hint && described.hint !== "",
		`${where}: the focused input is described by the hint`, JSON.stringify(described));
}

async function checkCopyAndPaste(page, browser, address, where) {
	await browser.defaultBrowserContext().overridePermissions(new URL(address).origin,
		["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
	await type(page, "3\r");
	await waitForEnd(page);
	// A double click selects the prompt's first word.
	const box = await page.$eval(".xterm-screen", function (e) {
		const r = e.getBoundingClientRect();
		return { x: r.left, y: r.top, width: r.width, height: r.height };
	});
	const size = await terminalSize(page);
	const cell = { width: box.width / size.columns, height: box.height / size.rows };
	for (const [what, keys] of [["Ctrl+C", ["Control", "KeyC"]], ["Ctrl+Insert", ["Control", "Insert"]]]) {
		await page.evaluate(function () { return navigator.clipboard.writeText(""); });
		await page.mouse.click(box.x + cell.width * 1.5, box.y + cell.height / 2, { count: 2 });
		await page.keyboard.down(keys[0]);
		await page.keyboard.press(keys[1], { commands: ["copy"] });
		await page.keyboard.up(keys[0]);
		const copied = await page.evaluate(function () { return navigator.clipboard.readText(); });
		check(copied === "Dati", `${where}: ${what} copies the selection`, JSON.stringify(copied));
	}
	await page.click("#terminal");
	await runAgain(page);
	for (const [what, keys, size] of [["Ctrl+V", ["Control", "KeyV"], "4"], ["Shift+Insert", ["Shift", "Insert"], "6"]]) {
		await page.evaluate(function (text) { return navigator.clipboard.writeText(text); }, size);
		await page.keyboard.down(keys[0]);
		await page.keyboard.press(keys[1], { commands: ["paste"] });
		await page.keyboard.up(keys[0]);
		await compareRun(page, `${where}: ${what} pastes ${size}, then Enter`, "\r", size);
		await runAgain(page);
	}
}

// The listing stays on the screen until Enter or a printable key asks for
// a new run, and then in the scrollback; the key is typed into the new run.
async function checkListingStays(page, where) {
	await type(page, "5\r");
	await waitForEnd(page);
	await settled(page);
	const before = await screenRows(page);
	await type(page, "\x7f");
	for (const key of ["ArrowUp", "Escape", "F1"])
		await page.keyboard.press(key);
	await settled(page);
	const after = await screenRows(page);
	check(JSON.stringify(before) === JSON.stringify(after),
		`${where}: Backspace, an arrow, Esc and F1 after the end leave the listing`);
	await compareRun(page, `${where}: 7 and Enter after the end run 7`, "7\r");
	const box = await page.$eval(".xterm-screen", function (e) {
		const r = e.getBoundingClientRect();
		return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
	});
	await page.mouse.move(box.x, box.y);
	// The engines scroll by different steps: up a little at a time.
	let scrolled = [];
	let top = -1;
	for (let step = 0; step < 20 && !(top > 0 && scrolled[top - 1] === "5=Fibo(5)"); ++step) {
		await page.mouse.wheel({ deltaY: -100 });
		await settled(page);
		scrolled = await screenRows(page);
		top = scrolled.indexOf(PROMPT + "7");
	}
	check(top > 0 && scrolled[top - 1] === "5=Fibo(5)", `${where}: the last listing is in the scrollback`,
		JSON.stringify(scrolled));
	await page.mouse.wheel({ deltaY: 4000 });
	await settled(page);
	await runAgain(page);
}

async function checkPictureLooks(page, where) {
	await type(page, "6\r");
	await waitForEnd(page);
	const cells = await page.$$eval("#triangle [data-cell]", function (all) {
		return all.map(function (cell) { return cell.dataset.cell; });
	});
	const want = [];
	for (let i = 1; i <= 6; ++i)
		for (let j = 1; j <= i; ++j)
			want.push(i + "," + j);
	check(JSON.stringify(cells) === JSON.stringify(want), `${where}: the cells are data-cell="ROW,COLUMN"`);
	await page.click("#lines button:nth-child(6)");
	const looks = await page.evaluate(function () {
		const style = function (selector) {
			const rect = getComputedStyle(document.querySelector(selector + " rect"));
			return { fill: rect.fill, stroke: parseFloat(rect.strokeWidth) };
		};
		const seen = function (element) {
			const box = element.getBoundingClientRect();
			return box.top >= 0 && box.top < window.innerHeight && box.left < window.innerWidth;
		};
		const chosen = document.querySelector('#lines [aria-pressed="true"]');
		return { lit: style("[data-lit]"), unlit: style("[data-cell]:not([data-lit])"),
			inView: seen(document.getElementById("triangle")) && seen(chosen) &&
				seen(document.getElementById("sum")) };
	});
	check(contrast(looks.lit.fill, looks.unlit.fill) >= 3 && looks.lit.stroke > looks.unlit.stroke,
		`${where}: a lit cell differs by a fill at 3:1 and a thicker border`, JSON.stringify(looks));
	check(looks.inView, `${where}: the chosen line, its sum and the picture are in view`);
	await page.click("#terminal");
	await runAgain(page);
}

// What the open reason shows: its line and step, the words, and each lit
// cell's place, what it is lit as, and its value.
function reasonShown(page) {
	return page.evaluate(function () {
		const why = document.getElementById("why");
		return { line: why.dataset.line, step: why.dataset.step,
			text: document.getElementById("why-text").textContent,
			expanded: document.getElementById("why-open").getAttribute("aria-expanded"),
			lit: Array.from(document.querySelectorAll("#triangle [data-lit]"), function (cell) {
				return cell.dataset.cell + ":" + cell.dataset.lit + ":" + cell.textContent;
			}) };
	});
}

// The cells a step of line l's reason lights, from the table's rows:
// diagonal l, then in steps 2 and 3 diagonals l - 1 and l - 2.
function reasonLit(l, step) {
	const lit = [];
	table.rows.forEach(function (row, k) {
		row.forEach(function (value, m) {
			const i = k + 1, j = m + 1, on = i + j - 1;
			const as = on === l ? "sum" : step > 1 && on === l - 1 ? "previous" :
				step > 1 && on === l - 2 ? "before" : null;
			if (as)
				lit.push(`${i},${j}:${as}:${value}`);
		});
	});
	return lit;
}

const triples = (text) => Array.from(text.matchAll(/(\d+) = (\d+) \+ (\d+)/g), function (m) {
	return m.slice(1).map(Number);
});

// "Why?" after 19: for every line from 3, its three steps light the cells
// of its diagonal and of the two above, with their values, and say rules
// and sums that hold for the table's numbers and the listing's; the arrow
// keys and the buttons move forward and back, Tab reaches each control,
// Escape, another line and a new run each close it.
async function checkReason(page, where) {
	await type(page, "19\r");
	await waitForEnd(page);
	const fibonacci = [0].concat(table.listings[19].split("\n").filter(function (line) {
		return line.includes("=Fibo(");
	}).map(function (line) { return Number(line.split("=")[0]); }));
	const cell = (i, j) => (j >= 1 && j <= i ? table.rows[i - 1][j - 1] : 0);
	const wrong = [];
	const expect = function (what, ok, shown) {
		if (!ok)
			wrong.push(`${what}: ${JSON.stringify(shown)}`);
	};
	for (let l = 1; l <= 19; ++l) {
		await page.click(`#lines button:nth-child(${l})`);
		// The odd lines by keyboard, the even ones by the mouse.
		const byKeys = l % 2 === 1;
		if (byKeys) {
			await page.focus("#why-open");
			await page.keyboard.press("Enter");
		} else {
			await page.click("#why-open");
		}
		let shown = await reasonShown(page);
		if (l <= 2) {
			const steps = await page.$eval("#why-steps", function (e) { return e.hidden; });
			expect(`line ${l}`, shown.line === String(l) && shown.step === "1" && steps &&
				shown.text.includes(`Fibo(${l}) = 1.`), shown);
			continue;
		}
		expect(`line ${l}, step 1`, shown.line === String(l) && shown.step === "1" &&
			shown.expanded === "true" && JSON.stringify(shown.lit) === JSON.stringify(reasonLit(l, 1)) &&
			shown.text.endsWith(` = ${fibonacci[l]}.`), shown);
		if (byKeys)
			await page.keyboard.press("ArrowRight");
		else
			await page.click("#why-next");
		shown = await reasonShown(page);
		const rules = [];
		for (let i = Math.ceil((l + 1) / 2); i <= l; ++i)
			rules.push([cell(i, l + 1 - i), cell(i - 1, l - i), cell(i - 1, l + 1 - i)]);
		expect(`line ${l}, step 2`, shown.step === "2" &&
			JSON.stringify(shown.lit) === JSON.stringify(reasonLit(l, 2)) &&
			JSON.stringify(triples(shown.text)) === JSON.stringify(rules) &&
			rules.every(function ([a, b, c]) { return a === b + c; }), shown);
		if (byKeys)
			await page.keyboard.press("ArrowRight");
		else
			await page.click("#why-next");
		shown = await reasonShown(page);
		const sums = triples(shown.text);
		expect(`line ${l}, step 3`, shown.step === "3" &&
			JSON.stringify(shown.lit) === JSON.stringify(reasonLit(l, 3)) &&
			JSON.stringify(sums) === JSON.stringify([[fibonacci[l], fibonacci[l - 1], fibonacci[l - 2]]]) &&
			fibonacci[l] === fibonacci[l - 1] + fibonacci[l - 2], shown);
		// Past the last step nothing moves; then back to the first.
		if (byKeys) {
			await page.keyboard.press("ArrowRight");
			const last = await reasonShown(page);
			await page.keyboard.press("ArrowLeft");
			await page.keyboard.press("ArrowLeft");
			expect(`line ${l}, ArrowRight past step 3`, last.step === "3", last);
		} else {
			await page.click("#why-next");
			const last = await reasonShown(page);
			await page.click("#why-back");
			await page.click("#why-back");
			expect(`line ${l}, Next past step 3`, last.step === "3", last);
		}
		shown = await reasonShown(page);
		expect(`line ${l}, back to step 1`, shown.step === "1" &&
			JSON.stringify(shown.lit) === JSON.stringify(reasonLit(l, 1)), shown);
	}
	check(wrong.length === 0, `${where}: "Why?" for every line of 19 lights and says each step, ` +
		"by keys and by buttons", wrong.slice(0, 3).join("; "));
	// The chosen line, Why?, then each of the steps' buttons, in Tab's
	// order, each with its focus shown.
	await page.click("#lines button:nth-child(19)");
	await page.keyboard.press("Tab");
	const order = [await page.evaluate(function () { return document.activeElement.id; })];
	await page.keyboard.press("Enter");
	await page.keyboard.press("ArrowRight");
	for (let k = 0; k < 2; ++k) {
		await page.keyboard.press("Tab");
		order.push(await page.evaluate(function () {
			const style = getComputedStyle(document.activeElement);
			return document.activeElement.id + (style.outlineStyle === "none" ? " unringed" : "");
		}));
	}
	check(JSON.stringify(order) === JSON.stringify(["why-open", "why-back", "why-next"]),
		`${where}: Tab goes from the line to Why?, then to each step's button, its focus shown`,
		JSON.stringify(order));
	await page.keyboard.press("Escape");
	const escaped = await reasonShown(page);
	const focus = await page.evaluate(function () { return document.activeElement.id; });
	check(escaped.step === undefined && escaped.expanded === "false" && focus === "why-open" &&
		JSON.stringify(escaped.lit) === JSON.stringify(reasonLit(19, 1)),
		`${where}: Escape closes the reason, back to the line's diagonal and to Why?`,
		JSON.stringify({ escaped, focus }));
	await page.click("#why-open");
	await page.click("#why-next");
	await page.click("#lines button:nth-child(9)");
	const other = await reasonShown(page);
	check(other.step === undefined && other.text === "" &&
		JSON.stringify(other.lit) === JSON.stringify(reasonLit(9, 1)),
		`${where}: choosing another line closes the reason`, JSON.stringify(other));
	await page.click("#why-open");
	await page.click("#terminal");
	await runAgain(page);
	const again = await reasonShown(page);
	const offered = await page.$eval("#why-open", function (e) { return !e.hidden; });
	check(again.step === undefined && again.text === "" && !offered,
		`${where}: a new run closes the reason`, JSON.stringify(again));
}

const axeSource = fs.readFileSync(path.join(modules, "axe-core", "axe.min.js"), "utf8");

async function checkAxe(page, what) {
	await page.evaluate(axeSource);
	const violations = await page.evaluate(async function () {
		const result = await axe.run(document, { runOnly: { type: "tag",
			values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"] } });
		return result.violations.map(function (v) {
			return v.id + " at " + v.nodes.map(function (n) { return n.target.join(" "); }).join(", ");
		});
	});
	check(violations.length === 0, `${what}: axe-core finds no violation`, violations.join("; "));
}

// Each step of the reason for the last line shows whole: no sideways
// scrolling, its words and its controls within the width, none cut.
async function checkReasonFits(page, what) {
	await page.click("#lines button:last-child");
	await page.click("#why-open");
	const cut = [];
	for (let step = 1; step <= 3; ++step) {
		const fit = await page.evaluate(function () {
			const width = document.documentElement.clientWidth;
			const parts = ["why-open", "why-text", "why-legend", "why-back", "why-next"].map(function (id) {
				const element = document.getElementById(id);
				const box = element.getBoundingClientRect();
				return { id, shown: box.height > 0, left: box.left, right: box.right,
					clipped: element.scrollWidth > element.clientWidth + 1 };
			});
			return { step: document.getElementById("why").dataset.step, width,
				sideways: document.documentElement.scrollWidth > width, parts };
		});
		const bad = fit.parts.filter(function (part) {
			return part.shown && (part.left < 0 || part.right > fit.width || part.clipped);
		});
		const missing = fit.parts.filter(function (part) {
			return !part.shown && !(part.id === "why-legend" && step === 1);
		});
		if (fit.step !== String(step) || fit.sideways || bad.length || missing.length)
			cut.push(JSON.stringify({ fit: fit.step, sideways: fit.sideways, bad, missing }));
		await page.click("#why-next");
	}
	check(cut.length === 0, `${what}: each step of the reason shows whole`, cut.join("; "));
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const desktop = { width: 1366, height: 768 };
// 200% zoom on 1366 by 768 leaves 683 by 384 CSS pixels.
const zoomed = { width: 683, height: 384, deviceScaleFactor: 2 };

async function checkFits(page, what) {
	const fit = await page.evaluate(function () {
		const row = document.querySelector(".xterm-rows > div").getBoundingClientRect().height;
		return { sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
			row, terminal: document.getElementById("terminal").getBoundingClientRect().right,
			width: document.documentElement.clientWidth };
	});
	const size = await terminalSize(page);
	check(!fit.sideways && fit.terminal <= fit.width && fit.row >= 12 && size.columns <= 80 &&
		size.rows <= 25, `${what}: no sideways scrolling, rows of 12 px or more, ${size.columns} by ${size.rows}`,
		JSON.stringify(fit));
}

// The picture of 19 is readable on the common laptop and desktop screens,
// its figures 12 CSS pixels high or more and within the width, and no
// smaller on a narrower screen; the terminal and its status line are in
// view without scrolling on a laptop's 657 pixels under the browser's bars.
async function checkLayout(browser, address, where) {
	for (const viewport of [{ width: 1366, height: 768 }, { width: 1440, height: 900 },
		{ width: 1920, height: 1080 }, { width: 1280, height: 800 }, { width: 1366, height: 657 },
		{ width: 1280, height: 720 }, { width: 1024, height: 768 }]) {
		const size = `${viewport.width} by ${viewport.height}`;
		const page = await browser.newPage();
		await page.setViewport(viewport);
		await page.goto(address);
		await waitForPrompt(page);
		const fold = await page.evaluate(function () {
			const status = document.getElementById("status").getBoundingClientRect();
			return { bottom: status.bottom, height: window.innerHeight, scrolled: window.scrollY,
				page: document.documentElement.scrollHeight };
		});
		check(fold.bottom <= fold.height && fold.scrolled === 0 && fold.page <= fold.height,
			`${where}: at ${size} the page fits the window, the terminal and its status line in ` +
				`view, down to ${Math.round(fold.bottom)} px`, JSON.stringify(fold));
		await type(page, "19\r");
		await waitForEnd(page);
		const picture = await page.evaluate(function () {
			const heights = Array.from(document.querySelectorAll("#triangle text"), function (text) {
				return text.getBoundingClientRect().height;
			});
			const box = document.getElementById("triangle").getBoundingClientRect();
			return { smallest: Math.min.apply(null, heights), right: box.right,
				width: document.documentElement.clientWidth };
		});
		check(picture.smallest >= 12 && picture.right <= picture.width,
			`${where}: at ${size} the picture of 19 has figures ${picture.smallest.toFixed(1)} px high ` +
				"(12 or more), within the width",
			JSON.stringify(picture));
		await page.close();
	}
}

// A phone: the page fits, and what its keyboard commits reaches the program.
async function checkPhone(browser, address, where) {
	const page = await browser.newPage();
	await page.setViewport(phone);
	await page.goto(address);
	await waitForPrompt(page);
	await checkFits(page, `${where}: at 390 by 844`);
	await insertText(page, "7");
	await compareRun(page, `${where}: on a phone, 7 committed by the on-screen keyboard`, "\r", "7");
	await runAgain(page);
	await compose(page, "19");
	await compareRun(page, `${where}: on a phone, 19 composed by an IME`, "\r", "19");
	await checkFits(page, `${where}: at 390 by 844 after 19`);
	// The picture of 19 can be read there, panned within its own frame.
	const figures = await page.evaluate(function () {
		const heights = Array.from(document.querySelectorAll("#triangle text"), function (text) {
			return text.getBoundingClientRect().height;
		});
		const frame = document.querySelector(".drawing");
		return { smallest: Math.min.apply(null, heights), pans: frame.scrollWidth > frame.clientWidth,
			sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth };
	});
	check(figures.smallest >= 12 && figures.pans && !figures.sideways,
		`${where}: on a phone the picture of 19 has figures of 12 px or more, panned in its frame`,
		JSON.stringify(figures));
	const clear = await page.evaluate(function () {
		const screen = document.querySelector(".xterm-screen").getBoundingClientRect();
		const bar = document.querySelector(".xterm-scrollable-element > .scrollbar.vertical");
		return { text: screen.right, scrollbar: bar ? bar.getBoundingClientRect().left : null };
	});
	check(clear.scrollbar !== null && clear.text <= clear.scrollbar,
		`${where}: on a phone the text stands clear of the scrollbar`, JSON.stringify(clear));
	await checkReasonFits(page, `${where}: on a phone, after 19`);
	await page.click("#terminal");
	await runAgain(page);
	// No Ctrl on a touch screen: the keys under the terminal, tapped.
	const keys = await page.evaluate(function () {
		return { hint: document.getElementById("hint").textContent,
			keys: Array.from(document.querySelectorAll("#keys button"), function (button) {
				return { key: button.dataset.key, name: button.getAttribute("aria-label"),
					shown: button.getBoundingClientRect().height > 0 };
			}) };
	});
	check(/Atingeți|Tap /.test(keys.hint) && !/Esc|Tab/.test(keys.hint) && keys.keys.length === 2 &&
		keys.keys.every(function (k) { return k.shown && /^Ctrl\+[CD]: /.test(k.name); }),
		`${where}: on a phone the hint speaks of taps, and the keys Ctrl+C and Ctrl+D are there`,
		JSON.stringify(keys));
	await page.tap('[data-key="ctrl-d"]');
	await compareRun(page, `${where}: on a phone, Ctrl+D tapped on an empty line`, "", "\x04");
	await runAgain(page);
	await insertText(page, "12");
	await page.tap('[data-key="ctrl-c"]');
	await compareRun(page, `${where}: on a phone, 12 then Ctrl+C tapped`, "", "12\x03");
	await page.close();
	const large = await browser.newPage();
	await large.setViewport(zoomed);
	await large.goto(address);
	await waitForPrompt(large);
	await checkFits(large, `${where}: at 200% zoom`);
	await compareRun(large, `${where}: at 200% zoom, 19`, "19\r");
	await checkFits(large, `${where}: at 200% zoom after 19`);
	await checkReasonFits(large, `${where}: at 200% zoom, after 19`);
	await large.close();
}

// In the reason's second step the three diagonals each stand out from
// the unlit cells at 3:1, their figures on them at 4.5:1, and their
// borders' patterns tell them apart without their colours, as the
// legend's swatches show.
async function checkReasonLooks(page, what) {
	const looks = await page.evaluate(function () {
		const style = function (selector) {
			const element = document.querySelector(selector);
			const rect = getComputedStyle(element.querySelector("rect"));
			const text = element.querySelector("text");
			return { fill: rect.fill, dashes: rect.strokeDasharray,
				text: text ? getComputedStyle(text).fill : null };
		};
		const kinds = {};
		for (const as of ["sum", "previous", "before"])
			kinds[as] = { cell: style(`#triangle [data-lit="${as}"]`),
				swatch: style(`#why-legend [data-swatch="${as}"]`) };
		return { kinds, unlit: style("#triangle [data-cell]:not([data-lit])").fill };
	});
	const kinds = Object.values(looks.kinds);
	const patterns = new Set(kinds.map(function (kind) { return kind.cell.dashes; }));
	check(kinds.every(function ({ cell, swatch }) {
		return contrast(cell.fill, looks.unlit) >= 3 && contrast(cell.text, cell.fill) >= 4.5 &&
			swatch.fill === cell.fill && swatch.dashes === cell.dashes;
	}) && patterns.size === 3,
	`${what}: the reason's three diagonals stand out at 3:1, their figures at 4.5:1, each with a ` +
		"border of its own, as the legend shows", JSON.stringify(looks));
}

async function checkSchemes(browser, address, where) {
	for (const scheme of ["light", "dark"]) {
		for (const [name, viewport] of [["desktop", desktop], ["phone", phone]]) {
			const page = await browser.newPage();
			await page.setViewport(viewport);
			await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
			await page.goto(address);
			await waitForPrompt(page);
			await checkAxe(page, `${where}: ${scheme}, ${name}, at the prompt`);
			await type(page, "5\r");
			await waitForEnd(page);
			await page.click("#lines button:nth-child(3)");
			await checkAxe(page, `${where}: ${scheme}, ${name}, after a run`);
			await page.click("#why-open");
			for (let step = 1; step <= 3; ++step) {
				await checkAxe(page, `${where}: ${scheme}, ${name}, the reason's step ${step}`);
				if (step === 2 && name === "desktop")
					await checkReasonLooks(page, `${where}: ${scheme}`);
				await page.click("#why-next");
			}
			await page.close();
		}
	}
}

// Neither the terminal nor the typing hint shows.
function nothingToType(page) {
	return page.evaluate(function () {
		return ["terminal", "hint"].every(function (id) {
			return document.getElementById(id).getBoundingClientRect().height === 0;
		});
	});
}

// Without JavaScript, without WebAssembly, and with a module that cannot
// load, the page says so in words, shows nothing to type into, and throws
// nothing.
async function checkCannotRun(browser, address, where) {
	// A context of its own, which no service worker serves from its cache.
	const context = await browser.createBrowserContext();
	let page = await context.newPage();
	await page.setJavaScriptEnabled(false);
	await page.goto(address);
	let text = await page.evaluate(function () { return document.body.innerText; });
	check(/nevoie de JavaScript/.test(text) && /needs JavaScript/.test(text) && !/Enter/.test(text) &&
		await nothingToType(page), `${where}: without JavaScript the page says it needs it, alone`, text);
	await page.close();
	for (const [what, prepare, want] of [
		["without WebAssembly", function (p) {
			return p.evaluateOnNewDocument(function () { delete window.WebAssembly; });
		}, /cannot run WebAssembly/],
		["with a module that cannot load", async function (p) {
			await p.setRequestInterception(true);
			p.on("request", function (request) {
				if (new URL(request.url()).pathname.endsWith("/program.js"))
					request.respond({ contentType: "text/javascript", body: "window.triunghiProgram = \"AAAA\";" });
				else
					request.continue();
			});
		}, /could not be loaded/],
	]) {
		page = await context.newPage();
		const errors = [];
		page.on("pageerror", function (error) { errors.push(String(error)); });
		await prepare(page);
		await page.goto(address);
		await page.waitForFunction(function () { return document.getElementById("status").textContent !== ""; },
			{ timeout: 10000 });
		text = await page.$eval("#status", function (e) { return e.textContent; });
		check(want.test(text) && errors.length === 0 && await nothingToType(page),
			`${where}: ${what}, the page says so, alone`, text + " " + errors.join("; "));
		await page.close();
	}
	await context.close();
}

// The page's language switch, by keyboard: it names the other language in
// its own words, and the choice stays for the next visit over the browser's
// preference.  The choice is forgotten at the end.
async function checkLanguageSwitch(browser, address, where) {
	const page = await browser.newPage();
	await page.goto(address);
	await waitForPrompt(page);
	const before = await page.evaluate(function () {
		const button = document.getElementById("language");
		return { lang: document.documentElement.lang, name: button.textContent, nameLang: button.lang,
			shown: !button.hidden && button.getBoundingClientRect().height > 0 };
	});
	const other = before.lang === "ro" ? "en" : "ro";
	await page.focus("#language");
	await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
	await waitForPrompt(page);
	const after = await page.evaluate(function () { return document.documentElement.lang; });
	const again = await browser.newPage();
	await again.goto(address);
	await waitForPrompt(again);
	const kept = await again.evaluate(function () { return document.documentElement.lang; });
	check(before.shown && before.nameLang === other &&
		before.name === (other === "en" ? "English" : "Română") && after === other && kept === other,
		`${where}: the language switch, pressed by keyboard, turns the page ${other} and keeps it`,
		JSON.stringify({ before, after, kept }));
	await again.evaluate(function () { localStorage.removeItem("triunghi-language"); });
	await again.close();
	await page.close();
}

async function checkLanguages(browser, address, where) {
	for (const [languages, lang, title] of [
		[["ro-RO", "ro", "en"], "ro", /triunghiul lui Pascal/],
		[["en-GB", "en"], "en", /Pascal's triangle/],
		[["de-DE", "de"], "ro", /triunghiul lui Pascal/],
	]) {
		const page = await browser.newPage();
		await page.evaluateOnNewDocument(function (list) {
			Object.defineProperty(navigator, "languages", { get: function () { return list; } });
		}, languages);
		await page.goto(address);
		await waitForPrompt(page);
		const seen = await page.evaluate(function () {
			return { lang: document.documentElement.lang, title: document.title,
				terminal: document.getElementById("terminal").lang };
		});
		check(seen.lang === lang && title.test(seen.title) && seen.terminal === "ro",
			`${where}: for ${languages[0]} the page speaks ${lang}`, JSON.stringify(seen));
		// xterm.js's own words too; after 19 the status says the result.
		await type(page, "19\r");
		await waitForEnd(page);
		const spoken = await page.evaluate(function () {
			const textarea = document.querySelector(".xterm-helper-textarea");
			return { input: textarea.getAttribute("aria-label"), inputLang: textarea.closest("[lang]").lang,
				listing: document.getElementById("listing").getAttribute("aria-label"),
				status: document.getElementById("status").textContent };
		});
		const input = lang === "ro" ? "Intrarea terminalului" : "Terminal input";
		// The terminal's own words are marked in the page's language, inside
		// the program's Romanian.
		check(spoken.inputLang === lang,
			`${where}: for ${languages[0]} the terminal's own words are marked ${lang}`,
			JSON.stringify(spoken));
		check(spoken.input === input && spoken.listing === (lang === "ro" ? "Rândurile rulării" : "The run's rows") &&
			spoken.status.includes(table.listings[19].trim().split("\n").pop()),
			`${where}: for ${languages[0]} xterm.js speaks ${lang}, and the status says the last line`,
			JSON.stringify(spoken));
		await page.close();
	}
}

// #N types N at the first prompt; each run puts the size typed there.
async function checkLink(browser, address, where) {
	const page = await browser.newPage();
	await page.setViewport(desktop);
	await page.goto(address + "#7");
	await waitForEnd(page);
	const want = linuxScreen("7\r", await terminalSize(page));
	check(JSON.stringify(await screenRows(page)) === JSON.stringify(want.rows), `${where}: #7 shows the listing of 7`);
	const length = await page.evaluate(function () { return history.length; });
	await runAgain(page);
	await type(page, "5\r");
	await waitForEnd(page);
	const after = await page.evaluate(function () { return { hash: location.hash, length: history.length }; });
	check(after.hash === "#5" && after.length === length, `${where}: the address follows the size typed`,
		JSON.stringify(after));
	// Pasted ahead, all at once: the run reads the first line, and the
	// address holds what it read.
	await runAgain(page);
	await paste(page, "19\n5\n");
	await waitForEnd(page);
	const ahead = await page.evaluate(function () { return location.hash; });
	check(ahead === "#19", `${where}: 19 and 5 pasted ahead: the address holds the 19 read`, ahead);
	await page.close();
	// The link types what its hash holds, decoded, up to the first line end.
	for (const [hash, keys] of [["#0x13", "0x13\r"], ["#-3", "-3\r"], ["#%20%207x", "  7x\r"],
		["#4%0A5", "4\r"], ["#abc", "abc\r"]]) {
		const linked = await browser.newPage();
		await linked.setViewport(desktop);
		await linked.goto(address + hash);
		await waitForEnd(linked);
		const screen = linuxScreen(keys, await terminalSize(linked));
		check(JSON.stringify(await screenRows(linked)) === JSON.stringify(screen.rows) &&
			await exitStatus(linked) === screen.status, `${where}: ${hash} types ${JSON.stringify(keys)}`);
		await linked.close();
	}
}

// Served over http, the page works offline once seen; from disk it
// registers nothing.
async function checkOffline(browser, address, where) {
	const page = await browser.newPage();
	await watchPolicy(page);
	const errors = [];
	page.on("console", function (message) {
		if (message.type() === "error")
			errors.push(message.text());
	});
	await page.goto(address);
	await waitForPrompt(page);
	if (where === "file") {
		const registered = await page.evaluate(async function () {
			return { manifest: document.querySelector('link[rel="manifest"]') !== null,
				// A page from disk cannot even ask.
				workers: await navigator.serviceWorker.getRegistrations().then(
					function (all) { return all.length; }, function () { return 0; }) };
		});
		check(!registered.manifest && registered.workers === 0 && errors.length === 0,
			`${where}: registers nothing and logs nothing`, JSON.stringify(registered) + errors.join("; "));
		await page.close();
		return;
	}
	await page.evaluate(function () { return navigator.serviceWorker.ready; });
	const manifest = await page.evaluate(async function () {
		const link = document.querySelector('link[rel="manifest"]');
		return link ? (await fetch(link.href)).json() : null;
	});
	check(manifest !== null && manifest.name && manifest.short_name && manifest.start_url &&
		manifest.display === "standalone" && manifest.theme_color && manifest.icons.length > 0,
		`${where}: the page has a manifest that makes it installable`, JSON.stringify(manifest));
	await page.setOfflineMode(true);
	await page.reload();
	await waitForPrompt(page);
	await type(page, "4\r");
	await waitForEnd(page);
	check(await exitStatus(page) === 0, `${where}: with the network gone, the page runs again from its cache`);
	const breaches = await violations(page);
	check(breaches.length === 0, `${where}: offline, nothing breaches the page's security policy`,
		breaches.join("; "));
	await page.setOfflineMode(false);
	await page.close();
}

// A run ended by Ctrl+C leaves nothing behind: after 40 of them in one
// page, 19 lists as on Linux.
async function checkInterruptsLeaveNothing(page, where) {
	for (let k = 0; k < 40; ++k) {
		await type(page, "12\x03");
		await waitForEnd(page);
		await runAgain(page);
	}
	await compareRun(page, `${where}: 40 runs cut short by Ctrl+C, then 19`, "19\r");
	await runAgain(page);
}

// A module that fails (a trap, as a memory fault gives) is told as a
// failure, and Enter runs the program again.  The first instance's run
// is made to trap, as the test VFS of a database makes its writes fail.
async function checkModuleFailure(browser, address, where) {
	const page = await browser.newPage();
	await page.setViewport(desktop);
	await page.evaluateOnNewDocument(function () {
		const Instance = WebAssembly.Instance;
		let failing = true;
		WebAssembly.Instance = function (module, imports) {
			const instance = new Instance(module, imports);
			if (!failing)
				return instance;
			failing = false;
			return { exports: Object.assign({}, instance.exports, {
				run: function () { throw new WebAssembly.RuntimeError("memory access out of bounds"); },
			}) };
		};
	});
	await page.goto(address);
	await waitForEnd(page);
	await page.waitForFunction(function () {
		return document.getElementById("terminal").contains(document.activeElement);
	});
	const told = await page.evaluate(function () {
		return { status: document.getElementById("status").textContent,
			exit: document.getElementById("terminal").dataset.exitStatus };
	});
	check(told.exit === "failed" && /memory access out of bounds/.test(told.status) &&
		!/starea 0|status 0/.test(told.status),
		`${where}: a module that fails is told as a failure, not as status 0`, JSON.stringify(told));
	await runAgain(page);
	await compareRun(page, `${where}: after a failed run, Enter runs again, and 5 lists`, "5\r");
	await page.close();
}

// C1 controls typed, pasted or linked reach the program as their bytes do
// on Linux, and never act on the terminal: the prompt's row stays the
// first, no link is made, and the mouse still selects.
async function checkControls(browser, address, page, where) {
	for (const text of ["\u009b2J\u009bHspoof", "\u009d8;;https://example.invalid\u009clink\u009d8;;\u009c",
		"\u009b?1000h"]) {
		for (const [how, typing] of [["pasted", paste], ["inserted", insertText]]) {
			await type(page, "5\r");
			await waitForEnd(page);
			await runAgain(page);
			await typing(page, text);
			await type(page, "\r");
			await waitForEnd(page);
			await settled(page);
			const rows = await screenRows(page);
			const seen = await page.evaluate(function () {
				const element = document.getElementById("terminal");
				return { mouse: element.querySelector(".enable-mouse-events") !== null ||
					element.classList.contains("enable-mouse-events"),
				links: element.querySelectorAll("a, .xterm-link").length };
			});
			const linux = linuxScreen(text + "\r", await terminalSize(page));
			const message = function (all) {
				return all.filter(function (row) { return row !== ""; }).pop();
			};
			const echoed = text.replace(/[\u0080-\u009f]/g, "");
			check(rows[0] === PROMPT + echoed && !seen.mouse && seen.links === 0 &&
				await exitStatus(page) === linux.status && message(rows) === message(linux.rows),
				`${where}: ${JSON.stringify(text)} ${how}, then Enter: the terminal takes no command, ` +
					"and the program answers as on Linux",
				JSON.stringify({ rows: rows.slice(0, 3), seen, linux: message(linux.rows) }));
			await runAgain(page);
		}
	}
	const linked = await browser.newPage();
	await linked.setViewport(desktop);
	await linked.goto(address + "#%C2%9B2J%C2%9BHspoof");
	await waitForPrompt(linked);
	await settled(linked);
	const after = { rows: (await screenRows(linked)).slice(0, 2),
		hash: await linked.evaluate(function () { return location.hash; }) };
	check(after.rows[0] === PROMPT && !/[\u0080-\u009f]|%C2%9[0-9A-F]|%C2%8/i.test(after.hash),
		`${where}: a link of C1 controls types nothing, and the address keeps none`, JSON.stringify(after));
	await linked.close();
}

// A line holds what a Linux terminal's holds, 4095 bytes and the line end,
// however much is typed; Ctrl-U erases it at once.
async function checkFullLine(page, where) {
	// Typed key by key, as a keyboard does: the 4096th key takes the place
	// kept for the line end, which Enter then takes.
	await compareRun(page, `${where}: 4095 blanks, 5, Enter and Ctrl+D pressed key by key`,
		" ".repeat(4095) + "5\r\x04");
	await runAgain(page);
	for (const [line, keys] of [["7" + "x".repeat(5000), "\r"]]) {
		await insertText(page, line);
		await compareRun(page, `${where}: ${JSON.stringify(line.slice(0, 2))} and ${line.length - 2} more ` +
			`characters typed, then ${JSON.stringify(keys)}`, keys, line);
		await runAgain(page);
	}
	// Linux's own echo of the erasing overflows its buffer of 4096 and
	// leaves characters on the screen, its kernel's and not the terminal's:
	// the program's answer is compared.
	await insertText(page, "x".repeat(5000));
	await type(page, "\x155\r");
	await waitForEnd(page);
	await settled(page);
	const rows = (await screenRows(page)).filter(function (row) { return row !== ""; });
	const want = table.listings[5].trim().split("\n").map(function (row) { return row.trimEnd(); });
	check(JSON.stringify(rows.slice(-want.length)) === JSON.stringify(want) && await exitStatus(page) === 0,
		`${where}: 5000 characters typed, then Ctrl+U, 5 and Enter list 5`, JSON.stringify(rows.slice(-8)));
	await runAgain(page);
}

// A page left with a listing or a typed line asks before it closes; a
// key typed where nothing takes it, as after the browser's find, goes to
// the terminal.
async function checkLeaving(browser, address, where) {
	const page = await browser.newPage();
	await page.setViewport(desktop);
	await page.goto(address);
	await waitForPrompt(page);
	await page.evaluate(function () { document.activeElement.blur(); });
	await page.keyboard.press("Escape");
	check(await focusInTerminal(page), `${where}: Escape where nothing has the focus goes back to the terminal`);
	await page.evaluate(function () { document.activeElement.blur(); });
	await compareRun(page, `${where}: 3 typed where nothing has the focus, then Enter`, "3\r");
	const asked = new Promise(function (resolve) {
		page.on("dialog", function (dialog) {
			resolve(dialog.type());
			dialog.dismiss().catch(function () {});
		});
	});
	await page.close({ runBeforeUnload: true });
	const dialog = await Promise.race([asked, new Promise(function (resolve) { setTimeout(resolve, 5000, null); })]);
	check(dialog === "beforeunload", `${where}: a page with a listing asks before it closes`, String(dialog));
	if (!page.isClosed())
		await page.close();
}

// A stored language that is no language of the page, even a name every
// object has, is ignored: the page runs.
async function checkStoredLanguage(browser, address, where) {
	for (const stored of ["__proto__", "toString"]) {
		const page = await browser.newPage();
		await page.setViewport(desktop);
		await page.evaluateOnNewDocument(function (name) {
			localStorage.setItem("triunghi-language", name);
		}, stored);
		await page.goto(address);
		await waitForPrompt(page);
		await compareRun(page, `${where}: with ${stored} stored as the language, 5`, "5\r");
		await page.evaluate(function () { localStorage.removeItem("triunghi-language"); });
		await page.close();
	}
}

// A release served with long-lived cache headers, then the next: after
// two loads every file the page runs is the next release's, fetched past
// the browser's HTTP cache; the service worker keeps to its own caches,
// and another site's on the same origin stays, unused.
async function checkUpdate(browser, folder, where) {
	const copy = fs.mkdtempSync(path.join(require("os").tmpdir(), "triunghi-update-"));
	fs.cpSync(folder, copy, { recursive: true });
	fs.writeFileSync(path.join(copy, "hello.txt"), "the server's");
	const server = await serve(copy, { "Cache-Control": "max-age=31536000" });
	const address = `http://127.0.0.1:${server.address().port}/`;
	const page = await browser.newPage();
	try {
		await page.goto(address);
		await waitForPrompt(page);
		await page.evaluate(async function () {
			await navigator.serviceWorker.ready;
			const other = await caches.open("another site");
			await other.put(new Request("hello.txt"), new Response("another site's"));
		});
		await page.reload();
		await waitForPrompt(page);
		// The next release: every file marked, the service worker too.
		const marks = {
			// The build names each file with its digest.
			"index.html": [/<\/head>|\?v=\w+/g, function (found) {
				return found === "</head>" ? "<meta name=\"release\" content=\"next\">\n</head>" : "?v=next";
			}],
			"page.js": [/$/, "\nwindow.releaseOfPage = \"next\";\n"],
			"program.js": [/$/, "\nwindow.releaseOfProgram = \"next\";\n"],
			"xterm.js": [/$/, "\nwindow.releaseOfXterm = \"next\";\n"],
			"page.css": [/$/, "\n:root { --release-of-page: next; }\n"],
			"xterm.css": [/$/, "\n:root { --release-of-xterm: next; }\n"],
			"service-worker.js": [/const CACHE = (.*);/, "const CACHE = $1 + \" next\";"],
		};
		for (const [name, [from, to]] of Object.entries(marks)) {
			const file = path.join(copy, name);
			fs.writeFileSync(file, fs.readFileSync(file, "utf8").replace(from, to));
		}
		await page.reload();
		await waitForPrompt(page);
		// The next release's service worker has taken over.
		await page.waitForFunction(async function () {
			const registration = await navigator.serviceWorker.getRegistration();
			const names = await caches.keys();
			return registration && registration.installing === null && registration.waiting === null &&
				registration.active && registration.active.state === "activated" &&
				names.some(function (name) { return name.endsWith(" next"); });
		}, { timeout: 10000, polling: 100 });
		await page.reload();
		await waitForPrompt(page);
		const seen = await page.evaluate(async function () {
			const style = getComputedStyle(document.documentElement);
			const meta = document.querySelector('meta[name="release"]');
			return {
				files: [meta && meta.content, window.releaseOfPage, window.releaseOfProgram,
					window.releaseOfXterm, style.getPropertyValue("--release-of-page").trim(),
					style.getPropertyValue("--release-of-xterm").trim()],
				caches: await caches.keys(),
				css: (await (await fetch("page.css")).text()).slice(-50),
				sheets: Array.from(document.styleSheets, function (sheet) {
					try {
						return sheet.cssRules.length;
					} catch (error) {
						return String(error);
					}
				}),
				hello: await (await fetch("hello.txt")).text(),
			};
		});
		const own = seen.caches.filter(function (name) { return name.startsWith("triunghi "); });
		check(seen.files.every(function (mark) { return mark === "next"; }),
			`${where}: after a release and two loads, every file the page runs is the release's`,
			JSON.stringify(seen));
		check(own.length === 1 && seen.caches.includes("another site") && seen.hello === "the server's",
			`${where}: the service worker keeps to its own caches; another site's stays, unused`,
			JSON.stringify(seen));
	} finally {
		await page.evaluate(async function () {
			for (const registration of await navigator.serviceWorker.getRegistrations())
				await registration.unregister();
		}).catch(function () {});
		await page.close();
		server.close();
		fs.rmSync(copy, { recursive: true, force: true });
	}
}

// Typed lines longer than a chunk of the reader.
async function checkLongLines(page, where) {
	const lines = [255, 256, 257, 300, 600].map(function (length) {
		return "3" + " ".repeat(length - 1);
	}).concat(["5" + "x".repeat(300)]);
	for (const line of lines) {
		await page.keyboard.type(line);
		await compareRun(page, `${where}: a typed line of ${line.length} characters`, "\r", line);
		await runAgain(page);
	}
}

// Serves folder on 127.0.0.1, with the headers given besides the type.
function serve(folder, headers = {}) {
	return new Promise(function (resolve) {
		const server = http.createServer(function (request, response) {
			const name = path.join(folder, decodeURIComponent(new URL(request.url, "http://x").pathname));
			const file = name.endsWith("/") ? path.join(name, "index.html") : name;
			if (!file.startsWith(folder) || !fs.existsSync(file)) {
				response.writeHead(404);
				response.end();
				return;
			}
			const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
			response.writeHead(200, Object.assign({
				"Content-Type": types[path.extname(file)] ?? "application/octet-stream" }, headers));
			response.end(fs.readFileSync(file));
		});
		server.listen(0, "127.0.0.1", function () { resolve(server); });
	});
}

async function main() {
	const folder = path.resolve(site);
	const server = await serve(folder);
	const addresses = {
		"http": `http://127.0.0.1:${server.address().port}/`,
		"file": url.pathToFileURL(path.join(folder, "index.html")).href,
	};
	// Chromium refuses to start as root without --no-sandbox.
	const root = process.getuid?.() === 0;
	const browser = await puppeteer.launch(devtools ? {
		executablePath: executable,
		headless: true,
		args: (root ? ["--no-sandbox"] : []).concat(["--disable-gpu"]),
	} : {
		browser: "firefox",
		executablePath: executable,
		headless: true,
	});
	console.log(`web_check: in ${await browser.version()}`);
	try {
		const cases = table.cases.map(function (c) { return c.input; });
		for (const [where, address] of Object.entries(addresses).filter(function ([where]) {
			return where === part;
		})) {
			const { page, seen } = await open(browser, address);
			const focused = await page.evaluate(function () {
				return document.getElementById("terminal").contains(document.activeElement);
			});
			check(focused, `${where}: the terminal has the focus`);
			// The table on one page; a few of its rows from disk.
			const typed = cases.map(keysFor).filter(function (keys) { return keys !== null; });
			const rows = where === "http" ? typed : typed.slice(0, 3);
			const more = [
				"12\x7f\x7f5\r", "\x7f\x7f3\r", "abc\x7f\x7f\x7f7\r", "\t4\r", "\t\x7f5\r",
				"1\t\x7f\x7f6\r", "12\t3\t\x7f\x7f\x7f8\r",
				"abc\x04", "20x\x04", "3\x04\x04", "\x04", "\r\x04",
				// The line's eraser, as Linux has it.  (Ctrl+W, the word's, is
				// the browser's own, which closes the tab.)
				"ab\x154\r", "12 x\x15\x153\r",
			];
			for (const keys of (where === "http" ? rows.concat(more) : rows)) {
				await compareRun(page, `${where}: typed ${JSON.stringify(keys)}`, keys);
				await runAgain(page);
			}
			for (const n of [1, 5, 19])
				await checkPicture(page, where, n);
			// Before the keyboard's check: once the focus has left the page
			// for a headless firefox's own, Enter there presses no button of
			// the page again.
			await checkReason(page, where);
			await checkInputPaths(page, where);
			if (devtools)
				await checkScreenReader(page, where);
			else
				skip(`${where}: the accessibility tree`, "only the DevTools protocol reads it");
			await checkSpoken(page, where);
			await checkKeyboard(page, where);
			await checkInterrupt(page, where);
			await checkPictureFollowsTheRun(page, where);
			await checkBrowserKeys(page, where);
			await checkListingStays(page, where);
			await checkPictureLooks(page, where);
			await checkInterruptsLeaveNothing(page, where);
			if (where === "http") {
				await checkLongLines(page, where);
				await checkFullLine(page, where);
				await checkControls(browser, address, page, where);
				if (devtools)
					await checkCopyAndPaste(page, browser, address, where);
				else
					skip(`${where}: copy and paste`, "only the DevTools protocol grants the clipboard");
			}
			const base = where === "http" ? address : url.pathToFileURL(folder + path.sep).href;
			const outside = seen.requests.filter(function (request) {
				return !request.startsWith(base) && !request.startsWith("data:");
			});
			check(outside.length === 0, `${where}: no request outside the site`, outside.join(" "));
			check(seen.errors.length === 0, `${where}: no error logged`, seen.errors.join("; "));
			const breaches = await violations(page);
			check(breaches.length === 0, `${where}: nothing breaches the page's security policy`,
				breaches.join("; "));
			await checkPolicy(page, where);
			await page.close();
			await checkLink(browser, address, where);
			await checkModuleFailure(browser, address, where);
			await checkStoredLanguage(browser, address, where);
			await whereSupported(`${where}: leaving the page`, checkLeaving(browser, address, where));
			await whereSupported(`${where}: offline`, checkOffline(browser, address, where));
			if (where === "http")
				await whereSupported(`${where}: the next release`, checkUpdate(browser, folder, where));
			await whereSupported(`${where}: without JavaScript or WebAssembly`,
				checkCannotRun(browser, address, where));
		}
		if (part === "file") {
			await checkLayout(browser, addresses.http, "http");
			await whereSupported("http: a phone", checkPhone(browser, addresses.http, "http"));
			await whereSupported("http: light and dark", checkSchemes(browser, addresses.http, "http"));
			await checkLanguages(browser, addresses.file, "file");
			await checkLanguageSwitch(browser, addresses.file, "file");
			await checkLanguageSwitch(browser, addresses.http, "http");
		}
	} finally {
		await browser.close();
		server.close();
	}
	finish();
}

main().catch(function (error) {
	console.log("FAIL " + (error.stack || error));
	process.exit(1);
});
