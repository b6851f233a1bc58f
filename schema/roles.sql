-- Cluster-wide logins, created once per cluster (many databases built by
-- apply.sh share them); run by apply.sh before the numbered files.
-- psql variables: db (the database being built), demo (true/false).
--
-- qor_user  group role holding the client's rights (granted per database
--           by 80_rights.sql)
-- qor_admin group role of the administrators: only they may empty the
--           database (TRUNCATE, granted by 80_rights.sql)
-- sys       the built-in account of the client (password plemzok), an
--           administrator
-- master, kontroler1, econom   demo logins (--demo), see README.md; master is
--           an administrator

BEGIN;
-- Serialise role creation between apply.sh runs on the same cluster: pg_authid
-- is shared by all databases, so this lock is cluster-wide.
LOCK TABLE pg_catalog.pg_authid IN SHARE ROW EXCLUSIVE MODE;

CREATE FUNCTION pg_temp.ensure_login(p_name text, p_password text, p_login boolean) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = p_name) THEN
        IF p_login THEN
            EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', p_name, p_password);
            -- databases cloned with CREATE DATABASE ... TEMPLATE lose the
            -- database's own datestyle; the login's setting still holds there
            EXECUTE format('ALTER ROLE %I SET datestyle = %L', p_name, 'ISO, DMY');
        ELSE
            EXECUTE format('CREATE ROLE %I NOLOGIN', p_name);
        END IF;
    END IF;
    IF p_login AND NOT pg_catalog.pg_has_role(p_name, 'qor_user', 'MEMBER') THEN
        EXECUTE format('GRANT qor_user TO %I', p_name);
    END IF;
END $$;

CREATE FUNCTION pg_temp.ensure_admin(p_name text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT pg_catalog.pg_has_role(p_name, 'qor_admin', 'MEMBER') THEN
        EXECUTE format('GRANT qor_admin TO %I', p_name);
    END IF;
END $$;

SELECT set_config('qor.demo_logins', :'demo', true) \g /dev/null
DO $$
BEGIN
    PERFORM pg_temp.ensure_login('qor_user', NULL, false);
    PERFORM pg_temp.ensure_login('qor_admin', NULL, false);
    PERFORM pg_temp.ensure_login('sys', 'plemzok', true);
    PERFORM pg_temp.ensure_admin('sys');
    IF current_setting('qor.demo_logins')::boolean THEN
        PERFORM pg_temp.ensure_login('master', 'master', true);
        PERFORM pg_temp.ensure_admin('master');
        PERFORM pg_temp.ensure_login('kontroler1', 'kontroler1', true);
        PERFORM pg_temp.ensure_login('econom', 'econom', true);
    END IF;
END $$;
COMMIT;

-- The client sends dates as 'DD.MM.YYYY'; psqlODBC's own SET DateStyle = 'ISO'
-- keeps the DMY order set here.
ALTER DATABASE :"db" SET datestyle = 'ISO, DMY';
