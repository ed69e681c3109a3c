#include "options.hpp"

#include "project.hpp"

namespace triunghi {

namespace {

const char* const help =
	"Utilizare: triunghi\n"
	"           triunghi --help\n"
	"           triunghi --version\n"
	"\n"
	"Cere marimea unui triunghi, apoi scrie atatea randuri din triunghiul lui\n"
	"Pascal si numerele Fibonacci, fiecare ca suma unei diagonale a lui.\n"
	"\n"
	"Marimea este un numar intreg citit de la intrarea standard, dupa spatii\n"
	"albe: un semn + sau - la alegere, apoi 0x sau 0X pentru baza 16, 0 pentru\n"
	"baza 8, alta cifra pentru baza 10. Citirea se opreste inaintea primului\n"
	"caracter care nu e cifra; se pastreaza ultimii 16 biti ai numarului, cu\n"
	"semn. Marimea cea mai mare este " TRIUNGHI_MAX_SIZE
	"; o marime de 0 sau mai mica scrie\n"
	"doar 1=Fibo(1).\n"
	"\n"
	"Optiuni:\n"
	"  --help     scrie acest ajutor si iese\n"
	"  --version  scrie versiunea si iese\n"
	"Alte argumente sunt ignorate.\n"
	"\n"
	"Stari de iesire:\n"
	"  0  listele au fost scrise\n"
	"  1  marime peste " TRIUNGHI_MAX_SIZE
	", niciun numar, eroare la citire sau la scriere\n"
	"\n"
	"Mai multe: man triunghi\n";

// The version proper stands after the last blank of the first line.
// Laid out by hand: clang-format cannot split strings joined to macros.
// clang-format off
const char* const version =
	"triunghi " TRIUNGHI_VERSION "\n"
	TRIUNGHI_COPYRIGHT "\n"
	"Licenta: MIT (Expat)\n";
// clang-format on

// Not strcmp: a freestanding build has no C library to take it from.
bool same(const char* a, const char* b)
{
	while (*a != '\0' && *a == *b) {
		++a;
		++b;
	}
	return *a == *b;
}

}  // namespace

const char* option_text(int argc, const char* const* argv, bool slash_help)
{
	if (argc != 2)
		return nullptr;
	if (same(argv[1], "--help") || (slash_help && same(argv[1], "/?")))
		return help;
	if (same(argv[1], "--version"))
		return version;
	return nullptr;
}

}  // namespace triunghi
