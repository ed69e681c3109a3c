// How the web checks report, as the other checks do: a line for each check,
// "ok   what" or "FAIL what: detail", then whether all passed, in the exit
// status too.
"use strict";

function report(name) {
	let failures = 0;
	return {
		check: function (ok, what, detail) {
			if (ok) {
				console.log("ok   " + what);
			} else {
				failures++;
				console.log("FAIL " + what + (detail ? ": " + detail : ""));
			}
		},
		finish: function () {
			console.log(failures === 0 ? `${name}: every check passed` : `${name}: ${failures} failed`);
			process.exit(failures === 0 ? 0 : 1);
		},
	};
}

module.exports = report;
