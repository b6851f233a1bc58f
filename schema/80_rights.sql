-- Rights of the group roles qor_user and qor_admin in this database (the
-- roles themselves are created by roles.sql). Every login of the client is a
-- member of qor_user; the administrators are members of qor_admin too.
--  * all schemas: USAGE;
--  * tables: read and write; the movement log only read (the trigger that
--    writes it runs as the owner);
--  * views: read only (the simple report views would otherwise pass writes
--    through to the catalogue);
--  * TRUNCATE only where the database reset needs it, and only for the
--    administrators' group qor_admin: any other login that tries the reset
--    is refused by the server;
--  * sequences: USAGE and SELECT (nextval of the inserts,
--    pg_sequence_last_value of the tech-process window);
--  * functions: EXECUTE.
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN
        SELECT n.nspname, c.relname, c.relkind
          FROM pg_catalog.pg_class c
          JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname IN ('public', 'adm_role', 'cmn_contractor', 'cmn_department', 'cmn_inventory_items',
                             'cmn_msm', 'hrms_staffpos', 'mnf_operation', 'mnf_proc_tech', 'accounts_dep',
                             'mnf_app', 'mnf_doc', 'stk_stocks', 'stk_purchase')
           AND c.relkind IN ('r', 'p', 'v', 'S')
    LOOP
        IF r.relkind = 'S' THEN
            EXECUTE format('GRANT USAGE, SELECT ON SEQUENCE %I.%I TO qor_user', r.nspname, r.relname);
        ELSIF r.relkind = 'v' OR (r.nspname, r.relname) = ('stk_stocks', 'stk_move') THEN
            EXECUTE format('GRANT SELECT ON %I.%I TO qor_user', r.nspname, r.relname);
        ELSIF (r.nspname, r.relname) = ('public', 'ver') THEN
            EXECUTE format('GRANT SELECT, INSERT, UPDATE ON %I.%I TO qor_user', r.nspname, r.relname);
        ELSE
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I.%I TO qor_user', r.nspname, r.relname);
        END IF;
        IF r.relkind IN ('r', 'p') AND (r.nspname IN ('mnf_app', 'stk_stocks', 'stk_purchase')
               OR (r.nspname, r.relname) IN (('mnf_proc_tech', 'tp_operation'), ('accounts_dep', 'smena'),
                                             ('accounts_dep', 'h_tabel'), ('accounts_dep', 'person_temp'))) THEN
            EXECUTE format('GRANT TRUNCATE ON %I.%I TO qor_admin', r.nspname, r.relname);
        END IF;
    END LOOP;
END $$;

GRANT USAGE ON SCHEMA public, adm_role, cmn_contractor, cmn_department, cmn_inventory_items, cmn_msm,
      hrms_staffpos, mnf_operation, mnf_proc_tech, accounts_dep, mnf_app, mnf_doc, stk_stocks, stk_purchase
      TO qor_user;
GRANT EXECUTE ON FUNCTION public.truncate_tables(text),
                          accounts_dep.divide_between_person(integer),
                          mnf_app.ins_app_spec(numeric, numeric, numeric, numeric, numeric, numeric, numeric, integer),
                          stk_purchase.ins_purch_doc(numeric, text)
      TO qor_user;
