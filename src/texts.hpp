// The program's own words, the same on every platform.
#pragma once

#include "project.hpp"

namespace triunghi::texts {

// What every message to standard error starts with.
inline constexpr const char* message_prefix = "triunghi: ";
inline constexpr const char* prompt = "Dati marimea triunghiului";
inline constexpr const char* not_a_number = "se astepta un numar intreg";
inline constexpr const char* too_large = "marimea cea mai mare este " TRIUNGHI_MAX_SIZE;
inline constexpr const char* read_error = "eroare la citire";
inline constexpr const char* write_error = "eroare la scriere";
// What the DOS program's start-up refuses with, before anything else runs.
inline constexpr const char* needs_386 = "este nevoie de un procesor 386 sau mai nou";
inline constexpr const char* short_of_memory = "memorie insuficienta";
// What the Windows program says before it waits, in a console window of its
// own, which would close with it.
inline constexpr const char* press_enter = "Apasati Enter pentru a inchide fereastra.";

// Every platform's help is the same text, but for the lines of /? and the
// name of its documentation.
// clang-format off
inline constexpr const char* help_usage =
	"Utilizare: triunghi\n"
	"           triunghi --help\n";
inline constexpr const char* help_slash_usage =
	"           triunghi /?\n";
inline constexpr const char* help_options =
	"           triunghi --version\n"
	"\n"
	"Cere marimea unui triunghi, apoi scrie atatea randuri din triunghiul lui\n"
	"Pascal si numerele Fibonacci, fiecare ca suma unei diagonale a lui.\n"
	"\n"
	"Marimea este un numar intreg citit de la intrarea standard, dupa spatii\n"
	"albe: un semn + sau - la alegere, apoi 0x sau 0X pentru baza 16, 0 pentru\n"
	"baza 8, alta cifra pentru baza 10. Citirea se opreste inaintea primului\n"
	"caracter care nu e cifra; se pastreaza ultimii 16 biti ai numarului, cu\n"
	"semn. Marimea cea mai mare este " TRIUNGHI_MAX_SIZE "; o marime de 0 sau mai mica scrie\n"
	"doar 1=Fibo(1).\n"
	"\n"
	"Optiuni:\n"
	"  --help     scrie acest ajutor si iese\n";
inline constexpr const char* help_slash_option =
	"  /?         la fel ca --help\n";
inline constexpr const char* help_statuses =
	"  --version  scrie versiunea si iese\n"
	"Alte argumente sunt ignorate.\n"
	"\n"
	"Stari de iesire:\n"
	"  0  listele au fost scrise\n"
	"  1  marime peste " TRIUNGHI_MAX_SIZE ", niciun numar, eroare la citire sau la scriere\n"
	"\n"
	"Mai multe: ";
// clang-format on

// The version proper stands after the last blank of the first line.
// Laid out by hand: clang-format cannot split strings joined to macros.
// clang-format off
inline constexpr const char* version =
	"triunghi " TRIUNGHI_VERSION "\n"
	TRIUNGHI_COPYRIGHT "\n"
	"Licenta: MIT (Expat)\n";
// clang-format on

}  // namespace triunghi::texts
