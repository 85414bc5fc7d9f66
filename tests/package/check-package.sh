#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch root and
# checks what a desktop and its users read of it: the programs run from the unpacked
# /usr/bin and find their data there, the validators accept the desktop entry, the
# metainfo and the file type, the manual pages are clean, and qvrn completes.
# Usage: check-package.sh BUILD_DIR CPACK
set -euo pipefail
build=$1
cpack=${2:-cpack}
scratch=$(mktemp -d /tmp/qv-package-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "not checked: $*"; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"; echo "FAIL: cpack could not make the package"; exit 1; }
deb=$(ls "$scratch"/out/quorvane_*_*.deb)
case $(basename "$deb") in
    quorvane_[0-9]*_$(dpkg --print-architecture).deb) ;;
    *) fail "package name $(basename "$deb") is not quorvane_VERSION_ARCH.deb" ;;
esac
root=$scratch/root
dpkg-deb -x "$deb" "$root"
designer=0
[ -x "$root/usr/bin/quorvane" ] && designer=1

# The dependencies come from the programs' libraries.
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libc6' <<<"$depends" || fail "Depends names no libc6: $depends"
if [ $designer -eq 1 ]; then
    grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends names no Qt widgets: $depends"
fi

# qvrn from the package: its version, a new project, and a decorated export that
# needs the styles installed under /usr/share/quorvane.
qvrn=$root/usr/bin/qvrn
version=$("$qvrn" --version) || fail "qvrn --version"
grep -q '^qvrn [0-9]' <<<"$version" || fail "qvrn --version printed '$version'"
"$qvrn" new "$scratch/new.qvrp" >/dev/null || fail "qvrn new"
dump=$("$qvrn" dump "$scratch/new.qvrp") || fail "qvrn dump of the new project"
grep -q '"MenuType"' <<<"$dump" || fail "the dump of the new project has no MenuType"
example=$root/usr/share/quorvane/examples/standard-horizontal-decorated.qvrp
mkdir -p "$scratch/export"
if "$qvrn" export-js "$example" "$scratch/export/menu.js" >"$scratch/export.log" 2>&1; then
    ls "$scratch"/export/*.gif >/dev/null 2>&1 || fail "the export found no decoration pictures in the package"
else
    cat "$scratch/export.log"; fail "qvrn export-js of an installed example"
fi
if [ $designer -eq 1 ]; then
    # In the language of the locale: Russian where it names none, English for en*.
    usage=$(LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$root/usr/bin/quorvane" --help 2>/dev/null) || fail "quorvane --help"
    grep -q '^Использование: quorvane' <<<"$usage" || fail "quorvane --help printed '$usage'"
    usage=$(LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=offscreen "$root/usr/bin/quorvane" --help 2>/dev/null) || fail "quorvane --help in English"
    grep -q '^Usage: quorvane' <<<"$usage" || fail "quorvane --help in English printed '$usage'"
fi

# What the desktop reads.
if [ $designer -eq 1 ]; then
    for f in usr/share/applications/quorvane.desktop usr/share/mime/packages/quorvane.xml \
             usr/share/metainfo/com.orvanta.quorvane.metainfo.xml usr/share/icons/hicolor/scalable/apps/quorvane.svg \
             usr/share/man/man1/quorvane.1.gz usr/share/man/ru/man1/quorvane.1.gz usr/share/quorvane/help/index.html \
             usr/share/quorvane/help/en/index.html; do
        [ -f "$root/$f" ] || fail "$f is missing"
    done
    for size in 16 22 24 32 48 64 128 256; do
        [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/quorvane.png" ] || fail "the ${size}px icon is missing"
    done
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$root/usr/share/applications/quorvane.desktop" || fail "desktop-file-validate"
    else
        skip "desktop-file-validate is not installed"
    fi
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$root/usr/share/metainfo/com.orvanta.quorvane.metainfo.xml" >"$scratch/as.log" 2>&1 ||
            { cat "$scratch/as.log"; fail "appstreamcli validate"; }
    else
        skip "appstreamcli is not installed"
    fi
    if command -v update-mime-database >/dev/null; then
        cp -r "$root/usr/share/mime" "$scratch/mime"
        update-mime-database "$scratch/mime" 2>"$scratch/mime.log" || { cat "$scratch/mime.log"; fail "update-mime-database"; }
        grep -q 'x-quorvane-project' "$scratch/mime/globs2" 2>/dev/null || fail "the .qvrp glob is not in the MIME database"
    else
        skip "update-mime-database is not installed"
    fi
fi

# The manual pages format without a warning.
if command -v groff >/dev/null; then
    for page in "$root"/usr/share/man/man1/*.1.gz; do
        warnings=$(zcat "$page" | groff -man -ww -z 2>&1 || true)
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
    # The Russian page as man shows it: its encoding read by preconv, for a terminal.
    for page in "$root"/usr/share/man/ru/man1/*.1.gz; do
        [ -f "$page" ] || continue
        warnings=$(zcat "$page" | preconv | groff -man -Tutf8 -ww -z 2>&1 || true)
        [ -z "$warnings" ] || fail "ru/$(basename "$page"): $warnings"
    done
else
    skip "groff is not installed, the manual pages were not formatted"
fi
for page in man1/qvrn.1.gz ru/man1/qvrn.1.gz; do
    [ -f "$root/usr/share/man/$page" ] || fail "$page is missing"
done

# Every command qvrn lists is in both its manual pages and its completion. The English
# help is read (the locale chosen, and a profile of no language setting); the Russian
# help lists the same commands.
completion=$root/usr/share/bash-completion/completions/qvrn
mkdir -p "$scratch/config"
help=$(XDG_CONFIG_HOME="$scratch/config" LC_ALL=en_US.UTF-8 "$qvrn" --help)
commands=$(sed -n '/^Commands:/,/^$/p' <<<"$help" | awk '/^  [a-z]/ {print $1}')
[ -n "$commands" ] || fail "no commands read from qvrn --help"
russian=$(XDG_CONFIG_HOME="$scratch/config" LC_ALL=ru_RU.UTF-8 "$qvrn" --help)
[ "$(sed -n '/^Команды:/,/^$/p' <<<"$russian" | awk '/^  [a-z]/ {print $1}')" = "$commands" ] ||
    fail "the Russian qvrn --help lists other commands than the English one"
for manual in man1/qvrn.1.gz ru/man1/qvrn.1.gz; do
    text=$(zcat "$root/usr/share/man/$manual" 2>/dev/null || true)
    for c in $commands; do
        grep -q "^\.BI \"${c//-/\\\\-} " <<<"$text" || fail "$manual does not describe $c"
    done
done
for c in $commands; do
    grep -q "commands=\".*\b$c\b" "$completion" || fail "the completion does not offer $c"
done
if [ -f /usr/share/bash-completion/bash_completion ]; then
    got=$(bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"
        COMP_WORDS=(qvrn export-); COMP_CWORD=1; COMP_LINE="qvrn export-"; COMP_POINT=${#COMP_LINE}
        _qvrn; echo "${COMPREPLY[*]}"' bash "$completion")
    [ "$got" = "export-js export-html export-modern" ] || fail "completing 'qvrn export-' gave '$got'"
    got=$(cd "$scratch" && bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"
        COMP_WORDS=(qvrn dump ""); COMP_CWORD=2; COMP_LINE="qvrn dump "; COMP_POINT=${#COMP_LINE}
        _qvrn; echo "${COMPREPLY[*]}"' bash "$completion")
    # Projects and folders to go into, no other files.
    case " $got " in
        *" new.qvrp "*) ;;
        *) fail "completing a project after 'qvrn dump' offered no new.qvrp: '$got'" ;;
    esac
    case " $got " in
        *.log*) fail "completing a project after 'qvrn dump' offered other files: '$got'" ;;
    esac
else
    skip "bash-completion is not installed, the completion was not run"
fi

if [ $failures -gt 0 ]; then
    echo "$failures check(s) of the package failed"
    exit 1
fi
echo "the package $(basename "$deb") passed every check"
