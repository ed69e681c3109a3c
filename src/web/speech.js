// What a screen reader is told of a run, and what it may read again: pure
// logic, given what the run read and wrote, so that it runs in a test as
// it runs in the page.
"use strict";

(function (exports) {
	// More lines than a screen reader is made to say one by one after a
	// run: past them, a summary says the size and the last line.
	const SPOKEN_LINES = 12;

	// The lines of what was written, as a person reads them: no escape
	// sequence, no control character, C0 or C1, no blank at either end, no
	// empty line.
	function readLines(text) {
		return text.replace(/\x1b\[[0-9;?]*[ -/]*[@-~]/g, "").split(/\r?\n/).map(function (line) {
			return line.replace(/[\x00-\x1f\x7f-\x9f]/g, "").trim();
		}).filter(function (line) { return line !== ""; });
	}

	function lastLine(text) {
		return readLines(text).pop() || "";
	}

	// What a run wrote after its first read: the listing, or nothing; what
	// came before, the clearing and the prompt, is not the run's answer.
	function answer(ended) {
		return ended.output.slice(ended.firstRead);
	}

	// ended: the run's status, what it read, its output, where its first
	// read came in it, and its messages; pending: what was typed and not handed over when
	// it ended; listed: the size of its listing, 0 for none; say: the
	// page's words.  Gives the lines to say, in order: each line of a short
	// listing, or for a long one a summary; a refused size, and what Ctrl-C
	// cut short, as typed; the messages.  The status follows them.
	function spokenLines(ended, pending, listed, say) {
		const interrupted = ended.status === 130;
		const typed = readLines(ended.read.split("\n")[0]).concat(interrupted ?
			readLines(pending + "^C") : []);
		const refused = ended.message !== "" || interrupted || ended.failure !== undefined;
		const lines = (refused ? typed : []).concat(interrupted ? [] :
			readLines(answer(ended)).concat(readLines(ended.message)));
		if (lines.length > SPOKEN_LINES && listed > 0)
			return [say.summary(listed, lastLine(answer(ended)))];
		return lines;
	}

	// The rows of a run's listing, each a whole line, for a screen reader
	// to read again one by one: none where nothing was listed.
	function listingRows(ended, listed) {
		return listed > 0 ? readLines(answer(ended)) : [];
	}

	// What the status line says of a run's end: the status and why, or
	// why the module failed.
	function endLine(ended, say) {
		if (ended.failure !== undefined)
			return say.broke(ended.failure);
		const why = ended.status === 130 ? "Ctrl+C" : lastLine(ended.message || answer(ended));
		return say.ended(ended.status, why);
	}

	exports.readLines = readLines;
	exports.spokenLines = spokenLines;
	exports.listingRows = listingRows;
	exports.endLine = endLine;
})(typeof module === "object" ? module.exports : (window.triunghiSpeech = {}));
