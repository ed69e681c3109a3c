#!/usr/bin/env python3
"""The one reader of CMakePresets.json for .ci/run and .ci/lint.

Usage: python3 .ci/presets.py QUESTION [CHECK...]
  workflows          the workflow presets beside the default, one a line
  checks             CI's own checks and the workflow presets, one a line
  platforms          "PRESET PLATFORM" for the first configure preset with a
                     toolchain file of each platform but posix, as .ci/lint
                     checks them
  packages CHECK...  the Debian packages the checks need, each once
  architectures CHECK...  the foreign architectures they build with
  indexes CHECK...   the architectures whose packages they unpack
  locales CHECK...   the locales they run in
  chroots CHECK...   "SUITE PACKAGE..." for each chroot they make: the
                     packages of the checks run there, and its own
"""

import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PRESETS = json.load(open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8"))
CONFIGURE = {p["name"]: p for p in PRESETS["configurePresets"]}
WORKFLOWS = {p["name"]: p for p in PRESETS["workflowPresets"]}
CHECKS = PRESETS.get("vendor", {}).get("triunghi", {}).get("checks", {})
# CI's own checks: those the table declares that are no workflow, in its
# order, before the workflows.
OWN = [name for name in CHECKS if name not in WORKFLOWS]


def once(names):
    return list(dict.fromkeys(names))


def inherited(name):
    """The preset and those it inherits from, nearest first."""
    preset = CONFIGURE[name]
    parents = preset.get("inherits", [])
    parents = [parents] if isinstance(parents, str) else parents
    return [name] + [p for parent in parents for p in inherited(parent)]


def lists(name, keys):
    """The packages the preset and those it inherits from list under keys."""
    found = []
    for preset in reversed(inherited(name)):
        own = CONFIGURE[preset].get("vendor", {}).get("triunghi", {})
        for key in keys:
            found += own.get(key, [])
    return found


def platform(path):
    """The platform a toolchain file sets, itself or through a file it includes."""
    text = open(path, encoding="utf-8").read()
    found = re.search(r"^set\(TRIUNGHI_PLATFORM (\w+)\)", text, re.M)
    if found:
        return found.group(1)
    for name in re.findall(r"^include\(\"\$\{CMAKE_CURRENT_LIST_DIR\}/([^\"]+)\"\)", text, re.M):
        inner = platform(os.path.join(os.path.dirname(path), name))
        if inner:
            return inner
    return None


def platforms():
    seen = {"posix"}
    for name, preset in CONFIGURE.items():
        if "toolchainFile" in preset:
            where = platform(preset["toolchainFile"].replace("${sourceDir}", ROOT))
            if where not in seen:
                seen.add(where)
                yield name, where


def workflow_preset(check):
    """The configure preset a workflow starts with, or None."""
    workflow = WORKFLOWS.get(check)
    if workflow is None:
        return None
    return next(step["name"] for step in workflow["steps"] if step["type"] == "configure")


def named(value, everything):
    if value == "all":
        return everything
    if value == "platforms":
        return ["default"] + [name for name, _ in platforms()]
    return value


def packages(check):
    """What one check needs, and the default preset's, for the README's tests."""
    needs = CHECKS.get(check, {})
    found = lists("default", ["debian-packages", "debian-test-packages"])
    configure = workflow_preset(check)
    presets = ([configure] if configure else []) + named(needs.get("presets", []), list(CONFIGURE))
    for name in presets:
        found += lists(name, ["debian-packages", "debian-test-packages"])
    for name in named(needs.get("builds", []), list(CONFIGURE)):
        found += lists(name, ["debian-packages"])
    return found + needs.get("packages", [])


def chroot(check):
    """The suite of the check's chroot and the packages it needs there, or None."""
    made = CHECKS.get(check, {}).get("chroot")
    if made is None:
        return None
    found = []
    for inner in made.get("checks", []):
        found += packages(inner)
    return made["suite"], once(found + made.get("packages", []))


def answer(question, checks):
    if question == "workflows":
        return [name for name in WORKFLOWS if name != "default"]
    if question == "checks":
        return OWN + [name for name in WORKFLOWS if name != "default"]
    if question == "platforms":
        return [f"{name} {where}" for name, where in platforms()]
    if question == "packages":
        return once(p for check in checks for p in packages(check))
    if question in ("architectures", "indexes", "locales"):
        return once(a for check in checks for a in CHECKS.get(check, {}).get(question, []))
    if question == "chroots":
        return [" ".join([made[0], *made[1]]) for made in map(chroot, checks) if made]
    sys.exit(f"presets.py: no question {question}")


def main():
    for line in answer(sys.argv[1], sys.argv[2:]):
        print(line)


if __name__ == "__main__":
    main()
