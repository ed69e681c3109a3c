// The terminal's input: the keys, what an IME or an on-screen keyboard
// inserts, paste, and the touch buttons, each handed on once as the data a
// terminal sends; the browser keeps its own chords.  Which chord is whose
// is pure logic, so that it runs in a test as it runs in the page.
"use strict";

(function (exports) {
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

	// Hands what is typed at term, and at the touch buttons in keys, to
	// on.received(data); on.running() says whether the program runs, as
	// Tab alone leaves the terminal once it has ended.
	function attach(term, keys, say, on) {
		// What xterm.js took from the key held down.  In its screen-reader
		// mode it leaves the key press to the browser as well, which inserts
		// the same text into the textarea; the text that an on-screen
		// keyboard inserts without a key press is the page's alone to take.
		const held = { down: false, taken: "" };
		term.onData(function (data) {
			if (held.down)
				held.taken += data;
			on.received(data);
		});
		term.textarea.addEventListener("keyup", function () { held.down = false; });
		term.textarea.addEventListener("blur", function () { held.down = false; });
		term.textarea.addEventListener("input", function (event) {
			if (term.options.screenReaderMode && event.inputType === "insertText" && event.data &&
				!event.isComposing) {
				if (!(held.down && held.taken.includes(event.data)))
					on.received(event.data);
				held.taken = "";
				term.textarea.value = "";
			}
		});

		// The touch keys do what the keys they name do, and give the focus
		// back to the terminal.
		keys.setAttribute("aria-label", say.keys);
		for (const [name, label, data] of [["ctrl-c", say.interrupt, "\x03"],
			["ctrl-d", say.endOfInput, "\x04"]]) {
			const button = keys.querySelector('[data-key="' + name + '"]');
			button.setAttribute("aria-label", label);
			button.addEventListener("click", function () {
				on.received(data);
				term.focus();
			});
		}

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
				const leave = escaped || !on.running();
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
	}

	exports.browserChord = browserChord;
	exports.attach = attach;
})(typeof module === "object" ? module.exports : (window.triunghiInput = {}));
