// The line discipline of a Linux terminal in canonical mode, as the page
// copies it: the typed line is edited and echoed here, and handed to the
// program whole at Enter or Ctrl-D.  Pure logic, given what to do with the
// echo, a line handed over and an interruption, so that it runs in a test
// as it runs in the page.
"use strict";

(function (exports) {
	// A key that types itself: printable characters and Tab.
	function isTyped(key) {
		return key >= " " && key !== "\x7f" || key === "\t";
	}

	// on.echo(text): writes to the terminal; on.handOver(text): a line, or
	// what Ctrl-D hands over; on.interrupt(): Ctrl-C.
	function lineDiscipline(on) {
		// The line not yet handed over; the column the output and echo have
		// reached, counted as Linux counts it, and the one the typed line
		// began at: erasing a tab goes back to where the tab began.
		const state = { line: "", column: 0, lineStart: 0 };

		// Follows the column through what the terminal is given.
		function advance(text) {
			for (const c of text) {
				if (c === "\r" || c === "\n")
					state.column = 0;
				else if (c === "\t")
					state.column = (state.column | 7) + 1;
				else if (c === "\b")
					state.column = Math.max(0, state.column - 1);
				else if (c >= " " && c !== "\x7f")
					state.column++;
			}
		}

		function echo(text) {
			advance(text);
			on.echo(text);
		}

		// The backspaces that erase the line's last character, a tab: back to
		// the tab stop before it, counted from the tab before it or from
		// where the line began.
		function eraseTab(before) {
			let count = 0;
			let afterTab = false;
			for (const c of Array.from(before).reverse()) {
				if (c === "\t") {
					afterTab = true;
					break;
				}
				count++;
			}
			if (!afterTab)
				count += state.lineStart;
			return "\b".repeat(Math.min(8 - (count & 7), state.column));
		}

		// Erases the line's last character, as Backspace does.
		function erase() {
			const characters = Array.from(state.line);
			const last = characters.pop();
			state.line = characters.join("");
			echo(last === "\t" ? eraseTab(state.line) : "\b \b");
		}

		// Echo, Backspace, Ctrl-U (the line), Ctrl-W (the word before the
		// cursor, and what follows it), Enter, Ctrl-D and Ctrl-C as the
		// terminal's own line discipline has them; Tab is typed as the
		// character it is, other control keys do nothing.
		function type(key) {
			if (key === "\r") {
				echo("\r\n");
				const line = state.line;
				state.line = "";
				on.handOver(line + "\n");
			} else if (key === "\x7f" || key === "\b") {
				if (state.line !== "")
					erase();
			} else if (key === "\x15") {
				while (state.line !== "")
					erase();
			} else if (key === "\x17") {
				// Linux's word: letters, digits and _, after whatever else.
				let seen = false;
				while (state.line !== "") {
					const word = /[A-Za-z0-9_]$/.test(state.line);
					if (!word && seen)
						break;
					seen = seen || word;
					erase();
				}
			} else if (key === "\x04") {
				const line = state.line;
				state.line = "";
				on.handOver(line);
			} else if (key === "\x03") {
				echo("^C");
				on.interrupt();
			} else if (isTyped(key)) {
				if (state.line === "")
					state.lineStart = state.column;
				state.line += key;
				echo(key);
			}
		}

		return {
			type,
			advance,
			// What is typed and not yet handed over.
			pending: function () { return state.line; },
			// A new run starts with no typed line.
			reset: function () { state.line = ""; },
		};
	}

	exports.isTyped = isTyped;
	exports.lineDiscipline = lineDiscipline;
})(typeof module === "object" ? module.exports : (window.triunghiLineDiscipline = {}));
