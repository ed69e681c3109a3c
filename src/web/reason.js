// Why a shallow diagonal sums to a Fibonacci number, in steps: pure logic,
// given a table of the triangle, so that it runs in a test as it runs in
// the page.  Pascal's rule makes cell (i, j) the sum of (i-1, j-1) and
// (i-1, j); for (i, j) on diagonal l, those lie on diagonals l-2 and l-1,
// and each cell of those two is used once, the zeros past the edge too.
// So Fibo(l) = Fibo(l-1) + Fibo(l-2).
"use strict";

(function (exports) {
	// The cells of diagonal l that hold a number, top row first: row i,
	// column l + 1 - i, within the triangle.
	function diagonal(l) {
		const cells = [];
		for (let i = Math.ceil((l + 1) / 2); i <= l; ++i)
			cells.push({ row: i, column: l + 1 - i });
		return cells;
	}

	function lit(l, as) {
		return l < 1 ? [] : diagonal(l).map(function (cell) {
			return { row: cell.row, column: cell.column, as, line: l };
		});
	}

	// table: cell(i, j), 0 outside the triangle, and sum(l), the sum of
	// diagonal l.  Gives the steps there are for line l, the step shown
	// (step kept within them), the cells it lights, each as "sum" (diagonal
	// l), "previous" (l - 1) or "before" (l - 2), and its words.
	function reason(l, step, table, say) {
		const steps = l >= 3 ? 3 : 1;
		step = Math.min(Math.max(step, 1), steps);
		const cells = lit(l, "sum");
		if (step >= 2)
			cells.push(...lit(l - 1, "previous"), ...lit(l - 2, "before"));
		let text;
		if (steps === 1) {
			text = say.whyOneCell(l, table.sum(l));
		} else if (step === 1) {
			const terms = diagonal(l).map(function (cell) { return table.cell(cell.row, cell.column); });
			text = say.whyDiagonal(l, terms, table.sum(l));
		} else if (step === 2) {
			// Each cell's rule: its left parent, on diagonal l - 2, then its
			// right one, on diagonal l - 1.
			const rules = diagonal(l).map(function (cell) {
				const i = cell.row, j = cell.column;
				return [table.cell(i, j), table.cell(i - 1, j - 1), table.cell(i - 1, j)];
			});
			text = say.whyCells(l, rules);
		} else {
			text = say.whySums(l, table.sum(l), table.sum(l - 1), table.sum(l - 2));
		}
		return { steps, step, lit: cells, text };
	}

	exports.diagonal = diagonal;
	exports.reason = reason;
})(typeof module === "object" ? module.exports : (window.triunghiReason = {}));
