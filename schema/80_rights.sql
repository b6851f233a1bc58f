-- Rights in this database, one row per object and one column per role (the
-- roles themselves are made by roles.sql). They follow the statements each
-- role's windows send; what no window of a role sends, the server refuses it.
--
--   qor_user       ordinary logins: every window
--   qor_acceptor   acceptors (kontroler1..3): no reference data ("Справочники")
--                  and no work records of their own (the journal's "Добавить")
--   qor_economist  the economist (econom): the same
--   qor_admin      administrators, on top of qor_user: the database reset, a new
--                  build's stamp
--   sys            the built-in account, on top of qor_user: a new build's stamp
--                  at start-up
--
-- Letters as PostgreSQL shows them (\dp): r SELECT, a INSERT, w UPDATE,
-- d DELETE, D TRUNCATE, X EXECUTE; w(a,b) UPDATE of those columns only.
-- Every schema gets USAGE, every sequence of a table a role inserts into
-- USAGE and SELECT. Nobody but the owner has anything else: no function is
-- executable by PUBLIC, trigger functions by nobody (the triggers still
-- fire), the movement log is written by its trigger alone, ver by
-- register_build alone, stock rows and work records are never deleted but by
-- the reset.

CREATE TABLE pg_temp.rights (object text, qor_user text, qor_acceptor text, qor_economist text, qor_admin text, sys text);
INSERT INTO pg_temp.rights VALUES
--  object                                 qor_user   qor_acceptor      qor_economist     qor_admin  sys
    ('public.ver',                         'r',       'r',              'r',              '',        ''),
    ('cmn_department.department',          'arwd',    'r',              'r',              '',        ''),
    ('hrms_staffpos.staffpos',             'arwd',    'r',              'r',              '',        ''),
    ('adm_role.roles',                     'arw',     'r',              'r',              '',        ''),
    ('cmn_contractor.person',              'arwd',    'r',              'r',              '',        ''),
    ('cmn_contractor.jur_person',          'arwd',    'r',              'r',              '',        ''),
    ('cmn_msm.msm',                        'r',       'r',              'r',              '',        ''),
    ('cmn_inventory_items.ii_type',        'r',       'r',              'r',              '',        ''),
    ('cmn_inventory_items.nomenclature',   'arwd',    'r',              'r',              '',        ''),
    ('cmn_inventory_items.inventory_items','arwd',    'r w(cost_price)','r w(cost_price)','',        ''),
    ('mnf_operation.operation_type',       'arwd',    'r',              'r',              '',        ''),
    ('mnf_operation.operation_state',      'r',       'r',              'r',              '',        ''),
    ('mnf_proc_tech.proc_tech',            'arwd',    'r',              'r',              '',        ''),
    ('mnf_operation.operation',            'arwd',    'r',              'r',              '',        ''),
    ('mnf_proc_tech.tp_operation',         'arw',     'ar',             'ar',             'D',       ''),
    ('accounts_dep.smena',                 'arw',     'r w(ok)',        'r w(ok)',        'D',       ''),
    ('accounts_dep.person_temp',           'ard',     'r',              'r',              'D',       ''),
    ('accounts_dep.h_tabel',               'arwd',    'arwd',           'arwd',           'D',       ''),
    ('accounts_dep.fatigue',               'r',       'r',              'r',              '',        ''),
    ('mnf_app.app_doc',                    'arwd',    'arwd',           'arwd',           'D',       ''),
    ('mnf_app.app_spec',                   'arwd',    'arwd',           'arwd',           'D',       ''),
    ('mnf_app.app_spec_ship',              'arw',     'arw',            'arw',            'D',       ''),
    ('stk_stocks.stock',                   'arw',     'arw',            'arw',            'D',       ''),
    ('stk_stocks.stock_in',                'arwd',    'arwd',           'arwd',           'D',       ''),
    ('stk_stocks.spec_in',                 'arwd',    'arwd',           'arwd',           'D',       ''),
    ('stk_stocks.stock_out',               'arw',     'arw',            'arw',            'D',       ''),
    ('stk_stocks.spec_out',                'arwd',    'arwd',           'arwd',           'D',       ''),
    ('stk_stocks.stk_move',                'r',       'r',              'r',              'D',       ''),
    ('stk_purchase.purchase_doc',          'arwd',    'arwd',           'arwd',           'D',       ''),
    ('stk_purchase.purchase_spec',         'arwd',    'arwd',           'arwd',           'D',       ''),
    -- views: read only (the simple report views would otherwise pass writes through to the catalogue)
    ('cmn_department.v_department',        'r',       'r',              'r',              '',        ''),
    ('mnf_app.v_app_spec',                 'r',       'r',              'r',              '',        ''),
    ('accounts_dep.inventory_items',       'r',       'r',              'r',              '',        ''),
    ('accounts_dep.oper',                  'r',       'r',              'r',              '',        ''),
    ('accounts_dep.vid_oper',              'r',       'r',              'r',              '',        ''),
    ('mnf_doc.doc',                        'r',       'r',              'r',              '',        ''),
    -- the tech-process window reads the last id of its sequence
    ('mnf_proc_tech.proc_tech_id_seq',     'r',       '',               '',               '',        ''),
    -- functions (triggers' own functions and reference_rule: nobody)
    ('public.truncate_tables(text)',       '',        '',               '',               'X',       ''),
    ('public.register_build(integer,integer)', '',    '',               '',               'X',       'X'),
    ('accounts_dep.divide_between_person(integer)', 'X', '',            '',               '',        ''),
    ('mnf_app.ins_app_spec(numeric,numeric,numeric,numeric,numeric,numeric,numeric,integer)',
                                           'X',       'X',              'X',              '',        ''),
    ('stk_purchase.ins_purch_doc(numeric,text)', 'X', 'X',              'X',              '',        '');

DO $$
DECLARE
    v_schemas text[] := ARRAY['public', 'adm_role', 'cmn_contractor', 'cmn_department', 'cmn_inventory_items',
                              'cmn_msm', 'hrms_staffpos', 'mnf_operation', 'mnf_proc_tech', 'accounts_dep',
                              'mnf_app', 'mnf_doc', 'stk_stocks', 'stk_purchase'];
    v_roles   text[] := ARRAY['qor_user', 'qor_acceptor', 'qor_economist', 'qor_admin', 'sys'];
    r         record;
    v_role    text;
    v_spec    text;
    v_cols    text;
    v_letters text;
    v_privs   text[];
    v_kind    "char";
    s         text;
BEGIN
    FOREACH s IN ARRAY v_schemas LOOP
        EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %I FROM PUBLIC', s);
        EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA %I FROM PUBLIC', s);
        EXECUTE format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA %I FROM PUBLIC', s);
        -- public: every role has USAGE there already (its owner is the database's)
        CONTINUE WHEN s = 'public';
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO qor_user, qor_acceptor, qor_economist', s);
    END LOOP;
    -- functions made later (upgrades) are not PUBLIC's either
    ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;

    FOR r IN SELECT * FROM pg_temp.rights LOOP
        FOR i IN 1 .. cardinality(v_roles) LOOP
            v_role := v_roles[i];
            v_spec := (ARRAY[r.qor_user, r.qor_acceptor, r.qor_economist, r.qor_admin, r.sys])[i];
            CONTINUE WHEN v_spec = '';
            IF r.object LIKE '%(%' THEN
                IF v_spec <> 'X' THEN
                    RAISE EXCEPTION 'rights of %: a function takes X only', r.object;
                END IF;
                EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', r.object::regprocedure, v_role);
                CONTINUE;
            END IF;
            SELECT c.relkind INTO v_kind FROM pg_catalog.pg_class c WHERE c.oid = r.object::regclass;
            -- w(a,b): UPDATE of those columns
            v_cols := substring(v_spec FROM 'w\(([^)]*)\)');
            v_letters := regexp_replace(v_spec, 'w\([^)]*\)|\s', '', 'g');
            IF v_letters !~ '^[rawdD]*$' THEN
                RAISE EXCEPTION 'rights of %: unknown letters in "%"', r.object, v_spec;
            END IF;
            v_privs := ARRAY(SELECT CASE l WHEN 'r' THEN 'SELECT' WHEN 'a' THEN 'INSERT' WHEN 'w' THEN 'UPDATE'
                                           WHEN 'd' THEN 'DELETE' WHEN 'D' THEN 'TRUNCATE' END
                               FROM regexp_split_to_table(v_letters, '') AS l);
            IF v_kind = 'S' THEN
                EXECUTE format('GRANT %s ON SEQUENCE %s TO %I', array_to_string(v_privs, ', '), r.object::regclass, v_role);
                CONTINUE;
            END IF;
            IF cardinality(v_privs) > 0 THEN
                EXECUTE format('GRANT %s ON TABLE %s TO %I', array_to_string(v_privs, ', '), r.object::regclass, v_role);
            END IF;
            IF v_cols IS NOT NULL THEN
                EXECUTE format('GRANT UPDATE (%s) ON TABLE %s TO %I',
                               (SELECT string_agg(quote_ident(btrim(c)), ', ') FROM unnest(string_to_array(v_cols, ',')) AS c),
                               r.object::regclass, v_role);
            END IF;
            -- the serial ids of the rows it adds
            IF 'INSERT' = ANY (v_privs) THEN
                FOR s IN SELECT d.objid::regclass::text
                           FROM pg_catalog.pg_depend d JOIN pg_catalog.pg_class c ON c.oid = d.objid
                          WHERE d.refobjid = r.object::regclass AND d.classid = 'pg_catalog.pg_class'::regclass
                            AND c.relkind = 'S' AND d.deptype IN ('a', 'i') LOOP
                    EXECUTE format('GRANT USAGE, SELECT ON SEQUENCE %s TO %I', s, v_role);
                END LOOP;
            END IF;
        END LOOP;
    END LOOP;

    -- Every table and view of the schemas has its row: a new one without rights would fail its
    -- windows at the first statement, so the build stops here instead.
    FOR r IN SELECT format('%I.%I', n.nspname, c.relname) AS object
               FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname = ANY (v_schemas) AND c.relkind IN ('r', 'p', 'v')
                AND (n.nspname, c.relname) <> ('public', 'reference_rule')
                AND NOT EXISTS (SELECT 1 FROM pg_temp.rights t WHERE t.object = format('%I.%I', n.nspname, c.relname)) LOOP
        RAISE EXCEPTION 'no rights written for %', r.object;
    END LOOP;
END $$;
DROP TABLE pg_temp.rights;
