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

	function svg(name, attributes) {
		const element = document.createElementNS(SVG, name);
		for (const key in attributes)
			element.setAttribute(key, attributes[key]);
		return element;
	}

	function hide() {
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

	// Lights the l-th shallow diagonal, row i and column l + 1 - i, and
	// states its sum, the non-zero cells top row first.
	function choose(program, button, l) {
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

	return { hide, draw };
};
