#!/usr/bin/env python3
"""Holds every statement of the usage to its one table, docs/usage.tsv.

Usage: usage_check.py TABLE README.md SYSTEM=FILE...

Each FILE states the options and exit statuses of SYSTEM: a help text
(help-SYSTEM.txt, as the tests make it), a manual page's source (.1.in),
or an archive's README (README.SYSTEM.txt.in).  README.md states them for
every system.  A file that names an option or a status the table does not
give its system, or leaves out one it gives, fails, named with what it
states and what the table says.
"""

import re
import sys


def table(path):
    systems = {}
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        system, name, options, statuses, _ = line.rstrip("\n").split("\t")
        systems[system] = {"name": name, "options": options.split(),
                           "statuses": statuses.split()}
    return systems


def options_in(text):
    """The options a text names: its words that begin with -- or are /?."""
    return re.findall(r"(?<![\w-])(--[a-z]+|/\?)", text)


def blocks(lines, is_heading):
    """Each heading's lines, up to the next heading, by the heading."""
    found, current = {}, None
    for line in lines:
        heading = is_heading(line)
        if heading is not None:
            current = heading
            found[current] = []
        elif current is not None:
            found[current].append(line)
    return found


def help_text(text):
    """The help: its usage lines, its list of options, its exit statuses."""
    lines = text.split("\n")
    sections = blocks(lines, lambda line: line if line.endswith(":") and
                      not line.startswith(" ") else None)
    usage = lines[:lines.index("")]
    listed = [line for line in sections.get("Optiuni:", [])
              if re.match(r"  [-/]", line)]
    statuses = [re.match(r"  (\d+)  ", line).group(1)
                for line in sections.get("Stari de iesire:", [])
                if re.match(r"  (\d+)  ", line)]
    return [("the usage lines", options_in("\n".join(usage)), None),
            ("the list of options", options_in("\n".join(listed)), None),
            ("the exit statuses", None, statuses)]


def roff_words(line):
    """A line of a manual page's source as its reader sees the words."""
    line = re.sub(r"^\.[A-Z]+ ?", "", line)
    line = re.sub(r"\\f[BIRP]", "", line).replace("\\-", "-")
    return line.replace('"', "")


def manual(text):
    """A manual page: its synopsis, the tags of its options' list and of
    its exit statuses' list, in English or in Romanian."""
    sections = blocks(text.split("\n"), lambda line: line[4:].strip('"') if
                      line.startswith(".SH ") else None)

    def section(*names):
        for name in names:
            if name in sections:
                return sections[name]
        return []

    def tags(lines):
        return [roff_words(lines[k + 1]) for k in range(len(lines) - 1)
                if lines[k] == ".TP"]
    synopsis = " ".join(roff_words(line) for line in section("SYNOPSIS", "SINOPSIS"))
    return [("SYNOPSIS", options_in(synopsis), None),
            ("OPTIONS", options_in(" ".join(tags(section("OPTIONS", "OPȚIUNI")))), None),
            ("EXIT STATUS", None,
             [t.strip() for t in tags(section("EXIT STATUS", "STARE DE IEȘIRE"))])]


def archive_readme(text):
    """An archive's README: its "Options" and "Exit status" parts, each a
    heading over a line of dashes."""
    lines = text.split("\n")
    sections = {}
    for k in range(len(lines) - 1):
        if lines[k] and re.fullmatch(r"-+", lines[k + 1]):
            end = next((m for m in range(k + 2, len(lines) - 1)
                        if lines[m] and re.fullmatch(r"-+", lines[m + 1])), len(lines))
            sections[lines[k].split(" (")[0]] = lines[k + 2:end]
    listed = [line for line in sections.get("Options", [])
              if line.startswith("  triunghi ")]
    statuses = [re.match(r"  (\d+)  ", line).group(1)
                for line in sections.get("Exit status", []) if re.match(r"  (\d+)  ", line)]
    return [("Options", options_in("\n".join(listed)), None),
            ("Exit status", None, statuses)]


def project_readme(text, systems):
    """README.md: the options its "Options" names, each with the systems
    its sentence names where not all have it, and the statuses of its
    table of exit statuses."""
    sections = blocks(text.split("\n"), lambda line: line[3:] if
                      line.startswith("## ") else None)
    said = " ".join(sections.get("Options", []))
    wrong = []
    everywhere = set.intersection(*(set(s["options"]) for s in systems.values()))
    named = set()
    for sentence in re.split(r"(?<=\.) ", said):
        for option in re.findall(r"`triunghi\s+(--[a-z]+|/\?)`", sentence):
            named.add(option)
            if option in everywhere:
                continue
            having = {s["name"] for s in systems.values() if option in s["options"]}
            told = {s["name"] for s in systems.values() if s["name"] in sentence}
            if told != having:
                wrong.append(f"Options: {option} is said of {sorted(told)}, "
                             f"the table gives it to {sorted(having)}")
    every = set().union(*(set(s["options"]) for s in systems.values()))
    if named != every:
        wrong.append(f"Options names {sorted(named)}, the table {sorted(every)}")
    statuses = set()
    for line in sections.get("Bad input and exit statuses", []):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if line.startswith("|") and re.fullmatch(r"\d+", cells[-1]):
            statuses.add(cells[-1])
    every = set().union(*(set(s["statuses"]) for s in systems.values()))
    if statuses != every:
        wrong.append(f"the exit statuses' table gives {sorted(statuses)}, "
                     f"the table {sorted(every)}")
    return wrong


def main():
    systems = table(sys.argv[1])
    failures = []
    for wrong in project_readme(open(sys.argv[2], encoding="utf-8").read(), systems):
        failures.append(f"{sys.argv[2]}: {wrong}")
    for argument in sys.argv[3:]:
        system, path = argument.split("=", 1)
        text = open(path, encoding="utf-8").read()
        if path.endswith(".1.in"):
            parts = manual(text)
        elif "README" in path:
            parts = archive_readme(text)
        else:
            parts = help_text(text)
        want = systems[system]
        for part, options, statuses in parts:
            if options is not None and sorted(set(options)) != sorted(want["options"]):
                failures.append(f"{path}: {part} names {sorted(set(options))}, "
                                f"the table gives {system} {sorted(want['options'])}")
            if statuses is not None and sorted(statuses) != sorted(want["statuses"]):
                failures.append(f"{path}: {part} gives {sorted(statuses)}, "
                                f"the table gives {system} {sorted(want['statuses'])}")
    for failure in failures:
        print(failure)
    print(f"usage_check: {len(sys.argv) - 2} files, "
          + ("each states the usage as the table does" if not failures
             else f"{len(failures)} differ from {sys.argv[1]}"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
