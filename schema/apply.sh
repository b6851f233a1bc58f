#!/bin/sh
# Builds the QOR.ERP database in an existing, empty database.
#
#   schema/apply.sh DBNAME [--demo] [--sys-password-file FILE]
#
# The server is the one PGHOST, PGPORT, PGUSER, PGPASSWORD name; PGUSER must be
# a superuser (it creates the cluster-wide roles of roles.sql if missing).
# The numbered files NN_*.sql are applied in order in one transaction, as the
# owner role qor_owner; files whose name contains "_demo" (the demo plant) only
# with --demo. The first error stops everything and leaves the database as it
# was.
#
# The built-in account sys gets the site's password: the first line of the
# file named by --sys-password-file, else the environment variable
# QOR_SYS_PASSWORD. Without either, sys cannot log in until a password is set
# (ALTER ROLE sys LOGIN PASSWORD '...', or apply.sh again with one); the demo
# (--demo) then uses its documented password plemzok. The same password goes
# into the workstations' qor-erp.conf (builtin_password).
set -eu

usage() {
    sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}
[ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ] && usage
[ $# -ge 1 ] || usage
db=$1; shift
demo=false
sys_password=${QOR_SYS_PASSWORD:-}
while [ $# -gt 0 ]; do
    case "$1" in
        --demo) demo=true ;;
        --sys-password-file)
            [ $# -ge 2 ] && [ -r "$2" ] || { echo "apply.sh: cannot read the password file ${2:-}" >&2; exit 2; }
            sys_password=$(head -n 1 "$2")
            shift ;;
        --help|-h) usage ;;
        *) usage ;;
    esac
    shift
done

here=$(cd "$(dirname "$0")" && pwd)
psql_run() { psql -X -q -v ON_ERROR_STOP=1 -d "$db" "$@"; }

psql_run -v db="$db" -v demo="$demo" -v sys_password="$sys_password" -f "$here/roles.sql"

set --
for f in "$here"/[0-9][0-9]_*.sql; do
    case "$(basename "$f")" in
        *_demo*) [ "$demo" = true ] || continue ;;
    esac
    set -- "$@" -f "$f"
done
PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" psql_run --single-transaction -c "SET ROLE qor_owner" "$@"
# Built: the owner keeps its objects but creates no more.
psql_run -c "REVOKE CREATE ON DATABASE \"$db\" FROM qor_owner" -c "REVOKE CREATE ON SCHEMA public FROM qor_owner"
