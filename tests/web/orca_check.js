// What a screen reader says of the page: Debian's Orca, on an X server of
// the check's own (Xvfb) with a D-Bus session, at-spi and a window manager,
// reads the page in a browser window, chromium or firefox-esr, as a blind
// user meets it.  Orca speaks through speechd, the tests' stand-in
// (tests/web/speechd/), which plays nothing and writes each utterance to a
// file; the keys are X key events (xdotool), as a keyboard sends them.  For
// the hint when the terminal takes the focus, for runs of 5, 19, 0, 20 and
// 12 then Ctrl+C and for Ctrl+D, for the steps of "Why?", and for the rows
// of 19 read again in browse mode, the utterances must hold the expected
// phrases, in their order, and never xterm.js's "too much output".
// TRIUNGHI_ORCA_LOADS=N checks the hint at N loads in a row.
//
// Usage: node tests/web/orca_check.js site node_modules cases.json ENGINE BROWSER [ENGINE BROWSER]
// ENGINE is chromium or firefox.  The engines take turns, and so do checks
// run side by side (a lock in the temporary folder): Orca runs once per
// user.  Exits with 77, saying why, where Orca or its setting cannot start,
// unless TRIUNGHI_REQUIRE_ORCA is set, as CI sets it: then that fails; and
// with 77 where TRIUNGHI_ORCA_HEARD_BY names another check of the tree.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const url = require("url");

const [site, modules, tableFile, ...browsers] = process.argv.slice(2);
const puppeteer = require(path.resolve(modules, "puppeteer-core"));
const table = JSON.parse(fs.readFileSync(tableFile, "latin1"));
const SKIP = 77;

const { check, finish } = require(path.join(__dirname, "report.js"))("orca_check");

function skip(why) {
	console.log("orca_check: " + (process.env.TRIUNGHI_REQUIRE_ORCA ? "FAIL: " : "skipped: ") + why);
	process.exit(process.env.TRIUNGHI_REQUIRE_ORCA ? 1 : SKIP);
}

// The one Orca of this user: a folder made whole or not at all, holding
// its owner's pid, taken over from an owner that is gone.
const LOCK = path.join(os.tmpdir(), `triunghi-orca-${process.getuid?.() ?? 0}.lock`);
async function takeTurn() {
	for (const deadline = Date.now() + 15 * 60 * 1000; Date.now() < deadline; await sleep(500)) {
		try {
			fs.mkdirSync(LOCK);
			fs.writeFileSync(path.join(LOCK, "pid"), String(process.pid));
			process.on("exit", function () { fs.rmSync(LOCK, { recursive: true, force: true }); });
			return;
		} catch (error) {
			let owner = 0;
			try {
				owner = Number(fs.readFileSync(path.join(LOCK, "pid"), "utf8"));
				process.kill(owner, 0);
			} catch (gone) {
				if (owner)
					fs.rmSync(LOCK, { recursive: true, force: true });
			}
		}
	}
	skip("another check kept Orca for 15 minutes");
}

function sleep(ms) {
	return new Promise(function (resume) { setTimeout(resume, ms); });
}

function found(command) {
	return childProcess.spawnSync("sh", ["-c", "command -v " + command]).status === 0;
}

// What the page's Romanian words say at the end of a run, and of a long
// one, in the tests' own words.
function ended(status, why) {
	return `Programul s-a încheiat cu starea ${status} (${why}).`;
}
function summary(n, last) {
	return `Mărimea ${n}: ${n} rânduri ale triunghiului și ${n} numere Fibonacci, ultimul ${last}.`;
}

function spaced(text) {
	return text.split(/\s+/).filter(Boolean).join(" ");
}

function listingLines(n) {
	return table.listings[n].trim().split("\n").map(spaced);
}

// The runs: the X keys typed, and the phrases Orca must say, in order.
const noNumber = table.texts.message_prefix + table.texts.not_a_number;
const runs = [
	["5", ["Return"], listingLines(5).concat([ended(0, "5=Fibo(5)")])],
	["19", ["Return"], [summary(19, listingLines(19).pop()), ended(0, listingLines(19).pop())]],
	["0", ["Return"], ["1=Fibo(1)", ended(0, "1=Fibo(1)")]],
	["20", ["Return"], ["20", table.texts.message_prefix + table.texts.too_large,
		ended(1, table.texts.message_prefix + table.texts.too_large)]],
	["12", ["ctrl+c"], ["12^C", ended(130, "Ctrl+C")]],
	["", ["ctrl+d"], [noNumber, ended(1, noNumber)]],
];
// The most a listener waits, from Enter, for the first line of a run.
const FIRST_LINE_MS = 500;

// The first of the phrases that does not stand in the utterances in its
// order, each within an utterance of its own, or null; and where each
// stands.  A phrase is looked for whole: "1=Fibo(1)" is not found inside
// the status line that quotes it.
function inOrder(said, phrases) {
	let at = 0;
	const found = [];
	for (const phrase of phrases) {
		while (at < said.length && !(said[at] === phrase || said[at].startsWith(phrase + " ") ||
			(phrase.length > 20 && said[at].includes(phrase))))
			at++;
		if (at === said.length)
			return { missing: phrase, found };
		found.push(at);
		at++;
	}
	return { missing: null, found };
}

let turns = 0;

class Desktop {
	constructor() {
		this.work = fs.mkdtempSync(path.join(os.tmpdir(), "triunghi-orca-"));
		for (const folder of ["home", "run", "prefs"])
			fs.mkdirSync(path.join(this.work, folder), { mode: 0o700 });
		this.speech = path.join(this.work, "speech.log");
		fs.writeFileSync(this.speech, "");
		fs.writeFileSync(this.speech + ".times", "");
		this.children = [];
		// A display of each turn's own: a killed X server leaves its lock.
		const display = ":" + (100 + (process.pid % 400) * 2 + turns++);
		this.env = Object.assign({}, process.env, {
			DISPLAY: display,
			HOME: path.join(this.work, "home"),
			XDG_RUNTIME_DIR: path.join(this.work, "run"),
			XDG_CONFIG_HOME: path.join(this.work, "home", ".config"),
			PYTHONPATH: path.join(__dirname, "speechd"),
			TRIUNGHI_SPEECH: this.speech,
			GTK_USE_PORTAL: "0",
		});
	}

	start(command, args) {
		const log = fs.openSync(path.join(this.work, path.basename(command) + ".log"), "a");
		// A group of its own, so that what it starts goes with it.
		const child = childProcess.spawn(command, args, { env: this.env, stdio: ["ignore", log, log],
			detached: true });
		this.children.push(child);
		return child;
	}

	run(command, args) {
		return childProcess.execFileSync(command, args, { env: this.env, encoding: "utf8" });
	}

	async up() {
		this.start("Xvfb", [this.env.DISPLAY, "-screen", "0", "1366x768x24", "-nolisten", "tcp"]);
		const socket = "/tmp/.X11-unix/X" + this.env.DISPLAY.slice(1);
		for (let k = 0; k < 100 && !fs.existsSync(socket); ++k)
			await sleep(100);
		if (!fs.existsSync(socket))
			skip("Xvfb did not start");
		const bus = this.run("dbus-launch", ["--sh-syntax"]);
		this.env.DBUS_SESSION_BUS_ADDRESS = /DBUS_SESSION_BUS_ADDRESS='([^']*)'/.exec(bus)[1];
		this.busPid = Number(/DBUS_SESSION_BUS_PID=(\d+)/.exec(bus)[1]);
		this.run("gsettings", ["set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"]);
		this.run("gsettings", ["set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"]);
		this.start("/usr/libexec/at-spi-bus-launcher", ["--launch-immediately"]);
		await sleep(500);
		this.start("openbox", []);
		this.start("orca", ["--debug", "--debug-file", path.join(this.work, "orca-debug.log"),
			"-u", path.join(this.work, "prefs")]);
		for (let k = 0; k < 600 && !this.said().some(function (u) { return /Screen reader on/i.test(u); }); ++k)
			await sleep(100);
		if (!this.said().length)
			skip("Orca did not start: " + fs.readFileSync(path.join(this.work, "orca.log"), "utf8").slice(-300));
	}

	said() {
		return fs.readFileSync(this.speech, "utf8").split("\n").filter(Boolean);
	}

	// When each utterance was given to speech, in milliseconds since 1970.
	times() {
		return fs.readFileSync(this.speech + ".times", "utf8").split("\n").filter(Boolean).map(Number);
	}

	// What Orca said from the mark on, once it has said nothing more for
	// quiet ms.
	async saidSince(mark, quiet = 1500) {
		let count = -1;
		for (let still = 0; still < quiet;) {
			await sleep(50);
			const now = this.said().length;
			still = now === count ? still + 50 : 0;
			count = now;
		}
		return this.said().slice(mark);
	}

	// What Orca said from the mark on, once it has said the phrases, in
	// their order, and then nothing more for a moment; or, if it has not
	// within the timeout, once it has been quiet a while.
	async saidOnce(mark, phrases, timeout = 10000) {
		return this.saidUntil(mark, function (said) { return inOrder(said, phrases).missing === null; },
			timeout);
	}

	// What Orca said from the mark on, once what it said makes done true,
	// and then nothing more for a moment; or, if it does not within the
	// timeout, once it has been quiet a while.
	async saidUntil(mark, done, timeout) {
		for (const deadline = Date.now() + timeout; Date.now() < deadline; await sleep(50)) {
			if (done(this.said().slice(mark)))
				return this.saidSince(mark, 400);
		}
		return this.saidSince(mark);
	}

	keys(...names) {
		this.run("xdotool", ["key", "--delay", "60", ...names]);
	}

	type(text) {
		if (text !== "")
			this.run("xdotool", ["type", "--delay", "80", text]);
	}

	// Ends every process of the desktop; awaited, until each has gone, so
	// that the next Orca finds none before it.
	async down() {
		const children = this.children.reverse();
		this.children = [];
		for (const child of children)
			try { process.kill(-child.pid, "SIGKILL"); } catch (error) { /* gone already */ }
		for (const child of children)
			if (child.exitCode === null && child.signalCode === null)
				await Promise.race([new Promise(function (gone) { child.once("exit", gone); }), sleep(5000)]);
		if (this.busPid)
			try { process.kill(this.busPid, "SIGKILL"); } catch (error) { /* gone already */ }
		this.busPid = 0;
		fs.rmSync(this.work, { recursive: true, force: true });
	}
}

// The browser, with the page in a window of its own: an app window has no
// address bar to take the focus, and no translation offer.
async function launch(desktop, engine, executable, address) {
	const root = process.getuid?.() === 0;
	const profile = path.join(desktop.work, "browser");
	if (engine === "chromium")
		return puppeteer.launch({
			executablePath: executable, headless: false, env: desktop.env,
			args: (root ? ["--no-sandbox"] : []).concat(["--force-renderer-accessibility",
				"--disable-gpu", "--no-first-run", "--disable-background-networking",
				"--disable-component-update", "--disable-sync", "--lang=ro", "--accept-lang=ro",
				"--user-data-dir=" + profile, "--window-size=1366,768", "--disable-features=Translate",
				"--app=" + address]),
		});
	return puppeteer.launch({
		browser: "firefox", executablePath: executable, headless: false, env: desktop.env,
		extraPrefsFirefox: { "intl.accept_languages": "ro", "accessibility.force_disabled": 0 },
	});
}

async function waitForStatus(page, running) {
	await page.waitForFunction(function (want) {
		return (document.getElementById("terminal").dataset.exitStatus === undefined) === want;
	}, { timeout: 20000 }, running);
}

// "Why?" after a run of 5, as a screen reader's user moves through it:
// Tab from the ended run to line 5, Enter, Tab to Why?, Enter, Tab twice
// to the next step's button, then Enter for each step.  Orca says each
// step's words, as the page shows them, once.
async function checkReasonSaid(engine, desktop, page, language) {
	const start = desktop.said().length;
	desktop.type("5");
	desktop.keys("Return");
	await waitForStatus(page, false);
	await desktop.saidSince(start);
	desktop.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Return");
	await page.waitForFunction(function () {
		return !document.getElementById("why-open").hidden;
	}, { timeout: 10000 });
	await desktop.saidSince(desktop.said().length, 500);
	const heard = [];
	for (const keys of [["Tab", "Return"], ["Tab", "Tab", "Return"], ["Return"]]) {
		const mark = desktop.said().length;
		const step = String(heard.length + 1);
		desktop.keys(...keys);
		await page.waitForFunction(function (want) {
			return document.getElementById("why").dataset.step === want;
		}, { timeout: 10000 }, step);
		const words = spaced(await page.$eval("#why-text", function (e) { return e.textContent; }));
		const said = spaced((await desktop.saidOnce(mark, [words])).join(" "));
		heard.push({ step, words, times: said.split(words).length - 1, said });
	}
	const wrong = heard.filter(function (h) { return h.times !== 1; });
	check(wrong.length === 0, `${engine}: in ${language}, Orca says each step of "Why?" for 5 once`,
		JSON.stringify(wrong));
	// Back in the terminal by Shift+Tab, as its user goes back, and Orca
	// with it in focus mode; there Enter starts the next run.  (A click of
	// the page's own, not the user's, moves the focus and leaves Orca in
	// browse mode, where the next digit typed is its heading key.)
	const inTerminal = function () {
		return page.evaluate(function () {
			return document.getElementById("terminal").contains(document.activeElement);
		});
	};
	for (let k = 0; k < 12 && !await inTerminal(); ++k)
		desktop.keys("shift+Tab");
	check(await inTerminal(), `${engine}: Shift+Tab goes back from "Why?" to the terminal`, "");
	await desktop.saidSince(desktop.said().length, 500);
	desktop.keys("Return");
	await waitForStatus(page, true);
	await desktop.saidSince(desktop.said().length, 500);
}

// After 19, the triangle's rows of the listing, each one item holding a
// whole row, in order, read with Orca's own keys in its browse mode:
// Orca+A leaves focus mode, then I goes from list item to list item.
async function checkRowsInBrowseMode(engine, desktop, page) {
	const start = desktop.said().length;
	desktop.type("19");
	desktop.keys("Return");
	await waitForStatus(page, false);
	await desktop.saidSince(start);
	const status = await page.$eval("#status", function (e) { return e.textContent; });
	check(status.includes(listingLines(19).pop()), `${engine}: the terminal takes 19 and lists it`, status);
	desktop.run("xdotool", ["keydown", "Insert", "key", "a", "keyup", "Insert"]);
	await desktop.saidSince(desktop.said().length, 500);
	const rows = listingLines(19).slice(0, 19);
	const heard = [];
	// What Orca says of an item, without its echo of the key, its mark
	// ("bullet"), and the full stop it ends a line with.
	const itemText = function (said) {
		return (said || "").replace(/^i\s+/, "").replace(/^(bullet|\d+\.)\s+/, "").replace(/\.$/, "");
	};
	for (let k = 0; k < rows.length; ++k) {
		const mark = desktop.said().length;
		desktop.keys("i");
		heard.push((await desktop.saidUntil(mark, function (said) {
			return itemText(said.join(" ")) === rows[k];
		}, 5000)).join(" "));
	}
	const wrong = rows.map(function (row, k) {
		return itemText(heard[k]) === row ? null :
			`row ${k + 1}: ${JSON.stringify(heard[k])}, not ${JSON.stringify(row)}`;
	}).filter(Boolean);
	check(wrong.length === 0, `${engine}: in browse mode, the 19 rows of the triangle of 19 are read one by one, whole`,
		wrong.slice(0, 5).join("; "));
}

// One engine's turn: Orca and the browser on a desktop of their own.
async function checkEngine(engine, executable) {
	const desktop = new Desktop();
	process.on("exit", function () { desktop.down(); });
	await desktop.up();
	const address = url.pathToFileURL(path.join(path.resolve(site), "index.html")).href;
	const browser = await launch(desktop, engine, executable, address);
	try {
		let page;
		if (engine === "chromium") {
			const target = await browser.waitForTarget(function (t) { return t.url() === address; });
			page = await target.page();
		} else {
			[page] = await browser.pages();
			await page.goto(address);
		}
		// What Orca says from mark on, once the page has loaded and the
		// terminal has the focus.
		const loaded = async function (mark) {
			await page.waitForFunction(function (prompt) {
				const rows = document.querySelector(".xterm-rows");
				return rows && rows.textContent.includes(prompt);
			}, { timeout: 20000 }, table.texts.prompt);
			// Firefox leaves the focus in its address bar: a click on the
			// terminal moves it there, as a user's would.
			if (engine !== "chromium") {
				await desktop.saidSince(0);
				const spot = await page.evaluate(function () {
					const box = document.getElementById("terminal").getBoundingClientRect();
					return { x: Math.round(window.mozInnerScreenX + box.left + box.width / 2),
						y: Math.round(window.mozInnerScreenY + box.top + box.height / 2) };
				});
				desktop.run("xdotool", ["mousemove", String(spot.x), String(spot.y), "click", "1"]);
			}
			return desktop.saidSince(mark);
		};
		// At load the terminal takes the focus: its input is said with the
		// hint, at each of TRIUNGHI_ORCA_LOADS loads (1 unless set).  One
		// load more is allowed, saying so, where Orca missed them, once in
		// a run: Orca has been seen to say only that it is in focus mode,
		// when the focus came while it was still reading the page in.
		const toldAtLoad = async function (said) {
			const hint = await page.$eval("#hint", function (e) { return e.textContent; });
			return inOrder(said, ["Intrarea terminalului", hint]).missing === null;
		};
		const loads = Math.max(1, Number(process.env.TRIUNGHI_ORCA_LOADS) || 1);
		let missedLoads = 0;
		for (let k = 0, mark = 0; k < loads; ++k, mark = desktop.said().length) {
			if (k > 0)
				await page.reload();
			let atLoad = await loaded(mark);
			if (!await toldAtLoad(atLoad) && missedLoads++ === 0) {
				console.log(`${engine}: at load ${k + 1}, Orca missed the input or its hint ` +
					`(${JSON.stringify(atLoad)}); loading the page again`);
				const again = desktop.said().length;
				await page.reload();
				atLoad = await loaded(again);
			}
			check(await toldAtLoad(atLoad), `${engine}: at load ${k + 1} of ${loads}, the terminal's input is said ` +
				"with the hint", JSON.stringify(atLoad));
		}
		// Each run once: the keys, Enter's time, and what Orca then says, in
		// order, and how soon; then Enter, which starts the next run, whose
		// prompt Orca must say.
		const delays = [];
		for (const [text, end, phrases] of runs) {
			const mark = desktop.said().length;
			desktop.type(text);
			const pressed = Date.now();
			desktop.keys(...end);
			await waitForStatus(page, false);
			const said = await desktop.saidOnce(mark, phrases);
			const times = desktop.times().slice(mark);
			const { missing, found } = inOrder(said, phrases);
			const tooMuch = said.filter(function (u) { return /Prea mult text|Too much output/.test(u); });
			check(missing === null && tooMuch.length === 0,
				`${engine}: for ${text || "nothing"} then ${end.join(" ")}, Orca says each phrase in its order`,
				(missing !== null ? `missing ${JSON.stringify(missing)}` : "too much output") + " in " +
					JSON.stringify(said));
			if (missing === null) {
				const first = times[found[0]] - pressed;
				const last = times[found[found.length - 1]] - pressed;
				delays.push({ text, first, last });
				console.log(`${engine}: for ${text || "nothing"}, the first line ${first} ms after ` +
					`${end.join(" ")}, the status ${last} ms`);
			}
			const next = desktop.said().length;
			desktop.keys("Return");
			await waitForStatus(page, true);
			const again = await desktop.saidOnce(next, [table.texts.prompt]);
			check(inOrder(again, [table.texts.prompt]).missing === null,
				`${engine}: Enter starts a run again, and Orca says the prompt`, JSON.stringify(again));
		}
		const slow = delays.filter(function (d) { return d.first > FIRST_LINE_MS; });
		check(slow.length === 0, `${engine}: the first line of every run within ${FIRST_LINE_MS} ms of the key`,
			JSON.stringify(slow));
		await checkReasonSaid(engine, desktop, page, "ro");
		// The page in English, by its switch, loads again: "Why?" in its words.
		const switched = desktop.said().length;
		await page.click("#language");
		await loaded(switched);
		await checkReasonSaid(engine, desktop, page, "en");
		await checkRowsInBrowseMode(engine, desktop, page);
	} finally {
		await browser.close();
		await desktop.down();
	}
}

async function main() {
	// Orca runs once per user, so two checks of one tree would take turns:
	// CI's release, whose web package its web check has heard already,
	// names that check here.
	if (process.env.TRIUNGHI_ORCA_HEARD_BY) {
		console.log(`orca_check: skipped: ${process.env.TRIUNGHI_ORCA_HEARD_BY} hears this page`);
		process.exit(SKIP);
	}
	for (const command of ["orca", "Xvfb", "dbus-launch", "gsettings", "openbox", "xdotool"])
		if (!found(command))
			skip(command + " is not installed (orca at-spi2-core xvfb dbus-x11 openbox xdotool)");
	await takeTurn();
	for (let k = 0; k + 1 < browsers.length; k += 2)
		await checkEngine(browsers[k], browsers[k + 1]);
	finish();
}

main().catch(function (error) {
	console.log("FAIL " + (error.stack || error));
	process.exit(1);
});
