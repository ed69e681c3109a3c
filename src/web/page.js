// The page: runs triunghi, compiled to WebAssembly, in an xterm.js of as
// many columns and rows as fit, up to 80 by 25, with the line discipline of
// a Linux terminal in canonical mode, and draws the triangle of the last
// listing with its shallow diagonals.  The page's own words (words.js) are Romanian,
// or English for a browser that prefers it; the program's stay Romanian.
"use strict";

(function () {
	const words = window.triunghiWords;
	// The language chosen on the page, kept for the next visit; else the
	// browser's preference; else Romanian.
	const CHOICE = "triunghi-language";
	let chosen = null;
	try {
		chosen = localStorage.getItem(CHOICE);
	} catch (error) {
		chosen = null;
	}
	const language = (chosen in words ? chosen : null) ||
		(navigator.languages || [navigator.language || ""]).map(function (tag) {
			return String(tag).toLowerCase().split("-")[0];
		}).find(function (tag) { return tag in words; }) || "ro";
	const say = words[language];
	document.documentElement.lang = language;
	// The switch names the other language in that language's own words.
	const other = language === "ro" ? "en" : "ro";
	const switcher = document.getElementById("language");
	switcher.textContent = words[other].languageName;
	switcher.lang = other;
	switcher.hidden = false;
	switcher.addEventListener("click", function () {
		try {
			localStorage.setItem(CHOICE, other);
		} catch (error) {
			// A page that may keep nothing still switches for this visit.
		}
		location.reload();
	});
	document.title = say.title;
	for (const element of document.querySelectorAll("[data-words]")) {
		if (typeof say[element.dataset.words] === "string")
			element.textContent = say[element.dataset.words];
	}

	const terminalElement = document.getElementById("terminal");
	const statusElement = document.getElementById("status");
	const spokenElement = document.getElementById("spoken");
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

	// xterm.js's own words for screen readers, in the page's language.
	Terminal.strings.promptLabel = say.promptLabel;
	Terminal.strings.tooMuchOutput = say.tooMuchOutput;

	// Reads and announces the terminal's text to screen readers; a new
	// run's clearing moves the old screen into the scrollback.
	const term = new Terminal({
		cols: 80,
		rows: 25,
		screenReaderMode: true,
		scrollOnEraseInDisplay: true,
		scrollback: 1000,
	});
	term.open(terminalElement);
	// The input that takes the focus is described by the hint, so that a
	// screen reader says it there; its label and xterm.js's own messages
	// are in the page's language, inside the program's Romanian terminal.
	term.textarea.setAttribute("aria-describedby", "hint");
	term.textarea.lang = language;
	// xterm.js's own announcements run lines together, and cut a long run
	// short with an assertive message that purges what came before it:
	// the page says each run itself, in spoken, its lines one by one.
	for (const region of terminalElement.querySelectorAll(".live-region")) {
		region.lang = language;
		region.setAttribute("aria-live", "off");
	}
	term.focus();

	// As many columns and rows as the page has room for, up to 80 by 25, at
	// the font's own size: the columns clear of the scrollbar, the rows in
	// the height under the header, with the status line and the keys
	// below them in view.  The rows written wrap at that width, as on a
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
			parseFloat(statusStyle.marginTop) + parseFloat(statusStyle.marginBottom);
		const height = window.innerHeight - top - edges("Top", "Bottom") - below;
		const cols = Math.max(20, Math.min(80, Math.floor(room / cellWidth)));
		const rows = Math.max(10, Math.min(25, Math.floor(height / cellHeight)));
		if (cols !== term.cols || rows !== term.rows)
			term.resize(cols, rows);
		terminalElement.dataset.columns = String(cols);
		terminalElement.dataset.rows = String(rows);
	}
	fit();
	window.addEventListener("resize", fit);

	const encoder = new TextEncoder();
	const decoder = new TextDecoder();

	// What was typed: the chunks handed over and not yet read (an empty one
	// is an end of input), the program's read waiting for one, whether
	// Ctrl-C interrupted it, and what the program has read.
	const typed = { chunks: [], waiting: null, interrupted: false, read: "" };

	function wake() {
		if (typed.waiting) {
			const resume = typed.waiting;
			typed.waiting = null;
			resume();
		}
	}

	// The typed line's editing and echo (line_discipline.js): a line handed
	// over wakes the read that waits for it, and so does Ctrl-C.
	const isTyped = window.triunghiLineDiscipline.isTyped;
	const editing = window.triunghiLineDiscipline.lineDiscipline({
		echo: function (text) { term.write(text); },
		handOver: function (text) {
			typed.chunks.push(encoder.encode(text));
			wake();
		},
		interrupt: function () {
			typed.interrupted = true;
			wake();
		},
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

	// What xterm.js took from the key held down.  In its screen-reader mode
	// it leaves the key press to the browser as well, which inserts the
	// same text into the textarea; the text that an on-screen keyboard
	// inserts without a key press is the page's alone to take.
	const held = { down: false, taken: "" };
	term.onData(function (data) {
		if (held.down)
			held.taken += data;
		received(data);
	});
	term.textarea.addEventListener("keyup", function () { held.down = false; });
	term.textarea.addEventListener("blur", function () { held.down = false; });

	// The touch keys do what the keys they name do, and give the focus back
	// to the terminal.
	keysElement.setAttribute("aria-label", say.keys);
	for (const [name, label, data] of [["ctrl-c", say.interrupt, "\x03"],
		["ctrl-d", say.endOfInput, "\x04"]]) {
		const button = keysElement.querySelector('[data-key="' + name + '"]');
		button.setAttribute("aria-label", label);
		button.addEventListener("click", function () {
			received(data);
			term.focus();
		});
	}
	term.textarea.addEventListener("input", function (event) {
		if (term.options.screenReaderMode && event.inputType === "insertText" && event.data &&
			!event.isComposing) {
			if (!(held.down && held.taken.includes(event.data)))
				received(event.data);
			held.taken = "";
			term.textarea.value = "";
		}
	});

	// Esc, then Tab, leaves the terminal, and so does Tab alone once the
	// program has ended: the browser then moves the focus.  Copying a
	// selection and pasting are the browser's too, which xterm.js then
	// takes from the copy and paste events.
	let escaped = false;
	term.attachCustomKeyEventHandler(function (event) {
		if (event.type !== "keydown")
			return true;
		held.down = true;
		held.taken = "";
		const command = event.ctrlKey || event.metaKey;
		if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) {
			const leave = escaped || !running;
			escaped = false;
			return !leave && !event.shiftKey;
		}
		escaped = event.key === "Escape";
		const copy = (command && event.code === "KeyC") || (event.ctrlKey && event.key === "Insert");
		if (copy && term.hasSelection())
			return false;
		const paste = (command && event.code === "KeyV") || (event.shiftKey && event.key === "Insert");
		if (paste)
			return false;
		return !browserChord(event);
	});

	// The Ctrl keys of the Linux line discipline, as stty -a lists them,
	// stay the terminal's: ^C, ^\, ^U, ^D, ^W, ^R, ^V, ^Z, ^S, ^Q and ^O
	// (^? is Backspace).  Every other Ctrl or Alt chord is the browser's,
	// Ctrl+L, Ctrl+F, Ctrl+T and Alt+D among them; AltGr (Ctrl and Alt)
	// and a Mac's Option, which type characters, are not chords.
	const TERMINAL_CTRL = ["KeyC", "Backslash", "KeyU", "KeyD", "KeyW", "KeyR", "KeyV", "KeyZ",
		"KeyS", "KeyQ", "KeyO"];
	function browserChord(event) {
		if (event.ctrlKey && event.altKey)
			return false;
		if (event.ctrlKey)
			return !TERMINAL_CTRL.includes(event.code);
		if (event.altKey)
			return /^(Key[A-Z]|Digit[0-9])$/.test(event.code) &&
				event.key.toUpperCase() === event.code.slice(-1);
		return false;
	}

	// The module, and the state of its stack while a read waits: binaryen's
	// Asyncify unwinds it in the read and winds it again once the typing
	// is there.
	const NORMAL = 0, UNWINDING = 1, REWINDING = 2;
	let state = NORMAL;
	let unwindRoom = 0;
	let program = null;
	let message = "";
	let output = "";
	let readSeen = false;

	// The lines of what was written, as a person reads them: no escape
	// sequence, no control character, no empty line.
	function readLines(text) {
		return text.replace(/\x1b\[[0-9;?]*[ -/]*[@-~]/g, "").split(/\r?\n/).map(function (line) {
			return line.replace(/[\x00-\x1f\x7f]/g, "").trim();
		}).filter(function (line) { return line !== ""; });
	}

	function lastLine(text) {
		return readLines(text).pop() || "";
	}

	// What a screen reader hears of a run, after it: each line of the
	// listing and the message, in order, or for more than a screen, a short
	// summary; the status then follows them.
	const SPOKEN_LINES = 12;
	const SPOKEN_GAP = 250;
	// A screen reader takes changes of different kinds in an order of its
	// own, and those made at once, or while it still answers the key that
	// ended the run, in no set order: the lines, then the status, are each
	// a paragraph added to the log, a moment apart.
	// Each run's announcements are its own: a new run stops the last one's.
	let runs = 0;
	async function announce(run, text) {
		await new Promise(function (resume) { setTimeout(resume, SPOKEN_GAP); });
		if (run !== runs)
			return;
		const element = document.createElement("p");
		element.textContent = text;
		spokenElement.append(element);
	}

	async function speak(run, status, ending) {
		// A refused size, and what Ctrl-C cut short, as typed.
		const typedLine = readLines(typed.read.split("\n")[0]).concat(status === 130 ?
			readLines(editing.pending() + "^C") : []);
		const refused = message !== "" || status === 130;
		const said = (refused ? typedLine : []).concat(status === 130 ? [] :
			readLines(output).concat(readLines(message)));
		const n = program.picture_size();
		if (said.length > SPOKEN_LINES && n > 0)
			said.splice(0, said.length, say.summary(n, lastLine(output)));
		for (const line of said)
			await announce(run, line);
		await announce(run, ending);
	}

	function give(address, count) {
		const chunk = typed.chunks[0];
		const n = Math.min(count, chunk.length);
		new Uint8Array(program.memory.buffer, address, n).set(chunk.subarray(0, n));
		typed.read += decoder.decode(chunk.subarray(0, n));
		if (n === chunk.length)
			typed.chunks.shift();
		else
			typed.chunks[0] = chunk.subarray(n);
		return n;
	}

	const imports = {
		env: {
			write_to(handle, address, count) {
				const bytes = new Uint8Array(program.memory.buffer, address, count).slice();
				editing.advance(decoder.decode(bytes));
				term.write(bytes);
				if (handle === 2)
					message += decoder.decode(bytes);
				else
					output += decoder.decode(bytes);
				return count;
			},
			read_from(handle, address, count) {
				// What came before the first read, the clearing and the
				// prompt, is not the listing.
				if (!readSeen) {
					readSeen = true;
					output = "";
				}
				if (state === REWINDING) {
					program.asyncify_stop_rewind();
					state = NORMAL;
					return give(address, count);
				}
				if (typed.chunks.length > 0)
					return give(address, count);
				// A fresh room each time; the wind back reads what the
				// unwinding left there.
				unwindRoom = program.unwind_room();
				program.asyncify_start_unwind(unwindRoom);
				state = UNWINDING;
				return 0;
			},
		},
	};

	// Runs the program to its end; Ctrl-C at a read ends it there, with the
	// status a shell gives a program that SIGINT ended.
	async function runOnce() {
		let status = program.run();
		while (state === UNWINDING) {
			program.asyncify_stop_unwind();
			await new Promise(function (resume) {
				if (typed.chunks.length > 0 || typed.interrupted)
					resume();
				else
					typed.waiting = resume;
			});
			if (typed.interrupted) {
				state = NORMAL;
				return 130;
			}
			state = REWINDING;
			program.asyncify_start_rewind(unwindRoom);
			status = program.run();
		}
		return status;
	}

	async function start() {
		running = true;
		editing.reset();
		runs++;
		typed.chunks = [];
		typed.interrupted = false;
		typed.read = "";
		message = "";
		output = "";
		readSeen = false;
		delete terminalElement.dataset.exitStatus;
		statusElement.textContent = "";
		spokenElement.replaceChildren();
		// The picture shows the shown run's listing, once there is one.
		picture.hidden = true;
		const status = await runOnce();
		running = false;
		// xterm.js parses what it is given a task later: the end is told
		// once it has taken in everything written before it, the echo of a
		// last Ctrl-C too, so that the status comes after the listing.
		await new Promise(function (resume) { term.write("", resume); });
		// Why it ended, or what it wrote last, after the run's lines: a
		// listener who missed the listing hears its result.
		const why = status === 130 ? "Ctrl+C" : lastLine(message || output);
		statusElement.textContent = say.ended(status, why);
		terminalElement.dataset.exitStatus = String(status);
		// Said a line at a time, while the page goes on.
		speak(runs, status, say.ended(status, why));
		followSize();
		drawPicture(status === 130);
		// The end of the listing and the status in view, at any size.
		statusElement.scrollIntoView({ block: "nearest" });
	}

	// The address holds what the run read, so that it can be shared: a
	// link with #TEXT types TEXT, its first line, at the first prompt.
	function followSize() {
		const size = typed.read.split("\n")[0].trim();
		const address = location.pathname + location.search +
			(size === "" ? "" : "#" + encodeURIComponent(size));
		if (address !== location.pathname + location.search + location.hash)
			history.replaceState(null, "", address);
	}

	function linked() {
		try {
			return decodeURIComponent(location.hash.slice(1)).split(/[\r\n]/)[0];
		} catch (error) {
			return "";
		}
	}

	// The picture: the cells of the last listing's table, a table to
	// assistive technology, and a button for each of its Fibonacci lines,
	// which lights that line's diagonal.
	const SVG = "http://www.w3.org/2000/svg";
	const picture = document.getElementById("picture");
	const drawing = document.getElementById("triangle");
	const lines = document.getElementById("lines");
	const sum = document.getElementById("sum");
	lines.setAttribute("aria-label", say.lines);
	drawing.setAttribute("aria-label", say.table);
	const CELL_WIDTH = 44, CELL_HEIGHT = 24;
	// The figures are 11 units high (page.css): at this scale, 12 CSS px.
	const FIGURE_SCALE = 12 / 11;

	function svg(name, attributes) {
		const element = document.createElementNS(SVG, name);
		for (const key in attributes)
			element.setAttribute(key, attributes[key]);
		return element;
	}

	function drawPicture(interrupted) {
		const n = interrupted ? 0 : program.picture_size();
		picture.hidden = n === 0;
		drawing.replaceChildren();
		lines.replaceChildren();
		sum.textContent = "";
		if (n === 0)
			return;
		drawing.setAttribute("viewBox", "0 0 " + n * CELL_WIDTH + " " + n * CELL_HEIGHT);
		// A small triangle stays small; a large one shrinks to the page, but
		// not below figures of 12 CSS px, which a narrow screen pans to.
		drawing.style.maxWidth = n * CELL_WIDTH * 1.5 + "px";
		drawing.style.minWidth = n * CELL_WIDTH * FIGURE_SCALE + "px";
		for (let i = 1; i <= n; ++i) {
			const row = svg("g", { role: "row", "aria-label": say.row(i) });
			for (let j = 1; j <= i; ++j) {
				const x = (j - 1) * CELL_WIDTH + (n - i) * CELL_WIDTH / 2;
				const y = (i - 1) * CELL_HEIGHT;
				const value = String(program.cell(i, j));
				const cell = svg("g", { role: "cell", "data-cell": i + "," + j, "aria-label": value });
				cell.append(svg("rect", { x: x + 1.5, y: y + 1.5, width: CELL_WIDTH - 3,
					height: CELL_HEIGHT - 3, rx: 3 }));
				const text = svg("text", { x: x + CELL_WIDTH / 2, y: y + CELL_HEIGHT / 2,
					"aria-hidden": "true" });
				text.textContent = value;
				cell.append(text);
				row.append(cell);
			}
			drawing.append(row);
		}
		// A line for each Fibonacci number the listing wrote, its sum from
		// the module.
		for (let l = 1; l <= n; ++l) {
			const button = document.createElement("button");
			button.type = "button";
			button.textContent = program.diagonal_sum(l) + "=Fibo(" + l + ")";
			button.setAttribute("aria-pressed", "false");
			button.addEventListener("click", function () { choose(button, l); });
			lines.append(button);
		}
	}

	// Lights the l-th shallow diagonal, row i and column l + 1 - i, and
	// states its sum, the non-zero cells top row first.
	function choose(button, l) {
		for (const other of lines.children)
			other.setAttribute("aria-pressed", String(other === button));
		for (const lit of drawing.querySelectorAll("[data-lit]")) {
			lit.removeAttribute("data-lit");
			lit.setAttribute("aria-label", lit.querySelector("text").textContent);
		}
		const terms = [];
		for (let i = 1; i <= l; ++i) {
			const value = program.cell(i, l + 1 - i);
			if (value === 0)
				continue;
			terms.push(String(value));
			const cell = drawing.querySelector('[data-cell="' + i + "," + (l + 1 - i) + '"]');
			cell.setAttribute("data-lit", "");
			cell.setAttribute("aria-label", say.lit(value, l));
		}
		sum.textContent = terms.join(" + ") + " = " + program.diagonal_sum(l);
		// The chosen line's button and its sum stay in view, and the top of
		// the picture under them where the window has room: with the button
		// at the top, if need be.
		sum.scrollIntoView({ block: "nearest", inline: "nearest" });
		button.scrollIntoView({ block: "nearest", inline: "nearest" });
		if (drawing.getBoundingClientRect().top >= window.innerHeight)
			button.scrollIntoView({ block: "start", inline: "nearest" });
	}


	window.triunghiOffline();

	// The module comes inline, in program.js: a page opened from disk may
	// fetch nothing.
	let code;
	try {
		code = Uint8Array.from(atob(window.triunghiProgram), function (c) { return c.charCodeAt(0); });
	} catch (error) {
		cannotRun(say.failed + error.message);
		return;
	}
	WebAssembly.instantiate(code, imports).then(function (result) {
		program = result.instance.exports;
		const size = linked();
		start();
		if (size !== "")
			for (const key of size + "\r")
				type(key);
	}, function (error) {
		cannotRun(say.failed + error.message);
	});
})();
