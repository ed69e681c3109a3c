// The picture: the cells of the last listing's table, a table to assistive
// technology, and a button for each of its Fibonacci lines, which lights
// that line's diagonal.  Its numbers come from the module, which keeps the
// size it listed.
"use strict";

// Gives hide(), and draw(program), which shows the table of the size that
// program last listed, or hides the picture if it listed none.
window.triunghiPicture = function (say) {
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
	const diagonal = window.triunghiReason.diagonal;

	function svg(name, attributes) {
		const element = document.createElementNS(SVG, name);
		for (const key in attributes)
			element.setAttribute(key, attributes[key]);
		return element;
	}

	function hide() {
		reason.close();
		picture.hidden = true;
		drawing.replaceChildren();
		lines.replaceChildren();
		sum.textContent = "";
	}

	function draw(program) {
		hide();
		const n = program.picture_size();
		if (n === 0)
			return;
		picture.hidden = false;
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
			button.addEventListener("click", function () { choose(program, button, l); });
			lines.append(button);
		}
	}

	// The cells given lit, each as what it is to the reason ("sum",
	// "previous" or "before") and named with its value and its diagonal;
	// every other cell as it was drawn.
	function light(program, cells) {
		for (const cell of drawing.querySelectorAll("[data-lit]")) {
			cell.removeAttribute("data-lit");
			cell.setAttribute("aria-label", cell.querySelector("text").textContent);
		}
		const boxes = cells.map(function ({ row, column, as, line }) {
			const cell = drawing.querySelector('[data-cell="' + row + "," + column + '"]');
			cell.setAttribute("data-lit", as);
			cell.setAttribute("aria-label", say.lit(program.cell(row, column), line));
			return cell.getBoundingClientRect();
		});
		// A picture wider than its frame, on a phone, pans to the lit cells,
		// their left end first.
		const frame = drawing.parentElement.getBoundingClientRect();
		const left = Math.min(...boxes.map(function (box) { return box.left; }));
		const right = Math.max(...boxes.map(function (box) { return box.right; }));
		if (left < frame.left || right - left > frame.width)
			drawing.parentElement.scrollLeft += left - frame.left;
		else if (right > frame.right)
			drawing.parentElement.scrollLeft += right - frame.right;
	}

	// Lights the l-th shallow diagonal and states its sum, the cells top
	// row first; the reason for another line closes.
	function choose(program, button, l) {
		for (const other of lines.children)
			other.setAttribute("aria-pressed", String(other === button));
		reason.offer(program, l);
		const terms = diagonal(l).map(function (cell) { return program.cell(cell.row, cell.column); });
		light(program, stepOf(program, l, 1).lit);
		sum.textContent = terms.join(" + ") + " = " + program.diagonal_sum(l);
		// The chosen line's button and its sum stay in view, and the top of
		// the picture under them where the window has room: with the button
		// at the top, if need be.
		sum.scrollIntoView({ block: "nearest", inline: "nearest" });
		button.scrollIntoView({ block: "nearest", inline: "nearest" });
		if (drawing.getBoundingClientRect().top >= window.innerHeight)
			button.scrollIntoView({ block: "start", inline: "nearest" });
	}

	// The given step of the reason for line l, from the module's table: the
	// first lights the diagonal alone.
	function stepOf(program, l, step) {
		return window.triunghiReason.reason(l, step, { cell: program.cell, sum: program.diagonal_sum },
			say);
	}

	const reason = reasonSteps();

	// "Why?" for the chosen line: its reason in steps, moved through with
	// the buttons or the arrow keys, said as each step shows.  Gives
	// offer(program, l), which shows the button for line l, and close().
	function reasonSteps() {
		const open = document.getElementById("why-open");
		const why = document.getElementById("why");
		const text = document.getElementById("why-text");
		const legend = document.getElementById("why-legend");
		const steps = document.getElementById("why-steps");
		const back = document.getElementById("why-back");
		const next = document.getElementById("why-next");
		// The line offered, and the step shown, 0 while the reason is shut.
		let offered = null;

		function show(step) {
			const { program, l } = offered;
			const now = stepOf(program, l, step);
			offered.step = now.step;
			why.dataset.line = String(l);
			why.dataset.step = String(now.step);
			open.setAttribute("aria-expanded", "true");
			light(program, now.lit);
			text.textContent = now.text;
			legend.replaceChildren(...[["sum", l], ["previous", l - 1], ["before", l - 2]]
				.map(function ([as, line]) {
					const item = document.createElement("li");
					const swatch = svg("svg", { viewBox: "0 0 30 18", "aria-hidden": "true",
						"data-swatch": as });
					swatch.append(svg("rect", { x: 1.5, y: 1.5, width: 27, height: 15, rx: 3 }));
					item.append(swatch, say.diagonalOf(line));
					return item;
				}));
			legend.hidden = now.step < 2;
			steps.hidden = now.steps === 1;
			back.setAttribute("aria-disabled", String(now.step === 1));
			next.setAttribute("aria-disabled", String(now.step === now.steps));
			// The words in view, and as much of the picture under them as the
			// window has room for.
			why.scrollIntoView({ block: "nearest", inline: "nearest" });
			const below = drawing.getBoundingClientRect().bottom - window.innerHeight;
			if (below > 0)
				window.scrollBy(0, Math.min(below, why.getBoundingClientRect().top));
		}

		// The reason shut, the line's diagonal lit alone, as when chosen.
		function shut() {
			delete why.dataset.line;
			delete why.dataset.step;
			text.textContent = "";
			legend.hidden = true;
			steps.hidden = true;
			open.setAttribute("aria-expanded", "false");
			if (offered !== null && offered.step !== 0) {
				offered.step = 0;
				light(offered.program, stepOf(offered.program, offered.l, 1).lit);
			}
		}

		function offer(program, l) {
			shut();
			offered = { program, l, step: 0 };
			open.hidden = false;
		}

		function close() {
			shut();
			offered = null;
			open.hidden = true;
		}

		function move(by) {
			if (offered !== null && offered.step !== 0)
				show(offered.step + by);
		}

		open.addEventListener("click", function () {
			if (offered !== null && offered.step === 0)
				show(1);
			else
				shut();
		});
		back.addEventListener("click", function () { move(-1); });
		next.addEventListener("click", function () { move(1); });
		for (const element of [open, why]) {
			element.addEventListener("keydown", function (event) {
				if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey ||
					offered === null || offered.step === 0)
					return;
				if (event.key === "ArrowRight" || event.key === "ArrowLeft")
					move(event.key === "ArrowRight" ? 1 : -1);
				else if (event.key === "Escape") {
					shut();
					open.focus();
				} else
					return;
				event.preventDefault();
			});
		}
		close();
		return { offer, close };
	}

	return { hide, draw };
};
