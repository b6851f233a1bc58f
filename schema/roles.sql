-- Cluster-wide roles, created once per cluster (many databases built by
-- apply.sh share them); run by apply.sh before the numbered files.
-- psql variables: db (the database being built), demo (true/false),
-- sys_password (the built-in account's password; empty: none).
--
-- Group roles, none of them can log in; 80_rights.sql grants them their rights
-- in each database:
-- qor_owner     owns every object of the database; the owner-rights
--               functions run as it, never as a superuser
-- qor_user      ordinary logins: every window of the program
-- qor_acceptor  the acceptors kontroler1 .. kontroler3: no reference data,
--               no work records of their own
-- qor_economist the economist econom: as the acceptor
-- qor_admin     administrators: empty the database, register a new build
--
-- Logins:
-- sys           the built-in account of the client (start-up version check,
--               the access code): an ordinary login that may also register a
--               new build. Its password is the site's (sys_password); without
--               one it cannot log in. The demo's is plemzok.
-- master, kontroler1, econom   demo logins (--demo), see README.md; master is
--               an administrator

BEGIN;
-- Serialise role creation between apply.sh runs on the same cluster: pg_authid
-- is shared by all databases, so this lock is cluster-wide.
LOCK TABLE pg_catalog.pg_authid IN SHARE ROW EXCLUSIVE MODE;

CREATE FUNCTION pg_temp.ensure_group(p_name text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = p_name) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN', p_name);
    END IF;
END $$;

-- A login in exactly one of the client's groups; p_password NULL or empty: the
-- role exists without login (an existing one keeps what it has).
CREATE FUNCTION pg_temp.ensure_login(p_name text, p_password text, p_group text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    g text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = p_name) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN', p_name);
        -- databases cloned with CREATE DATABASE ... TEMPLATE lose the
        -- database's own datestyle; the login's setting still holds there
        EXECUTE format('ALTER ROLE %I SET datestyle = %L', p_name, 'ISO, DMY');
    END IF;
    IF coalesce(p_password, '') <> '' THEN
        EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', p_name, p_password);
    END IF;
    FOREACH g IN ARRAY ARRAY['qor_user', 'qor_acceptor', 'qor_economist'] LOOP
        IF g = p_group AND NOT pg_catalog.pg_has_role(p_name, g, 'MEMBER') THEN
            EXECUTE format('GRANT %I TO %I', g, p_name);
        ELSIF g <> p_group AND EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                                        WHERE m.roleid = g::regrole AND m.member = p_name::regrole) THEN
            EXECUTE format('REVOKE %I FROM %I', g, p_name);
        END IF;
    END LOOP;
END $$;

CREATE FUNCTION pg_temp.set_admin(p_name text, p_admin boolean) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_member boolean := EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                                 WHERE m.roleid = 'qor_admin'::regrole AND m.member = p_name::regrole);
BEGIN
    IF p_admin AND NOT v_member THEN
        EXECUTE format('GRANT qor_admin TO %I', p_name);
    ELSIF NOT p_admin AND v_member THEN
        EXECUTE format('REVOKE qor_admin FROM %I', p_name);
    END IF;
END $$;

SELECT set_config('qor.demo_logins', :'demo', true),
       set_config('qor.sys_password', :'sys_password', true) \g /dev/null
DO $$
DECLARE
    v_sys text := current_setting('qor.sys_password');
BEGIN
    PERFORM pg_temp.ensure_group(g)
       FROM unnest(ARRAY['qor_owner', 'qor_user', 'qor_acceptor', 'qor_economist', 'qor_admin']) AS g;
    IF v_sys = '' AND current_setting('qor.demo_logins')::boolean THEN
        v_sys := 'plemzok';
    END IF;
    PERFORM pg_temp.ensure_login('sys', v_sys, 'qor_user');
    PERFORM pg_temp.set_admin('sys', false);
    IF current_setting('qor.demo_logins')::boolean THEN
        PERFORM pg_temp.ensure_login('master', 'master', 'qor_user');
        PERFORM pg_temp.set_admin('master', true);
        PERFORM pg_temp.ensure_login('kontroler1', 'kontroler1', 'qor_acceptor');
        PERFORM pg_temp.ensure_login('econom', 'econom', 'qor_economist');
    END IF;
END $$;
COMMIT;

-- The client sends dates as 'DD.MM.YYYY'; psqlODBC's own SET DateStyle = 'ISO'
-- keeps the DMY order set here.
ALTER DATABASE :"db" SET datestyle = 'ISO, DMY';
-- The owner builds the schemas of this database (apply.sh sets the role).
GRANT CREATE ON DATABASE :"db" TO qor_owner;
GRANT CREATE ON SCHEMA public TO qor_owner;
