// The help's forms, as docs/usage.tsv lists them: each system that
// shows the help, whether a sole /? asks for it there, and where the help
// sends the reader.  Each form's text is TEXTS/help-SYSTEM.txt.
#pragma once

struct help_form {
	const char* system;
	bool slash_help;
	const char* docs;
};

// clang-format off
inline constexpr help_form help_forms[] = {  // NOLINT(modernize-avoid-c-arrays)
#include "help_forms.inc"
};
// clang-format on
