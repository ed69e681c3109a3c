// Where DOS starts the program: at offset 0x100 of its segment, with every
// segment register on it.  The start-up makes sure that the program can run
// there, clears the uninitialised data, which DOS does not, calls dos_main
// and ends the program with its result as the exit status (ERRORLEVEL).
//
// It first takes the memory DOS gave: DOS hands a .COM its largest free
// block, which may end below 64 KiB, yet may still put the stack at the top
// of the segment, past the block.  The stack moves to the block's top, and
// the program stops, saying so, when code, data and stack do not fit.  Then
// it asks for a 386, which the rest of the program is compiled for, by the
// bits 12 to 15 of FLAGS: an 8086 or 8088 keeps them set, a 286 in real
// mode keeps them clear.  Both checks are 8086 code, which the assembler
// holds to, so that they run on any PC DOS runs on, and push nothing before
// the stack is where it belongs.
#include <cstddef>
#include <cstdint>

#include "text_length.hpp"
#include "texts.hpp"

extern "C" int dos_main();

namespace {

// A refusal's whole line, "triunghi: " and the message and CR LF, made at
// compile time from the program's words, for the start-up to write: its
// size in 16 bits, then its bytes.
template <std::size_t Size>
struct refusal {
	std::uint16_t size = Size;
	char bytes[Size];  // NOLINT(modernize-avoid-c-arrays)
};

template <std::size_t Size>
constexpr refusal<Size> refusal_of(const char* message)
{
	refusal<Size> line{};
	const char* const parts[] = {triunghi::texts::message_prefix, message, "\r\n"};  // NOLINT
	std::size_t at = 0;
	for (const char* part : parts)
		for (std::size_t k = 0; part[k] != '\0'; ++k)
			line.bytes[at++] = part[k];
	return line;
}

constexpr std::size_t line_size(const char* message)
{
	return triunghi::text_length(triunghi::texts::message_prefix) + triunghi::text_length(message) +
	       2;
}

}  // namespace

// The asm names them, so they must have external linkage; nothing else
// does.
extern "C" {
[[gnu::used]] extern constinit const auto no_386 =
	refusal_of<line_size(triunghi::texts::needs_386)>(triunghi::texts::needs_386);
[[gnu::used]] extern constinit const auto no_memory =
	refusal_of<line_size(triunghi::texts::short_of_memory)>(triunghi::texts::short_of_memory);
}

// The compiler runs in .code16gcc: 32-bit registers and calls that push a
// 4-byte return address, in 16-bit code.
asm(".section .text.start, \"ax\"\n"
    ".globl _start\n"
    ".code16\n"
    ".arch i8086\n"
    "_start:\n"
    // PSP:0002, the first paragraph past the block, less the block's first.
    "	movw %cs, %ax\n"
    "	movw 2, %bx\n"
    "	subw %ax, %bx\n"
    "	cmpw $0x1000, %bx\n"
    "	jae 1f\n"
    "	movb $4, %cl\n"
    "	shlw %cl, %bx\n"
    "	movw %bx, %sp\n"
    "1:	cmpw $__memory_needed, %sp\n"
    "	jb short_of_memory\n"
    // FLAGS as DOS left them, put back once the bits have been tried.
    "	pushf\n"
    "	pushf\n"
    "	popw %ax\n"
    "	andw $0x0fff, %ax\n"
    "	pushw %ax\n"
    "	popf\n"
    "	pushf\n"
    "	popw %ax\n"
    "	andw $0xf000, %ax\n"
    "	cmpw $0xf000, %ax\n"
    "	je before_386\n"
    "	orw $0xf000, %ax\n"
    "	pushw %ax\n"
    "	popf\n"
    "	pushf\n"
    "	popw %ax\n"
    "	popf\n"
    "	testw $0xf000, %ax\n"
    "	jnz on_386\n"
    "before_386:\n"
    "	movw $no_386 + 2, %dx\n"
    "	movw no_386, %cx\n"
    "	jmp refuse\n"
    "short_of_memory:\n"
    // The block's own top, which the program's image stays below.
    "	movw %bx, %sp\n"
    "	movw $no_memory + 2, %dx\n"
    "	movw no_memory, %cx\n"
    // Standard error, then ERRORLEVEL 1.
    "refuse:\n"
    "	movw $2, %bx\n"
    "	movw $0x4000, %ax\n"
    "	int $0x21\n"
    "	movw $0x4c01, %ax\n"
    "	int $0x21\n"
    ".arch i386\n"
    ".code16gcc\n"
    "on_386:\n"
    "	cld\n"
    "	movzwl %sp, %esp\n"
    "	movw $__bss_start, %di\n"
    "	movw $__bss_end, %cx\n"
    "	subw %di, %cx\n"
    "	xorb %al, %al\n"
    "	rep stosb\n"
    "	calll dos_main\n"
    "	movb $0x4c, %ah\n"
    "	int $0x21\n");
