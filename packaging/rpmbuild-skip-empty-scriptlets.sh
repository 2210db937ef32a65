#!/bin/sh
# rpmbuild, for CPack older than 3.19 (Debian 11's): it writes every scriptlet section into
# the package's build recipe, empty ones too, and rpm would then need /bin/sh to run each, in
# vain. The empty ones are taken out of the recipe (rpmbuild's last argument) before it is read.
for recipe; do :; done
if [ -f "$recipe" ]; then
    awk '
        function flush() { if (body ~ /[^[:space:]]/) printf "%s%s", held, body; held = ""; body = "" }
        held != "" && /^%/ { flush() }
        /^%(pre|post)(un|trans)?$/ { held = $0 "\n"; next }
        held != "" { body = body $0 "\n"; next }
        { print }
        END { flush() }
    ' "$recipe" >"$recipe.tmp" && mv "$recipe.tmp" "$recipe"
fi
exec rpmbuild "$@"
