// What the compiler may call on its own, which a C library would give.
#include <cstddef>

extern "C" {

void* memcpy(void* to, const void* from, std::size_t count)
{
	auto* t = static_cast<unsigned char*>(to);
	const auto* f = static_cast<const unsigned char*>(from);
	while (count-- > 0)
		*t++ = *f++;
	return to;
}

void* memmove(void* to, const void* from, std::size_t count)
{
	auto* t = static_cast<unsigned char*>(to);
	const auto* f = static_cast<const unsigned char*>(from);
	// Relies on memcpy above copying from the first byte up, so that each overlapping source byte
	// is read before it is overwritten.
	if (t < f)
		return memcpy(to, from, count);
	// Downward for the opposite overlap: 3 bytes moved up by one go in the order 2, 1, 0.
	while (count-- > 0)
		t[count] = f[count];
	return to;
}

void* memset(void* to, int value, std::size_t count)
{
	auto* t = static_cast<unsigned char*>(to);
	while (count-- > 0)
		*t++ = static_cast<unsigned char>(value);
	return to;
}

int memcmp(const void* a, const void* b, std::size_t count)
{
	// Unsigned, so that 0x80 ranks above 0x7f.
	const auto* x = static_cast<const unsigned char*>(a);
	const auto* y = static_cast<const unsigned char*>(b);
	for (; count > 0; --count, ++x, ++y)
		if (*x != *y)
			return *x < *y ? -1 : 1;
	return 0;
}
}
