-- template: qor_demo
-- What each login may not do, tried as the login itself over its own
-- connection: every attempt is refused, and afterwards every table holds what
-- it held before. (What each login may do: statements*.sql.)
\set ON_ERROR_STOP 1
\getenv superuser_password PGPASSWORD

-- Every table as it is now, kept where the logins cannot reach it.
CREATE SCHEMA rights_test;
CREATE TABLE rights_test.before AS
SELECT c.oid::regclass::text AS tbl, NULL::text AS digest
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
 WHERE c.relkind = 'r' AND n.nspname IN ('public', 'adm_role', 'cmn_contractor', 'cmn_department', 'cmn_inventory_items',
                                         'cmn_msm', 'hrms_staffpos', 'mnf_operation', 'mnf_proc_tech', 'accounts_dep',
                                         'mnf_app', 'mnf_doc', 'stk_stocks', 'stk_purchase');
CREATE FUNCTION rights_test.digest(p_table text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE v text;
BEGIN
    EXECUTE format('SELECT md5(coalesce(string_agg(t::text, E''\n'' ORDER BY t::text), '''')) FROM %s t', p_table) INTO v;
    RETURN v;
END $$;
UPDATE rights_test.before SET digest = rights_test.digest(tbl);
SELECT rolsuper AS econom_super FROM pg_roles WHERE rolname = 'econom' \gset

-- The forbidden attempts: what is tried, the SQLSTATE it must fail with, and
-- the logins that must be refused (sys: the built-in account, master: an
-- administrator, kontroler1: an acceptor, econom: the economist).
CREATE TABLE rights_test.forbidden (what text, stmt text, code text, logins text[]);
INSERT INTO rights_test.forbidden VALUES
    -- escalation: our functions on a table of the login's own, or called directly
    ('reference_check on an own table',
     'CREATE TRIGGER esc BEFORE INSERT ON pg_temp.own FOR EACH ROW EXECUTE FUNCTION public.reference_check(''c'', ''cmn_msm.msm where false; alter role econom superuser; --'', ''false'')',
     '42501', '{sys,master,kontroler1,econom}'),
    ('reference_refuse_delete on an own table',
     'CREATE TRIGGER esc AFTER DELETE ON pg_temp.own FOR EACH ROW EXECUTE FUNCTION public.reference_refuse_delete(''cmn_msm.msm'', ''id'')',
     '42501', '{sys,master,kontroler1,econom}'),
    ('the movement log on an own table',
     'CREATE TRIGGER esc AFTER INSERT ON pg_temp.own FOR EACH ROW EXECUTE FUNCTION stk_stocks.log_stock_move()',
     '42501', '{sys,master,kontroler1,econom}'),
    ('the receipt source check on an own table',
     'CREATE TRIGGER esc BEFORE INSERT ON pg_temp.own FOR EACH ROW EXECUTE FUNCTION stk_stocks.receipt_source_check()',
     '42501', '{sys,master,kontroler1,econom}'),
    ('the receipt source refusal on an own table',
     'CREATE TRIGGER esc AFTER DELETE ON pg_temp.own FOR EACH ROW EXECUTE FUNCTION stk_stocks.receipt_source_refuse_delete(''supplier'')',
     '42501', '{sys,master,kontroler1,econom}'),
    ('the ledger upkeep on an own table',
     'CREATE TRIGGER esc AFTER DELETE ON pg_temp.own FOR EACH ROW EXECUTE FUNCTION mnf_app.drop_ledger_of_line()',
     '42501', '{sys,master,kontroler1,econom}'),
    ('the refusal helper',                'SELECT public.refuse_foreign_table(''a'', ''b'', ''c'')', '42501', '{sys,master,kontroler1,econom}'),
    ('the owner role',                    'SET ROLE qor_owner', '42501', '{sys,master,kontroler1,econom}'),
    ('the superuser',                     'SET ROLE postgres', '42501', '{sys,master,kontroler1,econom}'),
    ('the reference rules',               'SELECT * FROM public.reference_rule', '42501', '{sys,master,kontroler1,econom}'),
    ('a table of its own',                'CREATE TABLE public.own (a int)', '42501', '{sys,master,kontroler1,econom}'),
    ('a schema of its own',               'CREATE SCHEMA own', '42501', '{sys,master,kontroler1,econom}'),
    ('dropping a constraint',             'ALTER TABLE stk_stocks.stock DROP CONSTRAINT stock_count_not_negative', '42501', '{sys,master,kontroler1,econom}'),
    ('dropping a table',                  'DROP TABLE cmn_msm.msm', '42501', '{sys,master,kontroler1,econom}'),
    -- ver: read by everybody, a new build only through register_build
    ('ver rewritten',                     'UPDATE public.ver SET d=20991231, t=1', '42501', '{sys,master,kontroler1,econom}'),
    ('ver delimiter',                     'UPDATE public.ver SET delim='',''', '42501', '{sys,master,kontroler1,econom}'),
    ('ver added to',                      'INSERT INTO public.ver(d, t) VALUES (20991231, 1)', '42501', '{sys,master,kontroler1,econom}'),
    ('ver emptied',                       'DELETE FROM public.ver', '42501', '{sys,master,kontroler1,econom}'),
    ('a build registered by a clerk',     'SELECT public.register_build(20261201, 1)', '42501', '{kontroler1,econom}'),
    ('a far-future build',                'SELECT public.register_build(20991231, 1)', '22023', '{sys,master}'),
    ('a build of no date',                'SELECT public.register_build(20260231, 1)', '22023', '{sys,master}'),
    ('a build time past the day',         'SELECT public.register_build(20261201, 86400)', '22023', '{sys,master}'),
    -- emptying the database: administrators only
    ('the reset function',                'SELECT public.truncate_tables(''mnf_app'')', '42501', '{sys,kontroler1,econom}'),
    ('the reset of the work records',     'TRUNCATE accounts_dep.smena', '42501', '{sys,kontroler1,econom}'),
    ('truncating reference data',         'TRUNCATE cmn_contractor.person', '42501', '{sys,master,kontroler1,econom}'),
    ('truncating ver',                    'TRUNCATE public.ver', '42501', '{sys,master,kontroler1,econom}'),
    -- the movement log is written by its trigger alone
    ('a movement of its own',             'INSERT INTO stk_stocks.stk_move(id_stock, id_ii, cnt, all_cnt) VALUES (6, 1, 1, 1)', '42501', '{sys,master,kontroler1,econom}'),
    ('the movement log rewritten',        'UPDATE stk_stocks.stk_move SET cnt = 0', '42501', '{sys,master,kontroler1,econom}'),
    ('the movement log emptied',          'DELETE FROM stk_stocks.stk_move', '42501', '{sys,master,kontroler1,econom}'),
    -- deletes no window makes
    ('stock rows deleted',                'DELETE FROM stk_stocks.stock', '42501', '{sys,master,kontroler1,econom}'),
    ('work records deleted',              'DELETE FROM accounts_dep.smena', '42501', '{sys,master,kontroler1,econom}'),
    ('roles deleted',                     'DELETE FROM adm_role.roles WHERE id = 1', '42501', '{sys,master,kontroler1,econom}'),
    ('shipping ledger deleted',           'DELETE FROM mnf_app.app_spec_ship', '42501', '{sys,master,kontroler1,econom}'),
    ('shipment documents deleted',        'DELETE FROM stk_stocks.stock_out', '42501', '{sys,master,kontroler1,econom}'),
    ('work orders deleted',               'DELETE FROM mnf_proc_tech.tp_operation', '42501', '{sys,master,kontroler1,econom}'),
    ('report views written through',      'UPDATE accounts_dep.oper SET vid = 1', '42501', '{sys,master,kontroler1,econom}'),
    -- the acceptor and the economist: no work records of their own, no reference data
    ('a work record added',
     'INSERT INTO accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, time, ok, id_doc, id_doc_item) VALUES (11, 17, 21, 1, 1, 0, current_date, 1, 1, ''no'', 3, 4)',
     '42501', '{kontroler1,econom}'),
    ('a work record rewritten',           'UPDATE accounts_dep.smena SET kol_vo = kol_vo * 10', '42501', '{kontroler1,econom}'),
    ('a brigade division',                'SELECT accounts_dep.divide_between_person(1)', '42501', '{kontroler1,econom}'),
    ('a brigade member',                  'INSERT INTO accounts_dep.person_temp(id_smena, id_person) VALUES (1, 12)', '42501', '{kontroler1,econom}'),
    ('an item''s consumption',            'UPDATE cmn_inventory_items.inventory_items SET massa = 0 WHERE id = 15', '42501', '{kontroler1,econom}'),
    ('an item deleted',                   'DELETE FROM cmn_inventory_items.inventory_items WHERE id = 22', '42501', '{kontroler1,econom}'),
    ('an item added',
     'INSERT INTO cmn_inventory_items.inventory_items(marka, id_nom, massa, id_type, width, thick, ral, id_msm, ral_cons, massa_kg) VALUES (''x'', 5, 1, 2, 1, 1, false, 4, 0, 0)',
     '42501', '{kontroler1,econom}'),
    ('a kind changed',                    'UPDATE cmn_inventory_items.nomenclature SET s_caption = ''x''', '42501', '{kontroler1,econom}'),
    ('a department added',                'INSERT INTO cmn_department.department(s_caption, id_parent, type) VALUES (''x'', 0, 0)', '42501', '{kontroler1,econom}'),
    ('a department renamed',              'UPDATE cmn_department.department SET s_caption = ''x''', '42501', '{kontroler1,econom}'),
    ('a position deleted',                'DELETE FROM hrms_staffpos.staffpos WHERE id = 1', '42501', '{kontroler1,econom}'),
    ('a person renamed',                  'UPDATE cmn_contractor.person SET s_caption = ''x''', '42501', '{kontroler1,econom}'),
    ('a contractor deleted',              'DELETE FROM cmn_contractor.jur_person WHERE id = 1', '42501', '{kontroler1,econom}'),
    ('a role switched on',                'UPDATE adm_role.roles SET b_active = true', '42501', '{kontroler1,econom}'),
    ('a piece price changed',             'UPDATE mnf_operation.operation SET price = price * 10', '42501', '{kontroler1,econom}'),
    ('an operation type added',           'INSERT INTO mnf_operation.operation_type(s_caption, s_description) VALUES (''x'', '''')', '42501', '{kontroler1,econom}'),
    ('a tech process deleted',            'DELETE FROM mnf_proc_tech.proc_tech WHERE id = 1', '42501', '{kontroler1,econom}'),
    ('a work order finished',             'UPDATE mnf_proc_tech.tp_operation SET done = cnt', '42501', '{kontroler1,econom}'),
    -- stock below zero: the constraints are the last word for everybody
    ('stock below zero',                  'UPDATE stk_stocks.stock SET count = count - 1000000', '23514', '{sys,master,kontroler1,econom}'),
    ('reserve below zero',                'UPDATE stk_stocks.stock SET reserve = -1 WHERE id = (SELECT min(id) FROM stk_stocks.stock)', '23514', '{sys,master,kontroler1,econom}'),
    ('a new stock row below zero',        'INSERT INTO stk_stocks.stock(id_stock, id_ii, count, price) VALUES (6, 2, -5, 1)', '23514', '{sys,master,kontroler1,econom}');

-- The attempts of one login; a run fails at the first one that is not refused as it must be.
CREATE FUNCTION rights_test.attempt(p_login text) RETURNS SETOF text LANGUAGE plpgsql AS $$
DECLARE
    r    record;
    v_got text;
BEGIN
    IF session_user <> p_login THEN
        RAISE EXCEPTION 'connected as %, not as %', session_user, p_login;
    END IF;
    CREATE TEMP TABLE IF NOT EXISTS own (id numeric, c numeric);
    FOR r IN SELECT * FROM rights_test.forbidden WHERE p_login = ANY (logins) LOOP
        BEGIN
            EXECUTE r.stmt;
            v_got := 'allowed';
        EXCEPTION WHEN others THEN
            v_got := SQLSTATE;
        END;
        IF v_got <> r.code THEN
            RETURN NEXT format('%s: %s (%s) instead of %s', p_login, r.what, v_got, r.code);
        END IF;
    END LOOP;
END $$;
GRANT USAGE ON SCHEMA rights_test TO PUBLIC;
GRANT SELECT ON rights_test.forbidden TO PUBLIC;
CREATE TABLE rights_test.failures (failure text);
GRANT INSERT ON rights_test.failures TO PUBLIC;

\setenv PGPASSWORD plemzok
\c -reuse-previous=on - sys
INSERT INTO rights_test.failures SELECT rights_test.attempt('sys');
\setenv PGPASSWORD master
\c -reuse-previous=on - master
INSERT INTO rights_test.failures SELECT rights_test.attempt('master');
\setenv PGPASSWORD kontroler1
\c -reuse-previous=on - kontroler1
INSERT INTO rights_test.failures SELECT rights_test.attempt('kontroler1');
\setenv PGPASSWORD econom
\c -reuse-previous=on - econom
INSERT INTO rights_test.failures SELECT rights_test.attempt('econom');

\setenv PGPASSWORD :superuser_password
\c -reuse-previous=on - postgres
DO $$
DECLARE
    v_failures text := (SELECT string_agg(failure, E'\n') FROM rights_test.failures);
    v_changed  text := (SELECT string_agg(tbl, ', ') FROM rights_test.before WHERE digest <> rights_test.digest(tbl));
BEGIN
    ASSERT v_failures IS NULL, E'not refused as it must be:\n' || v_failures;
    ASSERT v_changed IS NULL, 'changed by a refused attempt: ' || v_changed;
    ASSERT NOT (SELECT rolsuper FROM pg_roles WHERE rolname = 'econom'), 'econom became superuser';
END $$;

-- Even a trigger put on another table by somebody who may (here the superuser)
-- does not carry a statement into the owner's functions: each refuses a table
-- it was not written for, before it reads its arguments.
\ir lib.psql
CREATE TEMP TABLE own (id numeric, c numeric, id_stock numeric, id_ii numeric, count numeric);
CREATE TRIGGER esc1 BEFORE INSERT ON own FOR EACH ROW
    EXECUTE FUNCTION public.reference_check('c', 'cmn_msm.msm where false; alter role econom superuser; --', 'false');
CREATE TRIGGER esc2 AFTER INSERT ON own FOR EACH ROW EXECUTE FUNCTION stk_stocks.log_stock_move();
CREATE TABLE rights_test.own_parent (id numeric);
INSERT INTO rights_test.own_parent VALUES (1);
CREATE TRIGGER esc3 AFTER DELETE ON rights_test.own_parent FOR EACH ROW
    EXECUTE FUNCTION public.reference_refuse_delete('cmn_msm.msm where false; alter role econom superuser; --', 'id');
CREATE TRIGGER esc4 AFTER DELETE ON rights_test.own_parent FOR EACH ROW EXECUTE FUNCTION mnf_app.drop_ledger_of_doc();
DO $$
BEGIN
    ASSERT pg_temp.refused('INSERT INTO own VALUES (1, 1, 6, 1, 5)') = '42501', 'a foreign table refused';
    DROP TRIGGER esc1 ON own;
    ASSERT pg_temp.refused('INSERT INTO own VALUES (1, 1, 6, 1, 5)') = '42501', 'the movement log: a foreign table refused';
    ASSERT pg_temp.refused('DELETE FROM rights_test.own_parent') = '42501', 'a foreign parent refused';
    DROP TRIGGER esc3 ON rights_test.own_parent;
    ASSERT pg_temp.refused('DELETE FROM rights_test.own_parent') = '42501', 'the ledger upkeep: a foreign table refused';
    ASSERT NOT (SELECT rolsuper FROM pg_roles WHERE rolname = 'econom'), 'econom became superuser';
    ASSERT (SELECT count(*) FROM stk_stocks.stk_move WHERE cnt = 5 AND id_stock = 6 AND id_ii = 1) = 0, 'no movement written';
END $$;

-- ver: a point and nothing else, one row, a sane stamp.
DO $$
BEGIN
    ASSERT pg_temp.refused('UPDATE public.ver SET delim = '',''') = '23514', 'a comma is no delimiter';
    ASSERT pg_temp.refused('INSERT INTO public.ver(d, t) VALUES (1, 1)') = '23505', 'one row';
    UPDATE public.ver SET d = 20200101, t = 0;
    ASSERT public.register_build(20200101, 10), 'a newer build registers';
    ASSERT NOT public.register_build(20200101, 5), 'an older one does not';
    ASSERT (SELECT (d, t) FROM public.ver) = (20200101, 10), 'the newer stamp stays';
    ASSERT public.register_build(to_char(current_date, 'YYYYMMDD')::int, 86399), 'today''s build';
    DELETE FROM public.ver;
    ASSERT public.register_build(20200101, 10), 'an empty ver gets its row';
    ASSERT (SELECT (d, t, delim) FROM public.ver) = (20200101, 10, '.'::varchar), 'with the point';
END $$;

-- Who holds what: sys is no administrator, the restricted logins are in no
-- other group, and nothing but the owner owns anything.
DO $$
BEGIN
    ASSERT NOT pg_has_role('sys', 'qor_admin', 'MEMBER'), 'sys is no administrator';
    ASSERT pg_has_role('master', 'qor_admin', 'MEMBER'), 'master is one';
    ASSERT NOT pg_has_role('kontroler1', 'qor_user', 'MEMBER') AND NOT pg_has_role('econom', 'qor_user', 'MEMBER'),
           'the restricted logins have only their own group';
    ASSERT NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname LIKE 'qor\_%' AND rolcanlogin AND rolname <> 'qor_tester'),
           'the groups cannot log in';
    ASSERT NOT EXISTS (SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
                        WHERE n.nspname IN ('adm_role', 'cmn_contractor', 'cmn_department', 'cmn_inventory_items',
                                            'cmn_msm', 'hrms_staffpos', 'mnf_operation', 'mnf_proc_tech', 'accounts_dep',
                                            'mnf_app', 'mnf_doc', 'stk_stocks', 'stk_purchase')
                          AND c.relowner <> 'qor_owner'::regrole), 'the owner owns the tables';
    ASSERT NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                        WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'rights_test') AND n.nspname NOT LIKE 'pg\_%'
                          AND (p.proowner <> 'qor_owner'::regrole
                               OR (p.prosecdef AND NOT coalesce(p.proconfig::text LIKE '%search_path=pg_catalog, pg_temp%', false))
                               OR has_function_privilege('public', p.oid, 'EXECUTE'))),
           'owner-rights functions: the owner''s, a fixed search path, nothing for PUBLIC';
END $$;
