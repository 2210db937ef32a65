#!/usr/bin/env bash
# check_debian11.sh DIST DESIGN_JSON: installs the Qt 5 .deb of DIST with apt into a scratch copy of
# the Debian 11 root that ./build.sh packages makes, its dependencies from Debian 11's
# repository, and starts both programs there on a private X desktop of this machine: each
# window maps at its designed place and size and closes with exit status 0.
# Exit 77 (skipped) without root rights, the root, the .deb or the desktop's tools.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
debs=("$1"/hydrolysis-tests-qt5_*.deb)
deb=${debs[0]} design=$2
base=${QUIZ_ROOTS:-/var/cache/hydrolysis-tests}/debian11

skip() { echo "check_debian11.sh: $*; skipping" >&2; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "a scratch root is mounted as root"
[ -e "$base.made" ] || skip "no Debian 11 root in $base; ./build.sh packages makes it"
[ -f "$deb" ] || skip "no Qt 5 .deb in $1; run ./build.sh packages"
[ -f "$design" ] || skip "no $design; build quiz_design"
for tool in unshare xdotool xprop xwininfo wmctrl; do
    command -v $tool >/dev/null || skip "$tool is not installed"
done

# Everything below runs in a mount namespace of its own: the scratch root, its changes
# and its mounts end with it, whatever stops it.
if [ -z "${QUIZ_IN_SCRATCH_ROOT:-}" ]; then
    exec env QUIZ_IN_SCRATCH_ROOT=1 unshare --mount --propagation private -- "$0" "$@"
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quiz-debian11.XXXXXX")
trap 'cd / && umount -R "$scratch" 2>/dev/null; rmdir "$scratch"' EXIT
mount -t tmpfs tmpfs "$scratch"
mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
root=$scratch/root
mount -t overlay overlay -o "lowerdir=$base,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
# The X display's socket, made by Xvfb outside.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" 2>/dev/null \
    || { mkdir -p "$root/tmp/.X11-unix" && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"; }
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

failures=0
ok() {  # what, command...
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}
inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
installs() {
    inside sh -c "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y /tmp/${deb##*/}" \
        >"$scratch/apt.log" 2>&1 || { tail -n 20 "$scratch/apt.log"; return 1; }
}

ok "the scratch root is Debian 11" grep -q '^11\.' "$root/etc/debian_version"
ok "apt installs ${deb##*/}, its dependencies from Debian 11's repository" installs
qt=$(inside dpkg-query -W -f='${Version}' libqt5widgets5 2>/dev/null || true)
ok "Qt 5 came with it from there: libqt5widgets5 $qt" grep -q '^5\.15\.2' <<<"$qt"
for program in Test1 Test2; do
    cat >"$scratch/$program" <<EOS
#!/bin/sh
exec chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="\$DISPLAY" QT_QPA_PLATFORM=xcb \\
    /usr/libexec/hydrolysis-tests/$program "\$@"
EOS
    chmod +x "$scratch/$program"
    ok "$program starts there on X and closes" env QUIZ_DESIGN_JSON="$design" PYTHONPATH="$here/../tests" \
        "$here/../tests/session/x-session.sh" -- /usr/bin/python3 "$here/window_maps.py" "$scratch/$program" $program
done
exit $((failures > 0))
