// The page's script and the JavaScript of the build and its checks, read as
// CI reads them (.ci/lint), with Debian's eslint: its recommended rules.
"use strict";

module.exports = {
	root: true,
	extends: "eslint:recommended",
	parserOptions: { ecmaVersion: 2020 },
	env: { es2020: true },
	rules: {
		// It takes every assignment after an await for a race, as the page's
		// one run at a time is not; later eslint leaves it out of its
		// recommended set.
		"require-atomic-updates": "off",
		// A terminal's text holds escape sequences and control characters,
		// which the page and its checks look for on purpose.
		"no-control-regex": "off",
	},
	overrides: [
		// Loaded by the page, and by its test in Node.
		{ files: ["src/web/line_discipline.js", "src/web/input.js", "src/web/speech.js",
			"src/web/reason.js"],
			env: { browser: true, node: true } },
		// xterm.js, which the page loads before it.
		{ files: ["src/web/page.js"], env: { browser: true }, globals: { Terminal: "readonly" } },
		{ files: ["src/web/words.js", "src/web/runtime.js", "src/web/picture.js", "src/web/offline.js"],
			env: { browser: true } },
		{ files: ["src/web/build_site.js", "tests/web/*.js", "bench/web", "bench/line_editing",
			"bench/page_line_editing"],
			env: { node: true } },
		// Functions that run in the page, where the check has loaded axe-core.
		{ files: ["tests/web/*.js", "bench/web", "bench/page_line_editing"], env: { browser: true },
			globals: { axe: "readonly" } },
	],
};
