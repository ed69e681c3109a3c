// The program's runtime: the WebAssembly module, its two imports, and the
// wait of its one read.  binaryen's Asyncify unwinds the module's stack in
// the read and winds it again once the typing is there.  Each run has an
// instance of its own: a run that Ctrl-C ended, or that failed, left its
// stack and its globals where it stopped.
"use strict";

// Compiles the module in code; each run's writes go to written(bytes,
// text), the bytes and as text, as they come.  Gives the runtime: run()
// runs the program once, handOver(text) gives it a typed line or an end of
// input (empty), interrupt() is Ctrl-C, and program is the exports of the
// last run's instance.
window.triunghiRuntime = function (code, written) {
	const encoder = new TextEncoder();
	const decoder = new TextDecoder();

	// What was typed: the chunks handed over and not yet read, the program's
	// read waiting for one, whether Ctrl-C interrupted it; what the run
	// read, its output, how much of it came before its first read, and its
	// messages; and who is told when it first waits for the typing.
	const NORMAL = 0, UNWINDING = 1, REWINDING = 2;
	const run = { chunks: [], waiting: null, interrupted: false, read: "", output: "",
		firstRead: -1, message: "", state: NORMAL, unwindRoom: 0, onWait: null };
	let program = null;

	function wake() {
		if (run.waiting) {
			const resume = run.waiting;
			run.waiting = null;
			resume();
		}
	}

	function give(address, count) {
		const chunk = run.chunks[0];
		const n = Math.min(count, chunk.length);
		new Uint8Array(program.memory.buffer, address, n).set(chunk.subarray(0, n));
		run.read += decoder.decode(chunk.subarray(0, n));
		if (n === chunk.length)
			run.chunks.shift();
		else
			run.chunks[0] = chunk.subarray(n);
		return n;
	}

	const imports = {
		env: {
			write_to(handle, address, count) {
				const bytes = new Uint8Array(program.memory.buffer, address, count).slice();
				const text = decoder.decode(bytes);
				written(bytes, text);
				if (handle === 2)
					run.message += text;
				else
					run.output += text;
				return count;
			},
			read_from(handle, address, count) {
				if (run.firstRead < 0)
					run.firstRead = run.output.length;
				if (run.state === REWINDING) {
					program.asyncify_stop_rewind();
					run.state = NORMAL;
					return give(address, count);
				}
				if (run.chunks.length > 0)
					return give(address, count);
				if (run.onWait) {
					const told = run.onWait;
					run.onWait = null;
					told(run.output);
				}
				// A fresh room each time; the wind back reads what the
				// unwinding left there.
				run.unwindRoom = program.unwind_room();
				program.asyncify_start_unwind(run.unwindRoom);
				run.state = UNWINDING;
				return 0;
			},
		},
	};

	// Runs the program to its end, from nothing typed, in a new instance;
	// Ctrl-C at a read ends it there, with the status a shell gives a
	// program that SIGINT ended.  waiting(output), if given, is called the
	// first time it waits for the typing, with what it wrote by then.
	// Gives the status, what the run read, its output, how much of that
	// came before its first read (all of it where it read nothing) and its
	// messages, and why the module failed, if it did (a trap: its status
	// is then none).  Until its first read it runs at once, so that what is
	// typed after run() is the run's.
	async function runOnce(waiting) {
		Object.assign(run, { chunks: [], waiting: null, interrupted: false, read: "", output: "",
			firstRead: -1, message: "", state: NORMAL, onWait: waiting || null });
		const ended = (status, failure) => ({ status, read: run.read, output: run.output,
			firstRead: run.firstRead < 0 ? run.output.length : run.firstRead,
			message: run.message, failure });
		try {
			program = new WebAssembly.Instance(module, imports).exports;
			return await windUntilTheEnd();
		} catch (error) {
			return ended(null, error.message || String(error));
		}

		async function windUntilTheEnd() {
			let status = program.run();
			while (run.state === UNWINDING) {
				program.asyncify_stop_unwind();
				await new Promise(function (resume) {
					if (run.chunks.length > 0 || run.interrupted)
						resume();
					else
						run.waiting = resume;
				});
				if (run.interrupted) {
					run.state = NORMAL;
					return ended(130);
				}
				run.state = REWINDING;
				program.asyncify_start_rewind(run.unwindRoom);
				status = program.run();
			}
			return ended(status);
		}
	}

	let module = null;
	return WebAssembly.compile(code).then(function (compiled) {
		module = compiled;
		return {
			run: runOnce,
			handOver: function (text) {
				run.chunks.push(encoder.encode(text));
				wake();
			},
			interrupt: function () {
				run.interrupted = true;
				wake();
			},
			get program() { return program; },
		};
	});
};
