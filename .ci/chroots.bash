# Clean chroots of Debian 12, 13 and unstable, sourced by .ci/run: the
# README's commands as a newcomer runs them, and the Debian package as the
# buildds build it, lintian and autopkgtest in each suite.

# Makes a clean chroot of a Debian suite in $scratch/chroot-SUITE, from
# this machine's own mirror, with what the README's quick start installs,
# what a Debian build needs, and the packages given after the suite;
# writes its status to $scratch/chroot-SUITE.made at the end.
make_chroot() {
	local suite=$1 readme include status=0 mirror
	shift
	readme=$(readme_command install)
	include=$(tr ' ' ',' <<<"$readme $*"),debhelper,apt-utils,man-db
	mirror=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources | head -1)
	# Its package lists kept, for autopkgtest and for the check that each
	# package CI installs has a candidate; dpkg without a sync after each
	# file, as a chroot thrown away after the run needs none. The mirror
	# serves unstable as a frozen snapshot, whose Release file has expired.
	if [[ -z $readme ]]; then
		echo "ci: the README installs nothing"
		status=1
	else
		# Debian 12 from the machine's own sources, the others from its mirror.
		local sources=("deb $mirror $suite main") input=/dev/null
		[[ $suite != bookworm ]] || { sources=(-); input=/etc/apt/sources.list.d/debian.sources; }
		mmdebstrap --quiet --variant=buildd --mode=root --include="$include" \
			--dpkgopt=force-unsafe-io --aptopt='Acquire::Languages "none"' --skip=cleanup/apt/lists \
			--aptopt='Acquire::Check-Valid-Until "false"' \
			"$suite" "$scratch/chroot-$suite" "${sources[@]}" <"$input" || status=$?
	fi
	echo "$status" >"$scratch/chroot-$suite.made.new"
	mv "$scratch/chroot-$suite.made.new" "$scratch/chroot-$suite.made"
}

# The chroots of the checks named, and only those, made from the start,
# beside the README's test command, which they do not need, each with the
# packages CMakePresets.json gives it.
start_chroots() {
	local line suite
	local -a made
	while read -r line; do
		read -ra made <<<"$line"
		suite=${made[0]}
		make_chroot "${made[@]}" >"$scratch/chroot-$suite.log" 2>&1 &
		chroot_makers+=($!)
	done < <(python3 .ci/presets.py chroots "$@")
}

# Waits for the chroot of suite $1 and puts a clone of HEAD in its /src,
# with the orig tarball beside it.
chroot_ready() {
	local suite=$1 root=$scratch/chroot-$1
	while [[ ! -e $root.made ]]; do
		sleep 1
	done
	[[ $(<"$root.made") == 0 ]] || fail "mmdebstrap $suite failed:"$'\n'"$(tail -20 "$root.log")"
	mkdir -p "$root/src"
	debian_tree "$root/src" clone
}

# Runs the command $2 in the clone in the chroot of suite $1, with a clean
# environment.
inside() {
	chroot "$scratch/chroot-$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
		LC_ALL=C.UTF-8 /bin/sh -c "cd /src/triunghi && $2"
}

# Runs, in the chroot of suite $1, each NAME=COMMAND given after it side by
# side, each with its log $scratch/SUITE-NAME.log; fails at the first that
# fails, with its log's end.
side_by_side_inside() {
	local suite=$1 job name
	shift
	local -A started=()
	for job in "$@"; do
		name=${job%%=*}
		inside "$suite" "${job#*=}" >"$scratch/$suite-$name.log" 2>&1 &
		started[$name]=$!
	done
	for job in "$@"; do
		name=${job%%=*}
		wait "${started[$name]}" || fail_log "${job#*=} failed in a $suite chroot" "$scratch/$suite-$name.log"
	done
}

# The README's quick start, in the chroot of suite $1.
quick_start_inside() {
	local listing
	listing=$(printf '3\n' | inside "$1" "$(readme_command quick)") ||
		fail "the README's quick start failed in a $1 chroot"
	# After what cmake says, the program's own.
	[[ $listing == *"$(listing_of_3)" ]] || fail "the README's quick start printed something else in $1: $listing"
	echo "ci: in a clean $1 chroot, the README's quick start builds and runs the program"
}

# The package that the chroot of suite $1 built, as its log $scratch/SUITE-deb.log
# says: it ran the tests, its source package holds debian/ alone, that
# suite's lintian says nothing of it, each package CI installs has a
# candidate there, and autopkgtest passes on it, in that chroot: the suite
# against the installed program, its pages, its hardening as the suite's
# flags give it, and its files on install and removal (debian/tests/).
package_checked_inside() {
	local suite=$1 root=$scratch/chroot-$1
	tests_ran "$scratch/$suite-deb.log" "dpkg-buildpackage in a $suite chroot"
	echo "ci: in a clean $suite chroot, dpkg-buildpackage -us -uc builds and passes its tests"
	! tar -tf "$root/src/triunghi_${debian_version}.debian.tar.xz" | grep -v '^debian/' ||
		fail "the source package holds more than debian/"
	if [[ $suite == bookworm ]]; then
		lintian_says_nothing "$root/src/triunghi_${debian_version}_amd64.changes" bookworm
	else
		lintian_says_nothing "/src/triunghi_${debian_version}_amd64.changes" "$suite" "$root"
	fi
	candidates_checked "$suite"
	autopkgtest_inside "$suite"
}

# autopkgtest on the package that the chroot of suite $1 built, in that
# chroot. Superficial tests end with status 2 when all pass but them, and 8
# when none runs; only 0 passes.
autopkgtest_inside() {
	local suite=$1 root=$scratch/chroot-$1 status=0 log=$scratch/autopkgtest-$1.log
	autopkgtest "$root/src/triunghi_${debian_version}_amd64.deb" "$root/src/triunghi" -- chroot "$root" \
		>"$log" 2>&1 || status=$?
	((status == 0)) || fail_log "autopkgtest in $suite ended with status $status" "$log"
	sed -n '/@@@@ summary/,$p' "$log" | grep -E ' (PASS|FAIL|SKIP)'
	echo "ci: autopkgtest passed in the $suite chroot"
}

# Debian 12, where the kernel refuses user namespaces and no /dev/pts is
# mounted, so that the tests that need them must skip: the README's
# commands, and the package built beside the quick start's build folders,
# which the source package must leave out.
check_chroot() {
	chroot_ready bookworm
	mount -t proc proc "$scratch/chroot-bookworm/proc"
	! inside bookworm 'unshare -Urm true' 2>/dev/null || fail "the chroot allows user namespaces"
	quick_start_inside bookworm
	side_by_side_inside bookworm "test=$(readme_command test)" 'deb=dpkg-buildpackage -us -uc'
	grep -q '(Skipped)' "$scratch/bookworm-test.log" || fail "no test said it skipped in a chroot"
	echo "ci: in a clean bookworm chroot, the README's test command passes, skipping what the chroot refuses:"
	grep '(Skipped)' "$scratch/bookworm-test.log"
	package_checked_inside bookworm
}

# Debian 13, as a contributor on it meets the project: the README's
# commands, the fuzz preset, the house checks with its clang, and the
# package.
check_trixie() {
	chroot_ready trixie
	mount -t proc proc "$scratch/chroot-trixie/proc"
	quick_start_inside trixie
	side_by_side_inside trixie "test=$(readme_command test)" 'deb=dpkg-buildpackage -us -uc' \
		'fuzz=cmake --workflow --preset fuzz' 'lint=bash .ci/lint'
	echo "ci: in a clean trixie chroot, the README's test command, the fuzz preset's minute and .ci/lint" \
		"pass, with $(inside trixie 'clang-tidy --version' | grep -o 'LLVM version [0-9.]*')"
	package_checked_inside trixie
}

# unstable, where a sponsor builds the upload: the README's test command
# with a terminal and no /proc, as in a bare chroot, where the tests that
# inject faults on a path must skip; then the package.
check_unstable() {
	local root=$scratch/chroot-unstable test
	chroot_ready unstable
	mount --bind /dev/pts "$root/dev/pts"
	side_by_side_inside unstable "test=$(readme_command test)"
	umount "$root/dev/pts"
	for test in ReportsAFailedTypedReadAndRetriesAnInterruptedOne ReportsAOneByteClearingThatTakesNothing \
		ReportsAFailedWriteWhicheverItIs; do
		grep -q "Terminal\.$test (Skipped)" "$scratch/unstable-test.log" ||
			fail "Terminal.$test did not skip without /proc"
	done
	echo "ci: in a clean unstable chroot, with a terminal and without /proc, the README's test command passes, skipping:"
	grep '(Skipped)' "$scratch/unstable-test.log"
	mount -t proc proc "$root/proc"
	side_by_side_inside unstable 'deb=dpkg-buildpackage -us -uc'
	package_checked_inside unstable
}
