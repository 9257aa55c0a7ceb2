#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
# What scripts/install-deps.sh asks of the system, for running and for the
# tests, on a machine that lacks the German and Dutch locales and the
# package that makes them, and on one that has them: sudo, dpkg-query,
# locale and id are stand-ins that record what they are asked and change
# nothing.
# usage: tst_installdeps.sh <source tree>
set -eu
SOURCE=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
mkdir "$WORK/bin"

cat >"$WORK/bin/id" <<'STUB'
#!/bin/sh
echo 1000
STUB
# Every package is installed but the locales package, while it is missing.
cat >"$WORK/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
if [ "$last" = locales ] && [ -e "$FAKE/missing" ]; then
    exit 1
fi
echo "install ok installed"
STUB
cat >"$WORK/bin/locale" <<'STUB'
#!/bin/sh
echo C
echo POSIX
[ -e "$FAKE/missing" ] || printf 'de_DE.utf8\nnl_NL.utf8\n'
STUB
cat >"$WORK/bin/sudo" <<'STUB'
#!/bin/sh
echo "$*" >>"$FAKE/asked"
# tee's input is the line it would add.
case "$1" in tee) cat >>"$FAKE/asked" ;; esac
STUB
chmod +x "$WORK/bin/"*

fail=0
# mode, whether the locales are missing, and what must (+) or must not (-)
# be asked of sudo, a space written as ~. Whether a line is added to
# /etc/locale.gen depends on that file, so only locale-gen is looked for.
while read -r mode missing wanted; do
    rm -f "$WORK/asked" "$WORK/missing"
    touch "$WORK/asked"
    [ "$missing" = yes ] && touch "$WORK/missing"
    if ! FAKE=$WORK PATH="$WORK/bin:$PATH" "$SOURCE/scripts/install-deps.sh" "$mode" \
        >"$WORK/out" 2>&1; then
        echo "install-deps.sh $mode failed:" >&2
        cat "$WORK/out" >&2
        fail=1
        continue
    fi
    for want in $(echo "$wanted" | tr ',' ' '); do
        sign=$(echo "$want" | cut -c1)
        text=$(echo "$want" | cut -c2- | tr '~' ' ')
        if grep -q -- "$text" "$WORK/asked"; then found=+; else found=-; fi
        if [ "$found" != "$sign" ]; then
            echo "install-deps.sh $mode, locales missing: $missing: expected $sign\"$text\"; asked:" >&2
            cat "$WORK/asked" >&2
            fail=1
        fi
    done
done <<'CASES'
run yes +--no-install-recommends~locales,+locale-gen
test yes +--no-install-recommends~locales,+locale-gen
run no -apt-get,-locale-gen
test no -apt-get,-locale-gen
CASES
exit $fail
