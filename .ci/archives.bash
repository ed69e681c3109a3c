# The workflows whose archives CI reproduces, sourced by .ci/run: each
# package built three times, from the workflow, again, and from an exported
# tree on a tmpfs, the same bytes; the release, the benchmarks and the
# house checks.

# Builds the package of preset $1 from the tree $2 in the build folder $3,
# with no tests.
package_in() {
	(cd "$2" && cmake --preset "$1" -B "$3" -DBUILD_TESTING=OFF && cmake --build "$3" && cd "$3" && cpack)
}

# Runs a package preset's workflow, and beside it builds its package twice
# more from nothing, with no tests: in another build folder of the clone,
# and in a tree that git archive exports, with no .git, on a tmpfs, whose
# folders list their entries in another order. All three must be the same
# bytes.
workflow_reproduced() {
	local preset=$1 file=$2 again=$scratch/again-$1 tree=$elsewhere/export-$1 twice exported
	mkdir "$tree"
	git archive HEAD | tar -x -C "$tree"
	package_in "$preset" "$PWD" "$again" >"$again.log" 2>&1 &
	twice=$!
	package_in "$preset" "$tree" "$tree/build-$preset" >"$tree.log" 2>&1 &
	exported=$!
	cmake --workflow --preset "$preset"
	wait "$twice" || fail_log "the second build of $preset failed" "$again.log"
	wait "$exported" || fail_log "the exported tree's build of $preset failed" "$tree.log"
	cmp "$file" "$again/${file#build-"$preset"/}" || fail "$file came out different the second time"
	echo "ci: $file came out the same twice"
	cmp "$file" "$tree/$file" || fail "$file came out different from an exported tree on a tmpfs"
	echo "ci: $file came out the same from an exported tree on a tmpfs"
}

check_lint() {
	bash .ci/lint
}

# A release tarball, of a linux-ARCH preset: its workflow, then built
# twice, and from a tree exported to a tmpfs, the same bytes.
check_tarball() {
	local preset=$1 tarball=build-$1/triunghi-$version-$1.tar.gz
	workflow_reproduced "$preset" "$tarball"
	tar -tvzf "$tarball"
}

check_bench() {
	bench/startup
	bench/long_input build/triunghi
	bench/line_editing
}

# What each zip holds, and that the Windows zip's executable is the program
# the workflow tested, stripped, are its preset's tests; here, that the
# workflow made it the same twice and from an export.
check_windows() {
	workflow_reproduced windows "build-windows/triunghi-$version-win64.zip"
}

# The release, every package with SHA256SUMS. A tree whose changelog
# begins with "## Unreleased" is no release: the release preset refuses
# it, saying how to cut one, and its packages are made as a snapshot's.
check_release() {
	local snapshot=() said
	if [[ $(grep -m1 '^## ' CHANGELOG.md) == '## Unreleased' ]]; then
		! said=$(cmake --preset release -B "$scratch/refused-release" 2>&1) ||
			fail "the release preset took a tree whose changelog begins with ## Unreleased"
		grep -q 'Cutting a' <<<"$said" || fail "the release preset refused without saying how to cut one:"$'\n'"$said"
		echo "ci: the release preset refuses ## Unreleased, saying how to cut a release"
		snapshot=(-DTRIUNGHI_SNAPSHOT=ON)
	fi
	cmake --preset release "${snapshot[@]}"
	# The web check hears the page with Orca, which runs once per user: the
	# release's web package would wait its turn to hear it again.
	TRIUNGHI_ORCA_HEARD_BY="CI's web check" cmake --build --preset release
	ctest --preset release
}

check_dos() {
	workflow_reproduced dos "build-dos/triunghi-$version-dos.zip"
}

check_web() {
	# Debian 12's Node.js and npm, from .ci/node18/package-lock.json, first
	# on the path whatever Node the machine has: the web workflow must build
	# and pass with them, as on a fresh Debian.
	(cd .ci/node18 && npm ci --no-audit --no-fund --loglevel=error)
	export PATH=$PWD/.ci/node18/node_modules/.bin:$PATH
	[[ $(node --version) == v18.* && $(npm --version) == 9.* ]] ||
		fail "the web check runs with Node $(node --version) and npm $(npm --version), not Debian 12's"
	echo "ci: the web workflow runs with Node $(node --version) and npm $(npm --version)"
	# Orca must run here: where it cannot, its check fails, not skips.
	export TRIUNGHI_REQUIRE_ORCA=1
	workflow_reproduced web "build-web/triunghi-$version-web.zip"
}
