#!/bin/sh
# Runs the database tests: every schema/test/*.sql (or the files named on the
# command line) against a fresh clone of a template database, one clone per
# file, dropped afterwards.
#
#   schema/test/run.sh [--build-templates] [FILE.sql ...]
#
# The server is the one PGHOST, PGPORT, PGUSER, PGPASSWORD name (PGUSER a
# superuser). The templates qor_base (apply.sh without --demo) and qor_demo
# (apply.sh --demo) must exist; --build-templates (re)builds them first.
# A file picks its template on its first line: "-- template: qor_demo";
# without that line it gets qor_base. A file fails when psql stops on an
# error (ON_ERROR_STOP; assertions raise). Exit status 1 when any file failed.
set -u

here=$(cd "$(dirname "$0")" && pwd)
psql_admin() { psql -X -q -v ON_ERROR_STOP=1 -d postgres "$@"; }

if [ "${1:-}" = "--build-templates" ]; then
    shift
    for t in qor_base qor_demo; do
        psql_admin -c "DROP DATABASE IF EXISTS $t WITH (FORCE)" -c "CREATE DATABASE $t" || exit 1
    done
    "$here/../apply.sh" qor_base || exit 1
    "$here/../apply.sh" qor_demo --demo || exit 1
fi

if [ $# -eq 0 ]; then
    set -- "$here"/*.sql
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
n=0
for f in "$@"; do
    n=$((n + 1))
    name=$(basename "$f")
    template=$(sed -n '1s/^-- *template: *\([A-Za-z0-9_]*\).*$/\1/p' "$f")
    [ -n "$template" ] || template=qor_base
    db="qor_test_$$_$n"
    # a clone does not inherit the template's ALTER DATABASE settings
    if ! psql_admin -c "CREATE DATABASE $db TEMPLATE $template" \
                    -c "ALTER DATABASE $db SET datestyle = 'ISO, DMY'" >"$log" 2>&1; then
        echo "FAIL $name: cannot clone $template"; cat "$log"; failed=1; continue
    fi
    if psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >"$log" 2>&1; then
        echo "ok   $name"
    else
        echo "FAIL $name"
        tail -n 25 "$log"
        failed=1
    fi
    psql_admin -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1
done
exit $failed
