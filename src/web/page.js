// The page: runs triunghi, compiled to WebAssembly, in an xterm.js of 80 by
// 25 with the line discipline of a Linux terminal in canonical mode, and
// draws the triangle of the last listing with its shallow diagonals.
"use strict";

(function () {
	const terminalElement = document.getElementById("terminal");
	const statusElement = document.getElementById("status");
	const term = new Terminal({ cols: 80, rows: 25 });
	term.open(terminalElement);
	term.focus();

	const encoder = new TextEncoder();
	const decoder = new TextDecoder();

	// What was typed: the line not yet handed over, the chunks handed over
	// and not yet read (an empty one is an end of input), and the program's
	// read waiting for one.
	const typed = { line: "", chunks: [], waiting: null };

	function handOver(text) {
		typed.chunks.push(encoder.encode(text));
		if (typed.waiting) {
			const resume = typed.waiting;
			typed.waiting = null;
			resume();
		}
	}

	// Echo, Backspace, Enter and Ctrl-D as the terminal's own line
	// discipline has them; Tab is typed as the character it is, other control
	// keys do nothing.
	function type(key) {
		if (key === "\r") {
			term.write("\r\n");
			handOver(typed.line + "\n");
			typed.line = "";
		} else if (key === "\x7f" || key === "\b") {
			if (typed.line !== "") {
				typed.line = Array.from(typed.line).slice(0, -1).join("");
				term.write("\b \b");
			}
		} else if (key === "\x04") {
			handOver(typed.line);
			typed.line = "";
		} else if (key >= " " || key === "\t") {
			typed.line += key;
			term.write(key);
		}
	}

	let running = false;
	term.onData(function (data) {
		for (const key of data) {
			if (running)
				type(key);
			else if (key === "\r")
				start();
		}
	});

	// The module, and the state of its stack while a read waits: binaryen's
	// Asyncify unwinds it in the read and winds it again once the typing
	// is there.
	const NORMAL = 0, UNWINDING = 1, REWINDING = 2;
	let state = NORMAL;
	let unwindRoom = 0;
	let program = null;
	let transcript = "";

	function give(address, count) {
		const chunk = typed.chunks[0];
		const n = Math.min(count, chunk.length);
		new Uint8Array(program.memory.buffer, address, n).set(chunk.subarray(0, n));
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
				term.write(bytes);
				if (handle === 1)
					transcript += decoder.decode(bytes);
				return count;
			},
			read_from(handle, address, count) {
				if (state === REWINDING) {
					program.asyncify_stop_rewind();
					state = NORMAL;
					return give(address, count);
				}
				if (typed.chunks.length > 0)
					return give(address, count);
				// A fresh room each time; the wind back reads what the
				// unwinding left there.
				unwindRoom = program.unwind_data();
				program.asyncify_start_unwind(unwindRoom);
				state = UNWINDING;
				return 0;
			},
		},
	};

	async function runOnce() {
		let status = program.run();
		while (state === UNWINDING) {
			program.asyncify_stop_unwind();
			await new Promise(function (resume) {
				if (typed.chunks.length > 0)
					resume();
				else
					typed.waiting = resume;
			});
			state = REWINDING;
			program.asyncify_start_rewind(unwindRoom);
			status = program.run();
		}
		return status;
	}

	async function start() {
		running = true;
		typed.line = "";
		typed.chunks = [];
		transcript = "";
		delete terminalElement.dataset.exitStatus;
		statusElement.textContent = "";
		const status = await runOnce();
		running = false;
		terminalElement.dataset.exitStatus = String(status);
		statusElement.textContent = "Programul s-a încheiat cu starea " + status +
			". Apăsați Enter în terminal pentru a-l rula din nou.";
		drawPicture();
	}

	// The picture: the cells of the last listing's table, and a button for
	// each of its Fibonacci lines, which lights that line's diagonal.
	const SVG = "http://www.w3.org/2000/svg";
	const picture = document.getElementById("picture");
	const drawing = document.getElementById("triangle");
	const lines = document.getElementById("lines");
	const sum = document.getElementById("sum");
	const CELL_WIDTH = 44, CELL_HEIGHT = 24;

	function svg(name, attributes) {
		const element = document.createElementNS(SVG, name);
		for (const key in attributes)
			element.setAttribute(key, attributes[key]);
		return element;
	}

	function drawPicture() {
		const n = program.picture_size();
		picture.hidden = n === 0;
		drawing.replaceChildren();
		lines.replaceChildren();
		sum.textContent = "";
		if (n === 0)
			return;
		drawing.setAttribute("viewBox", "0 0 " + n * CELL_WIDTH + " " + n * CELL_HEIGHT);
		// A small triangle stays small; a large one shrinks to the page.
		drawing.style.maxWidth = n * CELL_WIDTH * 1.5 + "px";
		for (let i = 1; i <= n; ++i) {
			for (let j = 1; j <= i; ++j) {
				const x = (j - 1) * CELL_WIDTH + (n - i) * CELL_WIDTH / 2;
				const y = (i - 1) * CELL_HEIGHT;
				const group = svg("g", { id: "cell-" + i + "-" + j });
				group.append(svg("rect", { x: x + 1, y: y + 1, width: CELL_WIDTH - 2,
					height: CELL_HEIGHT - 2, rx: 3 }));
				const text = svg("text", { x: x + CELL_WIDTH / 2, y: y + CELL_HEIGHT / 2 });
				text.textContent = String(program.cell(i, j));
				group.append(text);
				drawing.append(group);
			}
		}
		// The listing's own lines, as the program wrote them.
		for (const line of transcript.split("\r\n")) {
			const match = /^-?\d+=Fibo\((\d+)\)$/.exec(line);
			if (!match)
				continue;
			const button = document.createElement("button");
			button.type = "button";
			button.textContent = line;
			button.setAttribute("aria-pressed", "false");
			button.addEventListener("click", function () { choose(button, Number(match[1])); });
			lines.append(button);
		}
	}

	// Lights the l-th shallow diagonal, row i and column l + 1 - i, and
	// states its sum, the non-zero cells top row first.
	function choose(button, l) {
		for (const other of lines.children)
			other.setAttribute("aria-pressed", String(other === button));
		for (const lit of drawing.querySelectorAll(".on"))
			lit.classList.remove("on");
		const terms = [];
		for (let i = 1; i <= l; ++i) {
			const value = program.cell(i, l + 1 - i);
			if (value === 0)
				continue;
			terms.push(String(value));
			document.getElementById("cell-" + i + "-" + (l + 1 - i)).classList.add("on");
		}
		sum.textContent = terms.join(" + ") + " = " + program.diagonal_sum(l);
	}

	// The module comes inline, in program.js: a page opened from disk may
	// fetch nothing.
	const code = Uint8Array.from(atob(window.triunghiProgram), function (c) { return c.charCodeAt(0); });
	WebAssembly.instantiate(code, imports).then(function (result) {
		program = result.instance.exports;
		start();
	});
})();
