// Where DOS starts the program: at offset 0x100 of its segment, with every
// segment register on it and the stack at its top.  The start-up clears the
// uninitialised data, which DOS does not, calls dos_main and ends the
// program with its result as the exit status (ERRORLEVEL).
extern "C" int dos_main();

// The compiler runs in .code16gcc: 32-bit registers and calls that push a
// 4-byte return address, in 16-bit code.
asm(".section .text.start, \"ax\"\n"
    ".globl _start\n"
    "_start:\n"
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
