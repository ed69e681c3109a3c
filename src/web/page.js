// The page: runs triunghi, compiled to WebAssembly (runtime.js), in an
// xterm.js of as many columns and rows as fit, up to 80 by 25, with the line
// discipline of a Linux terminal in canonical mode (line_discipline.js) over
// its input (input.js), says each run to a screen reader, and draws the
// triangle of the last listing (picture.js).  The page's own words
// (words.js) are Romanian or English; the program's stay Romanian.
"use strict";

(function () {
	// Whether closing the page would lose a typed line or a listing: the
	// page then asks first, but not when it reloads itself in the other
	// language.
	let unsaved = false;
	const { language, say } = window.triunghiLanguage(function () { unsaved = false; });
	window.addEventListener("beforeunload", function (event) {
		if (unsaved || editing.pending() !== "") {
			event.preventDefault();
			event.returnValue = "";
		}
	});

	const terminalElement = document.getElementById("terminal");
	const statusElement = document.getElementById("status");
	const spokenElement = document.getElementById("spoken");
	const listingElement = document.getElementById("listing");
	const hintElement = document.getElementById("hint");
	const keysElement = document.getElementById("keys");
	terminalElement.setAttribute("aria-label", say.terminal);
	// A touch screen has no Ctrl and no Tab: its buttons take their place.
	const touch = window.matchMedia("(pointer: coarse)").matches;
	if (touch)
		hintElement.textContent = say.touchHint;
	keysElement.hidden = !touch;

	// Where the program cannot run, the page says why, and shows no
	// terminal and no typing hint.
	function cannotRun(why) {
		hintElement.hidden = true;
		terminalElement.hidden = true;
		keysElement.hidden = true;
		statusElement.textContent = why;
	}

	if (typeof WebAssembly !== "object" || typeof window.Terminal !== "function") {
		cannotRun(typeof WebAssembly !== "object" ? say.noWebAssembly : say.failed + "xterm.js");
		return;
	}

	// xterm.js's label of its input, in the page's language.
	Terminal.strings.promptLabel = say.promptLabel;

	// A new run's clearing moves the old screen into the scrollback.  In
	// its screen-reader mode xterm.js leaves the typing to the browser's
	// own input events, which a screen reader's keys come through; its rows
	// for a screen reader, and its live region, are hidden from it: the
	// rows wrap at the terminal's width, splitting numbers, and come up to
	// date in floods of events that a screen reader sets aside the page's
	// own lines among (Orca does while more than 50 wait), and the live
	// region says again what the page's log says.  The page says each run
	// in its log, and lists the run's rows for review.
	const term = new Terminal({
		cols: 80,
		rows: 25,
		screenReaderMode: true,
		scrollOnEraseInDisplay: true,
		scrollback: 1000,
	});
	term.open(terminalElement);
	for (const hidden of terminalElement.querySelectorAll(".xterm-accessibility"))
		hidden.setAttribute("aria-hidden", "true");
	// The input that takes the focus is described by the hint, so that a
	// screen reader says it there; its label is in the page's language,
	// inside the program's Romanian terminal.
	term.textarea.setAttribute("aria-describedby", "hint");
	term.textarea.lang = language;
	// The focus is in the terminal as the page loads, so that a screen
	// reader starts in its focus mode there: one moved there afterwards
	// leaves Orca in browse mode, where the digits typed are its own keys.
	term.focus();

	// xterm.js's fit addon fits a terminal to its container; this page
	// sizes the container from the terminal, to the window's height left
	// under the header and above the status line, which the addon does not
	// know, and takes no other package for it.
	// As many columns and rows as the page has room for, up to 80 by 25, at
	// the font's own size: the columns clear of the scrollbar, the rows in
	// the height under the header, with the status line, the keys and the
	// page's margin below them in view.  The rows written wrap at that width, as on a
	// Linux terminal of the same size.
	function fit() {
		const screen = terminalElement.querySelector(".xterm-screen");
		const cellWidth = screen.offsetWidth / term.cols;
		const cellHeight = screen.offsetHeight / term.rows;
		const style = getComputedStyle(terminalElement);
		const edges = function (a, b) {
			return parseFloat(style["padding" + a]) + parseFloat(style["padding" + b]) +
				parseFloat(style["border" + a + "Width"]) + parseFloat(style["border" + b + "Width"]);
		};
		const scrollbar = terminalElement.querySelector(".xterm-scrollable-element > .scrollbar.vertical");
		const room = terminalElement.parentElement.clientWidth - edges("Left", "Right") -
			(scrollbar ? scrollbar.offsetWidth : 0);
		const top = terminalElement.getBoundingClientRect().top + window.scrollY;
		const statusStyle = getComputedStyle(statusElement);
		const below = statusElement.offsetHeight + keysElement.offsetHeight +
			parseFloat(statusStyle.marginTop) + parseFloat(statusStyle.marginBottom) +
			parseFloat(getComputedStyle(document.querySelector("main")).paddingBottom);
		const height = window.innerHeight - top - edges("Top", "Bottom") - below;
		// Never fewer than 20 columns, the prompt's 25 characters then
		// wrapping once, nor 10 rows, the shortest listing and its prompt:
		// past those a page on a small window scrolls rather than the
		// terminal turning useless.
		const cols = Math.max(20, Math.min(80, Math.floor(room / cellWidth)));
		const rows = Math.max(10, Math.min(25, Math.floor(height / cellHeight)));
		if (cols !== term.cols || rows !== term.rows)
			term.resize(cols, rows);
		terminalElement.dataset.columns = String(cols);
		terminalElement.dataset.rows = String(rows);
	}
	fit();
	window.addEventListener("resize", fit);

	// The typed line's editing and echo: a line handed over wakes the read
	// that waits for it, and so does Ctrl-C.  The runtime comes once the
	// module is instantiated; nothing is typed before.
	let runtime = null;
	const { isTyped, isPrintable } = window.triunghiLineDiscipline;
	const { readLines, spokenLines, listingRows, endLine } = window.triunghiSpeech;
	const editing = window.triunghiLineDiscipline.lineDiscipline({
		echo: function (text) { term.write(text); },
		handOver: function (text) { runtime.handOver(text); },
		interrupt: function () { runtime.interrupt(); },
	});
	const type = editing.type;

	// After the end, Enter runs the program again, and so does a printable
	// key, which is then typed into the new run.
	let running = false;
	function received(data) {
		// The keys that send an escape sequence (arrows, Home, Delete, F1...)
		// edit nothing: one call brings the whole sequence.
		if (data.startsWith("\x1b"))
			return;
		for (const key of data) {
			if (running) {
				type(key);
			} else if (key === "\r") {
				start();
			} else if (key !== "\t" && isTyped(key)) {
				start();
				type(key);
			}
		}
	}

	window.triunghiInput.attach(term, keysElement, say, {
		received,
		running: function () { return running; },
	});

	// A key typed where nothing on the page takes it, as after the
	// browser's find has left the focus on a match, goes to the terminal,
	// and so does the focus; Escape brings the focus back alone.
	document.addEventListener("keydown", function (event) {
		const active = document.activeElement;
		if (active !== null && active !== document.body && active !== document.documentElement)
			return;
		if (event.ctrlKey || event.altKey || event.metaKey)
			return;
		if (event.key === "Escape" || event.key.length <= 2 && isPrintable(event.key)) {
			event.preventDefault();
			term.focus();
			if (event.key !== "Escape")
				received(event.key);
		}
	});

	// What a screen reader hears of a run: the prompt as the run starts,
	// then, after it, its lines (speech.js) and the status, each a
	// paragraph added to the log, which the screen reader says at its own
	// pace.  The first follows the run's end once the browser has drawn
	// it, two frames on; each other follows the last two frames and a
	// fifth of a second after it.  Chromium hands a screen reader the
	// changes it has gathered over a few frames in no set order: a run's
	// lines given at once, or a frame apart, reached Orca shuffled, the
	// status before the rows; one paragraph growing by a line was said as
	// one utterance, its rows run together.  A page cannot see when the
	// screen reader has taken a line, so it gives them further apart than
	// that.  Each run's announcements are its own: a new run stops the
	// last one's.
	const LINE_APART = 200;
	let runs = 0;
	function drawn(apart) {
		return new Promise(function (resume) {
			requestAnimationFrame(function () {
				requestAnimationFrame(function () { setTimeout(resume, apart); });
			});
		});
	}

	async function speak(run, lines) {
		for (const [k, line] of lines.entries()) {
			await drawn(k === 0 ? 0 : LINE_APART);
			if (run !== runs)
				return;
			const element = document.createElement("p");
			element.textContent = line;
			spokenElement.append(element);
		}
	}

	// The listing, a row an item, for a screen reader to read again with
	// its own keys: the terminal's rows wrap at its width and split
	// numbers.
	function showListing(rows) {
		listingElement.replaceChildren(...rows.map(function (row) {
			const item = document.createElement("li");
			item.textContent = row;
			return item;
		}));
		listingElement.hidden = rows.length === 0;
	}

	async function start() {
		running = true;
		editing.reset();
		const run = ++runs;
		delete terminalElement.dataset.exitStatus;
		statusElement.textContent = "";
		spokenElement.replaceChildren();
		showListing([]);
		// The picture shows the shown run's listing, once there is one.
		picture.hide();
		const ended = await runtime.run(function (prompt) {
			speak(run, readLines(prompt));
		});
		running = false;
		unsaved = true;
		// xterm.js parses what it is given a task later: the end is told
		// once it has taken in everything written before it, the echo of a
		// last Ctrl-C too, so that the status comes after the listing.
		await new Promise(function (resume) { term.write("", resume); });
		// Why it ended, or what it wrote last, after the run's lines: a
		// listener who missed the listing hears its result.
		const status = ended.status;
		const told = endLine(ended, say);
		statusElement.textContent = told;
		terminalElement.dataset.exitStatus = ended.failure === undefined ? String(status) : "failed";
		const listed = ended.failure === undefined ? runtime.program.picture_size() : 0;
		showListing(listingRows(ended, listed));
		// Said a line at a time, while the page goes on.
		speak(run, spokenLines(ended, editing.pending(), listed, say).concat([told]));
		followSize(ended.read);
		if (status !== 0)
			picture.hide();
		else
			picture.draw(runtime.program);
		// The end of the listing and the status in view, at any size.
		statusElement.scrollIntoView({ block: "nearest" });
	}

	// What a link may type: the text up to the first character that cannot
	// be typed as itself, a line end or any other control.
	function typeable(text) {
		const characters = Array.from(text);
		const end = characters.findIndex(function (c) { return !isTyped(c); });
		return (end < 0 ? characters : characters.slice(0, end)).join("");
	}

	// The address holds what the run read, so that it can be shared: a
	// link with #TEXT types TEXT, as far as it can be typed, at the first
	// prompt.
	function followSize(read) {
		showInAddress(typeable(read).trim());
	}

	function showInAddress(size) {
		const address = location.pathname + location.search +
			(size === "" ? "" : "#" + encodeURIComponent(size));
		if (address !== location.pathname + location.search + location.hash)
			history.replaceState(null, "", address);
	}

	function linked() {
		try {
			return typeable(decodeURIComponent(location.hash.slice(1)));
		} catch (error) {
			return "";
		}
	}

	const picture = window.triunghiPicture(say);
	window.triunghiOffline();

	// The module comes inline, in program.js: a page opened from disk may
	// fetch nothing.  What it writes goes to the terminal, and the line
	// discipline follows its column.
	let code;
	try {
		code = Uint8Array.from(atob(window.triunghiProgram), function (c) { return c.charCodeAt(0); });
	} catch (error) {
		cannotRun(say.failed + error.message);
		return;
	}
	window.triunghiRuntime(code, function (bytes, text) {
		editing.advance(text);
		term.write(bytes);
	}).then(function (loaded) {
		runtime = loaded;
		const size = linked();
		showInAddress(size.trim());
		start();
		if (size !== "")
			for (const key of size + "\r")
				type(key);
	}, function (error) {
		cannotRun(say.failed + error.message);
	});
})();
