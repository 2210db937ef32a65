#!/bin/sh
# rpmbuild, for CPack older than 3.19 (Debian 11's): it writes every scriptlet section into
# the spec, empty ones too, and rpm would then need /bin/sh to run each, in vain. The empty
# ones are taken out of the spec before rpmbuild reads it.
for argument; do
    case $argument in
    *.spec)
        awk '
            function flush() { if (body ~ /[^[:space:]]/) printf "%s%s", held, body; held = ""; body = "" }
            held != "" && /^%/ { flush() }
            /^%(pre|post)(un|trans)?$/ { held = $0 "\n"; next }
            held != "" { body = body $0 "\n"; next }
            { print }
            END { flush() }
        ' "$argument" >"$argument.tmp" && mv "$argument.tmp" "$argument"
        ;;
    esac
done
exec rpmbuild "$@"
