#!/bin/sh
# Builds the QOR.ERP database in an existing, empty database.
#
#   schema/apply.sh DBNAME [--demo]
#
# The server is the one PGHOST, PGPORT, PGUSER, PGPASSWORD name; PGUSER must be
# a superuser (it creates the cluster-wide logins of roles.sql if missing).
# The numbered files NN_*.sql are applied in order in one transaction; files
# whose name contains "_demo" (the demo plant) only with --demo. The first
# error stops everything and leaves the database as it was.
set -eu

usage() { echo "usage: $0 DBNAME [--demo]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 2 ] || usage
db=$1
demo=false
if [ $# -eq 2 ]; then
    [ "$2" = "--demo" ] || usage
    demo=true
fi

here=$(cd "$(dirname "$0")" && pwd)
psql_run() { psql -X -q -v ON_ERROR_STOP=1 -d "$db" "$@"; }

psql_run -v db="$db" -v demo="$demo" -f "$here/roles.sql"

set --
for f in "$here"/[0-9][0-9]_*.sql; do
    case "$(basename "$f")" in
        *_demo*) [ "$demo" = true ] || continue ;;
    esac
    set -- "$@" -f "$f"
done
PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" psql_run --single-transaction "$@"
