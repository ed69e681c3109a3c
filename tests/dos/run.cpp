// RUN [@paragraphs] [n=file | n:file | n+file]... program [arguments]: runs a
// program with its handle n on a file created anew (=), opened for reading
// only (:) or for writing only (+), as COMMAND.COM cannot do for standard
// error, nor to make writes fail; ends with the program's exit status.
// (The shell would take < and > for its own.)  With @paragraphs, the
// program gets a block of that many paragraphs of 16 bytes, the largest
// free, right below a guard block that fills the rest of its 64 KiB
// segment (but the last paragraph, which DOSBox writes) with a pattern; when the pattern or the guard's memory control
// block has changed after the run, RUN ends with 253, and with 252 when
// that much cannot be left free.  An EXEC that fails ends it with 254.
// Example: RUN @1024 2=ERR.TXT TRIUNGHI.COM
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

// Memory from DOS, in paragraphs; 0 when there is not so much free.
std::uint16_t allocate(std::uint16_t paragraphs)
{
	triunghi::dos::result r = call(0x4800, paragraphs, 0, nullptr);
	return r.failed ? 0 : r.ax;
}

// The most paragraphs one block can have: what DOS answers a request for
// more than there can be, with an error code in AX.
std::uint16_t largest_free()
{
	std::uint16_t ax = 0x4800;
	std::uint16_t bx = 0xffff;
	asm volatile("int $0x21" : "+a"(ax), "+b"(bx) : : "cc");
	return bx;
}

void release(std::uint16_t segment)
{
	std::uint16_t ax = 0x4900;
	asm volatile(
		"pushw %%es\n\t"
		"movw %1, %%es\n\t"
		"int $0x21\n\t"
		"popw %%es"
		: "+a"(ax)
		: "r"(segment)
		: "cc", "memory");
}

// The byte at segment:offset, through FS, which nothing else uses.
std::uint8_t peek(std::uint16_t segment, std::uint16_t offset)
{
	std::uint8_t value;
	asm volatile(
		"movw %1, %%fs\n\t"
		"movb %%fs:(%2), %0"
		: "=q"(value)
		: "r"(segment), "r"(std::uint32_t{offset})
		: "memory");
	return value;
}

void poke(std::uint16_t segment, std::uint16_t offset, std::uint8_t value)
{
	asm volatile(
		"movw %0, %%fs\n\t"
		"movb %2, %%fs:(%1)"
		:
		: "r"(segment), "r"(std::uint32_t{offset}), "q"(value)
		: "memory");
}

constexpr std::uint8_t guard_byte = 0xa5;

// The guard: a block above the program's, and its memory control block
// just below it, which a program writing past its own block hits first.
struct guard {
	std::uint16_t segment = 0;
	std::uint16_t paragraphs = 0;
	std::uint8_t control[16] = {};  // NOLINT(modernize-avoid-c-arrays)

	void set(std::uint16_t seg, std::uint16_t count)
	{
		segment = seg;
		paragraphs = count;
		for (std::uint16_t k = 0; k < 16; ++k)
			control[k] = peek(static_cast<std::uint16_t>(seg - 1), k);
		for (std::uint16_t p = 0; p < count; ++p)
			for (std::uint16_t k = 0; k < 16; ++k)
				poke(static_cast<std::uint16_t>(seg + p), k, guard_byte);
	}

	[[nodiscard]] bool kept() const
	{
		for (std::uint16_t k = 0; k < 16; ++k)
			if (peek(static_cast<std::uint16_t>(segment - 1), k) != control[k])
				return false;
		for (std::uint16_t p = 0; p < paragraphs; ++p)
			for (std::uint16_t k = 0; k < 16; ++k)
				if (peek(static_cast<std::uint16_t>(segment + p), k) != guard_byte)
					return false;
		return true;
	}
};

// Leaves a hole of 64 paragraphs for the program's environment, then a
// free block of the given size, then the guard over the rest of the
// program's 64 KiB, taking all other memory; false if there is not so much.
bool leave_free(std::uint16_t paragraphs, guard& g)
{
	std::uint16_t hole = allocate(64);
	// One paragraph right above the hole keeps it apart from the program's
	// block, which DOS would join it to once both are free: the free
	// fragments lower down, which the first fit would take, are filled first.
	std::uint16_t separator;
	do
		separator = allocate(1);
	while (separator != 0 && separator < hole);
	std::uint16_t block = allocate(paragraphs);
	std::uint16_t rest = largest_free();
	std::uint16_t above = allocate(rest);
	if (hole == 0 || separator == 0 || block == 0 || above == 0)
		return false;
	// Up to the segment's last paragraph, where DOSBox's EXEC itself puts a
	// .COM's return word (0 at FFFEh), whatever the size of its block.
	std::uint16_t window = 0x1000 - paragraphs - 2;
	g.set(above, rest < window ? rest : window);
	release(block);
	release(hole);
	return true;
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
	skip_blanks();
	std::uint16_t paragraphs = 0;
	if (k < tail.length && text[k] == '@')
		for (++k; k < tail.length && text[k] >= '0' && text[k] <= '9'; ++k)
			paragraphs = static_cast<std::uint16_t>((paragraphs * 10) + (text[k] - '0'));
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
		std::uint16_t function = 0x3c00;
		if (mode == ':')
			function = 0x3d00;
		else if (mode == '+')
			function = 0x3d01;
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
	guard g;
	if (paragraphs != 0 && !leave_free(paragraphs, g))
		return 252;
	if (!exec(program, program_tail))
		return 254;
	triunghi::dos::result status = call(0x4d00, 0, 0, nullptr);
	if (paragraphs != 0 && !g.kept())
		return 253;
	return status.ax & 0xff;
}
