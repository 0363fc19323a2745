#!/usr/bin/env bash
# Every text of ours that lupdate finds in the code has a finished translation
# in every translations/*.ts, and no translation is left for a text that is gone.
# Usage: check-translations.sh SOURCE_DIR LUPDATE
set -euo pipefail
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$source_dir"/translations/kinetara_*.ts; do
    copy=$work/${ts##*/}
    cp "$ts" "$copy"
    (cd "$source_dir" && "$lupdate" -silent -locations none -extensions cpp,h \
        output res desktop dialogs pages app cli -ts "$copy")
    texts=$(grep -c '<message>' "$copy")
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    gone=$(grep -cE 'type="(vanished|obsolete)"' "$copy" || true)
    echo "${ts##*/}: $texts texts, $((texts - unfinished - gone)) translated, $unfinished unfinished, $gone gone"
    if ((unfinished || gone)); then
        grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' >&2
        echo "${ts##*/}: translate these (scripts/update-translations, then linguist)" >&2
        status=1
    fi
done
exit $status
