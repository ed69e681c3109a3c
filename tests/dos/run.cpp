// RUN [n=file | n:file | n+file]... program [arguments]: runs a program with
// its handle n on a file created anew (=), opened for reading only (:) or
// for writing only (+), as
// COMMAND.COM cannot do for standard error, nor to make writes fail; ends
// with the program's exit status.  (The shell would take < and > for its
// own.)  Example: RUN 2=ERR.TXT TRIUNGHI.COM
#include <cstdint>

#include "command_tail.hpp"
#include "dos.hpp"

// The stack pointer, kept across EXEC, which may not keep it; named in the
// assembly below.
extern "C" {
std::uint32_t run_saved_sp;
}

namespace {

using triunghi::dos::call;

// What EXEC (AX=4B00h) is handed: the environment, the command tail and the
// two FCBs, as offset and segment.
struct __attribute__((packed)) exec_block {
	std::uint16_t environment;
	std::uint16_t tail_offset, tail_segment;
	std::uint16_t fcb1_offset, fcb1_segment;
	std::uint16_t fcb2_offset, fcb2_segment;
};

std::uint16_t our_segment()
{
	std::uint16_t cs;
	asm("movw %%cs, %0" : "=r"(cs));
	return cs;
}

bool exec(const char* program, const char* tail)
{
	std::uint16_t seg = our_segment();
	exec_block block{0,   static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(tail)),
	                 seg, 0x5c,
	                 seg, 0x6c,
	                 seg};
	std::uint8_t carry;
	asm volatile(
		"pushl %%ebp\n\t"
		"movl %%esp, %%cs:run_saved_sp\n\t"
		"int $0x21\n\t"
		"movw %%cs, %%dx\n\t"
		"movw %%dx, %%ss\n\t"
		"movl %%cs:run_saved_sp, %%esp\n\t"
		"movw %%dx, %%ds\n\t"
		"movw %%dx, %%es\n\t"
		"popl %%ebp\n\t"
		"setc %[carry]"
		: [carry] "=m"(carry)
		: "a"(std::uint16_t{0x4b00}), "d"(program), "b"(&block)
		: "ecx", "esi", "edi", "memory", "cc");
	return carry == 0;
}

}  // namespace

extern "C" int dos_main()
{
	command_tail tail;
	// Keep 64 KiB, our one segment, and give the rest to the program.
	asm volatile("int $0x21" : : "a"(std::uint16_t{0x4a00}), "b"(std::uint16_t{0x1000}) : "cc");

	char* text = tail.text;
	std::uint16_t k = 0;
	auto skip_blanks = [&] {
		while (k < tail.length && text[k] == ' ')
			++k;
	};
	auto word_end = [&] {
		while (k < tail.length && text[k] != ' ')
			++k;
	};
	for (skip_blanks(); k + 2 < tail.length && text[k] >= '0' && text[k] <= '9' &&
	                    (text[k + 1] == '=' || text[k + 1] == ':' || text[k + 1] == '+');
	     skip_blanks()) {
		auto handle = static_cast<std::uint16_t>(text[k] - '0');
		char mode = text[k + 1];
		k += 2;
		char* name = text + k;
		word_end();
		text[k++] = '\0';
		// Create, open for reading, or open for writing.
		std::uint16_t function = mode == ':' ? 0x3d00 : mode == '+' ? 0x3d01 : 0x3c00;
		triunghi::dos::result opened = call(function, 0, 0, name);
		if (opened.failed)
			return 255;
		call(0x4600, opened.ax, handle, nullptr);
		call(0x3e00, opened.ax, 0, nullptr);
	}
	char* program = text + k;
	word_end();
	// The program's tail: what follows its name, with its blank, then CR,
	// written over the name's end as DOS wants it: a length byte first.
	static char program_tail[130];  // NOLINT(modernize-avoid-c-arrays)
	std::uint16_t length = 0;
	for (std::uint16_t at = k; at < tail.length; ++at)
		program_tail[1 + length++] = text[at];
	program_tail[0] = static_cast<char>(length);
	program_tail[1 + length] = '\r';
	text[k] = '\0';
	if (!exec(program, program_tail))
		return 254;
	triunghi::dos::result status = call(0x4d00, 0, 0, nullptr);
	return status.ax & 0xff;
}
