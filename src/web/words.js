// The page's own words, in Romanian and in English; the program's stay
// Romanian.  Each language's words, the functions that put a number or a
// line in them, and the choice of the page's language.
"use strict";

window.triunghiWords = {
	ro: {
		title: "triunghi: triunghiul lui Pascal și numerele Fibonacci",
		hint: "Scrieți o mărime în terminal și apăsați Enter. Esc, apoi Tab, iese din " +
			"terminal; după ce programul s-a încheiat, iese și Tab singur. Ctrl+W închide " +
			"fila; Ctrl+U șterge rândul.",
		touchHint: "Atingeți terminalul, scrieți o mărime și atingeți Enter. Butoanele de sub " +
			"terminal sunt tastele Ctrl+C și Ctrl+D.",
		terminal: "Terminalul programului triunghi",
		ended: function (status, why) {
			return "Programul s-a încheiat cu starea " + status + (why ? " (" + why + ")" : "") +
				". Apăsați Enter în terminal pentru a-l rula din nou.";
		},
		broke: function (why) {
			return "Programul a eșuat (" + why + "). Apăsați Enter în terminal pentru a-l " +
				"rula din nou.";
		},
		keys: "Taste",
		interrupt: "Ctrl+C: întrerupe programul",
		endOfInput: "Ctrl+D: sfârșitul intrării",
		promptLabel: "Intrarea terminalului",
		listing: "Rândurile rulării",
		table: "Triunghiul lui Pascal",
		pictureTitle: "Diagonalele triunghiului",
		pictureHint: "Alegeți un număr Fibonacci: celulele diagonalei lui se evidențiază, iar " +
			"„De ce?” arată, pas cu pas, de ce suma lor este un număr Fibonacci.",
		lines: "Numerele Fibonacci",
		summary: function (n, last) {
			return "Mărimea " + n + ": " + n + " rânduri ale triunghiului și " + n +
				" numere Fibonacci, ultimul " + last + ". Rândurile se citesc unul câte unul în " +
				"lista de după terminal, cu tastele cititorului de ecran.";
		},
		row: function (i) { return "Rândul " + i; },
		lit: function (value, l) { return value + ", pe diagonala lui Fibo(" + l + ")"; },
		why: "De ce?",
		whySteps: "Pașii explicației",
		whyBack: "Pasul dinainte",
		whyNext: "Pasul următor",
		diagonalOf: function (l) { return "diagonala lui Fibo(" + l + ")"; },
		whyOneCell: function (l, sum) {
			return "Diagonala lui Fibo(" + l + ") este o singură celulă, " + sum + ": Fibo(" + l +
				") = " + sum + ".";
		},
		whyDiagonal: function (l, terms, sum) {
			return "Pasul 1 din 3: suma diagonalei lui Fibo(" + l + ") este " + terms.join(" + ") +
				" = " + sum + ".";
		},
		whyCells: function (l, rules) {
			return "Pasul 2 din 3: fiecare celulă a diagonalei lui Fibo(" + l + ") este suma celor " +
				"două de deasupra ei: cea din stânga, pe diagonala lui Fibo(" + (l - 2) + "), și cea " +
				"din dreapta, pe diagonala lui Fibo(" + (l - 1) + "); dincolo de margine, o celulă " +
				"este 0. " + rules.map(function (r) { return r[0] + " = " + r[1] + " + " + r[2]; })
				.join("; ") + ".";
		},
		whySums: function (l, sum, previous, before) {
			return "Pasul 3 din 3: fiecare celulă a diagonalelor lui Fibo(" + (l - 1) + ") și Fibo(" +
				(l - 2) + ") se adună o singură dată, deci Fibo(" + l + ") = Fibo(" + (l - 1) +
				") + Fibo(" + (l - 2) + "): " + sum + " = " + previous + " + " + before + ".";
		},
		noWebAssembly: "Acest browser nu poate rula WebAssembly, de care programul are nevoie.",
		failed: "Programul nu s-a putut încărca: ",
		languageName: "Română",
	},
	en: {
		title: "triunghi: Pascal's triangle and the Fibonacci numbers",
		hint: "Type a size in the terminal and press Enter. Esc, then Tab, leaves the " +
			"terminal; once the program has ended, Tab alone leaves it too. Ctrl+W closes the " +
			"tab; Ctrl+U erases the line.",
		touchHint: "Tap the terminal, type a size and tap Enter. The buttons under the " +
			"terminal are the keys Ctrl+C and Ctrl+D.",
		terminal: "The terminal of the triunghi program",
		ended: function (status, why) {
			return "The program ended with status " + status + (why ? " (" + why + ")" : "") +
				". Press Enter in the terminal to run it again.";
		},
		broke: function (why) {
			return "The program failed (" + why + "). Press Enter in the terminal to run it again.";
		},
		keys: "Keys",
		interrupt: "Ctrl+C: interrupt the program",
		endOfInput: "Ctrl+D: end of input",
		promptLabel: "Terminal input",
		listing: "The run's rows",
		table: "Pascal's triangle",
		pictureTitle: "The triangle's diagonals",
		pictureHint: "Choose a Fibonacci number: the cells of its diagonal are highlighted, and " +
			"“Why?” shows, step by step, why their sum is a Fibonacci number.",
		lines: "The Fibonacci numbers",
		summary: function (n, last) {
			return "Size " + n + ": " + n + " rows of the triangle and " + n +
				" Fibonacci numbers, the last " + last + ". Read the rows one by one in the " +
				"list after the terminal, with the screen reader's keys.";
		},
		row: function (i) { return "Row " + i; },
		lit: function (value, l) { return value + ", on the diagonal of Fibo(" + l + ")"; },
		why: "Why?",
		whySteps: "The steps of the reason",
		whyBack: "Previous step",
		whyNext: "Next step",
		diagonalOf: function (l) { return "the diagonal of Fibo(" + l + ")"; },
		whyOneCell: function (l, sum) {
			return "The diagonal of Fibo(" + l + ") is one cell, " + sum + ": Fibo(" + l + ") = " +
				sum + ".";
		},
		whyDiagonal: function (l, terms, sum) {
			return "Step 1 of 3: the diagonal of Fibo(" + l + ") sums to " + terms.join(" + ") +
				" = " + sum + ".";
		},
		whyCells: function (l, rules) {
			return "Step 2 of 3: each cell of the diagonal of Fibo(" + l + ") is the sum of the two " +
				"above it: the left one, on the diagonal of Fibo(" + (l - 2) + "), and the right " +
				"one, on the diagonal of Fibo(" + (l - 1) + "); past the edge, a cell is 0. " +
				rules.map(function (r) { return r[0] + " = " + r[1] + " + " + r[2]; }).join("; ") + ".";
		},
		whySums: function (l, sum, previous, before) {
			return "Step 3 of 3: each cell of the diagonals of Fibo(" + (l - 1) + ") and Fibo(" +
				(l - 2) + ") is added once, so Fibo(" + l + ") = Fibo(" + (l - 1) + ") + Fibo(" +
				(l - 2) + "): " + sum + " = " + previous + " + " + before + ".";
		},
		noWebAssembly: "This browser cannot run WebAssembly, which the program needs.",
		failed: "The program could not be loaded: ",
		languageName: "English",
	},
};

// The language chosen on the page, kept for the next visit; else the
// browser's preference; else Romanian.  It puts the page's words in that
// language and shows the switch to the other, which calls leaving() before
// it loads the page again, and gives the language and its words.  What is
// stored is data: a name that is not a language of the page is none.
window.triunghiLanguage = function (leaving) {
	const words = window.triunghiWords;
	const CHOICE = "triunghi-language";
	let chosen = null;
	try {
		chosen = localStorage.getItem(CHOICE);
	} catch (error) {
		chosen = null;
	}
	const known = function (tag) { return typeof tag === "string" && Object.hasOwn(words, tag); };
	const language = (known(chosen) ? chosen : null) ||
		(navigator.languages || [navigator.language || ""]).map(function (tag) {
			return String(tag).toLowerCase().split("-")[0];
		}).find(known) || "ro";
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
		leaving();
		location.reload();
	});
	document.title = say.title;
	for (const element of document.querySelectorAll("[data-words]")) {
		if (typeof say[element.dataset.words] === "string")
			element.textContent = say[element.dataset.words];
	}
	for (const element of document.querySelectorAll("[data-words-label]"))
		element.setAttribute("aria-label", say[element.dataset.wordsLabel]);
	return { language, say };
};
