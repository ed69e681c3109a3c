# What the checks named need, installed, sourced by .ci/run: their Debian
# packages, the foreign architectures they build with, the indexes of those
# whose packages they unpack, and their locales, as CMakePresets.json
# declares them for each check (.ci/presets.py).

install_for() {
	local -a packages architectures indexes locales missing=() foreign_missing=() index_missing=()
	local p arch locale
	mapfile -t packages < <(python3 .ci/presets.py packages "$@")
	# The ARM builds take their libraries from those architectures, through
	# multiarch: the build-dependencies of the packages, the C and C++
	# libraries that dh_shlibdeps and qemu-user look for, and GoogleTest
	# for the tests run under qemu-user.
	mapfile -t architectures < <(python3 .ci/presets.py architectures "$@")
	# armel's libraries come unpacked into the ARMv6 build's folder, as apt
	# may not install them beside the machine's own (cmake/linux-cross.cmake):
	# apt needs only to know the architecture.
	mapfile -t indexes < <(python3 .ci/presets.py indexes "$@")
	mapfile -t locales < <(python3 .ci/presets.py locales "$@")
	for p in "${packages[@]}"; do
		# Node.js and npm are any the machine has, below.
		[[ $p != nodejs && $p != npm ]] || continue
		dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
	done
	# Node.js and npm, from Debian where no other is there.
	if [[ " ${packages[*]} " == *" nodejs "* ]]; then
		command -v node >/dev/null || missing+=(nodejs)
		command -v npm >/dev/null || missing+=(npm)
	fi
	for arch in "${architectures[@]}"; do
		if ! dpkg-checkbuilddeps -a "$arch" -P cross,nocheck 2>/dev/null ||
			! dpkg-query -W -f='${Status}' "libgtest-dev:$arch" 2>/dev/null | grep -q 'install ok installed'; then
			foreign_missing+=("$arch")
		fi
	done
	for arch in "${indexes[@]}"; do
		dpkg --print-foreign-architectures | grep -qx "$arch" || index_missing+=("$arch")
	done
	if ((${#missing[@]} + ${#foreign_missing[@]} + ${#index_missing[@]})); then
		echo "ci: installing ${missing[*]} ${foreign_missing[*]/#/for } ${index_missing[*]/#/the index of }"
		export DEBIAN_FRONTEND=noninteractive
		for arch in "${foreign_missing[@]}" "${index_missing[@]}"; do
			dpkg --add-architecture "$arch"
		done
		apt-get update -qq
		((${#missing[@]} == 0)) || apt-get install -y -qq --no-install-recommends "${missing[@]}"
		for arch in "${foreign_missing[@]}"; do
			apt-get build-dep -y -qq -a "$arch" -P cross,nocheck ./
			apt-get satisfy -y -qq --no-install-recommends \
				"libc-dev:$arch, libstdc++-dev:$arch, libgtest-dev:$arch"
		done
	fi
	for locale in "${locales[@]}"; do
		# locale -a names ro_RO.UTF-8 as ro_RO.utf8.
		if ! locale -a 2>/dev/null | grep -qx "${locale%.UTF-8}.utf8"; then
			sed -i "s/^# *\\($locale UTF-8\\)/\\1/" /etc/locale.gen
			grep -qx "$locale UTF-8" /etc/locale.gen || echo "$locale UTF-8" >>/etc/locale.gen
			locale-gen >/dev/null
		fi
	done
}
