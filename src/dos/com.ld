/* A DOS .COM program: one flat image that DOS loads at offset 0x100 of a
   segment it shares with the PSP, the data and the stack. */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
	. = 0x100;
	.text : { KEEP(*(.text.start)) *(.text .text.*) }
	.rodata : { *(.rodata .rodata.*) }
	/* Nothing runs constructors of globals: there must be none. */
	.init_array : { *(.init_array .init_array.* .ctors .ctors.*) }
	.data : { *(.data .data.*) }
	.bss (NOLOAD) : { __bss_start = .; *(.bss .bss.*) *(COMMON) __bss_end = .; }
	/DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) }
}

ASSERT(SIZEOF(.init_array) == 0, "a global has a constructor, which nothing would run")
/* What the program needs of its segment: code, data, and a stack of 4 KiB,
   where the deepest path takes about 3 (gcc -fstack-usage).  The start-up
   refuses to run in less. */
__memory_needed = __bss_end + 0x1000;
ASSERT(__memory_needed <= 0xFFFE, "code, data and 4 KiB of stack do not fit in the 64 KiB segment")
