# What the checks share, sourced by .ci/run: how a check fails, the run's
# scratch folders and their cleanup, the version this tree builds as, the
# README's commands and the listing a program must print.

fail() {
	echo "ci: $*" >&2
	exit 1
}

# Fails saying $1, with the end of the log $2.
fail_log() {
	fail "$1:"$'\n'"$(tail -40 "$2")"
}

# Fails unless the build whose log is $1 ran its tests, all passing; $2
# names the build.
tests_ran() {
	grep -q '^100% tests passed' "$1" || fail "$2 did not run the tests"
}

# The scratch folder, and one on a tmpfs, which lists a folder's entries in
# another order than the disk the clone is on: /dev/shm where it is one; an
# apt that fails, for the builds that must not ask it; the version this tree
# builds as, a release's or a snapshot's (cmake/Version.cmake), which names
# the archives, and its package's. Everything made there goes at the end,
# the chroots' mounts first.
scratch='' elsewhere='' no_apt='' version='' debian_version=''
chroot_makers=()
setup() {
	scratch=$(mktemp -d)
	[[ $(stat -f -c %T /dev/shm 2>/dev/null) == tmpfs ]] || fail "/dev/shm is not a tmpfs"
	elsewhere=$(mktemp -d /dev/shm/triunghi-ci-XXXXXX)
	trap cleanup EXIT
	no_apt=$scratch/no-apt
	mkdir "$no_apt" "$scratch/logs"
	local tool release
	for tool in apt apt-get apt-cache; do
		printf '#!/bin/sh\necho "%s: not here" >&2\nexit 100\n' "$tool" >"$no_apt/$tool"
		chmod +x "$no_apt/$tool"
	done
	release=$(sed -n 's/^project(triunghi VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
	version=$(cmake -DSOURCE="$PWD" -DVERSION="$release" -P cmake/Version.cmake | sed -n 1p)
	debian_version=$(debian/snapshot --version)
}

cleanup() {
	local maker mounted
	for maker in "${chroot_makers[@]}"; do
		# mmdebstrap first, which takes its mounts down as it ends; then the
		# shell that waits for it.
		pkill -TERM -P "$maker" 2>/dev/null || true
		kill "$maker" 2>/dev/null || true
		wait "$maker" 2>/dev/null || true
	done
	for mounted in "$scratch"/chroot-*/proc "$scratch"/chroot-*/dev/pts; do
		! mountpoint -q "$mounted" 2>/dev/null || umount "$mounted" 2>/dev/null || true
	done
	rm -rf --one-file-system "$scratch" "$elsewhere"
}

# The README's commands as it writes them: what its quick start installs,
# builds and runs (install, quick), and its test command (test).
readme_command() {
	case $1 in
	install) sed -n 's/^sudo apt-get install \(.*\)$/\1/p' README.md | head -1 ;;
	quick) grep -m1 '^cmake --preset program ' README.md ;;
	test) sed -n '/^Build and run the tests:/,/^cmake /s/^\(cmake .*\)/\1/p' README.md ;;
	esac
}

# What a run of size 3 from a pipe prints, from the table the README's test
# command had the build write, as $(...) gives it: with no last line end.
listing_of_3() {
	python3 -c 'import json, sys
table = json.load(open(sys.argv[1]))
print(table["texts"]["prompt"] + table["listings"][3], end="")' build/cases.json
}

# Runs a program, given as its command, with 3 on standard input; fails,
# naming it as $1, unless it prints the listing of size 3.
prints_listing() {
	local what=$1 actual
	shift
	actual=$(printf '3\n' | "$@")
	[[ "$actual" == "$(listing_of_3)" ]] || fail "$what printed something else: $actual"
}
