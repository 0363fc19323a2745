#!/usr/bin/env bash
# kinetara-page --open on a real display asks the desktop's xdg-open to open
# the page it wrote. Usage: page_open.sh KINETARA_PAGE
# lib.sh starts the display and puts the xdg-open stub in $WORK/bin.
source "$(dirname "$0")/lib.sh"

page="$WORK/out/show.htm"
mkdir -p "$WORK/out"
PATH="$WORK/bin:$PATH" QT_QPA_PLATFORM=xcb "$KINETARA" -o "$page" --open --address http://example.org/a.gif \
    --address http://example.org/b.gif >"$WORK/app.log" 2>&1 || fail "kinetara-page failed"
[[ -s $page ]] || fail "no page at $page"
# Qt may note the environment; a message of the program's own is a failure.
grep -q '^kinetara-page:' "$WORK/app.log" && fail "kinetara-page said: $(cat "$WORK/app.log")"
# xdg-open runs detached: wait for its note, on a loaded machine too.
for _ in $(seq 500); do
    [[ -s $WORK/opened ]] && break
    sleep 0.1
done
[[ $(cat "$WORK/opened" 2>/dev/null) == "file://$page" ]] ||
    fail "xdg-open was asked for '$(cat "$WORK/opened" 2>/dev/null)', not file://$page"
echo "PASS: kinetara-page opened $page"
