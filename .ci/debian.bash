# The Debian packages, sourced by .ci/run: a tree to build them from, each
# built twice and compared, lintian on them, the checks of the amd64
# package and of a binNMU, and the ARM architectures' cross builds.

# Makes $1/triunghi a tree of HEAD: a clone when $2 is clone, else a tree
# that git archive exports, with no .git, its Debian changelog given the
# snapshot's entry where HEAD is no release; and beside it the orig
# tarball the source package is made from. dpkg-buildpackage writes its files
# beside the tree, in $1.
debian_tree() {
	mkdir -p "$1"
	if [[ $2 == clone ]]; then
		git clone -q "$PWD" "$1/triunghi"
	else
		mkdir "$1/triunghi"
		git archive HEAD | tar -x -C "$1/triunghi"
	fi
	(cd "$1/triunghi" && debian/snapshot >/dev/null)
	debian/orig-tarball "$1" >/dev/null
}

# Builds the Debian packages of architecture $1 twice: from a clone with
# the options $2, and from an exported tree with the options $3, in other
# folders, time zones, locales and umasks. Every .deb must come out the
# same. Each build's log is build.log beside its tree.
debian_twice() {
	local arch=$1 deb
	local -a first second
	read -ra first <<<"$2"
	read -ra second <<<"$3"
	debian_tree "$scratch/$arch-a" clone
	debian_tree "$scratch/$arch-b" export
	(cd "$scratch/$arch-a/triunghi" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 \
		dpkg-buildpackage -a "$arch" "${first[@]}") >"$scratch/$arch-a/build.log" 2>&1 ||
		fail_log "dpkg-buildpackage -a $arch $2 failed" "$scratch/$arch-a/build.log"
	(cd "$scratch/$arch-b/triunghi" && umask 002 && TZ=Pacific/Kiritimati LC_ALL=C \
		PATH="$no_apt:$PATH" dpkg-buildpackage -a "$arch" "${second[@]}") >"$scratch/$arch-b/build.log" 2>&1 ||
		fail_log "dpkg-buildpackage -a $arch $3 failed" "$scratch/$arch-b/build.log"
	for deb in "$scratch/$arch-a"/*.deb; do
		cmp "$deb" "$scratch/$arch-b/${deb##*/}" ||
			fail "${deb##*/} came out different from a clone and from an exported tree"
		echo "ci: ${deb##*/} came out the same from a clone and from an exported tree"
	done
}

# lintian -EvIL +pedantic on a .changes file: the source, when it holds it,
# and every binary package, by the lintian of the suite given, the
# machine's own (bookworm) or a chroot's. lintian warns when run as root,
# so it runs as nobody, on files it can read, and starts in their folder:
# nobody may not enter the checkout. Four tags ask for what the project
# cannot honestly give before it has a public address and an ITP bug to
# close. The package targets unstable, whose lintian calls compat 13 old,
# which Debian 12's debhelper needs; Debian 12's and 13's lintian name only
# that it follows a newer policy than they know. Any other tag fails.
unanswerable='initial-upload-closes-no-bugs|debian-watch-file-is-missing|no-homepage-field|upstream-metadata-file-is-missing'
declare -A suite_tags=(
	[bookworm]='newer-standards-version|recommended-field|silent-on-rules-requiring-root'
	[trixie]='newer-standards-version|recommended-field'
	[unstable]='package-uses-old-debhelper-compat-version'
)
lintian_says_nothing() {
	local changes=$1 suite=${2:-bookworm} root=${3:-} tags
	chmod 711 "$scratch"
	chmod -R a+rX "$root${changes%/*}"
	tags=$(${root:+chroot "$root"} runuser -u nobody -- \
		env HOME="${changes%/*}" sh -c "cd '${changes%/*}' && lintian -EvIL +pedantic '${changes##*/}'" 2>&1) ||
		fail "lintian failed: $tags"
	tags=$(grep -Ev "^[A-Z]: triunghi( source)?: ($unanswerable|${suite_tags[$suite]})( |\$)" <<<"$tags" || true)
	[[ -z $tags ]] || fail "$suite's lintian has tags for ${changes##*/}:"$'\n'"$tags"
	echo "ci: $suite's lintian -EvIL +pedantic, as nobody, on ${changes##*/}: no tag but those awaiting an upload, or of another suite's policy"
}

check_deb() {
	# The source package's own build runs the test suite; the second, with
	# the nocheck profile, skips it, and must make the same packages.
	debian_twice amd64 "-us -uc" "-us -uc -b -Pnocheck"
	tests_ran "$scratch/amd64-a/build.log" dpkg-buildpackage
	! grep -q 'tests passed' "$scratch/amd64-b/build.log" ||
		fail "dpkg-buildpackage ran the tests under the nocheck profile"
	echo "ci: dpkg-buildpackage ran the tests, and with -Pnocheck it did not"
	# The tests in Romanian, as a buildd or a user may run them, with no
	# apt to ask: the package's build reads neither the machine's
	# packages nor the network.
	debian_tree "$scratch/amd64-ro" clone
	(cd "$scratch/amd64-ro/triunghi" && LC_ALL=ro_RO.UTF-8 LANGUAGE=ro PATH="$no_apt:$PATH" \
		dpkg-buildpackage -us -uc -b) >"$scratch/amd64-ro/build.log" 2>&1 ||
		fail_log "dpkg-buildpackage failed in Romanian, with no apt" "$scratch/amd64-ro/build.log"
	tests_ran "$scratch/amd64-ro/build.log" "dpkg-buildpackage in Romanian"
	echo "ci: dpkg-buildpackage builds and passes its tests with LC_ALL=ro_RO.UTF-8 and an apt-cache that fails"
	candidates_checked
	lintian_says_nothing "$scratch/amd64-a/triunghi_${debian_version}_amd64.changes"
}

# A binNMU, as the release team's rebuilds make it, builds and passes.
check_binnmu() {
	debian_tree "$scratch/binnmu" clone
	(cd "$scratch/binnmu/triunghi" &&
		DEBFULLNAME=CI DEBEMAIL=ci@example.org dch --bin-nmu "Rebuild for CI." &&
		dpkg-buildpackage -us -uc -b) >"$scratch/binnmu/build.log" 2>&1 ||
		fail_log "a binNMU failed" "$scratch/binnmu/build.log"
	tests_ran "$scratch/binnmu/build.log" "the binNMU"
	echo "ci: a binNMU, $(cd "$scratch/binnmu/triunghi" && dpkg-parsechangelog -S Version), builds and passes its tests"
}

# Each package CI installs has a candidate in the suite of the chroot $1,
# or of this machine with none.
candidates_checked() {
	local command='cmake -DPRESETS=CMakePresets.json -P .ci/candidates.cmake'
	if [[ -n ${1:-} ]]; then
		inside "$1" "$command"
	else
		sh -c "$command"
	fi
}

# The packages for an ARM architecture, cross-built; the same program
# built with its tests, which run under qemu-user; and the static program,
# cross-built too.
check_cross() {
	local arch=$1 qemu=$2 toolchain=$3
	# With its tests, run under qemu-user, and without: the same packages.
	debian_twice "$arch" "-Pcross -us -uc -b" "-Pcross,nocheck -us -uc -b"
	tests_ran "$scratch/$arch-a/build.log" "the $arch cross build"
	echo "ci: the $arch cross build ran its tests under qemu-user"
	lintian_says_nothing "$scratch/$arch-a/triunghi_${debian_version}_$arch.changes"
	# The packaged program itself, under qemu-user.
	dpkg-deb -x "$scratch/$arch-a/triunghi_${debian_version}_$arch.deb" "$scratch/$arch-root"
	prints_listing "the $arch package's program" \
		"$qemu" -L "/usr/${toolchain}" "$scratch/$arch-root/usr/bin/triunghi"
	echo "ci: the $arch package's program prints the listings under $qemu"
	cmake --workflow --preset "$arch"
	cmake --preset program -B "build-program-$arch" --toolchain "cmake/$toolchain.cmake" >/dev/null
	cmake --build "build-program-$arch" >/dev/null
	# A static PIE where the toolchain can link one (arm64), else static.
	file "build-program-$arch/triunghi" | grep -Eq 'static-pie linked|statically linked' ||
		fail "build-program-$arch/triunghi is not linked statically"
	prints_listing "the static $arch program" "$qemu" "build-program-$arch/triunghi"
	echo "ci: the static $arch program prints the listings under $qemu, with no library"
}

check_arm64() {
	check_cross arm64 qemu-aarch64 aarch64-linux-gnu
}

check_armhf() {
	check_cross armhf qemu-arm arm-linux-gnueabihf
}
