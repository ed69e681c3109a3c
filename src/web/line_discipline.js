// The line discipline of a Linux terminal in canonical mode, as the page
// copies it: the typed line is edited and echoed here, and handed to the
// program whole at Enter or Ctrl-D.  Pure logic, given what to do with the
// echo, a line handed over and an interruption, so that it runs in a test
// as it runs in the page.
"use strict";

(function (exports) {
	// Linux keeps 4095 bytes of a line; what comes after them takes the
	// one place left, each character replacing the last, so that a line
	// end can still come in.  The line handed over is then those 4095
	// bytes and the line end.
	const LINE_BYTES = 4095;

	// C1 controls, which a terminal would act on as it acts on ESC [.
	function isC1(key) {
		return key >= "\x80" && key <= "\x9f";
	}

	// A character that shows as itself: no C0 or C1 control, no DEL.
	function isPrintable(key) {
		return key >= " " && key !== "\x7f" && !isC1(key);
	}

	// A key that types itself: printable characters and Tab.
	function isTyped(key) {
		return isPrintable(key) || key === "\t";
	}

	function utf8Length(c) {
		const code = c.codePointAt(0);
		return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
	}

	// on.echo(text): writes to the terminal; on.handOver(text): a line, or
	// what Ctrl-D hands over; on.interrupt(): Ctrl-C.
	function lineDiscipline(on) {
		// The line not yet handed over, a character an entry: each with its
		// bytes and the backspaces that erase its echo; the bytes in all;
		// the column the output and echo have reached, counted as Linux
		// counts it, and the one the typed line began at; and, for a tab,
		// the tabs in the line and the characters since the last one, or
		// since the line began.
		const state = { line: [], bytes: 0, column: 0, lineStart: 0, tabs: 0, sinceTab: 0 };

		// Follows the column through what the terminal is given.
		function advance(text) {
			for (const c of text) {
				if (c === "\r" || c === "\n")
					state.column = 0;
				else if (c === "\t")
					state.column = (state.column | 7) + 1;
				else if (c === "\b")
					state.column = Math.max(0, state.column - 1);
				else if (isPrintable(c))
					state.column++;
			}
		}

		function echo(text) {
			advance(text);
			on.echo(text);
		}

		// Keeps a character at the line's end.  A tab erased goes back to
		// the tab stop before it, counted from the tab before it or from
		// where the line began: what stands before it never changes while
		// it is there, so that is counted now.
		function keep(c) {
			if (state.line.length === 0) {
				state.lineStart = state.column;
				state.sinceTab = 0;
			}
			const entry = { c, bytes: utf8Length(c), back: 1, sinceTab: state.sinceTab };
			if (c === "\t") {
				const count = state.sinceTab + (state.tabs > 0 ? 0 : state.lineStart);
				entry.back = 8 - (count & 7);
				state.tabs++;
				state.sinceTab = 0;
			} else if (isC1(c)) {
				// Shown as nothing, so erased as nothing.
				entry.back = 0;
			} else {
				state.sinceTab++;
			}
			state.line.push(entry);
			state.bytes += entry.bytes;
		}

		// Erases the line's last characters while more(entry) says so, as
		// Backspace, Ctrl-W and Ctrl-U do, in one echo.
		function eraseWhile(more) {
			const echoed = [];
			let column = state.column;
			while (state.line.length > 0 && more(state.line[state.line.length - 1])) {
				const entry = state.line.pop();
				state.bytes -= entry.bytes;
				state.sinceTab = entry.sinceTab;
				if (entry.c === "\t") {
					state.tabs--;
					const back = Math.min(entry.back, column);
					echoed.push("\b".repeat(back));
					column -= back;
				} else if (entry.back > 0) {
					echoed.push("\b \b");
					column = Math.max(0, column - 1);
				}
			}
			echo(echoed.join(""));
		}

		function text() {
			return state.line.map(function (entry) { return entry.c; }).join("");
		}

		// A printable character, Tab or a C1 control is kept while the line
		// has room, and echoed, but for a C1 control, whose echo a terminal
		// would take as a command.  Past the room it is echoed and dropped
		// again by the next key, as Linux has it in the place it keeps for
		// the line end.
		function typeCharacter(key) {
			if (state.bytes + utf8Length(key) <= LINE_BYTES)
				keep(key);
			if (!isC1(key))
				echo(key);
		}

		function handOver(ending) {
			const line = text();
			state.line = [];
			state.bytes = 0;
			state.tabs = 0;
			on.handOver(line + ending);
		}

		// Echo, Backspace, Ctrl-U (the line), Ctrl-W (the word before the
		// cursor, and what follows it), Enter, Ctrl-D and Ctrl-C as the
		// terminal's own line discipline has them; Tab is typed as the
		// character it is, other control keys do nothing.
		function type(key) {
			if (key === "\r") {
				echo("\r\n");
				handOver("\n");
			} else if (key === "\x7f" || key === "\b") {
				let erased = false;
				eraseWhile(function () {
					const first = !erased;
					erased = true;
					return first;
				});
			} else if (key === "\x15") {
				eraseWhile(function () { return true; });
			} else if (key === "\x17") {
				// Linux's word: letters, digits and _, after whatever else.
				let seen = false;
				eraseWhile(function (entry) {
					const word = /^[A-Za-z0-9_]$/.test(entry.c);
					if (!word && seen)
						return false;
					seen = seen || word;
					return true;
				});
			} else if (key === "\x04") {
				handOver("");
			} else if (key === "\x03") {
				echo("^C");
				on.interrupt();
			} else if (isTyped(key) || isC1(key)) {
				typeCharacter(key);
			}
		}

		return {
			type,
			advance,
			// What is typed and not yet handed over.
			pending: text,
			// A new run starts with no typed line.
			reset: function () {
				state.line = [];
				state.bytes = 0;
				state.tabs = 0;
			},
		};
	}

	exports.LINE_BYTES = LINE_BYTES;
	exports.isPrintable = isPrintable;
	exports.isTyped = isTyped;
	exports.lineDiscipline = lineDiscipline;
})(typeof module === "object" ? module.exports : (window.triunghiLineDiscipline = {}));
