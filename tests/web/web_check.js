// The browser build as its users meet it: the site in Debian's chromium,
// headless, driven by puppeteer-core, opened from disk and from a web
// server on 127.0.0.1.  Keys are typed at the page's terminal, and each
// screen is compared with the Linux build's on an xterm of 80 by 25
// (tests/xterm_screen), with the exit status; then Backspace, Ctrl-D,
// running again, the picture's sums, the requests the page makes and the
// errors it logs.
//
// Usage: node tests/web/web_check.js site node_modules linux/triunghi program_cases.tsv
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");
const url = require("url");

const [site, modules, linux, casesFile] = process.argv.slice(2);
const puppeteer = require(path.resolve(modules, "puppeteer-core"));
const PROMPT = "Dati marimea triunghiului";
const xtermScreen = path.join(__dirname, "..", "xterm_screen");

let failures = 0;
function check(ok, what, detail) {
	if (ok) {
		console.log("ok   " + what);
	} else {
		failures++;
		console.log("FAIL " + what + (detail ? ": " + detail : ""));
	}
}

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

// The bytes of the table's printf formats: \n, \t, \\ and \xHH.
function unescape(text) {
	return text.replace(/\\(x[0-9a-fA-F]{2}|.)/g, function (_, e) {
		if (e[0] === "x")
			return String.fromCharCode(parseInt(e.slice(1), 16));
		return { n: "\n", t: "\t", r: "\r", v: "\v", f: "\f", "\\": "\\" }[e] ?? e;
	});
}

function linuxScreen(keys) {
	const out = childProcess.execFileSync(xtermScreen, [linux, JSON.stringify(keys)]);
	return JSON.parse(out);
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

async function waitForPrompt(page) {
	await page.waitForFunction(function (prompt) {
		const rows = document.querySelector(".xterm-rows");
		return rows && rows.textContent.includes(prompt);
	}, { timeout: 10000 }, PROMPT);
}

async function type(page, keys) {
	for (const key of keys) {
		if (key === "\r") {
			await page.keyboard.press("Enter");
		} else if (key === "\x7f") {
			await page.keyboard.press("Backspace");
		} else if (key === "\t") {
			await page.keyboard.press("Tab");
		} else if (key === "\x04") {
			await page.keyboard.down("Control");
			await page.keyboard.press("KeyD");
			await page.keyboard.up("Control");
		} else {
			await page.keyboard.sendCharacter(key);
		}
	}
}

// Opens the page; records every request and every error it logs.
async function open(browser, address) {
	const page = await browser.newPage();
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
// the Linux build's.
async function compareRun(page, what, keys) {
	await type(page, keys);
	await waitForEnd(page);
	const want = linuxScreen(keys);
	const rows = await screenRows(page);
	const status = await exitStatus(page);
	const same = JSON.stringify(rows) === JSON.stringify(want.rows);
	check(same && status === want.status, what,
		same ? `status ${status}, not ${want.status}` :
			"the screen differs:\n" + rows.map(function (row, k) {
				return (row === want.rows[k] ? "    " : "  ! ") + JSON.stringify(row) + "  " +
					JSON.stringify(want.rows[k]);
			}).join("\n"));
}

// Enter after the end runs the program again on a cleared screen.
async function runAgain(page) {
	await page.keyboard.press("Enter");
	await waitForPrompt(page);
	await page.waitForFunction(function () {
		return document.getElementById("terminal").dataset.exitStatus === undefined;
	});
}

function binomial(n, k) {
	let c = 1;
	for (let t = 1; t <= k; ++t)
		c = c * (n - k + t) / t;
	return c;
}

// The sum a diagonal's button must show, worked out apart from the page.
function expectedSum(l) {
	const terms = [];
	let total = 0;
	for (let i = 1; i <= l; ++i) {
		const j = l + 1 - i;
		if (j <= i) {
			terms.push(binomial(i - 1, j - 1));
			total += binomial(i - 1, j - 1);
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
	const wantButtons = Array.from({ length: n }, function (_, k) {
		let a = 1, b = 1;
		for (let t = 2; t <= k; ++t)
			[a, b] = [b, a + b];
		return (k === 0 ? 1 : b) + "=Fibo(" + (k + 1) + ")";
	});
	check(JSON.stringify(buttons) === JSON.stringify(wantButtons), `${where}: the buttons of size ${n}`,
		JSON.stringify(buttons));
	const wrong = [];
	for (let l = 1; l <= n; ++l) {
		const button = (await page.$$("#lines button"))[l - 1];
		// By keyboard for the odd ones, by the mouse for the even ones.
		if (l % 2 === 1) {
			await button.focus();
			await page.keyboard.press(l % 4 === 1 ? "Enter" : "Space");
		} else {
			await button.click();
		}
		const sum = await page.$eval("#sum", function (e) { return e.textContent; });
		const lit = await page.$$eval("#triangle .on", function (all) { return all.length; });
		const cells = Math.ceil(l / 2);
		if (sum !== expectedSum(l) || lit !== cells)
			wrong.push(`${l}: "${sum}" with ${lit} cells lit, not "${expectedSum(l)}" with ${cells}`);
	}
	check(wrong.length === 0, `${where}: the diagonals' sums of size ${n}`, wrong.join("; "));
	// The terminal takes the keys again once clicked.
	await page.click("#terminal");
	await runAgain(page);
}

function serve(folder) {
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
			response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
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
	const browser = await puppeteer.launch({
		executablePath: "/usr/bin/chromium",
		headless: true,
		args: ["--no-sandbox", "--disable-gpu"],
	});
	try {
		const cases = fs.readFileSync(casesFile, "utf8").split("\n")
			.filter(function (line) { return line !== "" && !line.startsWith("#"); })
			.map(function (line) { return unescape(line.split("\t")[0]); });
		for (const [where, address] of Object.entries(addresses)) {
			const { page, seen } = await open(browser, address);
			const focused = await page.evaluate(function () {
				return document.getElementById("terminal").contains(document.activeElement);
			});
			check(focused, `${where}: the terminal has the focus`);
			// The table on one page; a few of its rows from disk.
			const typed = cases.map(keysFor).filter(function (keys) { return keys !== null; });
			const rows = where === "http" ? typed : typed.slice(0, 3);
			const more = [
				"12\x7f\x7f5\r", "\x7f\x7f3\r", "abc\x7f\x7f\x7f7\r", "\t4\r",
				"abc\x04", "20x\x04", "3\x04\x04", "\x04", "\r\x04",
			];
			for (const keys of (where === "http" ? rows.concat(more) : rows)) {
				await compareRun(page, `${where}: typed ${JSON.stringify(keys)}`, keys);
				await runAgain(page);
			}
			for (const n of [1, 5, 19])
				await checkPicture(page, where, n);
			const base = where === "http" ? address : url.pathToFileURL(folder + path.sep).href;
			const outside = seen.requests.filter(function (request) {
				return !request.startsWith(base) && !request.startsWith("data:");
			});
			check(outside.length === 0, `${where}: no request outside the site`, outside.join(" "));
			check(seen.errors.length === 0, `${where}: no error logged`, seen.errors.join("; "));
			await page.close();
		}
	} finally {
		await browser.close();
		server.close();
	}
	console.log(failures === 0 ? "web_check: every check passed" : `web_check: ${failures} failed`);
	process.exit(failures === 0 ? 0 : 1);
}

main().catch(function (error) {
	console.log("FAIL " + (error.stack || error));
	process.exit(1);
});
