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
/* DOS puts the stack at the top of the 64 KiB segment; 16 KiB of it must
   stay free below. */
ASSERT(__bss_end <= 0xC000, "code, data and 16 KiB of stack do not fit in the 64 KiB segment")
